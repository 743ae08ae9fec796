/*
 * Turns the configuration tree of locations, bundles, resources and scenes into lookup indexes,
 * builds the folder paths and addresses that bundles and configuration are read from, and gates
 * the resource log. Init fills the indexes and the back links from child to parent, then resolves
 * dependency names to bundle entries. The indexes hold plain pointers into the tree, so they are
 * valid only while its entries live, and Init must run again after entries are replaced. The path
 * helpers keep no results, so a changed package path or server root shows in the next call.
 */
#include "studio/resources/ResourceConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/ResourceType.h"

#include <filesystem>

namespace Quorvane::ResourceManagement {

namespace {
constexpr const char* ConfigClass = "ConfigData";

// With a list the problem is only collected for the caller; without one it goes to the resource
// log, which drops it while the log is switched off.
void Report(std::vector<std::string>* problems, std::string message)
{
    if (problems)
        problems->push_back(std::move(message));
    else
        ResourceDebug::Log(message);
}
} // namespace

void ConfigData::Init(std::vector<std::string>* problems)
{
    InitDataDic(problems);
    // Must come second: names are resolved through the bundle index just filled, and on an empty
    // index each dependency would be reported as not found.
    InitAssetBundleDependencies(problems);
}

void ConfigData::InitDataDic(std::vector<std::string>* problems)
{
    // Emptied first so that Init can be repeated; otherwise each entry would collide with its own
    // key from the earlier run and be reported as duplicated.
    _locationDataDic.clear();
    _assetBundleDataDic.clear();
    _resourceDataDic.clear();
    _sceneDataDic.clear();
    // The resource and scene indexes are only looked up, so they are sized once for every entry
    // (the bundle index keeps its growth: its order is the order dependencies are resolved in).
    size_t resources = 0;
    size_t scenes = 0;
    for (const auto& location : LocationDatas)
        if (location)
            for (const auto& bundle : location->AssetBundleDatas)
                if (bundle) {
                    // An upper bound: null entries and those of duplicated or refused parents are
                    // counted too, though they are not indexed.
                    resources += bundle->ResourceDatas.size();
                    scenes += bundle->SceneDatas.size();
                }
    _resourceDataDic.reserve(resources);
    _sceneDataDic.reserve(scenes);
    for (const auto& location : LocationDatas) {
        if (!location)
            continue;
        // The first location with an id wins. A repeated one is skipped whole, so its bundles,
        // resources and scenes reach no index even when their own ids are unique.
        if (!_locationDataDic.try_emplace(location->Id, location.get()).second) {
            Report(problems, std::string(ConfigClass) + "->InitData: location [" + location->Id + "] duplicated !");
            continue;
        }
        for (const auto& bundle : location->AssetBundleDatas) {
            if (!bundle)
                continue;
            // Checked before the bundle enters the index, so a refused id cannot be looked up, and
            // a dependency naming it is reported as not found.
            if (!IsPlainBundleId(bundle->Id)) {
                Report(problems, std::string(ConfigClass) + "->InitData: asset bundle [" + bundle->Id +
                                     "] is NOT a plain name, refused !");
                continue;
            }
            if (!_assetBundleDataDic.try_emplace(bundle->Id, bundle.get()).second) {
                Report(problems,
                       std::string(ConfigClass) + "->InitData: asset bundle [" + bundle->Id + "] duplicated !");
                continue;
            }
            // Set only after the bundle is accepted, so a duplicate does not get its link here,
            // nor are its resources and scenes indexed.
            bundle->InLocation = location.get();
            for (const auto& resource : bundle->ResourceDatas) {
                if (!resource)
                    continue;
                // Unique over the whole configuration, not per bundle: the same type and path in
                // two bundles keeps the first one met. One path may still appear under two
                // different types.
                if (!_resourceDataDic.try_emplace(ResourceKey{resource->Type, resource->Path}, resource.get()).second) {
                    Report(problems, std::string(ConfigClass) + "->InitData: resource [" +
                                         GetResourceKey(resource->Path, resource->Type) + "(" + bundle->Id +
                                         ")] duplicated !");
                    continue;
                }
                resource->InAssetBundle = bundle.get();
            }
            for (const auto& scene : bundle->SceneDatas) {
                if (!scene)
                    continue;
                if (!_sceneDataDic.try_emplace(scene->SceneName, scene.get()).second) {
                    Report(problems, std::string(ConfigClass) + "->InitData: scene [" + scene->SceneName + "(" +
                                         bundle->Id + ")] duplicated !");
                    continue;
                }
                scene->InAssetBundle = bundle.get();
            }
        }
    }
}

// Keeps an id to a single path segment. "ui.main" passes; an empty id, "ui/main" and "a..b" do
// not, the last because two dots in a row are refused anywhere.
bool ConfigData::IsPlainBundleId(const std::string& id)
{
    return !id.empty() && id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos;
}

void ConfigData::InitAssetBundleDependencies(std::vector<std::string>* problems)
{
    for (auto& [id, bundle] : _assetBundleDataDic) {
        // No list and an empty list stay distinct: a missing one leaves DependencyDatas unset, an
        // empty one gives an empty vector.
        if (!bundle->Dependencies) {
            bundle->DependencyDatas.reset();
            continue;
        }
        std::vector<AssetBundleData*> datas;
        // Unknown names are reported and left out while the rest keep their order: with "a", "x",
        // "b" and no bundle "x", the result holds a and b.
        for (const std::string& dependency : *bundle->Dependencies) {
            if (AssetBundleData* found = GetAssetBundleData(dependency))
                datas.push_back(found);
            else
                Report(problems, std::string(ConfigClass) + "->GetDependencyDatas: can NOT found dependency data [" +
                                     dependency + "] for asset bundle [" + id + "]!");
        }
        bundle->DependencyDatas = std::move(datas);
    }
}

namespace {
template <class T> T* Lookup(const std::unordered_map<std::string, T*>& index, const std::string& key)
{
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}
} // namespace

LocationData* ConfigData::GetLocationData(const std::string& locationId) const
{
    return Lookup(_locationDataDic, locationId);
}

AssetBundleData* ConfigData::GetAssetBundleData(const std::string& assetBundleName) const
{
    return Lookup(_assetBundleDataDic, assetBundleName);
}

SceneData* ConfigData::GetSceneData(const std::string& sceneName) const { return Lookup(_sceneDataDic, sceneName); }

// Matches the full type name against the Type text of the configuration, so the two must be
// spelled exactly alike.
ResourceData* ConfigData::GetResourceData(const std::string& path, const ResourceType& type) const
{
    auto it = _resourceDataDic.find(ResourceKey{type.fullName, path});
    return it == _resourceDataDic.end() ? nullptr : it->second;
}

size_t ConfigData::ResourceKeyHash::operator()(const ResourceKey& key) const noexcept
{
    const size_t type = std::hash<std::string_view>{}(key.type);
    const size_t path = std::hash<std::string_view>{}(key.path);
    // The shifts treat the two parts differently, so swapping type and path normally changes the
    // hash. A plain xor would ignore the order and give 0 whenever both are equal.
    return type ^ (path + 0x9e3779b97f4a7c15ull + (type << 6) + (type >> 2));
}

// Type first, then path: path "ui/icon" and type "Sprite" give "Sprite|ui/icon". The index itself
// is keyed by ResourceKey; here this text serves the duplicate message.
std::string ConfigData::GetResourceKey(const std::string& path, const std::string& typeName)
{
    std::string key;
    key.reserve(typeName.size() + 1 + path.size());
    key += typeName;
    key += '|';
    key += path;
    return key;
}

std::string ConfigData::GetResourceKey(const std::string& path, const ResourceType& type)
{
    return GetResourceKey(path, type.fullName);
}

// ---- folder layout ----

std::string ResourceSettings::CombinePath(std::string rootPath, std::initializer_list<std::string_view> subPaths)
{
    // Each part gets its own slash with no look at what is there, so roots should come without a
    // trailing one: "a" with "b" and "c" gives "a/b/c", but "a/" with "b" gives "a//b".
    for (std::string_view part : subPaths) {
        rootPath += '/';
        rootPath += part;
    }
    return rootPath;
}

// Unlike CombinePath, adds a slash only where needed, and a second part that starts with one
// replaces the first: "/data/" and "res" give "/data/res", while "/data" and "/res" give "/res".
std::string ResourceSettings::Join(std::string_view first, std::string_view second)
{
    if (first.empty())
        return std::string(second);
    if (second.empty())
        return std::string(first);
    if (second.front() == '/')
        return std::string(second);
    std::string joined(first);
    if (joined.back() != '/')
        joined += '/';
    joined += second;
    return joined;
}

std::string ResourceSettings::VirtualFullRootPath()
{
    return CombinePath(Engine::Application::PersistentDataPath(), {EDITOR_ROOT_DIRECTORY, VIRTUAL_ROOT_DIRECTORY});
}

namespace {
// Handed out by reference so the setter can write through it. Empty means no override, so setting
// an empty path brings back the application's own streaming path.
std::string& PackageDataOverride()
{
    static std::string path;
    return path;
}
std::string AsUri(const std::string& path) { return path.find("://") != std::string::npos ? path : "file://" + path; }
} // namespace

std::string ResourceStreamingLocation::PackageDataPath()
{
    return PackageDataOverride().empty() ? Engine::Application::StreamingAssetsPath() : PackageDataOverride();
}

void ResourceStreamingLocation::SetPackageDataPath(std::string path) { PackageDataOverride() = std::move(path); }

std::string ResourceStreamingLocation::FullRootPath()
{
    return ResourceSettings::Join(PackageDataPath(), ResourceSettings::ROOT_DIRECTORY);
}

std::string ResourceStreamingLocation::RuntimeFullRootPath() { return FullRootPath(); }

std::string ResourceStreamingLocation::RuntimeFullRootUri() { return AsUri(RuntimeFullRootPath()); }

std::string ResourceStreamingLocation::RuntimeAssetBundleFullRootPath()
{
    return ResourceSettings::CombinePath(
        RuntimeFullRootPath(), {ResourceManager::PlatformDirectory(), ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceStreamingLocation::RuntimeConfigFullFileUri()
{
    return ResourceSettings::CombinePath(
        RuntimeFullRootUri(),
        {ResourceManager::PlatformDirectory(), ResourceSettings::CONFIG_DIRECTORY, ResourceSettings::CONFIG_FILE_NAME});
}

// The same layout as the runtime path, but the caller names the platform directory, so it need not
// be the one in use.
std::string ResourceStreamingLocation::GetAssetBundleFullRootPath(const std::string& platformDirectory)
{
    return ResourceSettings::CombinePath(FullRootPath(), {platformDirectory, ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceStreamingLocation::GetConfigFullFilePath(const std::string& platformDirectory)
{
    return ResourceSettings::CombinePath(
        FullRootPath(), {platformDirectory, ResourceSettings::CONFIG_DIRECTORY, ResourceSettings::CONFIG_FILE_NAME});
}

std::string ResourceServerLocation::RuntimeRootUri()
{
    // A missing root is only logged, not refused: the empty text is returned, and
    // AssetBundleFullRootUri then builds an address that starts with "/" and has no scheme.
    const std::string& root = ResourceManager::ServerRootUriValue();
    if (root.empty())
        ResourceDebug::Log("ResourceWebLocation->RootUri: uri NOT be set !");
    return root;
}

std::string ResourceServerLocation::AssetBundleFullRootUri()
{
    return ResourceSettings::CombinePath(
        RuntimeRootUri(), {ResourceManager::PlatformDirectory(), ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

// The tag plays no part in the address, so equal names under different tags give the same one.
std::string ResourceODRLocation::GetResourcePath(const std::string& /*tag*/, const std::string& name)
{
    return "res://" + name;
}

std::string ResourceOutputLocation::FullRootPath()
{
    return ResourceSettings::CombinePath(
        Engine::Application::PersistentDataPath(),
        {ResourceSettings::EDITOR_ROOT_DIRECTORY, ResourceSettings::EDITOR_OUTPUT_DIRECTORY});
}

std::string ResourceOutputLocation::GetAssetBundleFullRootPath(const std::string& platformDirectory)
{
    return ResourceSettings::CombinePath(FullRootPath(), {platformDirectory, ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

// ---- resource log ----

namespace {
std::function<bool()>& LogSwitch()
{
    static std::function<bool()> isEnabled;
    return isEnabled;
}
} // namespace

// The first test matters: calling an empty std::function throws, so an unset switch has to count
// as off before it is asked.
bool ResourceDebug::IsEnabled() { return LogSwitch() && LogSwitch()(); }

void ResourceDebug::SetSwitch(std::function<bool()> isEnabled) { LogSwitch() = std::move(isEnabled); }

void ResourceDebug::Log(std::string_view message)
{
    // The switch is asked for each message, so logging can change while running. Messages go out
    // at error level, even those that only trace progress.
    if (IsEnabled())
        Engine::Debug::LogError(message);
}

} // namespace Quorvane::ResourceManagement
