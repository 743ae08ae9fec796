// The scene base's mission popup and challenge panel, the picked task items, the mission mask of
// the basic scenes, the music after an advert and the pause hook, over a scripted mission control.
// The scene's start (a frame) runs its set-up.

#include "engine/scene/SceneObject.h"
#include "game/model/missions/GameMissionControl.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/MissionScenePopup.h"
#include "publishing/sdk/LocationManager.h"
#include "studio/core/WeppAudio.h"
#include "studio/ui/CommonTransform.h"
#include "tests/game/shell/MissionControlTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// A current mission whose task for `scene` has a child task asking for `items`; the items it
// accepts are `accepted`.
class ChallengeMissions : public IGameMissionControl {
public:
    WeppSceneID scene = WeppSceneID::DressUp;
    bool mission = true;
    std::vector<std::string> items{"girl_top_001", "girl_shoes_002"};
    std::vector<std::string> accepted{"girl_top_001"};
    bool child = false;
    std::vector<WeppSceneID> completedTasks;
    std::vector<WeppSceneID> completedChallenges;

    bool HasCurMission() const override { return mission; }
    bool HasOpenTask(WeppSceneID id) const override { return mission && id == scene; }
    void HandleTaskComplete(WeppSceneID id) override { completedTasks.push_back(id); }
    void Update(bool) override {}
    bool HasChildTask(WeppSceneID id) const override { return mission && id == scene; }
    std::vector<std::string> TaskItemIds(WeppSceneID id) const override
    {
        return id == scene ? items : std::vector<std::string>{};
    }
    bool CheckClickTaskItem(WeppSceneID, const std::string& id) const override
    {
        return std::find(accepted.begin(), accepted.end(), id) != accepted.end();
    }
    bool IsChildComplete(WeppSceneID) const override { return child; }
    void SetChildComplete(WeppSceneID, bool complete) override { child = complete; }
    void SetComplete(WeppSceneID id) override { completedChallenges.push_back(id); }
};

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

class GameGenericSceneBaseTest : public Testing::MissionControlTest<ChallengeMissions> {
protected:
    void TearDown() override
    {
        Quorvane::WeppAudio::ResetInstance();
        MissionControlTest::TearDown();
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
        m_missions->mission = mission;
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
    scene->MissionComplete();
    EXPECT_THAT(m_missions->completedTasks, ElementsAre(WeppSceneID::DressUp));
    EXPECT_TRUE(scene->MissionPopup()->IsShown());
    EXPECT_TRUE(m_missions->completedChallenges.empty());
    Step(ChallengePanelFrames);
    EXPECT_THAT(m_missions->completedChallenges, ElementsAre(WeppSceneID::DressUp));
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

    scene->worn = {"girl_shoes_002", "girl_top_001"};
    scene->MissionComplete();
    EXPECT_TRUE(m_missions->child);
    Step(ChallengePanelFrames);
    EXPECT_FALSE(popup->IsShown());

    // Still worn: the challenge stays complete and the panel stays away.
    scene->OnClickMissionItem("girl_top_001", false);
    EXPECT_FALSE(popup->IsShown());
    // Taken off: the challenge is open again and the panel says so.
    scene->worn = {"girl_shoes_002"};
    scene->OnClickMissionItem("girl_shoes_002", false);
    EXPECT_FALSE(m_missions->child);
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(GameGenericSceneBaseTest, WithoutAMissionTheItemOperationsDoNothing)
{
    m_missions->mission = false;
    ItemScene* scene = MakeScene(WeppSceneID::DressUp);
    scene->worn = {"girl_top_001"};
    scene->OnClickMissionItem("girl_top_001", false);
    EXPECT_FALSE(scene->ClickItem());
    EXPECT_FALSE(scene->CheckMissionItemEquped());
    EXPECT_FALSE(m_missions->child);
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
