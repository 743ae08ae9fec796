/*
 * Turns a bundle's data and its location into an opened engine bundle and keeps that bundle open
 * by a reference count. The bundle unit makes a holder once the location is loaded, and the holder
 * asks the location either to open the bundle directly or to make a request. A request ticks
 * through the dependencies first and then its own main step, which reads a file, downloads, or
 * fetches a tagged pack and opens a file from it. LoadFinish collects the bundle, and the holder
 * starts its count at one. UnloadProcess closes the bundle when the count is back at zero.
 */
#include "studio/resources/AssetBundleHolder.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "studio/resources/LocationHolders.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"

#include <algorithm>
#include <set>

namespace Quorvane::ResourceManagement {

namespace {
std::string Flag(bool value) { return value ? "True" : "False"; }
} // namespace

// ---- location holders and their requests ----

ResourceODRRequest::ResourceODRRequest(std::vector<std::string> tags, bool isVirtual) : m_isVirtual(isVirtual)
{
    // The error is set at construction, so whoever waits for this request ends in the failure
    // branch, as LocationODRLoadRequest::LoadFinish does. The log names just the first tag.
    SetError("this platform NOT be supported.");
    Engine::Debug::LogError(ClassName() + "->New: tags [" + (tags.empty() ? std::string() : tags.front()) +
                            "], isVirtual [" + Flag(isVirtual) + "], error [" + Error() + "]");
}

namespace {
// Packs the editor has already fetched in this run, by tag.
std::set<std::string>& DownloadedVirtualTags()
{
    // Built on first use, so it does not depend on the order in which statics of different source
    // files are initialised. The one set is shared by all callers until ResetVirtualTags empties
    // it.
    static std::set<std::string> tags;
    return tags;
}
} // namespace

// Keeps the order of the tags and does not mark them, so a repeated tag stays repeated: with b
// already fetched, {a, b, a} gives {a, a}. Marking waits for OnVirtualTagsDownloadFinish.
std::vector<std::string> ResourceODRLocation::CollectUnDownloadedVirtualTags(const std::vector<std::string>& tags)
{
    std::vector<std::string> kept;
    for (const std::string& tag : tags) {
        if (DownloadedVirtualTags().count(tag))
            continue;
        ResourceDebug::Log("ResourceODRLocation->CollectUnDownloadedVirtualTags: [" + tag + "]");
        kept.push_back(tag);
    }
    return kept;
}

void ResourceODRLocation::OnVirtualTagsDownloadFinish(const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags) {
        DownloadedVirtualTags().insert(tag);
        ResourceDebug::Log("ResourceODRLocation->OnVirtualTagsDownloadFinish: [" + tag + "]");
    }
}

void ResourceODRLocation::ResetVirtualTags() { DownloadedVirtualTags().clear(); }

std::shared_ptr<ResourceODRRequest> ResourceODRLocation::PreloadAsync(std::vector<std::string> tags)
{
    if (!Engine::Application::IsEditor())
        return std::make_shared<ResourceODRRequest>(std::move(tags), false);
    // In the editor the packs are fetched as virtual ones, each tag once per run.
    tags = CollectUnDownloadedVirtualTags(tags);
    // The list is copied, not moved, into the request because the callback below captures the same
    // filtered tags. They are recorded only after a finish without error, so tags of a failed
    // fetch are asked for again next time.
    auto request = std::make_shared<ResourceODRRequest>(tags, true);
    request->AddOnCompleted([tags](LoadRequest& finished) {
        if (!finished.HasError() && static_cast<ResourceODRRequest&>(finished).IsVirtual())
            OnVirtualTagsDownloadFinish(tags);
    });
    return request;
}

