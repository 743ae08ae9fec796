/*
 * Ticks a load request and settles its outcome: the tick that finds the work ready marks it done,
 * runs the finishing step, fixes the error text and then tells the listeners. The two asset
 * requests below plug into that through LoadTick and AssetLoadFinish; for both, a null asset is
 * what becomes the failure.
 */
#include "studio/resources/LoadRequest.h"

#include "engine/core/Debug.h"
#include "engine/resources/AssetBundle.h"

#include <algorithm>
#include <exception>

namespace Quorvane::ResourceManagement {

uint64_t LoadRequest::AddOnCompleted(Listener listener)
{
    if (!listener)
        return 0;
    if (m_isDone) {
        listener(*this);
        return 0;
    }
    uint64_t id = m_nextListenerId++;
    _onCompleted.emplace_back(id, std::move(listener));
    return id;
}

void LoadRequest::RemoveOnCompleted(uint64_t id)
{
    auto it = std::find_if(_onCompleted.begin(), _onCompleted.end(), [id](const auto& e) { return e.first == id; });
    if (it != _onCompleted.end())
        _onCompleted.erase(it);
}

bool LoadRequest::MoveNext()
{
    if (!LoadTick())
        return true;
    // Set before the listeners run, so one added by a listener is called at once; stored instead,
    // it would miss the copy being walked.
    m_isDone = true;
    // A reason given through SetError is kept; the general text only fills in when the step fails
    // without one.
    if (!LoadFinish() && m_error.empty())
        m_error = "load finish [failed].";
    ResourceDebug::Log(ClassName() + "->MoveNext: load finish: error [" + m_error + "]");
    // A copy: a listener may remove itself or others while the list is walked.
    auto listeners = _onCompleted;
    for (auto& [id, listener] : listeners) {
        // A throwing listener must not keep the later ones from hearing of the finish.
        try {
            listener(*this);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, ClassName() + "->MoveNext: completion listener");
        } catch (...) {
            Engine::Debug::LogError(ClassName() + "->MoveNext: completion listener failed");
        }
    }
    return false;
}

ResourceDefaultLoadRequest::ResourceDefaultLoadRequest(const std::string& path, ResourceType type)
    : ResourceLoadRequest(std::move(type))
{
    // Built-in resources are read at once; the operation is complete when it is handed back.
    m_loaded = Engine::Resources::LoadKind(Type().kind, path);
    _request = Engine::AsyncOperation::CreateCompleted();
}

float ResourceDefaultLoadRequest::RequestProgress() { return _request->Progress(); }

bool ResourceDefaultLoadRequest::LoadTick() { return _request->IsDone(); }

std::shared_ptr<void> ResourceDefaultLoadRequest::AssetLoadFinish() { return m_loaded; }

ResourceInAssetBundleLoadRequest::ResourceInAssetBundleLoadRequest(const std::string& name, ResourceType type,
                                                                   const std::shared_ptr<Engine::AssetBundle>& bundle)
    : ResourceLoadRequest(std::move(type))
{
    // The parameter has been moved into the base, so the kind is read back through Type(). Without
    // a bundle the request ends at its first tick with an error.
    if (bundle)
        _request = bundle->LoadAssetKindAsync(Type().kind, name);
}

float ResourceInAssetBundleLoadRequest::RequestProgress() { return _request ? _request->Progress() : 1.0f; }

bool ResourceInAssetBundleLoadRequest::LoadTick() { return !_request || _request->IsDone(); }

std::shared_ptr<void> ResourceInAssetBundleLoadRequest::AssetLoadFinish()
{
    auto* request = dynamic_cast<Engine::AssetBundle::AssetRequest*>(_request.get());
    return request ? request->Asset<void>() : nullptr;
}

} // namespace Quorvane::ResourceManagement
