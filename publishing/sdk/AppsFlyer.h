#pragma once

// Install attribution through the publishing SDK.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;
};

class NullVoveAppsFlyer : public IAppsFlyer {};

} // namespace Vostrel::Publishing
