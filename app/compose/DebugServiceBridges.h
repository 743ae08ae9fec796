#pragma once

// What the debug panel and its test suites ask of the server-sync, publishing and platform
// layers, which sit above the panel: each bridge forwards to the service the root context binds
// (the network check, the platform's address handler, the energy tank, the timed events, the ads
// and locations, the game services). A bridge looks its service up when asked (the timed events'
// bridge aside, which is given its own), since the start chain binds the publishing services after
// the panel's bridges are made; with none bound it answers as a player without the service would
// (not ready, not shown) and says so on the engine console. The
// player switch and the teams are answered by the social services themselves (online/social). The
// root context binds each bridge under its contract.

#include "framework/scenes/DebugPanel.h"
#include "online/liveops/EventSystemService.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>

namespace Vostrel {

// The services a bridge forwards to, found through the root context's injector when asked.
class BoundServices {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(injector); }

    Platform::Ioc::IInjector* injector = nullptr;

protected:
    // The bound service, or null (without an error line) when nothing binds it.
    template <class T> std::shared_ptr<T> Bound() const
    {
        if (!injector || !injector->Binder().HasBinding<T>())
            return nullptr;
        return injector->GetInstance<T>();
    }
};

// The game's network check: its fake switch (development builds only, the check refuses it
// elsewhere) and its last probe's answer, false until a probe has answered.
class NetworkCheckBridge : public IDebugNetworkCheck, public BoundServices {
public:
    bool FakeNoNetworkConnection() const override;
    void SetFakeNoConnection(bool fake) override;
    bool HasInternetConnection() override;
};

// Opens the address with the platform's handler.
class UrlOpenerBridge : public IDebugUrlOpener {
public:
    void Open(const std::string& url) override;
};

// The energy test suite's buttons, on the energy tank itself.
class EnergySystemBridge : public IDebugEnergySystem, public BoundServices {
public:
    void ConsumeEnergy(int amount) override;
    void ChargeEnergy(int amount, bool allowOvercharge) override;
};

// The timed events' own service; without it, nothing is open and the server's answers are refused.
class EventSystemBridge : public IDebugEventSystem {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(eventSystemService); }
    std::vector<DebugEvent> GetAvailableEvents() override;
    std::vector<DebugEvent> GetCurrentEvents() override;
    Platform::Promise<std::string> RegisterToEvent(const std::string& eventId) override;
    Platform::Promise<DebugLeaderboard> GetTopLeaderboard(const std::string& eventId) override;
    Platform::Promise<DebugLeaderboard> GetRankAndNeighbours(const std::string& eventId) override;
    void UpdateEventScore(const std::string& eventId, int score) override;

    std::shared_ptr<EventSystemService> eventSystemService;
};

// The ads and locations of the publishing layer. Locations are named as the test suites name them
// ("AppLoaded", "SceneTransitions", "MoreApps") or by their SDK names.
class PublishingBridge : public IDebugPublishing, public BoundServices {
public:
    bool IsLocationReady(const std::string& location) override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd(std::function<void(bool shown)> done) override;
    void ShowSessionStart(std::function<void(bool shown)> done) override;
    bool BannersActive() override;
    void ShowBanners() override;
    void HideBanners() override;
    void RequestInterstitial(std::function<void(bool success)> done) override;
    void RequestAppShelf() override;
    void RestartApp() override;
};

// The platform's game services (sign-in, leaderboard, achievements).
class GameServicesBridge : public IDebugGameServices, public BoundServices {
public:
    void Init() override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    void ResetAllAchievements() override;
};

// Binds the bridges, one shared instance each, for every context.
void BindDebugServices(Platform::Ioc::InjectionBinder& injection);

} // namespace Vostrel