// The pack is requested with the member `_odrTag`, since the parameter has been moved from by
// then. This needs `_odrTag` to be declared before `_odrRequest`, because members are initialised
// in the order of declaration.
LocationODRLoadRequest::LocationODRLoadRequest(LocationHolder* holder, std::string odrTag)
    : LocationLoadRequest(holder), _odrTag(std::move(odrTag)), _odrRequest(ResourceODRLocation::PreloadAsync({_odrTag}))
{
}

float LocationODRLoadRequest::RequestProgress()
{
    return _odrRequest->IsDone() ? 1.0f : _odrRequest->RequestProgress();
}

// The two answers are opposite: MoveNext is true while there is more to wait for, LoadTick is true
// once the waiting is over.
bool LocationODRLoadRequest::LoadTick() { return !_odrRequest->MoveNext(); }

bool LocationODRLoadRequest::LoadFinish()
{
    ResourceDebug::Log(ClassName() + "->LoadFinish: odr " + _odrTag);
    if (!_odrRequest->HasError())
        return true;
    // The pack's error is handed on, so that whoever watches this request sees the cause without
    // knowing about the inner one.
    SetError(_odrRequest->Error());
    return false;
}

void LocationODRLoadRequest::Dispose() { ResourceDebug::Log(ClassName() + "->Dispose: odr " + _odrTag); }

std::string StreamingLocationHolder::GetAssetBundlePath(const std::string& name) const
{
    return ResourceSettings::Join(_rootPath, name);
}

std::shared_ptr<Engine::AssetBundle> StreamingLocationHolder::LoadAssetBundle(AssetBundleHolder& holder)
{
    return Engine::AssetBundle::LoadFromFile(GetAssetBundlePath(holder.Name()));
}

std::shared_ptr<AssetBundleLoadRequest>
StreamingLocationHolder::LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder)
{
    return std::make_shared<AssetBundlePathLoadRequest>(holder, GetAssetBundlePath(holder->Name()));
}

std::string ServerLocationHolder::GetAssetBundleUri(const std::string& name) const
{
    return ResourceSettings::Join(_rootUri, name);
}

// An empty answer means the download may start; otherwise the text is the reason for refusing.
// Nothing is raised here: the reason travels inside the request, which then fails like any other
// load. The bundle id is judged first, then the root.
std::string ServerLocationHolder::RefusalOf(const std::string& rootUri, const std::string& name)
{
    if (!ConfigData::IsPlainBundleId(name))
        return "asset bundle id [" + name + "] is NOT a plain name.";
    if (rootUri.starts_with("https://"))
        return {};
    for (const char* loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix = loopback;
        // The character after the loopback prefix must end the host name. Followed by ":8080" or
        // "/bundles" the root is accepted, while ".example" makes it a different host and it is
        // refused.
        if (rootUri.starts_with(prefix) &&
            (rootUri.size() == prefix.size() || rootUri[prefix.size()] == ':' || rootUri[prefix.size()] == '/'))
            return {};
    }
    return "server root [" + rootUri + "] is NOT https.";
}

std::shared_ptr<AssetBundleLoadRequest>
ServerLocationHolder::LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder)
{
    return std::make_shared<AssetBundleUriLoadRequest>(holder, GetAssetBundleUri(holder->Name()),
                                                       RefusalOf(_rootUri, holder->Name()));
}

std::string ODRLocationHolder::GetAssetBundleResourcePath(const std::string& name) const
{
    return ResourceODRLocation::GetResourcePath(_odrTag, name);
}

std::shared_ptr<Engine::AssetBundle> ODRLocationHolder::LoadAssetBundle(AssetBundleHolder& holder)
{
    return Engine::AssetBundle::LoadFromFile(GetAssetBundleResourcePath(holder.Name()));
}

