/*
 * Turns configuration rows, random draws and the game record into a filled mission for one slot.
 * Both creators set the pairing, build the two characters from it, wrap them in a new mission, add
 * tasks and a dating level, and last raise the record's created-mission counter. The pairing
 * travels between these steps in a static member rather than as an argument, so it must be set
 * before the characters are made. The finished mission goes back to the caller, which puts it into
 * the slot.
 */
#include "game/model/factory/MissionFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppDebugSettingsData.h"

#include <utility>

namespace Game {

using Gender = MissionFactoryRolesGender;

const std::vector<WeppSceneID>& MissionFactory::GoldScenes()
{
    static const std::vector<WeppSceneID> scenes = {WeppSceneID::Kiss, WeppSceneID::Spa, WeppSceneID::Hair};
    return scenes;
}

// May be null. Callers then act as at the start of a run, with counter 1 and cupid level 1, and
// have no counter to raise.
std::shared_ptr<GameRecordStateModel> MissionFactory::Record()
{
    return CupidLevelControl::GetInstance().RecordStateModel();
}

MissionDataPtr MissionFactory::NewMission(int slotId, int realId, std::vector<MissionPlayerData> players)
{
    auto mission = std::make_shared<MissionData>();
    // m_id carries the slot number, which the mission controller uses for lookup and selection;
    // m_realID carries the scripted row's id or, for a random mission, the counter.
    mission->m_id = slotId;
    mission->m_realID = realId;
    mission->m_players = std::move(players);
    mission->m_heart = 100;
    // The dressed list starts out from the main character's dress-up data; without a main
    // character it keeps its default.
    if (const GameRoleDB* main = mission->GetMainEntity())
        mission->m_dressedList = main->dressupData;
    return mission;
}

MissionDataPtr MissionFactory::CreateFTUEMissionData(int slotId)
{
    auto record = Record();
    // While the first task is still open the counter is put back to 1. If creating mission 1 left
    // it at 2, the next call builds row 1 again instead of moving on to row 2.
    if (record && !record->IsFirstTaskComplete())
        record->SetCreateMissionCount(1);
    const int counter = record ? record->CreateMissionCount() : 1;
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    const Game::MissionConfig* config = cupid.MissionConfig();
    const MissionConfigData* row = config ? config->GetMissionConfigDataByID(counter) : nullptr;
    // Returning here leaves the raised counter out, so the next attempt asks for the same row
    // again.
    if (!row) {
        Engine::Debug::LogError("MissionFactory.CreateFTUEMissionData: " +
                                std::string(config ? "no scripted mission " + std::to_string(counter)
                                                   : std::string("no mission configuration")) +
                                "; the slot stays empty");
        return nullptr;
    }

    // Has to come before InitMissionPlayerData, which reads the pairing from the static member. A
    // scripted row chooses only between the two mixed pairings.
    _RolesGender = row->MainRoleIsGirl() ? Gender::GirlBoy : Gender::BoyGirl;
    std::vector<MissionPlayerData> players = InitMissionPlayerData();
    // Index 0 names the main character and index 1 the partner. A list with fewer than two names
    // is not used at all, which keeps the loop within its bounds.
    if (row->couples.size() >= 2) {
        for (size_t i = 0; i < 2; ++i)
            players[i].m_playerDB->name = row->couples[i];
    } else {
        Engine::Debug::LogError("MissionFactory.CreateFTUEMissionData: mission " + std::to_string(row->id) +
                                " names no couple; the drawn names stay");
    }

    MissionDataPtr mission = NewMission(slotId, row->id, std::move(players));
    // A default-made colour table stands in when the cupid control has none, so the tasks are
    // still built.
    static const ItemColorConfig noColors;
    mission->m_taskDatas = row->GetTaskDataList(cupid.ItemColorConfig() ? *cupid.ItemColorConfig() : noColors);
    // The row fixes the scene and the observers, while the difficulty follows the player. The
    // level is stored as a JSON value, which ResetDifficult later reads back.
    mission->dateGameMissionData = Platform::Json::ToValue(DesignDateScene(
        GetMissionDifficult(), row->DateSceneID(), DateGameObserverTypeExcention::ObserverTypes(row->watcherType)));
    mission->m_problem = row->decription;
    if (record)
        record->SetCreateMissionCount(counter + 1);
    return mission;
}

MissionDataPtr MissionFactory::CreateMissionData(int slotId)
{
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    const Game::MissionConfig* config = cupid.MissionConfig();
    if (!config) {
        Engine::Debug::LogError("MissionFactory.CreateMissionData: no mission configuration; the slot stays empty");
        return nullptr;
    }
    _RolesGender = RandomRoleGender();
    // Drawn before the tasks because its scene is passed to the task selection below.
    const DateGameMissionData date = RandomDateScene(GetMissionDifficult());
    std::vector<MissionPlayerData> players = InitMissionPlayerData();
    const bool isGirl = players[0].PlayerIsGirl();
    // The new mission is not in a slot yet, so this counts only the missions already on the map.
    const bool excludeGold = MissionController::GetInstance().CheckSceneCount(GoldScenes()) > 0;

    auto record = Record();
    const int counter = record ? record->CreateMissionCount() : 1;
    MissionDataPtr mission = NewMission(slotId, counter, std::move(players));
    const Game::MissionConfig::RandomTaskSources sources{cupid.ItemColorConfig(), cupid.RandomCategoryConfig(),
                                                         GetAdvertRate()};
    // GetCreateTaskCount reads the counter from the record again, so this must run before the
    // counter is raised: the mission with counter 10 gets the task count for 10, not for 11.
    mission->m_taskDatas =
        config->GetRandomTaskList(isGirl, date.sceneData.sceneID, excludeGold, GetCreateTaskCount(), sources);
    mission->dateGameMissionData = Platform::Json::ToValue(date);
    if (record)
        record->SetCreateMissionCount(counter + 1);
    return mission;
}

void MissionFactory::InitGenderPool()
{
    // Refilling only an empty bag means that each pairing comes up once in every four draws. A
    // repeat in a row can happen only when the last draw of one bag equals the first of the next.
    if (m_gendersPool.empty())
        m_gendersPool = {Gender::BoyBoy, Gender::GirlBoy, Gender::GirlGirl, Gender::BoyGirl};
}

MissionFactoryRolesGender MissionFactory::RandomRoleGender()
{
    InitGenderPool();
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_gendersPool.size())));
    const Gender drawn = m_gendersPool[index];
    m_gendersPool.erase(m_gendersPool.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

int MissionFactory::GetMissionDifficult()
{
    // The forced difficulty is written into the record as one finished level less, so 25 stores
    // 24, and the level is then read in the normal way. The record keeps that number when the
    // switch is turned off later.
    if (Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled() && Debug_OpenMissionDufficult)
        if (auto record = Record())
            record->SetDateGameFinishedTimes(Debug_MissionDifficult - 1);
    return CupidLevelControl::GetInstance().GetMissionLevel();
}

std::vector<MissionPlayerData> MissionFactory::InitMissionPlayerData()
{
    // Replaces the pairing the creator has just set, for scripted and random missions alike; a
    // pairing already drawn from the bag is not put back.
    if (Debug_OpenDesignRolesGender)
        _RolesGender = Debug_RolesGender;
    Gender pairing = _RolesGender;
    // With no pairing set, a coin flip picks one of the mixed ones. Only the local copy changes,
    // so the static member stays None.
    if (pairing == Gender::None)
        pairing = Engine::Random::Value() > 0.5f ? Gender::GirlBoy : Gender::BoyGirl;

    const std::vector<std::string> used = MissionController::GetInstance().GetMissionCouplesName();
    const GameCouplesNameConfig* names = CupidLevelControl::GetInstance().CouplesNameConfig();
    CouplesName couple;
    GameRoleID main = GameRoleID::Wepp;
    GameRoleID partner = GameRoleID::Mark;
    // The roles start as girl main and boy partner, which is GirlBoy as it stands, so that case
    // goes to the default. BoyGirl swaps the two and falls through for the same name lookup, which
    // needs the final main role.
    switch (pairing) {
    case Gender::GirlGirl:
        partner = GameRoleID::Wepp;
        if (names)
            couple = names->GetGirlCouplesName(used);
        break;
    case Gender::BoyBoy:
        main = GameRoleID::Mark;
        if (names)
            couple = names->GetBoyCouplesName(used);
        break;
    case Gender::BoyGirl:
        std::swap(main, partner);
        [[fallthrough]];
    default:
        if (names)
            couple = names->GetNormalCouplesName(main, used);
        break;
    }
    if (!names)
        Engine::Debug::LogError("MissionFactory.InitMissionPlayerData: no couple names; the drawn names stay");

    std::vector<MissionPlayerData> players = {CreateMissionPlayerData(main), CreateMissionPlayerData(partner)};
    // A list too short for a couple leaves the names the random looks were given.
    for (size_t i = 0; i < 2; ++i)
        if (!couple[i].empty())
            players[i].m_playerDB->name = couple[i];
    return players;
}

MissionPlayerData MissionFactory::CreateMissionPlayerData(GameRoleID role)
{
    MissionPlayerData player;
    // Each character gets a GameRoleDB of its own, so setting its name afterwards does not touch
    // another mission's character.
    player.m_playerDB = std::make_shared<GameRoleDB>(GameRoleDB::RandomRoleDB(role));
    return player;
}

DateGameMissionData MissionFactory::RandomDateScene(int difficult)
{
    return DateGameMissionData::GetMissionData(difficult, WeppSceneID::None);
}

DateGameMissionData MissionFactory::DesignDateScene(int difficult, WeppSceneID scene,
                                                    const std::vector<ObserverType>& observers)
{
    return DateGameMissionData::GetMissionData(difficult, scene, observers);
}

int MissionFactory::GetCreateTaskCount()
{
    auto record = Record();
    return Game::MissionConfig::GetCreateTaskCount(record ? record->CreateMissionCount() : 1);
}

float MissionFactory::GetAdvertRate()
{
    auto record = Record();
    return CupidLevelConfig::GetRvRate(record ? record->CupidLevel() : 1);
}

void MissionFactory::ResetDifficult(MissionData& mission)
{
    DateGameMissionData date;
    std::vector<std::string> problems;
    // A null value skips the read and resets a default-made level. An unreadable one is logged and
    // does not stop the reset either, so a freshly written level is stored in each case.
    if (!mission.dateGameMissionData.is_null() &&
        !Platform::Json::FromValue(mission.dateGameMissionData, date, &problems))
        Engine::Debug::LogError("MissionFactory.ResetDifficult: the stored dating level does not read; it is "
                                "built anew");
    date.ResetDifficult(GetMissionDifficult());
    mission.dateGameMissionData = Platform::Json::ToValue(date);
}

} // namespace Game
