#pragma once

// Android run-time permissions as the game asks for them: whether one is held, whether the system
// wants an explanation first, and requests whose answers arrive through
// OnRequestPermissionsResultEvent (permission names with their grant flags, in request order).
// Over the SDK's Android-side permissions object, made with the current activity and a delegate
// proxy on first use; while it cannot be made every call is refused with an error line and the
// next use tries again. Without a device (the editor, a desktop player) every permission is held
// and every request granted at once, logged. Main thread only.

#include "framework/core/Event.h"

#include <string>
#include <utility>
#include <vector>

namespace Vostrel::Publishing {

class NoVoveAndroidPermissionsWrapper {
public:
    static NoVoveAndroidPermissionsWrapper& Instance();

    bool CheckSelfPermission(const std::string& permission);
    bool ShouldShowRequestPermissionRationale(const std::string& permission);
    // Joins the names with ";" into one request; the answer comes later through the event.
    void RequestPermissions(const std::vector<std::string>& permissions);
    // The Android side's results message: names and flags in pairs joined by ";".
    void OnRequestPermissionsResult(const std::string& message);

    // The names and flags of a results message. A flag reads true only as "true" in any letter
    // case with blanks around it allowed; a last name without a flag is dropped.
    static std::pair<std::vector<std::string>, std::vector<bool>> ParseResults(const std::string& message);

    // Whether the Android-side object is made; makes it when it is not.
    bool EnsureJavaObject();

    Event<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;

private:
    bool m_javaObject = false;
};

} // namespace Vostrel::Publishing