std::shared_ptr<AssetBundleLoadRequest>
ODRLocationHolder::LoadAssetBundleAsync(const std::shared_ptr<AssetBundleHolder>& holder)
{
    const std::string path = GetAssetBundleResourcePath(holder->Name());
    auto request = std::make_shared<AssetBundleODRLoadRequest>(holder, path, _odrTag);
    // Both captures are weak. The request stores this callback, so a strong pointer to itself
    // would form a cycle that never frees it, and a strong one to the holder would keep the holder
    // alive through its request.
    std::weak_ptr<AssetBundleODRLoadRequest> weak = request;
    std::weak_ptr<AssetBundleHolder> weakHolder = holder;
    const std::string className = ClassName();
    request->AddOnCompleted([weak, weakHolder, className, path](LoadRequest& finished) {
        auto self = weak.lock();
        auto bundleHolder = weakHolder.lock();
        const bool same = self && &finished == static_cast<LoadRequest*>(self.get());
        ResourceDebug::Log(className + "->LoadAssetBundleAsync: request finish: name " +
                           (bundleHolder ? bundleHolder->Name() : std::string()) + ", same " + Flag(same) + ", done " +
                           Flag(finished.IsDone()) + ", path " + path);
        if (same && bundleHolder)
            bundleHolder->AddOnUnload([weak] {
                // The request may be gone long before the bundle is unloaded; then there is
                // nothing to do.
                if (auto request = weak.lock())
                    request->MainDispose();
            });
    });
    return request;
}

std::shared_ptr<LocationHolder> LocationUnit::CreateHolder(const LocationData& data)
{
    switch (data.Location) {
    case LocationType::Streaming:
        return std::make_shared<StreamingLocationHolder>(ResourceStreamingLocation::RuntimeAssetBundleFullRootPath());
    case LocationType::Server:
        return std::make_shared<ServerLocationHolder>(ResourceServerLocation::AssetBundleFullRootUri());
    case LocationType::ODR:
        return std::make_shared<ODRLocationHolder>(data.Id);
    }
    // Reached by a location value outside the three cases; the caller gets no holder.
    return nullptr;
}

// ---- bundle requests ----

AssetBundleLoadRequest::AssetBundleLoadRequest(std::shared_ptr<AssetBundleHolder> holder) : _holder(holder)
{
    // A missing or empty list makes no group, and the null `_dependenciesRequest` then counts as
    // finished with progress 1. The holder is kept weakly, so methods that need it later must lock
    // it and cope with its absence.
    const auto& dependencies = holder->Dependencies();
    if (dependencies && !dependencies->empty())
        _dependenciesRequest = std::make_shared<GroupLoadRequest<std::shared_ptr<AssetBundleHolder>>>(
            *dependencies, [](const std::shared_ptr<AssetBundleHolder>& dependency) -> std::shared_ptr<LoadRequest> {
                return dependency ? dependency->LoadAsync() : nullptr;
            });
}

float AssetBundleLoadRequest::DependenciesProgress()
{
    return !_dependenciesRequest || _dependenciesRequest->IsDone() ? 1.0f : _dependenciesRequest->RequestProgress();
}

bool AssetBundleLoadRequest::DependenciesLoadTick()
{
    return !_dependenciesRequest || !_dependenciesRequest->MoveNext();
}

void AssetBundleLoadRequest::DependenciesAbort()
{
    if (_dependenciesRequest)
        _dependenciesRequest->Abort();
}

// Counts a reference on each dependency that is loaded at this moment. One that failed to load is
// passed over and does not by itself make this bundle fail.
void AssetBundleLoadRequest::ReferenceDependencies()
{
    auto holder = _holder.lock();
    if (!holder)
        return;
    if (const auto& dependencies = holder->Dependencies())
        for (const auto& dependency : *dependencies)
            if (dependency && dependency->IsLoaded())
                dependency->Reference();
}

// The dependencies fill the first half and the main step the second. Dependencies at 0.6 give 0.3;
// a main step at 0.5 gives (0.5 + 1) * 0.5 = 0.75.
float AssetBundleLoadRequest::RequestProgress()
{
    if (_isDependenciesLoading)
        return (!_dependenciesRequest || _dependenciesRequest->IsDone() ? 1.0f : DependenciesProgress()) * 0.5f;
    return (MainRequestProgress() + 1.0f) * 0.5f;
}

