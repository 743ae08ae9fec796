/*
 * Links the role, dress, scene and item holders of the configuration and answers questions about
 * them: which items a scene has, which are owned, and what a random item or suit would be. Linking
 * sorts each scene's items by category, and the category look-ups and suits work on those maps. A
 * role dress merges the maps of several scenes and draws from the result in GetRandomSuitItems.
 * Ownership is read from the bound WeppDressStateModel at the time of the call. Returned item
 * pointers do not own; the items stay with their scene holders.
 */
#include "studio/resources/WeppRoleHolders.h"

#include "studio/core/WeppData.h"
#include "studio/core/WeppMath.h"
#include "studio/resources/WeppAssetConfigHolder.h"
#include "studio/resources/WeppDressState.h"

#include <algorithm>
#include <unordered_set>

namespace Quorvane {

namespace {

bool IsPurchased(const WeppDressStateModel* state, const std::string& id)
{
    // With no state model bound nothing counts as purchased, and the same holds for temporary
    // unlocks below.
    return state && state->IsItemPurchased(id);
}
bool IsTempUnlocked(const WeppDressStateModel* state, const std::string& id)
{
    return state && state->IsTempUnlocked(id);
}

WeppAssetConfigHolder* ConfigOf(const WeppHolderBase* holder)
{
    // Looks one level above the given holder, so that holder must have stored its own parent
    // already. An unlinked holder, or one whose parent is of another type, gives null.
    return holder ? dynamic_cast<WeppAssetConfigHolder*>(holder->ParentHolder()) : nullptr;
}

std::vector<std::string> Ids(const WeppRoleDressItemList& items)
{
    std::vector<std::string> ids;
    // Entries must not be null; the lists passed in are built from items already checked.
    for (auto* item : items)
        ids.push_back(item->id);
    return ids;
}

} // namespace

const char* WeppLockTypeName(WeppLockType lockType)
{
    switch (lockType) {
    case WeppLockType::Non:
        return "Non";
    case WeppLockType::RV:
        return "RV";
    case WeppLockType::Gold:
        return "Gold";
    case WeppLockType::Level:
        return "Level";
    }
    // Reached when the value matches no enumerator, as a number read from a configuration may.
    // PrintContent takes the empty name as the sign to print the number instead.
    return "";
}

std::string WeppRoleDressItemHolder::PrintContent(const std::string& indentations) const
{
    std::string lock = WeppLockTypeName(lockType);
    if (lock.empty())
        lock = std::to_string(static_cast<int32_t>(lockType));
    return WeppHolderBase::PrintContent(indentations) + ", price=" + std::to_string(price) + ", lockType=" + lock;
}

// ---- role dress scene ----

bool WeppRoleDressSceneHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppHolderBase::LinkParent(parentHolder);
    (void)LinkSubHolders(itemHolders);
    // Cleared first so that linking again does not list items twice.
    m_CategoryItemHolderDic.Clear();
    // The parent is the role dress and its parent is the configuration, which is why a role dress
    // stores its own parent before it links its scenes. Without a configuration the scene still
    // links, but with no categories.
    WeppAssetConfigHolder* config = ConfigOf(parentHolder);
    if (!config)
        return true;
    for (const auto& item : itemHolders) {
        if (!item)
            continue;
        // Needs the configuration's item map to be filled by now. An item with no match stays in
        // itemHolders, so AllItemHolders still returns it, but it gets no category and
        // GetItemHolder does not find it.
        WeppDressItemHolder* const* dressItem = config->ItemHolderDic().Find(item->id);
        if (!dressItem)
            continue;
        // The link is made in both directions: the role's item knows its dress item, and the dress
        // item is told which role item uses it.
        item->LinkedDressItemHolder = *dressItem;
        (*dressItem)->LinkRoleDressItemHolder(item.get());
        // The category is not part of the role's own data; it is the parent of the matching dress
        // item, which must therefore be linked before this runs.
        const WeppHolderBase* category = (*dressItem)->ParentHolder();
        const std::string categoryId = category ? category->id : std::string();
        if (auto* list = m_CategoryItemHolderDic.Find(categoryId))
            list->push_back(item.get());
        else
            m_CategoryItemHolderDic.Add(categoryId, {item.get()});
    }
    return true;
}

