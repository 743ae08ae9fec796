#pragma once

// The framework's Android permissions service: checks and rationale tests answered at once, and
// requests answered by a promise that settles with the next results the permissions package
// raises. VoveAndroidPermissionsWrapper serves it over the package's wrapper.

#include "platform/promise/Promise.h"
#include "publishing/sdk/NoVoveAndroidPermissionsWrapper.h"
#include "publishing/sdk/PermissionRequestResult.h"

#include <string>
#include <vector>

namespace Vostrel::Publishing {

class IAndroidPermissionWrapper {
public:
    virtual ~IAndroidPermissionWrapper() = default;
    virtual bool IsPermissionGranted(const std::string& permission) = 0;
    virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;
    virtual Platform::Promise<PermissionRequestResult>
    RequestPermissions(const std::vector<std::string>& permissions) = 0;
};

class VoveAndroidPermissionsWrapper : public IAndroidPermissionWrapper {
public:
    static constexpr const char* Tag = "VoveAndroidPermissionsWrapper";

    static NoVoveAndroidPermissionsWrapper& PermsWrapper() { return NoVoveAndroidPermissionsWrapper::Instance(); }

    bool IsPermissionGranted(const std::string& permission) override;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) override;
    // Sends the request to the package after listening for its results, so the promise settles
    // with the answer to this request (refused flags when the package cannot be reached).
    Platform::Promise<PermissionRequestResult> RequestPermissions(const std::vector<std::string>& permissions) override;
};

} // namespace Vostrel::Publishing
