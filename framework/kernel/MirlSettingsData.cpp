/*
 * Keeps one settings object, loaded on first request and held until it is reset. Loading it or
 * changing the logger flag also updates CoreLogger, so the two stay in step.
 */
#include "framework/kernel/MirlSettingsData.h"

#include "framework/core/CoreLogger.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<MirlSettingsData, Engine::SettingsAsset>
    s_type("MirlSettingsData", [](Engine::TypeBuilder<MirlSettingsData>& t) {
        t.Field("_isConnectionEnabled", &MirlSettingsData::_isConnectionEnabled)
            .Field("_socialScoreRefreshCoolDownEnabled", &MirlSettingsData::_socialScoreRefreshCoolDownEnabled)
            .Field("_isDebugEnabled", &MirlSettingsData::_isDebugEnabled)
            .Field("_isRewardSystemEnabled", &MirlSettingsData::_isRewardSystemEnabled)
            .Field("_isEventSystemEnabled", &MirlSettingsData::_isEventSystemEnabled)
            .Field("_isCoreLoggerEnabled", &MirlSettingsData::_isCoreLoggerEnabled)
            .Field("_isShowingSessionStartInEditor", &MirlSettingsData::_isShowingSessionStartInEditor);
    });

} // namespace

std::shared_ptr<MirlSettingsData>& MirlSettingsData::Held()
{
    static std::shared_ptr<MirlSettingsData> instance;
    return instance;
}

MirlSettingsData& MirlSettingsData::Instance()
{
    auto& held = Held();
    // The logger switch is applied only on a successful load, not on every access.
    if (!held) {
        held = Engine::Resources::Load<MirlSettingsData>(ResourcePath);
        if (held)
            CoreLogger::SetEnabled(held->_isCoreLoggerEnabled);
    }
    // Without an asset the defaults are held, so later calls do not try the load again until
    // ResetInstance, and CoreLogger keeps its current state.
    if (!held)
        held = std::make_shared<MirlSettingsData>();
    return *held;
}

// References from an earlier Instance() call must not be used afterwards, as this may release the
// last owner.
void MirlSettingsData::ResetInstance() { Held().reset(); }

void MirlSettingsData::SetIsCoreLoggerEnabled(bool value)
{
    _isCoreLoggerEnabled = value;
    CoreLogger::SetEnabled(value);
}

std::string MirlSettingsData::ToString() const
{
    return std::string("isConnectionEnabled:") + (_isConnectionEnabled ? "True" : "False");
}

} // namespace Vostrel
