// A dating level on a stepped engine: the scene object carries the place's manager, the couple's
// control, the onlookers' server and the timer, with the meter, the popup layer and a pause button
// under a canvas. The tests drive the finger signals, the button signal and the back key the way
// the game shell does.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameFlyHeartStream.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameObserverKinds.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGamePowerPotionPopup.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameSceneManagerPlaces.h"
#include "game/scenes/dating/DateGameTimeBar.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSignals.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/studio/core/FakeButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace Game;
using Engine::SceneObject;

namespace {

// An onlooker without a character: the level only needs its states.
class QuietObserver : public DateGameObserverBase {
public:
    // The getters answer with empty values and the setters drop what they are given. No character
    // or prop is built, and the states stay with the base class.
    GameRoleID RoleId() const override { return {}; }
    void SetRoleId(GameRoleID) override {}
    std::string RoleName() const override { return {}; }
    void SetRoleName(std::string) override {}
    std::string RoleAnimPath() const override { return {}; }
    void SetRoleAnimPath(std::string) override {}
    std::string PropPath() const override { return {}; }
    void SetPropPath(std::string) override {}
    std::string PropAnimPath() const override { return {}; }
    void SetPropAnimPath(std::string) override {}
    Engine::Vector3 roleLocalPosition() const override { return {}; }
    void SetRoleLocalPosition(Engine::Vector3) override {}
    Engine::Vector3 roleLocalAngle() const override { return {}; }
    void SetRoleLocalAngle(Engine::Vector3) override {}
    void InitInfos() override {}
    void CreateRoleEntity() override {}
    void CreateProp() override {}
};

constexpr ObserverType Kind = ObserverType::Boy_Stand_PlayPhone;
// Used both to place the button and to touch it. At 40 by 40 it covers x 160 to 200 and y 360 to
// 400, the top right corner of the 200 by 400 screen.
const Engine::Vector2 PauseButtonAt{180, 380};

SceneObject* Child(SceneObject* parent, const char* name)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

class DateGameLevelLoopTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Fixed, so that the random choices of a level are the same in each run.
        Engine::Random::InitState(7);
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        MissionController::GetInstance().SetRecordProvider([this] { return record; });
        // Must be done before a level is made, since the level gets its onlookers from this
        // factory.
        DateGameObserverFactory::Register<QuietObserver>(Kind);
        // Set before the canvas exists, because the button's place is given in these pixels.
        Engine::Screen::SetResolution(200, 400);
        // The level needs it to tell a press on the interface from one on the scene.
        SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override
    {
        // The quiet stand-in gives the kind back to the shipped onlooker.
        DateGameObserverFactory::Unregister(Kind);
        DateGameObserverKinds::RegisterAll();
        MissionController::SetMissionFactory(nullptr);
        MissionController::GetInstance().SetRecordProvider(nullptr);
        // The time scale is global, and the pause test would leave later tests standing still if
        // it stopped halfway.
        Engine::Time::SetTimeScale(1);
        EconomyTest::TearDown();
    }

    // In the cases below the first false flag picks the tutorial level: true, false, false, false
    // starts the second one, and four trues give a level without a tutorial.
    void Flags(bool first, bool second, bool third, bool fourth)
    {
        record->SetIsFirstTaskComplete(first);
        record->SetIsSecondTaskComplete(second);
        record->SetIsThirdTaskComplete(third);
        record->SetIsFourthTaskComplete(fourth);
    }

