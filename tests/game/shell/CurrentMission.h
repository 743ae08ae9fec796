#pragma once

// Real missions in the game's mission controller for a test. Put makes a bare mission (slot 0,
// the given tasks open, the main character when given) the current one; a new slot stays empty,
// so a scene that may not run empty finds no mission either. The slots are emptied and the
// mission factory put back when the helper goes.

#include "engine/core/Debug.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameRoleDB.h"
#include "studio/core/WeppIds.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

// An open task of the scene; with items, a child task asking for them.
inline Game::TaskData OpenTask(Game::WeppSceneID scene, std::vector<std::string> items = {})
{
    Game::TaskData task;
    task.m_sceneID = scene;
    if (!items.empty()) {
        task.m_sceneItemIds = std::move(items);
        task.m_childTask = "child_task";
    }
    return task;
}

// The next button's taps that reached the mission controller: each asks for a scene, which a test
// without a scene switcher logs as an error.
inline size_t NextTaps(const Engine::LogCapture& log)
{
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    return static_cast<size_t>(std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("EnterScene is") != std::string::npos;
    }));
}

class CurrentMission {
public:
    CurrentMission()
    {
        Clear();
        Game::MissionController::SetMissionFactory([](int, bool) { return nullptr; });
    }
    ~CurrentMission()
    {
        Clear();
        Game::MissionController::SetMissionFactory(nullptr);
    }
    CurrentMission(const CurrentMission&) = delete;
    CurrentMission& operator=(const CurrentMission&) = delete;

    // The current mission from now on: its tasks and, when given, its main character (with a
    // partner, as a mission has two players).
    Game::MissionData& Put(std::vector<Game::TaskData> tasks, std::optional<Game::GameRoleDB> main = std::nullopt)
    {
        auto mission = std::make_shared<Game::MissionData>();
        mission->m_heart = 100;
        mission->m_taskDatas = std::move(tasks);
        if (main) {
            mission->m_players.resize(2);
            mission->m_players[0].m_playerDB = std::make_shared<Game::GameRoleDB>(*main);
            mission->m_players[1].m_playerDB = std::make_shared<Game::GameRoleDB>();
        }
        Game::MissionController& missions = Game::MissionController::GetInstance();
        missions.PutMissionData(0, mission);
        missions.OnSelectMissionIndex(0);
        return *mission;
    }
    // No mission at all.
    static void Clear()
    {
        Game::MissionController& missions = Game::MissionController::GetInstance();
        for (size_t slot = 0; slot < Game::MissionController::MISSION_MAX_COUNT; ++slot)
            missions.PutMissionData(slot, nullptr);
        missions.OnSelectMissionIndex(0);
    }

    // The current mission's task of the scene; null without one.
    static Game::TaskData* Task(Game::WeppSceneID scene)
    {
        Game::MissionData* mission = Game::MissionController::GetInstance().GetCurMissionData();
        return mission ? mission->GetTaskDataBySceneID(scene) : nullptr;
    }
    // The scenes of the current mission's completed tasks, in task order.
    static std::vector<Game::WeppSceneID> Completed()
    {
        std::vector<Game::WeppSceneID> scenes;
        if (Game::MissionData* mission = Game::MissionController::GetInstance().GetCurMissionData())
            for (const Game::TaskData& task : mission->m_taskDatas)
                if (task.m_completeState == Game::ETaskCompleteState::Completed)
                    scenes.push_back(task.m_sceneID);
        return scenes;
    }
};

} // namespace Testing
