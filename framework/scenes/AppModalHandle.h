#pragma once

// A modal handle for a popup resource ("GamePopups/ShopModal").

#include "framework/kernel/KernelServices.h"

#include <string>

namespace Vostrel {

class AppModalHandle : public IModalHandle {
public:
    explicit AppModalHandle(std::string path) : m_path(std::move(path)) {}
    const std::string& Path() const { return m_path; }
    std::string ToString() const override { return "AppModalHandle(" + m_path + ")"; }

private:
    std::string m_path;
};

} // namespace Vostrel
