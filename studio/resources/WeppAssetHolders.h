#pragma once

// Holders that name one asset by path (with its extension) and load it through the resource
// manager, at once or over frames, and drop it again. The loaded flag says a load has run, not
// that the asset was found: callers test the entity. A missing asset is logged to the error log,
// still marks the holder loaded and still calls the end action, so waiting parents never hang.
// Assets belong to the engine and their bundles; holders only refer to them.

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/ResourceType.h"
#include "studio/resources/WeppDressCoverLayer.h"
#include "studio/resources/WeppHolderBase.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Quorvane {

using Game::WeppDressCoverLayer;

class WeppAssetHolderBase : public WeppHolderBase {
public:
    std::string assetPath;
    std::string coverLayerId;

    template <class V> void Fields(V& v)
    {
        WeppHolderBase::Fields(v);
        v("assetPath", assetPath)("coverLayerId", coverLayerId);
    }

    bool AssetIsLoaded() const { return m_AssetIsLoaded; }
    virtual WeppDressCoverLayer CoverLayer() const { return m_CoverLayer; }
    bool IsCoverLayerConflicted(const WeppAssetHolderBase* otherHolder) const;
    bool IsCoverLayerConflicted(WeppDressCoverLayer otherCoverLayer) const;

    // Stores the parent and resolves the cover layer; a text that does not parse is logged and
    // leaves None.
    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

    // Loads once; a second call does nothing until UnloadAsset.
    void LoadAsset();
    // Loads once over frames, then calls the end action (within the call when already loaded).
    Engine::Routine LoadAssetAsync(std::function<void()> endAction);
    void UnloadAsset();

    // The same for several holders; the routine form runs them side by side on the resource
    // manager's runner and ends when all have.
    template <class L> static void LoadSubHolderAssets(const L& holders)
    {
        for (WeppAssetHolderBase* holder : Pointers(holders))
            holder->LoadAsset();
    }
    template <class L> static void UnloadSubHolderAssets(const L& holders)
    {
        for (WeppAssetHolderBase* holder : Pointers(holders))
            holder->UnloadAsset();
    }
    template <class L> static Engine::Routine LoadAsyncSubHolderAssets(const L& holders)
    {
        return LoadAsyncHolders(Pointers(holders));
    }

    // The path without the extension of its last segment ("a.b/c" stays).
    std::string AssetPathWithoutExtension() const;

protected:
    virtual void LoadProcess() = 0;
    virtual Engine::Routine LoadAsyncProcess() = 0;
    virtual void UnloadProcess() = 0;

    // Over frames: asks the resource manager for the asset of that type, waits for the request
    // and hands what came to OnAsyncAssetLoaded; logs when HasEntity is then false.
    Engine::Routine LoadOfTypeAsync(ResourceManagement::ResourceType type);
    virtual void OnAsyncAssetLoaded(const std::shared_ptr<void>& /*asset*/) {}
    virtual bool HasEntity() const { return false; }

    void SetAssetIsLoaded(bool loaded) { m_AssetIsLoaded = loaded; }
    void RunLoadProcess() { LoadProcess(); }
    void RunUnloadProcess() { UnloadProcess(); }

private:
    template <class L> static std::vector<WeppAssetHolderBase*> Pointers(const L& holders)
    {
        std::vector<WeppAssetHolderBase*> out;
        if constexpr (requires { holders.Count(); }) {
            for (const auto& [key, holder] : holders)
                if (holder)
                    out.push_back(holder);
        } else {
            for (const auto& holder : holders)
                if (holder)
                    out.push_back(holder.get());
        }
        return out;
    }
    static Engine::Routine LoadAsyncHolders(std::vector<WeppAssetHolderBase*> holders);

    bool m_AssetIsLoaded = false;
    WeppDressCoverLayer m_CoverLayer = WeppDressCoverLayer::None;
};

// A holder of one engine asset of type T.
template <class T> class WeppAssetHolder : public WeppAssetHolderBase {
public:
    const std::shared_ptr<T>& AssetEntity() const { return m_AssetEntity; }
    void SetAssetEntity(std::shared_ptr<T> entity) { m_AssetEntity = std::move(entity); }

protected:
    void LoadProcess() override;
    Engine::Routine LoadAsyncProcess() override { return LoadOfTypeAsync(ResourceManagement::ResourceType::Of<T>()); }
    void UnloadProcess() override { m_AssetEntity.reset(); }
    void OnAsyncAssetLoaded(const std::shared_ptr<void>& asset) override
    {
        m_AssetEntity = std::static_pointer_cast<T>(asset);
    }
    bool HasEntity() const override { return m_AssetEntity != nullptr; }

private:
    std::shared_ptr<T> m_AssetEntity;
};

template <class T> void WeppAssetHolder<T>::LoadProcess()
{
    m_AssetEntity = ResourceManagement::ResourceManager::Load<T>(AssetPathWithoutExtension());
    if (!m_AssetEntity)
        Engine::Debug::LogError(ClassName() + "->LoadProcess: asset load failed [" + assetPath + "].");
}

class WeppAssetTextureHolder final : public WeppAssetHolder<Engine::Texture2D> {};
class WeppAssetMaterialHolder final : public WeppAssetHolder<Engine::Material> {};
class WeppAssetTextHolder final : public WeppAssetHolder<Engine::TextAsset> {};

class WeppAssetSpriteHolder final : public WeppAssetHolder<Engine::Sprite> {
public:
    std::shared_ptr<WeppAssetMaterialHolder> materialHolder;

    template <class V> void Fields(V& v)
    {
        WeppAssetHolderBase::Fields(v);
        v("materialHolder", materialHolder);
    }

    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    void LoadProcess() override;
    Engine::Routine LoadAsyncProcess() override;
    void UnloadProcess() override;

private:
    static Engine::Routine LoadWithMaterial(WeppAssetSpriteHolder* self);
    Engine::Routine TypedLoadAsync() { return WeppAssetHolder::LoadAsyncProcess(); }
};

// A model template, the materials to put on it and the skinned renderers to keep.
class WeppAssetModelHolder final : public WeppAssetHolder<Engine::TemplateAsset> {
public:
    std::vector<std::shared_ptr<WeppAssetMaterialHolder>> materialHolders;
    std::vector<std::string> targetSmrs;
    bool trimMaterials = false;

    template <class V> void Fields(V& v)
    {
        WeppAssetHolderBase::Fields(v);
        v("materialHolders", materialHolders)("targetSmrs", targetSmrs)("trimMaterials", trimMaterials);
    }

    const std::unordered_set<std::string>& TargetSmrSet() const { return m_TargetSmrSet; }

    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    void LoadProcess() override;
    Engine::Routine LoadAsyncProcess() override;
    void UnloadProcess() override;

private:
    static Engine::Routine LoadWithMaterials(WeppAssetModelHolder* self);
    Engine::Routine TypedLoadAsync() { return WeppAssetHolder::LoadAsyncProcess(); }

    std::unordered_set<std::string> m_TargetSmrSet;
};

} // namespace Quorvane
