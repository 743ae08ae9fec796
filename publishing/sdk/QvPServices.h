#pragma once

// The plug-in layer's non-advert wrappers: analytics, privacy settings, crash breadcrumbs,
// opening web addresses, rate-us and the platform game services, and the settings asset that lists
// which SDK services the build includes.

#include "engine/resources/Resources.h"
#include "framework/core/Event.h"
#include "publishing/sdk/AnalyticsService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vostrel::QvPlugins {

// Loaded by QvPCore::Setup from "qvpIncludedServices", else "qvpIncludedServices_gp"; every service
// counts as included when neither exists.
class QvPIncludedServices : public Engine::SettingsAsset {
public:
    static constexpr const char* ResourcePath = "qvpIncludedServices";
    static constexpr const char* FallbackPath = "qvpIncludedServices_gp";

    // Loads the asset again.
    static void Load();
    static const QvPIncludedServices& Instance();
    // Uses these settings in place of the asset's until the next Load (null loads it again).
    static void Set(std::shared_ptr<QvPIncludedServices> services);

    bool rateUsIncluded = true;
    bool interstitialsIncluded = true;
    bool rewardedAdsIncluded = true;
    bool bannersIncluded = true;
    bool socialIncluded = true;
    // The template path of the game's own app-open loading screen; empty for the plug-in layer's.
    std::string openAdsLoadingScreen;
};

class QvPAnalytics {
public:
    // Refuses the reserved name "ad_impression"; sends the parameters as JSON text ("{}" without any).
    static void LogEvent(int64_t targets, const std::string& eventName, const Publishing::AnalyticsParams& parameters,
                         bool timed, bool internal);
    static void EndLogEvent(const std::string& eventName, const Publishing::AnalyticsParams& parameters);
    // The parameters as JSON text.
    static std::string ToJson(const Publishing::AnalyticsParams& parameters);
};

class QvPPrivacySettings {
public:
    enum class AudienceMode { NON_CHILDREN, CHILDREN, MIXED_NON_CHILDREN, MIXED_CHILDREN, MIXED_UNKNOWN };

    // Opens the SDK's privacy screen; `closed` runs when the SDK reports it closed.
    static void ShowPrivacySettings(std::function<void()> closed);
    static bool ShouldShowPrivacySettings();
    static void SetAge(int age);
    static bool ShouldShowAgeGate();

    // The SDK's consent form type, once its remote consent mode is known.
    static inline Event<int> OnRemoteConsentModeReadyEvent;

    // The class name under which the consent registration hook ("Register") is looked up.
    static constexpr const char* ClassName = "Vostrel.QvPlugins.QvPPrivacySettings";
};

class QvPCrashTool {
public:
    static void AddBreadCrumb(const std::string& text);
    static void ClearAllBreadCrumbs();
};

// The store rating: the button opens the store page, the popup is the SDK's own.
class QvPRateUs {
public:
    // The store page of this application.
    static std::string StorePageUrl();
    // Nothing when the build does not include rate-us; offline, reports "rateUsButton" as "NA"
    // and tells the player there is no connection.
    static void Button();
    // Shows the SDK's rate-us popup when its rules suggest a rating now.
    static void Popup();
    // Whether the SDK's rate-us popup took the back key (closing itself). QvPCore::OnBackPressed
    // asks it first, looking it up by name under ClassName.
    static bool HandleAndroidBackPressed();
    static constexpr const char* ClassName = "Vostrel.QvPlugins.QvPRateUs";
    static constexpr const char* NoConnectionText = "No internet connection";
};

// The platform game services: sign-in, leaderboards and achievements.
class QvPSocial {
public:
    // Online, `done` waits for the SDK's answer; offline (or without the SDK) a forced sign-in gets
    // false at once and an unforced one nothing.
    static void SignIn(bool force, std::function<void(bool)> done);
    static void SignOut(std::function<void()> done);
    static bool IsSignedIn();
    static void SetPlayerScore(int64_t score, const std::string& leaderboardId);
    static void ShowLeaderboard(const std::string& leaderboardId);
    static void ReportProgress(const std::string& achievementId, double progress);
    static void ShowAchievements();
    static void ResetAllAchievements();
};

class QvPOpenURL {
public:
    // Opens the address with the platform's browser.
    static void Open(const std::string& address);
};

} // namespace Vostrel::QvPlugins
