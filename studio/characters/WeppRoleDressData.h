#pragma once

// The bookkeeping of what one character wears: the worn items in wearing order, which worn items
// a change takes off (items whose cover layers overlap), which items are put on so that no body
// region is left bare (remembered last covers, then the role's basic main items), and per cover
// layer the main-category item taken off last. It holds no scene objects; the role dress asks it
// before every change and reports every item it puts on or takes off.

#include "engine/scene/Object.h"
#include "framework/core/Dictionary.h"
#include "studio/resources/WeppDressCoverLayer.h"
#include "studio/resources/WeppHolderBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Quorvane {

class WeppDressItemHolder;
class WeppDressItemModelSet;

// A worn item that a change will take off.
class WeppDressItemConflictData {
public:
    WeppDressItemHolder* itemHolder = nullptr;
};

using WeppDressItemModelSetList = std::vector<std::shared_ptr<WeppDressItemModelSet>>;

class WeppRoleDressData {
public:
    // The map of every configured item; shared, not owned.
    explicit WeppRoleDressData(const WeppHolderMap<WeppDressItemHolder>* itemHolderDic);

    const std::string& BoneItemId() const { return m_BoneItemId; }
    const std::vector<std::string>& BasicItemIds() const { return m_BasicItemIds; }
    const std::vector<Game::WeppDressCoverLayer>& SortedLastCovers() const { return m_SortedLastCovers; }
    WeppDressItemHolder* GetLastCover(Game::WeppDressCoverLayer layer) const;

    // Also forgets every remembered last cover.
    void InitBasicCoverItemDic(std::string boneItemId, std::vector<std::string> basicItemIds);

    // An id already worn is refused with an error.
    void AddDress(std::shared_ptr<WeppDressItemModelSet> modelSet);
    // Nothing for an id that is not worn.
    void RemoveDress(const std::string& itemId);
    std::shared_ptr<WeppDressItemModelSet> GetDress(const std::string& itemId) const;
    bool ItemIsDressed(const std::string& itemId) const { return m_CurrDressModelSetDic.ContainsKey(itemId); }

    std::vector<std::string> GetDressIdsByCategory(const std::string& categoryId) const;
    WeppDressItemModelSetList GetDressItemsByCategory(const std::string& categoryId) const;
    std::vector<std::string> GetAllDressIds() const { return m_CurrDressModelSetDic.Keys(); }
    WeppDressItemModelSetList GetAllDressItems() const { return m_CurrDressModelSetDic.Values(); }
    std::vector<std::string> GetAllNonMainItemIds() const;

    // The first renderer of a name is kept.
    void InitRendererDic(const WeppDressItemModelSetList& modelSets);
    Engine::SkinnedMeshRenderer* GetRenderer(const std::string& rendererName) const;

    // The ids to load and put on, in putting-on order; `conflictDatas` gets the worn items to
    // take off. No state changes.
    std::vector<std::string> PrepareAddDressItems(const std::vector<std::string>& itemIds,
                                                  std::vector<WeppDressItemConflictData>& conflictDatas) const;
    std::vector<std::string> PrepareRemoveDressItems(const std::vector<std::string>& itemIds,
                                                     std::vector<WeppDressItemConflictData>& conflictDatas) const;

    static std::optional<WeppDressItemConflictData> GetDressConflictData(WeppDressItemHolder* newItemHolder,
                                                                         WeppDressItemHolder* oldItemHolder);
    std::vector<WeppDressItemConflictData> GetDressConflictDatas(WeppDressItemHolder* itemHolder) const;
    std::vector<WeppDressItemConflictData> GetDressConflictDatas(WeppDressItemHolder* itemHolder,
                                                                 const std::vector<std::string>* checkedItemIds) const;
    void TryFillUpDressItem(WeppDressItemHolder* itemHolder, std::vector<std::string>& shouldAddedItemIds,
                            const std::vector<std::string>& currItemIds, bool onlyInMainCategory) const;

private:
    using ConflictDic = Vostrel::Dictionary<std::string, WeppDressItemConflictData>;

    WeppDressItemHolder* Holder(const std::string& itemId) const;
    // Logs an id missing from the configuration.
    WeppDressItemHolder* ConfiguredHolder(const std::string& itemId, const char* method) const;
    std::vector<std::string> WornIdsNotIn(const ConflictDic& conflictDic) const;
    void RememberLastCover(WeppDressItemHolder* itemHolder);

    const WeppHolderMap<WeppDressItemHolder>* m_ItemHolderDic;
    Vostrel::Dictionary<std::string, std::shared_ptr<WeppDressItemModelSet>> m_CurrDressModelSetDic;
    std::string m_BoneItemId;
    std::vector<std::string> m_BasicItemIds;
    Vostrel::Dictionary<int32_t, WeppDressItemHolder*> m_LastCoverItemHolderDic;
    std::vector<Game::WeppDressCoverLayer> m_SortedLastCovers;
    Vostrel::Dictionary<std::string, Engine::Ref<Engine::SkinnedMeshRenderer>> m_RendererDic;
};

// Whether the item's category is flagged main; false for an item outside a category.
bool IsMainCategoryItem(const WeppDressItemHolder* itemHolder);

} // namespace Quorvane
