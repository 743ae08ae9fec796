// The map scene's back key, its buttons and what it plays when loading has finished, over a fresh
// record and a stepped engine; the map UI's other sources stand as recording duties.

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapSceneManager.h"
#include "game/scenes/map/GameMapUI.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Drives GameMapSceneManager against a real GameMapUI. The record, the UI and the scene manager
// are wired together by hand, so a value set through m_record is what both objects read. Start-up
// happens once in SetUp, and a test then calls the scene manager's handlers directly and looks at
// the UI's fields, its static flags or the log.
class GameMapSceneManagerTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        m_ui = Engine::SceneObject::Create("MapUI")->AddComponent<GameMapUI>();
        m_ui->StateModel = m_record;
        m_scene = Engine::SceneObject::Create("Map")->AddComponent<GameMapSceneManager>();
        m_scene->recordStateModel = m_record;
        m_scene->m_mapUI = m_ui;
        m_scene->BackSceneID = WeppSceneID::CoverPage;
        Step(); // the scene's start sets it up
        // Comes after the step, so a sequence begun while the scene started is not counted as one
        // the test caused.
        ClearSequences();
    }
    void TearDown() override
    {
        // The sequence flags are static members of GameMapUI and would carry over into the next
        // test. ClearSequences also goes through m_ui, so it runs ahead of the base teardown.
        ClearSequences();
        EconomyTest::TearDown();
    }

    // The sequences the map UI started: a level-up (with its level) and the time bonus.
    std::vector<std::string> Sequences() const
    {
        // The list has a fixed order, level-up before time bonus, whichever began first. Neither
        // isProgress nor m_isPlayGiftBox is reported here.
        std::vector<std::string> started;
        if (m_ui->m_levelUpData)
            started.push_back("level-up " + std::to_string(m_ui->m_levelUpData->m_curLevel));
        if (GameMapUI::isTimeBouns)
            started.push_back("time bonus");
        return started;
    }
    void ClearSequences()
    {
        m_ui->m_levelUpData.reset();
        GameMapUI::isProgress = GameMapUI::isTimeBouns = GameMapUI::m_isPlayGiftBox = false;
    }

    std::shared_ptr<GameRecordStateModel> m_record;
    GameMapUI* m_ui = nullptr;
    GameMapSceneManager* m_scene = nullptr;
};

TEST_F(GameMapSceneManagerTest, BackClosesTheLevelReachedPanelThenTheDressPanelThenLeaves)
{
    auto* equipment = Engine::SceneObject::Create("CupidEquipment")->AddComponent<Quorvane::WeppUINormalButton>();
    m_scene->equitpmentButton = equipment;
    // The scene manager asks for the dress panel to close by sending its equipment button through
    // this signal, so the listener records which button arrives.
    m_scene->uiButtonClickSignal = std::make_shared<Quorvane::WeppUIButtonClickSignal>();
    std::vector<Quorvane::IWeppUIButton*> clicked;
    m_scene->uiButtonClickSignal->AddListener([&clicked](Quorvane::IWeppUIButton* b) { clicked.push_back(b); });

    // Both panels count as open for the first press. The empty click list afterwards shows that
    // one press deals with one panel and leaves the dress panel for the next.
    m_ui->showReachedEnable = true;
    m_ui->TweenDuIsShow = true;
    m_scene->OnBackButtonClick();
    EXPECT_FALSE(m_ui->showReachedEnable); // the panel's OK ran
    EXPECT_TRUE(clicked.empty());

    // A failed EXPECT does not end a test, so the flag is lowered by hand and the second press
    // starts from a known state.
    m_ui->showReachedEnable = false;
    m_scene->OnBackButtonClick();
    EXPECT_THAT(clicked, ElementsAre(equipment));
    EXPECT_FALSE(Log().ContainsAny("EnterScene is"));

    // The listener above just records the button and moves no panel, so the test lowers this flag
    // itself. With both flags down, the third press leaves for BackSceneID, which SetUp made
    // CoverPage.
    m_ui->TweenDuIsShow = false;
    m_scene->OnBackButtonClick();
    EXPECT_TRUE(Log().ContainsAny("EnterScene is CoverPage"));
}

TEST_F(GameMapSceneManagerTest, LoadingFinishedPlaysAPendingLevelUpFirstElseAFullTimeBonus)
{
    CupidLevelUpData pending;
    pending.m_curLevel = 4;
    // A full counter is 60. The first case has a pending level-up and a full counter, and the
    // level-up wins; the second has the counter alone; the third stops one short at 59 and plays
    // nothing.
    const struct {
        bool levelUp;
        int timeCount;
        std::vector<std::string> calls;
    } cases[] = {{true, 60, {"level-up 4"}}, {false, 60, {"time bonus"}}, {false, 59, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelUp) + " " + std::to_string(c.timeCount));
        m_record->SetCupidLevelUpDatas(c.levelUp ? std::vector<CupidLevelUpData>{pending}
                                                 : std::vector<CupidLevelUpData>{});
        m_record->SetCurTimeCount(c.timeCount);
        // Level-up data and a set flag both outlast the round that made them, so without this the
        // first case's "level-up 4" would show up again in the second.
        ClearSequences();
        m_scene->OnLoadingFinished();
        EXPECT_EQ(Sequences(), c.calls);
        EXPECT_TRUE(m_ui->m_couldCreateBalloon);
    }
}

TEST_F(GameMapSceneManagerTest, TheGiftCounterStartsTheTimeBonusOnlyWhenFull)
{
    // 59 has to come before 60: the static flag is not cleared between rounds, so a bonus started
    // at 60 would still read true when 59 was checked.
    for (int count : {59, 60}) {
        m_record->SetCurTimeCount(count);
        m_scene->OnButtonClickWithButtonName(nullptr, "GiftProgress");
        EXPECT_EQ(GameMapUI::isTimeBouns, count == 60);
    }
}

TEST_F(GameMapSceneManagerTest, WhileAPopupHidesThe3DViewTheSkyStandsBehindTheInterface)
{
    Engine::SceneObject* view = Engine::SceneObject::Create("3DCamera");
    m_scene->m_3DCamera = view->AddComponent<Engine::Camera>();
    Engine::SceneObject* sky = Engine::SceneObject::Create("SkyBackdrop");
    // Starts hidden so that the first round, with the popup shown, has to switch it on.
    sky->SetActive(false);
    m_scene->m_skyBackdrop = sky;
    // The third value repeats the first, which proves that hiding works again after a restore. It
    // also leaves the view switched off for the check after the loop.
    for (bool shown : {true, false, true}) {
        SCOPED_TRACE(shown);
        m_scene->MissionPopupShowHide(shown, nullptr, Engine::Vector3::One());
        EXPECT_EQ(view->ActiveSelf(), !shown);
        EXPECT_EQ(sky->ActiveSelf(), shown);
    }
    // The last round left the view inactive, so finding it active below proves that the call got
    // past the null backdrop and restored it.
    m_scene->m_skyBackdrop = nullptr;
    m_scene->MissionPopupShowHide(false, nullptr, Engine::Vector3::One());
    EXPECT_TRUE(view->ActiveSelf()) << "a scene without the sky still shows its view again";
}

} // namespace
