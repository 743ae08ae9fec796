// The flirt meter: linear rise and fall over the level's times, the smoothed fill, the single
// report when full, pausing, and the lights.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

// Drives a DateGameProcressBar frame by frame and checks the two values it keeps apart: the target
// _procress, which moves linearly, and the fill of its image, which follows that target. The
// fixture wires the image, light, shared record and finish counter before the meter wakes, then
// steps one frame. Tests put both values at a known level with Place, start or stop the move, let
// time pass with Seconds and compare. The shared record decides whether the light may go out.
class DateGameProcressBarTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_image = Engine::SceneObject::Create("Bar")->AddComponent<Engine::Image>();
        m_light = Engine::SceneObject::Create("Light");
        // A full image at the outset lets a later test see that the meter itself empties it to 0.
        m_image->SetFillAmount(1.0f);
        // Wired before it wakes, as a loaded scene's meter is.
        Engine::SceneObject* meter = Engine::SceneObject::Create("Meter");
        // Adding the component to an inactive object holds back its wake-up until the fields below
        // are set.
        meter->SetActive(false);
        m_bar = meter->AddComponent<DateGameProcressBar>();
        m_bar->m_BarImage = m_image;
        m_bar->m_ProgressLight = m_light;
        m_bar->RecordState = m_record;
        m_bar->OnFinish = [this] { ++m_finished; };
        meter->SetActive(true);
        Step();
    }

    // Counts 60 frames to the second; the added 0.5 makes the cast round to the nearest frame, so
    // 5.1 s gives 306 frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Target and fill both at `value`.
    void Place(float value)
    {
        // The fill trails the target, so setting the target alone would leave a gap that closes
        // during the test.
        m_bar->UpdateBarProcress(value);
        m_image->SetFillAmount(value);
    }

    Engine::Image* m_image = nullptr;
    Engine::SceneObject* m_light = nullptr;
    DateGameProcressBar* m_bar = nullptr;
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
    int m_finished = 0;
};

TEST_F(DateGameProcressBarTest, AHalfMeterFillsInTenSecondsShowsOneAndReportsOnce)
{
    Place(0.5f);
    m_bar->StartMoveBar();
    // Half a meter in 10 s is 0.05 a second: 5 s take the target from 0.5 to 0.75, and 5.1 s more
    // would reach 1.005 without the cap at 1.
    Seconds(5.0f);
    EXPECT_NEAR(m_bar->_procress, 0.75f, 0.01f);
    EXPECT_EQ(m_finished, 0);
    Seconds(5.1f);
    EXPECT_FLOAT_EQ(m_bar->_procress, 1.0f);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(m_bar->progressAmount(), 1.0f);
    EXPECT_TRUE(m_bar->finish);
    EXPECT_EQ(m_finished, 1);

    // The report has been made by now, so a direct Finish must not raise the counter again.
    m_bar->Finish();
    m_bar->UpdateBarProcress(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(m_finished, 1);
    EXPECT_FLOAT_EQ(m_bar->progressAmount(), 1.0f) << "a finished meter no longer follows its target";
}

TEST_F(DateGameProcressBarTest, AHalfMeterEmptiesInTenSecondsAfterRelease)
{
    Place(0.5f);
    m_bar->StopMoveBar();
    Seconds(5.0f);
    EXPECT_NEAR(m_bar->_procress, 0.25f, 0.01f);
    Seconds(5.1f);
    EXPECT_FLOAT_EQ(m_bar->_procress, 0.0f);
    EXPECT_EQ(m_finished, 0);
}

TEST_F(DateGameProcressBarTest, APotionBoostRisesSmoothlyToItsValue)
{
    m_bar->AddInitProcress(0.2f);
    float last = m_bar->progressAmount();
    Step();
    EXPECT_GT(m_bar->progressAmount(), 0.0f);
    EXPECT_LT(m_bar->progressAmount(), 0.05f) << "the fill follows, it does not jump";
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        ASSERT_GE(m_bar->progressAmount(), last);
        ASSERT_LE(m_bar->progressAmount(), 0.2f + 1e-6f);
        last = m_bar->progressAmount();
    }
    EXPECT_NEAR(last, 0.2f, 0.001f);
}

TEST_F(DateGameProcressBarTest, AFillJustPastTheFullMarkShowsExactlyOne)
{
    // The remaining 0.01 must close within a single frame, and the report must come in that same
    // frame.
    Place(0.99f);
    m_bar->UpdateBarProcress(1.0f);
    Step();
    EXPECT_FLOAT_EQ(m_bar->progressAmount(), 1.0f);
    EXPECT_EQ(m_finished, 1);
}

TEST_F(DateGameProcressBarTest, StartOrStopAfterTheEndOrDuringAPauseOnlySwitchesTheLights)
{
    const struct {
        const char* name;
        bool finished;
        bool paused;
    } cases[] = {{"finished", true, false}, {"paused", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Until the first task is complete the light refuses to go out, which would fail the check
        // after StopMoveBar.
        m_record->SetIsFirstTaskComplete(true);
        Place(0.5f);
        m_bar->finish = c.finished;
        m_bar->PauseMoveBar(c.paused);
        m_bar->StartMoveBar();
        EXPECT_TRUE(m_light->ActiveSelf());
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(m_bar->_procress, 0.5f);
        m_bar->StopMoveBar();
        EXPECT_FALSE(m_light->ActiveSelf());
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(m_bar->_procress, 0.5f);
        // Both cases run on the same meter, so the finished and paused states are undone before
        // the next one.
        m_bar->finish = false;
        m_bar->PauseMoveBar(false);
    }
}

TEST_F(DateGameProcressBarTest, PausingStopsAMoveAndResumingWaitsForTheNextStart)
{
    Place(0.5f);
    m_bar->StartMoveBar();
    Seconds(1.0f);
    m_bar->PauseMoveBar(true);
    const float held = m_bar->_procress;
    EXPECT_GT(held, 0.5f);
    // Lifting the pause does not bring back the earlier move: the target stays at the held value
    // until StartMoveBar is called again.
    m_bar->PauseMoveBar(false);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(m_bar->_procress, held);
    m_bar->StartMoveBar();
    Seconds(1.0f);
    EXPECT_GT(m_bar->_procress, held);
}

TEST_F(DateGameProcressBarTest, TheGlowStaysOnUntilTheFirstTutorialIsWon)
{
    EXPECT_FALSE(m_light->ActiveSelf()) << "the lights start hidden";
    EXPECT_FLOAT_EQ(m_bar->progressAmount(), 0.0f) << "and the meter empty";
    m_bar->LightEnable(true);
    m_bar->LightEnable(false);
    EXPECT_TRUE(m_light->ActiveSelf());
    m_record->SetIsFirstTaskComplete(true);
    m_bar->LightEnable(false);
    EXPECT_FALSE(m_light->ActiveSelf());
}

TEST_F(DateGameProcressBarTest, ADebugClickAddsOnlyWhileSwitchedOn)
{
    Engine::PointerEventData click;
    m_bar->OnPointerClick(click);
    EXPECT_FLOAT_EQ(m_bar->_procress, 0.0f);
    // The switch is static and outlives this meter, so it is turned off again right after the
    // click to keep it from reaching other tests.
    DateGameProcressBar::Debug_OpenAdd = true;
    m_bar->OnPointerClick(click);
    DateGameProcressBar::Debug_OpenAdd = false;
    EXPECT_FLOAT_EQ(m_bar->_procress, 0.4f);
}

} // namespace
