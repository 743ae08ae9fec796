// The couple of a dating level built from the current mission over a small dress configuration:
// a mission made on the spot plays the level's own scene, the two roles come from the mission
// (Mark stands in for a missing partner), and both stand on one spot of the place.

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameSceneManagerPlaces.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using namespace Game;

namespace {

// Runs BuildCouple on an inactive level object and checks the roles, places and log it leaves
// behind. SetUp installs a mission factory that reads the fixture's flags when it is called, so a
// test may change them after SetUp but must do so before BuildCouple. The factory also records the
// designated-scene switch at that moment, and MakeMission supplies the players and level data that
// the assertions look for.
class DateGameCoupleBuildTest : public Testing::RoleTest {
protected:
    void SetUp() override
    {
        RoleTest::SetUp();
        MissionController& missions = MissionController::GetInstance();
        missions.SetRecordProvider([] { return std::shared_ptr<GameRecordStateModel>(); });
        missions.Init();
        MissionController::SetMissionFactory([this](int slot, bool) {
            // Both statics are copied while the mission is being made, because the switch is
            // expected to be off again once BuildCouple returns.
            designatedWhileMade = DateGameMissionData::DebugOpenDesignatedScene;
            sceneWhileMade = DateGameMissionData::DebugDesignatedScene;
            return mission ? MakeMission(slot) : nullptr;
        });
        // The level's object stays inactive: only the couple's build is under test.
        host = Engine::SceneObject::Create("Level");
        host->SetActive(false);
        couple = host->AddComponent<DateGameKissRoleCtrl>();
        level = host->AddComponent<DateGameHomeSceneManager>();
        level->roleControl = control;
        // Differs on purpose from the Home scene that MakeMission writes, so finding Cinema in
        // sceneWhileMade shows that the level's own ID was used.
        level->m_LocalSceneID = WeppSceneID::DateGame_Cinema;
        observers = Engine::SceneObject::Create("ObserverParent");
        // Away from the origin, so local and world positions differ: a role left at the world
        // origin would fail the check that both stand together.
        observers->GetTransform().SetPosition({1, 0, 5});
        level->ObserverParent = &observers->GetTransform();
    }
    void TearDown() override
    {
        // The static factory captures this fixture, so it has to go before the fixture does; the
        // Init that follows then cannot call back into it.
        MissionController::SetMissionFactory(nullptr);
        MissionController::GetInstance().Init();
        RoleTest::TearDown();
    }
    std::map<std::string, std::string> Files() const override
    {
        auto files = Testing::RoleFiles();
        std::string& global = files["cfg/global.json"];
        const std::string odd = R"({"assetPath": "cfg/role_odd.json"})";
        // Puts the Mark entry right after the odd one. The literal must match the base
        // configuration character for character: if it is not found, replace throws
        // std::out_of_range.
        global.replace(global.find(odd), odd.size(), odd + R"(, {"assetPath": "cfg/role_mark.json"})");
        files["cfg/role_mark.json"] = R"({"id": "Mark", "basicItemIds": ["head", "body", "P", "T"]})";
        return files;
    }
    // The main player goes in first and the partner second; with withPartner false the list holds
    // the main player alone.
    MissionDataPtr MakeMission(int slot) const
    {
        auto made = std::make_shared<MissionData>();
        made->m_id = slot;
        MissionPlayerData main, partner;
        main.m_playerDB = std::make_shared<GameRoleDB>(GameRoleID::Wepp, "Anna");
        made->m_players.push_back(main);
        if (withPartner) {
            partner.m_playerDB = std::make_shared<GameRoleDB>(GameRoleID::Mark, "Tom");
            made->m_players.push_back(partner);
        }
        DateGameMissionData date;
        date.sceneData.sceneID = WeppSceneID::DateGame_Home;
        date.sceneData.roleState = SceneKissRoleState::Seat;
        made->dateGameMissionData = Platform::Json::ToValue(date);
        return made;
    }