    // A level of 90 s, up and down times of 20 s, with `onlookers` rows of the quiet kind.
    void MakeLevel(int onlookers = 0)
    {
        DateGameMissionData data;
        data.sceneLevelData.sceneTime = 90;
        // Seconds for a whole meter: ten seconds of holding fill 10 / 20 = 0.5 of it, and five
        // seconds of letting go take 0.25 away.
        data.sceneLevelData.sceneProcressBarUpTime = 20;
        data.sceneLevelData.sceneProcressBarDownTime = 20;
        for (int i = 0; i < onlookers; ++i) {
            DateGameMissionObserverData row;
            row.ObserverData.observerType = Kind;
            row.observerLevel = {1, 3, 3, 1, 2};
            data.observerDatas.push_back(row);
        }
        // The level builds its couple from the controller's current mission, at the player's
        // mission level (another level would deal the level anew).
        data.difficult = MissionFactory::GetMissionDifficult();
        // The factory keeps its own JSON copy of the level, so it can still make missions after
        // the local data is gone.
        MissionController::SetMissionFactory([stored = Platform::Json::ToValue(data)](int slot, bool) {
            auto mission = std::make_shared<MissionData>();
            mission->m_id = slot + 40;
            mission->dateGameMissionData = stored;
            return mission;
        });
        MissionController& missions = MissionController::GetInstance();
        // The factory is in place before Init and HandleCreateMission, so the current mission is
        // the one described above.
        missions.Init();
        missions.HandleCreateMission();

        SceneObject* root = SceneObject::Create("DateGame_Park");
        couple = root->AddComponent<DateGameKissRoleCtrl>();
        server = root->AddComponent<DateGameObserversServer>();
        timer = root->AddComponent<DateGameTimeBar>();
        SceneObject* canvas = Child(root, "Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        meter = Child(canvas, "Meter")->AddComponent<DateGameProcressBar>();
        meter->RecordState = record;
        timer->m_Root = &Child(canvas, "TimeRoot")->GetTransform();
        // Center lies two steps under the canvas, by way of TimeLayer; the fourth tutorial level's
        // test climbs back up by the same two steps.
        timer->m_Center = &Child(Child(canvas, "TimeLayer"), "Center")->GetTransform();
        timer->m_CountDown = Child(&timer->m_Root->GetSceneObject(), "Count")->AddComponent<Engine::Text>();
        SceneObject* pause = Child(canvas, "Pause");
        auto* rect = pause->AddComponent<Engine::RectTransform>();
        // Both anchors in the bottom left corner make the anchored position count from the
        // screen's own origin, so it equals the touch position.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({40, 40});
        rect->SetAnchoredPosition(PauseButtonAt);
        pause->AddComponent<Engine::Image>();
        SceneObject* popups = Child(Child(canvas, "PopupLayer"), "Popups");

        level = root->AddComponent<DateGameParkSceneManager>();
        level->recordStateModel = record;
        level->OnSceneDown = down;
        level->OnSceneUp = up;
        level->uiButtonClickSignal = clicks;
        level->m_ResultPopup = &popups->GetTransform();
        level->ObserverParent = &Child(root, "Observers")->GetTransform();
        level->m_Debug_SkipFlow = skipFlow;
        // Comes after the signals, the popup parent and the skip switch are set, since it works
        // with what the level holds at that moment. RemoveListeners is its counterpart.
        level->AddListeners();
        Step();
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime))); }
    // Sends the signal alone and puts no touch on the screen. A test of a press on a button must
    // also use InputDriver.
    void Press() { down->Dispatch(Platform::Gestures::FingerDownEvent{}); }
    void Release() { up->Dispatch(Platform::Gestures::FingerUpEvent{}); }
    void Click(const std::string& key)
    {
        // The button lives for this call alone, which is enough because the signal is handled
        // before Dispatch returns.
        Testing::FakeButton button(key);
        clicks->Dispatch(&button);
    }
    // Past the count-down into play.
    void StartPlay()
    {
        level->StartGame();
        // Long enough for the count-down to run out, and short enough to leave over 80 of the
        // level's 90 s on the timer.
        StepSeconds(5);
    }

    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<Quorvane::DownEventSignal> down = std::make_shared<Quorvane::DownEventSignal>();
    std::shared_ptr<Quorvane::UpEventSignal> up = std::make_shared<Quorvane::UpEventSignal>();
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> clicks = std::make_shared<Quorvane::WeppUIButtonClickSignal>();
    // MakeLevel reads it, so a test has to set it before the level is built.
    bool skipFlow = false;
    // These point into the last level made; tests that destroy a level in a loop build the next
    // one before using them again.
    DateGameParkSceneManager* level = nullptr;
    DateGameKissRoleCtrl* couple = nullptr;
    DateGameObserversServer* server = nullptr;
    DateGameTimeBar* timer = nullptr;
    DateGameProcressBar* meter = nullptr;
};

