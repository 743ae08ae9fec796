#pragma once

// How scenes build characters. For now it holds the random outfit of a generated role: a top,
// bottom, pair of shoes and hair drawn from the configured dress categories of the role's gender.

#include "game/shell/RoleUtils.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane {
class WeppAssetConfigHolder;
class WeppDressCategoryHolder;
class WeppDressItemHolder;
} // namespace Quorvane

namespace Game {

class GameCreateRoleTool {
public:
    using RemoveTest = std::function<bool(const Quorvane::WeppDressItemHolder&)>;

    // Top, bottom, shoes and hair ids of "girl" items for girls and "boy" items otherwise, from the
    // asset control's configuration; an entry is empty when its category has no items.
    static std::vector<std::string> GetRandomDressData(RoleGender gender);
    static std::vector<std::string> GetRandomDressData(RoleGender gender,
                                                       const Quorvane::WeppAssetConfigHolder* config);
    // A uniformly drawn id of the holder "{gender}_{category}" among its items the test leaves in;
    // the holder's own list is never changed. Empty when no item is left.
    static std::string GetRandomDress(const Quorvane::WeppAssetConfigHolder* config, const std::string& gender,
                                      const std::string& category, const RemoveTest& removeTest = {});
    static std::string GetRandomDress(const Quorvane::WeppDressCategoryHolder& holder, const RemoveTest& removeTest);
    // The boy's suit tops, which a random outfit leaves out.
    static bool RemoveBoySuit(const Quorvane::WeppDressItemHolder& item);
};

} // namespace Game
