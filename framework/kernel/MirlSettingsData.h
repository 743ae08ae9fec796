#pragma once

// The publisher framework's on/off switches, shipped as the settings asset "MirlSettingsData"
// ({"type": "MirlSettingsData", "fields": {"_isDebugEnabled": true, ...}}). Instance() loads it
// once, or makes one with the defaults when the game ships none; changes last for the run.
//
// The module logger follows `_isCoreLoggerEnabled`: its setter switches CoreLogger on or off, and
// so does loading the asset, since the stored switch is the game's choice for the logger.

#include "engine/resources/Resources.h"

#include <memory>
#include <string>

namespace Vostrel {

class MirlSettingsData : public Engine::SettingsAsset {
public:
    static constexpr const char* ResourcePath = "MirlSettingsData";
    static constexpr const char* GAME_SPECIFIC_PATH = "Assets/_Game/Vostrel";
    static constexpr const char* GAME_SPECIFIC_RES = "Assets/_Game/Vostrel/Resources";

    // The one settings object; later calls return the same object.
    static MirlSettingsData& Instance();
    // Forgets the held object, so the next Instance() loads again. For a fresh runtime in tests.
    static void ResetInstance();

    bool IsConnectionEnabled() const { return _isConnectionEnabled; }
    void SetIsConnectionEnabled(bool value) { _isConnectionEnabled = value; }
    bool SocialScoreRefreshCoolDownEnabled() const { return _socialScoreRefreshCoolDownEnabled; }
    void SetSocialScoreRefreshCoolDownEnabled(bool value) { _socialScoreRefreshCoolDownEnabled = value; }
    bool IsDebugEnabled() const { return _isDebugEnabled; }
    void SetIsDebugEnabled(bool value) { _isDebugEnabled = value; }
    bool IsRewardSystemEnabled() const { return _isRewardSystemEnabled; }
    void SetIsRewardSystemEnabled(bool value) { _isRewardSystemEnabled = value; }
    bool isEventSystemEnabled() const { return _isEventSystemEnabled; }
    void SetisEventSystemEnabled(bool value) { _isEventSystemEnabled = value; }
    bool IsCoreLoggerEnabled() const { return _isCoreLoggerEnabled; }
    // Also switches the module logger.
    void SetIsCoreLoggerEnabled(bool value);
    bool IsShowingSessionStartInEditor() const { return _isShowingSessionStartInEditor; }
    void SetIsShowingSessionStartInEditor(bool value) { _isShowingSessionStartInEditor = value; }

    // "isConnectionEnabled:True" or "isConnectionEnabled:False".
    std::string ToString() const;
    // Settings are not written back at run time.
    void Save() {}

    bool _isConnectionEnabled = true;
    bool _socialScoreRefreshCoolDownEnabled = true;
    bool _isDebugEnabled = true;
    bool _isRewardSystemEnabled = true;
    bool _isEventSystemEnabled = true;
    bool _isCoreLoggerEnabled = false;
    bool _isShowingSessionStartInEditor = false;

private:
    static std::shared_ptr<MirlSettingsData>& Held();
};

// Fixed addresses of the publisher's services.
struct MirlConstants {
    // The cloud storage that serves remote images: scheme and host, no trailing slash. The host
    // is left to a deployment; this one reaches nothing, so requests to it fail at once.
    static constexpr const char* StorageServer = "https://storage.invalid";
};

} // namespace Vostrel
