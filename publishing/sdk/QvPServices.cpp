/*
 * Turns the wrappers' typed calls into calls by method name with text arguments on the SDK's
 * service objects, and brings the SDK's later answers back to the game. A call that expects an
 * answer first stores its callback in one shared state object; when the matching message reaches
 * this file's delegate, the callback is taken out and run. Registrations made during static
 * initialisation let the delegates, the back-key query and the consent hook be found by name. The
 * included-services settings live in the same state and are loaded on first access.
 */
#include "publishing/sdk/QvPServices.h"

#include "engine/core/Debug.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/QvPCore.h"

#include <nlohmann/json.hpp>

namespace Vostrel::QvPlugins {
namespace {

// There is one slot per kind of callback, so a new request replaces a callback that is still
// waiting. A null `included` means the settings have not been loaded yet.
struct ServicesState {
    QvPNativeImpl analytics{"QvPAnalytics", "getAnalytics", "failed to get analytics native instance."};
    QvPNativeImpl privacy{"QvPPrivacySettings", "getPrivacySettings",
                          "failed to get privacy settings native instance."};
    QvPNativeImpl crashTool{"QvPCrashTool", "getCrashTool", "failed to get Crash Tool native instance."};
    QvPNativeImpl rateUs{"QvPRateUs", "getRateUs"};
    QvPNativeImpl social{"QvPSocial", "getSocial"};
    std::function<void()> privacyClosed;
    std::function<void(bool)> signedIn;
    std::function<void()> signedOut;
    std::shared_ptr<QvPIncludedServices> included;
};

ServicesState& S()
{
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised.
    static ServicesState state;
    return state;
}

// Delegates of this build that only need to be present on the plug-ins object.
class QvPAnalyticsDelegate : public QvPDelegate {
public:
    // The base method is pure virtual, so a body is required; messages arrive here too and are
    // ignored.
    void OnSdkMessage(const std::string&, const std::string&) override {}
};
// Answers the stored sign-in and sign-out callbacks, each once.
class QvPSocialDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string& method, const std::string&) override
    {
        if (method == "OnSocialSignInSuccess" || method == "OnSocialSignInFail") {
            // The slot is emptied before the callback runs: a callback that starts another sign-in
            // stores a new one, which clearing afterwards would erase. A repeated message finds
            // the slot empty and does nothing.
            std::function<void(bool)> done = std::exchange(S().signedIn, nullptr);
            if (done)
                done(method == "OnSocialSignInSuccess");
        } else if (method == "OnSocialSignOut") {
            std::function<void()> done = std::exchange(S().signedOut, nullptr);
            if (done)
                done();
        }
    }
};
class QvPOnDemandResourcesDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string&, const std::string&) override {}
};
class QvPFirebaseEchoAgent : public QvPDelegate {
public:
    void OnSdkMessage(const std::string&, const std::string&) override {}
};
class QvPAppsFlyerDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string&, const std::string&) override {}
};

class QvPPrivacySettingsDelegate : public QvPDelegate {
public:
    void OnSdkMessage(const std::string& method, const std::string& json) override
    {
        if (method == "OnPrivacySettingsPopUpClosed") {
            // Emptied before the call, as for sign-in, so the callback may open the privacy screen
            // again.
            std::function<void()> closed = std::exchange(S().privacyClosed, nullptr);
            if (closed)
                closed();
        } else if (method == "OnRemoteConsentModeReady") {
            // Parsing without exceptions gives a discarded value for malformed text; that is not
            // an object, so the form type stays 0. The same happens when the field is missing or
            // is not an integer: {"consentFormType":2} fires 2, {"consentFormType":"2"} fires 0.
            const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
            int formType = 0;
            if (data.is_object() && data.contains("consentFormType") && data["consentFormType"].is_number_integer())
                formType = data["consentFormType"].get<int>();
            QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Fire(formType);
        }
    }
};

// The text passed to each registrar, not the C++ class name, is the name the delegate is
// registered under.
const Engine::TypeRegistrar<QvPPrivacySettingsDelegate, QvPDelegate, Engine::Component>
    s_privacy("Vostrel.QvPlugins.QvPPrivacySettings+PrivacySettingsDelegate");
const Engine::TypeRegistrar<QvPAnalyticsDelegate, QvPDelegate, Engine::Component>
    s_analytics("Vostrel.QvPlugins.QvPAnalytics+AnalyticsDelegate");
