#include "studio/characters/WeppRoleDressData.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "studio/resources/WeppDressHolders.h"
#include "studio/resources/WeppDressItemLoader.h"

namespace Quorvane {

namespace {

int32_t Bits(Game::WeppDressCoverLayer layer) { return static_cast<int32_t>(layer); }

} // namespace

bool IsMainCategoryItem(const WeppDressItemHolder* itemHolder)
{
    const auto* category =
        itemHolder ? dynamic_cast<const WeppDressCategoryHolder*>(itemHolder->ParentHolder()) : nullptr;
    return category && category->isMain;
}

WeppRoleDressData::WeppRoleDressData(const WeppHolderMap<WeppDressItemHolder>* itemHolderDic)
    : m_ItemHolderDic(itemHolderDic)
{
}

WeppDressItemHolder* WeppRoleDressData::Holder(const std::string& itemId) const
{
    if (!m_ItemHolderDic)
        return nullptr;
    WeppDressItemHolder* const* found = m_ItemHolderDic->Find(itemId);
    return found ? *found : nullptr;
}

WeppDressItemHolder* WeppRoleDressData::GetLastCover(Game::WeppDressCoverLayer layer) const
{
    WeppDressItemHolder* const* found = m_LastCoverItemHolderDic.Find(Bits(layer));
    return found ? *found : nullptr;
}

void WeppRoleDressData::InitBasicCoverItemDic(std::string boneItemId, std::vector<std::string> basicItemIds)
{
    m_BoneItemId = std::move(boneItemId);
    m_BasicItemIds = std::move(basicItemIds);
    m_LastCoverItemHolderDic.Clear();
    m_SortedLastCovers.clear();
}

void WeppRoleDressData::AddDress(std::shared_ptr<WeppDressItemModelSet> modelSet)
{
    if (!modelSet || !modelSet->ItemHolder())
        return;
    const std::string& id = modelSet->ItemHolder()->id;
    if (m_CurrDressModelSetDic.ContainsKey(id)) {
        Engine::Debug::LogError("WeppRoleDressData->AddDress: item [" + id + "] ALREADY dressed!");
        return;
    }
    for (const auto& renderer : modelSet->ItemRenderers)
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get()))
            m_RendererDic.Set(skinned->GetSceneObject()->Name(), skinned);
    m_CurrDressModelSetDic.Add(id, std::move(modelSet));
}

void WeppRoleDressData::RemoveDress(const std::string& itemId)
{
    const std::shared_ptr<WeppDressItemModelSet>* found = m_CurrDressModelSetDic.Find(itemId);
    if (!found)
        return;
    const std::shared_ptr<WeppDressItemModelSet> modelSet = *found;
    for (const auto& renderer : modelSet->ItemRenderers)
        if (auto* live = renderer.Get())
            m_RendererDic.Remove(live->GetSceneObject()->Name());
    if (IsMainCategoryItem(modelSet->ItemHolder()))
        RememberLastCover(modelSet->ItemHolder());
    m_CurrDressModelSetDic.Remove(itemId);
}

void WeppRoleDressData::RememberLastCover(WeppDressItemHolder* itemHolder)
{
    const Game::WeppDressCoverLayer layer = itemHolder->CoverLayer();
    m_LastCoverItemHolderDic.Set(Bits(layer), itemHolder);
    std::erase(m_SortedLastCovers, layer);
    m_SortedLastCovers.push_back(layer);
}

std::shared_ptr<WeppDressItemModelSet> WeppRoleDressData::GetDress(const std::string& itemId) const
{
    const std::shared_ptr<WeppDressItemModelSet>* found = m_CurrDressModelSetDic.Find(itemId);
    return found ? *found : nullptr;
}

std::vector<std::string> WeppRoleDressData::GetDressIdsByCategory(const std::string& categoryId) const
{
    std::vector<std::string> ids;
    for (const auto& [id, modelSet] : m_CurrDressModelSetDic) {
        const WeppHolderBase* parent = modelSet->ItemHolder()->ParentHolder();
        if (parent && parent->id == categoryId)
            ids.push_back(id);
    }
    return ids;
}

WeppDressItemModelSetList WeppRoleDressData::GetDressItemsByCategory(const std::string& categoryId) const
{
    WeppDressItemModelSetList items;
    for (const std::string& id : GetDressIdsByCategory(categoryId))
        items.push_back(GetDress(id));
    return items;
}

std::vector<std::string> WeppRoleDressData::GetAllNonMainItemIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, modelSet] : m_CurrDressModelSetDic) {
        const auto* category = dynamic_cast<const WeppDressCategoryHolder*>(modelSet->ItemHolder()->ParentHolder());
        if (category && !category->isMain)
            ids.push_back(id);
    }
    return ids;
}

void WeppRoleDressData::InitRendererDic(const WeppDressItemModelSetList& modelSets)
{
    m_RendererDic.Clear();
    for (const auto& modelSet : modelSets) {
        if (!modelSet)
            continue;
        for (const auto& renderer : modelSet->ItemRenderers)
            if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get()))
                if (!m_RendererDic.ContainsKey(skinned->GetSceneObject()->Name()))
                    m_RendererDic.Add(skinned->GetSceneObject()->Name(), skinned);
    }
}

Engine::SkinnedMeshRenderer* WeppRoleDressData::GetRenderer(const std::string& rendererName) const
{
    const Engine::Ref<Engine::SkinnedMeshRenderer>* found = m_RendererDic.Find(rendererName);
    return found ? found->Get() : nullptr;
}

