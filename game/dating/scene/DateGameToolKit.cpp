/*
 * Reports mission starts and level counts to the analytics service. A scene button's report takes
 * the map's current mission and passes it to the mission report, which checks a stored mark for
 * its id before sending.
 */
#include "game/dating/scene/DateGameToolKit.h"

#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"
#include "game/shell/GameCoverSceneManage.h"
#include "publishing/sdk/AnalyticsService.h"
#include "studio/core/WeppRoot.h"

namespace Game {

void DateGameToolKit::DDNAMissionStarted(const MissionData* mission)
{
    if (!mission) {
        Engine::Debug::LogError("!!!!! Mission is null");
        return;
    }
    const std::string id = std::to_string(mission->ID());
    // Each id has its own mark, for example "MissionStarted_3" for mission 3.
    const std::string key = MissionStartedKeyPrefix + id;
    if (Engine::StoredSettings::HasKey(key))
        return;
    // The mark is saved before the service is looked up, so an event dropped for lack of a service
    // is not sent on a later call either.
    Engine::StoredSettings::SetInt(key, 1);
    Engine::StoredSettings::Save();
    auto analytics = Quorvane::WeppRoot::GetInstance<Vostrel::Publishing::AnalyticsService>();
    if (!analytics) {
        Engine::Debug::LogWarning("DateGameToolKit: no analytics service; missionStarted " + id + " is not sent");
        return;
    }
    // The name field carries the id as well, and only mission 0 is flagged as the tutorial.
    const Vostrel::Publishing::AnalyticsParams params{
        {"missionID", id}, {"missionName", id}, {"isTutorial", mission->ID() == 0}};
    analytics->LogEvent(Vostrel::Publishing::AnalyticsService::ANALYTICS_TARGET_DELTA_DNA, "missionStarted", params,
                        false);
}

void DateGameToolKit::DDNASent(int count)
{
    GameCoverSceneManage::SendLevelUp(Quorvane::WeppRoot::GetInstance<Vostrel::Publishing::AnalyticsService>().get(),
                                      count);
}

void DateGameMissionStartReport::ReportCurMissionStarted()
{
    // With no current mission the pointer is null, which the callee logs and ignores.
    DateGameToolKit::DDNAMissionStarted(MissionController::GetInstance().GetCurMissionData());
}

} // namespace Game
