#pragma once

// The records of one mission: its couple, its scene tasks with their optional item sub-tasks, and
// its dating level. They are saved as JSON by member name inside the game record's mission list
// ("missionDatas", a slot list with null for an empty slot); the mission controller of the map
// owns the live list.

#include "game/shell/data/GameRoleDB.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppIds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

enum class ETaskCompleteState : int32_t { Accepted = 0, Completed = 1 };

// One scene task of a mission.
class TaskData {
public:
    std::string m_taskName;
    WeppSceneID m_sceneID = WeppSceneID::None;
    ETaskCompleteState m_completeState = ETaskCompleteState::Accepted;
    // Items to use inside the scene; null when the task has no sub-task.
    std::optional<std::vector<std::string>> m_sceneItemIds;
    std::string m_childTask;
    std::string m_childReplaceTask;
    bool m_mainRoleIsGirl = false;
    bool m_sceneChildTaskComplete = false;
    bool m_playChildTaskAnim = false;
    bool m_playCompleteAnim = false;

    template <class V> void Fields(V& v)
    {
        v("m_taskName", m_taskName)("m_sceneID", m_sceneID)("m_completeState", m_completeState)(
            "m_sceneItemIds", m_sceneItemIds)("m_childTask", m_childTask)("m_childReplaceTask", m_childReplaceTask)(
            "m_mainRoleIsGirl", m_mainRoleIsGirl)("m_sceneChildTaskComplete", m_sceneChildTaskComplete)(
            "m_playChildTaskAnim", m_playChildTaskAnim)("m_playCompleteAnim", m_playCompleteAnim);
    }

    WeppSceneID SceneID() const { return m_sceneID; }
    ETaskCompleteState CompleteState() const { return m_completeState; }
    bool SceneChildTaskComplete() const { return m_sceneChildTaskComplete; }
    bool HasChildTask() const { return !m_childTask.empty(); }
    // Completes the task and, unless noExp, earns the cupid the task's experience (even for a
    // task that was already complete: callers check the state first).
    void SetTaskComplete(bool noExp);
};

// One character of a mission.
class MissionPlayerData {
public:
    std::shared_ptr<GameRoleDB> m_playerDB;

    template <class V> void Fields(V& v) { v("m_playerDB", m_playerDB); }

    GameRoleDB* RoleDB() const { return m_playerDB.get(); }
    // True without a role record.
    bool PlayerIsGirl() const { return !m_playerDB || RoleUtils::IsGirl(m_playerDB->roleID); }
};

class MissionData {
public:
    // The mission's slot on the map, 0 to 2.
    int m_id = 0;
    // Creation number: the configuration id of a scripted mission, the creation counter else.
    int m_realID = 0;
    // Two entries when valid: the main character, then the partner.
    std::vector<MissionPlayerData> m_players;
    std::vector<TaskData> m_taskDatas;
    int m_heart = 0;
    int missionLevel = 1;
    std::string m_problem;
    std::string m_completeDialog;
    bool m_needShowProblem = true;
    bool m_needShowDialog = false;
    // The main character's dress item ids at creation; null when not recorded.
    std::optional<std::vector<std::string>> m_dressedList;
    // The mission's dating level, kept as written until the dating data reads it.
    Platform::Json::Value dateGameMissionData;
    // The main portrait must be captured again; never saved.
    bool shouldGrabAvatar = false;

    template <class V> void Fields(V& v)
    {
        v("m_id", m_id)("m_realID", m_realID)("m_players", m_players)("m_taskDatas", m_taskDatas)("m_heart", m_heart)(
            "missionLevel", missionLevel)("m_problem", m_problem)("m_completeDialog", m_completeDialog)(
            "m_needShowProblem", m_needShowProblem)("m_needShowDialog", m_needShowDialog)(
            "m_dressedList", m_dressedList)("dateGameMissionData", dateGameMissionData);
    }

    int ID() const { return m_id; }
    // Null unless the mission has exactly two players.
    const MissionPlayerData* GetPlayerDataByIndex(int index) const;
    GameRoleDB* GetMainEntity() const;
    GameRoleDB* GetSecondEntity() const;
    std::vector<TaskData>& GetTaskData() { return m_taskDatas; }
    // The first task of the scene, or null.
    TaskData* GetTaskDataBySceneID(WeppSceneID scene);
    const TaskData* GetTaskDataBySceneID(WeppSceneID scene) const;
    bool CheckHasTask(WeppSceneID scene) const { return GetTaskDataBySceneID(scene) != nullptr; }
    // Whether the first task of the scene is complete; false without one.
    bool CheckTaskComplete(WeppSceneID scene) const;
    // True for a mission without tasks.
    bool MissionIsComplete() const;
    // A task in the kiss, spa or hair-salon scene.
    bool IsGoldMission() const;
    bool CheckIsDressed(const std::string& dressId) const;
    int GetChildTaskCount() const;
    int GetChildTaskCompleteCount() const;
};

using MissionDataPtr = std::shared_ptr<MissionData>;

} // namespace Game