bool AssetBundleLoadRequest::LoadTick()
{
    // An abort during the dependency phase ends the load here, before InitMainRequest, so no main
    // step is ever started for it.
    if (m_aborted && _isDependenciesLoading)
        return true;
    if (_isDependenciesLoading) {
        if (!DependenciesLoadTick())
            return false;
        // Clearing the flag in the same tick makes the main step start exactly once. It must not
        // start earlier, because the dependencies have to be finished first.
        InitMainRequest();
        _isDependenciesLoading = false;
    }
    return MainLoadTick();
}

bool AssetBundleLoadRequest::LoadFinish()
{
    // Collected even after an abort, since the main step may have opened a bundle that has to be
    // closed below. After an abort in the dependency phase there was no main step, so each
    // MainLoadFinish must cope with its request being null.
    m_asset = MainLoadFinish();
    if (m_aborted) {
        // Nobody waits for an aborted load: a bundle it still opened is closed again, so that the
        // next load of the same bundle can open it.
        if (m_asset)
            m_asset->Unload(true);
        m_asset.reset();
        SetError("load aborted.");
    }
    // A bundle that did not open keeps no reference on its dependencies.
    if (m_asset)
        ReferenceDependencies();
    auto holder = _holder.lock();
    ResourceDebug::Log(ClassName() + "->LoadFinish: name [" + (holder ? holder->Name() : std::string()) +
                       "], finished [" + Flag(m_asset != nullptr) + "]");
    return m_asset != nullptr;
}

// Only marks the load and stops what can be stopped. The request must still be ticked until
// LoadFinish, which discards the result. Once done, a call changes nothing, so a bundle already
// delivered is not affected.
void AssetBundleLoadRequest::Abort()
{
    if (IsDone())
        return;
    m_aborted = true;
    if (_isDependenciesLoading)
        DependenciesAbort();
    else
        MainAbort();
}

AssetBundlePathLoadRequest::AssetBundlePathLoadRequest(std::shared_ptr<AssetBundleHolder> holder, std::string path)
    : AssetBundleLoadRequest(std::move(holder)), _path(std::move(path))
{
}

void AssetBundlePathLoadRequest::InitMainRequest() { _mainRequest = Engine::AssetBundle::LoadFromFileAsync(_path); }

float AssetBundlePathLoadRequest::MainRequestProgress() { return _mainRequest ? _mainRequest->Progress() : 0.0f; }

// No engine request counts as finished, so the load moves on to MainLoadFinish instead of waiting
// forever.
bool AssetBundlePathLoadRequest::MainLoadTick() { return !_mainRequest || _mainRequest->IsDone(); }

std::shared_ptr<Engine::AssetBundle> AssetBundlePathLoadRequest::MainLoadFinish()
{
    // A dynamic_cast of a null pointer gives null, so one test covers both a request that was
    // never started and one of another type.
    auto* request = dynamic_cast<Engine::AssetBundle::CreateRequest*>(_mainRequest.get());
    return request ? request->Bundle() : nullptr;
}

AssetBundleUriLoadRequest::AssetBundleUriLoadRequest(std::shared_ptr<AssetBundleHolder> holder, std::string uri,
                                                     std::string refusal)
    : AssetBundleLoadRequest(std::move(holder)), _uri(std::move(uri)), m_refusal(std::move(refusal))
{
}

AssetBundleUriLoadRequest::~AssetBundleUriLoadRequest() = default;

void AssetBundleUriLoadRequest::InitMainRequest()
{
    // A refused download sends nothing and leaves both requests null. MainLoadTick then reports
    // the end at once, and MainLoadFinish turns the reason into the request's error.
    if (!m_refusal.empty()) {
        Engine::Debug::LogError(ClassName() + "->InitMainRequest: " + m_refusal);
        return;
    }
    m_webRequest = Engine::WebRequest::GetAssetBundle(_uri);
    _mainRequest = m_webRequest->SendWebRequest();
}

