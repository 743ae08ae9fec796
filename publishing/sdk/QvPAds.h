#pragma once

// The plug-in layer's advert wrappers: interstitials, rewarded videos, the session-start
// cross-promotion, the more-apps stand and the app-open advert. Each Show keeps its callback in
// one slot of its wrapper, replacing the previous one, so only the latest show's end is reported.
// A show the SDK refuses calls its callback before Show returns false.

#include "framework/core/Event.h"

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Vostrel::QvPlugins {

class QvPInterstitials {
public:
    // True when the SDK started showing; `completion` runs when the advert closes.
    static bool Show(const std::string& location, std::function<void()> completion);
    static bool IsReady();
    // Whether an interstitial has loaded.
    static inline Event<bool> ReadyEvent;
};

class QvPRewardedAds {
public:
    // True when the SDK started the video; `result` gets the watched flag when it closes. Without
    // an implementation nothing is called back.
    static bool Show(const std::string& location, std::function<void(bool)> result);
    static bool IsReady();
    // Readiness of the "default" placement.
    static inline Event<bool> ReadyEvent;
    // Readiness of every placement (location, ready).
    static inline Event<std::string, bool> LocationReadyEvent;
};

class QvPCrossPromotion {
public:
    static bool Show(const std::string& location, std::function<void()> completion);
    static bool IsReady();
    static inline Event<bool> ReadyEvent;
};

class QvPPromotion {
public:
    // The more-apps stand.
    static bool ShowStand(const std::string& location, std::function<void()> completion);
    static bool IsReady();
    static inline Event<bool> ReadyEvent;
};

class QvPOpenAds {
public:
    // The loading screen shown while the app-open advert loads: the included-services asset may
    // name a template of the game's own, else this one is used.
    static constexpr const char* LoadingScreenTemplate = "QvPlugins/QvPOpenAdsLoadingScreen";
    // The loading screen on show, kept across scene loads; null when none is.
    static Engine::SceneObject* LoadingScreen();

    // The app-open advert finished; carries the SDK's revenue data as JSON text.
    static inline Event<std::string> OnShowingOpenAdsHasFinished;
};

} // namespace Vostrel::QvPlugins
