#pragma once

// Android run-time permissions as the game asks for them: whether one is held, whether the system
// wants an explanation first, and requests whose answers arrive through
// OnRequestPermissionsResultEvent (permission names with their grant flags, in request order).
// Over the native bridge, which answers requests at once. Main thread only.

#include "framework/core/Event.h"

#include <string>
#include <vector>

namespace Vostrel::Publishing {

class NoVoveAndroidPermissionsWrapper {
public:
    static NoVoveAndroidPermissionsWrapper& Instance();

    bool CheckSelfPermission(const std::string& permission) const;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) const;
    void RequestPermissions(const std::vector<std::string>& permissions);

    Event<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;
};

} // namespace Vostrel::Publishing
