#include "studio/resources/WeppAssetConfigHolder.h"

#include "engine/core/Random.h"
#include "studio/core/WeppData.h"

namespace Quorvane {

namespace {

constexpr const char* Common = "common";

template <class T> T* Get(const WeppHolderMap<T>& map, const std::string& key)
{
    auto* const* found = map.Find(key);
    return found ? *found : nullptr;
}

template <class T> T* GetOrCommon(const WeppHolderMap<T>& map, const std::string& key)
{
    if (T* found = Get(map, key))
        return found;
    return Get(map, Common);
}

// Links each entry and its document under the root, filling the kind's map; false, with one
// error, for a missing document or a repeated id.
template <class TEntry, class TDoc>
bool LinkKind(WeppAssetConfigHolder* root, const std::vector<std::shared_ptr<TEntry>>& entries,
              WeppHolderMap<TDoc>& map)
{
    map.Clear();
    for (const auto& entry : entries)
        if (entry)
            (void)entry->LinkParent(root);
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        const auto& document = entry->AssetEntity();
        if (!document) {
            Engine::Debug::LogError("WeppAssetConfigHolder->LinkParent: document [" + entry->assetPath +
                                    "] NOT loaded, linking STOPPED !");
            return false;
        }
        if (!document->LinkParent(root))
            return false;
        if (map.ContainsKey(document->id)) {
            Engine::Debug::LogError(
                "WeppAssetConfigHolder->LinkParent: " + Platform::Ioc::SimpleTypeName(typeid(TDoc)) + " id [" +
                document->id + "] duplicated, linking STOPPED !");
            return false;
        }
        map.Add(document->id, document.get());
    }
    return true;
}

} // namespace

template <class F> void WeppAssetConfigHolder::ForEachEntry(F&& action) const
{
    for (const auto& entry : categoryConfigHolders)
        action(*entry);
    for (const auto& entry : sceneConfigHolders)
        action(*entry);
    for (const auto& entry : roleDressConfigHolders)
        action(*entry);
    for (const auto& entry : roleBodyConfigHolders)
        action(*entry);
    for (const auto& entry : roleConfigHolders)
        action(*entry);
}

bool WeppAssetConfigHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppAssetHolderBase::LinkParent(parentHolder);
    m_ItemHolderDic.Clear();
    if (!LinkKind(this, categoryConfigHolders, m_CategoryHolderDic))
        return false;
    for (const auto& [categoryId, category] : m_CategoryHolderDic)
        for (const auto& [itemId, item] : category->ItemHolderDic()) {
            if (m_ItemHolderDic.ContainsKey(itemId))
                Engine::Debug::LogError(itemId);
            else
                m_ItemHolderDic.Add(itemId, item);
        }
    return LinkKind(this, sceneConfigHolders, m_SceneHolderDic) &&
           LinkKind(this, roleDressConfigHolders, m_RoleDressHolderDic) &&
           LinkKind(this, roleBodyConfigHolders, m_RoleBodyHolderDic) &&
           LinkKind(this, roleConfigHolders, m_RoleHolderDic);
}

std::string WeppAssetConfigHolder::PrintContent(const std::string& indentations) const
{
    const std::string inner = indentations + "\t";
    return WeppAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("categoryConfigHolders", categoryConfigHolders, inner) +
           PrintSubHolders("sceneConfigHolders", sceneConfigHolders, inner) +
           PrintSubHolders("roleDressConfigHolders", roleDressConfigHolders, inner) +
           PrintSubHolders("roleBodyConfigHolders", roleBodyConfigHolders, inner) +
           PrintSubHolders("roleConfigHolders", roleConfigHolders, inner) + "\n" +
           PrintSubHolders("CategoryHolderDic", m_CategoryHolderDic, inner) +
           PrintSubHolders("SceneHolderDic", m_SceneHolderDic, inner) +
           PrintSubHolders("RoleDressHolderDic", m_RoleDressHolderDic, inner) +
           PrintSubHolders("RoleBodyHolderDic", m_RoleBodyHolderDic, inner) +
           PrintSubHolders("RoleHolderDic", m_RoleHolderDic, inner) + indentations;
}

WeppDressCategoryHolder* WeppAssetConfigHolder::GetCategoryHolder(const std::string& categoryId) const
{
    return Get(m_CategoryHolderDic, categoryId);
}

WeppDressItemHolder* WeppAssetConfigHolder::GetItemHolder(const std::string& categoryId,
                                                          const std::string& itemId) const
{
    auto* category = GetCategoryHolder(categoryId);
    return category ? Get(category->ItemHolderDic(), itemId) : nullptr;
}

WeppDressItemHolder* WeppAssetConfigHolder::GetItemHolder(const std::string& itemId) const
{
    return Get(m_ItemHolderDic, itemId);
}

std::vector<WeppDressItemHolder*> WeppAssetConfigHolder::GetItemHolders(const std::vector<std::string>& itemIds) const
{
    std::vector<WeppDressItemHolder*> items;
    for (const auto& itemId : itemIds) {
        if (auto* item = GetItemHolder(itemId))
            items.push_back(item);
        else
            Engine::Debug::LogError("[" + ClassName() + "]->LoadItems: item id [" + itemId + "] NOT exists !");
    }
    return items;
}

