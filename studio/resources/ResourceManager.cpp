#include "studio/resources/ResourceManager.h"

#include "engine/core/WorkAhead.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Quorvane::ResourceManagement {

namespace {

const Engine::TypeRegistrar<ResourceAsyncHelper, Engine::Component> s_type("ResourceAsyncHelper");

// What a helper made of a configuration text: the configuration, indexed, with what indexing it
// found to report.
struct ReadConfig {
    std::shared_ptr<ConfigData> config;
    std::vector<std::string> problems;
};
using ConfigLane = Engine::WorkAhead<ReadConfig>;
// The one piece of work on a configuration's lane.
constexpr const char* ConfigWork = "configuration";

struct State {
    std::string platformDirectory;
    std::string serverRootUri;
    std::shared_ptr<ConfigData> config;
    std::string configText; // what the configuration was read from
    // A configuration being read ahead (InitAhead), from this text, until it is first needed.
    std::unique_ptr<ConfigLane> ahead;
    std::shared_ptr<const std::string> aheadText;
    std::unique_ptr<LocationUnit> locationUnit = std::make_unique<LocationUnit>();
    std::unique_ptr<AssetBundleUnit> assetBundleUnit = std::make_unique<AssetBundleUnit>();
    Engine::Ref<ResourceAsyncHelper> asyncHelper;
};

State& S()
{
    static State state;
    return state;
}

// The files of the bundles that lie in the package, under `root`, for an indexed configuration.
std::vector<std::filesystem::path> StreamingBundleFiles(const ConfigData& config, const std::string& root)
{
    std::vector<std::filesystem::path> files;
    for (const auto& location : config.LocationDatas) {
        if (!location || location->Location != LocationType::Streaming)
            continue;
        for (const auto& bundle : location->AssetBundleDatas)
            if (bundle && config.GetAssetBundleData(bundle->Id) == bundle.get())
                files.emplace_back(ResourceSettings::Join(root, bundle->Id));
    }
    return files;
}

// The files in a folder, named as a bundle's file there is, read from the disk alone (nothing
// logged, no mount looked at), so that a helper may list them; none for a folder that cannot be
// read. The smallest come first.
std::vector<std::filesystem::path> FilesOnDisk(const std::string& folder)
{
    std::vector<std::pair<uintmax_t, std::filesystem::path>> sized;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        const uintmax_t size = it->file_size(entryError);
        if (!entryError && it->is_regular_file(entryError))
            sized.emplace_back(size, ResourceSettings::Join(folder, it->path().filename().string()));
    }
    std::sort(sized.begin(), sized.end());
    std::vector<std::filesystem::path> files;
    files.reserve(sized.size());
    for (auto& [size, file] : sized)
        files.push_back(std::move(file));
    return files;
}

// The bundles that lie in the package are all opened soon after the configuration is read (and
// stay open), so their files are read ahead on a helper from now on.
void ReadStreamingBundlesAhead(const ConfigData& config)
{
    Engine::AssetBundle::ReadAhead(
        StreamingBundleFiles(config, ResourceStreamingLocation::RuntimeAssetBundleFullRootPath()));
}

// Makes `config` (or, when there is none, what `configJson` reads as) the configuration.
bool Adopt(std::string_view configJson, std::shared_ptr<ConfigData> config, const std::vector<std::string>& problems)
{
    if (!config) {
        // Read straight into the model: text that is not JSON, or not an object, gives no config.
        config = std::make_shared<ConfigData>();
        if (!Platform::Json::FromJson(configJson, *config))
            config.reset();
        else
            config->Init();
    }
    for (const auto& problem : problems)
        ResourceDebug::Log(problem);
    S().config = config;
    S().configText.clear();
    if (!config)
        return false;
    S().configText = configJson;
    ReadStreamingBundlesAhead(*config);
    return true;
}

// Takes the configuration read ahead, if there is one: done before the configuration is used.
void Settle()
{
    if (!S().ahead)
        return;
    std::unique_ptr<ConfigLane> lane = std::move(S().ahead);
    std::shared_ptr<const std::string> text = std::move(S().aheadText);
    std::optional<ReadConfig> read = lane->Take(ConfigWork);
    lane.reset();
    if (read)
        Adopt(*text, std::move(read->config), read->problems);
    else
        Adopt(*text, nullptr, {});
}

const std::shared_ptr<ConfigData>& Settled()
{
    Settle();
    return S().config;
}

// The file-name part of a resource path: what a bundle knows the asset by.
std::string FileNamePart(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string BundleIdOf(const AssetBundleData* bundle) { return bundle ? bundle->Id : std::string(); }

} // namespace

ResourceAsyncHelper* ResourceAsyncHelper::Instance()
{
    if (auto* live = S().asyncHelper.Get())
        return live;
    auto* object = Engine::SceneObject::Create("_ResourceAsyncHelper");
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    auto* helper = object->AddComponent<ResourceAsyncHelper>();
    S().asyncHelper = helper;
    return helper;
}

