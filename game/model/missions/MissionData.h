#pragma once

// The records of one mission: its couple, its scene tasks with their optional item sub-tasks, and
// its dating level. They are saved as JSON by member name inside the game record's mission list
// ("missionDatas", a slot list with null for an empty slot); the mission controller of the map
// owns the live list.

#include "game/model/record/GameRoleDB.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppIds.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Game {

// What the mission records ask of the layers above them: the composition root installs the
// shell's portrait grabber and the dating-achievement counter; until then no portrait is captured
// and no achievement is counted.
struct MissionServices {
    using Portrait = std::shared_ptr<Engine::Sprite>;
    using PortraitCallback = std::function<void(Portrait)>;
    // Starts capturing a portrait of the character (its role record, whether it is a girl) and
    // calls back with the picture when done.
    static inline std::function<void(const GameRoleDB&, bool isGirl, PortraitCallback)> captureCharacter;
    // Advances the dating-achievement counter by one finished task.
    static inline std::function<void()> countFinishedTask;
};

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

    // The localized task line.
    std::string TaskName() const;
    WeppSceneID SceneID() const { return m_sceneID; }
    ETaskCompleteState CompleteState() const { return m_completeState; }
    bool SceneChildTaskComplete() const { return m_sceneChildTaskComplete; }
    bool HasChildTask() const { return !m_childTask.empty(); }
    // The localized sub-task line with the localized replacement word at its placeholder; empty
    // without a sub-task.
    std::string SceneChildTask() const;
    // The scene's task icon (the girl's or the boy's where they differ); empty for a scene without one.
    std::string SceneIcon() const;
    // Refills the task as open; an empty item list keeps the previous one.
    void ResetData(std::string taskName, WeppSceneID sceneID, bool mainRoleIsGirl,
                   const std::vector<std::string>& itemList, std::string childTask, std::string replaceTask);
    // Whether the item belongs to the sub-task: a listed id equal to it or containing it.
    bool CheckClickTaskItem(const std::string& itemId) const;
    // Completes the task and, unless noExp, earns the cupid the task's experience (even for a
    // task that was already complete: callers check the state first). An open task also counts
    // once towards the dating achievement.
    void SetTaskComplete(bool noExp);
    // Marks the sub-task; a change is remembered for its tick animation.
    void SetChildTaskComplete(bool complete);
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
    // Cached portraits of the two characters and who to tell when a capture ends; never saved.
    MissionServices::Portrait m_mainHeadSprite;
    MissionServices::Portrait m_secondHeadSprite;
    MissionServices::PortraitCallback m_mainRefresh;
    MissionServices::PortraitCallback m_secondRefresh;

    template <class V> void Fields(V& v)
    {
        v("m_id", m_id)("m_realID", m_realID)("m_players", m_players)("m_taskDatas", m_taskDatas)("m_heart", m_heart)(
            "missionLevel", missionLevel)("m_problem", m_problem)("m_completeDialog", m_completeDialog)(
            "m_needShowProblem", m_needShowProblem)("m_needShowDialog", m_needShowDialog)(
            "m_dressedList", m_dressedList)("dateGameMissionData", dateGameMissionData);
    }

    int ID() const { return m_id; }
    // The scene of the mission's dating level; None while it has none.
    WeppSceneID DateSceneID() const;
    // The localized opening text; empty without one.
    std::string Problem() const;
    // Null unless the mission has exactly two players.
    const MissionPlayerData* GetPlayerDataByIndex(int index) const;
    GameRoleDB* GetMainEntity() const;
    GameRoleDB* GetSecondEntity() const;
    // "Name + Name" with the blanks taken out of each name; empty unless both characters are there.
    std::string GetBothEntityName() const;
    std::vector<TaskData>& GetTaskData() { return m_taskDatas; }
    // The first task of the scene, or null.
    TaskData* GetTaskDataBySceneID(WeppSceneID scene);
    const TaskData* GetTaskDataBySceneID(WeppSceneID scene) const;
    bool CheckHasTask(WeppSceneID scene) const { return GetTaskDataBySceneID(scene) != nullptr; }
    // Whether the first task of the scene is complete; false without one.
    bool CheckTaskComplete(WeppSceneID scene) const;
    // Completes every open task of the scene with experience; when that finishes the mission,
    // the closing line is set and waits for the popup to decide on it.
    void SetComplete(WeppSceneID scene);
    void SetAllTaskComplete(bool noExp);
    // True for a mission without tasks.
    bool MissionIsComplete() const;
    // Every task open again, with its animations and sub-task cleared.
    void ResetCompleteState();
    // A task in the kiss, spa or hair-salon scene.
    bool IsGoldMission() const;
    bool CheckIsDressed(const std::string& dressId) const;
    int GetChildTaskCount() const;
    int GetChildTaskCompleteCount() const;

    // The cached portrait of the main (second) character. Without one, or when the main portrait
    // must be captured again, a capture starts, `fresh` is told its result, and null is returned.
    MissionServices::Portrait MainEntitySprite(MissionServices::PortraitCallback fresh);
    MissionServices::Portrait SecondEntitySprite(MissionServices::PortraitCallback fresh);
    void SetFirstEntitySprite(MissionServices::Portrait picture);
    void SetSecondEntitySprite(MissionServices::Portrait picture);
    // Drops the players, the tasks and both portraits.
    void Dispose();

private:
    // Lets a capture that ends after the record is gone (or disposed) drop its picture; a copy
    // of the record starts without one, so captures reach only the record that asked.
    struct Liveness {
        std::shared_ptr<MissionData*> self;
        Liveness() = default;
        Liveness(const Liveness&) {}
        Liveness& operator=(const Liveness&) { return *this; }
    };
    Liveness m_liveness;

    MissionServices::Portrait EntitySprite(int index, bool mustGrab, MissionServices::PortraitCallback fresh);
};

using MissionDataPtr = std::shared_ptr<MissionData>;

} // namespace Game