std::optional<WeppDressItemConflictData> WeppRoleDressData::GetDressConflictData(WeppDressItemHolder* newItemHolder,
                                                                                 WeppDressItemHolder* oldItemHolder)
{
    if (!newItemHolder)
        return std::nullopt;
    if (newItemHolder == oldItemHolder ||
        (oldItemHolder && Game::Overlaps(newItemHolder->CoverLayer(), oldItemHolder->CoverLayer())))
        return WeppDressItemConflictData{oldItemHolder};
    return std::nullopt;
}

std::vector<WeppDressItemConflictData> WeppRoleDressData::GetDressConflictDatas(WeppDressItemHolder* itemHolder) const
{
    std::vector<WeppDressItemConflictData> conflicts;
    if (!itemHolder)
        return conflicts;
    for (const auto& [id, modelSet] : m_CurrDressModelSetDic)
        if (auto conflict = GetDressConflictData(itemHolder, modelSet->ItemHolder()))
            conflicts.push_back(*conflict);
    return conflicts;
}

std::vector<WeppDressItemConflictData>
WeppRoleDressData::GetDressConflictDatas(WeppDressItemHolder* itemHolder,
                                         const std::vector<std::string>* checkedItemIds) const
{
    std::vector<WeppDressItemConflictData> conflicts;
    if (!itemHolder || !checkedItemIds)
        return conflicts;
    for (const std::string& id : *checkedItemIds)
        if (auto conflict = GetDressConflictData(itemHolder, Holder(id)))
            conflicts.push_back(*conflict);
    return conflicts;
}

void WeppRoleDressData::TryFillUpDressItem(WeppDressItemHolder* itemHolder,
                                           std::vector<std::string>& shouldAddedItemIds,
                                           const std::vector<std::string>& currItemIds, bool onlyInMainCategory) const
{
    if (!itemHolder || (onlyInMainCategory && !IsMainCategoryItem(itemHolder)))
        return;
    if (!GetDressConflictDatas(itemHolder, &shouldAddedItemIds).empty() ||
        !GetDressConflictDatas(itemHolder, &currItemIds).empty())
        return;
    shouldAddedItemIds.push_back(itemHolder->id);
}

WeppDressItemHolder* WeppRoleDressData::ConfiguredHolder(const std::string& itemId, const char* method) const
{
    WeppDressItemHolder* holder = Holder(itemId);
    if (!holder)
        Engine::Debug::LogError(std::string("WeppRoleDressData->") + method + ": item [" + itemId +
                                "] NOT exists in asset config !");
    return holder;
}

std::vector<std::string> WeppRoleDressData::WornIdsNotIn(const ConflictDic& conflictDic) const
{
    std::vector<std::string> ids;
    for (const std::string& id : m_CurrDressModelSetDic.Keys())
        if (!conflictDic.ContainsKey(id))
            ids.push_back(id);
    return ids;
}

std::vector<std::string>
WeppRoleDressData::PrepareAddDressItems(const std::vector<std::string>& itemIds,
                                        std::vector<WeppDressItemConflictData>& conflictDatas) const
{
    ConflictDic conflictDic;
    std::vector<WeppDressItemHolder*> requested;
    for (const std::string& id : itemIds) {
        WeppDressItemHolder* holder = ConfiguredHolder(id, "PrepareAddDressItems");
        if (!holder)
            continue;
        requested.push_back(holder);
        for (const auto& conflict : GetDressConflictDatas(holder))
            if (!conflictDic.ContainsKey(conflict.itemHolder->id))
                conflictDic.Add(conflict.itemHolder->id, conflict);
    }
    const std::vector<std::string> remaining = WornIdsNotIn(conflictDic);

    std::vector<std::string> result;
    for (auto it = requested.rbegin(); it != requested.rend(); ++it)
        TryFillUpDressItem(*it, result, remaining, false);
    for (auto it = m_SortedLastCovers.rbegin(); it != m_SortedLastCovers.rend(); ++it)
        TryFillUpDressItem(GetLastCover(*it), result, remaining, false);
    for (auto it = m_BasicItemIds.rbegin(); it != m_BasicItemIds.rend(); ++it)
        TryFillUpDressItem(Holder(*it), result, remaining, true);

    conflictDatas = conflictDic.Values();
    return result;
}

std::vector<std::string>
WeppRoleDressData::PrepareRemoveDressItems(const std::vector<std::string>& itemIds,
                                           std::vector<WeppDressItemConflictData>& conflictDatas) const
{
    ConflictDic conflictDic;
    for (const std::string& id : itemIds) {
        WeppDressItemHolder* holder = ConfiguredHolder(id, "PrepareRemoveDressItems");
        if (!holder)
            continue;
        if (!conflictDic.ContainsKey(id))
            conflictDic.Add(id, WeppDressItemConflictData{holder});
    }
    const std::vector<std::string> remaining = WornIdsNotIn(conflictDic);

    std::vector<std::string> result;
    for (auto it = m_SortedLastCovers.rbegin(); it != m_SortedLastCovers.rend(); ++it) {
        WeppDressItemHolder* holder = GetLastCover(*it);
        if (holder && !conflictDic.ContainsKey(holder->id))
            TryFillUpDressItem(holder, result, remaining, false);
    }
    for (auto it = m_BasicItemIds.rbegin(); it != m_BasicItemIds.rend(); ++it)
        TryFillUpDressItem(Holder(*it), result, remaining, true);
    for (const auto& [id, conflict] : conflictDic)
        TryFillUpDressItem(conflict.itemHolder, result, remaining, true);

    std::vector<std::string> toLoad;
    for (const std::string& id : result) {
        if (conflictDic.ContainsKey(id))
            conflictDic.Remove(id);
        else
            toLoad.push_back(id);
    }
    conflictDatas = conflictDic.Values();
    return toLoad;
}

} // namespace Quorvane
