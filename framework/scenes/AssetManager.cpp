/*
 * Resolves an asset path in three hops: the catalog maps it to a bundle and an in-bundle name,
 * BundleManager finds or downloads that bundle, and the bundle yields the asset, with the built-in
 * resources as fallback. GetInitializer has to run first, because it starts the request whose
 * answer fills _catalog, and load tasks wait for that. Load tasks may download, while
 * GetResourceKind uses only bundles already in memory. Both paths go through FromCache, whose
 * request counts later decide which bundle CollectGarbage evicts.
 */
#include "framework/scenes/AssetManager.h"

#include "engine/core/Time.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/EnumerableAction.h"
#include "framework/scenes/KestroAssetManager.h"

#include <cfloat>
#include <climits>
#include <limits>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<AssetManager, Engine::Component, IAssetManager, IService>
    s_assets("AssetManager", [](Engine::TypeBuilder<AssetManager>& t) {
        // The casts are needed because these three fields are declared in BundleManager:
        // &AssetManager::memoryCachedBundles has the type int BundleManager::*, not int
        // AssetManager::*. assetServerAddress is AssetManager's own field and needs none.
        t.Field("memoryCachedBundles", static_cast<int AssetManager::*>(&AssetManager::memoryCachedBundles))
            .Field("bundleServerAddress",
                   static_cast<ServerAddress AssetManager::*>(&AssetManager::bundleServerAddress))
            .Field("maintainBundleCache", static_cast<bool AssetManager::*>(&AssetManager::maintainBundleCache))
            .Field("assetServerAddress", &AssetManager::assetServerAddress);
    });

constexpr const char* BundleModule = "BundleManager";

float Now() { return Engine::Time::GameTime(); }

// A value that is not a string is kept as its JSON text, so a numeric name 5 becomes "5" instead
// of raising a type error.
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The ".." test matches anywhere in the name, so "a..b" is refused as well as "..".
bool IsSafeName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

} // namespace

// ---- bundles ----

float BundleManager::LoadedBundle::Age() const { return Now() - initialRequest; }

// Ten requests over 20 seconds give 0.5, one request over 4 seconds gives 0.25. The age test also
// avoids dividing by zero for an entry made in this frame.
float BundleManager::LoadedBundle::RequestFrequency() const
{
    float age = Age();
    return age > 0 ? static_cast<float>(numRequests) / age : std::numeric_limits<float>::infinity();
}

// Each hit raises numRequests and so makes the entry less likely to be evicted. An entry of
// another version counts as a miss and stays as it is; DownloadAndCache replaces it once the
// requested version has arrived.
std::shared_ptr<Engine::AssetBundle> BundleManager::FromCache(const std::string& name, int version)
{
    auto it = _bundles.find(name);
    if (it == _bundles.end() || it->second.version != version)
        return nullptr;
    it->second.lastRequest = Now();
    ++it->second.numRequests;
    return it->second.bundle;
}

std::shared_ptr<Engine::AssetBundle> BundleManager::GetBundle(const std::string& name, int version)
{
    return FromCache(name, version);
}

// The lambda holds its own copies of name and handler, so the caller's arguments may go away
// before the coroutine has finished.
Engine::RoutineHandle BundleManager::GetBundle(const std::string& name, BundleHandler handler, int version)
{
    return StartCoroutine(
        RoutineFactory([this, name, handler, version]() { return DownloadAndCache(this, name, handler, version); }));
}

std::string BundleManager::GetBundleUrl(const std::string& name) const
{
    if (!IsSafeName(name))
        return {};
    return "http://" + bundleServerAddress.ToString() + "/" + Engine::Web::EscapeURL(name) + ".kestro3d";
}

Engine::Routine BundleManager::DownloadAndCache(std::string name, BundleHandler handler, int version)
{
    return DownloadAndCache(this, std::move(name), std::move(handler), version);
}

