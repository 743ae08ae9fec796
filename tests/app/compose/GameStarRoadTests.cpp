// The reward stars on the start-up road, in a test scene carrying the star HUD template: stars
// flying into the gold score bar, the bar's one-time completion, and the finished-star popup that
// the W key opens.

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/AppModalView.h"
#include "framework/scenes/SoundManager.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameCoverSceneManage.h"
#include "game/shell/GameFinishedStarView.h"
#include "game/shell/GameGoldMoveView.h"
#include "game/shell/GoldScoreBarView.h"
#include "game/shell/ProgressBarControl.h"
#include "game/shell/ProgressModule.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/CommonTransform.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

using namespace Game;
using Quorvane::WeppRoot;
using ::testing::ElementsAre;

namespace {

// Drives the star HUD by dispatching signals and key presses, stepping frames, then reading the
// live scene. Stars leave on one signal and report their shares on another, which lands in
// `arrived`, while the bar turns its value into text and image fill. StartWithHud has to run first
// in every test, because it finds `m_bar` and subscribes the recorder. The derived fixture adds
// the popup: it opens it by key, reads its progress bar and counts finish signals in `m_finished`.
class GameStarRoadTest : public Testing::GameRoadTest {
protected:
    // The game up to its cover page, with the star HUD added to the scene.
    void StartWithHud()
    {
        StartGame();
        ASSERT_NE(Engine::InstantiateResource("GameStarHUD"), nullptr);
        Step(2);
        m_bar = Engine::FindObjectOfType<GoldScoreBarView>();
        ASSERT_NE(m_bar, nullptr);
        ASSERT_NE(m_bar->goldSocreBarCompleteSignal, nullptr) << "the bar is injected";
        // Subscribed before any stars are sent, so `arrived` holds every share in landing order,
        // including shares of zero.
        WeppRoot::GetInstance<GoldFlyToScoreBarFinishSignal>()->AddListener(
            [this](int share) { arrived.push_back(share); });
    }
    std::string Score() const { return m_bar->TextScore->GetText(); }
    // Without a sound manager this answers false, the same as a silent clip.
    static bool Playing(const std::string& sound)
    {
        auto manager = WeppRoot::GetInstance<Vostrel::SoundManager>();
        return manager && manager->IsClipPlaying("Sounds/" + sound, Vostrel::SoundLayer::Main);
    }
    static int StarsLeft() { return static_cast<int>(Engine::FindObjectsOfType<GameGoldMoveView>().size()); }

