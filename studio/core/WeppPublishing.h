#pragma once

// The ads control that a scene switch asks for an interstitial. This is the least one: it applies
// the game's own rules (debug skip, first-time flow, play time) and, while no ad location is wired
// to it, reports every interstitial done at once.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane {

class WeppGlobalRecordModel;

// A lock control waiting for a rewarded video: the video's key, and the call when it was watched.
class IWeppLockableStateControl {
public:
    virtual ~IWeppLockableStateControl() = default;
    virtual std::string GetRVKey() = 0;
    virtual void OnRvReleased() = 0;
};

// Sent when rewarded-video readiness changes and after every rewarded-video result, so that lock
// views refresh.
class UpdateRvStatusSignal : public Platform::Ioc::Signal<> {};

class WeppAdsControl : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // The interstitial of scene transitions: `onDone` at once when none may be shown, otherwise
    // `onShown` when the ad shows and `onDone` when it closes. Either callback may be empty.
    virtual Engine::Routine ShowInterstitial(Callback onShown, Callback onDone);

    // Whether the game's rules let an interstitial show now: not skipped by the debug settings,
    // and the first-time flow over or three minutes of play reached.
    static bool InterstitialAllowed(WeppGlobalRecordModel* record);

    // Whether the publisher's more-apps shelf can be shown; no location is wired to it yet.
    virtual bool IsMoreAppsReady() { return false; }
    // Asks the publisher to open its more-apps shelf; nothing is wired to it yet.
    virtual void showMoreApps() {}
    // Rewarded videos for lock controls. The least control has none ready and refuses requests.
    virtual bool RVReady() { return false; }
    virtual bool IsRVRequesting() { return false; }
    // True when a video was asked for on behalf of `control`; its OnRvReleased follows a success.
    virtual bool RequesetRV(IWeppLockableStateControl& /*control*/) { return false; }

protected:
    // Whether the transitions' ad location has an ad ready; none is wired yet.
    virtual bool SceneTransitionsReady() { return false; }
    // Asks for the ad; the least control has nothing to ask.
    virtual void RequestInterstitial(Callback onShown, Callback onDone);
};

} // namespace Quorvane
