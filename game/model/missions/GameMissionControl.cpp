/*
 * Keeps one optional replacement for the map's mission control and falls back on the
 * controller-backed one, while the basic control pays its task reward straight into the record.
 */
#include "game/model/missions/GameMissionControl.h"

#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

std::shared_ptr<IGameMissionControl>& Installed()
{
    static std::shared_ptr<IGameMissionControl> control;
    return control;
}

} // namespace

IGameMissionControl& IGameMissionControl::Current()
{
    static MissionControllerControl missions;
    auto& installed = Installed();
    // Chosen anew on each call; do not keep the reference across Install, which may release the
    // control it names.
    return installed ? *installed : missions;
}

void IGameMissionControl::Install(std::shared_ptr<IGameMissionControl> control) { Installed() = std::move(control); }

void BasicMissionControl::HandleTaskComplete(WeppSceneID)
{
    if (auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>())
        record->SetCupidExp(record->CupidExp() + TaskCupidExp);
}

} // namespace Game