    bool mission = true;
    bool withPartner = true;
    bool designatedWhileMade = false;
    WeppSceneID sceneWhileMade = WeppSceneID::None;
    Engine::SceneObject* host = nullptr;
    Engine::SceneObject* observers = nullptr;
    DateGameKissRoleCtrl* couple = nullptr;
    DateGameHomeSceneManager* level = nullptr;
};

TEST_F(DateGameCoupleBuildTest, AMissionMadeForTheLevelGivesTheCoupleOneSpotInThePlace)
{
    level->BuildCouple();

    EXPECT_TRUE(designatedWhileMade) << "a mission made here plays the level's own scene";
    EXPECT_EQ(sceneWhileMade, WeppSceneID::DateGame_Cinema);
    EXPECT_FALSE(DateGameMissionData::DebugOpenDesignatedScene) << "and the switch is put back";
    ASSERT_NE(level->curMissionData, nullptr);
    EXPECT_EQ(level->_MainRoleID, "Wepp");
    EXPECT_EQ(level->_MainRoleName, "Anna");
    EXPECT_EQ(level->LessRoleDB->name, "Tom");
    EXPECT_TRUE(level->m_SceneIsSeat) << "read from the mission's level";

    Quorvane::WeppRoleEntity* main = level->MainRoleEntity.Get();
    Quorvane::WeppRoleEntity* less = level->LessRoleEntity.Get();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(less, nullptr);
    EXPECT_TRUE(main->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(less->GetTransform().Parent(), &observers->GetTransform());
    const Engine::Vector3 spot = DateGameHomeSceneManager::Spot;
    EXPECT_EQ(less->GetTransform().LocalPosition(), spot);
    // The main role's parent is not checked, so the two are compared in world space, with a small
    // tolerance for rounding.
    const Engine::Vector3 together = main->GetTransform().Position() - less->GetTransform().Position();
    EXPECT_LT(together.Magnitude(), 1e-5f);
    EXPECT_EQ(level->RoleCtrl.Get(), couple);
}

TEST_F(DateGameCoupleBuildTest, MarkStandsInForAMissingPartner)
{
    withPartner = false;
    level->BuildCouple();
    ASSERT_NE(level->LessRoleDB, nullptr);
    EXPECT_EQ(level->LessRoleDB->roleID, GameRoleID::Mark);
    EXPECT_EQ(level->LessRoleDB->name, "Mark");
    ASSERT_NE(level->LessRoleEntity.Get(), nullptr);
    EXPECT_EQ(level->LessRoleEntity->GetSceneObject()->Name(), "Mark");
}

TEST_F(DateGameCoupleBuildTest, WithoutAnyMissionTheCoupleIsStillMadeAndTheErrorLogged)
{
    // Makes the factory return null, so the expected main role ID cannot come from a mission.
    mission = false;
    level->BuildCouple();
    EXPECT_EQ(level->curMissionData, nullptr);
    EXPECT_EQ(level->_MainRoleID, "Wepp");
    EXPECT_NE(level->MainRoleEntity.Get(), nullptr);
    EXPECT_NE(level->LessRoleEntity.Get(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "no mission"));
}

TEST_F(DateGameCoupleBuildTest, TheCupidHoversInFrontOfItsCameraOnceTheFirstTutorialIsBehind)
{
    m_binder->Bind<GameRecordStateModel>().ToSingleton();
    auto record = Get<GameRecordStateModel>();
    auto global = std::make_shared<GameGlobalData>();
    global->Init();
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("CupidCamera");
    cameraObject->GetTransform().SetPosition({0, 1, -3});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    level->gameGlobalData = global;
    level->recordStateModel = record;
    level->m_CupidCamera = camera;

    // The same level is built twice, first with the task open and then done, so the second build
    // also has to turn a hidden cupid into a visible one.
    for (bool firstDone : {false, true}) {
        SCOPED_TRACE(firstDone);
        record->SetIsFirstTaskComplete(firstDone);
        level->BuildCouple();
        Quorvane::WeppRoleEntity* cupid = level->CupidRoleEntity.Get();
        ASSERT_NE(cupid, nullptr);
        EXPECT_EQ(cupid->GetSceneObject()->ActiveSelf(), firstDone);
        Engine::Transform& at = cupid->GetTransform();
        EXPECT_EQ(at.LocalScale(), level->_CupidStartScale);
        const Engine::Vector3 hover = camera->ViewportToWorldPoint({0.9f, 0.7f, 0.8f});
        EXPECT_NEAR(at.Position().x, hover.x, 1e-4f);
        EXPECT_NEAR(at.Position().y, hover.y, 1e-4f);
        // The camera stands at z = -3 and looks along negative z, so a viewport depth of 0.8 gives
        // -3 - 0.8 = -3.8.
        EXPECT_NEAR(at.Position().z, -3.8f, 1e-4f) << "0.8 in front of the camera's position";
    }
}

} // namespace
