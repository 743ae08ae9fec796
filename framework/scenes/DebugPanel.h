#pragma once

// The development overlay "Debug/DebugCanvas": DebugButton switches between the framework panel
// and an optional game overlay ("Debug/GameDebugCanvas"); DebugPanel shows the game server, the
// server-corrected local time and the player id, moves the server time forward, fakes a missing
// network, switches player, collects the device log on screen and mails it to the support
// address, opens the in-app test suites, resets achievements and restarts the application flow.
// In a release build the player switch and the mail report stay off, so the device log never
// leaves a release build.
//
// The panel and the test suites reach the server-sync and publishing layers through the small
// contracts below; the composition root binds them. Main thread only.

#include "engine/core/Debug.h"
#include "framework/core/Event.h"
#include "framework/data/ConfigurationService.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/PlayerInfoService.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/TestSuite.h"
#include "platform/promise/Promise.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;
} // namespace Engine

namespace Vostrel {

// The network check's fake "no connection" switch, honoured in development builds only.
class IDebugNetworkCheck {
public:
    virtual ~IDebugNetworkCheck() = default;
    virtual bool FakeNoNetworkConnection() const = 0;
    virtual void SetFakeNoConnection(bool fake) = 0;
    virtual bool HasInternetConnection() = 0;
};

// Switches the synced player: "0" starts a new game, any other id loads that player.
class IDebugSocialSync {
public:
    virtual ~IDebugSocialSync() = default;
    virtual void SwitchUser(const std::string& playerId) = 0;
};

// Opens an address with the platform's handler (a web page or a mail address).
class IDebugUrlOpener {
public:
    virtual ~IDebugUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

class IDebugEnergySystem {
public:
    virtual ~IDebugEnergySystem() = default;
    // Takes the amount when the player has at least that much.
    virtual void ConsumeEnergy(int amount) = 0;
    virtual void ChargeEnergy(int amount, bool allowOvercharge) = 0;
};

// A timed event, by its id.
struct DebugEvent {
    std::string id;
};
struct DebugLeaderboard {
    int rank = 0;
    std::vector<std::string> leaderboardData;
};

// The timed events. The promises are rejected with the service's error.
class IDebugEventSystem {
public:
    virtual ~IDebugEventSystem() = default;
    virtual std::vector<DebugEvent> GetAvailableEvents() = 0;
    virtual std::vector<DebugEvent> GetCurrentEvents() = 0;
    // The event state's log text.
    virtual Platform::Promise<std::string> RegisterToEvent(const std::string& eventId) = 0;
    virtual Platform::Promise<DebugLeaderboard> GetTopLeaderboard(const std::string& eventId) = 0;
    virtual Platform::Promise<DebugLeaderboard> GetRankAndNeighbours(const std::string& eventId) = 0;
    // Kept when higher than the stored score.
    virtual void UpdateEventScore(const std::string& eventId, int score) = 0;
};

// The player's region and the teams. The promises are rejected with the service's error.
class IDebugTeamServices {
public:
    virtual ~IDebugTeamServices() = default;
    // In its limited-length form.
    virtual Platform::Promise<std::string> GetCountryName() = 0;
    // Each team's text.
    virtual Platform::Promise<std::vector<std::string>> GetTeamsByName(const std::string& prefix) = 0;
    // The team state's log text.
    virtual Platform::Promise<std::string> JoinTeam(const std::string& teamId) = 0;
    // The team's text.
    virtual Platform::Promise<std::string> GetTeamData(const std::string& teamId) = 0;
};

// The publisher's ads and locations ("AppLoaded", "SceneTransitions", "MoreApps"), and the
// restart of the application flow.
class IDebugPublishing {
public:
    virtual ~IDebugPublishing() = default;
    virtual bool IsLocationReady(const std::string& location) = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd(std::function<void(bool shown)> done) = 0;
    // The session-start ad of "AppLoaded".
    virtual void ShowSessionStart(std::function<void(bool shown)> done) = 0;
    virtual bool BannersActive() = 0;
    virtual void ShowBanners() = 0;
    virtual void HideBanners() = 0;
    // Listens once to the interstitial's end, then asks for one without a location; `done` may be empty.
    virtual void RequestInterstitial(std::function<void(bool success)> done) = 0;
    virtual void RequestAppShelf() = 0;
    virtual void RestartApp() = 0;
};

// The platform's game services (achievements and leaderboards).
class IDebugGameServices {
public:
    virtual ~IDebugGameServices() = default;
    // Signs in; the platform shows its own notice.
    virtual void Init() = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ResetAllAchievements() = 0;
};

// Installs itself as the engine's log handler and passes every line on to the one before it,
// then raises OnLogEvent with the line.
class DebugPanelLogger {
public:
    DebugPanelLogger();
    ~DebugPanelLogger();
    DebugPanelLogger(const DebugPanelLogger&) = delete;
    DebugPanelLogger& operator=(const DebugPanelLogger&) = delete;
    Event<const Engine::LogEntry&>& OnLogEvent() { return m_onLogEvent; }

private:
    Event<const Engine::LogEntry&> m_onLogEvent;
    Engine::LogHandler m_DefaultLogHandler;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class DebugPanel : public MainView {
public:
    enum class SkipTimeType { Day = 0, Hour = 1, Minute = 2 };
    static constexpr size_t LogLimit = 15000;
    static constexpr size_t LogKept = 14000;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void Update() override;

    void RefreshUI();
    void OnSubmitNewPlayerId(const std::string& text);
    // "Day", "Hour" or "Minute" forward on the server time's debug offset.
    void OnSkipTime(const std::string& name);
    void ToggleFakeNoConnection();
    void OnTestLogging();
    void ClearLog();
    void ReportLog();
    // One formatted log line: the buffers past 15000 characters are cut to their first 14000,
    // then the line is appended.
    void UpdateLogView(const std::string& line);
    // Opens the test-suite modal with a new suite of that type, injected by the panel's injector.
    template <class Suite> void LoadModalWithTestSuite(const std::string& path)
    {
        auto suite = std::make_shared<Suite>();
        if (injector)
            injector->Inject(*suite);
        else
            suite->PostConstruct();
        LoadModal(suite, path);
    }
    // Flips the overlay between solid and see-through: see-through, its mail and clear buttons
    // are off and the log's scroll view lets touches through.
    void TransparencyToggle();
    void ToggleAdditionalDebugPanel();
    void ResetAchievements();
    void RestartApp();
    void OnTestRequests();
    void OnTestEvents();
    void OnTestEnergy();
    void OnTestTeams();
    void OnTestPublishing();
    void OnTestSocial();
    void OnTestStore();
    // The mailto address ReportLog opens.
    std::string MailAddress() const;

    const std::string& LogData() const { return _logData; }
    const std::string& DebugData() const { return _debugData; }
    bool DetailsShown() const;

    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<IDebugNetworkCheck> networkCheck;
    std::shared_ptr<PlayerInfoService> playerInfoService;
    std::shared_ptr<Data::ConfigurationService> configurationService;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<IDebugSocialSync> socialSync;
    std::shared_ptr<IDebugUrlOpener> urlOpener;
    std::shared_ptr<IDebugGameServices> socialService;
    std::shared_ptr<IDebugPublishing> publishing;
    Platform::Ioc::IInjector* injector = nullptr;

    Engine::Ref<Engine::Text> localTime;
    Engine::Ref<Engine::Text> serverAddress;
    Engine::Ref<Engine::Text> playerId;
    Engine::Ref<Engine::SceneObject> detailsView;
    // Found in detailsView at registration when not set.
    Engine::Ref<Engine::Text> log;
    Engine::Ref<Engine::InputField> playerIdToSwitch;
    Engine::Ref<Engine::Toggle> fakeNoNetworkToggle;
    Engine::Ref<Engine::Image> debugViewBackground;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::Button> ClearLogBttn;
    Engine::Ref<Engine::Button> SendEmailBttn;
    Engine::Ref<Engine::SceneObject> AdditionalDebugPanel;
    bool transparency = false;

private:
    void LoadModal(const std::shared_ptr<TestSuite>& suite, const std::string& path);

    std::string _debugData;
    std::string _logData;
    std::unique_ptr<DebugPanelLogger> _debugPanelLogger;
    int m_logSubscription = 0;
};

class DebugButton : public GameView {
public:
    void OnRegister() override;
    // Without a game overlay flips the panel; with one steps nothing, overlay, panel, nothing.
    void ToggleOnClick();

    Engine::Ref<Engine::SceneObject> debugPanel;
    Engine::Ref<Engine::SceneObject> _gameDebugView;
};

// Buttons of the publisher's demo overlay: banners on and off, and an interstitial without a
// location.
class MirlDemo : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void ShowBanners();
    void HideBanners();
    void ShowInterstitial();

    std::shared_ptr<IDebugPublishing> publishing;
};

} // namespace Vostrel
