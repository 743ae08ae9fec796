// The scene base's mission popup and challenge panel, the picked task items, the mission mask of
// the basic scenes, the music after an advert and the pause hook, over a mission in the mission
// controller.
// The scene's start (a frame) runs its set-up.

#include "engine/scene/SceneObject.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/MissionScenePopup.h"
#include "publishing/sdk/LocationManager.h"
#include "studio/core/WeppAudio.h"
#include "studio/ui/CommonTransform.h"
#include "tests/game/shell/CurrentMission.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// The current mission's task in the dress-up scene has a child task asking for a top.
constexpr const char* AskedTop = "girl_top_001";

class ItemScene : public GameGenericSceneBase {
public:
    void SetScene(WeppSceneID id) { m_SceneID = id; }
    bool ClickItem() const { return m_clickItem; }
    void PlaySceneBgMusic() override { ++musicPlays; }
    void Pause(bool paused) override { pauses.push_back(paused); }
    std::vector<std::string> EquippedTaskItemIds() const override { return worn; }

    std::vector<std::string> worn;
    int musicPlays = 0;
    std::vector<bool> pauses;
};

// Before the first task the challenge panel's mission button slides in, then the panel scales in,
// runs its action, stays its time and closes: about 5 s.
constexpr int ChallengePanelFrames = static_cast<int>((1.0f + MissionScenePopup::StaySeconds + 0.1f) * 60);

class GameGenericSceneBaseTest : public Testing::EngineTest {
protected:
    Testing::CurrentMission m_missions;
    void SetUp() override
    {
        EngineTest::SetUp();
        m_missions.Put({Testing::OpenTask(WeppSceneID::DressUp, {AskedTop})});
    }
    void TearDown() override
    {
        Quorvane::WeppAudio::ResetInstance();
        EngineTest::TearDown();
    }
    static bool ChildComplete()
    {
        return Testing::CurrentMission::Task(WeppSceneID::DressUp)->m_sceneChildTaskComplete;
    }
    ItemScene* MakeScene(WeppSceneID id)
    {
        auto* root = Engine::SceneObject::Create("SceneManager");
        Engine::SceneObject::Create("MissionParent")->GetTransform().SetParent(&root->GetTransform(), false);
        auto* scene = root->AddComponent<ItemScene>();
        scene->SetScene(id);
        Step(); // the scene's start sets it up
        return scene;
    }
};

TEST_F(GameGenericSceneBaseTest, ACurrentMissionGetsItsPopupUnderTheMissionParent)
{
    for (bool mission : {true, false}) {
        SCOPED_TRACE(mission);
        if (!mission)
            Testing::CurrentMission::Clear();
        ItemScene* scene = MakeScene(WeppSceneID::DressUp);
        MissionScenePopup* popup = scene->MissionPopup();
        EXPECT_EQ(popup != nullptr, mission);
        if (popup) {
            EXPECT_EQ(popup->GetTransform().Parent(),
                      &Quorvane::CommonTransform::GetChild(scene->GetSceneObject(), "MissionParent")->GetTransform());
        }
        Engine::Object::Destroy(scene->GetSceneObject());
        Step();
    }
}

TEST_F(GameGenericSceneBaseTest, OnlyTheBasicScenesGetTheMissionMaskUnderTheAdapter)
{
    const std::pair<WeppSceneID, bool> cases[] = {{WeppSceneID::Map, false},
                                                  {WeppSceneID::BasicSceneStart, true},
                                                  {WeppSceneID::Hair, true},
                                                  {WeppSceneID::BasicSceneEnd, true},
                                                  {WeppSceneID::DateGame_Park, false}};
    for (const auto& [id, masked] : cases) {
        SCOPED_TRACE(ToString(id));
        auto* adapter = Engine::SceneObject::Create("iphonexAdapt");
        Engine::SceneObject::Create("Notch")->GetTransform().SetParent(&adapter->GetTransform(), false);
        ItemScene* scene = MakeScene(id);
        Engine::Transform* first = adapter->GetTransform().ChildCount() ? adapter->GetTransform().GetChild(0) : nullptr;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetSceneObject().Name() == "subGo", masked);
        if (masked) {
            EXPECT_EQ(first->LocalScale(), Engine::Vector3::One());
            ASSERT_EQ(first->ChildCount(), 1);
            EXPECT_THAT(first->GetChild(0)->GetSceneObject().Name(), ::testing::StartsWith("SceneMissionMask"));
        }
        Engine::Object::Destroy(scene->GetSceneObject());
        Engine::Object::Destroy(adapter);
        Step();
    }
}

