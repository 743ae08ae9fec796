#include "studio/resources/WeppAssetHolders.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Quorvane {

bool WeppAssetHolderBase::IsCoverLayerConflicted(const WeppAssetHolderBase* otherHolder) const
{
    return otherHolder && Game::Overlaps(CoverLayer(), otherHolder->CoverLayer());
}

bool WeppAssetHolderBase::IsCoverLayerConflicted(WeppDressCoverLayer otherCoverLayer) const
{
    return Game::Overlaps(CoverLayer(), otherCoverLayer);
}

bool WeppAssetHolderBase::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppHolderBase::LinkParent(parentHolder);
    m_CoverLayer = WeppDressCoverLayer::None;
    if (!coverLayerId.empty() && !Game::TryParseCoverLayer(coverLayerId, m_CoverLayer))
        Engine::Debug::LogError(ClassName() + "->LinkParent: cover layer [" + coverLayerId + "] of holder [" + id +
                                "] NOT valid !");
    return true;
}

std::string WeppAssetHolderBase::PrintContent(const std::string& indentations) const
{
    return WeppHolderBase::PrintContent(indentations) + "assetPath=" + assetPath +
           ", AssetIsLoaded=" + (m_AssetIsLoaded ? "True" : "False");
}

void WeppAssetHolderBase::LoadAsset()
{
    if (m_AssetIsLoaded)
        return;
    LoadProcess();
    m_AssetIsLoaded = true;
}

Engine::Routine WeppAssetHolderBase::LoadAssetAsync(std::function<void()> endAction)
{
    if (!m_AssetIsLoaded) {
        Engine::Routine process = LoadAsyncProcess();
        co_yield std::move(process);
        m_AssetIsLoaded = true;
    }
    if (endAction)
        endAction();
}

void WeppAssetHolderBase::UnloadAsset()
{
    UnloadProcess();
    m_AssetIsLoaded = false;
}

std::string WeppAssetHolderBase::AssetPathWithoutExtension() const
{
    const size_t slash = assetPath.find_last_of('/');
    const size_t dot = assetPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return assetPath;
    return assetPath.substr(0, dot);
}

Engine::Routine WeppAssetHolderBase::LoadOfTypeAsync(ResourceManagement::ResourceType type)
{
    auto request = ResourceManagement::ResourceManager::LoadAsync(AssetPathWithoutExtension(), type);
    if (request) {
        std::shared_ptr<Engine::CustomYieldInstruction> wait = request;
        co_yield wait;
        OnAsyncAssetLoaded(request->Asset());
    }
    if (!HasEntity())
        Engine::Debug::LogError(ClassName() + "->LoadAsyncProcess: asset load failed [" + assetPath + "].");
}

Engine::Routine WeppAssetHolderBase::LoadAsyncHolders(std::vector<WeppAssetHolderBase*> holders)
{
    auto counter = std::make_shared<size_t>(holders.size());
    auto* runner = ResourceManagement::ResourceManager::AsyncHelper();
    for (WeppAssetHolderBase* holder : holders)
        runner->StartRoutine(holder->LoadAssetAsync([counter] { --*counter; }));
    while (*counter > 0) {
        co_yield Engine::WaitForEndOfFrame{};
    }
}

// ---- sprite holder ----

bool WeppAssetSpriteHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppAssetHolderBase::LinkParent(parentHolder);
    if (materialHolder)
        (void)materialHolder->LinkParent(this);
    return true;
}

std::string WeppAssetSpriteHolder::PrintContent(const std::string& indentations) const
{
    std::string text = WeppAssetHolderBase::PrintContent(indentations) + "\n";
    if (materialHolder)
        text += materialHolder->Print(indentations + "\t");
    return text + indentations;
}

void WeppAssetSpriteHolder::LoadProcess()
{
    WeppAssetHolder::LoadProcess();
    if (materialHolder && !materialHolder->AssetIsLoaded())
        materialHolder->LoadAsset();
}

Engine::Routine WeppAssetSpriteHolder::LoadAsyncProcess() { return LoadWithMaterial(this); }

Engine::Routine WeppAssetSpriteHolder::LoadWithMaterial(WeppAssetSpriteHolder* self)
{
    Engine::Routine sprite = self->TypedLoadAsync();
    co_yield std::move(sprite);
    if (self->materialHolder) {
        Engine::Routine material = self->materialHolder->LoadAssetAsync({});
        co_yield std::move(material);
    }
}

void WeppAssetSpriteHolder::UnloadProcess()
{
    if (materialHolder)
        materialHolder->UnloadAsset();
    WeppAssetHolder::UnloadProcess();
}

// ---- model holder ----

bool WeppAssetModelHolder::LinkParent(WeppHolderBase* parentHolder)
{
    (void)WeppAssetHolderBase::LinkParent(parentHolder);
    (void)LinkSubHolders(materialHolders);
    m_TargetSmrSet = std::unordered_set<std::string>(targetSmrs.begin(), targetSmrs.end());
    return true;
}

std::string WeppAssetModelHolder::PrintContent(const std::string& indentations) const
{
    return WeppAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("materialHolders", materialHolders, indentations + "\t") +
           PrintSubValues("targetSmrs", targetSmrs, indentations + "\t") + indentations;
}

void WeppAssetModelHolder::LoadProcess()
{
    WeppAssetHolder::LoadProcess();
    LoadSubHolderAssets(materialHolders);
}

Engine::Routine WeppAssetModelHolder::LoadAsyncProcess() { return LoadWithMaterials(this); }

Engine::Routine WeppAssetModelHolder::LoadWithMaterials(WeppAssetModelHolder* self)
{
    Engine::Routine model = self->TypedLoadAsync();
    co_yield std::move(model);
    Engine::Routine materials = LoadAsyncSubHolderAssets(self->materialHolders);
    co_yield std::move(materials);
}

void WeppAssetModelHolder::UnloadProcess()
{
    UnloadSubHolderAssets(materialHolders);
    WeppAssetHolder::UnloadProcess();
}

} // namespace Quorvane
