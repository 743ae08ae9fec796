#pragma once

// The generic pieces of resource loading. A LoadRequest is a small state machine ticked once a
// frame (MoveNext) until it finishes, then it reports to its completion listeners; a routine waits
// on one by yielding it. A LoadHolder owns one loadable thing and loads it at once or through a
// request; a LoadHolderUnit maps configuration ids to holders, which live as long as the unit. A
// GroupLoadRequest runs the requests of a list one after another and collects their errors.
//
// MoveNext does not look at IsDone first: ticking a finished request again runs the finishing
// step, its log and the listeners again. One driver ticks a request: the routine that yields it,
// or the request that encloses it. Main thread only.

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "framework/core/Dictionary.h"
#include "platform/ioc/TypeName.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AssetBundle;
}

namespace Quorvane::ResourceManagement {

class LoadRequest : public Engine::CustomYieldInstruction {
public:
    using Listener = std::function<void(LoadRequest&)>;

    bool IsDone() const { return m_isDone; }
    const std::string& Error() const { return m_error; }
    bool HasError() const { return !m_error.empty(); }
    // 1 once done, else the request's own progress.
    float Progress() { return m_isDone ? 1.0f : RequestProgress(); }

    // A finished request calls the listener at once and keeps it not (the answer is 0); otherwise
    // it is kept, in order, until removed by its id.
    uint64_t AddOnCompleted(Listener listener);
    void RemoveOnCompleted(uint64_t id);

    // One tick; true while the request is still running.
    virtual bool MoveNext();
    // The routine-iterator protocol: a waiting routine resumes on the next frame.
    std::nullptr_t Current() const { return nullptr; }
    void Reset() {}
    bool KeepWaiting() override { return MoveNext(); }

    virtual float RequestProgress() = 0;
    virtual bool LoadTick() = 0;
    virtual bool LoadFinish() = 0;
    virtual void Abort() = 0;

    std::string ClassName() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }

protected:
    void SetError(std::string error) { m_error = std::move(error); }

private:
    bool m_isDone = false;
    std::string m_error;
    std::vector<std::pair<uint64_t, Listener>> _onCompleted;
    uint64_t m_nextListenerId = 1;
};

// Loads one asset.
class ResourceLoadRequest : public LoadRequest {
public:
    const std::shared_ptr<void>& Asset() const { return m_asset; }
    template <class T> std::shared_ptr<T> AssetAs() const { return std::static_pointer_cast<T>(m_asset); }
    const ResourceType& Type() const { return m_type; }

    bool LoadFinish() override
    {
        m_asset = AssetLoadFinish();
        return m_asset != nullptr;
    }
    void Abort() override {}
    virtual std::shared_ptr<void> AssetLoadFinish() = 0;

protected:
    explicit ResourceLoadRequest(ResourceType type) : m_type(std::move(type)) {}

private:
    ResourceType m_type;
    std::shared_ptr<void> m_asset;
};

// A built-in resource by path and type.
class ResourceDefaultLoadRequest final : public ResourceLoadRequest {
public:
    ResourceDefaultLoadRequest(const std::string& path, ResourceType type);
    float RequestProgress() override;
    bool LoadTick() override;
    std::shared_ptr<void> AssetLoadFinish() override;

private:
    std::shared_ptr<Engine::AsyncOperation> _request;
    std::shared_ptr<void> m_loaded;
};

// A named asset of a loaded bundle.
class ResourceInAssetBundleLoadRequest final : public ResourceLoadRequest {
public:
    ResourceInAssetBundleLoadRequest(const std::string& name, ResourceType type,
                                     const std::shared_ptr<Engine::AssetBundle>& bundle);
    float RequestProgress() override;
    bool LoadTick() override;
    std::shared_ptr<void> AssetLoadFinish() override;

private:
    std::shared_ptr<Engine::AsyncOperation> _request; // an AssetBundle::AssetRequest; null without a bundle
};