float AssetBundleUriLoadRequest::MainRequestProgress() { return _mainRequest ? _mainRequest->Progress() : 0.0f; }

bool AssetBundleUriLoadRequest::MainLoadTick() { return !_mainRequest || _mainRequest->IsDone(); }

std::shared_ptr<Engine::AssetBundle> AssetBundleUriLoadRequest::MainLoadFinish()
{
    if (!m_refusal.empty()) {
        SetError(m_refusal);
        return nullptr;
    }
    if (!m_webRequest)
        return nullptr;
    const long status = m_webRequest->ResponseCode();
    // A transfer can succeed and still bring an error page, so the status must also lie from 200
    // to 299: 404 or 304 fails here and its body is not taken for a bundle.
    if (m_webRequest->Result() != Engine::WebRequestResult::Success || status < 200 || status >= 300) {
        SetError("download failed: status [" + std::to_string(status) + "], error [" + m_webRequest->Error() + "].");
        return nullptr;
    }
    return m_webRequest->AssetBundleContent();
}

void AssetBundleUriLoadRequest::MainAbort()
{
    if (m_webRequest)
        m_webRequest->Abort();
}

AssetBundleODRLoadRequest::AssetBundleODRLoadRequest(std::shared_ptr<AssetBundleHolder> holder, std::string resPath,
                                                     std::string odrTag)
    : AssetBundleLoadRequest(std::move(holder)), _odrTag(std::move(odrTag)), _resPath(std::move(resPath))
{
}

void AssetBundleODRLoadRequest::InitMainRequest()
{
    // Two steps: fetch the pack, then open the bundle file from OnODRRequestCompleted. The member
    // is set before the listener is added because the callback compares the finished request with
    // it. The listener's id is kept so that completion or MainAbort can remove it.
    _mainOdrRequest = ResourceODRLocation::PreloadAsync({_odrTag});
    m_odrListener = _mainOdrRequest->AddOnCompleted([this](LoadRequest& request) { OnODRRequestCompleted(request); });
    ResourceDebug::Log(ClassName() + "->InitMainRequest: odrTag [" + _odrTag + "]");
}

void AssetBundleODRLoadRequest::OnODRRequestCompleted(LoadRequest& request)
{
    if (&request != static_cast<LoadRequest*>(_mainOdrRequest.get()))
        return;
    ResourceDebug::Log(ClassName() + "->OnODRRequestCompleted: isDone [" + Flag(request.IsDone()) + "], error [" +
                       request.Error() + "]");
    _mainOdrRequest->RemoveOnCompleted(m_odrListener);
    // The file is opened only once its pack has arrived. After an error `_mainResRequest` stays
    // null, which MainLoadTick reads as finished and MainLoadFinish as no bundle.
    if (!request.HasError()) {
        ResourceDebug::Log(ClassName() + "->OnODRRequestCompleted: LoadFromFileAsync [" + _resPath + "]");
        _mainResRequest = Engine::AssetBundle::LoadFromFileAsync(_resPath);
    } else {
        SetError(request.Error());
    }
}

// Pack and file weigh half each. A pack at 0.4 with no file yet gives 0.2; a finished pack with
// the file at 0.5 gives 0.75, which RequestProgress then maps to 0.875 of the whole load.
float AssetBundleODRLoadRequest::MainRequestProgress()
{
    const float file = _mainResRequest ? _mainResRequest->Progress() : 0.0f;
    const float pack = !_mainOdrRequest || _mainOdrRequest->IsDone() ? 1.0f : _mainOdrRequest->RequestProgress();
    return (file + pack) * 0.5f;
}

