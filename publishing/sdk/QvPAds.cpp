/*
 * Connects the static advert wrappers to the SDK in both directions. A Show call stores its
 * callback in a slot of the shared AdsState and invokes the SDK; later the SDK's answer arrives as
 * a named message with JSON text at the matching delegate, which fires the ready event, pauses or
 * resumes the music, or empties the slot and runs the callback. The delegates are registered by
 * name so that QvPCore::Setup can add them as components, and a reset hook returns the state and
 * the events to their starting point.
 */
#include "publishing/sdk/QvPAds.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "publishing/sdk/QvPCore.h"
#include "publishing/sdk/QvPServices.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Vostrel::QvPlugins {
namespace {

// One native wrapper for each kind of advert and one callback slot for each kind of show. An empty
// slot means that no end is waiting to be reported.
struct AdsState {
    QvPNativeImpl interstitials{"QvPInterstitials", "getInterstitials"};
    QvPNativeImpl rewarded{"QvPRewardedAds", "getRewardedAds"};
    QvPNativeImpl crossPromotion{"QvPCrossPromotion", "getCrossPromotion"};
    QvPNativeImpl promotion{"QvPPromotion", "getPromotion", "failed to get promotion native instance."};
    std::function<void()> interstitialDone;
    std::function<void(bool)> rewardedResult;
    std::function<void()> crossPromotionDone;
    std::function<void()> promotionDone;
    Engine::Ref<Engine::SceneObject> loadingScreen;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialization.
AdsState& S()
{
    static AdsState state;
    return state;
}

nlohmann::json Parse(const std::string& json)
{
    // Parsing is told not to throw. Broken text, or valid JSON that is not an object such as [1],
    // becomes an empty object, so the lookups below find no key and give their defaults.
    nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    return data.is_object() ? data : nlohmann::json::object();
}

// True only for a JSON boolean true; a missing key, the number 1 or the text "true" all give
// false. The contains test must come first, as indexing a const object by a missing key is not
// allowed.
bool FlagOf(const nlohmann::json& data, const char* key)
{
    return data.contains(key) && data[key].is_boolean() && data[key].get<bool>();
}

std::string TextOf(const nlohmann::json& data, const char* key)
{
    return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : std::string();
}

// Takes the stored callback out of its slot and runs it, so one end is reported once.
template <class... Args> void RunOnce(std::function<void(Args...)>& slot, Args... args)
{
    // The slot is emptied before the call, so the callback may start another show, which stores
    // its own callback in the same slot without losing it afterwards.
    std::function<void(Args...)> callback = std::exchange(slot, nullptr);
    if (callback)
        callback(args...);
}

// Turns the interstitial messages into events. The shown and closed messages have to come in
// pairs, because the close lifts the music pause that the showing set.
class InterstitialsDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string& method, const std::string& json) override
    {
        if (method == "OnInterstitialLoaded") {
            QvPInterstitials::ReadyEvent.Fire(FlagOf(Parse(json), "loaded"));
        } else if (method == "OnInterstitialShown") {
            QvPSoundMgr::PauseGameMusic(QvPSoundMgr::Caller::INTERSTITIAL, true);
        } else if (method == "OnInterstitialClosed") {
            // The pause is lifted before the callback runs, so a new advert started from the
            // callback can set it again.
            QvPSoundMgr::PauseGameMusic(QvPSoundMgr::Caller::INTERSTITIAL, false);
            RunOnce(S().interstitialDone);
        }
    }
};

class RewardedAdsDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string& method, const std::string& json) override
    {
        if (method == "OnRewardedAdsReady") {
            const nlohmann::json data = Parse(json);
            const std::string location = TextOf(data, "location");
            const bool ready = FlagOf(data, "ready");
            // The placement "default" fires both events. A placement "shop" that is ready fires
            // only LocationReadyEvent, with ("shop", true).
            if (location == "default")
                QvPRewardedAds::ReadyEvent.Fire(ready);
            QvPRewardedAds::LocationReadyEvent.Fire(location, ready);
        } else if (method == "OnRewardedAdsShown") {
            QvPSoundMgr::PauseGameMusic(QvPSoundMgr::Caller::REWARDED_ADS, true);
        } else if (method == "OnRewardedAdsClosed") {
            QvPSoundMgr::PauseGameMusic(QvPSoundMgr::Caller::REWARDED_ADS, false);
            // A close message without a readable watched flag counts as not watched, so no reward
            // is reported for it.
            RunOnce(S().rewardedResult, FlagOf(Parse(json), "watched"));
        }
    }
};

class CrossPromotionDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string& method, const std::string& json) override
    {
        if (method == "OnCrossPromotionReady") {
            const nlohmann::json data = Parse(json);
            const bool ready = FlagOf(data, "ready");
            Engine::Debug::Log(ready ? std::string("QvPCrossPromotion: ready")
                                     : "QvPCrossPromotion: not ready. error - " + TextOf(data, "error"));
            QvPCrossPromotion::ReadyEvent.Fire(ready);
        } else if (method == "OnCrossPromotionShown") {
            // Cross-promotion has no caller value of its own and shares the interstitial's flag,
            // so the close of either one clears it.
            QvPSoundMgr::PauseGameMusic(QvPSoundMgr::Caller::INTERSTITIAL, true);
        } else if (method == "OnCrossPromotionClosed") {
            // The pause set when it was shown is lifted, or the game would stay silent.
            QvPSoundMgr::PauseGameMusic(QvPSoundMgr::Caller::INTERSTITIAL, false);
            RunOnce(S().crossPromotionDone);
        }
    }
};

class PromotionDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string& method, const std::string& json) override
    {
        if (method == "OnPromotionLoaded")
            QvPPromotion::ReadyEvent.Fire(FlagOf(Parse(json), "loaded"));
        else if (method == "OnPromotionClosed")
            RunOnce(S().promotionDone);
    }
};

class OpenAdsDelegate : public QvPDelegate {
    // One screen at a time; a second request keeps the first.
    static void ShowLoadingScreen()
    {
        // Without this test a second request would replace the only reference, and
        // CloseLoadingScreen could no longer reach the first screen.
        if (S().loadingScreen)
            return;
        const std::string& custom = QvPIncludedServices::Instance().openAdsLoadingScreen;
        const std::string path = custom.empty() ? QvPOpenAds::LoadingScreenTemplate : custom;
        auto templ = Engine::Resources::Load<Engine::TemplateAsset>(path);
        if (!templ) {
            Engine::Debug::LogWarning("QvPOpenAds: no loading screen template [" + path + "]");
            return;
        }
        Engine::SceneObject* screen = Engine::Instantiate(templ);
        if (!screen)
            return;
        // The advert may still be loading when the scene changes; the screen has to outlive the
        // scene until OnOpenAdShown closes it.
        Engine::Runtime::Current().DontDestroyOnLoad(screen);
        S().loadingScreen = screen;
    }
    static void CloseLoadingScreen()
    {
        if (Engine::SceneObject* screen = S().loadingScreen.Get())
            Engine::Object::Destroy(screen);
        S().loadingScreen = nullptr;
    }

public:
    void OnSdkMessage(const std::string& method, const std::string& json) override
    {
        // The screen goes away when the advert appears, not when it ends. The JSON text of the
        // close is passed on unparsed.
        if (method == "ShowLoadingScreen")
            ShowLoadingScreen();
        else if (method == "OnOpenAdShown")
            CloseLoadingScreen();
        else if (method == "OnOpenAdClosed")
            QvPOpenAds::OnShowingOpenAdsHasFinished.Fire(json);
    }
};

// These names must match the entries of QvPCore::DelegateClassNames exactly, since Setup finds the
// types by that text. A delegate whose name differs is logged as not found and gets no messages.
const Engine::TypeRegistrar<InterstitialsDelegate, QvPDelegate, Engine::Component>
    s_interstitials("Vostrel.QvPlugins.QvPInterstitials+InterstitialsDelegate");
const Engine::TypeRegistrar<RewardedAdsDelegate, QvPDelegate, Engine::Component>
    s_rewarded("Vostrel.QvPlugins.QvPRewardedAds+RewardedAdsDelegate");
const Engine::TypeRegistrar<CrossPromotionDelegate, QvPDelegate, Engine::Component>
    s_crossPromotion("Vostrel.QvPlugins.QvPCrossPromotion+CrossPromotionDelegate");
