/*
 * Deals clothing ids from AllDress, a map that CollectAllDress fills and each pooled draw
 * shortens. CollectAllDress has to run before the draws of a level: it empties the map, loads each
 * category through AddItems, then strikes out what the couple wears. RandomDress with a gender and
 * a gym flag chooses between an outfit drawn wholly from the pool and a gym outfit, where only the
 * hair comes from it. A category that has run dry shortens an outfit instead of stopping it.
 */
#include "game/model/dating/DateGameObserverRandomDress.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/missions/MissionController.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetConfigHolder.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressHolders.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameObserverRandomDress, Engine::Component, Vostrel::GameView>
    s_type("DateGameObserverRandomDress");

// Needs a list with at least one id, and relies on Range leaving out its upper bound: 12 ids give
// an index from 0 to 11. The list is not changed, so the same id can come up again.
const std::string& Pick(const std::vector<std::string>& list)
{
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// A missing character or dress part counts as wearing nothing, which spares the callers a null
// test.
std::vector<std::string> WornIds(Quorvane::WeppRoleEntity* role)
{
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    return dress ? dress->GetAllDressIds() : std::vector<std::string>();
}

} // namespace

// The gym lists go to Pick as they stand: the ids the couple wears are struck from AllDress, not
// from these.
const std::vector<std::string> DateGameObserverRandomDress::girlTopList_gym = {
    "girl_top_002_001", "girl_top_002_002", "girl_top_002_004", "girl_top_003_001",
    "girl_top_003_003", "girl_top_003_004", "girl_top_008_001", "girl_top_008_003",
    "girl_top_008_004", "girl_top_010_001", "girl_top_010_002", "girl_top_010_003"};
const std::vector<std::string> DateGameObserverRandomDress::girlBottomList_gym = {
    "girl_bottom_001_001", "girl_bottom_001_003", "girl_bottom_001_004", "girl_bottom_002_001",
    "girl_bottom_002_003", "girl_bottom_002_004", "girl_bottom_003_001", "girl_bottom_003_002",
    "girl_bottom_003_003", "girl_bottom_022_001", "girl_bottom_022_003", "girl_bottom_022_004"};
const std::vector<std::string> DateGameObserverRandomDress::girlShoesList_gym = {
    "girl_shoes_003_001", "girl_shoes_003_002", "girl_shoes_003_004", "girl_shoes_004_001", "girl_shoes_004_003",
    "girl_shoes_004_004", "girl_shoes_013_001", "girl_shoes_013_002", "girl_shoes_013_003"};
const std::vector<std::string> DateGameObserverRandomDress::boyBottomList_gym = {
    "boy_bottom_004_001", "boy_bottom_004_002", "boy_bottom_004_003", "boy_bottom_004_004",
    "boy_bottom_012_001", "boy_bottom_012_002", "boy_bottom_012_003", "boy_bottom_012_004",
    "boy_bottom_003_001", "boy_bottom_003_002", "boy_bottom_003_003", "boy_bottom_003_004"};
// Holds no id beginning with "boy_top_003" or "boy_top_004", the tops that RemoveDesignDress
// strikes from the pool in a gym mission.
const std::vector<std::string> DateGameObserverRandomDress::boyTopList_gym = {
    "boy_top_012_001", "boy_top_012_002", "boy_top_012_003", "boy_top_012_004",
    "boy_top_008_001", "boy_top_008_002", "boy_top_008_003", "boy_top_008_004"};
const std::vector<std::string> DateGameObserverRandomDress::boyShoesList_gym = {
    "boy_shoes_001_001", "boy_shoes_001_002", "boy_shoes_001_003", "boy_shoes_001_004",
    "boy_shoes_005_001", "boy_shoes_005_002", "boy_shoes_005_003", "boy_shoes_005_004"};

// RandomDress builds the same keys from "boy_" or "girl_" plus a part, so a category renamed here
// must be renamed there as well, or its draws find nothing.
const std::vector<std::string>& DateGameObserverRandomDress::PoolCategories()
{
    static const std::vector<std::string> categories = {"boy_bottom",  "boy_hair",  "boy_shoes",  "boy_top",
                                                        "girl_bottom", "girl_hair", "girl_shoes", "girl_top"};
    return categories;
}

void DateGameObserverRandomDress::CollectAllDress(Quorvane::WeppRoleEntity* pMain, Quorvane::WeppRoleEntity* pLess)
{
    CollectAllDress(WornIds(pMain), WornIds(pLess));
}

void DateGameObserverRandomDress::CollectAllDress(const std::vector<std::string>& mainWorn,
                                                  const std::vector<std::string>& lessWorn)
{
    // Clearing first brings back the pieces drawn for an earlier level. The worn ids go last,
    // because they can only be struck from lists that are already loaded.
    AllDress.clear();
    for (const std::string& category : PoolCategories())
        AddItems(category);
    RemoveRoleDressedItem(mainWorn);
    RemoveRoleDressedItem(lessWorn);
}