    GoldScoreBarView* m_bar = nullptr;
    std::vector<int> arrived;
};

TEST_F(GameStarRoadTest, FiveStarsWorthThirtyFiveFlyInSevensAndTheScoreReadsThirtyFive)
{
    StartWithHud();
    EXPECT_EQ(Score(), "0/100");
    // The total is split over the stars: 35 / 5 = 7 for each.
    WeppRoot::GetInstance<GenerateStarSingal>()->Dispatch(5, 35, Engine::Vector3{});
    Step();
    EXPECT_EQ(StarsLeft(), 1) << "one star at once, the next after a short wait";
    Step(4 * 60);
    EXPECT_THAT(arrived, ElementsAre(7, 7, 7, 7, 7));
    EXPECT_EQ(StarsLeft(), 0);
    EXPECT_FLOAT_EQ(m_bar->value, 35.0f);
    EXPECT_EQ(Score(), "35/100");
    EXPECT_FLOAT_EQ(m_bar->imgPro->FillAmount(), 0.35f);
}

TEST_F(GameStarRoadTest, TenOverThreeStarsGivesFiveFiveAndAZeroStarThatStillFlies)
{
    StartWithHud();
    WeppRoot::GetInstance<GenerateStarSingal>()->Dispatch(3, 10, Engine::Vector3{});
    Step(3 * 60);
    // The shares stay whole and sum to the total, 5 + 5 + 0 = 10, not an even 4, 3, 3. The last
    // star adds nothing to the score but still reports its landing.
    EXPECT_THAT(arrived, ElementsAre(5, 5, 0));
    EXPECT_EQ(Score(), "10/100");
    // A full bar spawns no more stars.
    m_bar->value = 100;
    // The value was written straight to the field, without setValue, so only the full value itself
    // can hold the stars back. One step is enough to tell, since the first star of a batch shows
    // after a single step.
    WeppRoot::GetInstance<GenerateStarSingal>()->Dispatch(2, 10, Engine::Vector3{});
    Step();
    EXPECT_EQ(StarsLeft(), 0);
}

TEST_F(GameStarRoadTest, ABarAtNinetyFiveTakingSevenCompletesOnceThenPlaysTheScoreSound)
{
    StartWithHud();
    std::vector<std::string> order;
    WeppRoot::GetInstance<GoldSocreBarCompleteSignal>()->AddListener([&order]() { order.push_back("bar"); });
    // The label depends on whether the clip is already playing when the signal arrives. Expecting
    // plain "star" below therefore proves that the signal goes out before the sound starts.
    WeppRoot::GetInstance<FinishedStarCompleteSignal>()->AddListener(
        [&order]() { order.push_back(Playing("sound_effect/score_show-1.24") ? "star after the sound" : "star"); });
    m_bar->setValue(95);
    // Gives the fill time to settle at 0.95, the starting point for the single-step check further
    // down.
    Step(60);
    EXPECT_EQ(Score(), "95/100");
    ASSERT_TRUE(order.empty());

    // setValue adds to the current value: 95 + 7 = 102, held at 100. The value changes at once,
    // while the fill catches up step by step.
    m_bar->setValue(7);
    EXPECT_FLOAT_EQ(m_bar->value, 100.0f);
    Step();
    EXPECT_NEAR(m_bar->imgPro->FillAmount(), 0.955f, 1e-5f) << "steps of at least 0.005";
    // From 0.95 to 1.0 at 0.005 a step takes ten steps; with the one already made, eleven have
    // run, so the fill has arrived and completion has fired.
    Step(10);
    EXPECT_THAT(order, ElementsAre("bar", "star"));
    EXPECT_TRUE(Playing("sound_effect/score_show-1.24"));
    EXPECT_EQ(Score(), "100/100");

    // Late shares and a reset and refill never complete the bar a second time.
    m_bar->setValue(7);
    WeppRoot::GetInstance<GoldScoreBarResetSignal>()->Dispatch();
    EXPECT_EQ(Score(), "0/100");
    m_bar->setValue(100);
    Step(60);
    EXPECT_EQ(Score(), "100/100");
    // Still the one "bar" and the one "star" from the first filling.
    EXPECT_EQ(order.size(), 2u);
}

class FinishedStarRoadTest : public GameStarRoadTest {
protected:
    // The resolution is global to the engine, so a test that widens the screen would otherwise
    // pass its layout on to later tests.
    void TearDown() override
    {
        Engine::Screen::Reset();
        GameStarRoadTest::TearDown();
    }
    // Returns null when no popup opened, so callers assert on the result before using it.
    GameFinishedStarView* OpenWithW()
    {
        Engine::InputDriver::KeyPress(Engine::KeyCode::W);
        Step(3);
        return Engine::FindObjectOfType<GameFinishedStarView>();
    }
    Engine::Text* BarText(GameFinishedStarView* popup)
    {
        return popup->progressBarUI->GetComponent<ProgressBarControl>()->progressNum.Get();
    }
    Engine::Image* BarFill(GameFinishedStarView* popup)
    {
        return popup->progressBarUI->GetComponent<ProgressBarControl>()->ProgressMainImage.Get();
    }
    int Finished() const { return m_finished; }
    // Call it after StartWithHud and before the popup can finish; earlier signals are not counted.
    void CountFinished()
    {
        WeppRoot::GetInstance<FinishedStarCompleteSignal>()->AddListener([this]() { ++m_finished; });
    }
    int m_finished = 0;
};

TEST_F(FinishedStarRoadTest, TheWKeyOpensThePopupThatCountsOneMoreStarAndClosesOnce)
{
    StartWithHud();
    auto record = WeppRoot::GetInstance<GameRecordStateModel>();
    record->SetMaxStar(3);
    record->SetCurrentStar(0);
    record->SetDanceLevel(2.5f);
    CountFinished();
    GameFinishedStarView* popup = OpenWithW();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(BarText(popup)->GetText(), "0/3");
    EXPECT_FLOAT_EQ(BarFill(popup)->FillAmount(), 0.0f);
    // The popup already holds the new count, 0 + 1, while its text still shows the old one until
    // the star lands.
    EXPECT_EQ(popup->curStarNum, 1);
    EXPECT_EQ(popup->levelTexts[2]->GetText(), "LV.2.5");
    EXPECT_FLOAT_EQ(popup->progressBarUI->GetTransform().LocalPosition().x, -110.0f);

    EXPECT_NE(popup->uiCamera, nullptr) << "the HUD camera above the star icon";

    Step(static_cast<int>(2.1f * 60)); // the fall, the bar's slide and the flight
    EXPECT_EQ(BarText(popup)->GetText(), "1/3");
    EXPECT_FLOAT_EQ(popup->progressBarUI->GetTransform().LocalPosition().x, 126.7324f);
    EXPECT_FALSE(popup->flyStarUI->ActiveSelf());
    // The flying star is hidden by now, but its transform still tells where it came down.
    const Engine::Vector3 landed = popup->flyStarUI->GetTransform().Position();
    const Engine::Vector3 slot =
        Quorvane::CommonTransform::GetChild(popup->progressBarUI.Get(), "star")->GetTransform().Position();
    EXPECT_NEAR(landed.x, slot.x, 1e-3f);
    EXPECT_NEAR(landed.y, slot.y, 1e-3f);
    Step(40);
    // The fill is 0.33, not 1 / 3: the tolerance of 0.0001 would reject 0.3333.
    EXPECT_NEAR(BarFill(popup)->FillAmount(), 0.33f, 1e-4f);
    EXPECT_EQ(Finished(), 0);
    Step(2 * 60);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(record->CurrentStar(), 0) << "the popup writes nothing";
    // Runs on past the close, to show that no second signal follows.
    Step(2 * 60);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(Engine::FindObjectOfType<GameFinishedStarView>(), nullptr);
}

TEST_F(FinishedStarRoadTest, AtTheMaximumTheCountStaysThreeOfThree)
{
    StartWithHud();
    auto record = WeppRoot::GetInstance<GameRecordStateModel>();
    record->SetMaxStar(3);
    record->SetCurrentStar(3);
    GameFinishedStarView* popup = OpenWithW();
    ASSERT_NE(popup, nullptr);
    // One more star would make 4, so the count is held at the maximum of 3.
    EXPECT_EQ(popup->curStarNum, 3);
    Step(3 * 60);
    EXPECT_EQ(BarText(popup)->GetText(), "3/3");
    EXPECT_FLOAT_EQ(BarFill(popup)->FillAmount(), 1.0f);
}

TEST_F(FinishedStarRoadTest, AWideScreenSlidesTheBarAndTheProfileFurtherIn)
{
    StartWithHud();
    struct Layout {
        int width, height;
        float barX, profileX;
    };
    const Layout layouts[] = {{1920, 1080, 126.7324f, 0.0f}, {2400, 1080, 230.0f, 100.0f}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.width);
        // Set before the popup opens, so that the popup is laid out for this screen.
        Engine::Screen::SetResolution(layout.width, layout.height);
        GameFinishedStarView* popup = OpenWithW();
        ASSERT_NE(popup, nullptr);
        Step(static_cast<int>(2.9f * 60));
        EXPECT_FLOAT_EQ(popup->progressBarUI->GetTransform().LocalPosition().x, layout.barX);
        EXPECT_FLOAT_EQ(popup->profileUI->GetTransform().LocalPosition().x, layout.profileX);
        // Lets this popup close before the next round; otherwise the search in OpenWithW could
        // return the old one with the previous layout.
        Step(2 * 60);
    }
}

TEST_F(FinishedStarRoadTest, EndingTheSceneClosesThePopupAtOnceWithOneFinishedStar)
{
    StartWithHud();
    CountFinished();
    GameFinishedStarView* popup = OpenWithW();
    ASSERT_NE(popup, nullptr);
    // Stops while the popup is still in its opening animation, long before it would finish by
    // itself.
    Step(30);
    WeppRoot::GetInstance<EndSceneSignal>()->Dispatch(WeppSceneID::Spa);
    // No step lies between the dispatch and this check, so the finish signal must come from within
    // the dispatch itself.
    EXPECT_EQ(Finished(), 1);
    WeppRoot::GetInstance<EndSceneSignal>()->Dispatch(WeppSceneID::Spa);
    // Longer than the popup's whole normal run, so an animation left alive would show up as a
    // second count.
    Step(5 * 60);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(Engine::FindObjectOfType<GameFinishedStarView>(), nullptr);
}

} // namespace