// Runs the requests its provide function makes for a list of items, one after another; items
// that give no request (already loaded) are skipped. The group itself always succeeds: each
// failed member adds the line "<index>: error [<error>].\n" to Error.
template <class T> class GroupLoadRequest final : public LoadRequest {
public:
    using ProvideFunc = std::function<std::shared_ptr<LoadRequest>(const T&)>;

    GroupLoadRequest(std::vector<T> providers, ProvideFunc provideFunc)
        : _providers(std::move(providers)), _provideFunc(std::move(provideFunc))
    {
        ProvideNextRequest();
    }

    float RequestProgress() override
    {
        if (!_currRequest)
            return 1.0f;
        return (_currRequest->Progress() + static_cast<float>(_currProviderIndex)) /
               static_cast<float>(_providers.size());
    }
    bool LoadTick() override
    {
        if (!_currRequest)
            return true;
        const std::string index = std::to_string(_currProviderIndex);
        if (_currRequest->MoveNext()) {
            ResourceDebug::Log(ClassName() + "->LoadTick: index [" + index + "] - progress [" +
                               std::to_string(_currRequest->Progress()) + "]");
            return false;
        }
        ResourceDebug::Log(ClassName() + "->LoadTick: finish index [" + index + "]: - progress [" +
                           std::to_string(_currRequest->Progress()) + "], error [" + _currRequest->Error() + "]");
        if (_currRequest->HasError())
            SetError(Error() + index + ": error [" + _currRequest->Error() + "].\n");
        ProvideNextRequest();
        return false;
    }
    bool LoadFinish() override
    {
        ResourceDebug::Log(ClassName() + "-LoadFinish: error [" + Error() + "]");
        return true;
    }
    void Abort() override
    {
        if (_currRequest)
            _currRequest->Abort();
        _currRequest.reset();
    }

private:
    void ProvideNextRequest()
    {
        _currRequest.reset();
        while (++_currProviderIndex < static_cast<int>(_providers.size())) {
            _currRequest = _provideFunc ? _provideFunc(_providers[static_cast<size_t>(_currProviderIndex)]) : nullptr;
            if (_currRequest)
                return;
            ResourceDebug::Log(ClassName() + "-ProvideNextRequest: get null request from provider [" +
                               std::to_string(_currProviderIndex) + "], maybe already loaded, skipped ...");
        }
        _currProviderIndex = static_cast<int>(_providers.size());
        ResourceDebug::Log(ClassName() + "-ProvideNextRequest: all requests be provided.");
    }

    std::vector<T> _providers;
    ProvideFunc _provideFunc;
    int _currProviderIndex = -1;
    std::shared_ptr<LoadRequest> _currRequest;
};

// Owns one loadable thing: unloaded, loading (a pending request), or loaded.
template <class TRequest> class LoadHolder : public std::enable_shared_from_this<LoadHolder<TRequest>> {
public:
    virtual ~LoadHolder() = default;

    bool IsLoaded() const { return m_isLoaded; }
    bool IsLoading() const { return _loadRequest != nullptr; }

    // Synchronous load; whether the holder is loaded.
    bool Load()
    {
        if (m_isLoaded)
            return true;
        if (_loadRequest) {
            ResourceDebug::Log(ClassName() + "->Load: async request is loading. ");
            return false;
        }
        if (!IsSyncLoadSupported()) {
            ResourceDebug::Log(ClassName() + "->Load: synchronous load is NOT supported. ");
            return false;
        }
        m_isLoaded = LoadProcess();
        return m_isLoaded;
    }

    // The request that loads the holder (the pending one when loading), or null when loaded.
    // The caller drives it.
    std::shared_ptr<TRequest> LoadAsync()
    {
        if (m_isLoaded)
            return nullptr;
        if (_loadRequest)
            return _loadRequest;
        auto request = CreateLoadRequest();
        if (!request)
            return nullptr;
        _loadRequest = request;
        std::weak_ptr<LoadHolder> self = this->weak_from_this();
        TRequest* pending = request.get();
        request->AddOnCompleted([self, pending](LoadRequest& finished) {
            if (auto holder = self.lock())
                holder->OnLoadRequestCompleted(pending, finished);
        });
        return request;
    }

    // Aborts a pending request (its later completion is ignored), else unloads when loaded.
    void Unload()
    {
        if (_loadRequest) {
            auto request = std::move(_loadRequest);
            request->Abort();
            return;
        }
        if (m_isLoaded && UnloadProcess())
            m_isLoaded = false;
    }
    virtual void Dispose() { Unload(); }

    std::string ClassName() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }

