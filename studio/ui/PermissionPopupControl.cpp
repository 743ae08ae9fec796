/*
 * Closes the popup from its two key buttons or the back key; other button names are ignored.
 */
#include "studio/ui/PermissionPopupControl.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<PermissionPopupControl, Engine::Component, Vostrel::GameView>
    s_type("PermissionPopupControl", [](Engine::TypeBuilder<PermissionPopupControl>& t) {
        t.Field("defaultButton", &PermissionPopupControl::defaultButton);
    });

} // namespace

void PermissionPopupControl::OnButtonClickWithButtonName(const std::string& buttonName)
{
    if (buttonName == ButtonOneKey || buttonName == ButtonTwoKey)
        CloseBtnClick();
}

bool PermissionPopupControl::OnBackButtonPress()
{
    // While touch is off the key is swallowed: nothing closes, yet it counts as handled.
    if (m_MainController && !m_MainController->TouchEnable())
        return true;
    // The signal goes out before the popup closes; without a signal or default button it just
    // closes.
    if (uiButtonClickSignal && defaultButton)
        uiButtonClickSignal->Dispatch(defaultButton.Get());
    CloseBtnClick();
    return true;
}

} // namespace Quorvane
