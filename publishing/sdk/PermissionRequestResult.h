#pragma once

// The answer to one request of Android permissions: each permission with whether it was granted,
// in request order.

#include <string>
#include <utility>
#include <vector>

namespace Vostrel::Publishing {

struct PermissionRequestResult {
    std::vector<std::pair<std::string, bool>> permissions;

    // Pairs each name with the flag at the same index; names past the flags' end count as refused.
    static PermissionRequestResult Create(const std::vector<std::string>& names, const std::vector<bool>& granted)
    {
        PermissionRequestResult result;
        for (size_t i = 0; i < names.size(); ++i)
            result.permissions.emplace_back(names[i], i < granted.size() && granted[i]);
        return result;
    }
    // The flag of the first pair with that name; false when none has it.
    bool IsGranted(const std::string& permission) const
    {
        for (const auto& [name, flag] : permissions)
            if (name == permission)
                return flag;
        return false;
    }
    std::string ToString() const
    {
        std::string text = "[";
        for (size_t i = 0; i < permissions.size(); ++i)
            text += (i ? ", " : "") + permissions[i].first + ":" + (permissions[i].second ? "True" : "False");
        return text + "]";
    }
};

} // namespace Vostrel::Publishing