std::string WeppRoleDressSceneHolder::PrintContent(const std::string& indentations) const
{
    // The last indentation lines up the closing bracket that Print adds.
    return WeppHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("itemHolders", itemHolders, indentations + "\t") + indentations;
}

WeppRoleDressItemList WeppRoleDressSceneHolder::AllItemHolders() const
{
    WeppRoleDressItemList all;
    for (const auto& item : itemHolders)
        if (item)
            all.push_back(item.get());
    return all;
}

const WeppRoleDressItemList* WeppRoleDressSceneHolder::GetItemHolders(const std::string& categoryId) const
{
    return m_CategoryItemHolderDic.Find(categoryId);
}

WeppRoleDressItemHolder* WeppRoleDressSceneHolder::GetItemHolder(const std::string& itemId) const
{
    // Searches the linked categories in the order they were added and returns the first match.
    for (const auto& [category, items] : m_CategoryItemHolderDic)
        for (auto* item : items)
            if (item->id == itemId)
                return item;
    return nullptr;
}

WeppRoleDressItemHolder* WeppRoleDressSceneHolder::GetItemHolder(const std::string& categoryId,
                                                                 const std::string& itemId) const
{
    if (const auto* items = GetItemHolders(categoryId))
        for (auto* item : *items)
            if (item->id == itemId)
                return item;
    return nullptr;
}

WeppRoleDressItemHolder* WeppRoleDressSceneHolder::GetRandomItemHolder(bool onlyOwned) const
{
    // Draws from all items of the scene, including those that linking left without a category; the
    // overload with a category id sees linked items only.
    const WeppRoleDressItemList all = AllItemHolders();
    if (!onlyOwned)
        return WeppData::GetRandomItem(&all);
    // The shared pointer from Instance lives until the end of this statement, so the raw pointer
    // is good for the whole call. No result at all means the scene had no items; an empty list
    // means that none is owned.
    auto owned = WeppRoleDressHolder::GetOwnedItemHoldersInList(&all, WeppDressStateModel::Instance().get(), true);
    return owned ? WeppData::GetRandomItem(&*owned) : nullptr;
}

WeppRoleDressItemHolder* WeppRoleDressSceneHolder::GetRandomItemHolder(const std::string& categoryId,
                                                                       bool onlyOwned) const
{
    const auto* items = GetItemHolders(categoryId);
    if (!items)
        return nullptr;
    if (!onlyOwned)
        return WeppData::GetRandomItem(items);
    auto owned = WeppRoleDressHolder::GetOwnedItemHoldersInList(items, WeppDressStateModel::Instance().get(), true);
    return owned ? WeppData::GetRandomItem(&*owned) : nullptr;
}

WeppRoleDressItemList WeppRoleDressSceneHolder::GetRandomSuitItemHolders(bool onlyOwned) const
{
    // The suit rules live in the role dress, so a scene that is not linked under one has no suit
    // to give.
    const auto* dress = dynamic_cast<const WeppRoleDressHolder*>(ParentHolder());
    if (!dress)
        return {};
    return dress->GetRandomSuitItems<WeppRoleDressItemHolder*>(
        m_CategoryItemHolderDic, [](WeppRoleDressItemHolder* item) { return item; }, onlyOwned);
}

WeppRoleDressItemList WeppRoleDressSceneHolder::GetRandomSuitItemHolders(const std::vector<std::string>& categoryIds,
                                                                         bool onlyOwned) const
{
    WeppRoleDressItemList items;
    // Draws once for each id in the order given and does not ask the configuration which
    // categories fit together. A category with nothing to draw is left out, and one listed twice
    // is drawn twice.
    for (const auto& categoryId : categoryIds)
        if (auto* item = GetRandomItemHolder(categoryId, onlyOwned))
            items.push_back(item);
    return items;
}

