// The map's first-time guidance on a stepped engine: the first flow on a fresh record, step by
// step, and the one-off hints that show once across restarts.

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/model/missions/MissionController.h"
#include "game/scenes/map/GameMapIntroManager.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/game/scenes/map/MapSceneFixture.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Replaces the map around the intro with callbacks that write to one shared list, events. As
// dialogs, balloon, side bar and closing all go there, a test can check their order across kinds
// and not just that each one happened.
class MapIntroTest : public Testing::MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        // The provider comes before Init, which works from the record. A test that changes the
        // mission data later has to call Init again.
        MissionController::GetInstance().SetRecordProvider([this] { return record; });
        MissionController::GetInstance().Init();
        // Closing is both logged and counted; the count is what lets a running Dialog end early.
        m_closes = Quorvane::WeppSignals::WeppCloseAllStoryDialog.AddListener([this] {
            events.push_back("close");
            ++closes;
        });
        timeBox = Child("TimeBox");
        // All start hidden, so an active one later on can only have been shown by the intro.
        for (Engine::SceneObject** hint : {&goHand, &levelUpHand, &dressHand, &dressCloseHand, &skipButton}) {
            *hint = Child("Hint");
            (*hint)->SetActive(false);
        }
    }
    void TearDown() override
    {
        // The signal is static and the listener holds this fixture, so it must not stay connected
        // after the test.
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.RemoveListener(m_closes);
        MapSceneTest::TearDown();
    }

    // A new intro on the map, as a visit of the map makes it; its dialogs last one second, or end
    // when all dialogs are closed.
    GameMapIntroManager* MakeIntro()
    {
        // Each call makes a new intro, but the hands, time box, skip button and record are the
        // fixture's own. A second call therefore acts like a later visit by the same player.
        auto* intro = Child("Intro")->AddComponent<GameMapIntroManager>();
        intro->m_timeBox = timeBox;
        intro->m_goHandTip = goHand;
        intro->m_levelUpHandTip = levelUpHand;
        intro->m_dressHandTip = dressHand;
        intro->m_dressCloseHandTip = dressCloseHand;
        intro->m_skipButton = skipButton;
        intro->setBaseTopActiveInfo = [this](bool base, bool top) {
            events.push_back("base " + std::to_string(base) + " top " + std::to_string(top));
        };
        intro->setMissionSideBarState = [this](bool shown) { events.push_back("sidebar " + std::to_string(shown)); };
        intro->createMissionBalloon = [this] {
            events.push_back("balloon");
            // Counts only frames stepped through Run; the single Step at the end of MakeIntro is
            // not part of it.
            balloonFrame = frame;
        };
        intro->showStoryDialog = [this](const GameMapIntroManager::IntroDialog& dialog) {
            events.push_back(dialog.text);
            return Dialog();
        };
        Step();
        return intro;
    }
    Engine::Routine Dialog(float seconds = 1.0f)
    {
        // Remembers the count at the start, so only a close that comes while this dialog runs ends
        // it; earlier closes have no effect and nothing needs resetting.
        const int before = closes;
        const float end = Engine::Time::GameTime() + seconds;
        Engine::WaitUntil over{[this, before, end] { return closes != before || Engine::Time::GameTime() >= end; }};
        co_yield std::move(over);
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i, ++frame)
            Step();
    }
    // Sends the signal directly with a new button that carries the key, so no real button of the
    // map is needed.
    void Click(const std::string& key)
    {
        auto* button = Child("Button")->AddComponent<Quorvane::WeppUINormalButton>();
        button->SetButtonKey(key);
        Signal<Quorvane::WeppUIButtonClickSignal>()->Dispatch(button);
    }

    std::vector<std::string> events;
    int closes = 0;
    int frame = 0;
    // Stays -1 until a balloon is made, so a missing balloon fails the range check.
    int balloonFrame = -1;
    Engine::SceneObject* timeBox = nullptr;
    Engine::SceneObject* goHand = nullptr;
    Engine::SceneObject* levelUpHand = nullptr;
    Engine::SceneObject* dressHand = nullptr;
    Engine::SceneObject* dressCloseHand = nullptr;
    Engine::SceneObject* skipButton = nullptr;