bool AssetBundleODRLoadRequest::MainLoadTick()
{
    // While the pack is on its way the file is not looked at, since a null file request would pass
    // for finished. IsDone is asked first so that a finished pack is not advanced again.
    if (_mainOdrRequest && !_mainOdrRequest->IsDone() && _mainOdrRequest->MoveNext())
        return false;
    return !_mainResRequest || _mainResRequest->IsDone();
}

std::shared_ptr<Engine::AssetBundle> AssetBundleODRLoadRequest::MainLoadFinish()
{
    if (!_mainResRequest)
        return nullptr;
    const auto& bundle = _mainResRequest->Bundle();
    ResourceDebug::Log(ClassName() + "->MainLoadFinish: odrTag [" + _odrTag + "] isDone [" +
                       Flag(_mainResRequest->IsDone()) + "], name [" + (bundle ? bundle->Name() : "null") + "]");
    return bundle;
}

void AssetBundleODRLoadRequest::MainAbort()
{
    if (!_mainOdrRequest)
        return;
    // Without the listener, a pack that still arrives no longer opens the file. If the file is
    // already being opened, that goes on, and LoadFinish closes the bundle.
    _mainOdrRequest->RemoveOnCompleted(m_odrListener);
    ResourceDebug::Log(ClassName() + "->MainAbort: odrTag [" + _odrTag + "] dispose");
}

void AssetBundleODRLoadRequest::MainDispose()
{
    if (_mainOdrRequest)
        ResourceDebug::Log(ClassName() + "->MainDispose: odrTag [" + _odrTag + "] dispose");
}

// ---- the bundle holder ----

AssetBundleHolder::AssetBundleHolder(std::string name, Dependencies_t dependencies,
                                     std::shared_ptr<LocationHolder> inLocation)
    : m_name(std::move(name)), m_dependencies(std::move(dependencies)), _inLocation(std::move(inLocation))
{
}

// References count only while a bundle is open; on a holder without one the call is ignored.
void AssetBundleHolder::Reference()
{
    if (!m_entity)
        return;
    ++m_referenceCount;
    ResourceDebug::Log(ClassName() + "->Reference: [" + m_name + "] count (" + std::to_string(m_referenceCount) + ")");
}

// Lowers the count and nothing more: even at zero the bundle stays open, because closing belongs
// to UnloadProcess. The count never goes below zero.
void AssetBundleHolder::UnReference()
{
    if (!m_entity || m_referenceCount <= 0)
        return;
    --m_referenceCount;
    ResourceDebug::Log(ClassName() + "->UnReference: [" + m_name + "] count (" + std::to_string(m_referenceCount) +
                       ")");
}

// Sets the count instead of raising it: whoever opened the bundle holds the first reference. After
// a failed open the count is left alone.
void AssetBundleHolder::InitReference()
{
    if (m_entity)
        m_referenceCount = 1;
}

// Returns just the dependencies that were loaded before and got one more reference here, so that
// LoadProcess can take exactly those back. The others are loaded now and are not in the list.
std::vector<std::shared_ptr<AssetBundleHolder>> AssetBundleHolder::LoadDependencies()
{
    std::vector<std::shared_ptr<AssetBundleHolder>> referenced;
    if (!m_dependencies)
        return referenced;
    for (const auto& dependency : *m_dependencies) {
        if (!dependency)
            continue;
        if (dependency->IsLoaded()) {
            dependency->Reference();
            referenced.push_back(dependency);
        } else {
            dependency->Load();
        }
    }
    return referenced;
}

// Goes through Unload because UnReference would lower the count and leave the dependency's bundle
// open.
void AssetBundleHolder::UnloadDependencies()
{
    if (m_dependencies)
        for (const auto& dependency : *m_dependencies)
            if (dependency)
                dependency->Unload();
}

