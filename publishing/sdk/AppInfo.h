#pragma once

// Facts about the installed application.

#include <string>

namespace Vostrel::Publishing {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    // The application's version text.
    virtual std::string BundleVersion() const = 0;
};

// Answers the engine's application version.
class NullAppInfoService : public IAppInfo {
public:
    std::string BundleVersion() const override;
};

} // namespace Vostrel::Publishing
