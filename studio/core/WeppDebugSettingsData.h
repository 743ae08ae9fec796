#pragma once

// The studio's debug settings asset ("WeppDebugSettingsData" among the resources) and the build
// settings asset ("GlobalSettingData"). In this game every debug flag reads false whatever the
// asset stores; only the download time and the FPS display's start position read through.

#include "engine/resources/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppProperties.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

class WeppDebugSettingsData : public Engine::SettingsAsset {
public:
    static constexpr const char* GLOBAL_SCRIPTING_SYMBOL = "WEPP_DEBUG";

    // The resource, or fresh defaults in memory when there is none.
    static WeppDebugSettingsData& Instance();
    static void ResetInstance();

    bool IsResourceLogEnabled() const { return false; }
    bool IsGlobalEnabled() const { return false; }
    bool IsGodModeEnabled() const { return false; }
    bool IsSkipRVPopupEnabled() const { return false; }
    bool IsFPSHudEnabled() const { return false; }
    bool IsNotificationTestModeEnabled() const { return false; }
    bool IsSkipInterstitialEnabled() const { return false; }
    bool IsFlurryLogEnabled() const { return false; }
    bool IsDebugLogEnabled() const { return false; }
    float VirtualODRDownloadTime() const { return _virtualODRDownloadTime; }
    Engine::Vector2 FPSHudStartPos() const { return m_IsFPSHudEnabled.Value(); }

    void SetIsFPSHudEnabled(bool enabled) { m_IsFPSHudEnabled.SetUsed(enabled); }
    void SetFPSHudStartPos(Engine::Vector2 position) { m_IsFPSHudEnabled.SetValue(position); }
    void SetIsSkipInterstitialEnabled(bool enabled) { m_IsSkipInterstitialEnabled = enabled; }
    void Save() {}

    bool _isResourceLogEnabled = false;
    float _virtualODRDownloadTime = 1;
    bool m_IsGlobalEnabled = true;
    bool m_IsGodModeEnabled = false;
    bool m_IsSkipRVPopupEnabled = false;
    WeppOptionalVector2Property m_IsFPSHudEnabled;
    bool m_IsNotificationTestModeEnabled = false;
    bool m_IsSkipInterstitialEnabled = false;
    bool m_IsFlurryLogEnabled = false;
    bool m_IsDebugLogEnabled = false;
};

enum class MultiPlatformType : int32_t { iOS = 0, GooglePlay = 1, Amazon = 2 };

// One store platform's build settings. The signing passwords are supplied by whoever builds:
// they have no default, and the shipped asset carries none.
class MultiPlatformItem {
public:
    enum Orientation : int32_t { Portrait = 1, PortraitUpsideDown = 2, LandscapeRight = 4, LandscapeLeft = 8 };

    MultiPlatformItem() = default;
    explicit MultiPlatformItem(MultiPlatformType platform);

    bool foldout = true;
    MultiPlatformType curPlatform = MultiPlatformType::iOS;
    bool isSelected = false;
    std::string bundleId;
    std::string bundleVersion = "0.0.1";
    std::string iconFolder;
    std::string scriptingDefs;
    bool splitBinary = false;
    int32_t allowOrientations = 0;
    int bundleVersionCode = 1;
    std::string keystoreName = "AndroidKeyStore/vostrel.keystore";
    std::string keystorePass;
    std::string keyaliasName = "vostrel";
    std::string keyaliasPass;

    static void DescribeFields(Engine::TypeBuilder<MultiPlatformItem>& t);
};

class GlobalSettingData : public Engine::SettingsAsset {
public:
    // The resource "GlobalSettingData"; null when there is none.
    static std::shared_ptr<GlobalSettingData> Instance();
    static void ResetInstance();

    bool isDebugMode = false;
    std::vector<MultiPlatformItem> allPlatformItems{MultiPlatformItem(MultiPlatformType::iOS),
                                                    MultiPlatformItem(MultiPlatformType::GooglePlay),
                                                    MultiPlatformItem(MultiPlatformType::Amazon)};
};

// Local file paths: "file://" before local paths except on Android.
class WeppPlatform {
public:
    static std::string LocalPathProtocalHeader();
    static std::string StreamingAssetRootPath();
};

} // namespace Quorvane
