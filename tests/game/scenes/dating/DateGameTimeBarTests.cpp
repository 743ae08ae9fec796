// The level timer: the "mm:ss" text, the count-down's single end, the alarm over the last seconds,
// the move between the centre and the corner; the start count-down's numbers; and a full meter
// and a timer end met in one frame, each reporting once.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameStartCountDown.h"
#include "game/scenes/dating/DateGameTimeBar.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Game;

namespace {

// Steps a DateGameTimeBar through its count-down and its moves, and reads the results from its
// text, fill, root transform and child objects. The fixture gives the timer a corner position, a
// centre and a counter for OnTimeEnd. One test joins the timer to a flirt meter so that each
// silences the other at its end. A second fixture runs the start count-down as a nested routine,
// which makes its end visible.
class DateGameTimeBarTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_root = Engine::SceneObject::Create("TimerRoot");
        // This position is the corner the timer has to return to after its trip to the centre.
        m_root->GetTransform().SetPosition({-300.0f, 500.0f, 0.0f});
        Engine::SceneObject* centre = Engine::SceneObject::Create("Centre");
        centre->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        m_image = Engine::SceneObject::Create("Fill")->AddComponent<Engine::Image>();
        m_image->GetTransform().SetParent(&m_root->GetTransform(), false);
        m_text = Engine::SceneObject::Create("Text")->AddComponent<Engine::Text>();
        m_timer = Engine::SceneObject::Create("Timer")->AddComponent<DateGameTimeBar>();
        m_timer->m_TimeBarImage = m_image;
        m_timer->m_CountDown = m_text;
        m_timer->m_Root = &m_root->GetTransform();
        m_timer->m_Center = &centre->GetTransform();
        m_timer->OnTimeEnd = [this] { ++m_ended; };
        // The references are in place before the first frame, so the timer's start can hide the
        // root and fill the bar.
        Step(2);
    }

    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Looks at direct children only; the alarm shows up as a child of the timer named
    // CountDownSound.
    int Children(const char* name) const
    {
        int count = 0;
        const Engine::Transform& t = m_timer->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
            count += t.GetChild(i)->GetSceneObject().Name() == name ? 1 : 0;
        return count;
    }

    Engine::SceneObject* m_root = nullptr;
    Engine::Image* m_image = nullptr;
    Engine::Text* m_text = nullptr;
    DateGameTimeBar* m_timer = nullptr;
    int m_ended = 0;
};