// Tries memory first, then joins a running download of the same name, and only then starts one of
// its own. Every path that runs to its end calls the handler once, with null for a refused name or
// a failed download.
Engine::Routine BundleManager::DownloadAndCache(BundleManager* self, std::string name, BundleHandler handler,
                                                int version)
{
    // Capturing by reference is valid across the co_yields because handler is a coroutine
    // parameter and lives in the coroutine's frame. An empty handler is allowed; GetBundleCacher
    // passes one.
    auto hand = [&handler](std::shared_ptr<Engine::AssetBundle> bundle) {
        if (handler)
            handler(std::move(bundle));
    };
    if (auto cached = self->FromCache(name, version)) {
        hand(cached);
        co_return;
    }
    const std::string url = self->GetBundleUrl(name);
    if (url.empty()) {
        CoreLogger::LogWarning(BundleModule, "refusing bundle name " + name);
        hand(nullptr);
        co_return;
    }
    // One download per bundle: later requests wait for it and share what it stored.
    if (auto running = self->m_downloads.find(name); running != self->m_downloads.end()) {
        // This shared copy keeps the flag alive after the downloading coroutine has erased its
        // m_downloads entry.
        std::shared_ptr<Download> download = running->second;
        while (!download->done)
            co_yield nullptr;
        hand(self->FromCache(name, version));
        co_return;
    }
    auto download = std::make_shared<Download>();
    self->m_downloads[name] = download;
    // Remembered before the waits below, and looked up again afterwards, because another bundle's
    // download may evict this entry in the meantime.
    std::optional<int> oldVersion;
    if (auto it = self->_bundles.find(name); it != self->_bundles.end())
        oldVersion = it->second.version;
    while (!Engine::Caching::Ready())
        co_yield nullptr;
    // With maintainBundleCache off, the engine's cache is emptied before every download, not just
    // once at the start.
    if (!self->maintainBundleCache)
        Engine::Caching::ClearCache();
    CoreLogger::LogInfo(BundleModule, "for bundle " + name + ", full url is " + url);
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::GetAssetBundle(url, version);
    std::shared_ptr<Engine::AsyncOperation> sending = request->SendWebRequest();
    co_yield sending;
    std::shared_ptr<Engine::AssetBundle> bundle;
    if (request->Result() == Engine::WebRequestResult::Success)
        bundle = request->AssetBundleContent();
    // Set on success and on failure alike, or the waiting requests would poll forever. There is no
    // co_yield from here to the point where the bundle is stored, so a waiter that sees the flag
    // also finds the new entry; after a failure its FromCache lookup returns null.
    download->done = true;
    self->m_downloads.erase(name);
    if (!bundle) {
        // A request can succeed and still carry no bundle; its error text is then empty and this
        // wording stands in.
        std::string error = request->Error().empty() ? "not an asset bundle" : request->Error();
        CoreLogger::LogWarning(self->GetSceneObject()->Name(), "unable to retrieve bundle " + url + ":" + error);
        hand(nullptr);
        co_return;
    }
    CoreLogger::LogDebug(BundleModule, "successfully retrieved bundle " + name + " from " + url);
    auto it = self->_bundles.find(name);
    // If the old entry was evicted during the download, the bundle is stored as a new one in the
    // other branch.
    if (oldVersion && it != self->_bundles.end()) {
        CoreLogger::LogDebug(BundleModule, "New version (" + std::to_string(version) + ") of bundle " + name +
                                               " retrieved - unloading old version (" + std::to_string(*oldVersion) +
                                               ") and caching new one");
        // If the engine returned the same object again, unloading it would unload the bundle about
        // to be stored.
        if (it->second.bundle != bundle)
            it->second.bundle->Unload(false);
        // Only the bundle and the version change. The request count, the first request time and
        // the place in m_order carry over from the old version.
        it->second.bundle = bundle;
        it->second.version = version;
    } else {
        // Eviction comes before the insert. With a limit of 3, a fourth bundle is added without
        // evicting, and a fifth first removes one, leaving four.
        self->CollectGarbage();
        CoreLogger::LogDebug(BundleModule, "caching version " + std::to_string(version) + " of bundle " + name);
        float now = Now();
        self->_bundles[name] = LoadedBundle{bundle, version, now, now, 1};
        self->m_order.push_back(name);
    }
    hand(bundle);
}

