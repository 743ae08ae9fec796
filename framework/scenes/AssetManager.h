#pragma once

// The bundle-based asset service. It fetches an asset catalog from the asset server
// ("http://{ip:port}/api/assetcatalogs": a JSON array whose element 0 lists, under
// `assetbundle_set`, bundles by `path` with their `asset_set` of requested `path` and in-bundle
// `name`), downloads bundles from the bundle server ("http://{ip:port}/{name}.kestro3d", version 0,
// through the engine's disk cache), keeps a few of them in memory and loads each asset from its
// bundle, falling back to the built-in resources whenever the catalog, the bundle or the asset is
// missing. Failures are only logged.
//
// BundleManager keeps the in-memory cache: once it holds more than `memoryCachedBundles` entries,
// storing a new one first evicts the entry with the lowest request rate (ties keep the earlier
// entry; one made this frame has an infinite rate), so at most limit + 1 stay loaded. Requests
// for a bundle that is being downloaded wait for that download. Bundle names are URL-escaped; a
// name with a path separator or ".." is refused. The engine's bundle download checks the HTTP
// status and the content hash against the bundle's manifest. Main thread only.

#include "framework/core/ServerAddress.h"
#include "framework/core/TaskFactory.h"
#include "framework/kernel/KernelServices.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AssetBundle;
}

namespace Vostrel {

class BundleManager : public TaskFactory {
public:
    using BundleHandler = std::function<void(std::shared_ptr<Engine::AssetBundle>)>;

    struct LoadedBundle {
        std::shared_ptr<Engine::AssetBundle> bundle;
        int version = 0;
        float lastRequest = 0;
        float initialRequest = 0;
        int numRequests = 1;
        float Age() const;
        // Requests per second since the entry was made; infinite in the frame it was made.
        float RequestFrequency() const;
    };

    int memoryCachedBundles = 3;
    ServerAddress bundleServerAddress{"127.0.0.1", 8080};
    bool maintainBundleCache = true;

    // Brings the bundle into the cache (or finds it there) and hands it, or null, to the handler.
    Engine::RoutineHandle GetBundle(const std::string& name, BundleHandler handler, int version);
    // The cached bundle of that version, counting the request; null otherwise. Never downloads.
    std::shared_ptr<Engine::AssetBundle> GetBundle(const std::string& name, int version);
    // Empty for a name that is refused.
    std::string GetBundleUrl(const std::string& name) const;
    Engine::Routine DownloadAndCache(std::string name, BundleHandler handler, int version);
    void CollectGarbage();
    size_t CachedCount() const { return _bundles.size(); }
    bool IsCached(const std::string& name) const { return _bundles.contains(name); }

private:
    struct Download {
        bool done = false;
    };
    static Engine::Routine DownloadAndCache(BundleManager* self, std::string name, BundleHandler handler, int version);
    std::shared_ptr<Engine::AssetBundle> FromCache(const std::string& name, int version);

    std::map<std::string, LoadedBundle> _bundles;
    std::vector<std::string> m_order;
    std::map<std::string, std::shared_ptr<Download>> m_downloads;
};

class AssetManager : public BundleManager, public IAssetManager {
public:
    class AssetCatalog {
    public:
        AssetCatalog() = default;
        explicit AssetCatalog(const nlohmann::json& catalog);
        // The index entry of an asset path ({"name", "bundle"}), null when absent.
        const nlohmann::json& operator[](const std::string& path) const;

    private:
        nlohmann::json _data;
        nlohmann::json _index = nlohmann::json::object();
    };

    ServerAddress assetServerAddress{"127.0.0.1", 8000};

    void Start() override;
    // Starts the catalog request on this component and is ready at once; CatalogReady turns true
    // once the answer, or its failure, has been handled.
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;
    std::shared_ptr<ResourceTask> LoadResourceKind(std::type_index kind, const std::string& path) override;
    void LoadResources(const std::vector<std::string>& resourceNames, std::function<void(const ResourceMap&)> handler,
                       std::type_index kind = typeid(Engine::TemplateAsset)) override;
    RoutineFactory GetBundleCacher(const std::vector<std::string>& bundleNames) override;
    RoutineFactory GetResourceCacher(const std::vector<std::string>& resourcePaths) override;
    // Immediate: from a bundle already in memory, else the built-in resource; never downloads.
    std::shared_ptr<void> GetResourceKind(std::type_index kind, std::string_view name, bool isCascading) override;

    std::string GetBundleName(const std::string& path) const;
    std::string GetAssetName(const std::string& path) const;
    bool CatalogReady() const { return _catalog.has_value(); }
    Engine::Routine CatalogWaiter();
    // GETs the address and hands the parsed JSON, or null, to the handler.
    static Engine::Routine LoadValue(std::string url,
                                     std::function<void(const nlohmann::json*, const std::string&)> handler);

private:
    class LoadFromBundleTask;
    Engine::Routine Init();
    void OnCatalog(const nlohmann::json* value, const std::string& text);

    int _loggerModule = 0;
    std::optional<AssetCatalog> _catalog;
    bool m_catalogRequested = false;
};

} // namespace Vostrel