TEST_F(DateGameTimeBarTest, SecondsShowAsMinutesAndSeconds)
{
    // Negative seconds are held at zero, so -3 reads the same as 0.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},  {1, "00:01"},   {59, "00:59"}, {60, "01:00"},
                 {90, "01:30"}, {600, "10:00"}, {-3, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(DateGameTimeBar::FormatSeconds(c.seconds), c.text) << c.seconds;

    m_timer->SetTime(90.0f);
    EXPECT_EQ(m_text->GetText(), "01:30");
    // Rounding up keeps the display at 00:01 while any part of the last second is left, so 00:00
    // appears only at the end.
    m_timer->SetTime(89.2f);
    EXPECT_EQ(m_text->GetText(), "01:30") << "rounded up";
}

TEST_F(DateGameTimeBarTest, StartHidesTheTimerWithAFullBar)
{
    EXPECT_FALSE(m_root->ActiveSelf());
    EXPECT_FLOAT_EQ(m_image->FillAmount(), 1.0f);
}

TEST_F(DateGameTimeBarTest, TheCountDownShowsTheLastSecondAndEndsOnce)
{
    m_timer->SetTime(1.0f);
    m_timer->StartCountDown();
    // 48 of the 60 frames pass, leaving about 0.2 s; the bound of 0.25 allows for roughly three
    // frames of slack.
    Seconds(0.8f);
    EXPECT_GT(m_timer->surplusTime, 0.0f);
    EXPECT_LE(m_timer->surplusTime, 0.25f);
    EXPECT_EQ(m_text->GetText(), "00:01");
    EXPECT_EQ(m_ended, 0);
    Seconds(0.5f);
    EXPECT_EQ(m_text->GetText(), "00:00");
    EXPECT_FLOAT_EQ(m_image->FillAmount(), 0.0f);
    EXPECT_EQ(m_ended, 1);
    // Another second past the end shows that the end is not raised again on later frames.
    Seconds(1.0f);
    EXPECT_EQ(m_ended, 1);
}

TEST_F(DateGameTimeBarTest, ASecondStartWhileRunningDoesNotRestart)
{
    m_timer->SetTime(2.0f);
    m_timer->StartCountDown();
    Seconds(1.0f);
    // The bar is near 0.5 here. A restart would put procress back near 1 and leave almost 0.9 s on
    // the clock after the next 1.1 s, so both later checks would fail.
    m_timer->StartCountDown();
    Step();
    EXPECT_LT(m_timer->procress, 0.55f);
    Seconds(1.1f);
    EXPECT_EQ(m_ended, 1);
}

TEST_F(DateGameTimeBarTest, TheAlarmStartsOnceAtFiveSecondsLeftAndEndingIsSilent)
{
    m_timer->SetTime(10.0f);
    m_timer->StartCountDown();
    // 5.1 s are left here and 4.9 s after the next 0.2 s, so the two checks stand on either side
    // of the five-second mark.
    Seconds(4.9f);
    EXPECT_EQ(Children("CountDownSound"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Children("CountDownSound"), 1);
    Seconds(3.0f);
    EXPECT_EQ(Children("CountDownSound"), 1);
    // About 1.9 s are left, so the 3 s that follow would run past the end if the count-down were
    // still going.
    m_timer->EndCountDown();
    Seconds(3.0f);
    EXPECT_EQ(m_ended, 0) << "an ended count-down raises no end";
    EXPECT_GT(m_timer->surplusTime, 0.0f);
}

TEST_F(DateGameTimeBarTest, TheTimerMovesToTheCentreAndBackToItsCorner)
{
    // No frame is stepped before the checks, so this form of the move has to take effect at once.
    m_timer->MoveToCentet(true);
    EXPECT_TRUE(m_root->ActiveSelf());
    EXPECT_FLOAT_EQ(m_root->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(m_root->GetTransform().LocalScale().x, 1.5f);
    int done = 0;
    // The way back takes time: it is unfinished after 18 frames and complete by 42, and the
    // callback comes once.
    m_timer->MoveToTopLeft([&done] { ++done; });
    Seconds(0.3f);
    EXPECT_EQ(done, 0);
    Seconds(0.4f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(m_root->GetTransform().Position().y, 500.0f);
    EXPECT_FLOAT_EQ(m_root->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(DateGameTimeBarTest, AFullMeterAndATimerEndInOneFrameGiveOneEnd)
{
    // As the level does: a full meter ends the count-down, a timer end freezes the meter.
    DateGameProcressBar* meter = Engine::SceneObject::Create("Meter")->AddComponent<DateGameProcressBar>();
    meter->m_BarImage = Engine::SceneObject::Create("MeterFill")->AddComponent<Engine::Image>();
    int full = 0;
    meter->OnFinish = [&] {
        ++full;
        m_timer->EndCountDown();
    };
    // Replaces the fixture's handler, since the end must now also mark the meter as finished.
    m_timer->OnTimeEnd = [&] {
        ++m_ended;
        meter->finish = true;
        m_timer->EndCountDown();
    };
    m_timer->SetTime(0.5f);
    m_timer->StartCountDown();
    int frames = 0;
    // Half a second is 30 frames, so the time left falls in whole frames; stopping below 1.5
    // leaves about one, clear of rounding. The limit of 120 keeps a stuck timer from looping for
    // ever.
    do
        Step();
    while (m_timer->surplusTime > 1.5f * FrameTime && ++frames < 120);
    ASSERT_EQ(m_ended, 0);
    // One more frame brings the timer to its end and the meter past its full mark.
    meter->UpdateBarProcress(1.0f);
    // A fill of 0.99 with a target of 1 reaches the full mark in the next frame, the same one that
    // ends the timer.
    meter->m_BarImage->SetFillAmount(0.99f);
    Step();
    EXPECT_FLOAT_EQ(m_timer->surplusTime, 0.0f);
    // Whichever side is updated first silences the other. The sum accepts either order but not two
    // reports.
    EXPECT_EQ(full + m_ended, 1);

    // Repeating both endings by hand must add nothing, whichever side reported first.
    meter->Finish();
    m_timer->EndCountDown();
    Seconds(1.0f);
    EXPECT_EQ(full + m_ended, 1);
}

// Holds the helper routine that lets a test see when the count-down has ended.
class DateGameStartCountDownTest : public Testing::EngineTest {
protected:
    // Plays the count-down and marks when it is over.
    static Engine::Routine PlayThenMark(Engine::Ref<DateGameStartCountDown> countDown, std::shared_ptr<bool> ended)
    {
        // Waits for the whole inner routine before the flag is set. Both arguments are taken by
        // value, so the routine's own copies last as long as it does.
        co_yield DateGameStartCountDown::Anim(countDown);
        *ended = true;
    }
};

TEST_F(DateGameStartCountDownTest, EachNumberPopsInTurnAndTheRoutineEndsAfterTheLast)
{
    auto* countDown = Engine::SceneObject::Create("CountDown")->AddComponent<DateGameStartCountDown>();
    Engine::SceneObject* three = Engine::SceneObject::Create("3");
    Engine::SceneObject* two = Engine::SceneObject::Create("2");
    three->SetActive(false);
    two->SetActive(false);
    // The order of this list is the order of display. Both objects start inactive, so it is the
    // routine that shows them.
    countDown->m_CountDownItems = {three, two};
    auto ended = std::make_shared<bool>(false);
    countDown->StartRoutine(PlayThenMark(countDown, ended));
    Step();
    EXPECT_TRUE(three->ActiveSelf());
    EXPECT_FALSE(two->ActiveSelf());
    EXPECT_GT(three->GetTransform().LocalScale().x, 1.5f);
    // The number pops in above 1.5 times its size and has settled at 1 by frame 41.
    Step(40);
    EXPECT_FLOAT_EQ(three->GetTransform().LocalScale().x, 1.0f);
    // By frame 71 the second number has taken the place of the first, and the routine is still
    // running.
    Step(30);
    EXPECT_FALSE(three->ActiveSelf());
    EXPECT_TRUE(two->ActiveSelf());
    EXPECT_FALSE(*ended);
    // By frame 133 the last number is hidden again as well, and only then may the flag be set.
    Step(62);
    EXPECT_FALSE(two->ActiveSelf());
    EXPECT_TRUE(*ended);
}

TEST_F(DateGameStartCountDownTest, WithoutNumbersItEndsAtOnce)
{
    auto* countDown = Engine::SceneObject::Create("CountDown")->AddComponent<DateGameStartCountDown>();
    auto ended = std::make_shared<bool>(false);
    // The list is left empty, so there is nothing to wait for and the outer routine finishes
    // within the first frame.
    countDown->StartRoutine(PlayThenMark(countDown, ended));
    Step();
    EXPECT_TRUE(*ended);
}

} // namespace
