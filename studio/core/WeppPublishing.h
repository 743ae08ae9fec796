#pragma once

// The ads control that a scene switch asks for an interstitial. This is the least one: it applies
// the game's own rules (debug skip, first-time flow, play time) and, while no ad location is wired
// to it, reports every interstitial done at once.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Quorvane {

class WeppGlobalRecordModel;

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

protected:
    // Whether the transitions' ad location has an ad ready; none is wired yet.
    virtual bool SceneTransitionsReady() { return false; }
    // Asks for the ad; the least control has nothing to ask.
    virtual void RequestInterstitial(Callback onShown, Callback onDone);
};

} // namespace Quorvane