WeppRoleDressHolder* WeppAssetConfigHolder::GetRoleDressHolder(const std::string& dressId) const
{
    return GetOrCommon(m_RoleDressHolderDic, dressId);
}

WeppRoleBodyHolder* WeppAssetConfigHolder::GetRoleBodyHolder(const std::string& bodyId) const
{
    return GetOrCommon(m_RoleBodyHolderDic, bodyId);
}

WeppRoleHolder* WeppAssetConfigHolder::GetRoleHolder(const std::string& roleId) const
{
    return GetOrCommon(m_RoleHolderDic, roleId);
}

namespace {
WeppDressItemHolder* RandomItemOf(const WeppDressCategoryHolder& category)
{
    if (category.itemHolders.empty())
        return nullptr;
    const int index = Engine::Random::Range(0, static_cast<int>(category.itemHolders.size()));
    return category.itemHolders[static_cast<size_t>(index)].get();
}
} // namespace

WeppDressItemHolder* WeppAssetConfigHolder::GetRandomItemHolder() const
{
    if (m_CategoryHolderDic.IsEmpty())
        return nullptr;
    std::vector<WeppDressCategoryHolder*> categories;
    for (const auto& [id, category] : m_CategoryHolderDic)
        categories.push_back(category);
    return RandomItemOf(*WeppData::GetRandomItem(&categories));
}

WeppDressItemHolder* WeppAssetConfigHolder::GetRandomItemHolder(const std::string& categoryId) const
{
    auto* category = GetCategoryHolder(categoryId);
    return category ? RandomItemOf(*category) : nullptr;
}

WeppRoleDressItemHolder* WeppAssetConfigHolder::GetRoleRandomItemHolder(const std::string& dressId,
                                                                        bool onlyOwned) const
{
    auto* dress = GetRoleDressHolder(dressId);
    return dress ? dress->GetRandomItemHolder(onlyOwned) : nullptr;
}

WeppRoleDressItemHolder* WeppAssetConfigHolder::GetRoleRandomItemHolder(const std::string& dressId,
                                                                        const std::string& categoryId,
                                                                        bool onlyOwned) const
{
    auto* dress = GetRoleDressHolder(dressId);
    return dress ? dress->GetRandomItemHolder(categoryId, onlyOwned) : nullptr;
}

WeppRoleDressItemHolder* WeppAssetConfigHolder::GetRoleRandomItemHolder(const std::string& dressId,
                                                                        const std::string& sceneId,
                                                                        const std::string& categoryId,
                                                                        bool onlyOwned) const
{
    auto* dress = GetRoleDressHolder(dressId);
    return dress ? dress->GetRandomItemHolder(sceneId, categoryId, onlyOwned) : nullptr;
}

std::vector<std::string>
WeppAssetConfigHolder::GetRandomSuitCategoryIds(const std::vector<std::string>& categoryIds) const
{
    std::vector<std::string> chosen;
    for (const auto& categoryId : categoryIds) {
        auto* category = GetCategoryHolder(categoryId);
        if (!category)
            continue;
        if (category->isMain || Engine::Random::Range(0.0f, 1.0f) <= 0.5f)
            chosen.push_back(categoryId);
    }
    return chosen;
}

void WeppAssetConfigHolder::LoadSubConfigs(const std::string& rootDirectory)
{
    ForEachEntry([&](auto& entry) { entry.LoadFromFile(rootDirectory); });
}

void WeppAssetConfigHolder::SaveSubConfigs(const std::string& rootDirectory, bool prettyPrint) const
{
    ForEachEntry([&](const auto& entry) { entry.SaveToFile(rootDirectory, prettyPrint); });
}

void WeppAssetConfigHolder::LoadProcess()
{
    ForEachEntry([](auto& entry) { entry.LoadAsset(); });
}

Engine::Routine WeppAssetConfigHolder::LoadAsyncProcess() { return LoadKindsAsync(this); }

Engine::Routine WeppAssetConfigHolder::LoadKindsAsync(WeppAssetConfigHolder* self)
{
    Engine::Routine categories = LoadAsyncSubHolderAssets(self->categoryConfigHolders);
    co_yield std::move(categories);
    Engine::Routine scenes = LoadAsyncSubHolderAssets(self->sceneConfigHolders);
    co_yield std::move(scenes);
    Engine::Routine dresses = LoadAsyncSubHolderAssets(self->roleDressConfigHolders);
    co_yield std::move(dresses);
    Engine::Routine bodies = LoadAsyncSubHolderAssets(self->roleBodyConfigHolders);
    co_yield std::move(bodies);
    Engine::Routine roles = LoadAsyncSubHolderAssets(self->roleConfigHolders);
    co_yield std::move(roles);
}

void WeppAssetConfigHolder::UnloadProcess()
{
    ForEachEntry([](auto& entry) { entry.UnloadAsset(); });
}

} // namespace Quorvane
