#pragma once

// The studio's two-button alert popup used for permission rationales and other alerts. Either key
// button closes it; the caller learns which from the studio button click signal it listens to.
// The back key, while touch is on, clicks the default button through that signal and closes.

#include "studio/ui/WeppGenericPopupBase.h"
#include "studio/ui/WeppUINormalButton.h"

#include <string>

namespace Quorvane {

class PermissionPopupControl : public WeppGenericPopupBase {
public:
    static constexpr const char* ButtonOneKey = "ShowAlertViewOne";
    static constexpr const char* ButtonTwoKey = "ShowAlertViewTwo";

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    // Always counts as handled.
    bool OnBackButtonPress() override;

    // Set in the template.
    Engine::Ref<WeppUINormalButton> defaultButton;
};

} // namespace Quorvane