const Engine::TypeRegistrar<QvPSocialDelegate, QvPDelegate, Engine::Component>
    s_social("Vostrel.QvPlugins.QvPSocial+SocialDelegate");
const Engine::TypeRegistrar<QvPOnDemandResourcesDelegate, QvPDelegate, Engine::Component>
    s_onDemand("Vostrel.QvPlugins.QvPOnDemandsResources+OnDemandResourcesDelegate");
const Engine::TypeRegistrar<QvPFirebaseEchoAgent, QvPDelegate, Engine::Component>
    s_echo("Vostrel.QvPlugins.QvPFirebaseEchoAgent");
const Engine::TypeRegistrar<QvPAppsFlyerDelegate, QvPDelegate, Engine::Component>
    s_appsFlyer("Vostrel.QvPlugins.QvPAppsFlyer+AppsFlyerDelegate");

// The consent registration hook of the privacy settings: present in a complete build.
const bool s_registerHook = [] {
    // The hook does nothing with the object; what counts is that a lookup by class and method
    // finds an entry.
    QvPStaticMethods::Add(QvPPrivacySettings::ClassName, "Register", [](Engine::SceneObject*) {});
    QvPStaticMethods::AddQuery(QvPRateUs::ClassName, "HandleAndroidBackPressed", &QvPRateUs::HandleAndroidBackPressed);
    QvPCore::AddResetHook([] {
        ServicesState& s = S();
        s.analytics.Reset();
        s.privacy.Reset();
        s.crashTool.Reset();
        s.rateUs.Reset();
        s.social.Reset();
        s.privacyClosed = nullptr;
        s.signedIn = nullptr;
        s.signedOut = nullptr;
        QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Clear();
        // Added again so that the hook is present after a reset even if it had been removed.
        QvPStaticMethods::Add(QvPPrivacySettings::ClassName, "Register", [](Engine::SceneObject*) {});
    });
    return true;
}();

// Gives words, where std::to_string would turn a bool into "1" or "0".
std::string Flag(bool value) { return value ? "true" : "false"; }

} // namespace

// ---- QvPIncludedServices ----

void QvPIncludedServices::Load()
{
    auto asset = Engine::Resources::Load<QvPIncludedServices>(ResourcePath);
    if (!asset)
        asset = Engine::Resources::Load<QvPIncludedServices>(FallbackPath);
    // Default settings have each service flag true. Storing them when both paths fail also keeps
    // `included` non-null, which Instance relies on.
    S().included = asset ? asset : std::make_shared<QvPIncludedServices>();
}

void QvPIncludedServices::Set(std::shared_ptr<QvPIncludedServices> services) { S().included = std::move(services); }

const QvPIncludedServices& QvPIncludedServices::Instance()
{
    // Also reached after Set(nullptr), which empties the pointer. Callers should not keep the
    // returned reference across Load or Set, since both replace the pointer.
    if (!S().included)
        Load();
    return *S().included;
}

// ---- QvPAnalytics ----

std::string QvPAnalytics::ToJson(const Publishing::AnalyticsParams& parameters)
{
    if (parameters.empty())
        return "{}";
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : parameters) {
        const std::string& key = entry.first;
        // The visitor writes each value with its own type, so numbers stay unquoted while a string
        // gives {"value":"NA"}.
        std::visit([&out, &key](const auto& v) { out[key] = v; }, entry.second);
    }
    // Compact, on one line. Invalid UTF-8 in a string is replaced; the default handler would
    // throw.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void QvPAnalytics::LogEvent(int64_t targets, const std::string& eventName,
                            const Publishing::AnalyticsParams& parameters, bool timed, bool internal)
{
    Engine::Debug::Log("QvPAnalytics::LogEvent:eventName=" + eventName);
    if (eventName == "ad_impression") {
        Engine::Debug::Log("QvPAnalytics::LogEvent: eventName is ad_impression. This is a reserved event name and "
                           "should not be used. It will not be sent.");
        return;
    }
    // Arguments are matched by position, so their order must stay: targets, name, parameters,
    // timed, internal.
    S().analytics.Invoke("logEvent",
                         {std::to_string(targets), eventName, ToJson(parameters), Flag(timed), Flag(internal)});
}

void QvPAnalytics::EndLogEvent(const std::string& eventName, const Publishing::AnalyticsParams& parameters)
{
    Engine::Debug::Log("QvPAnalytics::EndLogEvent:eventName=" + eventName);
    S().analytics.Invoke("endLogEvent", {eventName, ToJson(parameters)});
}