std::vector<std::string> DateGameObserverRandomDress::CategoryItems(const std::string& category) const
{
    // A function set here replaces the studio configuration entirely, even when it returns an
    // empty list.
    if (m_categoryItems)
        return m_categoryItems(category);
    std::vector<std::string> ids;
    auto control = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetControl>();
    const Quorvane::WeppAssetConfigHolder* config = control ? control->ConfigHolder().get() : nullptr;
    // Without a control, configuration or category holder the result is an empty list and nothing
    // is logged here; the error shows up later, when RandomDress tries to draw.
    if (const Quorvane::WeppDressCategoryHolder* holder = config ? config->GetCategoryHolder(category) : nullptr)
        for (const auto& item : holder->itemHolders)
            if (item)
                ids.push_back(item->id);
    return ids;
}

void DateGameObserverRandomDress::AddItems(const std::string& category)
{
    std::vector<std::string> ids = CategoryItems(category);
    RemoveDesignDress(category, ids);
    // Assigning replaces the category's list, so adding a category twice does not double its ids.
    // An empty list is entered too.
    AllDress[category] = std::move(ids);
}

void DateGameObserverRandomDress::RemoveDesignDress(const std::string& category, std::vector<std::string>& ids)
{
    if (category != "boy_top")
        return;
    // Without a current mission nothing is struck out, the same as outside the gym.
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!mission || mission->DateSceneID() != WeppSceneID::DateGame_GYM)
        return;
    // The test is on the start of the id: boy_top_003_002 goes, boy_top_008_003 stays.
    std::erase_if(ids,
                  [](const std::string& id) { return id.starts_with("boy_top_003") || id.starts_with("boy_top_004"); });
}

void DateGameObserverRandomDress::RemoveRoleDressedItem(Quorvane::WeppRoleEntity* role)
{
    RemoveRoleDressedItem(WornIds(role));
}

void DateGameObserverRandomDress::RemoveRoleDressedItem(const std::vector<std::string>& worn)
{
    // Whole ids are compared, so wearing girl_top_002_001 leaves girl_top_002_002 in the pool.
    // Each category is searched, since the worn list mixes them.
    for (auto& [category, ids] : AllDress)
        std::erase_if(ids,
                      [&worn](const std::string& id) { return std::find(worn.begin(), worn.end(), id) != worn.end(); });
}

std::string DateGameObserverRandomDress::RandomDress(const std::string& category)
{
    auto it = AllDress.find(category);
    // An unknown category and an exhausted one end alike; callers recognise the empty id and skip
    // the piece.
    if (it == AllDress.end() || it->second.empty()) {
        Engine::Debug::LogError("DateGameObserverRandomDress: no " + category + " is left for an onlooker");
        return {};
    }
    std::vector<std::string>& ids = it->second;
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())));
    // The id is moved out before the erase, which shifts the later ids down over its place.
    std::string id = std::move(ids[index]);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

std::vector<std::string> DateGameObserverRandomDress::RandomDress(RoleGender pGender, bool pGymDress)
{
    return pGymDress ? RandomGYMDress(pGender) : RandomDress(pGender);
}

std::vector<std::string> DateGameObserverRandomDress::RandomDress(RoleGender pGender)
{
    // This test has to come first, as the choice of prefix below would treat any gender but Male
    // as "girl_".
    if (pGender != RoleGender::Male && pGender != RoleGender::Female)
        return {};
    const std::string word = pGender == RoleGender::Male ? "boy_" : "girl_";
    std::vector<std::string> outfit;
    // Male asks for boy_bottom, boy_hair, boy_shoes and boy_top in turn. If boy_hair is used up,
    // the outfit has three ids, so callers cannot tell a piece by its position.
    for (const char* part : {"bottom", "hair", "shoes", "top"})
        if (std::string id = RandomDress(word + part); !id.empty())
            outfit.push_back(std::move(id));
    return outfit;
}

std::vector<std::string> DateGameObserverRandomDress::RandomGYMDress(RoleGender pGender)
{
    std::vector<std::string> outfit;
    if (pGender == RoleGender::Male) {
        // Hair is drawn from the pool and leaves it, so gym and ordinary outfits compete for the
        // same hair ids.
        if (std::string hair = RandomDress("boy_hair"); !hair.empty())
            outfit.push_back(std::move(hair));
        // Pointers keep the loop from copying the lists, which an initializer list of vectors
        // would do.
        for (const auto* list : {&boyTopList_gym, &boyBottomList_gym, &boyShoesList_gym})
            outfit.push_back(Pick(*list));
    } else if (pGender == RoleGender::Female) {
        if (std::string hair = RandomDress("girl_hair"); !hair.empty())
            outfit.push_back(std::move(hair));
        for (const auto* list : {&girlShoesList_gym, &girlBottomList_gym, &girlTopList_gym})
            outfit.push_back(Pick(*list));
    }
    return outfit;
}

} // namespace Game