// m_order lists the keys of _bundles in the order they were stored. Both must change together,
// since at() throws for a name that has no entry. Walking m_order rather than the map, which sorts
// by name, is what lets the strict comparison keep the earliest stored entry on a tie.
void BundleManager::CollectGarbage()
{
    if (static_cast<int>(_bundles.size()) <= memoryCachedBundles)
        return;
    float lowest = FLT_MAX;
    std::optional<std::string> chosen;
    for (const std::string& name : m_order) {
        float rate = _bundles.at(name).RequestFrequency();
        // An infinite rate is not below FLT_MAX, so an entry made in this frame is not chosen. If
        // all entries are that new, nothing is evicted.
        if (rate < lowest) {
            lowest = rate;
            chosen = name;
        }
    }
    if (!chosen)
        return;
    _bundles.at(*chosen).bundle->Unload(false);
    _bundles.erase(*chosen);
    std::erase(m_order, *chosen);
}

// ---- catalog ----

AssetManager::AssetCatalog::AssetCatalog(const nlohmann::json& catalog) : _data(catalog)
{
    // Anything that does not have the expected shape is skipped rather than reported, so a
    // malformed catalog gives an empty or partial index.
    const nlohmann::json* bundles =
        catalog.is_object() && catalog.contains("assetbundle_set") ? &catalog["assetbundle_set"] : nullptr;
    if (!bundles || !bundles->is_array())
        return;
    for (const auto& bundle : *bundles) {
        if (!bundle.is_object() || !bundle.contains("asset_set") || !bundle["asset_set"].is_array())
            continue;
        std::string bundleName = Text(bundle.value("path", nlohmann::json("")));
        // A bundle "ui" holding an asset with path "Icons/Star" and name "Star" gives
        // _index["Icons/Star"] = {"name": "Star", "bundle": "ui"}. If two bundles list the same
        // path, the later one wins.
        for (const auto& asset : bundle["asset_set"])
            if (asset.is_object() && asset.contains("path"))
                _index[Text(asset["path"])] = {{"name", Text(asset.value("name", nlohmann::json("")))},
                                               {"bundle", bundleName}};
    }
}

const nlohmann::json& AssetManager::AssetCatalog::operator[](const std::string& path) const
{
    // The shared null value lets a miss return a reference too; callers test is_object() before
    // reading a field.
    static const nlohmann::json none;
    auto it = _index.find(path);
    return it == _index.end() ? none : *it;
}

void AssetManager::Start() { _loggerModule = LoggerModules::AssetManager(); }

// The flag keeps repeated calls from requesting the catalog again. The returned task does not wait
// for the answer; the loads do that themselves through CatalogWaiter.
std::shared_ptr<ITask> AssetManager::GetInitializer(IServiceResolver& resolver)
{
    if (!m_catalogRequested) {
        m_catalogRequested = true;
        StartCoroutine(RoutineFactory([this]() { return Init(); }));
    }
    return ReadyInitializer(resolver);
}

Engine::Routine AssetManager::Init()
{
    co_yield LoadValue("http://" + assetServerAddress.ToString() + "/api/assetcatalogs",
                       [this](const nlohmann::json* value, const std::string& text) { OnCatalog(value, text); });
}

Engine::Routine AssetManager::LoadValue(std::string url,
                                        std::function<void(const nlohmann::json*, const std::string&)> handler)
{
    CoreLogger::LogInfo(LoggerModules::AssetManager(), "url " + url + " requested");
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    std::shared_ptr<Engine::AsyncOperation> sending = request->SendWebRequest();
    co_yield sending;
    if (request->Result() != Engine::WebRequestResult::Success) {
        CoreLogger::LogWarning(LoggerModules::AssetManager(), "failed to retrieve url - " + request->Error());
        if (handler)
            handler(nullptr, {});
        co_return;
    }
    std::string text = request->Text();
    // With exceptions switched off, bad JSON gives a discarded value, which is passed on as null.
    // The pointer is valid only during the handler call, so a handler has to copy what it keeps.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (handler)
        handler(value.is_discarded() ? nullptr : &value, text);
}