std::vector<std::string> WeppRoleDressSceneHolder::GetRandomSuitItemIds(bool onlyOwned) const
{
    return Ids(GetRandomSuitItemHolders(onlyOwned));
}

std::vector<std::string> WeppRoleDressSceneHolder::GetRandomSuitItemIds(const std::vector<std::string>& categoryIds,
                                                                        bool onlyOwned) const
{
    return Ids(GetRandomSuitItemHolders(categoryIds, onlyOwned));
}

// ---- role dress ----

bool WeppRoleDressHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppHolderBase::LinkParent(parentHolder);
    (void)LinkSubHolders(sceneHolders);
    // Linking a scene answers true on every path, so the only answer passed up is that of the
    // scene map. Base link, scenes and map run in this order because the scenes look for the
    // configuration through this holder's parent.
    return FillUnique(m_SceneHolderDic, sceneHolders, ClassName() + "[" + id + "]");
}

std::string WeppRoleDressHolder::PrintContent(const std::string& indentations) const
{
    return WeppHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("sceneHolders", sceneHolders, indentations + "\t") + indentations;
}

WeppRoleDressSceneHolder* WeppRoleDressHolder::GetSceneHolder(const std::string& sceneId) const
{
    // Reads the map built by linking, so before that every scene id is unknown.
    auto* const* found = m_SceneHolderDic.Find(sceneId);
    return found ? *found : nullptr;
}

std::vector<WeppRoleDressSceneHolder*>
WeppRoleDressHolder::GetSceneHoldersContainCategory(const std::string& categoryId) const
{
    std::vector<WeppRoleDressSceneHolder*> scenes;
    // Relies on the scenes being linked, since their category maps are empty until then.
    for (const auto& scene : sceneHolders)
        if (scene && scene->CategoryItemHolderDic().ContainsKey(categoryId))
            scenes.push_back(scene.get());
    return scenes;
}

std::vector<WeppRoleDressSceneHolder*> WeppRoleDressHolder::GetSceneHoldersContainItem(const std::string& itemId) const
{
    std::vector<WeppRoleDressSceneHolder*> scenes;
    // A scene counts only if the item was matched to a dress item there; being in the scene's raw
    // list is not enough.
    for (const auto& scene : sceneHolders)
        if (scene && scene->GetItemHolder(itemId))
            scenes.push_back(scene.get());
    return scenes;
}

std::vector<WeppRoleDressSceneHolder*> WeppRoleDressHolder::GetSceneHoldersContainItem(const std::string& categoryId,
                                                                                       const std::string& itemId) const
{
    std::vector<WeppRoleDressSceneHolder*> scenes;
    for (const auto& scene : sceneHolders)
        if (scene && scene->GetItemHolder(categoryId, itemId))
            scenes.push_back(scene.get());
    return scenes;
}

WeppRoleDressItemHolder* WeppRoleDressHolder::GetRandomItemHolder(bool onlyOwned) const
{
    std::vector<WeppRoleDressSceneHolder*> scenes;
    for (const auto& scene : sceneHolders)
        if (scene)
            scenes.push_back(scene.get());
    // The scene is drawn first and the item second, so the size of a scene does not raise its
    // chance. If draws are even, the one item of a small scene comes up as often as all 9 of a
    // larger scene together. No other scene is tried when the drawn one has nothing to offer.
    auto* scene = WeppData::GetRandomItem(&scenes);
    return scene ? scene->GetRandomItemHolder(onlyOwned) : nullptr;
}

WeppRoleDressItemHolder* WeppRoleDressHolder::GetRandomItemHolder(const std::string& categoryId, bool onlyOwned) const
{
    // Only scenes that have the category take part in the draw, but they are not checked for owned
    // items.
    const auto scenes = GetSceneHoldersContainCategory(categoryId);
    auto* scene = WeppData::GetRandomItem(&scenes);
    return scene ? scene->GetRandomItemHolder(categoryId, onlyOwned) : nullptr;
}

