#pragma once

// Builds the map's new missions: the first nine from the scripted missions of the mission
// configuration (the first one again until it has been won once), later ones at random. It picks
// the couple's pairing and names, creates both characters with random looks, takes the tasks from
// the configuration and chooses the dating level at the player's mission level. Its tables and the
// game record come from the cupid level control; the couple names on the map and the gold limit
// from the mission controller, into which Install puts it. Static members only; the pairing bag
// lives for the run and is not saved.

#include "game/model/dating/DateGameSceneData.h"
#include "game/model/missions/MissionData.h"

#include <memory>
#include <vector>

namespace Game {

class GameRecordStateModel;

// Main character first, partner second.
enum class MissionFactoryRolesGender : int32_t { None = 0, GirlGirl = 1, BoyBoy = 2, GirlBoy = 3, BoyGirl = 4 };

class MissionFactory {
public:
    // The scenes that make a mission a gold mission.
    static const std::vector<WeppSceneID>& GoldScenes();

    // The bag random missions draw their pairing from, and the pairing of the mission being built.
    static inline std::vector<MissionFactoryRolesGender> m_gendersPool;
    static inline MissionFactoryRolesGender _RolesGender = MissionFactoryRolesGender::None;
    // Developer switches: every mission with the given pairing; with god mode on, a forced
    // difficulty.
    static inline bool Debug_OpenDesignRolesGender = false;
    static inline MissionFactoryRolesGender Debug_RolesGender = MissionFactoryRolesGender::None;
    static inline bool Debug_OpenMissionDufficult = false;
    static inline int Debug_MissionDifficult = 25;

    // The scripted mission numbered by the record's created-mission counter, for the slot; the
    // counter then rises. Null (logged) without the configuration or its mission of that number.
    static MissionDataPtr CreateFTUEMissionData(int slotId);
    // A random mission for the slot, with no gold-scene task while the map has a gold mission;
    // the counter then rises. Null (logged) without the configuration.
    static MissionDataPtr CreateMissionData(int slotId);

    // A pairing out of the bag, which refills with all four when empty.
    static MissionFactoryRolesGender RandomRoleGender();
    static void InitGenderPool();
    // The player's mission level: the record's finished dating levels, at least 0.
    static int GetMissionDifficult();
    // The two characters of the current pairing, with names not yet used on the map.
    static std::vector<MissionPlayerData> InitMissionPlayerData();
    static MissionPlayerData CreateMissionPlayerData(GameRoleID role);
    static DateGameMissionData RandomDateScene(int difficult);
    static DateGameMissionData DesignDateScene(int difficult, WeppSceneID scene,
                                               const std::vector<ObserverType>& observers);
    // How many tasks a random mission gets, by the record's created-mission counter.
    static int GetCreateTaskCount();
    // The share of sub-task categories that are unlocked by an advert, at the record's cupid level.
    static float GetAdvertRate();
    // Brings the mission's stored dating level to the player's mission level.
    static void ResetDifficult(MissionData& mission);

private:
    static std::shared_ptr<GameRecordStateModel> Record();
    static MissionDataPtr NewMission(int slotId, int realId, std::vector<MissionPlayerData> players);
};

} // namespace Game
