#pragma once

// The mission controller's selection made a gold mission (one spa task in slot 0), or every slot
// emptied, so the experience of a mission can be read both ways.

#include "game/model/missions/MissionController.h"

#include <memory>

namespace Testing {

inline void SetGoldMission(bool gold)
{
    Game::MissionController& controller = Game::MissionController::GetInstance();
    for (size_t slot = 0; slot < Game::MissionController::MISSION_MAX_COUNT; ++slot)
        controller.PutMissionData(slot, nullptr);
    if (!gold)
        return;
    auto mission = std::make_shared<Game::MissionData>();
    Game::TaskData spa;
    spa.m_sceneID = Game::WeppSceneID::Spa;
    mission->m_taskDatas.push_back(spa);
    controller.PutMissionData(0, std::move(mission));
    controller.OnSelectMissionIndex(0);
}

} // namespace Testing