TEST_F(DateGameLevelLoopTest, SetUpFindsTheLevelsPartsAndTakesTheLevelRow)
{
    Flags(true, true, true, true);
    MakeLevel(2);
    EXPECT_EQ(level->ProcressBar.Get(), meter);
    EXPECT_EQ(level->TimeBar.Get(), timer);
    EXPECT_EQ(level->ObserversServer.Get(), server);
    EXPECT_EQ(level->RoleCtrl.Get(), couple);
    ASSERT_TRUE(level->WatchBeamManager);
    EXPECT_EQ(level->WatchBeamManager->GetTransform().GetSiblingIndex(), 0) << "drawn behind the popups";
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    // The level row's 90 s, shown as minutes and seconds before the timer starts.
    EXPECT_EQ(timer->m_CountDown->GetText(), "01:30");
    EXPECT_FLOAT_EQ(meter->_upTime, 20);
    EXPECT_EQ(level->Observers.size(), 2u);
    EXPECT_EQ(server->GetObservers().size(), 2u);

    // Multi-touch is an engine-wide setting that the level switches off, so leaving must put it
    // back for the rest of the game.
    level->RemoveListeners();
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled()) << "restored";
}

TEST_F(DateGameLevelLoopTest, PlayStartsAfterTheCountDownAndAHoldFillsTheMeter)
{
    Flags(true, true, true, true);
    MakeLevel();
    Press();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(meter->_procress, 0) << "no finger listener before play";

    level->StartGame();
    // A second start must not upset the first: after five seconds the timer is running and has
    // lost less than ten.
    level->StartGame();
    StepSeconds(5);
    EXPECT_LT(timer->surplusTime, 90);
    EXPECT_GT(timer->surplusTime, 80);
    Press();
    StepSeconds(10);
    // Half of the 20 s up time held, so half the meter; the tolerance of 0.02 covers about 0.4 s
    // of frames.
    EXPECT_NEAR(meter->_procress, 0.5f, 0.02f);
    ASSERT_TRUE(level->m_HeartStream);
    EXPECT_GT(level->m_HeartStream->CachedHeartCount(), 0u) << "hearts fly while the couple flirts";
    Release();
    StepSeconds(5);
    // Five seconds at the 20 s down time take off 5 / 20 = 0.25 from the 0.5 reached.
    EXPECT_NEAR(meter->_procress, 0.25f, 0.02f);
}

TEST_F(DateGameLevelLoopTest, APressOnTheInterfaceOrAfterTheEndStartsNoFlirt)
{
    struct Case {
        bool onButton;
        bool ended;
        bool flirts;
    };
    // A plain press as the control, then one on the pause button, then one after the end. Without
    // the first case the other two could pass because nothing ever flirts.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.onButton << c.ended);
        Flags(true, true, true, true);
        MakeLevel();
        StartPlay();
        // The flag is set by hand and not through an end, so no popup or camera move gets into the
        // case.
        level->_DateGameSceneEnd = c.ended;
        if (c.onButton) {
            // A real touch on the button, and a frame for the event system to take it in, before
            // the finger signal is sent.
            Engine::InputDriver::TouchDown(0, PauseButtonAt);
            Step();
        }
        Press();
        StepSeconds(2);
        EXPECT_EQ(meter->_procress > 0, c.flirts);
        EXPECT_EQ(level->_CanFlyHeart, c.flirts);
        Release();
        if (c.onButton) {
            // The touch would otherwise stay down and still lie on the button in the next case.
            Engine::InputDriver::TouchUp(0);
            Step();
        }
        SceneObject::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameLevelLoopTest, AReleaseAfterTheEndLeavesTheMeterAsItWas)
{
    Flags(true, true, true, true);
    MakeLevel();
    StartPlay();
    Press();
    StepSeconds(4);
    level->_DateGameSceneEnd = true;
    // The end is imitated by the flag and a paused meter. A release that still reached the meter
    // could set it moving again, and two seconds are given for that to show.
    meter->PauseMoveBar(true);
    const float held = meter->_procress;
    Release();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(meter->_procress, held);
}