private:
    Platform::Ioc::Connection m_closes;
};

TEST_F(MapIntroTest, AFreshRecordRunsTheFirstFlowStepByStepAndMakesOneBalloon)
{
    GameMapIntroManager* intro = MakeIntro();
    intro->InitIntroState(nullptr);
    EXPECT_FALSE(timeBox->ActiveSelf()) << "the time box waits for the second task";
    // The engine steps 60 frames a second, so this is one second and one frame.
    Run(61);
    EXPECT_TRUE(skipButton->ActiveSelf()) << "the skip button shows a second into the talk";
    Run(600 - 61);
    // The closing at the end is the flow's own, since no one taps anything in this test; it comes
    // after the balloon is made.
    EXPECT_THAT(events, ElementsAre("base 1 top 0", "sidebar 0", "base 0 top 1", "txt_story_2_1_cupid",
                                    "txt_story_2_2_cupid", "balloon", "close"));
    // The first dialog ran its second, then 3.33 s and 0.5 s passed.
    EXPECT_GE(balloonFrame, 289);
    // 1 + 3.33 + 0.5 = 4.83 seconds, about 290 frames at 60 a second; the range leaves a few
    // frames for the steps between the waits.
    EXPECT_LE(balloonFrame, 292);
    EXPECT_FALSE(goHand->ActiveSelf()) << "the flow waits for the balloon's tap";

    events.clear();
    // Only this signal lets the flow go on: one last dialog, then the go hint.
    Signal<MissionBalloonClickSignal>()->Dispatch();
    Run(60 * 3);
    EXPECT_THAT(events, ElementsAre("txt_story_2_3_cupid"));
    EXPECT_TRUE(goHand->ActiveSelf());
    EXPECT_EQ(goHand->GetTransform().LocalPosition(), (Engine::Vector3{36, -21, 0}));
    EXPECT_FALSE(skipButton->ActiveSelf()) << "nothing is left to skip";
}

