// The game shell on the whole start-up road: what the game start module binds and starts, the
// cover page's first-run record and level report, the introduction skip from the debug level popup, a full gold bar
// completing the scene's task, the bonus counter, and the scene table: every row's scene opens.

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameSceneManagers.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "game/scenes/map/GameMapSignals.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameCoverSceneManage.h"
#include "game/shell/GameStartModule.h"
#include "game/shell/ProgressModule.h"
#include "game/shell/SimpleSceneSwitcher.h"
#include "publishing/sdk/AnalyticsService.h"
#include "studio/characters/WeppAssetModule.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/game/shell/CurrentMission.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

using namespace Game;
using Quorvane::WeppRoot;

namespace {

// Keeps name and parameters as pairs in the order of sending, for LevelUps and the report test to
// read.
class RecordingAnalytics : public Vostrel::Publishing::IAnalyticsEventSink {
public:
    std::vector<std::pair<std::string, Vostrel::Publishing::AnalyticsParams>> events;
    void LogEvent(int64_t, const std::string& name, const Vostrel::Publishing::AnalyticsParams& params, bool) override
    {
        events.emplace_back(name, params);
    }
};

class GameShellRoadTest : public Testing::GameRoadTest {
protected:
    // The start-up road with analytics recorded from the end of the application's start on, then
    // the frames in which the cover page starts.
    void StartGame()
    {
        // Hides the base fixture's StartGame, which is not virtual. The sink goes in between the
        // two waits: the analytics service exists only after the start-up, and the cover page
        // sends its first report while it starts.
        ASSERT_TRUE(RunStartUp());
        auto analytics = MainBinder().GetInstance<Vostrel::Publishing::AnalyticsService>();
        ASSERT_NE(analytics, nullptr);
        // A new recorder for each start, so after a restart the count covers the second run alone.
        m_analytics = std::make_shared<RecordingAnalytics>();
        analytics->sink = m_analytics;
        WaitForCover();
    }
    static std::shared_ptr<GameRecordStateModel> Record() { return WeppRoot::GetInstance<GameRecordStateModel>(); }
    // Counts the level reports and checks on the way that each one is for level zero. It is
    // therefore fit only for the reports of a start; a report for another level would fail the
    // checks inside.
    int LevelUps() const
    {
        int count = 0;
        for (const auto& [name, params] : m_analytics->events)
            if (name == "levelUp") {
                ++count;
                EXPECT_EQ(std::get<int64_t>(params.at("userLevel")), 0);
                EXPECT_EQ(std::get<std::string>(params.at("levelUpName")), "0");
            }
        return count;
    }

