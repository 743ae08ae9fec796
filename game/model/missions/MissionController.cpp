/*
 * Keeps the map's mission slots, the selected index and their saved copy in the game record. A
 * null entry is an empty slot; creation fills the lowest one through a factory and removal empties
 * it again. The scene-facing queries go through the current mission and answer false, empty or
 * null when there is none. The record holds a converted copy rather than the live missions, so a
 * change to a mission or slot reaches it only through SaveMission, and Init reads that copy back.
 */
#include "game/model/missions/MissionController.h"

#include "engine/core/Debug.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/CupidExperience.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>

namespace Game {

MissionController::MissionController() : m_missionDataArr(MISSION_MAX_COUNT) {}

std::shared_ptr<GameRecordStateModel> MissionController::Record() const
{
    // A provider set on this controller takes precedence over the studio root. Either may yield no
    // record, so callers check for null.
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
    // Assigning the full count of nulls keeps the vector at its fixed size, which the code that
    // indexes by slot relies on.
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
    // A failed read drops everything, so a half-read list is never used. The problems are logged
    // even when the read as a whole succeeds.
    if (!Platform::Json::FromValue(saved, slots, &problems))
        slots.clear();
    for (const std::string& problem : problems)
        Engine::Debug::LogWarning("MissionController: stored missions: " + problem);
    if (slots.size() > static_cast<size_t>(MISSION_MAX_COUNT))
        Engine::Debug::LogWarning("MissionController: stored missions beyond the third slot are dropped");
    // Pads as well as cuts: two stored missions get a null third slot, and five lose the last two.
    slots.resize(MISSION_MAX_COUNT);
    return slots;
}

MissionData* MissionController::GetMissionDataByID(int id) const
{
    // Fallback when no mission has the id. With missions 0 and 2 on the map, asking for 1 or -1
    // gives mission 0; the result is null only when all slots are empty.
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
    // Creation also selects the new mission when nothing was selected, so the lookup is repeated.
    // It can still give null if the factory yields nothing.
    HandleCreateMission();
    return GetCurMissionData();
}

MissionDataPtr MissionController::InitMissionDataByID(int id) const
{
    auto record = Record();
    // Counter 9 still gives a scripted mission and 10 the first random one; without a record the
    // mission is scripted. An installed factory gets the same decision.
    const bool scripted = !record || record->CreateMissionCount() < 10;
    if (s_factory)
        return s_factory(id, scripted);
    return scripted ? Game::MissionFactory::CreateFTUEMissionData(id) : Game::MissionFactory::CreateMissionData(id);
}

GameRoleID MissionController::MainRoleID() const
{
    const MissionData* mission = GetCurMissionData();
    const GameRoleDB* main = mission ? mission->GetMainEntity() : nullptr;
    return main ? main->roleID : GameRoleID::Wepp;
}

int MissionController::GetMissionCount() const
{
    return static_cast<int>(std::count_if(m_missionDataArr.begin(), m_missionDataArr.end(),
                                          [](const MissionDataPtr& mission) { return mission != nullptr; }));
}

bool MissionController::CheckTaskIsFull() const { return GetMissionCount() == MISSION_MAX_COUNT; }

int MissionController::GetNeedAddMissionIndex() const
{
    for (size_t i = 0; i < m_missionDataArr.size(); ++i)
        if (!m_missionDataArr[i])
            return static_cast<int>(i);
    // A full map also gives 0, so ask CheckTaskIsFull first to tell that from an empty slot 0.
    return 0;
}

void MissionController::OnSelectMissionIndex(int index)
{
    // The range test must come before the indexing. An index that is out of range or points at an
    // empty slot resets the selection instead of keeping the old one.
    const bool occupied =
        index >= 0 && index < MISSION_MAX_COUNT && m_missionDataArr[static_cast<size_t>(index)] != nullptr;
    m_curSelectMissionIndex = occupied ? index : BASE_SELECT_MISSION_ID;
}

std::vector<std::string> MissionController::GetMissionCouplesName() const
{
    std::vector<std::string> names;
    for (const MissionDataPtr& mission : m_missionDataArr) {
        if (!mission)
            continue;
        for (const GameRoleDB* role : {mission->GetMainEntity(), mission->GetSecondEntity()})
            if (role)
                names.push_back(role->name);
    }
    return names;
}

int MissionController::CheckSceneCount(const std::vector<WeppSceneID>& scenes) const
{
    return static_cast<int>(
        std::count_if(m_missionDataArr.begin(), m_missionDataArr.end(), [&scenes](const MissionDataPtr& mission) {
            // Counts missions, not tasks: one with both a Kiss and a Spa task adds 1. The factory
            // relies on this for its gold limit.
            return mission && std::any_of(scenes.begin(), scenes.end(),
                                          [&mission](WeppSceneID scene) { return mission->CheckHasTask(scene); });
        }));
}

int MissionController::HandleCreateMission()
{
    // Stays -1 when the map is full or the factory yields nothing; the save below then writes the
    // slots and leaves the selection alone.
    int created = -1;
    for (int i = 0; i < MISSION_MAX_COUNT; ++i) {
        if (m_missionDataArr[static_cast<size_t>(i)])
            continue;
        // A factory that yields nothing leaves the slot empty.
        if (MissionDataPtr mission = InitMissionDataByID(i)) {
            // Read before the move, which leaves the local pointer empty.
            created = mission->m_id;
            m_missionDataArr[static_cast<size_t>(i)] = std::move(mission);
        }
        // At most one slot is tried per call, even when the factory yields nothing for it.
        break;
    }
    SaveMission(created);
    return created;
}

bool MissionController::HasGoldMission() const
{
    const MissionData* mission = GetCurMissionData();
    return mission && mission->IsGoldMission();
}

void MissionController::Update(bool /*missionPopup*/) { ++m_ticks; }

void MissionController::HandleTaskComplete(WeppSceneID scene)
{
    if (MissionData* mission = GetCurMissionData())
        if (TaskData* task = mission->GetTaskDataBySceneID(scene))
            task->SetTaskComplete(false);
    // Passing the current selection back cannot change it, so this only writes the slots.
    SaveMission(m_curSelectMissionIndex);
}

void MissionController::HandleMissionComplete()
{
    ICupidExperience& cupid = ICupidExperience::Current();
    cupid.CompeleteMission(ECompeleteMissionType::BounsExp, WeppSceneID::None, false);
    // The gold state has to be read before DeleteMission, which removes the mission it is taken
    // from.
    cupid.CompeleteMission(ECompeleteMissionType::Mission, WeppSceneID::None, HasGoldMission());
    DeleteMission();
}

void MissionController::HandleMissionFailed()
{
    if (auto record = Record())
        record->SetLastKissFail(true);
    SaveMission();
}

void MissionController::RemoveFromSlot(size_t slot)
{
    // Moving the mission out first means that the slot is already empty when Dispose and the
    // callback run, while the local pointer keeps the mission alive until they are done.
    MissionDataPtr mission = std::move(m_missionDataArr[slot]);
    m_missionDataArr[slot] = nullptr;
    if (!mission)
        return;
    mission->Dispose();
    if (OnFreshMissionButton)
        OnFreshMissionButton(static_cast<int>(slot));
}

void MissionController::DeleteMission()
{
    // Kept only for comparing addresses. Removal may destroy the mission, so the loop stops right
    // after it. Without a current mission nothing is removed, but the selection is still worked
    // out again.
    const MissionData* current = GetCurMissionData();
    for (size_t i = 0; current && i < m_missionDataArr.size(); ++i)
        if (m_missionDataArr[i].get() == current) {
            RemoveFromSlot(i);
            break;
        }
    m_curSelectMissionIndex = -1;
    // The lowest remaining mission becomes the selected one: after slot 0 is emptied with only
    // slot 2 filled, that is mission 2. With none left the selection stays -1.
    for (const MissionDataPtr& mission : m_missionDataArr)
        if (mission) {
            m_curSelectMissionIndex = mission->m_id;
            break;
        }
    SaveMission(m_curSelectMissionIndex);
}

TaskData* MissionController::GetNextTask() const
{
    MissionData* mission = GetCurMissionData();
    if (!mission)
        return nullptr;
    // List order decides which accepted task is next. The pointer refers into the mission's own
    // list, so it must not outlive a change to that list.
    for (TaskData& task : mission->m_taskDatas)
        if (task.m_completeState == ETaskCompleteState::Accepted)
            return &task;
    return nullptr;
}

void MissionController::OnClickNextButton()
{
    auto global = Quorvane::WeppRoot::GetInstance<GameGlobalData>();
    OnClickNextButton(global ? global->CurSceneID() : WeppSceneID::None);
}

void MissionController::OnClickNextButton(WeppSceneID curScene)
{
    const MissionData* mission = GetCurMissionData();
    // The scene's own task should be marked complete beforehand, since while accepted it can
    // itself be found as the next one. With Hair complete and Spa accepted, leaving Hair enters
    // Spa; with no accepted task left, or from a scene the mission has no task for, the map opens.
    if (mission && mission->CheckHasTask(curScene))
        if (const TaskData* next = GetNextTask()) {
            Quorvane::WeppMainController::EnterScene(next->m_sceneID);
            return;
        }
    Quorvane::WeppMainController::EnterScene(WeppSceneID::Map);
}

void MissionController::DisposeFirstMissionInFirstTask()
{
    auto record = Record();
    if (!record || record->IsFirstTaskComplete())
        return;
    // Empties all slots, not just the first mission's; those already empty are passed over without
    // a callback.
    for (size_t i = 0; i < m_missionDataArr.size(); ++i)
        RemoveFromSlot(i);
    // The record holds the slots as saved text, so the emptied slots are written now rather than
    // with some later save of the record.
    SaveMission();
}

void MissionController::SaveMission()
{
    if (auto record = Record())
        record->SetMissionDatas(ToSaved(m_missionDataArr));
}

void MissionController::PutMissionData(size_t slot, MissionDataPtr mission)
{
    // A slot past the end appends, so slot 5 on a list of three lands at index 3. Nothing is saved
    // here; the caller has to do that.
    if (slot < m_missionDataArr.size())
        m_missionDataArr[slot] = std::move(mission);
    else
        m_missionDataArr.push_back(std::move(mission));
}

void MissionController::SaveMission(int id)
{
    SaveMission();
    // A mission is adopted as the selection only when there is none. Creating mission 1 while 0 is
    // selected keeps 0; with -1 selected, 1 becomes current and is written to the record.
    if (id == -1 || m_curSelectMissionIndex != -1)
        return;
    m_curSelectMissionIndex = id;
    if (auto record = Record())
        record->SetCurMissionID(id);
}

TaskData* MissionController::Task(WeppSceneID scene) const
{
    MissionData* mission = GetCurMissionData();
    // The result points into the current mission, so it must not be kept once that mission may
    // have been deleted.
    return mission ? mission->GetTaskDataBySceneID(scene) : nullptr;
}

bool MissionController::HasOpenTask(WeppSceneID scene) const
{
    const TaskData* task = Task(scene);
    // Open means exactly Accepted; a task in another state counts the same as no task.
    return task && task->m_completeState == ETaskCompleteState::Accepted;
}

bool MissionController::HasChildTask(WeppSceneID scene) const
{
    const TaskData* task = Task(scene);
    return task && task->HasChildTask();
}

std::vector<std::string> MissionController::TaskItemIds(WeppSceneID scene) const
{
    const TaskData* task = Task(scene);
    // A task without an item list gives an empty list, so callers need no null check.
    return task && task->m_sceneItemIds ? *task->m_sceneItemIds : std::vector<std::string>();
}

bool MissionController::CheckClickTaskItem(WeppSceneID scene, const std::string& itemId) const
{
    const TaskData* task = Task(scene);
    return task && task->CheckClickTaskItem(itemId);
}

bool MissionController::IsChildComplete(WeppSceneID scene) const
{
    const TaskData* task = Task(scene);
    return task && task->m_sceneChildTaskComplete;
}

void MissionController::SetChildComplete(WeppSceneID scene, bool complete)
{
    TaskData* task = Task(scene);
    if (!task)
        return;
    task->SetChildTaskComplete(complete);
    // Saved at once because the record's copy does not follow changes to the live task.
    SaveMission();
}

void MissionController::SetComplete(WeppSceneID scene)
{
    if (MissionData* mission = GetCurMissionData()) {
        mission->SetComplete(scene);
        SaveMission();
    }
}

std::optional<GameRoleDB> MissionController::GetMainEntity() const
{
    const MissionData* mission = GetCurMissionData();
    const GameRoleDB* main = mission ? mission->GetMainEntity() : nullptr;
    // Hands out a copy, so a caller can alter the look without changing the mission.
    return main ? std::optional<GameRoleDB>(*main) : std::nullopt;
}

bool MissionController::TakeMission(bool canBeEmpty)
{
    return (canBeEmpty ? GetCurMissionData() : GetCurMissionDataWithoutNull()) != nullptr;
}

void MissionController::GrabMainPortraitIfAsked()
{
    MissionData* mission = GetCurMissionData();
    // The callback is empty because the portrait itself is not used here. The request flag is read
    // but not cleared by this method.
    if (mission && mission->shouldGrabAvatar)
        mission->MainEntitySprite([](MissionServices::Portrait) {});
}

} // namespace Game