std::string ResourceManager::PlatformDirectory()
{
    if (S().platformDirectory.empty())
        ResourceDebug::Log("ResourceManager->PlatformDirectory: platform directory NOT be set !");
    return S().platformDirectory;
}

void ResourceManager::SetPlatformDirectory(std::string directory) { S().platformDirectory = std::move(directory); }

std::string ResourceManager::ServerRootUri() { return ResourceServerLocation::RuntimeRootUri(); }

void ResourceManager::SetServerRootUri(std::string uri) { S().serverRootUri = std::move(uri); }

const std::string& ResourceManager::ServerRootUriValue() { return S().serverRootUri; }

bool ResourceManager::Init(std::string_view configJson)
{
    // The text the configuration was read from, given again (the game's start reads the file
    // twice), gives the same configuration: it is kept, and what points into it stays valid.
    if (Settled() && S().configText == configJson) {
        ReadStreamingBundlesAhead(*S().config);
        return true;
    }
    return Adopt(configJson, nullptr, {});
}

void ResourceManager::InitAhead(std::string configJson)
{
    S().ahead.reset(); // an earlier text not used yet is replaced, as Init would replace it
    auto text = std::make_shared<const std::string>(std::move(configJson));
    const std::string root = ResourceStreamingLocation::RuntimeAssetBundleFullRootPath();
    S().ahead = std::make_unique<ConfigLane>([text, root](const std::string&) -> std::optional<ReadConfig> {
        // The package's bundles are needed soon after the configuration, and reading it takes a
        // while: the files in their folder are read ahead at once, then any other that it names.
        // The helper takes the file asked for last first, so it begins with the largest, which
        // cost the frames the most to open themselves.
        Engine::AssetBundle::ReadAheadFromHelper(FilesOnDisk(root));
        ReadConfig read{std::make_shared<ConfigData>(), {}};
        if (!Platform::Json::FromJsonQuietly(*text, *read.config))
            return std::nullopt;
        read.config->Init(&read.problems);
        Engine::AssetBundle::ReadAheadFromHelper(StreamingBundleFiles(*read.config, root));
        return read;
    });
    S().aheadText = std::move(text);
    S().ahead->Add({ConfigWork});
}

const ConfigData* ResourceManager::Config() { return Settled().get(); }

ResourceData* ResourceManager::GetResourceData(const std::string& path, const ResourceType& type)
{
    const auto& config = Settled();
    return config ? config->GetResourceData(path, type) : nullptr;
}

SceneData* ResourceManager::GetSceneData(const std::string& sceneName)
{
    const auto& config = Settled();
    return config ? config->GetSceneData(sceneName) : nullptr;
}

LocationData* ResourceManager::GetLocationData(const std::string& locationId)
{
    const auto& config = Settled();
    return config ? config->GetLocationData(locationId) : nullptr;
}

AssetBundleData* ResourceManager::GetAssetBundleData(const std::string& assetBundleId)
{
    const auto& config = Settled();
    return config ? config->GetAssetBundleData(assetBundleId) : nullptr;
}

std::vector<std::string> ResourceManager::GetAllLocationIds()
{
    std::vector<std::string> ids;
    if (const auto& config = Settled())
        for (const auto& location : config->LocationDatas)
            if (location)
                ids.push_back(location->Id);
    return ids;
}

std::vector<std::string> ResourceManager::GetAllAssetBundleIds()
{
    std::vector<std::string> ids;
    if (const auto& config = Settled())
        for (const auto& location : config->LocationDatas)
            if (location)
                for (const auto& bundle : location->AssetBundleDatas)
                    if (bundle)
                        ids.push_back(bundle->Id);
    return ids;
}

std::vector<AssetBundleData*> ResourceManager::GetAssetBundleDependenceDatas(const AssetBundleData& assetBundleData)
{
    std::vector<AssetBundleData*> datas;
    if (!assetBundleData.Dependencies)
        return datas;
    for (const std::string& id : *assetBundleData.Dependencies) {
        AssetBundleData* dependency = GetAssetBundleData(id);
        if (!dependency) {
            ResourceDebug::Log("ResourceManager->GetAssetBundleDependenceDatas: assetBundle data [" +
                               assetBundleData.Id + "]: dependency data [" + id + "] NOT found.");
            continue;
        }
        auto nested = GetAssetBundleDependenceDatas(*dependency);
        datas.insert(datas.end(), nested.begin(), nested.end());
        datas.push_back(dependency);
    }
    return datas;
}

std::shared_ptr<void> ResourceManager::Load(const std::string& path, const ResourceType& type)
{
    ResourceData* data = GetResourceData(path, type);
    if (!data)
        return Engine::Resources::LoadKind(type.kind, path);
    const std::string bundleId = BundleIdOf(data->InAssetBundle);
    auto holder = GetLoadedAssetBundleHolder(bundleId);
    if (!holder || !holder->Entity()) {
        ResourceDebug::Log("ResourceManager->Load: can NOT load because the asset bundle [" + bundleId +
                           "] not loaded.");
        return nullptr;
    }
    return holder->Entity()->LoadAssetKind(type.kind, FileNamePart(path));
}

