/*
 * Splits each holder into stored data and links. The stored data is what a visitor walks through
 * Fields, and it owns its children through shared_ptr vectors: a dress owns scenes, a scene owns
 * items. The links are plain pointers and lookup maps that Fields leaves out, and LinkParent is
 * the one declared method able to fill the private ones. So the data has to be loaded first, then
 * linked, then queried. The queries are const and pass out plain pointers into that owned data,
 * which must therefore outlive the results.
 */
#pragma once

// Roles, role dresses and role bodies. A role names its skeleton item, its basic items, its role
// dress and its role body (unknown ids fall back to "common"). A role dress says, scene by scene,
// which dress items a role may wear there, with a price and a lock type, grouped by the items'
// categories; it answers random items and random suits, and which items are owned or not by the
// dress state. A role body maps bone and renderer ids to the names in the models.

#include "studio/resources/WeppDressHolders.h"
#include "studio/ui/WeppLockableItemData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

// A declaration is enough for the pointer parameters below; a source file that calls into the
// model needs its full header.
class WeppDressStateModel;
class WeppAssetConfigHolder;

const char* WeppLockTypeName(WeppLockType lockType);

class WeppRoleDressItemHolder final : public WeppHolderBase {
public:
    int32_t price = 0;
    WeppLockType lockType = WeppLockType::Non;

    // A template cannot be virtual, so each holder calls the base's Fields itself; dropping that
    // call would lose the base's fields from the walk. The members go in as non-const references,
    // so one visitor type can read them and another write them. The visitor's call must return
    // something callable again, as the calls are chained.
    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("price", price)("lockType", lockType);
    }

    // Not owned, and null until something sets it. Fields does not name it, so a visitor never
    // sees it.
    WeppDressItemHolder* LinkedDressItemHolder = nullptr;
    std::string PrintContent(const std::string& indentations) const override;
};

using WeppRoleDressItemList = std::vector<WeppRoleDressItemHolder*>;
using WeppCategoryItemMap = Vostrel::Dictionary<std::string, WeppRoleDressItemList>;

class WeppRoleDressSceneHolder final : public WeppHolderBase {
public:
    // The owning list. The plain item pointers given out by the queries stay usable only while
    // these shared_ptrs, or copies of them, keep the items alive.
    std::vector<std::shared_ptr<WeppRoleDressItemHolder>> itemHolders;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("itemHolders", itemHolders);
    }

    // Being nodiscard, the result has to be looked at: a caller that drops it would go on with a
    // scene whose linking may have stopped.
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

    // A reference to the scene's own map, not a snapshot. The const covers the map and its lists
    // but not the items, so writing to an item through it changes the shared holder.
    const WeppCategoryItemMap& CategoryItemHolderDic() const { return m_CategoryItemHolderDic; }
    const WeppRoleDressItemList* GetItemHolders(const std::string& categoryId) const;
    WeppRoleDressItemHolder* GetItemHolder(const std::string& itemId) const;
    WeppRoleDressItemHolder* GetItemHolder(const std::string& categoryId, const std::string& itemId) const;
    WeppRoleDressItemHolder* GetRandomItemHolder(bool onlyOwned) const;
    // The flag comes last and must be written out. A lone string literal would convert to bool and
    // choose the overload above, with onlyOwned true.
    WeppRoleDressItemHolder* GetRandomItemHolder(const std::string& categoryId, bool onlyOwned) const;
    WeppRoleDressItemList GetRandomSuitItemHolders(bool onlyOwned) const;
    WeppRoleDressItemList GetRandomSuitItemHolders(const std::vector<std::string>& categoryIds, bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(const std::vector<std::string>& categoryIds, bool onlyOwned) const;

    // Returns a flat list by value: the caller may sort or trim it without touching the scene, but
    // the category grouping is gone and the items are still the shared ones.
    WeppRoleDressItemList AllItemHolders() const;

private:
    // Grouped index over the items. Fields skips it and the queries are const, so a change to
    // itemHolders does not show here until LinkParent runs.
    WeppCategoryItemMap m_CategoryItemHolderDic;
};

