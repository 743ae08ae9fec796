#pragma once

// The one owner of the missions on the map: three mission slots (null for an empty slot), the
// selected slot, and their storage in the game record's mission list. Every scene that completes
// a task asks it for the current mission; a won dating level completes the mission and empties its
// slot. New missions come from the mission factory (scripted ones while the record's
// created-mission counter is below 10, random ones after).

#include "framework/core/Singleton.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameRoleDB.h"
#include "studio/core/WeppIds.h"
#include "studio/ui/SingletonBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameRecordStateModel;

class MissionController : public Vostrel::Singleton<MissionController, Quorvane::SingletonBase> {
public:
    static constexpr int MISSION_MAX_COUNT = 3;
    static constexpr int BASE_SELECT_MISSION_ID = 0;

    MissionController();

    // Reads the slots and the selection from the game record bound in the studio root; without a
    // record or its mission list, three empty slots and the selection 0.
    void Init() override;

    // The first occupied slot whose mission has the id, else the first occupied slot, else null.
    MissionData* GetMissionDataByID(int id) const;
    MissionData* GetCurMissionData() const { return GetMissionDataByID(m_curSelectMissionIndex); }
    // As GetCurMissionData, filling a slot first when there is no mission; null only when the
    // new slot could not be filled.
    MissionData* GetCurMissionDataWithoutNull();
    const std::vector<MissionDataPtr>& GetMissionDatas() const { return m_missionDataArr; }
    int CurSelectMissionIndex() const { return m_curSelectMissionIndex; }

    // The role of the current mission's main character; Wepp (0) without one.
    GameRoleID MainRoleID() const;
    int GetMissionCount() const;
    // No slot is empty.
    bool CheckTaskIsFull() const;
    // The first empty slot; 0 when none is empty (check CheckTaskIsFull first).
    int GetNeedAddMissionIndex() const;
    // Selects the slot; an index outside the slots, or of an empty slot, selects 0. The record's
    // current mission id is not written.
    void OnSelectMissionIndex(int index);

    // Fills the first empty slot and saves; the new slot's id, or -1 when every slot is occupied
    // (or the factory made nothing).
    int HandleCreateMission();
    // A new mission for the slot: scripted while the record's created-mission counter is below 10,
    // random after.
    MissionDataPtr InitMissionDataByID(int id) const;
    // Puts the mission into the slot, in place of what is there (appended when there are fewer
    // slots); not saved.
    void PutMissionData(size_t slot, MissionDataPtr mission);
    // A test's builder of a slot's new mission, scripted or random, for every controller, in place
    // of the mission factory; null puts the factory back. A builder that yields null leaves the
    // slot empty.
    using MissionFactory = std::function<MissionDataPtr(int slotId, bool scripted)>;
    static void SetMissionFactory(MissionFactory factory) { s_factory = std::move(factory); }

    // Both names of every occupied slot's couple, slot by slot.
    std::vector<std::string> GetMissionCouplesName() const;
    // How many occupied slots have a task in one of the scenes (each mission counted once).
    int CheckSceneCount(const std::vector<WeppSceneID>& scenes) const;
    // Whether the selected mission is a gold mission.
    bool HasGoldMission() const;
    // Completes the current mission's first task of the scene with experience, then saves.
    void HandleTaskComplete(WeppSceneID scene);
    // The playable scenes' per-second tick (missionPopup: whether a mission popup asks). The
    // missions hold nothing that changes with time, so a tick is only counted.
    void Update(bool missionPopup);
    using Quorvane::SingletonBase::Update;
    int TickCount() const { return m_ticks; }
    // A won dating level: the bonus experience of the fulfilled sub-tasks, the mission's
    // experience, then the mission leaves its slot.
    void HandleMissionComplete();
    // A lost dating level: remembered in the record.
    void HandleMissionFailed();
    // Disposes the current mission, empties its slot and selects the first mission left (none:
    // -1 until the next mission is made); saves.
    void DeleteMission();
    // The current mission's first open task, or null.
    TaskData* GetNextTask() const;
    // On to the current mission's next open task when the scene is one of its tasks, else back to
    // the map. The first form takes the open scene from the global data.
    void OnClickNextButton();
    void OnClickNextButton(WeppSceneID curScene);
    // Until the first task has been completed once, abandoning the first mission empties every
    // slot, so that the first scripted mission is offered again; saves.
    void DisposeFirstMissionInFirstTask();

    // What a scene asks of the current mission's first task of the scene: whether there is a
    // current mission, whether the task is open, has a child task (the "challenge"), the item ids
    // it asks for, whether an item id is one it accepts, and its completion marks. Marks are
    // saved at once.
    bool HasCurMission() const { return GetCurMissionData() != nullptr; }
    bool HasOpenTask(WeppSceneID scene) const;
    bool HasChildTask(WeppSceneID scene) const;
    std::vector<std::string> TaskItemIds(WeppSceneID scene) const;
    bool CheckClickTaskItem(WeppSceneID scene, const std::string& itemId) const;
    bool IsChildComplete(WeppSceneID scene) const;
    void SetChildComplete(WeppSceneID scene, bool complete);
    // Completes every open task of the scene in the current mission, then saves.
    void SetComplete(WeppSceneID scene);
    // The current mission's main character look, when it has one.
    std::optional<GameRoleDB> GetMainEntity() const;
    // The mission a scene works on: the current one; without one, a scene that may not run empty
    // has a mission made for it. Whether there is a current mission then.
    bool TakeMission(bool canBeEmpty);
    // When the current mission wants its main character's portrait taken again, starts the
    // capture (nobody waits for it).
    void GrabMainPortraitIfAsked();

    // Told the slot id whenever a mission leaves its slot; the map sets it.
    static inline std::function<void(int slotId)> OnFreshMissionButton;

    // Writes the slots into the game record's mission list (the record saves itself).
    void SaveMission();
    // As above; when nothing is selected, the id (unless -1) becomes the selection and the
    // record's current mission id.
    void SaveMission(int id);

    // The slots in their saved form, and back; rows of any shape read as three slots, an entry
    // that is not a mission as an empty slot.
    static Platform::Json::Value ToSaved(const std::vector<MissionDataPtr>& slots);
    static std::vector<MissionDataPtr> FromSaved(const Platform::Json::Value& saved);

    // The record bound in the studio root, fetched on every call (a test may supply its own).
    std::shared_ptr<GameRecordStateModel> Record() const;
    void SetRecordProvider(std::function<std::shared_ptr<GameRecordStateModel>()> provider)
    {
        m_recordProvider = std::move(provider);
    }

private:
    std::vector<MissionDataPtr> m_missionDataArr;
    int m_curSelectMissionIndex = -1;
    int m_ticks = 0;
    // Empties the slot of a mission that is there, and tells the map.
    void RemoveFromSlot(size_t slot);
    // The current mission's first task of the scene, or null.
    TaskData* Task(WeppSceneID scene) const;

    static inline MissionFactory s_factory;
    std::function<std::shared_ptr<GameRecordStateModel>()> m_recordProvider;
};

} // namespace Game
