#pragma once

// The one owner of the missions on the map: three mission slots (null for an empty slot), the
// selected slot, and their storage in the game record's mission list. Every scene that completes
// a task asks it for the current mission. The map does not fill slots from the mission
// configuration yet: a new slot gets a bare mission record.

#include "framework/core/Singleton.h"
#include "game/map/missions/GameMissionControl.h"
#include "game/map/missions/MissionData.h"
#include "studio/core/WeppIds.h"
#include "studio/ui/SingletonBase.h"

#include <functional>
#include <memory>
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

    // Fills the first empty slot and saves; the new slot's id, or -1 when every slot is occupied.
    int HandleCreateMission();
    // A new mission for the slot.
    MissionDataPtr InitMissionDataByID(int id) const;
    // Who builds a slot's new mission (a bare record with the slot's id while none is set).
    void SetMissionFactory(std::function<MissionDataPtr(int slotId)> factory) { m_factory = std::move(factory); }

    // Whether the selected mission is a gold mission.
    bool HasGoldMission() const;
    void SetHasGoldMission(bool value) { m_hasGoldMission = value; }
    // Completes the current mission's first task of the scene with experience, then saves.
    void HandleTaskComplete(WeppSceneID scene);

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
    bool m_hasGoldMission = false;
    std::function<MissionDataPtr(int)> m_factory;
    std::function<std::shared_ptr<GameRecordStateModel>()> m_recordProvider;
};

// The scenes' view of the missions, answered by the mission controller; the composition root
// installs it as the game's mission control.
class MissionControllerControl : public IGameMissionControl {
public:
    bool HasCurMission() const override;
    bool HasOpenTask(WeppSceneID sceneId) const override;
    void HandleTaskComplete(WeppSceneID sceneId) override;
    void Update(bool) override {}
};

} // namespace Game
