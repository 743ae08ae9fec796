#pragma once

// The plug-in layer's non-advert wrappers: analytics, privacy settings, crash breadcrumbs and
// opening web addresses, and the settings asset that lists which SDK services the build includes.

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

    bool rateUsIncluded = true;
    bool interstitialsIncluded = true;
    bool rewardedAdsIncluded = true;
    bool bannersIncluded = true;
    bool socialIncluded = true;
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

class QvPOpenURL {
public:
    // Opens the address with the platform's browser.
    static void Open(const std::string& address);
};

} // namespace Vostrel::QvPlugins
