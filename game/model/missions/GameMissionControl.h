#pragma once

// What the game scenes ask of the map's missions: whether the current mission has an open task
// for a scene, the task's completion and the per-second tick. The mission controller answers it
// (MissionControllerControl); a test may install a scripted control in its place, such as one
// built on the basic control below, which has no current mission.

#include "game/model/record/GameRoleDB.h"
#include "studio/core/WeppIds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameRecordStateModel;

class IGameMissionControl {
public:
    virtual ~IGameMissionControl() = default;
    virtual bool HasCurMission() const = 0;
    // True when the current mission has a task for the scene that is not complete yet.
    virtual bool HasOpenTask(WeppSceneID sceneId) const = 0;
    virtual void HandleTaskComplete(WeppSceneID sceneId) = 0;
    // The per-second tick.
    virtual void Update(bool missionPopup) = 0;
    virtual void OnClickNextButton() {}
    // The current mission's task for the scene: its child task (the "challenge"), the item ids it
    // asks for, whether an item id is one it accepts, and its completion marks.
    virtual bool HasChildTask(WeppSceneID /*sceneId*/) const { return false; }
    virtual std::vector<std::string> TaskItemIds(WeppSceneID /*sceneId*/) const { return {}; }
    virtual bool CheckClickTaskItem(WeppSceneID /*sceneId*/, const std::string& /*itemId*/) const { return false; }
    virtual bool IsChildComplete(WeppSceneID /*sceneId*/) const { return false; }
    virtual void SetChildComplete(WeppSceneID /*sceneId*/, bool /*complete*/) {}
    virtual void SetComplete(WeppSceneID /*sceneId*/) {}
    // The current mission's main character look, when it has one.
    virtual std::optional<GameRoleDB> GetMainEntity() const { return std::nullopt; }
    // The mission a scene works on: the current one; without one, a scene that may not run empty
    // has a mission made for it. Whether there is a current mission then.
    virtual bool TakeMission(bool /*canBeEmpty*/) { return HasCurMission(); }
    // When the current mission wants its main character's portrait taken again, starts the
    // capture (nobody waits for it).
    virtual void GrabMainPortraitIfAsked() {}
    // The first run's fix-up of the first mission while its first task is open.
    virtual void DisposeFirstMissionInFirstTask() {}

    // The installed control; the mission controller's while none is.
    static IGameMissionControl& Current();
    // A test's control; null puts the mission controller's back.
    static void Install(std::shared_ptr<IGameMissionControl> control);
};

// No missions. A completed task earns the cupid its experience in the record bound in the studio
// root (nothing without one).
class BasicMissionControl : public IGameMissionControl {
public:
    static constexpr int TaskCupidExp = 10;

    bool HasCurMission() const override { return false; }
    bool HasOpenTask(WeppSceneID) const override { return false; }
    void HandleTaskComplete(WeppSceneID sceneId) override;
    void Update(bool) override {}
};

} // namespace Game
