#pragma once

// Breadcrumbs for crash reports: short texts that a crash report carries along.

#include <string>

namespace Vostrel::Publishing {

class ICrashTools {
public:
    virtual ~ICrashTools() = default;
    virtual void AddBreadCrumb(const std::string& breadcrumb) = 0;
    virtual void ClearAllBreadCrumbs() {}
};

// Writes each call to the console.
class NullVoveCrashTools : public ICrashTools {
public:
    void AddBreadCrumb(const std::string& breadcrumb) override;
    void ClearAllBreadCrumbs() override;
};

// Hands breadcrumbs to the SDK's crash tool; on a desktop player they are dropped.
class VoveCrashTools : public ICrashTools {
public:
    VoveCrashTools();
    void AddBreadCrumb(const std::string& breadcrumb) override;
    void ClearAllBreadCrumbs() override;

    bool IsStandAlone = false;
};

} // namespace Vostrel::Publishing
