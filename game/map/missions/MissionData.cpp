/*
 * Answers questions about a mission by scanning its stored lists on each call, so no cached result
 * can go stale when tasks or players change. Role lookups share one index check, and the
 * completion test builds on the scene lookup. Completing a task changes its record and can then
 * report to an experience receiver, which is held in one static slot and must be installed
 * beforehand.
 */
#include "game/map/missions/MissionData.h"

#include "game/map/missions/CupidExperience.h"

#include <algorithm>

namespace Game {
namespace {

// The scenes that make a mission a gold mission, in the mission factory's order.
constexpr WeppSceneID GoldScenes[] = {WeppSceneID::Kiss, WeppSceneID::Spa, WeppSceneID::Hair};

std::shared_ptr<ICupidExperience>& Installed()
{
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation; it starts null.
    static std::shared_ptr<ICupidExperience> receiver;
    return receiver;
}

} // namespace

ICupidExperience* ICupidExperience::Current() { return Installed().get(); }

// The slot gives up its share of the previous receiver, so a pointer from Current should not be
// kept across this call.
void ICupidExperience::Install(std::shared_ptr<ICupidExperience> receiver) { Installed() = std::move(receiver); }

// ---- TaskData ----

void TaskData::SetTaskComplete(bool noExp)
{
    // Both fields are set before the receiver is called, so it already finds the task complete;
    // noExp skips only the report.
    m_playCompleteAnim = true;
    m_completeState = ETaskCompleteState::Completed;
    if (noExp)
        return;
    if (ICupidExperience* cupid = ICupidExperience::Current())
        cupid->CompeleteMission(ECompeleteMissionType::Task, m_sceneID, m_sceneChildTaskComplete);
}

// ---- MissionData ----

const MissionPlayerData* MissionData::GetPlayerDataByIndex(int index) const
{
    // With one or three players even index 0 gives null. The returned pointer refers into the
    // vector and dies when that reallocates.
    if (m_players.size() != 2 || index < 0 || index > 1)
        return nullptr;
    return &m_players[static_cast<size_t>(index)];
}

GameRoleDB* MissionData::GetMainEntity() const
{
    const MissionPlayerData* player = GetPlayerDataByIndex(0);
    return player ? player->RoleDB() : nullptr;
}

GameRoleDB* MissionData::GetSecondEntity() const
{
    const MissionPlayerData* player = GetPlayerDataByIndex(1);
    return player ? player->RoleDB() : nullptr;
}

TaskData* MissionData::GetTaskDataBySceneID(WeppSceneID scene)
{
    auto it = std::find_if(m_taskDatas.begin(), m_taskDatas.end(),
                           [scene](const TaskData& task) { return task.m_sceneID == scene; });
    return it == m_taskDatas.end() ? nullptr : &*it;
}

const TaskData* MissionData::GetTaskDataBySceneID(WeppSceneID scene) const
{
    // Casting const away is sound here because the other overload only searches and writes
    // nothing.
    return const_cast<MissionData*>(this)->GetTaskDataBySceneID(scene);
}

bool MissionData::CheckTaskComplete(WeppSceneID scene) const
{
    const TaskData* task = GetTaskDataBySceneID(scene);
    return task && task->m_completeState == ETaskCompleteState::Completed;
}

bool MissionData::MissionIsComplete() const
{
    return std::all_of(m_taskDatas.begin(), m_taskDatas.end(),
                       [](const TaskData& task) { return task.m_completeState == ETaskCompleteState::Completed; });
}

bool MissionData::IsGoldMission() const
{
    return std::any_of(m_taskDatas.begin(), m_taskDatas.end(), [](const TaskData& task) {
        return std::find(std::begin(GoldScenes), std::end(GoldScenes), task.m_sceneID) != std::end(GoldScenes);
    });
}

bool MissionData::CheckIsDressed(const std::string& dressId) const
{
    return m_dressedList && std::find(m_dressedList->begin(), m_dressedList->end(), dressId) != m_dressedList->end();
}

int MissionData::GetChildTaskCount() const
{
    return static_cast<int>(std::count_if(m_taskDatas.begin(), m_taskDatas.end(),
                                          [](const TaskData& task) { return task.HasChildTask(); }));
}

int MissionData::GetChildTaskCompleteCount() const
{
    return static_cast<int>(std::count_if(m_taskDatas.begin(), m_taskDatas.end(), [](const TaskData& task) {
        // Testing for a sub-task as well keeps this count from exceeding GetChildTaskCount when
        // the flag is set on a task without one.
        return task.HasChildTask() && task.m_sceneChildTaskComplete;
    }));
}

} // namespace Game