class WeppRoleDressHolder final : public WeppHolderBase {
public:
    std::vector<std::shared_ptr<WeppRoleDressSceneHolder>> sceneHolders;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("sceneHolders", sceneHolders);
    }

    // A repeated scene id stops linking.
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

    const WeppHolderMap<WeppRoleDressSceneHolder>& SceneHolderDic() const { return m_SceneHolderDic; }
    // Gives a plain pointer that the caller must not delete; the scene belongs to sceneHolders.
    WeppRoleDressSceneHolder* GetSceneHolder(const std::string& sceneId) const;
    std::vector<WeppRoleDressSceneHolder*> GetSceneHoldersContainCategory(const std::string& categoryId) const;
    std::vector<WeppRoleDressSceneHolder*> GetSceneHoldersContainItem(const std::string& itemId) const;
    std::vector<WeppRoleDressSceneHolder*> GetSceneHoldersContainItem(const std::string& categoryId,
                                                                      const std::string& itemId) const;

    WeppRoleDressItemHolder* GetRandomItemHolder(bool onlyOwned) const;
    // With one string, the string is a category id. With two, as in the next overload, the first
    // is a scene id and the second a category id.
    WeppRoleDressItemHolder* GetRandomItemHolder(const std::string& categoryId, bool onlyOwned) const;
    WeppRoleDressItemHolder* GetRandomItemHolder(const std::string& sceneId, const std::string& categoryId,
                                                 bool onlyOwned) const;

    WeppRoleDressItemList GetRandomSuitItemHolders(bool onlyOwned) const;
    // A lone vector means scene ids here. Several scenes give one flat list, so the result does
    // not tell which scene an item came from.
    WeppRoleDressItemList GetRandomSuitItemHolders(const std::vector<std::string>& sceneIds, bool onlyOwned) const;
    WeppRoleDressItemList GetRandomSuitItemHolders(const std::vector<std::string>& sceneIds,
                                                   const std::vector<std::string>& categoryIds, bool onlyOwned) const;
    // Null for an unknown scene.
    std::optional<WeppRoleDressItemList> GetRandomSuitItemHolders(const std::string& sceneId, bool onlyOwned) const;
    // The same category choice as the list overload, but for one scene given as a string, and with
    // an optional result that must be checked before use.
    std::optional<WeppRoleDressItemList> GetRandomSuitItemHolders(const std::string& sceneId,
                                                                  const std::vector<std::string>& categoryIds,
                                                                  bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(const std::vector<std::string>& sceneIds, bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(const std::vector<std::string>& sceneIds,
                                                  const std::vector<std::string>& categoryIds, bool onlyOwned) const;
    // Unlike the holder overloads for one scene, this returns a plain vector, so its type cannot
    // tell an unknown scene from an empty suit.
    std::vector<std::string> GetRandomSuitItemIds(const std::string& sceneId, bool onlyOwned) const;
    std::vector<std::string> GetRandomSuitItemIds(const std::string& sceneId,
                                                  const std::vector<std::string>& categoryIds, bool onlyOwned) const;

    // The common core of the suit choices: chosen categories visited in random order, one random
    // item (owned ones only when asked) of each.
    template <class T>
    std::vector<T> GetRandomSuitItems(const WeppCategoryItemMap& categoryItemHolders,
                                      const std::function<T(WeppRoleDressItemHolder*)>& extractFunc,
                                      bool onlyOwned) const;

    std::optional<WeppRoleDressItemList> GetUnOwnedItemHolders(bool containTempOwned) const;
    // A lone string is a scene id here, while in GetRandomItemHolder it is a category id.
    std::optional<WeppRoleDressItemList> GetUnOwnedItemHolders(const std::string& sceneId, bool containTempOwned) const;
    std::optional<WeppRoleDressItemList> GetUnOwnedItemHolders(const std::string& sceneId,
                                                               const std::vector<std::string>& categoryIds,
                                                               bool containTempOwned) const;
    // A lone vector is a list of category ids here, while in GetRandomSuitItemHolders it is a list
    // of scene ids. Both are vectors of strings, so the compiler will not catch a mix-up.
    std::optional<WeppRoleDressItemList> GetUnOwnedItemHolders(const std::vector<std::string>& categoryIds,
                                                               bool containTempOwned) const;

    // Null for a null or empty input; else a new list in input order.
    static std::optional<WeppRoleDressItemList> GetOwnedItemHoldersInList(const WeppRoleDressItemList* inItemHolders,
                                                                          const WeppDressStateModel* stateModel,
                                                                          bool containTempOwned);
    // Static, so the state model has to be passed in. No value and an empty list are different
    // answers: test the optional first, then the list's size.
    static std::optional<WeppRoleDressItemList> GetUnOwnedItemHoldersInList(const WeppRoleDressItemList* inItemHolders,
                                                                            const WeppDressStateModel* stateModel,
                                                                            bool containTempOwned);

private:
    // The map is built by value, so merging scenes leaves their own maps alone. The categories
    // come by pointer, which lets a caller pass none at all, as distinct from an empty list.
    WeppCategoryItemMap CollectAllCategoryItemHolders(const std::vector<std::string>& sceneIds,
                                                      const std::vector<std::string>* categoryIds) const;
    std::vector<std::string> AllSceneIds() const;
    // Takes the scene by reference, so a failed scene lookup must be dealt with before this call.
    std::optional<WeppRoleDressItemList> GetUnOwnedItemHolders(const WeppRoleDressSceneHolder& sceneHolder,
                                                               const std::vector<std::string>& categoryIds,
                                                               const WeppDressStateModel* stateModel,
                                                               bool containTempOwned) const;

    // Keyed access to the scenes owned by sceneHolders; it has no entries until LinkParent has
    // run.
    WeppHolderMap<WeppRoleDressSceneHolder> m_SceneHolderDic;
};

class WeppRoleBodyHolder final : public WeppHolderBase {
public:
    // Both maps hold one name for each id, and iterate in sorted key order rather than in the
    // order of the data.
    std::map<std::string, std::string> bodyBones;
    std::map<std::string, std::string> bodyRenderers;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("bodyBones", bodyBones)("bodyRenderers", bodyRenderers);
    }

    std::string PrintContent(const std::string& indentations) const override;
};

class WeppRoleHolder final : public WeppHolderBase {
public:
    // These defaults make a role with no data of its own already complete: the player skeleton, a
    // head and a body, and the common dress and body.
    std::string boneItemId = "player";
    std::vector<std::string> basicItemIds = {"head", "body"};
    std::string dressId = "common";
    std::string bodyId = "common";
    bool enableShadow = false;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("boneItemId", boneItemId)("basicItemIds", basicItemIds)("dressId", dressId)("bodyId", bodyId)("enableShadow",
                                                                                                        enableShadow);
    }

    // Null until LinkParent has resolved dressId; changing dressId afterwards does not move this
    // pointer. BodyHolder follows bodyId in the same way.
    WeppRoleDressHolder* DressHolder() const { return m_DressHolder; }
    WeppRoleBodyHolder* BodyHolder() const { return m_BodyHolder; }

    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

private:
    WeppRoleDressHolder* m_DressHolder = nullptr;
    WeppRoleBodyHolder* m_BodyHolder = nullptr;
};

} // namespace Quorvane