WeppRoleDressItemHolder* WeppRoleDressHolder::GetRandomItemHolder(const std::string& sceneId,
                                                                  const std::string& categoryId, bool onlyOwned) const
{
    auto* scene = GetSceneHolder(sceneId);
    return scene ? scene->GetRandomItemHolder(categoryId, onlyOwned) : nullptr;
}

template <class T>
std::vector<T> WeppRoleDressHolder::GetRandomSuitItems(const WeppCategoryItemMap& categoryItemHolders,
                                                       const std::function<T(WeppRoleDressItemHolder*)>& extractFunc,
                                                       bool onlyOwned) const
{
    std::vector<T> suit;
    // The configuration decides which categories form a suit, so without one the suit is empty.
    WeppAssetConfigHolder* config = ConfigOf(this);
    if (!config)
        return suit;
    std::vector<std::string> keys;
    for (const auto& [category, items] : categoryItemHolders)
        keys.push_back(category);
    // The configuration is given the categories at hand and answers with those the suit should
    // use. Each chosen one then yields at most one item.
    const std::vector<std::string> chosen = config->GetRandomSuitCategoryIds(keys);
    // Fetched once and held for the whole loop, so all categories are judged by the same model. It
    // is null, and not used, when owned items are not asked for.
    auto state = onlyOwned ? WeppDressStateModel::Instance() : nullptr;
    // Gives the visiting order, and with it the order of the suit. Its ids are used as indexes
    // into chosen, so for 3 categories they must lie between 0 and 2, and a repeated id would draw
    // one category twice.
    WeppRandomIdGenerator visitOrder(static_cast<int>(chosen.size()));
    for (size_t visited = 0; visited < chosen.size(); ++visited) {
        const WeppRoleDressItemList* items =
            categoryItemHolders.Find(chosen[static_cast<size_t>(visitOrder.RandomId())]);
        if (!items)
            continue;
        WeppRoleDressItemHolder* item = nullptr;
        if (onlyOwned) {
            auto owned = GetOwnedItemHoldersInList(items, state.get(), true);
            item = owned ? WeppData::GetRandomItem(&*owned) : nullptr;
        } else {
            item = WeppData::GetRandomItem(items);
        }
        // A category without a fitting item is dropped, so a suit may be shorter than the list of
        // chosen categories.
        if (item)
            suit.push_back(extractFunc(item));
    }
    return suit;
}

// The template body is in this source file, so other sources can use it only for the two result
// types instantiated here: item pointers and id strings.
template std::vector<WeppRoleDressItemHolder*> WeppRoleDressHolder::GetRandomSuitItems<WeppRoleDressItemHolder*>(
    const WeppCategoryItemMap&, const std::function<WeppRoleDressItemHolder*(WeppRoleDressItemHolder*)>&, bool) const;
template std::vector<std::string> WeppRoleDressHolder::GetRandomSuitItems<std::string>(
    const WeppCategoryItemMap&, const std::function<std::string(WeppRoleDressItemHolder*)>&, bool) const;

WeppCategoryItemMap
WeppRoleDressHolder::CollectAllCategoryItemHolders(const std::vector<std::string>& sceneIds,
                                                   const std::vector<std::string>* categoryIds) const
{
    WeppCategoryItemMap collected;
    std::unordered_set<std::string> only;
    // An empty set means no filter. A null list and an empty list of categories therefore both let
    // every category through.
    if (categoryIds)
        only.insert(categoryIds->begin(), categoryIds->end());
    for (const auto& sceneId : sceneIds) {
        auto* scene = GetSceneHolder(sceneId);
        if (!scene)
            continue;
        for (const auto& [category, items] : scene->CategoryItemHolderDic()) {
            if (!only.empty() && !only.contains(category))
                continue;
            // Lists of the same category are joined across scenes: 2 hats in one scene and 1 in
            // another make a single list of 3 for the draw. A scene id given twice adds its items
            // twice and so raises their chance.
            if (auto* list = collected.Find(category))
                list->insert(list->end(), items.begin(), items.end());
            else
                collected.Add(category, items);
        }
    }
    return collected;
}