std::shared_ptr<ResourceLoadRequest> ResourceManager::LoadAsync(const std::string& path, const ResourceType& type)
{
    ResourceData* data = GetResourceData(path, type);
    if (!data)
        return std::make_shared<ResourceDefaultLoadRequest>(path, type);
    const std::string bundleId = BundleIdOf(data->InAssetBundle);
    auto holder = GetLoadedAssetBundleHolder(bundleId);
    if (!holder || !holder->Entity()) {
        ResourceDebug::Log("ResourceManager->LoadAsync: can NOT load because the asset bundle [" + bundleId +
                           "] not loaded.");
        return nullptr;
    }
    return std::make_shared<ResourceInAssetBundleLoadRequest>(FileNamePart(path), type, holder->Entity());
}

void ResourceManager::LoadScene(const std::string& sceneName, Engine::LoadSceneMode mode)
{
    if (SceneData* scene = GetSceneData(sceneName)) {
        const std::string bundleId = BundleIdOf(scene->InAssetBundle);
        if (!GetLoadedAssetBundleHolder(bundleId)) {
            ResourceDebug::Log("ResourceManager->LoadScene: can NOT load because the asset bundle [" + bundleId +
                               "] not loaded.");
            return;
        }
    }
    Engine::SceneManager::LoadScene(sceneName, mode);
}

std::shared_ptr<Engine::AsyncOperation> ResourceManager::LoadSceneAsync(const std::string& sceneName,
                                                                        Engine::LoadSceneMode mode)
{
    if (SceneData* scene = GetSceneData(sceneName)) {
        const std::string bundleId = BundleIdOf(scene->InAssetBundle);
        if (!GetLoadedAssetBundleHolder(bundleId)) {
            ResourceDebug::Log("ResourceManager->LoadSceneAsync: can NOT load because the asset bundle [" + bundleId +
                               "] not loaded.");
            return nullptr;
        }
    }
    return Engine::SceneManager::LoadSceneAsync(sceneName, mode);
}

std::shared_ptr<LocationHolder> ResourceManager::GetLoadedLocationHolder(const std::string& locationId)
{
    return S().locationUnit->GetLoadedHolder(locationId);
}

std::shared_ptr<LocationHolder> ResourceManager::LoadLocation(const std::string& locationId)
{
    LocationData* data = GetLocationData(locationId);
    if (!data) {
        ResourceDebug::Log("ResourceManager->LoadLocation: location data [" + locationId + "] NOT be configured.");
        return nullptr;
    }
    return S().locationUnit->Load(*data);
}

std::shared_ptr<LocationLoadRequest> ResourceManager::LoadLocationAsync(const std::string& locationId)
{
    LocationData* data = GetLocationData(locationId);
    if (!data) {
        ResourceDebug::Log("ResourceManager->LoadLocation: location data [" + locationId + "] NOT be configured.");
        return nullptr;
    }
    return S().locationUnit->LoadAsync(*data);
}

std::shared_ptr<AssetBundleHolder> ResourceManager::GetLoadedAssetBundleHolder(const std::string& assetBundleId)
{
    return S().assetBundleUnit->GetLoadedHolder(assetBundleId);
}

std::shared_ptr<AssetBundleHolder> ResourceManager::LoadAssetBundle(const std::string& assetBundleId)
{
    AssetBundleData* data = GetAssetBundleData(assetBundleId);
    if (!data) {
        ResourceDebug::Log("ResourceManager->LoadAssetBundle: assetBundle data [" + assetBundleId +
                           "] NOT be configured.");
        return nullptr;
    }
    return S().assetBundleUnit->Load(*data);
}

std::shared_ptr<AssetBundleLoadRequest> ResourceManager::LoadAssetBundleAsync(const std::string& assetBundleId)
{
    AssetBundleData* data = GetAssetBundleData(assetBundleId);
    if (!data) {
        ResourceDebug::Log("ResourceManager->LoadAssetBundleAsync: assetBundle data [" + assetBundleId +
                           "] NOT be configured.");
        return nullptr;
    }
    return S().assetBundleUnit->LoadAsync(*data);
}

void ResourceManager::UnloadAssetBundle(const std::string& assetBundleId)
{
    AssetBundleData* data = GetAssetBundleData(assetBundleId);
    if (!data) {
        ResourceDebug::Log("ResourceManager->UnloadAssetBundle: assetBundle data [" + assetBundleId + "] NOT exists.");
        return;
    }
    S().assetBundleUnit->Unload(*data);
}

void ResourceManager::Reset()
{
    State& state = S();
    state.platformDirectory.clear();
    state.serverRootUri.clear();
    state.config.reset();
    state.configText.clear();
    state.locationUnit = std::make_unique<LocationUnit>();
    state.assetBundleUnit = std::make_unique<AssetBundleUnit>();
    state.asyncHelper = nullptr;
    ResourceODRLocation::ResetVirtualTags();
}

} // namespace Quorvane::ResourceManagement