    std::shared_ptr<RecordingAnalytics> m_analytics;
};

TEST_F(GameShellRoadTest, TheStartModuleBindsTheRewardFlowAndAsksForTheAssetConfiguration)
{
    StartGame();
    // The start module's parts hang below the main controller, under names made of "Module_" and
    // the class name.
    Engine::Transform& controller = Quorvane::WeppMainController::Instance()->GetTransform();
    for (const char* module : {"Module_WeppAssetModule", "Module_ProgressModule", "Module_GameBounsModule"})
        EXPECT_NE(controller.Find(module), nullptr) << module;
    EXPECT_NE(WeppRoot::GetInstance<GoldSocreBarCompleteSignal>(), nullptr);
    EXPECT_NE(WeppRoot::GetInstance<GenerateStarSingal>(), nullptr);
    EXPECT_NE(WeppRoot::GetInstance<ProgressData>(), nullptr);
    EXPECT_NE(WeppRoot::GetInstance<GenerateBounsSingal>(), nullptr);
    EXPECT_NE(WeppRoot::GetInstance<CategoryRVStateModel>(), nullptr);
    // The studio's type and the game's type must lead to one object. With two instances, a scene
    // id written through one type would not be seen through the other.
    EXPECT_EQ(WeppRoot::GetInstance<Quorvane::WeppGlobalData>().get(), WeppRoot::GetInstance<GameGlobalData>().get());
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    // The empty-string request loaded the global asset configuration.
    auto* assets =
        controller.Find("Module_WeppAssetModule")->GetSceneObject().GetComponent<Quorvane::WeppAssetModule>();
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(assets->AssetControl(), nullptr);
    EXPECT_NE(assets->AssetControl()->ConfigHolder(), nullptr);
}

// The start time in the record decides whether a run is the first. It must survive the restart
// unchanged, and the second run must then send no level report.
TEST_F(GameShellRoadTest, OnlyTheFirstRunStoresItsStartTimeAndReportsLevelZero)
{
    StartGame();
    const int64_t first = Record()->FirstEnterGameGameDateTimeTicker();
    EXPECT_GT(first, 0);
    EXPECT_EQ(LevelUps(), 1);

    Restart();
    // Static state would otherwise carry over into the second start, which has to rely on what was
    // stored.
    ResetStatics();
    StartGame();
    EXPECT_EQ(Record()->FirstEnterGameGameDateTimeTicker(), first);
    EXPECT_EQ(LevelUps(), 0);
}

// SkipIntro must write all of this at once, as no frame is stepped between the call and the
// checks.
TEST_F(GameShellRoadTest, SkippingTheIntroductionMarksItsTutorialsDone)
{
    StartGame();
    Cover()->SkipIntro();
    auto record = Record();
    EXPECT_TRUE(record->GetBool("IntroEnterKey"));
    EXPECT_TRUE(record->IsFirstTaskComplete());
    EXPECT_TRUE(record->IsSecondTaskComplete());
    EXPECT_TRUE(record->IsThirdTaskComplete());
    EXPECT_TRUE(record->IsLevelUpTipComplete());
    EXPECT_TRUE(record->IsCupidDressTipComplete());
    EXPECT_EQ(record->DateGameFinishedTimes(), 1);
    EXPECT_EQ(record->CreateMissionCount(), 11);
}

// The second press must find the open popup and add no other. Its own SkipIntro has to leave the
// same introduction key and mission count in the record as the cover page's.
TEST_F(GameShellRoadTest, TheDebugButtonOpensOneLevelPopupWhichSkipsTheIntroduction)
{
    StartGame();
    // The button argument is null, because the name alone selects the action.
    Cover()->OnButtonClickWithButtonName(nullptr, "Debug_MissionDifficult");
    Cover()->OnButtonClickWithButtonName(nullptr, "Debug_MissionDifficult");
    const auto popups = Engine::FindObjectsOfType<MissionDifficultTestPopup>();
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->SkipIntro();
    EXPECT_TRUE(Record()->GetBool("IntroEnterKey"));
    EXPECT_EQ(Record()->CreateMissionCount(), 11);
}

TEST_F(GameShellRoadTest, ALevelReportCarriesItsCount)
{
    StartGame();
    // Drops the level zero report of the first run, so the event at index 0 is the one sent below.
    m_analytics->events.clear();
    // The count travels twice, as the text "3" in levelUpName and as the number 3 in userLevel.
    DateGameToolKit::DDNASent(3);
    ASSERT_EQ(m_analytics->events.size(), 1u);
    const auto& [name, params] = m_analytics->events[0];
    EXPECT_EQ(name, "levelUp");
    EXPECT_EQ(std::get<std::string>(params.at("skinName")), "");
    EXPECT_EQ(std::get<std::string>(params.at("levelUpName")), "3");
    EXPECT_EQ(std::get<int64_t>(params.at("userLevel")), 3);
}

TEST_F(GameShellRoadTest, AFullGoldBarCompletesTheScenesTaskForTenCupidExperience)
{
    Testing::CurrentMission missions;
    StartGame();
    // The open task must be in place before the signal, since the full bar completes the task of
    // the scene that is running, here the cover page.
    missions.Put({Testing::OpenTask(WeppSceneID::CoverPage)});
    // Read before the signal, so the check is on the gain of 10 and not on a total.
    const int exp = Record()->CupidExp();
    WeppRoot::GetInstance<GoldSocreBarCompleteSignal>()->Dispatch();
    EXPECT_THAT(Testing::CurrentMission::Completed(), ::testing::ElementsAre(WeppSceneID::CoverPage));
    EXPECT_EQ(Record()->CupidExp(), exp + 10);
    EXPECT_TRUE(Cover()->IsComplete());
}

// At sixty frames a second, the bonuses come at 0 and 3 seconds and the first check at 5. The
// first bonus's time is up by then, yet the counter is still in, so the second bonus must have
// restarted the wait. The last check, at 9 seconds, is 6 after the second bonus.
TEST_F(GameShellRoadTest, TwoBonusesWithinFiveSecondsCountTwiceAndKeepTheCounterIn)
{
    StartGame();
    auto* view = Engine::SceneObject::Create("BounsView")->AddComponent<GameBounsView>();
    Step();
    ASSERT_NE(view->recordStateModel, nullptr);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().x, GameBounsView::HiddenX);
    const int count = Record()->BounsCount();
    auto signal = WeppRoot::GetInstance<GenerateBounsSingal>();
    signal->Dispatch({1, 2, 0});
    Step(3 * 60);
    signal->Dispatch({0, 0, 0});
    Step(2 * 60);
    EXPECT_EQ(Record()->BounsCount(), count + 2);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().x, 0.0f);
    // Five seconds after the second bonus the counter slides out again.
    Step(4 * 60);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().x, GameBounsView::HiddenX);
}

} // namespace

