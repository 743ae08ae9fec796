#include "publishing/sdk/NoVoveAndroidPermissionsWrapper.h"

#include "platform/native/AndroidBridge.h"

namespace Vostrel::Publishing {

using Platform::Native::AndroidBridge;

NoVoveAndroidPermissionsWrapper& NoVoveAndroidPermissionsWrapper::Instance()
{
    static NoVoveAndroidPermissionsWrapper instance;
    return instance;
}

bool NoVoveAndroidPermissionsWrapper::CheckSelfPermission(const std::string& permission) const
{
    return AndroidBridge::HasPermission(permission);
}

bool NoVoveAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) const
{
    return AndroidBridge::ShouldShowRationale(permission);
}

void NoVoveAndroidPermissionsWrapper::RequestPermissions(const std::vector<std::string>& permissions)
{
    std::vector<bool> granted;
    granted.reserve(permissions.size());
    for (const std::string& permission : permissions)
        granted.push_back(AndroidBridge::RequestPermission(permission) == Platform::Native::PermissionAnswer::Granted);
    OnRequestPermissionsResultEvent.Fire(permissions, granted);
}

} // namespace Vostrel::Publishing