// Both branches set _catalog, because CatalogReady depends on it and waiting loads would otherwise
// never resume. An empty array or a failed request leaves an empty catalog, which sends the loads
// to the built-in resources.
void AssetManager::OnCatalog(const nlohmann::json* value, const std::string& text)
{
    if (value && value->is_array()) {
        CoreLogger::LogInfo(LoggerModules::AssetManager(), "received catalog: " + text);
        _catalog = AssetCatalog(value->empty() ? nlohmann::json() : (*value)[0]);
    } else {
        CoreLogger::LogWarning(LoggerModules::AssetManager(),
                               "response is not a json array - no catalog will be available");
        _catalog = AssetCatalog();
    }
}

Engine::Routine AssetManager::CatalogWaiter()
{
    while (!CatalogReady())
        co_yield nullptr;
}

// Empty both for an unknown path and while the catalog has not arrived; callers that must tell
// these apart check CatalogReady.
std::string AssetManager::GetBundleName(const std::string& path) const
{
    if (!_catalog)
        return {};
    const nlohmann::json& entry = (*_catalog)[path];
    return entry.is_object() ? entry.value("bundle", std::string()) : std::string();
}

std::string AssetManager::GetAssetName(const std::string& path) const
{
    if (!_catalog)
        return {};
    const nlohmann::json& entry = (*_catalog)[path];
    return entry.is_object() ? entry.value("name", std::string()) : std::string();
}

// ---- loads ----

class AssetManager::LoadFromBundleTask : public CoroutineTask<std::shared_ptr<void>> {
public:
    LoadFromBundleTask(AssetManager* owner, std::type_index kind, std::string path)
        : m_owner(owner), m_kind(kind), m_path(std::move(path))
    {
        Init(owner, EnumerableAction::Create(
                        RoutineFactory([this]() { return Load(this); }), [this] { return m_result; }, INT_MAX, ""));
    }
    // Stays at 0 while the catalog and the bundle are awaited, since the request exists only once
    // the bundle is there.
    float Progress() const override { return m_bundleRequest ? m_bundleRequest->Progress() : 0.0f; }

private:
    static Engine::Routine Load(LoadFromBundleTask* task);
    Engine::Routine LoadLocally();

    AssetManager* m_owner;
    std::type_index m_kind;
    std::string m_path;
    std::shared_ptr<Engine::AssetBundle::AssetRequest> m_bundleRequest;
    std::shared_ptr<Engine::AssetBundle> _bundle;
};

Engine::Routine AssetManager::LoadFromBundleTask::LoadLocally()
{
    // The result is announced only when something was found; otherwise m_result stays null.
    m_result = Engine::Resources::LoadKind(m_kind, m_path);
    if (m_result)
        InvokeResultSet();
    co_return;
}

// Waits for the catalog, then the bundle, then the asset. A failure at either of the last two
// steps, or a path without a bundle, ends in LoadLocally.
Engine::Routine AssetManager::LoadFromBundleTask::Load(LoadFromBundleTask* task)
{
    AssetManager* owner = task->m_owner;
    const int module = LoggerModules::AssetManager();
    if (!owner->CatalogReady())
        co_yield owner->CatalogWaiter();
    const std::string bundleName = owner->GetBundleName(task->m_path);
    if (!bundleName.empty()) {
        // The flag lives in this coroutine's frame and is polled, because a null bundle is a valid
        // answer and could not be told from one still pending.
        bool received = false;
        owner->GetBundle(
            bundleName,
            [task, &received](std::shared_ptr<Engine::AssetBundle> bundle) {
                task->_bundle = std::move(bundle);
                received = true;
            },
            0);
        while (!received)
            co_yield nullptr;
    } else {
        CoreLogger::LogWarning(module, "unable to find asset bundle for asset " + task->m_path);
    }
    if (!task->_bundle) {
        if (!bundleName.empty())
            CoreLogger::LogWarning(module, "unable to load bundle " + bundleName + " for asset " + task->m_path +
                                               " - will try to load locally");
        co_yield task->LoadLocally();
        co_return;
    }
    const std::string assetName = owner->GetAssetName(task->m_path);
    task->m_bundleRequest = task->_bundle->LoadAssetKindAsync(task->m_kind, assetName);
    CoreLogger::LogInfo(module,
                        "requesting load of asset " + assetName + " from bundle " + bundleName + " - waiting...");
    std::shared_ptr<Engine::AsyncOperation> loading = task->m_bundleRequest;
    co_yield loading;
    task->m_result = task->m_bundleRequest->Asset<void>();
    if (!task->m_result) {
        CoreLogger::LogWarning(module, "failed to retrieve asset " + task->m_path + " from bundle " + bundleName +
                                           " - will try to load locally");
        co_yield task->LoadLocally();
        co_return;
    }
    task->InvokeResultSet();
    CoreLogger::LogInfo(module, "finished loading asset " + task->m_path);
}

