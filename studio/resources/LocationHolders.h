#pragma once

// Storage locations of asset bundles: inside the package (streaming), on a web server (server) or
// in the store's on-demand packs (ODR, not delivered on this platform). A location holder must be
// loaded before any of its bundles can be; it knows how to open one bundle at once or over frames.

#include "studio/resources/LoadRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AssetBundle;
}

namespace Quorvane::ResourceManagement {

class AssetBundleHolder;
class AssetBundleLoadRequest;
class LocationHolder;

class LocationLoadRequest : public LoadRequest {
public:
    LocationHolder* Holder() const { return _holder; }

protected:
    explicit LocationLoadRequest(LocationHolder* holder) : _holder(holder) {}

private:
    LocationHolder* _holder;
};

// Finishes at its first tick with success.
class LocationDefaultLoadRequest final : public LocationLoadRequest {
public:
    explicit LocationDefaultLoadRequest(LocationHolder* holder) : LocationLoadRequest(holder) {}
    float RequestProgress() override { return 1.0f; }
    bool LoadTick() override { return true; }
    bool LoadFinish() override { return true; }
    void Abort() override {}
};

// An on-demand pack request. Packs are not delivered here: the request fails at its first tick
// with "this platform NOT be supported.", logged to the error log when it is made.
class ResourceODRRequest final : public LoadRequest {
public:
    ResourceODRRequest(std::vector<std::string> tags, bool isVirtual);
    float RequestProgress() override { return 1.0f; }
    bool LoadTick() override { return true; }
    bool LoadFinish() override { return false; }
    void Abort() override {}
    void Dispose() {}
    bool IsVirtual() const { return m_isVirtual; }

private:
    bool m_isVirtual;
};

namespace ResourceODRLocation {
// A started request for the packs of the tags. In the editor the tags already fetched in this run
// are left out and the request is a virtual one; each tag is marked fetched once it succeeds.
std::shared_ptr<ResourceODRRequest> PreloadAsync(std::vector<std::string> tags);
// The tags not yet fetched, each logged.
std::vector<std::string> CollectUnDownloadedVirtualTags(const std::vector<std::string>& tags);
// Marks the tags fetched, each logged.
void OnVirtualTagsDownloadFinish(const std::vector<std::string>& tags);
// Forgets every fetched tag; part of ResourceManager::Reset.
void ResetVirtualTags();
} // namespace ResourceODRLocation

class LocationODRLoadRequest final : public LocationLoadRequest {
public:
    LocationODRLoadRequest(LocationHolder* holder, std::string odrTag);
    float RequestProgress() override;
    bool LoadTick() override;
    bool LoadFinish() override;
    void Abort() override {}
    void Dispose();

private:
    std::string _odrTag;
    std::shared_ptr<ResourceODRRequest> _odrRequest;
};

class LocationHolder : public LoadHolder<LocationLoadRequest> {
public:
    virtual bool IsAssetBundleSyncLoadSupported() = 0;
    // The opened bundle, or null.
    virtual std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(AssetBundleHolder& holder) = 0;
    virtual std::shared_ptr<AssetBundleLoadRequest>
    LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder) = 0;

protected:
    bool IsSyncLoadSupported() override { return true; }
    bool LoadProcess() override { return true; }
    bool UnloadProcess() override { return true; }
    std::shared_ptr<LocationLoadRequest> CreateLoadRequest() override
    {
        return std::make_shared<LocationDefaultLoadRequest>(this);
    }
    void OnLoadRequestReceived(LocationLoadRequest&) override {}
};

class StreamingLocationHolder final : public LocationHolder {
public:
    explicit StreamingLocationHolder(std::string rootPath) : _rootPath(std::move(rootPath)) {}
    std::string GetAssetBundlePath(const std::string& name) const;
    bool IsAssetBundleSyncLoadSupported() override { return true; }
    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(AssetBundleHolder& holder) override;
    std::shared_ptr<AssetBundleLoadRequest>
    LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder) override;

private:
    std::string _rootPath;
};

// Bundles are downloaded only from an https root (http only on the loopback host), by a plain
// bundle id; anything else fails its request with an error text.
class ServerLocationHolder final : public LocationHolder {
public:
    explicit ServerLocationHolder(std::string rootUri) : _rootUri(std::move(rootUri)) {}
    std::string GetAssetBundleUri(const std::string& name) const;
    bool IsAssetBundleSyncLoadSupported() override { return false; }
    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(AssetBundleHolder&) override { return nullptr; }
    std::shared_ptr<AssetBundleLoadRequest>
    LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder) override;

    // Why a root and bundle id may not be downloaded from; empty when they may.
    static std::string RefusalOf(const std::string& rootUri, const std::string& name);

private:
    std::string _rootUri;
};

class ODRLocationHolder final : public LocationHolder {
public:
    explicit ODRLocationHolder(std::string odrTag) : _odrTag(std::move(odrTag)) {}
    std::string GetAssetBundleResourcePath(const std::string& name) const;
    bool IsAssetBundleSyncLoadSupported() override { return false; }
    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(AssetBundleHolder& holder) override;
    std::shared_ptr<AssetBundleLoadRequest>
    LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder) override;

protected:
    bool IsSyncLoadSupported() override { return false; }
    bool LoadProcess() override { return false; }
    std::shared_ptr<LocationLoadRequest> CreateLoadRequest() override
    {
        return std::make_shared<LocationODRLoadRequest>(this, _odrTag);
    }
    void OnLoadRequestReceived(LocationLoadRequest& request) override
    {
        if (auto* odr = dynamic_cast<LocationODRLoadRequest*>(&request))
            odr->Dispose();
    }

private:
    std::string _odrTag;
};

class LocationUnit final : public LoadHolderUnit<LocationHolder, LocationLoadRequest, LocationData> {
protected:
    std::shared_ptr<LocationHolder> CreateHolder(const LocationData& data) override;
};

} // namespace Quorvane::ResourceManagement
