#include "studio/resources/WeppDressHolders.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "studio/resources/WeppAssetConfigHolder.h"

#include <algorithm>

namespace Quorvane {

// ---- item ----

WeppDressCoverLayer WeppDressItemHolder::CoverLayer() const
{
    const WeppDressCoverLayer own = WeppAssetHolderBase::CoverLayer();
    if (own != WeppDressCoverLayer::None)
        return own;
    const auto* category = dynamic_cast<const WeppAssetHolderBase*>(ParentHolder());
    return category ? category->CoverLayer() : WeppDressCoverLayer::None;
}

bool WeppDressItemHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppAssetHolderBase::LinkParent(parentHolder);
    return LinkSubHolders(modelHolders) && LinkSubHolders(spriteHolders);
}

std::string WeppDressItemHolder::PrintContent(const std::string& indentations) const
{
    return WeppAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("modelHolders", modelHolders, indentations + "\t") +
           PrintSubHolders("spriteHolders", spriteHolders, indentations + "\t") + indentations;
}

void WeppDressItemHolder::LinkRoleDressItemHolder(WeppRoleDressItemHolder* roleDressItemHolder)
{
    if (roleDressItemHolder && std::find(m_LinkedRoleDressItemHolders.begin(), m_LinkedRoleDressItemHolders.end(),
                                         roleDressItemHolder) == m_LinkedRoleDressItemHolders.end())
        m_LinkedRoleDressItemHolders.push_back(roleDressItemHolder);
}

void WeppDressItemHolder::ShowIcon(Engine::Image* image, bool nativeSize)
{
    const auto& icon = spriteHolders.front();
    if (image && icon) {
        image->SetSprite(icon->AssetEntity());
        if (icon->materialHolder) {
            image->SetMaterial(icon->materialHolder->AssetEntity());
            image->SetMaterialDirty();
        }
        if (nativeSize)
            image->SetNativeSize();
    }
    UnloadSubHolderAssets(spriteHolders);
    m_IconAssetsIsLoaded = false;
}

void WeppDressItemHolder::LoadIconImage(Engine::Image* image, bool nativeSize)
{
    if (spriteHolders.empty())
        return;
    if (!m_IconAssetsIsLoaded) {
        LoadSubHolderAssets(spriteHolders);
        m_IconAssetsIsLoaded = true;
    }
    ShowIcon(image, nativeSize);
}

Engine::Routine WeppDressItemHolder::LoadAsyncIconImage(Engine::Image* image, bool nativeSize)
{
    return IconAsync(this, image, nativeSize);
}

Engine::Routine WeppDressItemHolder::IconAsync(WeppDressItemHolder* self, Engine::Image* image, bool nativeSize)
{
    if (self->spriteHolders.empty())
        co_return;
    Engine::Ref<Engine::Image> target = image;
    if (!self->m_IconAssetsIsLoaded) {
        Engine::Routine sprites = LoadAsyncSubHolderAssets(self->spriteHolders);
        co_yield std::move(sprites);
        self->m_IconAssetsIsLoaded = true;
    }
    self->ShowIcon(target.Get(), nativeSize);
}

// ---- category ----

bool WeppDressCategoryHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppAssetHolderBase::LinkParent(parentHolder);
    return LinkSubHolders(itemHolders) && FillUnique(m_ItemHolderDic, itemHolders, ClassName() + "[" + id + "]");
}

std::string WeppDressCategoryHolder::PrintContent(const std::string& indentations) const
{
    return WeppAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("itemHolders", itemHolders, indentations + "\t") + indentations;
}

// ---- dress scene ----

bool WeppDressSceneCategoryHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppHolderBase::LinkParent(parentHolder);
    (void)LinkSubHolders(itemHolders);
    FillFirstWins(m_ItemHolderDic, itemHolders);
    auto* config = parentHolder ? dynamic_cast<WeppAssetConfigHolder*>(parentHolder->ParentHolder()) : nullptr;
    if (!config)
        return true;
    for (const auto& sceneItem : itemHolders) {
        if (!sceneItem)
            continue;
        WeppDressItemHolder* const* item = config->ItemHolderDic().Find(sceneItem->id);
        if (!item)
            continue;
        sceneItem->LinkedDressItemHolder = *item;
        (*item)->LinkedSceneItemHolder = sceneItem.get();
    }
    return true;
}

std::string WeppDressSceneCategoryHolder::PrintContent(const std::string& indentations) const
{
    return WeppHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("itemHolders", itemHolders, indentations + "\t") + indentations;
}

bool WeppDressSceneHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppHolderBase::LinkParent(parentHolder);
    (void)LinkSubHolders(categoryHolders);
    FillFirstWins(m_CategoryHolderDic, categoryHolders);
    return true;
}

std::string WeppDressSceneHolder::PrintContent(const std::string& indentations) const
{
    return WeppHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("categoryItemIds", categoryHolders, indentations + "\t") + indentations;
}

} // namespace Quorvane
