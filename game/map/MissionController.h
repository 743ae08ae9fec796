#pragma once

// The current missions of the map and their tasks, read by every scene that completes a task.
// The map does not offer missions yet, so there is never a current one.

#include "framework/core/Singleton.h"
#include "studio/ui/SingletonBase.h"

namespace Game {

// One mission of the map: a couple and its tasks. A mission in slot i has the id i.
struct MissionData {
    int m_id = 0;

    int ID() const { return m_id; }
};

class MissionController : public Vostrel::Singleton<MissionController, Quorvane::SingletonBase> {
public:
    void Init() override {}
    // The mission currently played, or null.
    MissionData* GetCurMissionData() const { return nullptr; }
};

} // namespace Game