std::vector<std::string> WeppRoleDressHolder::AllSceneIds() const
{
    std::vector<std::string> ids;
    // Taken from the linked map, so the ids are unique and come in the order the scenes were
    // added.
    for (const auto& [sceneId, scene] : m_SceneHolderDic)
        ids.push_back(sceneId);
    return ids;
}

namespace {
WeppRoleDressItemHolder* Self(WeppRoleDressItemHolder* item) { return item; }
std::string IdOf(WeppRoleDressItemHolder* item) { return item->id; }
} // namespace

WeppRoleDressItemList WeppRoleDressHolder::GetRandomSuitItemHolders(bool onlyOwned) const
{
    return GetRandomSuitItemHolders(AllSceneIds(), onlyOwned);
}

WeppRoleDressItemList WeppRoleDressHolder::GetRandomSuitItemHolders(const std::vector<std::string>& sceneIds,
                                                                    bool onlyOwned) const
{
    // The result type is spelled out because it cannot be deduced from a plain function passed as
    // a std::function.
    return GetRandomSuitItems<WeppRoleDressItemHolder*>(CollectAllCategoryItemHolders(sceneIds, nullptr), Self,
                                                        onlyOwned);
}

WeppRoleDressItemList WeppRoleDressHolder::GetRandomSuitItemHolders(const std::vector<std::string>& sceneIds,
                                                                    const std::vector<std::string>& categoryIds,
                                                                    bool onlyOwned) const
{
    // The ids limit what the configuration may choose from; they do not force an item from each
    // category.
    return GetRandomSuitItems<WeppRoleDressItemHolder*>(CollectAllCategoryItemHolders(sceneIds, &categoryIds), Self,
                                                        onlyOwned);
}

std::optional<WeppRoleDressItemList> WeppRoleDressHolder::GetRandomSuitItemHolders(const std::string& sceneId,
                                                                                   bool onlyOwned) const
{
    auto* scene = GetSceneHolder(sceneId);
    // An unknown scene gives no value at all, while a known scene with nothing to draw gives an
    // empty list.
    if (!scene)
        return std::nullopt;
    return scene->GetRandomSuitItemHolders(onlyOwned);
}

std::optional<WeppRoleDressItemList>
WeppRoleDressHolder::GetRandomSuitItemHolders(const std::string& sceneId, const std::vector<std::string>& categoryIds,
                                              bool onlyOwned) const
{
    auto* scene = GetSceneHolder(sceneId);
    if (!scene)
        return std::nullopt;
    // Goes to the scene's own overload, which draws from every listed category.
    // GetRandomSuitItemIds with the same arguments lets the configuration choose among them
    // instead, and treats an empty category list as all categories, where this one returns an
    // empty suit.
    return scene->GetRandomSuitItemHolders(categoryIds, onlyOwned);
}

std::vector<std::string> WeppRoleDressHolder::GetRandomSuitItemIds(bool onlyOwned) const
{
    return GetRandomSuitItemIds(AllSceneIds(), onlyOwned);
}

std::vector<std::string> WeppRoleDressHolder::GetRandomSuitItemIds(const std::vector<std::string>& sceneIds,
                                                                   bool onlyOwned) const
{
    return GetRandomSuitItems<std::string>(CollectAllCategoryItemHolders(sceneIds, nullptr), IdOf, onlyOwned);
}

std::vector<std::string> WeppRoleDressHolder::GetRandomSuitItemIds(const std::vector<std::string>& sceneIds,
                                                                   const std::vector<std::string>& categoryIds,
                                                                   bool onlyOwned) const
{
    return GetRandomSuitItems<std::string>(CollectAllCategoryItemHolders(sceneIds, &categoryIds), IdOf, onlyOwned);
}

