#pragma once

// What the debug panel and its test suites ask of the server-sync and publishing layers, answered
// until those layers offer the services themselves: the network check's fake switch (development
// builds only), the platform's address handler, ads and the game services, each reporting what it
// was asked on the engine console. Nothing is ready and the server's answers are refused. The
// energy and the timed events go to their own services; the player switch and the teams are
// answered by the social services themselves (online/social). The root context binds each under
// its contract.

#include "framework/scenes/DebugPanel.h"
#include "online/liveops/EnergySystemService.h"
#include "online/liveops/EventSystemService.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel {

class NetworkCheckBridge : public IDebugNetworkCheck {
public:
    bool FakeNoNetworkConnection() const override { return m_fake; }
    // Refused with an error outside development builds.
    void SetFakeNoConnection(bool fake) override;
    bool HasInternetConnection() override { return !m_fake; }

private:
    bool m_fake = false;
};

class UrlOpenerBridge : public IDebugUrlOpener {
public:
    void Open(const std::string& url) override;
};

// The energy test suite's buttons, on the energy tank itself.
class EnergySystemBridge : public IDebugEnergySystem {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(energySystemService); }
    void ConsumeEnergy(int amount) override;
    void ChargeEnergy(int amount, bool allowOvercharge) override;

    std::shared_ptr<EnergySystemService> energySystemService;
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

class PublishingBridge : public IDebugPublishing {
public:
    bool IsLocationReady(const std::string&) override { return false; }
    bool IsRewardedAdReady() override { return false; }
    void ShowRewardedAd(std::function<void(bool shown)> done) override;
    void ShowSessionStart(std::function<void(bool shown)> done) override;
    bool BannersActive() override { return false; }
    void ShowBanners() override;
    void HideBanners() override;
    void RequestInterstitial(std::function<void(bool success)> done) override;
    void RequestAppShelf() override;
    void RestartApp() override;
};

class GameServicesBridge : public IDebugGameServices {
public:
    void Init() override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    void ResetAllAchievements() override;
};

// Binds the bridges, one shared instance each, for every context.
void BindDebugServices(Platform::Ioc::InjectionBinder& injection);

} // namespace Vostrel
