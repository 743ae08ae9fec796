/*
 * Passes alerts and toasts to the Android bridge and writes log lines at error level. The alert's
 * handlers only record the answer in shared state; the routine polls it and runs the chosen action
 * itself.
 */
#include "studio/core/WeppNative.h"

#include "engine/core/Debug.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppLocalization.h"

#include <memory>

namespace Quorvane {

using Platform::Native::AndroidBridge;

Engine::Routine WeppNative::ShowAlertView(std::string title, std::string message, std::string button,
                                          Action buttonAction, std::string otherButton, Action otherButtonAction)
{
    struct Answer {
        bool clicked = false;
        bool otherClicked = false;
    };
    // Shared with the plug-in's handlers, which may answer after this routine was stopped.
    auto answer = std::make_shared<Answer>();
    AndroidBridge::Alert alert{title, message, {button}};
    if (!otherButton.empty())
        alert.buttons.push_back(otherButton);
    AndroidBridge::ShowAlert(
        std::move(alert),
        [answer, otherButton](const std::string& pressed) {
            answer->clicked = true;
            // The bridge reports the button's text, so the choice is made by comparing labels; two
            // equal labels count as the other button.
            answer->otherClicked = !otherButton.empty() && pressed == otherButton;
        },
        [answer, otherButton]() {
            answer->clicked = true;
            answer->otherClicked = !otherButton.empty();
        });
    // Actions run here, after the wait, so stopping the routine earlier means neither action runs.
    while (!answer->clicked)
        co_yield Engine::WaitForEndOfFrame{};
    // An empty action is skipped; the other button never falls back to buttonAction.
    if (answer->otherClicked) {
        if (otherButtonAction)
            otherButtonAction();
    } else if (buttonAction) {
        buttonAction();
    }
}

void WeppNative::ShowPrompt(const std::string& message) { AndroidBridge::ShowToast(message, false); }

void WeppNative::Log(const std::string& message) { Engine::Debug::LogError(message); }

void WeppNative::Log(const std::string& format, const std::vector<std::string>& values)
{
    Log(Localization::CompositeFormat(format, values));
}

} // namespace Quorvane