std::shared_ptr<ResourceTask> AssetManager::LoadResourceKind(std::type_index kind, const std::string& path)
{
    CoreLogger::LogDebug(LoggerModules::AssetManager(),
                         "resource " + path + " requested - adding a loader task from bundle");
    return std::make_shared<LoadFromBundleTask>(this, kind, path);
}

void AssetManager::LoadResources(const std::vector<std::string>& resourceNames,
                                 std::function<void(const ResourceMap&)> handler, std::type_index kind)
{
    KestroAssetManager::LoadAll(*this, resourceNames, std::move(handler), kind);
}

// Paths are resolved now, not when the returned routine runs, so call it once CatalogReady is
// true; before that the list is empty. Three paths in "ui", "fx" and "ui" give two downloads, "ui"
// and "fx".
RoutineFactory AssetManager::GetResourceCacher(const std::vector<std::string>& resourcePaths)
{
    std::vector<std::string> bundles;
    for (const std::string& path : resourcePaths) {
        std::string bundle = GetBundleName(path);
        if (!bundle.empty() && std::find(bundles.begin(), bundles.end(), bundle) == bundles.end())
            bundles.push_back(bundle);
    }
    return GetBundleCacher(bundles);
}

RoutineFactory AssetManager::GetBundleCacher(const std::vector<std::string>& bundleNames)
{
    std::vector<RoutineFactory> downloads;
    for (const std::string& name : bundleNames)
        if (!name.empty())
            downloads.push_back([this, name]() { return BundleManager::DownloadAndCache(name, {}, 0); });
    return EnumerableAction::Serialize(std::move(downloads));
}

std::shared_ptr<void> AssetManager::GetResourceKind(std::type_index kind, std::string_view name, bool)
{
    // Asked for every asset: the timing line is formatted only when the logger writes it.
    const int module = LoggerModules::AssetManager();
    const bool traced = CoreLogger::Enabled() && CoreLogger::GetThreshold(module) <= CoreLogger::Severity::Debug;
    const float start = traced ? Engine::Time::RealtimeSinceStartup() : 0;
    auto took = [start] { return std::to_string(Engine::Time::RealtimeSinceStartup() - start) + " seconds"; };
    const std::string path(name);
    const std::string bundleName = GetBundleName(path);
    // Asking for the bundle counts as a request, so immediate loads also protect it from eviction.
    std::shared_ptr<Engine::AssetBundle> bundle = bundleName.empty() ? nullptr : GetBundle(bundleName, 0);
    if (!bundle) {
        if (traced)
            CoreLogger::LogDebug(module, "unable to obtain bundle " + bundleName + " from cache; loading " + path +
                                             " locally in " + took());
        return Engine::Resources::LoadKind(kind, path);
    }
    std::shared_ptr<void> asset = bundle->LoadAssetKind(kind, GetAssetName(path));
    if (traced)
        CoreLogger::LogDebug(module, "resource " + path + " requested immediately, loaded from bundle " + bundleName +
                                         " in " + took());
    return asset;
}

} // namespace Vostrel