const Engine::TypeRegistrar<PromotionDelegate, QvPDelegate, Engine::Component>
    s_promotion("Vostrel.QvPlugins.QvPPromotion+PromotionDelegate");
const Engine::TypeRegistrar<OpenAdsDelegate, QvPDelegate, Engine::Component>
    s_openAds("Vostrel.QvPlugins.QvPOpenAds+OpenAdsDelegate");

} // namespace

Engine::SceneObject* QvPOpenAds::LoadingScreen() { return S().loadingScreen.Get(); }

namespace {

// Registers the static method that QvPCore::Setup looks up for this class. The lambda keeps the
// bare pointer, so className must be a string that lives as long as the program, such as a
// literal.
void AddRevenueProxy(const char* className)
{
    QvPStaticMethods::Add(className, "InitCallbackProxy", [className](Engine::SceneObject*) {
        Engine::Debug::Log(std::string(className) + ": background revenue callbacks set up");
    });
}

// The initializer runs once during static initialization, so the proxies and the reset hook are in
// place before Setup is called.
const bool s_registered = [] {
    AddRevenueProxy("Vostrel.QvPlugins.QvPInterstitials");
    AddRevenueProxy("Vostrel.QvPlugins.QvPRewardedAds");
    QvPCore::AddResetHook([] {
        // Stored callbacks are dropped without being run, and the fresh wrappers work out their
        // implementation again on next use.
        S() = AdsState{};
        QvPInterstitials::ReadyEvent.Clear();
        QvPRewardedAds::ReadyEvent.Clear();
        QvPRewardedAds::LocationReadyEvent.Clear();
        QvPCrossPromotion::ReadyEvent.Clear();
        QvPPromotion::ReadyEvent.Clear();
        QvPOpenAds::OnShowingOpenAdsHasFinished.Clear();
    });
    return true;
}();

// Stores the callback, asks the SDK, and on a refusal runs the callback before answering false.
bool ShowWith(QvPNativeImpl& impl, const char* method, const std::string& location, std::function<void()>& slot,
              std::function<void()> completion)
{
    // Stored before the SDK is asked, so the callback is in place however early the close arrives.
    slot = std::move(completion);
    // With no implementation the callback is discarded unrun; only a refusal by an existing one
    // runs it.
    if (!impl.Available()) {
        slot = nullptr;
        return false;
    }
    if (impl.Invoke(method, {location}))
        return true;
    RunOnce(slot);
    return false;
}

} // namespace

bool QvPInterstitials::Show(const std::string& location, std::function<void()> completion)
{
    Engine::Debug::Log("QvPInterstitials::Show:location=" + location);
    return ShowWith(S().interstitials, "show", location, S().interstitialDone, std::move(completion));
}

bool QvPInterstitials::IsReady()
{
    Engine::Debug::Log("QvPInterstitials::IsReady:");
    return S().interstitials.Invoke("isReady");
}

bool QvPRewardedAds::Show(const std::string& location, std::function<void(bool)> result)
{
    Engine::Debug::Log("QvPRewardedAds::Show:location=" + location);
    AdsState& s = S();
    // Follows the same steps as ShowWith, written out because this callback takes the watched
    // flag.
    s.rewardedResult = std::move(result);
    if (!s.rewarded.Available()) {
        s.rewardedResult = nullptr;
        return false;
    }
    if (s.rewarded.Invoke("show", {location}))
        return true;
    // A refused video is reported as not watched.
    RunOnce(s.rewardedResult, false);
    return false;
}

bool QvPRewardedAds::IsReady() { return S().rewarded.Invoke("isReady"); }

bool QvPCrossPromotion::Show(const std::string& location, std::function<void()> completion)
{
    return ShowWith(S().crossPromotion, "show", location, S().crossPromotionDone, std::move(completion));
}

bool QvPCrossPromotion::IsReady() { return S().crossPromotion.Invoke("isReady"); }

bool QvPPromotion::ShowStand(const std::string& location, std::function<void()> completion)
{
    Engine::Debug::Log("QvPPromotion::ShowStand:location=" + location);
    return ShowWith(S().promotion, "showStand", location, S().promotionDone, std::move(completion));
}

bool QvPPromotion::IsReady() { return S().promotion.Invoke("isStandReady"); }

} // namespace Vostrel::QvPlugins
