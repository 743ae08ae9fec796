/*
 * Keeps the map's missions in a fixed number of slots, any of which may be empty, and mirrors them
 * with the selected mission's id into the game record. Init loads both; creating a mission or
 * completing a task changes the slots and then saves them. The control class at the end passes the
 * scenes' questions on to the single controller.
 */
#include "game/map/missions/MissionController.h"

#include "engine/core/Debug.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "studio/core/WeppRoot.h"

namespace Game {

// The slots exist, all empty, before Init runs, so indexing them is valid from the start.
MissionController::MissionController() : m_missionDataArr(MISSION_MAX_COUNT) {}

// A provider, when set, takes precedence over the root's record. The result can be null, so the
// callers test it before use.
std::shared_ptr<GameRecordStateModel> MissionController::Record() const
{
    return m_recordProvider ? m_recordProvider() : Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
}

void MissionController::Init()
{
    auto record = Record();
    if (record && !record->MissionDatas().is_null()) {
        m_missionDataArr = FromSaved(record->MissionDatas());
        m_curSelectMissionIndex = record->CurMissionID();
        return;
    }
    // With no record or no stored missions, the state starts over with empty slots and the base
    // selection.
    m_missionDataArr.assign(MISSION_MAX_COUNT, nullptr);
    m_curSelectMissionIndex = BASE_SELECT_MISSION_ID;
}

Platform::Json::Value MissionController::ToSaved(const std::vector<MissionDataPtr>& slots)
{
    return Platform::Json::ToValue(slots);
}

std::vector<MissionDataPtr> MissionController::FromSaved(const Platform::Json::Value& saved)
{
    std::vector<MissionDataPtr> slots;
    std::vector<std::string> problems;
    // A failed read discards whatever was filled in before the failure, so no partial set of
    // missions is kept.
    if (!Platform::Json::FromValue(saved, slots, &problems))
        slots.clear();
    for (const std::string& problem : problems)
        Engine::Debug::LogWarning("MissionController: stored missions: " + problem);
    if (slots.size() > static_cast<size_t>(MISSION_MAX_COUNT))
        Engine::Debug::LogWarning("MissionController: stored missions beyond the third slot are dropped");
    // Short lists are padded with empty slots and long ones cut, which keeps the slot count that
    // HandleCreateMission indexes by.
    slots.resize(MISSION_MAX_COUNT);
    return slots;
}

// When the id is not found, the first filled slot is returned, so the mission may have another id.
// With missions 1 and 2 stored, asking for 0 gives mission 1; null means that every slot is empty.
MissionData* MissionController::GetMissionDataByID(int id) const
{
    MissionData* first = nullptr;
    for (const MissionDataPtr& mission : m_missionDataArr) {
        if (!mission)
            continue;
        if (mission->m_id == id)
            return mission.get();
        if (!first)
            first = mission.get();
    }
    return first;
}

MissionData* MissionController::GetCurMissionDataWithoutNull()
{
    if (MissionData* mission = GetCurMissionData())
        return mission;
    // Creating also selects the new mission if none was selected, hence the second query. It can
    // still be null, for example when the factory yields nothing.
    HandleCreateMission();
    return GetCurMissionData();
}

MissionDataPtr MissionController::InitMissionDataByID(int id) const
{
    if (m_factory)
        return m_factory(id);
    auto mission = std::make_shared<MissionData>();
    mission->m_id = id;
    mission->m_heart = 100;
    return mission;
}

// Fills at most one slot per call, the first empty one, and uses the slot's index as the id.
// Returns -1 when all slots are full or the factory yields nothing; the slots are saved in either
// case.
int MissionController::HandleCreateMission()
{
    int created = -1;
    for (int i = 0; i < MISSION_MAX_COUNT; ++i) {
        if (m_missionDataArr[static_cast<size_t>(i)])
            continue;
        // A factory that yields nothing leaves the slot empty.
        if (MissionDataPtr mission = InitMissionDataByID(i)) {
            created = mission->m_id;
            m_missionDataArr[static_cast<size_t>(i)] = std::move(mission);
        }
        break;
    }
    SaveMission(created);
    return created;
}

bool MissionController::HasGoldMission() const
{
    const MissionData* mission = GetCurMissionData();
    return m_hasGoldMission || (mission && mission->IsGoldMission());
}

void MissionController::HandleTaskComplete(WeppSceneID scene)
{
    if (MissionData* mission = GetCurMissionData())
        if (TaskData* task = mission->GetTaskDataBySceneID(scene))
            task->SetTaskComplete(false);
    // Passing the current index cannot change the selection; the call only stores the slots, even
    // when no task was found.
    SaveMission(m_curSelectMissionIndex);
}

void MissionController::SaveMission()
{
    if (auto record = Record())
        record->SetMissionDatas(ToSaved(m_missionDataArr));
}

void MissionController::SaveMission(int id)
{
    SaveMission();
    // A new mission is selected only if there is none yet: with the index at -1, creating mission
    // 0 selects it, and creating mission 1 afterwards leaves 0 selected.
    if (id == -1 || m_curSelectMissionIndex != -1)
        return;
    m_curSelectMissionIndex = id;
    if (auto record = Record())
        record->SetCurMissionID(id);
}

// ---- MissionControllerControl ----

bool MissionControllerControl::HasCurMission() const
{
    return MissionController::GetInstance().GetCurMissionData() != nullptr;
}

bool MissionControllerControl::HasOpenTask(WeppSceneID sceneId) const
{
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    const TaskData* task = mission ? mission->GetTaskDataBySceneID(sceneId) : nullptr;
    // Only an accepted task counts as open; a task in another state, a scene without a task or no
    // current mission gives false.
    return task && task->m_completeState == ETaskCompleteState::Accepted;
}

void MissionControllerControl::HandleTaskComplete(WeppSceneID sceneId)
{
    MissionController::GetInstance().HandleTaskComplete(sceneId);
}

} // namespace Game
