#pragma once

// The resource configuration: which storage locations exist, which asset bundles each holds and
// which assets and scenes each bundle serves. It is read once from "resource_config.json" and
// indexed; the first occurrence of a location id, bundle id, resource key or scene name wins and
// later ones are logged and skipped. Also the fixed folder and file names, the folder layout of
// every location, and the resource log.

#include "platform/json/JsonMapping.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quorvane::ResourceManagement {

struct ResourceType;
struct LocationData;
struct AssetBundleData;

enum class LocationType : int32_t { Streaming = 0, Server = 1, ODR = 2 };

struct HolderData {
    std::string Id;
    template <class V> void Fields(V& v) { v("Id", Id); }
};

struct ResourceData {
    std::string Path;
    std::string Type;
    AssetBundleData* InAssetBundle = nullptr; // set by indexing
    template <class V> void Fields(V& v) { v("Path", Path)("Type", Type); }
};

struct SceneData {
    std::string SceneName;
    AssetBundleData* InAssetBundle = nullptr; // set by indexing
    template <class V> void Fields(V& v) { v("SceneName", SceneName); }
};

struct AssetBundleData : HolderData {
    std::vector<std::shared_ptr<ResourceData>> ResourceDatas;
    std::vector<std::shared_ptr<SceneData>> SceneDatas;
    // Ids of the bundles needed first, in load order; absent when the document says null.
    std::optional<std::vector<std::string>> Dependencies = std::vector<std::string>();
    // Set by indexing: Dependencies resolved (absent with them), and the location listing the bundle.
    std::optional<std::vector<AssetBundleData*>> DependencyDatas;
    LocationData* InLocation = nullptr;

    template <class V> void Fields(V& v)
    {
        HolderData::Fields(v);
        v("ResourceDatas", ResourceDatas)("SceneDatas", SceneDatas)("Dependencies", Dependencies);
    }
};

struct LocationData : HolderData {
    LocationType Location = LocationType::Streaming;
    std::vector<std::shared_ptr<AssetBundleData>> AssetBundleDatas;

    template <class V> void Fields(V& v)
    {
        HolderData::Fields(v);
        v("Location", Location)("AssetBundleDatas", AssetBundleDatas);
    }
};

class ConfigData {
public:
    std::vector<std::shared_ptr<LocationData>> LocationDatas;
    template <class V> void Fields(V& v) { v("LocationDatas", LocationDatas); }

    // Builds the four indexes, then resolves dependencies. Never fails; faults are logged, or put
    // in `problems` when it is given, for a caller off the main thread to log them later. The
    // indexes point into the datas: a change to LocationDatas is followed by Init again.
    void Init(std::vector<std::string>* problems = nullptr);
    void InitDataDic(std::vector<std::string>* problems = nullptr);
    void InitAssetBundleDependencies(std::vector<std::string>* problems = nullptr);

    LocationData* GetLocationData(const std::string& locationId) const;
    AssetBundleData* GetAssetBundleData(const std::string& assetBundleName) const;
    SceneData* GetSceneData(const std::string& sceneName) const;
    ResourceData* GetResourceData(const std::string& path, const ResourceType& type) const;

    static std::string GetResourceKey(const std::string& path, const std::string& typeName);
    static std::string GetResourceKey(const std::string& path, const ResourceType& type);

    // A bundle id names a file in its location's folder (or on its server): a plain, non-empty
    // name without a folder separator or "..". Bundles with any other id are not indexed.
    static bool IsPlainBundleId(const std::string& id);

private:
    // A resource by its type's full name and its path, viewed where its ResourceData keeps them, so
    // neither indexing nor a lookup builds a key text.
    struct ResourceKey {
        std::string_view type;
        std::string_view path;
        bool operator==(const ResourceKey&) const = default;
    };
    struct ResourceKeyHash {
        size_t operator()(const ResourceKey& key) const noexcept;
    };

    template <class T> using Index = std::unordered_map<std::string, T*>;
    Index<LocationData> _locationDataDic;
    Index<AssetBundleData> _assetBundleDataDic;
    std::unordered_map<ResourceKey, ResourceData*, ResourceKeyHash> _resourceDataDic;
    Index<SceneData> _sceneDataDic;
};

namespace ResourceSettings {
inline constexpr const char* ROOT_DIRECTORY = "_resources";
inline constexpr const char* CONFIG_DIRECTORY = "config";
inline constexpr const char* ASSET_BUNDLE_DIRECTORY = "assetbundle";
inline constexpr const char* VIRTUAL_ROOT_DIRECTORY = "virtual";
inline constexpr const char* RUNTIME_RESOURCES_DIRECTORY = "RuntimeResources";
inline constexpr const char* DEFAULT_RESOURCES_DIRECTORY = "Resources";
inline constexpr const char* CONFIG_FILE_NAME = "resource_config.json";
inline constexpr const char* PLATFORM_DIRECTORY_IOS = "ios";
inline constexpr const char* PLATFORM_DIRECTORY_GP = "google";
inline constexpr const char* LOCATION_ID_STREAMING = "streaming";
inline constexpr const char* LOCATION_ID_SERVER = "server";
inline constexpr const char* EDITOR_ROOT_DIRECTORY = "_Resources";
inline constexpr const char* EDITOR_OUTPUT_DIRECTORY = "output";
inline constexpr const char* EDITOR_CONFIG_FILE_NAME = "editor_resource_config.json";

// Folds the parts onto the root, always putting "/" between: no part is trimmed or tested.
std::string CombinePath(std::string rootPath, std::initializer_list<std::string_view> subPaths);
// The standard two-part join: a separator only where needed, and the second part alone when it is
// absolute.
std::string Join(std::string_view first, std::string_view second);
std::string VirtualFullRootPath();
} // namespace ResourceSettings

// Bundles shipped in the application's package data folder.
namespace ResourceStreamingLocation {
inline constexpr const char* VIRTUAL_DIRECTORY = "streaming";
// The package data folder; the engine's streaming-assets folder unless set (empty resets).
std::string PackageDataPath();
void SetPackageDataPath(std::string path);
std::string FullRootPath();
std::string RuntimeFullRootPath();
std::string RuntimeFullRootUri();
std::string RuntimeAssetBundleFullRootPath();
std::string RuntimeConfigFullFileUri();
std::string GetAssetBundleFullRootPath(const std::string& platformDirectory);
std::string GetConfigFullFilePath(const std::string& platformDirectory);
} // namespace ResourceStreamingLocation

// Bundles downloaded from a web server.
namespace ResourceServerLocation {
inline constexpr const char* VIRTUAL_DIRECTORY = "server";
// Empty, with a log, while no server root is set.
std::string RuntimeRootUri();
std::string AssetBundleFullRootUri();
} // namespace ResourceServerLocation

// Bundles of the store's on-demand packs, which this platform does not deliver.
namespace ResourceODRLocation {
inline constexpr const char* VIRTUAL_DIRECTORY = "odr";
std::string GetResourcePath(const std::string& tag, const std::string& name);
} // namespace ResourceODRLocation

// Where the bundle-building tools write; not read at run time.
namespace ResourceOutputLocation {
std::string FullRootPath();
std::string GetAssetBundleFullRootPath(const std::string& platformDirectory);
} // namespace ResourceOutputLocation

// The resource log: written to the engine's error log while its switch reads on (off unless a
// switch is installed, as the studio debug settings do).
namespace ResourceDebug {
bool IsEnabled();
void SetSwitch(std::function<bool()> isEnabled);
void Log(std::string_view message);
} // namespace ResourceDebug

} // namespace Quorvane::ResourceManagement
