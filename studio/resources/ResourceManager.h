#pragma once

// The one entry point of the studio's resource loading: reads the resource configuration, loads
// locations and bundles by id, loads assets and scenes by name from loaded bundles or, when the
// configuration does not name them, from the built-in resources, and unloads bundles. Every
// member is static. Failures are logged through the resource log and answered with null (or a
// holder that is not loaded); a bundle is never loaded on demand. Main thread only (InitAhead's
// helper only reads the text it was given and lists the bundle folder).

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "studio/resources/AssetBundleHolder.h"
#include "studio/resources/LocationHolders.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceType.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::ResourceManagement {

// Runs routines for resource code that has no component of its own; made on first use on a
// "_ResourceAsyncHelper" object that survives scene loads.
class ResourceAsyncHelper final : public Engine::Component {
public:
    static ResourceAsyncHelper* Instance();
};

class ResourceManager {
public:
    // Logs and answers "" while unset.
    static std::string PlatformDirectory();
    static void SetPlatformDirectory(std::string directory);
    static std::string ServerRootUri();
    static void SetServerRootUri(std::string uri);
    static const std::string& ServerRootUriValue();

    // Reads and indexes the configuration, replacing any earlier one; false (and no configuration)
    // when the text is not a configuration document. The text of the configuration loaded now
    // keeps it as it is.
    static bool Init(std::string_view configJson);
    // Init from this text on a helper thread. The helper first has the files in the package's
    // bundle folder read ahead, the largest first, then those the configuration names. The first
    // use of the configuration (Init with any text, or any member that reads it) takes what the
    // helper made, waiting for it while it is under way, and what indexing found is logged then.
    // Text that the helper cannot read without a fault to report is read again then, as Init
    // reads it.
    static void InitAhead(std::string configJson);
    static const ConfigData* Config();

    static ResourceData* GetResourceData(const std::string& path, const ResourceType& type);
    static SceneData* GetSceneData(const std::string& sceneName);
    static LocationData* GetLocationData(const std::string& locationId);
    static AssetBundleData* GetAssetBundleData(const std::string& assetBundleId);
    // In document order; a duplicated id is listed once for every place it is written.
    static std::vector<std::string> GetAllLocationIds();
    static std::vector<std::string> GetAllAssetBundleIds();
    // Every bundle needed, directly or not, each after the bundles it needs.
    static std::vector<AssetBundleData*> GetAssetBundleDependenceDatas(const AssetBundleData& assetBundleData);

    static std::shared_ptr<void> Load(const std::string& path, const ResourceType& type);
    template <class T> static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(Load(path, ResourceType::Of<T>()));
    }
    static std::shared_ptr<ResourceLoadRequest> LoadAsync(const std::string& path, const ResourceType& type);
    template <class T> static std::shared_ptr<ResourceLoadRequest> LoadAsync(const std::string& path)
    {
        return LoadAsync(path, ResourceType::Of<T>());
    }

    static void LoadScene(const std::string& sceneName, Engine::LoadSceneMode mode);
    static std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                                  Engine::LoadSceneMode mode);

    static std::shared_ptr<LocationHolder> GetLoadedLocationHolder(const std::string& locationId);
    static std::shared_ptr<LocationHolder> LoadLocation(const std::string& locationId);
    static std::shared_ptr<LocationLoadRequest> LoadLocationAsync(const std::string& locationId);
    static std::shared_ptr<AssetBundleHolder> GetLoadedAssetBundleHolder(const std::string& assetBundleId);
    static std::shared_ptr<AssetBundleHolder> LoadAssetBundle(const std::string& assetBundleId);
    static std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(const std::string& assetBundleId);
    static void UnloadAssetBundle(const std::string& assetBundleId);

    static ResourceAsyncHelper* AsyncHelper() { return ResourceAsyncHelper::Instance(); }

    // Forgets the configuration, the platform directory, the server root and every holder, as a
    // new process starts (tests and tools).
    static void Reset();
};

} // namespace Quorvane::ResourceManagement