std::vector<std::string> WeppRoleDressHolder::GetRandomSuitItemIds(const std::string& sceneId, bool onlyOwned) const
{
    // The written-out vector type selects the overload for several scenes. An unknown scene is
    // skipped there, so the answer is an empty list and not a missing value as with the holders.
    return GetRandomSuitItemIds(std::vector<std::string>{sceneId}, onlyOwned);
}

std::vector<std::string> WeppRoleDressHolder::GetRandomSuitItemIds(const std::string& sceneId,
                                                                   const std::vector<std::string>& categoryIds,
                                                                   bool onlyOwned) const
{
    return GetRandomSuitItemIds(std::vector<std::string>{sceneId}, categoryIds, onlyOwned);
}

std::optional<WeppRoleDressItemList>
WeppRoleDressHolder::GetOwnedItemHoldersInList(const WeppRoleDressItemList* inItemHolders,
                                               const WeppDressStateModel* stateModel, bool containTempOwned)
{
    // Null or empty input gives no value, so callers can tell it from a list in which nothing is
    // owned.
    if (!inItemHolders || inItemHolders->empty())
        return std::nullopt;
    WeppRoleDressItemList owned;
    // One reason is enough, and the lock type is not looked at. An item priced 0 is owned even
    // without a state model; one priced 50 needs a purchase, or a temporary unlock if those are to
    // count.
    for (auto* item : *inItemHolders)
        if (item->price <= 0 || IsPurchased(stateModel, item->id) ||
            (containTempOwned && IsTempUnlocked(stateModel, item->id)))
            owned.push_back(item);
    return owned;
}

std::optional<WeppRoleDressItemList>
WeppRoleDressHolder::GetUnOwnedItemHoldersInList(const WeppRoleDressItemList* inItemHolders,
                                                 const WeppDressStateModel* stateModel, bool containTempOwned)
{
    if (!inItemHolders || inItemHolders->empty())
        return std::nullopt;
    WeppRoleDressItemList unowned;
    for (auto* item : *inItemHolders) {
        // Stricter than the price test for owned items: there must also be no lock. An item of
        // lock type RV priced 0 is therefore listed here until it is purchased.
        const bool free = item->lockType == WeppLockType::Non && item->price <= 0;
        // The flag says whether temporarily unlocked items belong in this list. An item priced 50
        // that is only unlocked for a time is listed with true and left out with false.
        if (free || IsPurchased(stateModel, item->id) || (!containTempOwned && IsTempUnlocked(stateModel, item->id)))
            continue;
        unowned.push_back(item);
    }
    return unowned;
}

std::optional<WeppRoleDressItemList> WeppRoleDressHolder::GetUnOwnedItemHolders(bool containTempOwned) const
{
    // Held in a local so that one model stays alive and serves all scenes of the loop.
    auto state = WeppDressStateModel::Instance();
    WeppRoleDressItemList all;
    for (const auto& scene : sceneHolders) {
        if (!scene)
            continue;
        const WeppRoleDressItemList items = scene->AllItemHolders();
        auto unowned = GetUnOwnedItemHoldersInList(&items, state.get(), containTempOwned);
        // Scenes without items give no value and add nothing. The method itself always returns a
        // list, which is empty when everything is owned.
        if (unowned)
            all.insert(all.end(), unowned->begin(), unowned->end());
    }
    return all;
}

std::optional<WeppRoleDressItemList> WeppRoleDressHolder::GetUnOwnedItemHolders(const std::string& sceneId,
                                                                                bool containTempOwned) const
{
    auto* scene = GetSceneHolder(sceneId);
    if (!scene)
        return std::nullopt;
    const WeppRoleDressItemList items = scene->AllItemHolders();
    // No value here means the scene has no items; an unknown scene is answered the same way above.
    return GetUnOwnedItemHoldersInList(&items, WeppDressStateModel::Instance().get(), containTempOwned);
}

