#pragma once

// Breadcrumbs for crash reports: short texts that a crash report carries along.

#include <string>

namespace Vostrel::Publishing {

class ICrashTools {
public:
    virtual ~ICrashTools() = default;
    virtual void AddBreadCrumb(const std::string& breadcrumb) = 0;
};

class NullVoveCrashTools : public ICrashTools {
public:
    void AddBreadCrumb(const std::string&) override {}
};

} // namespace Vostrel::Publishing