TEST_F(DateGameLevelLoopTest, ThePauseButtonTogglesTheTimeScale)
{
    Flags(true, true, true, true);
    MakeLevel();
    Click(DateGameSceneManagerBase::PauseKey);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(level->ScenePause);
    // Sent while paused, so a handler that toggled on any key would start the time again here.
    Click("some_other_key");
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "other keys go to the base";
    Click(DateGameSceneManagerBase::PauseKey);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(level->ScenePause);
}

TEST_F(DateGameLevelLoopTest, BackReportsTheMissionFailedOnlyBeforeTheEnd)
{
    for (bool ended : {false, true}) {
        // Cleared for each round, as the round before the end sets it and would hide a wrong
        // result in the round after it.
        record->SetLastKissFail(false);
        Flags(true, true, true, true);
        MakeLevel();
        level->_DateGameSceneEnd = ended;
        level->OnBackButtonClick();
        // Going back during the level marks the kiss as failed; once the level has ended the
        // record stays untouched.
        EXPECT_EQ(record->LastKissFail(), !ended) << ended;
        SceneObject::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameLevelLoopTest, LeavingDuringTheTimerIntroStartsNoPlay)
{
    Flags(true, true, true, true);
    MakeLevel();
    // Closing the popup without a potion starts the timer's intro straight away, and one frame
    // later the level is left in the middle of it.
    level->OnPowerPopupClose(false);
    Step();
    level->RemoveListeners();
    // Longer than the intro's 1.5 s, so a routine that survived would have made its count-down by
    // now.
    StepSeconds(6);
    Press();
    Step();
    EXPECT_FALSE(level->_CanFlyHeart);
    // The count-down is looked for both under the timer and under the popup parent.
    EXPECT_FALSE(timer->m_Root->Find("DateGameStartCountDown")) << "no count-down was made";
    EXPECT_FALSE(level->m_ResultPopup->Find("DateGameStartCountDown"));
}

TEST_F(DateGameLevelLoopTest, TheTutorialFlagsChooseHowTheLevelStarts)
{
    struct Case {
        bool flags[4];
        int flow;
        bool popup;
    };
    // The false flag that comes first decides even when later ones are false too, as the second
    // row shows. The potion popup opens in the fourth tutorial level and in a plain one.
    const Case cases[] = {{{false, true, true, true}, 1, false},
                          {{true, false, false, false}, 2, false},
                          {{true, true, false, true}, 3, false},
                          {{true, true, true, false}, 4, true},
                          {{true, true, true, true}, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        Flags(c.flags[0], c.flags[1], c.flags[2], c.flags[3]);
        // Emptied, so that the single potion of the fourth tutorial level must have been given by
        // the level itself.
        record->SetPowerNumber(0);
        MakeLevel(1);
        level->PlayStart();
        Step();
        EXPECT_EQ(level->isInFirstFlow, c.flow == 1);
        EXPECT_EQ(level->mIsSecondFlow, c.flow == 2);
        EXPECT_EQ(level->isInFourthFlow, c.flow == 4);
        EXPECT_EQ(static_cast<bool>(level->m_PowerPopup), c.popup);
        EXPECT_EQ(record->PowerNumber(), c.flow == 4 ? 1 : 0) << "the fourth level owns a potion";
        // The level row asks for one onlooker in each case, and the first tutorial level drops it.
        EXPECT_EQ(level->Observers.size(), c.flow == 1 ? 0u : 1u);
        SceneObject::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameLevelLoopTest, TheFirstTutorialLevelHasNoOnlookersNoTimerAndFollowsTheFinger)
{
    Flags(false, false, false, false);
    // Two onlookers are asked for on purpose, so that the empty lists below prove they were left
    // out.
    MakeLevel(2);
    level->PlayStart();
    Step();
    EXPECT_TRUE(level->Observers.empty());
    EXPECT_TRUE(server->GetObservers().empty());
    EXPECT_FALSE(timer->m_Root->GetSceneObject().ActiveSelf()) << "no timer";
    ASSERT_TRUE(level->_HoldTip);
    ASSERT_TRUE(level->m_FirstFlowHandTip);
    EXPECT_TRUE(level->m_FirstFlowHandTip->ActiveSelf());
    EXPECT_EQ(level->m_FirstFlowHandTip->GetTransform().LocalPosition(), Engine::Vector3(300, -300, -0.2f));

    Press();
    StepSeconds(1);
    EXPECT_FALSE(level->m_FirstFlowHandTip->ActiveSelf());
    EXPECT_FALSE(level->_HoldTip->ActiveSelf());
    EXPECT_GT(meter->_procress, 0);
    Release();
    Step();
    EXPECT_TRUE(level->m_FirstFlowHandTip->ActiveSelf());
    EXPECT_TRUE(level->_HoldTip->ActiveSelf());

    // Longer than the level's 90 s: a timer that ran would have ended the level by now.
    StepSeconds(100);
    EXPECT_FLOAT_EQ(timer->surplusTime, 0) << "the timer never ran";
    Press();
    meter->Finish();
    Step();
    EXPECT_FALSE(level->m_FirstFlowHandTip->ActiveSelf()) << "a full meter hides the tips";
    EXPECT_FALSE(level->_HoldTip->ActiveSelf());
}

TEST_F(DateGameLevelLoopTest, APotionRaisesTheMeterBeforeTheTimerIntroAndPlay)
{
    // Loads the cupid's table first, because the boost is read from it.
    CupidLevelControl::GetInstance().Init();
    const float boost = CupidLevelControl::GetInstance().GetLovePotionEffect();
    ASSERT_GT(boost, 0) << "the shipped table gives the potion its boost";
    struct Case {
        bool used;
        float timerShownAfter;
        float playAfter;
    };
    // With a potion: 1 s light, then the timer in the centre for 1 s and 0.5 s to its corner;
    // without: the centre at once. Then the count-down.
    for (const Case c : {Case{true, 1, 2.5f}, Case{false, 0, 1.5f}}) {
        SCOPED_TRACE(c.used);
        Flags(true, true, true, true);
        MakeLevel();
        level->OnPowerPopupClose(c.used);
        Step();
        // The boost is on the meter one frame after the popup closes, before the timer is seen.
        EXPECT_FLOAT_EQ(meter->_procress, c.used ? boost : 0);
        EXPECT_EQ(timer->m_Root->GetSceneObject().ActiveSelf(), !c.used);
        // A tenth of a second past the moment, to stay clear of frame rounding.
        StepSeconds(c.timerShownAfter + 0.1f);
        EXPECT_TRUE(timer->m_Root->GetSceneObject().ActiveSelf());
        // Ends about 1.1 s into the count-down in both cases: 1.1 + 2.5 = 3.6 s with a potion,
        // against play's earliest 2.5 s, and 0.1 + 2.5 = 2.6 s without, against 1.5 s.
        StepSeconds(c.playAfter - c.timerShownAfter + 1);
        Press();
        Step();
        EXPECT_FALSE(level->_CanFlyHeart) << "the count-down runs";
        // Over five seconds since the count-down began, the same margin StartPlay relies on.
        StepSeconds(4);
        Press();
        Step();
        EXPECT_TRUE(level->_CanFlyHeart) << "in play";
        SceneObject::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameLevelLoopTest, TheSecondTutorialLevelsTipsFollowTheFingerAndTheWarning)
{
    Flags(true, false, false, false);
    MakeLevel(1);
    level->PlayStart();
    Step();
    ASSERT_TRUE(level->_HoldTip && level->_DontTouchTip && level->_LiftFingerTip);
    // One letter each for the hold, don't-touch and lift tips, with a dash for a hidden one. A
    // single comparison thus shows which tip is up and that the others are down.
    auto shown = [this] {
        return std::string(level->_HoldTip->ActiveSelf() ? "H" : "-") +
               (level->_DontTouchTip->ActiveSelf() ? "D" : "-") + (level->_LiftFingerTip->ActiveSelf() ? "L" : "-");
    };
    EXPECT_EQ(shown(), "H--");
    // The steps are called directly, without waiting for an onlooker, so each pair of warning or
    // idle and finger up or down can be tried in turn.
    level->SecondFlowWarning();
    EXPECT_EQ(shown(), "-D-") << "warning with the finger up";
    level->SecondFlowFingerDown();
    EXPECT_EQ(shown(), "--L");
    level->SecondFlowFingerUp();
    EXPECT_EQ(shown(), "-D-");
    level->SecondFlowIdle();
    EXPECT_EQ(shown(), "H--");
    // During a warning, lifting the finger brings a tip back; in idle the first tap retires the
    // hold tip, and the release after it shows nothing.
    level->SecondFlowFingerDown();
    EXPECT_EQ(shown(), "---") << "the tap tip stops being offered";
    level->SecondFlowFingerUp();
    EXPECT_EQ(shown(), "---");
    level->m_FlowDialogOpen = true;
    level->SecondFlowWarning();
    EXPECT_EQ(shown(), "---") << "nothing changes while the dialog is open";
}

TEST_F(DateGameLevelLoopTest, SkippingTheFlowMarksTheTutorialDoneAndOpensThePotionPopup)
{
    Flags(false, false, false, false);
    // The switch has to be on before the level is built, for the record is already changed when
    // MakeLevel returns.
    skipFlow = true;
    MakeLevel(1);
    EXPECT_EQ(record->DateGameFinishedTimes(), 24);
    EXPECT_EQ(record->CreateMissionCount(), 11);
    EXPECT_TRUE(record->IsFirstTaskComplete() && record->IsSecondTaskComplete() && record->IsThirdTaskComplete() &&
                record->IsFourthTaskComplete());
    level->PlayStart();
    Step();
    EXPECT_TRUE(level->m_PowerPopup);
    // All four flags started false, so without the skip this would have been the first tutorial
    // level, with no onlooker and no popup.
    EXPECT_FALSE(level->isInFirstFlow || level->mIsSecondFlow || level->isInFourthFlow);
    EXPECT_EQ(level->Observers.size(), 1u);
}

TEST_F(DateGameLevelLoopTest, TheSecondTutorialLevelHoldsTheFirstWatchThenLetsItGoOn)
{
    Flags(true, false, false, false);
    MakeLevel(1);
    level->PlayStart();
    ASSERT_EQ(level->Observers.size(), 1u);
    Engine::Ref<DateGameObserverBase> first = level->Observers.front();
    // The onlooker's own watching time, kept to check that the tutorial's five seconds are taken
    // back afterwards.
    const float observerTime = first->Level.observerTime;
    // Waits for the state itself, as its moment varies, and gives up after 900 frames so that a
    // stuck onlooker fails the test and does not hang it.
    for (int frame = 0; frame < 900 && first->State != DateGameObserverState::Warning; ++frame)
        Step();
    ASSERT_EQ(first->State, DateGameObserverState::Warning);
    EXPECT_TRUE(level->_DontTouchTip->ActiveSelf()) << "the onlooker's warning drives the tips";
    EXPECT_FALSE(level->_HoldTip->ActiveSelf());
    for (int frame = 0; frame < 900 && first->State != DateGameObserverState::Observe; ++frame)
        Step();
    ASSERT_EQ(first->State, DateGameObserverState::Observe);
    EXPECT_FLOAT_EQ(first->Level.observerTime, 5) << "the watch lasts while the cupid explains";
    // While these two static flags are set the cupid is explaining; both must be down again once
    // that is over, or they would carry into later levels.
    EXPECT_TRUE(DateGameObserversServer::isGodTime);
    EXPECT_TRUE(DateGameWatchBeamManager::isSceondFlowGod);

    StepSeconds(1.2f);
    EXPECT_FALSE(DateGameObserversServer::isGodTime);
    EXPECT_FALSE(DateGameWatchBeamManager::isSceondFlowGod);
    EXPECT_TRUE(DateGameWatchBeamItem::FlowSceondBeamCanNext);
    EXPECT_FLOAT_EQ(first->Level.observerTime, observerTime) << "restored";
    EXPECT_TRUE(level->_DontTouchTip->ActiveSelf());
    EXPECT_TRUE(first->Pause) << "held until the rest is over";
    // 4.4 s since the watch began. The onlooker was still held at 1.2 s, after the explanation,
    // and is free to go on now.
    StepSeconds(3.2f);
    EXPECT_FALSE(first->Pause);
    // Static, so it is put back by hand for the tests that follow.
    DateGameWatchBeamItem::FlowSceondBeamCanNext = false;
}

TEST_F(DateGameLevelLoopTest, TheThirdTutorialLevelShowsTheTimerThenPlays)
{
    Flags(true, true, false, true);
    MakeLevel();
    level->PlayStart();
    Step();
    EXPECT_FALSE(timer->m_Root->GetSceneObject().ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(timer->m_Root->GetSceneObject().ActiveSelf()) << "the timer is introduced in the centre";
    // 1.6 s in all, enough for the timer to be shown in the centre and reach its corner.
    StepSeconds(1);
    Press();
    Step();
    EXPECT_TRUE(level->_CanFlyHeart) << "play started without a count-down";
    EXPECT_LT(timer->surplusTime, 90);
    // The upper bound shows the timer is running; this lower one shows it was set to the level's
    // time first.
    EXPECT_GT(timer->surplusTime, 0);
}

TEST_F(DateGameLevelLoopTest, TheFourthTutorialLevelMasksTheSceneWhileThePotionFlies)
{
    Flags(true, true, true, false);
    MakeLevel();
    level->PlayStart();
    Step();
    ASSERT_TRUE(level->isInFourthFlow);
    level->OnPowerPopupClose(true);
    Step();
    ASSERT_TRUE(level->m_FouthFlowMask);
    // Center's parent is TimeLayer and that one's parent is the canvas, so the mask is expected
    // directly under the canvas.
    Engine::Transform* layer = timer->m_Center->Parent()->Parent();
    EXPECT_EQ(level->m_FouthFlowMask->GetTransform().Parent(), layer);
    // The first child is drawn first, so the canvas's other children stay on top of the mask.
    EXPECT_EQ(level->m_FouthFlowMask->GetTransform().GetSiblingIndex(), 0);
    // The popup's potion flies for 1 s, the meter glows for 1 s, then the mask fades in 0.5 s.
    StepSeconds(2.3f);
    EXPECT_TRUE(level->m_FouthFlowMask);
    // 2.3 s lies inside the mask's 2.5 s and 2.7 s beyond them, so the two checks bracket its end.
    StepSeconds(0.4f);
    EXPECT_FALSE(level->m_FouthFlowMask) << "faded and gone";
}

TEST_F(DateGameLevelLoopTest, DebugSwitchesFillTheMeterByKeyAndLabelTheScene)
{
    // The same key is pressed with the switch on and off; with it off the meter must stay empty.
    for (bool canShow : {true, false}) {
        SCOPED_TRACE(canShow);
        Flags(true, true, true, true);
        MakeLevel();
        level->tCanshow = canShow;
        Engine::InputDriver::KeyPress(Engine::KeyCode::S);
        Step(2);
        EXPECT_FLOAT_EQ(meter->_procress, canShow ? 1.0f : 0.0f);
        SceneObject::Destroy(level->GetSceneObject());
        Step();
    }

    // A static switch, so it is set before the level exists. PlayStart takes it and clears it, and
    // the next level starts without the label.
    DateGameSceneManagerBase::Debug_ShowInfos = true;
    MakeLevel();
    level->PlayStart();
    EXPECT_FALSE(DateGameSceneManagerBase::Debug_ShowInfos) << "taken once";
    EXPECT_TRUE(level->m_ShowInfos);
    EXPECT_TRUE(level->m_Canvas->GetTransform().Find("DebugSceneInfo"));
}

TEST_F(DateGameLevelLoopTest, TheTutorialDialogsAreCupidBubbles)
{
    for (const char* key :
         {"txt_tutorial_date1_03_cupid", "txt_tutorial_date2_1_cupid", "txt_tutorial_date3_1_cupid"}) {
        // The text key also serves as the name of the bubble's template, so a tutorial line
        // without a template of its own would fail here.
        SceneObject* bubble = Quorvane::WeppLoad::Instantiate(key, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
        ASSERT_TRUE(bubble) << key;
        EXPECT_TRUE(bubble->GetComponent<WeppStoryDialogItemControl>()) << key;
    }
}

} // namespace
