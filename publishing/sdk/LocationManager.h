#pragma once

// Publishing locations: named places in the game where the publisher's SDK may show full-screen
// content (the session-start cross-promotion, the more-apps shelf, interstitials between scenes).
// Every location operation reports a LocationResult. A location manager answers readiness and
// shows a location; a popup handle opens one location, optionally waiting for its content to load.

#include "platform/ioc/Signal.h"
#include "platform/promise/Promise.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel::Publishing {

// An interned location name: one instance per name for the whole process, compared by identity.
// A default-made location is empty.
class ApplicationLocation {
public:
    ApplicationLocation() = default;

    // The registered location of that name; an unknown name is registered and returned.
    static ApplicationLocation NameToEvent(const std::string& name);
    // Every registered location, in registration order.
    static std::vector<ApplicationLocation> Events();

    static ApplicationLocation AppLoaded();        // "sessionStart"
    static ApplicationLocation MoreApps();         // "moreApps"
    static ApplicationLocation MoreAppsInSeries(); // "MoreAppsInSeries"
    static ApplicationLocation Terminated();       // "SessionEnded"
    static ApplicationLocation SceneStart();
    static ApplicationLocation SceneEnd();
    static ApplicationLocation FocusGained();
    static ApplicationLocation FocusLost();
    static ApplicationLocation GameOver();
    static ApplicationLocation LevelStart();
    static ApplicationLocation LevelEnd();
    static ApplicationLocation GameStart();
    static ApplicationLocation RewardedAds();
    static ApplicationLocation Interstitial(); // "interstitial"
    static ApplicationLocation BannerAds();
    static ApplicationLocation SceneTransitions(); // "sceneTransitions"

    bool IsEmpty() const { return m_name == nullptr; }
    // The name; empty for an empty location.
    const std::string& Name() const;
    const std::string& ToString() const { return Name(); }

    friend bool operator==(const ApplicationLocation& a, const ApplicationLocation& b) { return a.m_name == b.m_name; }

private:
    explicit ApplicationLocation(const std::string* name) : m_name(name) {}
    const std::string* m_name = nullptr;
};

// The location names the publishing SDK knows.
struct VoveLocation {
    static constexpr const char* sessionStart = "sessionStart";
    static constexpr const char* moreApps = "moreApps";
    static constexpr const char* moreAppsInThisSeries = "moreAppsInThisSeries";
    static constexpr const char* preLevel = "preLevel";
    static constexpr const char* sceneTransitions = "sceneTransitions";
    static constexpr const char* xmlMarketingHook1 = "xmlMarketingHook1";
    static constexpr const char* xmlMarketingHook2 = "xmlMarketingHook2";
    static constexpr const char* xmlMarketingHook3 = "xmlMarketingHook3";
    static constexpr const char* xmlMarketingHook4 = "xmlMarketingHook4";
    static constexpr const char* xmlMarketingHook5 = "xmlMarketingHook5";
    static constexpr const char* postLevel = "postLevel";
    static constexpr const char* replayLevel = "replayLevel";
    static constexpr const char* interstitial = "interstitial";
    static constexpr const char* retry = "retry";
    static constexpr const char* fail = "fail";
    static constexpr const char* achievementWon = "achievementWon";
    static constexpr const char* backToMainMenu = "backToMainMenu";
    static constexpr const char* genericLocation = "genericLocation";
    static constexpr const char* inScene = "inScene";
};

// Bits of the attribute word of a location report.
struct LocationMgrAttributes {
    static constexpr int LOCATION_MGR_ATTR_NO_SOURCE = 0;
    static constexpr int LOCATION_MGR_ATTR_SOURCE_EXIST = 1;
    static constexpr int LOCATION_MGR_ATTR_PLAYING_MUSIC = 2;
};

struct LocationResult {
    ApplicationLocation location;
    bool sourceAssigned = false;
    bool success = false;
    bool playsMusic = false;
    std::string message;

    // The failure result of a location: every flag false.
    static LocationResult Failure(ApplicationLocation location, std::string message = {})
    {
        return {location, false, false, false, std::move(message)};
    }
};

enum class PopupEndResult : int { Unknown = 0, Fail = 1, ContentConsumed = 2, Close = 3, NoContent = 4 };
enum class ContentState : int { Ready = 0, NotReady = 1, Showing = 2, Closed = 3, Unknown = 4 };
using ContentStateChangeHandler = std::function<void(ApplicationLocation, ContentState, ContentState)>;

class LocationLoadedSignal : public Platform::Ioc::Signal<LocationResult> {};
class LocationShownSignal : public Platform::Ioc::Signal<LocationResult> {};
class LocationClosedSignal : public Platform::Ioc::Signal<LocationResult> {};
using LocationResultSignal = Platform::Ioc::Signal<LocationResult>;

// Opens one location: one Result for the show attempt, then Closed when it ends (both at once for
// a failure).
class IPopupHandle {
public:
    virtual ~IPopupHandle() = default;
    virtual std::shared_ptr<LocationResultSignal> Closed() = 0;
    virtual ApplicationLocation Location() const = 0;
    virtual void SetLocation(ApplicationLocation location) = 0;
    virtual std::string Name() const = 0;
    // Waits up to `timeout` seconds of real time for the content to load; 0 or less: no waiting.
    virtual void Open(float timeout) = 0;
    // As Open, with a one-shot listener for the show attempt's result.
    virtual void Open(std::function<void(const LocationResult&)> onResult, float timeout) = 0;
    virtual bool IsReady() = 0;
};

class ILocationManager {
public:
    virtual ~ILocationManager() = default;
    virtual bool IsReady(ApplicationLocation location) = 0;
    virtual bool IsViewVisible() = 0;
    // A new popup handle for the location.
    virtual std::shared_ptr<IPopupHandle> Get(ApplicationLocation location) = 0;
    virtual Platform::Promise<LocationResult> Show(ApplicationLocation location) = 0;

    std::shared_ptr<LocationLoadedSignal> locationLoadedSignal;
    std::shared_ptr<LocationClosedSignal> locationClosedSignal;
};

// A handle that never opens anything.
class NullPopupHandle : public IPopupHandle {
public:
    NullPopupHandle() = default;
    explicit NullPopupHandle(ApplicationLocation location) : _location(location) {}

    // A new, unconnected signal on every read: nothing ever arrives on it.
    std::shared_ptr<LocationResultSignal> Closed() override { return std::make_shared<LocationResultSignal>(); }
    ApplicationLocation Location() const override { return _location; }
    void SetLocation(ApplicationLocation location) override { _location = location; }
    std::string Name() const override { return "Null Popup"; }
    void Open(float timeout) override;
    void Open(std::function<void(const LocationResult&)> onResult, float timeout) override;
    bool IsReady() override { return false; }
    // Never made.
    std::shared_ptr<LocationResultSignal> Result() const { return _result; }

private:
    ApplicationLocation _location;
    std::shared_ptr<LocationResultSignal> _result;
};

// No location is ever ready; Show answers one promise that never settles.
class NullLocations : public ILocationManager {
public:
    bool IsReady(ApplicationLocation) override { return false; }
    bool IsViewVisible() override { return false; }
    std::shared_ptr<IPopupHandle> Get(ApplicationLocation) override { return std::make_shared<NullPopupHandle>(); }
    Platform::Promise<LocationResult> Show(ApplicationLocation) override { return m_promise; }

private:
    Platform::Promise<LocationResult> m_promise;
};

} // namespace Vostrel::Publishing