// ---- QvPPrivacySettings ----

void QvPPrivacySettings::ShowPrivacySettings(std::function<void()> closed)
{
    Engine::Debug::Log("QvPPrivacySettings::ShowPrivacySettings:");
    // Stored before the call so that the closing message finds it.
    S().privacyClosed = std::move(closed);
    S().privacy.Invoke("showPrivacySettings");
}

// False also when there is no implementation to ask.
bool QvPPrivacySettings::ShouldShowPrivacySettings() { return S().privacy.Invoke("shouldShowPrivacySettings"); }

void QvPPrivacySettings::SetAge(int age) { S().privacy.Invoke("setAge", {std::to_string(age)}); }

bool QvPPrivacySettings::ShouldShowAgeGate() { return S().privacy.Invoke("shouldShowAgeGate"); }

// ---- QvPRateUs ----

std::string QvPRateUs::StorePageUrl()
{
    return "market://details?id=" + Platform::Native::AndroidBridge::PackageName();
}

void QvPRateUs::Button()
{
    Engine::Debug::Log("QvPRateUs::Button:");
    if (!QvPIncludedServices::Instance().rateUsIncluded)
        return;
    // Online, only the store page opens; the event and the toast belong to the offline path.
    if (Platform::Native::AndroidBridge::IsOnline()) {
        Platform::Native::AndroidBridge::OpenUrl(StorePageUrl());
        return;
    }
    QvPAnalytics::LogEvent(Publishing::AnalyticsService::ANALYTICS_TARGET_DELTA_DNA, "rateUsButton",
                           {{"value", std::string("NA")}}, false, false);
    Platform::Native::AndroidBridge::ShowToast(NoConnectionText, false);
}

void QvPRateUs::Popup()
{
    Engine::Debug::Log("QvPRateUs::Popup:");
    // Without an implementation the first call answers false, so the popup is not requested.
    if (S().rateUs.Invoke("shouldShowRateUs"))
        S().rateUs.Invoke("showRateUs");
}

bool QvPRateUs::HandleAndroidBackPressed() { return S().rateUs.Invoke("handleBackPressed"); }

// ---- QvPSocial ----

void QvPSocial::SignIn(bool force, std::function<void(bool)> done)
{
    if (!Platform::Native::AndroidBridge::IsOnline() || !S().social.Available()) {
        // An empty `done` must be skipped, as calling an empty std::function throws. This early
        // return leaves a callback from an earlier sign-in in place.
        if (force && done)
            done(false);
        return;
    }
    // In the editor the answer is a failure message queued for a later frame, so `done` gets false
    // after this method has returned.
    S().signedIn = std::move(done);
    S().social.Invoke("signIn", {Flag(force)});
}

void QvPSocial::SignOut(std::function<void()> done)
{
    S().signedOut = std::move(done);
    S().social.Invoke("signOut");
}

bool QvPSocial::IsSignedIn() { return S().social.Invoke("isSignedIn"); }

void QvPSocial::SetPlayerScore(int64_t score, const std::string& leaderboardId)
{
    S().social.Invoke("setPlayerScore", {std::to_string(score), leaderboardId});
}

void QvPSocial::ShowLeaderboard(const std::string& leaderboardId)
{
    S().social.Invoke("showLeaderboard", {leaderboardId});
}

void QvPSocial::ReportProgress(const std::string& achievementId, double progress)
{
    // std::to_string writes six decimals: 12.5 is sent as "12.500000".
    S().social.Invoke("reportProgress", {achievementId, std::to_string(progress)});
}

void QvPSocial::ShowAchievements() { S().social.Invoke("showAchievements"); }

void QvPSocial::ResetAllAchievements()
{
    // Only logs, and only when calls reach the native SDK; no achievement is changed.
    if (S().social.HasNative())
        Engine::Debug::Log("QvPSocial::AndroidImpl: ResetAllAchievements not implemented.");
}

// ---- QvPCrashTool, QvPOpenURL ----

void QvPCrashTool::AddBreadCrumb(const std::string& text) { S().crashTool.Invoke("addBreadCrumb", {text}); }

void QvPCrashTool::ClearAllBreadCrumbs() { S().crashTool.Invoke("clearAllBreadCrumbs"); }

// A separate class from Publishing::QvPOpenURL, ending in the same bridge call.
void QvPOpenURL::Open(const std::string& address) { Platform::Native::AndroidBridge::OpenUrl(address); }

} // namespace Vostrel::QvPlugins