protected:
    virtual bool IsSyncLoadSupported() = 0;
    virtual bool LoadProcess() = 0;
    virtual bool UnloadProcess() = 0;
    virtual std::shared_ptr<TRequest> CreateLoadRequest() = 0;
    virtual void OnLoadRequestReceived(TRequest& request) = 0;

private:
    void OnLoadRequestCompleted(TRequest* pending, LoadRequest& finished)
    {
        if (!_loadRequest || _loadRequest.get() != pending || &finished != static_cast<LoadRequest*>(pending))
            return;
        auto request = _loadRequest; // kept alive through the handler
        m_isLoaded = request->IsDone() && !request->HasError();
        OnLoadRequestReceived(*request);
        _loadRequest.reset();
    }

    bool m_isLoaded = false;
    std::shared_ptr<TRequest> _loadRequest;
};

// Configuration ids to holders, created on first use and never removed.
template <class THolder, class TRequest, class TData> class LoadHolderUnit {
public:
    virtual ~LoadHolderUnit() = default;

    std::shared_ptr<THolder> GetOrCreateHolder(const TData& data)
    {
        if (const auto* found = _loadHolderDic.Find(data.Id))
            return *found;
        auto holder = CreateHolder(data);
        if (!holder) {
            ResourceDebug::Log(Names(data, "->GetOrCreateHolder: holder [") + "] NOT be supported.");
            return nullptr;
        }
        _loadHolderDic.Add(data.Id, holder);
        return holder;
    }

    // The holder when it exists and is loaded; never creates one.
    std::shared_ptr<THolder> GetLoadedHolder(const std::string& id) const
    {
        const auto* found = _loadHolderDic.Find(id);
        if (!found) {
            ResourceDebug::Log(ClassName() + "->GetLoadedHolder: holder [" + id + "] not be created.");
            return nullptr;
        }
        if (!(*found)->IsLoaded()) {
            ResourceDebug::Log(ClassName() + "->GetLoadedHolder: holder [" + id + "] not be loaded.");
            return nullptr;
        }
        return *found;
    }

    // The holder even when its load failed (check IsLoaded); null when none can be made.
    std::shared_ptr<THolder> Load(const TData& data)
    {
        auto holder = GetOrCreateHolder(data);
        if (!holder)
            return nullptr;
        if (!holder->Load())
            ResourceDebug::Log(Names(data, "->Load: holder [") + "] load failed.");
        return holder;
    }

    std::shared_ptr<TRequest> LoadAsync(const TData& data)
    {
        auto holder = GetOrCreateHolder(data);
        if (!holder) {
            ResourceDebug::Log(Names(data, "->Load: holder [") + "] NOT be supported.");
            return nullptr;
        }
        return holder->LoadAsync();
    }

    void Unload(const TData& data)
    {
        auto holder = GetOrCreateHolder(data);
        if (!holder) {
            ResourceDebug::Log(Names(data, "->Unload: holder [") + "] NOT be supported.");
            return;
        }
        holder->Unload();
    }

    std::string ClassName() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }

protected:
    virtual std::shared_ptr<THolder> CreateHolder(const TData& data) = 0;

private:
    std::string Names(const TData& data, const std::string& message) const
    {
        return ClassName() + message + data.Id + "(" + Platform::Ioc::SimpleTypeName(typeid(TData)) + ")";
    }

    Vostrel::Dictionary<std::string, std::shared_ptr<THolder>> _loadHolderDic;
};

} // namespace Quorvane::ResourceManagement