std::optional<WeppRoleDressItemList>
WeppRoleDressHolder::GetUnOwnedItemHolders(const WeppRoleDressSceneHolder& sceneHolder,
                                           const std::vector<std::string>& categoryIds,
                                           const WeppDressStateModel* stateModel, bool containTempOwned) const
{
    // No categories means no answer, not all categories as in the suit draws for several scenes.
    if (categoryIds.empty())
        return std::nullopt;
    WeppRoleDressItemList all;
    for (const auto& categoryId : categoryIds) {
        // A category the scene lacks comes back as a null list, which the filter turns into no
        // value, so it is simply passed over.
        auto unowned =
            GetUnOwnedItemHoldersInList(sceneHolder.GetItemHolders(categoryId), stateModel, containTempOwned);
        if (unowned)
            all.insert(all.end(), unowned->begin(), unowned->end());
    }
    return all;
}

std::optional<WeppRoleDressItemList>
WeppRoleDressHolder::GetUnOwnedItemHolders(const std::string& sceneId, const std::vector<std::string>& categoryIds,
                                           bool containTempOwned) const
{
    auto* scene = GetSceneHolder(sceneId);
    if (!scene)
        return std::nullopt;
    // The model returned by Instance stays alive until the called method has returned.
    return GetUnOwnedItemHolders(*scene, categoryIds, WeppDressStateModel::Instance().get(), containTempOwned);
}

std::optional<WeppRoleDressItemList>
WeppRoleDressHolder::GetUnOwnedItemHolders(const std::vector<std::string>& categoryIds, bool containTempOwned) const
{
    if (categoryIds.empty())
        return std::nullopt;
    // One look-up serves all scenes, and the overload for a single scene holder is handed the
    // model instead of asking again.
    auto state = WeppDressStateModel::Instance();
    WeppRoleDressItemList all;
    for (const auto& scene : sceneHolders) {
        if (!scene)
            continue;
        auto unowned = GetUnOwnedItemHolders(*scene, categoryIds, state.get(), containTempOwned);
        // Results follow scene order, then the order of the given categories. An item id offered
        // by two scenes appears once for each.
        if (unowned)
            all.insert(all.end(), unowned->begin(), unowned->end());
    }
    return all;
}

// ---- role body and role ----

std::string WeppRoleBodyHolder::PrintContent(const std::string& indentations) const
{
    return WeppHolderBase::PrintContent(indentations) + "\n" +
           PrintSubValueMap("bodyBones", bodyBones, indentations + "\t") +
           PrintSubValueMap("bodyRenderers", bodyRenderers, indentations + "\t") + indentations;
}

bool WeppRoleHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppHolderBase::LinkParent(parentHolder);
    // A role sits directly under the configuration, so the parent itself is cast here, without the
    // extra step up that ConfigOf takes.
    auto* config = dynamic_cast<WeppAssetConfigHolder*>(parentHolder);
    // The configuration must be able to find dresses and bodies by id before its roles are linked.
    // An id it does not know leaves the pointer null and linking goes on, so users of either
    // pointer must expect null.
    m_DressHolder = config ? config->GetRoleDressHolder(dressId) : nullptr;
    m_BodyHolder = config ? config->GetRoleBodyHolder(bodyId) : nullptr;
    return true;
}

std::string WeppRoleHolder::PrintContent(const std::string& indentations) const
{
    // Prints the ids as configured, not the linked holders, so the text is the same before and
    // after linking.
    return WeppHolderBase::PrintContent(indentations) + " boneItemId=" + boneItemId + " dressId=" + dressId +
           " bodyId=" + bodyId + " enableShadow=" + (enableShadow ? "True" : "False") + "\n" +
           PrintSubValues("basicItemIds", basicItemIds, indentations + "\t") + indentations;
}

} // namespace Quorvane
