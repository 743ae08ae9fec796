#pragma once

// The outfits of a dating level's onlookers. At each level set-up the pool is rebuilt from the
// dress configuration's boy and girl bottoms, hair, shoes and tops, without anything either member
// of the couple wears (and, in a gym mission, without the boy tops the gym does not suit); every
// onlooker then draws one piece per category, which leaves the pool, so that no two onlookers of
// a level share a pooled piece. Gym outfits come from fixed lists and may repeat. One scene-object
// instance, reached through Instance().

#include "framework/kernel/KestroSingleton.h"
#include "game/model/roles/RoleUtils.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

class DateGameObserverRandomDress : public Vostrel::KestroSingleton<DateGameObserverRandomDress> {
public:
    // The pooled categories, in the order the pool is built.
    static const std::vector<std::string>& PoolCategories();

    static const std::vector<std::string> girlTopList_gym;
    static const std::vector<std::string> girlBottomList_gym;
    static const std::vector<std::string> girlShoesList_gym;
    static const std::vector<std::string> boyBottomList_gym;
    static const std::vector<std::string> boyTopList_gym;
    static const std::vector<std::string> boyShoesList_gym;

    // Dress category id to the item ids left to draw.
    std::map<std::string, std::vector<std::string>> AllDress;

    // Rebuilds the pool for the couple's two characters (either may be null).
    void CollectAllDress(Quorvane::WeppRoleEntity* pMain, Quorvane::WeppRoleEntity* pLess);
    // The same for the ids the two characters wear.
    void CollectAllDress(const std::vector<std::string>& mainWorn, const std::vector<std::string>& lessWorn);

    // One onlooker's outfit: four pieces, or the gym's; nothing for a gender that is neither. A
    // category with nothing left gives no piece.
    std::vector<std::string> RandomDress(RoleGender pGender, bool pGymDress);
    std::vector<std::string> RandomDress(RoleGender pGender);
    std::vector<std::string> RandomGYMDress(RoleGender pGender);
    // A random id of the category, taken out of the pool; empty, logged, when none is left.
    std::string RandomDress(const std::string& category);

    // The category's configured ids, without the designed exceptions, into the pool.
    void AddItems(const std::string& category);
    void RemoveRoleDressedItem(Quorvane::WeppRoleEntity* role);
    void RemoveRoleDressedItem(const std::vector<std::string>& worn);
    // In a gym mission, boy tops whose ids begin with "boy_top_003" or "boy_top_004" leave the list.
    static void RemoveDesignDress(const std::string& category, std::vector<std::string>& ids);

    // The dress ids of a category in configuration order; the studio's dress configuration unless
    // set.
    std::function<std::vector<std::string>(const std::string& category)> m_categoryItems;

private:
    std::vector<std::string> CategoryItems(const std::string& category) const;
};

} // namespace Game