TEST_F(MapIntroTest, TheSkipButtonEndsTheTalkAndTheFlowGoesStraightToTheBalloonAndTheGoHint)
{
    struct Case {
        const char* name;
        int framesBeforeSkip;
        std::vector<std::string> talk; // the dialogs shown before the balloon
    };
    // With a welcome of 5 seconds, or 300 frames, 90 falls inside it and after the skip button's
    // first second. 400 comes after the second dialog has started and well before the balloon,
    // which without a skip would come at about frame 530.
    const std::vector<Case> cases = {
        {"during the welcome", 90, {"txt_story_2_1_cupid"}},
        {"while the cupid looks through the telescope", 400, {"txt_story_2_1_cupid", "txt_story_2_2_cupid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Both cases share these objects, and the first one leaves the go hint on.
        skipButton->SetActive(false);
        goHand->SetActive(false);
        GameMapIntroManager* intro = MakeIntro();
        // The welcome waits for the player, as on the map.
        intro->showStoryDialog = [this](const GameMapIntroManager::IntroDialog& dialog) {
            events.push_back(dialog.text);
            return Dialog(dialog.text == "txt_story_2_1_cupid" ? 5.0f : 1.0f);
        };
        intro->InitIntroState(nullptr);
        Run(c.framesBeforeSkip);
        ASSERT_TRUE(skipButton->ActiveSelf());
        Click(GameMapIntroManager::SkipButtonKey);
        EXPECT_TRUE(intro->TalkSkipped());
        EXPECT_FALSE(skipButton->ActiveSelf());
        // Three frames are enough only if the remaining waits are dropped altogether; a wait that
        // merely ran on would leave the balloon out.
        Run(3);
        // The tap closed the dialog on screen; the balloon comes at once, then the flow waits.
        std::vector<std::string> expected = {"base 1 top 0", "sidebar 0", "base 0 top 1"};
        expected.insert(expected.end(), c.talk.begin(), c.talk.end());
        // The first closing comes from the tap on the skip button, the second from the flow once
        // the balloon is made, the same one as without a skip.
        expected.insert(expected.end(), {"close", "balloon", "close"});
        EXPECT_EQ(events, expected);
        // Skipping cuts the talk, not the player's part: five seconds later the flow is still
        // waiting for the balloon to be tapped.
        Run(300);
        EXPECT_FALSE(goHand->ActiveSelf());

        events.clear();
        Signal<MissionBalloonClickSignal>()->Dispatch();
        Run(60 * 3);
        EXPECT_THAT(events, ElementsAre()) << "no talk after the balloon's tap";
        EXPECT_TRUE(goHand->ActiveSelf());
        EXPECT_FALSE(skipButton->ActiveSelf());
        // Two intros alive at once would both answer the next case's signals.
        Engine::Object::Destroy(intro->GetSceneObject());
        Step();
    }
}

TEST_F(MapIntroTest, TheFirstFlowRunsOnlyBeforeTheFirstWinAndNeverBesideAFinishedMission)
{
    struct Case {
        const char* name;
        bool firstTaskComplete;
        const char* missions;
        bool flows;
    };
    // In the last case mission 0 is the current one and has no tasks left, which counts as
    // finished. The flow must then stay away even though the first win is not yet in the record.
    const Case cases[] = {
        {"no mission yet", false, "null", true},
        {"the first mission won", true, "null", false},
        {"the current mission finished", false, R"([{"m_id":0,"m_taskDatas":[]},null,null])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        record->SetIsFirstTaskComplete(c.firstTaskComplete);
        record->SetMissionDatas(Platform::Json::Value::parse(c.missions));
        record->SetCurMissionID(0);
        // SetUp ran Init on the untouched record, so the missions just set are taken up only by
        // running it again.
        MissionController::GetInstance().Init();
        GameMapIntroManager* intro = MakeIntro();
        intro->InitIntroState(nullptr);
        // Ten seconds, about twice the time the balloon needs, so a count of 0 means the flow
        // never ran and not that it was slow.
        Run(600);
        EXPECT_EQ(std::count(events.begin(), events.end(), "balloon"), c.flows ? 1 : 0);
        EXPECT_EQ(std::count(events.begin(), events.end(), "txt_story_2_1_cupid"), c.flows ? 1 : 0);
        Engine::Object::Destroy(intro->GetSceneObject());
    }
}

TEST_F(MapIntroTest, TheLevelUpHintShowsOnceAcrossVisits)
{
    // With the first mission won the first flow stays out, and the pending level-up is what brings
    // the hint, between five and six seconds into the visit.
    record->SetIsFirstTaskComplete(true);
    record->SetCupidLevelUpDatas({CupidLevelUpData{}});
    GameMapIntroManager* first = MakeIntro();
    first->InitIntroState(nullptr);
    Run(5 * 60);
    EXPECT_FALSE(levelUpHand->ActiveSelf());
    Run(60);
    EXPECT_TRUE(levelUpHand->ActiveSelf());
    // Stored as soon as the hint shows, before the player has answered it; this is what keeps it
    // away on the next visit.
    EXPECT_TRUE(record->IsLevelUpTipComplete());
    Click("LevelReachedOk");
    EXPECT_FALSE(levelUpHand->ActiveSelf());

    Engine::Object::Destroy(first->GetSceneObject());
    MakeIntro()->InitIntroState(nullptr);
    // Ten seconds, well past the six within which the first visit showed the hint.
    Run(10 * 60);
    EXPECT_FALSE(levelUpHand->ActiveSelf());
}

TEST_F(MapIntroTest, TheDressHintsShowOnceAndTheFirstTimeFlowEnds)
{
    record->SetIsFirstTaskComplete(true);
    record->SetCupidLevelUpDatas({CupidLevelUpData{}});
    GameMapIntroManager* intro = MakeIntro();
    intro->InitIntroState(nullptr);
    // The hints start from the end of the level-up animation, so the test sends that signal itself
    // instead of playing a level-up.
    Signal<CupidLevelUpAnimEndSignal>()->Dispatch();
    Run(120);
    EXPECT_TRUE(dressHand->ActiveSelf());
    EXPECT_THAT(events, ::testing::Contains("txt_tutorial_date1_4_cupid"));
    EXPECT_TRUE(Get<Quorvane::WeppGlobalRecordModel>()->FirstTimeFlowOver());

    Click("CupidEquipment");
    EXPECT_FALSE(dressHand->ActiveSelf());
    // The first item tapped shows the close hint and stores its key in the record; with the key
    // there, the second tap on another item brings nothing.
    Signal<CupidDuItemClickSignal>()->Dispatch("cupid_weapon_002");
    EXPECT_TRUE(dressCloseHand->ActiveSelf());
    EXPECT_TRUE(record->HasKey(GameMapIntroManager::CupidDUItemClickKey));
    // Hidden by hand, because otherwise it would still be on from the first tap and the next check
    // could not tell whether it was shown again.
    dressCloseHand->SetActive(false);
    Signal<CupidDuItemClickSignal>()->Dispatch("cupid_wings_002");
    EXPECT_FALSE(dressCloseHand->ActiveSelf()) << "once";

    Click("CupidEquipment1");
    EXPECT_TRUE(record->IsCupidDressTipComplete());
    events.clear();
    // Clears the intro's own note of the tap, so that only the completed tip in the record can
    // hold the dialog back.
    intro->isClickCupidEquipment = false;
    Signal<CupidLevelUpAnimEndSignal>()->Dispatch();
    Run(120);
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("txt_tutorial_date1_4_cupid")));
}

TEST_F(MapIntroTest, NotificationsRegisterOnceAfterTheThirdTask)
{
    record->SetIsFirstTaskComplete(true);
    record->SetIsThirdTaskComplete(true);
    MakeIntro()->InitIntroState(nullptr);
    // 20 frames are a third of a second, short of the half second; the next 20 bring it to two
    // thirds, past it.
    Run(20);
    EXPECT_FALSE(record->HasKey(GameMapIntroManager::RegisterNotificationsKey)) << "half a second first";
    Run(20);
    EXPECT_TRUE(record->HasKey(GameMapIntroManager::RegisterNotificationsKey));
}

} // namespace

