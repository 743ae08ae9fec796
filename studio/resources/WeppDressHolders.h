#pragma once

// Dress categories group the dress items of one kind; a dress item is made of models with their
// materials and of icon sprites; a dress scene lists, per category, the items one scene offers.
// Loading a category loads its items' models; an item loads its icon into a UI image on its own
// and drops the sprites again once shown.

#include "studio/resources/WeppAssetHolders.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Quorvane {

class WeppDressSceneItemHolder;
class WeppRoleDressItemHolder;

class WeppDressItemHolder final : public WeppAssetHolderBase {
public:
    std::vector<std::shared_ptr<WeppAssetModelHolder>> modelHolders;
    std::vector<std::shared_ptr<WeppAssetSpriteHolder>> spriteHolders;

    template <class V> void Fields(V& v)
    {
        WeppAssetHolderBase::Fields(v);
        v("modelHolders", modelHolders)("spriteHolders", spriteHolders);
    }

    // The item's own layer, else its category's.
    WeppDressCoverLayer CoverLayer() const override;
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

    void LinkRoleDressItemHolder(WeppRoleDressItemHolder* roleDressItemHolder);
    const std::vector<WeppRoleDressItemHolder*>& LinkedRoleDressItemHolders() const
    {
        return m_LinkedRoleDressItemHolders;
    }
    WeppDressSceneItemHolder* LinkedSceneItemHolder = nullptr;

    // Shows the first sprite holder's sprite (and its material) on the image now; nothing without
    // sprite holders.
    void LoadIconImage(Engine::Image* image, bool nativeSize);
    // The same, loading the sprites over frames first. The image is watched: a destroyed one is
    // left alone.
    Engine::Routine LoadAsyncIconImage(Engine::Image* image, bool nativeSize);
    bool IconAssetsIsLoaded() const { return m_IconAssetsIsLoaded; }

protected:
    void LoadProcess() override { LoadSubHolderAssets(modelHolders); }
    Engine::Routine LoadAsyncProcess() override { return LoadAsyncSubHolderAssets(modelHolders); }
    void UnloadProcess() override { UnloadSubHolderAssets(modelHolders); }

private:
    void ShowIcon(Engine::Image* image, bool nativeSize);
    static Engine::Routine IconAsync(WeppDressItemHolder* self, Engine::Image* image, bool nativeSize);

    std::vector<WeppRoleDressItemHolder*> m_LinkedRoleDressItemHolders;
    bool m_IconAssetsIsLoaded = false;
};

class WeppDressCategoryHolder final : public WeppAssetHolderBase {
public:
    bool isMain = false;
    std::vector<std::shared_ptr<WeppDressItemHolder>> itemHolders;

    template <class V> void Fields(V& v)
    {
        WeppAssetHolderBase::Fields(v);
        v("isMain", isMain)("itemHolders", itemHolders);
    }

    const WeppHolderMap<WeppDressItemHolder>& ItemHolderDic() const { return m_ItemHolderDic; }
    // A repeated item id stops linking.
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    void LoadProcess() override { LoadSubHolderAssets(itemHolders); }
    Engine::Routine LoadAsyncProcess() override { return LoadAsyncSubHolderAssets(itemHolders); }
    void UnloadProcess() override { UnloadSubHolderAssets(itemHolders); }

private:
    WeppHolderMap<WeppDressItemHolder> m_ItemHolderDic;
};

class WeppDressSceneItemHolder final : public WeppHolderBase {
public:
    WeppDressItemHolder* LinkedDressItemHolder = nullptr;
};

class WeppDressSceneCategoryHolder final : public WeppHolderBase {
public:
    std::vector<std::shared_ptr<WeppDressSceneItemHolder>> itemHolders;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("itemHolders", itemHolders);
    }

    const WeppHolderMap<WeppDressSceneItemHolder>& ItemHolderDic() const { return m_ItemHolderDic; }
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

private:
    WeppHolderMap<WeppDressSceneItemHolder> m_ItemHolderDic;
};

class WeppDressSceneHolder final : public WeppHolderBase {
public:
    std::vector<std::shared_ptr<WeppDressSceneCategoryHolder>> categoryHolders;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("categoryHolders", categoryHolders);
    }

    const WeppHolderMap<WeppDressSceneCategoryHolder>& CategoryHolderDic() const { return m_CategoryHolderDic; }
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

private:
    WeppHolderMap<WeppDressSceneCategoryHolder> m_CategoryHolderDic;
};

// Fills a map from a list by id, the first of a repeated id kept.
template <class T> void FillFirstWins(WeppHolderMap<T>& map, const std::vector<std::shared_ptr<T>>& holders)
{
    map.Clear();
    for (const auto& holder : holders)
        if (holder && !map.ContainsKey(holder->id))
            map.Add(holder->id, holder.get());
}

// Fills a map from a list by id; false, with one error, at a repeated id.
template <class T>
bool FillUnique(WeppHolderMap<T>& map, const std::vector<std::shared_ptr<T>>& holders, const std::string& owner)
{
    map.Clear();
    for (const auto& holder : holders) {
        if (!holder)
            continue;
        if (map.ContainsKey(holder->id)) {
            Engine::Debug::LogError(owner + "->LinkParent: " + Platform::Ioc::SimpleTypeName(typeid(T)) + " id [" +
                                    holder->id + "] duplicated, linking STOPPED !");
            return false;
        }
        map.Add(holder->id, holder.get());
    }
    return true;
}

} // namespace Quorvane
