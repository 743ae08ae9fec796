#pragma once

// Facts about the installed application.

#include <string>

namespace Vostrel::Publishing {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string ApplicationId() const = 0;
    virtual std::string BundleIdentifier() const = 0;
    // The application's version text.
    virtual std::string BundleVersion() const = 0;
};

class NullAppInfoService : public IAppInfo {
public:
    std::string ApplicationId() const override { return "NullAppInfoService"; }
    std::string BundleIdentifier() const override { return "NullBundleIdentifier"; }
    std::string BundleVersion() const override { return "0"; }
};

// The installed application as the engine reports it: both identifiers are its package name.
class AppInfoService : public IAppInfo {
public:
    std::string ApplicationId() const override;
    std::string BundleIdentifier() const override;
    std::string BundleVersion() const override;
};

} // namespace Vostrel::Publishing