namespace {

// The button moves under the dialog's corner but must stay put on screen: at (100, 50) in the
// world, its place relative to a corner at (300, -200) becomes (-200, 250).
TEST_F(MapIntroTest, TheSkipButtonAppearsUnderTheDialogCornerWhereItWas)
{
    GameMapIntroManager* intro = MakeIntro();
    Engine::SceneObject* skip = Child("Skip");
    skip->GetTransform().SetPosition({100, 50, 0});
    // Starts at zero so the test can see the scale being set; moving it to a new parent alone
    // would leave the button invisible.
    skip->GetTransform().SetLocalScale({0, 0, 0});
    skip->SetActive(false);
    intro->m_skipButton = skip;
    Engine::SceneObject* corner = Child("Corner");
    corner->GetTransform().SetPosition({300, -200, 0});

    intro->ShowSkipButton(&corner->GetTransform());
    // 50 frames are just short of the one-second delay, and 70 are past it.
    Run(50);
    EXPECT_FALSE(skip->ActiveSelf());
    Run(20);
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_EQ(skip->GetTransform().Parent(), &corner->GetTransform());
    EXPECT_EQ(skip->GetTransform().Position(), (Engine::Vector3{100, 50, 0}));
    EXPECT_EQ(skip->GetTransform().LocalScale(), Engine::Vector3::One());
}

} // namespace
