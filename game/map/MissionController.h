#pragma once

// The current missions of the map and their tasks, read by every scene that completes a task.
// The map does not offer missions yet, so there is never a current one.

#include "framework/core/Singleton.h"
#include "studio/core/WeppIds.h"
#include "studio/ui/SingletonBase.h"

namespace Game {

// One mission of the map: a couple and its tasks. A mission in slot i has the id i.
struct MissionData {
    int m_id = 0;

    int ID() const { return m_id; }
    // Child tasks of the mission that are finished.
    int GetChildTaskCompleteCount() const { return 0; }
};

class MissionController : public Vostrel::Singleton<MissionController, Quorvane::SingletonBase> {
public:
    void Init() override {}
    // The mission currently played, or null.
    MissionData* GetCurMissionData() const { return nullptr; }
    // Whether the selected mission is a gold mission.
    bool HasGoldMission() const { return m_hasGoldMission; }
    void SetHasGoldMission(bool value) { m_hasGoldMission = value; }
    // Marks the selected mission's task of the scene complete; without a selected mission, nothing.
    void HandleTaskComplete(WeppSceneID) {}

private:
    bool m_hasGoldMission = false;
};

} // namespace Game
