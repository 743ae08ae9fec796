#pragma once

// One configured asset bundle: it loads the bundles it depends on first and keeps a reference
// count, so that a bundle shared by several is unloaded only when the last user lets it go.
//
// Counts: a bundle's own load sets 1. A finished load of a bundle, at once or over frames, adds 1
// to each direct dependency that was already loaded before it or that it loaded over frames; a
// dependency a synchronous load opens itself starts at 1 and takes nothing more. A load that fails
// keeps no reference. Unloading releases one reference of each dependency, then one of its own.

#include "engine/resources/AssetBundle.h"
#include "studio/resources/LoadRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class WebRequest;
} // namespace Engine

namespace Quorvane::ResourceManagement {

class LocationHolder;
class ResourceODRRequest;
class AssetBundleHolder;

class AssetBundleLoadRequest : public LoadRequest {
public:
    // The holder the request loads; null once the holder is gone (its unit was dropped).
    std::shared_ptr<AssetBundleHolder> Holder() const { return _holder.lock(); }
    const std::shared_ptr<Engine::AssetBundle>& Asset() const { return m_asset; }

    float RequestProgress() override;
    bool LoadTick() override;
    bool LoadFinish() override;
    void Abort() override;

    float DependenciesProgress();
    bool DependenciesLoadTick();
    void DependenciesAbort();
    void ReferenceDependencies();

    virtual void InitMainRequest() = 0;
    virtual float MainRequestProgress() = 0;
    virtual bool MainLoadTick() = 0;
    virtual std::shared_ptr<Engine::AssetBundle> MainLoadFinish() = 0;
    virtual void MainAbort() = 0;

protected:
    explicit AssetBundleLoadRequest(std::shared_ptr<AssetBundleHolder> holder);

private:
    // Weak: the holder keeps its pending request, so a strong link back would keep both alive
    // when the unit drops a holder in mid-load (a quit during the load).
    std::weak_ptr<AssetBundleHolder> _holder;
    std::shared_ptr<Engine::AssetBundle> m_asset;
    bool _isDependenciesLoading = true;
    bool m_aborted = false;
    std::shared_ptr<GroupLoadRequest<std::shared_ptr<AssetBundleHolder>>> _dependenciesRequest;
};

// Opens a bundle file over frames.
class AssetBundlePathLoadRequest final : public AssetBundleLoadRequest {
public:
    AssetBundlePathLoadRequest(std::shared_ptr<AssetBundleHolder> holder, std::string path);
    void InitMainRequest() override;
    float MainRequestProgress() override;
    bool MainLoadTick() override;
    std::shared_ptr<Engine::AssetBundle> MainLoadFinish() override;
    void MainAbort() override {}

private:
    std::string _path;
    std::shared_ptr<Engine::AsyncOperation> _mainRequest;
};

// Downloads a bundle. A refused address, a failed transfer or a status other than 2xx fails the
// request with its reason; the body is used only when it opens as a checked bundle.
class AssetBundleUriLoadRequest final : public AssetBundleLoadRequest {
public:
    AssetBundleUriLoadRequest(std::shared_ptr<AssetBundleHolder> holder, std::string uri, std::string refusal);
    ~AssetBundleUriLoadRequest() override;
    void InitMainRequest() override;
    float MainRequestProgress() override;
    bool MainLoadTick() override;
    std::shared_ptr<Engine::AssetBundle> MainLoadFinish() override;
    void MainAbort() override;

private:
    std::string _uri;
    std::string m_refusal;
    std::shared_ptr<Engine::WebRequest> m_webRequest;
    std::shared_ptr<Engine::AsyncOperation> _mainRequest;
};

// A bundle of an on-demand pack: the pack first, then the bundle file from the pack.
class AssetBundleODRLoadRequest final : public AssetBundleLoadRequest {
public:
    AssetBundleODRLoadRequest(std::shared_ptr<AssetBundleHolder> holder, std::string resPath, std::string odrTag);
    void InitMainRequest() override;
    float MainRequestProgress() override;
    bool MainLoadTick() override;
    std::shared_ptr<Engine::AssetBundle> MainLoadFinish() override;
    void MainAbort() override;
    void MainDispose();

private:
    void OnODRRequestCompleted(LoadRequest& request);

    std::string _odrTag;
    std::string _resPath;
    std::shared_ptr<Engine::AssetBundle::CreateRequest> _mainResRequest;
    std::shared_ptr<ResourceODRRequest> _mainOdrRequest;
    uint64_t m_odrListener = 0;
};

class AssetBundleHolder final : public LoadHolder<AssetBundleLoadRequest> {
public:
    using Dependencies_t = std::optional<std::vector<std::shared_ptr<AssetBundleHolder>>>;

    AssetBundleHolder(std::string name, Dependencies_t dependencies, std::shared_ptr<LocationHolder> inLocation);

    const std::string& Name() const { return m_name; }
    const Dependencies_t& Dependencies() const { return m_dependencies; }
    const std::shared_ptr<Engine::AssetBundle>& Entity() const { return m_entity; }
    int ReferenceCount() const { return m_referenceCount; }
    bool HasReference() const { return m_referenceCount > 0; }

    void Reference();
    void UnReference();
    void InitReference();
    // Loads each dependency not yet loaded and references each one loaded already; answers those
    // referenced, for the caller to release when its own load fails.
    std::vector<std::shared_ptr<AssetBundleHolder>> LoadDependencies();
    void UnloadDependencies();

    // Run, in order, when the bundle is unloaded.
    uint64_t AddOnUnload(std::function<void()> callback);
    void RemoveOnUnload(uint64_t id);

protected:
    bool IsSyncLoadSupported() override;
    bool LoadProcess() override;
    bool UnloadProcess() override;
    std::shared_ptr<AssetBundleLoadRequest> CreateLoadRequest() override;
    void OnLoadRequestReceived(AssetBundleLoadRequest& request) override;

private:
    std::string m_name;
    Dependencies_t m_dependencies;
    std::shared_ptr<LocationHolder> _inLocation;
    std::vector<std::pair<uint64_t, std::function<void()>>> m_onUnload;
    uint64_t m_nextCallbackId = 1;
    std::shared_ptr<Engine::AssetBundle> m_entity;
    int m_referenceCount = 0;
};

class AssetBundleUnit final : public LoadHolderUnit<AssetBundleHolder, AssetBundleLoadRequest, AssetBundleData> {
public:
    AssetBundleHolder::Dependencies_t GetDependencies(const std::optional<std::vector<AssetBundleData*>>& datas);

protected:
    std::shared_ptr<AssetBundleHolder> CreateHolder(const AssetBundleData& data) override;
};

} // namespace Quorvane::ResourceManagement
