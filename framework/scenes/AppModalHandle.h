#pragma once

// A modal handle for a popup resource ("GamePopups/ShopModal"), with the way its background
// behaves.

#include "framework/kernel/KernelServices.h"

#include <string>

namespace Vostrel {

// How the modal's background behaves.
enum class ModalMaskType : int32_t { Masked = 0, CloseOnOutSideTap = 1, NonMasked = 2 };

class AppModalHandle : public IModalHandle {
public:
    explicit AppModalHandle(std::string path, ModalMaskType maskType = ModalMaskType::Masked)
        : m_path(std::move(path)), m_maskType(maskType)
    {
    }
    const std::string& Path() const { return m_path; }
    ModalMaskType MaskType() const { return m_maskType; }
    std::string ToString() const override { return "AppModalHandle(" + m_path + ")"; }

private:
    std::string m_path;
    ModalMaskType m_maskType;
};

} // namespace Vostrel
