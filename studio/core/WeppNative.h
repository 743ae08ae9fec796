#pragma once

// Native alerts and toasts through the Android utility plug-in, and the studio's log lines.

#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane {

class WeppNative {
public:
    using Action = std::function<void()>;

    // Shows the native alert (a second button when `otherButton` is not empty) and waits, frame by
    // frame, for its answer; then runs `otherButtonAction` when the other button was pressed, else
    // `buttonAction`. Cancelling counts as the other button when there is one, else as the button.
    // The caller runs the routine.
    static Engine::Routine ShowAlertView(std::string title, std::string message, std::string button,
                                         Action buttonAction, std::string otherButton = {},
                                         Action otherButtonAction = {});
    // A short toast.
    static void ShowPrompt(const std::string& message);
    // The message at error level.
    static void Log(const std::string& message);
    // "{0}", "{1}", ... of the format filled with the values.
    static void Log(const std::string& format, const std::vector<std::string>& values);
};

} // namespace Quorvane