// An empty callback is not stored and gets 0. Otherwise the returned id is what RemoveOnUnload
// needs; an id that is not in the list removes nothing there.
uint64_t AssetBundleHolder::AddOnUnload(std::function<void()> callback)
{
    if (!callback)
        return 0;
    uint64_t id = m_nextCallbackId++;
    m_onUnload.emplace_back(id, std::move(callback));
    return id;
}

void AssetBundleHolder::RemoveOnUnload(uint64_t id)
{
    std::erase_if(m_onUnload, [id](const auto& entry) { return entry.first == id; });
}

bool AssetBundleHolder::IsSyncLoadSupported() { return _inLocation && _inLocation->IsAssetBundleSyncLoadSupported(); }

bool AssetBundleHolder::LoadProcess()
{
    auto referenced = LoadDependencies();
    m_entity = _inLocation->LoadAssetBundle(*this);
    // Must follow the assignment of `m_entity`, because it does nothing without a bundle. If the
    // open failed, the references added above are given back.
    InitReference();
    if (!m_entity)
        for (const auto& dependency : referenced)
            dependency->UnReference();
    return m_entity != nullptr;
}

// True means the bundle is closed, false that others still hold it. With a count of 2, the first
// call leaves 1 and returns false; the second reaches 0, closes the bundle, runs the callbacks and
// returns true. A count already at zero returns true without touching the dependencies or the
// callbacks.
bool AssetBundleHolder::UnloadProcess()
{
    if (m_referenceCount <= 0)
        return true;
    UnloadDependencies();
    // Has to come before `m_entity` is reset, since UnReference ignores a holder without a bundle.
    UnReference();
    if (m_referenceCount > 0)
        return false;
    if (m_entity) {
        m_entity->Unload(true);
        m_entity.reset();
    }
    // Loops over a copy, so a callback may add or remove registrations without invalidating the
    // iteration.
    auto callbacks = m_onUnload;
    for (auto& [id, callback] : callbacks)
        callback();
    return true;
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundleHolder::CreateLoadRequest()
{
    if (!_inLocation)
        return nullptr;
    // Works only for a holder owned by a shared_ptr, as CreateHolder makes it; on any other object
    // shared_from_this throws.
    auto self = std::static_pointer_cast<AssetBundleHolder>(shared_from_this());
    return _inLocation->LoadAssetBundleAsync(self);
}

// A failed request brings a null asset, and InitReference then leaves the count as it was.
void AssetBundleHolder::OnLoadRequestReceived(AssetBundleLoadRequest& request)
{
    m_entity = request.Asset();
    InitReference();
}

// ---- the bundle unit ----

AssetBundleHolder::Dependencies_t
AssetBundleUnit::GetDependencies(const std::optional<std::vector<AssetBundleData*>>& datas)
{
    // No list stays no list, which differs from an empty one. Null entries and dependencies
    // without a holder are dropped, so the result can be shorter than the data.
    if (!datas)
        return std::nullopt;
    std::vector<std::shared_ptr<AssetBundleHolder>> holders;
    for (AssetBundleData* data : *datas)
        if (data)
            if (auto holder = GetOrCreateHolder(*data))
                holders.push_back(std::move(holder));
    return holders;
}

std::shared_ptr<AssetBundleHolder> AssetBundleUnit::CreateHolder(const AssetBundleData& data)
{
    const std::string locationId = data.InLocation ? data.InLocation->Id : std::string();
    // The location must have been loaded before its bundles are asked for. Otherwise no holder is
    // made, and a bundle that depends on this one gets its dependency list without it.
    auto location = ResourceManager::GetLoadedLocationHolder(locationId);
    if (!location) {
        ResourceDebug::Log(ClassName() + "->CreateHolder: can NOT create asset bundle holder because location [" +
                           locationId + "] not be loaded.");
        return nullptr;
    }
    return std::make_shared<AssetBundleHolder>(data.Id, GetDependencies(data.DependencyDatas), std::move(location));
}

} // namespace Quorvane::ResourceManagement
