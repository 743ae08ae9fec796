#pragma once

// Starts the publisher's SDK core during the start chain, and turns the SDK's new sessions into
// VoveSessionStartSignal. The start chain waits for the promise of Init.

#include "framework/kernel/LifeCycleSignals.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/promise/Promise.h"
#include "publishing/sdk/PublishingSignals.h"

#include <memory>

namespace Vostrel::Publishing {

class IVoveCoreInitializer {
public:
    virtual ~IVoveCoreInitializer() = default;
    virtual Platform::Promise<> Init() = 0;
};

// Without an SDK the core is ready at once: the promise is resolved before it is returned.
class NullVoveCoreInitializer : public IVoveCoreInitializer {
public:
    bool Done() const { return true; }
    Platform::Promise<> Init() override
    {
        if (m_promise.IsPending())
            m_promise.Resolve();
        return m_promise;
    }

private:
    Platform::Promise<> m_promise;
};

// Sets the plug-in layer up (not on a desktop player) and sends the session-start signal on every
// new SDK session once the SDK's app-open advert has finished and the consent hook exists. The
// flags are a latch: they are never cleared.
class VoveCoreInitializer : public IVoveCoreInitializer {
public:
    VoveCoreInitializer() = default;
    ~VoveCoreInitializer() override;
    VoveCoreInitializer(const VoveCoreInitializer&) = delete;
    VoveCoreInitializer& operator=(const VoveCoreInitializer&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(voveSessionStartSignal)(voveRestartAppSignal)(firstSceneLoadedSignal);
    }
    Platform::Promise<> Init() override;
    void CollectAnalytics();

    std::shared_ptr<VoveSessionStartSignal> voveSessionStartSignal;
    std::shared_ptr<VoveRestartAppSignal> voveRestartAppSignal;
    std::shared_ptr<FirstSceneLoadedSignal> firstSceneLoadedSignal;
    Platform::Promise<> initializedPromise;

    bool _firstSceneLoaded = false;
    bool _consentProcessDone = false;
    bool _onVoveReady = false;
    bool _onOpenAdsFinished = false;

private:
    void OnNewSession();
    void OnOpenAdsFinished();
    void TestReadiness();

    Platform::Ioc::ScopedConnection m_firstSceneConnection;
    int m_sessionSubscription = 0;
    int m_openAdsSubscription = 0;
    bool m_subscribed = false;
};

} // namespace Vostrel::Publishing