// The scene id and the engine scene's name can differ: DateGame_School opens "DateGame_Story". The
// global data must still report the id that was asked for.
TEST_F(GameShellRoadTest, TableScenesOpenTheirEngineScenesTheSchoolLevelInTheStoryScene)
{
    StartGame();
    const std::pair<WeppSceneID, const char*> cases[] = {
        {WeppSceneID::DateGame_School, "DateGame_Story"}, {WeppSceneID::Dance, "Dance"}, {WeppSceneID::Map, "Map"}};
    for (const auto& [id, scene] : cases) {
        SCOPED_TRACE(scene);
        Enter(id);
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(WeppRoot::GetInstance<GameGlobalData>()->CurSceneID(), id);
        // Each scene's module binds its own signals for as long as the scene is open.
        const bool dating = id == WeppSceneID::DateGame_School;
        // The dating level comes first in the table, so the Dance row also proves that its signals
        // are unbound again when the scene is left.
        EXPECT_EQ(WeppRoot::GetInstance<WarningSingle>() != nullptr, dating);
        EXPECT_EQ(WeppRoot::GetInstance<RunObserberWatchBeamSingle>() != nullptr, dating);
        EXPECT_EQ(WeppRoot::GetInstance<MissionBalloonClickSignal>() != nullptr, id == WeppSceneID::Map);
    }
}

TEST_F(GameShellRoadTest, EveryRowOfTheSceneTableOpensItsScene)
{
    StartGame();
    auto* start = Engine::FindObjectOfType<GameStartModule>();
    ASSERT_NE(start, nullptr);
    // A copy, so the loop does not depend on the module's own list while scenes open and close.
    const std::vector<Quorvane::WeppSceneModuleData> rows = start->SceneConfigDataDic();
    // Without this check an empty table would pass, as the loop would have nothing to test.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(ToString(row.sceneId));
        Enter(row.sceneId);
        EXPECT_EQ(ActiveScene(), row.sceneName);
        EXPECT_EQ(WeppRoot::GetInstance<GameGlobalData>()->CurSceneID(), row.sceneId);
    }
}

TEST_F(GameShellRoadTest, TheDebugDropDownListsNoneAndSeventeenScenesAndEntersThePicked)
{
    StartGame();
    auto* switcher = Engine::SceneObject::Create("Switcher")->AddComponent<SimpleSceneSwitcher>();
    auto* dropdown = Engine::SceneObject::Create("Dropdown")->AddComponent<Engine::Dropdown>();
    // The dropdown has to be a child before the first frame, when the switcher looks for it and
    // fills in the options.
    dropdown->GetTransform().SetParent(&switcher->GetTransform());
    Step();
    const auto& options = dropdown->Options();
    ASSERT_EQ(options.size(), 18u);
    EXPECT_EQ(options[0].text, "None");
    EXPECT_EQ(options[1].text, "DressUp");
    EXPECT_EQ(options[6].text, "Kiss");
    EXPECT_EQ(options[8].text, "Gym");
    EXPECT_EQ(options[17].text, "DateGame_Shopping");
    dropdown->SetValue(0);
    // Called directly, so the check on "None" does not depend on SetValue sending a change. For
    // entry 7 below, SetValue alone has to reach the switcher.
    switcher->OnSelectionChanged(0);
    EXPECT_EQ(Quorvane::WeppMainController::SceneSwitchControl(), nullptr);
    dropdown->SetValue(7);
    Step();
    EXPECT_NE(Quorvane::WeppMainController::SceneSwitchControl(), nullptr) << "Dance is on its way";
}