TEST_F(GameGenericSceneBaseTest, AFullBarShowsTheChallengePanelWhichThenMarksTheChallengeComplete)
{
    ItemScene* scene = MakeScene(WeppSceneID::DressUp);
    ASSERT_NE(scene->MissionPopup(), nullptr);
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    scene->MissionComplete();
    EXPECT_THAT(Testing::CurrentMission::Completed(), ElementsAre(WeppSceneID::DressUp));
    EXPECT_TRUE(scene->MissionPopup()->IsShown());
    // The challenge's end marks the scene complete in the mission, which then waits for its
    // closing line.
    EXPECT_EQ(mission->m_completeDialog, "");
    Step(ChallengePanelFrames);
    EXPECT_EQ(mission->m_completeDialog, "txt_task_ready");
    EXPECT_FALSE(scene->MissionPopup()->IsShown());
}

TEST_F(GameGenericSceneBaseTest, PickedItemsCountForTheTaskAndShowThePanelOnlyWhenTheChallengeChanges)
{
    ItemScene* scene = MakeScene(WeppSceneID::DressUp);
    MissionScenePopup* popup = scene->MissionPopup();
    ASSERT_NE(popup, nullptr);

    // Not asked for, or asked for but told not to count: nothing.
    scene->OnClickMissionItem("boy_hat_009", false);
    scene->OnClickMissionItem("girl_top", true);
    EXPECT_FALSE(scene->ClickItem());
    // Part of an asked id, in any case: counted, but the task is not complete yet.
    scene->OnClickMissionItem("GIRL_TOP", false);
    EXPECT_TRUE(scene->ClickItem());
    EXPECT_FALSE(popup->IsShown());

    scene->worn = {"girl_shoes_002", AskedTop};
    scene->MissionComplete();
    EXPECT_TRUE(ChildComplete());
    Step(ChallengePanelFrames);
    EXPECT_FALSE(popup->IsShown());

    // Still worn: the challenge stays complete and the panel stays away.
    scene->OnClickMissionItem(AskedTop, false);
    EXPECT_FALSE(popup->IsShown());
    // Taken off: the challenge is open again and the panel says so.
    scene->worn = {"girl_shoes_002"};
    scene->OnClickMissionItem("girl_shoes_002", false);
    EXPECT_FALSE(ChildComplete());
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(GameGenericSceneBaseTest, WithoutAMissionTheItemOperationsDoNothing)
{
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    MissionDataPtr held = MissionController::GetInstance().GetMissionDatas()[0];
    Testing::CurrentMission::Clear();
    ItemScene* scene = MakeScene(WeppSceneID::DressUp);
    scene->worn = {AskedTop};
    scene->OnClickMissionItem(AskedTop, false);
    EXPECT_FALSE(scene->ClickItem());
    EXPECT_FALSE(scene->CheckMissionItemEquped());
    EXPECT_FALSE(mission->GetTaskDataBySceneID(WeppSceneID::DressUp)->m_sceneChildTaskComplete);
}

TEST_F(GameGenericSceneBaseTest, AClosedAdvertPlaysTheMusicAgainExceptTheUnfilledStartLocation)
{
    using Vostrel::Publishing::ApplicationLocation;
    struct Case {
        ApplicationLocation location;
        bool sourceAssigned;
        bool audioOn;
        int plays;
    };
    const Case cases[] = {{ApplicationLocation::AppLoaded(), false, true, 0},
                          {ApplicationLocation::AppLoaded(), true, true, 1},
                          {ApplicationLocation::Interstitial(), false, true, 1},
                          {ApplicationLocation::Interstitial(), true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.Name() + (c.sourceAssigned ? " assigned" : "") + (c.audioOn ? "" : " audio off"));
        Quorvane::WeppAudio::SetIsOn(c.audioOn);
        ItemScene* scene = MakeScene(WeppSceneID::Spa);
        Vostrel::Publishing::LocationResult result;
        result.location = c.location;
        result.sourceAssigned = c.sourceAssigned;
        scene->OnLocationClosed(result);
        EXPECT_EQ(scene->musicPlays, 0); // the music waits for the end of the frame
        Step();
        EXPECT_EQ(scene->musicPlays, c.plays);
        Engine::Object::Destroy(scene->GetSceneObject());
        Step();
    }
}

TEST_F(GameGenericSceneBaseTest, PausingTheApplicationReachesThePauseHook)
{
    ItemScene* scene = MakeScene(WeppSceneID::Spa);
    scene->OnApplicationPause(true);
    scene->OnApplicationPause(false);
    EXPECT_THAT(scene->pauses, ElementsAre(true, false));
}

} // namespace
