/*
 * Permission checks are logged under a common tag and forwarded to the shared package wrapper,
 * whose answer is returned directly. A request becomes a promise, settled at once when nothing can
 * be sent and otherwise by a one-shot handler on the package's results event. That handler is
 * subscribed before the request goes out, so results raised during the call itself still reach it.
 */
#include "publishing/sdk/AndroidPermissionWrapper.h"

#include "engine/core/Debug.h"

#include <memory>

namespace Vostrel::Publishing {

namespace {

void TagLog(const std::string& text)
{
    Engine::Debug::Log(std::string(VoveAndroidPermissionsWrapper::Tag) + ": " + text);
}

std::string ListText(const std::vector<std::string>& names)
{
    std::string text = "[";
    // Two names A and B give "[A, B]"; an empty list gives "[]".
    for (size_t i = 0; i < names.size(); ++i)
        text += (i ? ", " : "") + names[i];
    return text + "]";
}

} // namespace

bool VoveAndroidPermissionsWrapper::IsPermissionGranted(const std::string& permission)
{
    TagLog("IsPermissionGranted :" + permission);
    return PermsWrapper().CheckSelfPermission(permission);
}

bool VoveAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission)
{
    TagLog("ShouldShowRequestPermissionRationale :" + permission);
    return PermsWrapper().ShouldShowRequestPermissionRationale(permission);
}

Platform::Promise<PermissionRequestResult>
VoveAndroidPermissionsWrapper::RequestPermissions(const std::vector<std::string>& permissions)
{
    TagLog("RequestPermissions: " + ListText(permissions));
    Platform::Promise<PermissionRequestResult> promise;
    NoVoveAndroidPermissionsWrapper& package = PermsWrapper();
    // An empty list short-circuits, so the Java object is not even requested for it.
    if (permissions.empty() || !package.EnsureJavaObject()) {
        Engine::Debug::LogError(std::string(Tag) + ": the request cannot be sent; every permission counts as refused");
        promise.Resolve(PermissionRequestResult::Create(permissions, {}));
        return promise;
    }
    // The handler needs its own subscription id to unsubscribe, but Subscribe returns that id only
    // after the lambda is built; the shared int lets it be filled in afterwards.
    auto subscription = std::make_shared<int>(0);
    *subscription = package.OnRequestPermissionsResultEvent.Subscribe(
        [promise, subscription](std::vector<std::string> names, std::vector<bool> flags) {
            NoVoveAndroidPermissionsWrapper::Instance().OnRequestPermissionsResultEvent.Unsubscribe(*subscription);
            if (promise.IsPending())
                promise.Resolve(PermissionRequestResult::Create(names, flags));
        });
    package.RequestPermissions(permissions);
    return promise;
}

} // namespace Vostrel::Publishing
