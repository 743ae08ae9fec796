/*
 * Draws a random outfit by looking up one dress category per garment and picking an item from what
 * a filter leaves. The overloads narrow step by step: gender to configuration, configuration to
 * category holder, holder to item id. A missing configuration or category costs only its own
 * entry, which becomes an empty string, so the result still has four places.
 */
#include "game/shell/GameCreateRoleTool.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetConfigHolder.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressHolders.h"

namespace Game {

std::vector<std::string> GameCreateRoleTool::GetRandomDressData(RoleGender gender)
{
    const Quorvane::WeppAssetConfigHolder* config = nullptr;
    if (auto control = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetControl>())
        config = control->ConfigHolder().get();
    return GetRandomDressData(gender, config);
}

std::vector<std::string> GameCreateRoleTool::GetRandomDressData(RoleGender gender,
                                                                const Quorvane::WeppAssetConfigHolder* config)
{
    // Any gender other than Female takes the "boy" categories.
    const std::string word = gender == RoleGender::Female ? "girl" : "boy";
    // Callers can rely on the order top, bottom, shoes, hair. The suit filter is passed for girls
    // too, where "girl_" ids do not match it.
    return {GetRandomDress(config, word, "top", RemoveBoySuit), GetRandomDress(config, word, "bottom"),
            GetRandomDress(config, word, "shoes"), GetRandomDress(config, word, "hair")};
}

std::string GameCreateRoleTool::GetRandomDress(const Quorvane::WeppAssetConfigHolder* config, const std::string& gender,
                                               const std::string& category, const RemoveTest& removeTest)
{
    // For example, "girl" and "top" look up "girl_top".
    const std::string key = gender + "_" + category;
    const Quorvane::WeppDressCategoryHolder* holder = config ? config->GetCategoryHolder(key) : nullptr;
    if (!holder) {
        Engine::Debug::LogWarning("GameCreateRoleTool->GetRandomDress: category holder [" + key + "] NOT exists!");
        return {};
    }
    return GetRandomDress(*holder, removeTest);
}

std::string GameCreateRoleTool::GetRandomDress(const Quorvane::WeppDressCategoryHolder& holder,
                                               const RemoveTest& removeTest)
{
    // The draw runs over a copy: the configuration is shared by every screen and saved look.
    std::vector<const Quorvane::WeppDressItemHolder*> items;
    // Null entries are dropped, and an empty test keeps all the others.
    for (const auto& item : holder.itemHolders)
        if (item && !(removeTest && removeTest(*item)))
            items.push_back(item.get());
    if (items.empty())
        return {};
    return Vostrel::IListExtensions::GetRandomItem(items)->id;
}

bool GameCreateRoleTool::RemoveBoySuit(const Quorvane::WeppDressItemHolder& item)
{
    // Matches by prefix, so an id such as "boy_top_003_red" is left out as well.
    return item.id.starts_with("boy_top_003") || item.id.starts_with("boy_top_004");
}

} // namespace Game
