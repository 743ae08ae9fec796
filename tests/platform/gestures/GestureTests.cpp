/*
 * Scripted touches are fed to gesture recognizers, and the tests check what comes out through
 * OnGesture listeners, finger detector events or component messages. One controller object carries
 * a GestureInput, and each test adds recognizers to that same object, so several of them can
 * compete for the same touches. A test subscribes first, then alternates InputDriver calls with
 * Step, because the expected records depend on which touch changes fall into the same step.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/gestures/GestureRecognizers.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Platform::Gestures;
using ::testing::ElementsAre;

namespace {

// Has to sit on the same object as the recognizer: its count shows whether messages reach that
// object's components, apart from OnGesture listeners.
class TapMessages : public Component, public IGestureMessageHandler {
public:
    int taps = 0;
    void OnTap(const TapGesture&) override { ++taps; }
};

class GestureTest : public Testing::EngineTest {
protected:
    SceneObject* m_controller = nullptr;
    GestureInput* input = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        m_controller = SceneObject::Create("WeppMainController");
        input = m_controller->AddComponent<GestureInput>();
    }
    // Switches messages off, so a test hears a recognizer through its listeners until it turns
    // messages on itself. The finger detectors are added through here too, so T needs these three
    // setters even when it isn't a drag or a tap. The controller object holds the component; the
    // caller only borrows the pointer.
    template <class T> T* Add(int fingers = 1)
    {
        T* r = m_controller->AddComponent<T>();
        r->SetRequiredFingerCount(fingers);
        r->SetExclusive(true);
        r->SetUseSendMessage(false);
        return r;
    }
};

TEST_F(GestureTest, ADragReportsStartedUpdatedAndEnded)
{
    auto* drag = Add<DragRecognizer>();
    std::vector<DragGesture> records;
    drag->OnGesture.AddListener([&](const DragGesture& g) { records.push_back(g); });
    InputDriver::TouchDown(0, {100, 100});
    // The press alone gives no record: the first of the three already carries the 30 units of the
    // move that follows.
    Step();
    InputDriver::TouchMove(0, {130, 100});
    Step();
    // deltaMove counts from the previous position, (130, 100), so this step gives (30, 20).
    InputDriver::TouchMove(0, {160, 120});
    Step();
    Step(); // no movement: no record
    InputDriver::TouchUp(0);
    Step();
    // Stops the test on a wrong count, since the lines below index the vector and would read past
    // its end.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(static_cast<int>(records[0].phase), 1);
    EXPECT_EQ(records[0].deltaMove, Vector2(30, 0));
    EXPECT_EQ(static_cast<int>(records[1].phase), 2);
    EXPECT_EQ(records[1].deltaMove, Vector2(30, 20));
    EXPECT_EQ(records[1].position, Vector2(160, 120));
    EXPECT_EQ(static_cast<int>(records[2].phase), 3);
    // totalMove counts from the touch-down point: (160, 120) less (100, 100), which is also the
    // sum of the deltas (30, 0) and (30, 20).
    EXPECT_EQ(records[2].totalMove, Vector2(60, 20));
}

TEST_F(GestureTest, ATwoFingerDragGoesOnlyToTheTwoFingerRecognizer)
{
    auto* one = Add<DragRecognizer>(1);
    auto* two = Add<DragRecognizer>(2);
    std::vector<std::string> heard;
    one->OnGesture.AddListener([&](const DragGesture&) { heard.push_back("one"); });
    two->OnGesture.AddListener([&](const DragGesture& g) { heard.push_back("two " + std::to_string(int(g.phase))); });
    InputDriver::TouchDown(0, {100, 100});
    InputDriver::TouchDown(1, {200, 100});
    Step();
    InputDriver::TouchMove(0, {100, 150});
    InputDriver::TouchMove(1, {200, 150});
    Step();
    // Both fingers lift within one step, so no step is left with a single finger down that the
    // one-finger recognizer could take for its own.
    InputDriver::TouchUp(0);
    InputDriver::TouchUp(1);
    Step();
    // There is just one moving step, so phase 1 is followed directly by phase 3 with no phase 2
    // between.
    EXPECT_THAT(heard, ElementsAre("two 1", "two 3"));
}

TEST_F(GestureTest, ATapIsAShortPressThatStaysPut)
{
    auto* tap = Add<TapRecognizer>();
    std::vector<Vector2> taps;
    tap->OnGesture.AddListener([&](const TapGesture& g) { taps.push_back(g.position); });

    InputDriver::Tap({40, 50});
    Step(3);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], Vector2(40, 50));

    InputDriver::TouchDown(0, {40, 50}); // moved too far
    Step();
    // Released soon after the press but 100 units away, so distance alone has to rule this one
    // out.
    InputDriver::TouchMove(0, {140, 50});
    Step();
    InputDriver::TouchUp(0);
    Step();
    InputDriver::TouchDown(0, {40, 50}); // held too long
    // Sixty steps of 1/60 second hold the finger for a second without moving it, so time alone has
    // to rule this one out.
    Step(60);
    InputDriver::TouchUp(0);
    Step();
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(GestureTest, AFastLongMoveIsASwipeWithItsDirection)
{
    auto* swipe = Add<SwipeRecognizer>();
    std::vector<SwipeGesture> swipes;
    swipe->OnGesture.AddListener([&](const SwipeGesture& g) { swipes.push_back(g); });
    InputDriver::TouchDown(0, {100, 300});
    Step();
    InputDriver::TouchMove(0, {100, 200});
    Step();
    InputDriver::TouchMove(0, {110, 100});
    Step();
    InputDriver::TouchUp(0);
    Step();
    ASSERT_EQ(swipes.size(), 1u);
    // Falling y counts as Down: the stroke runs from y 300 to y 100, and its 200 units outweigh
    // the 10 sideways.
    EXPECT_EQ(swipes[0].direction, SwipeDirection::Down);
    EXPECT_EQ(swipes[0].move, Vector2(10, -200));
    EXPECT_GT(swipes[0].velocity, 0.0f);
}

TEST_F(GestureTest, PinchAndTwistFollowTheGapAndTheAngleBetweenTwoFingers)
{
    auto* pinch = Add<PinchRecognizer>(2);
    auto* twist = Add<TwistRecognizer>(2);
    std::vector<float> gaps, turns;
    pinch->OnGesture.AddListener([&](const PinchGesture& g) { gaps.push_back(g.delta); });
    twist->OnGesture.AddListener([&](const TwistGesture& g) { turns.push_back(g.deltaRotation); });
    InputDriver::TouchDown(0, {100, 100});
    InputDriver::TouchDown(1, {200, 100});
    Step();
    // The gap grows from 100 to 150 while the angle stays at 0, so the pinch starts and the twist
    // has nothing to report yet.
    InputDriver::TouchMove(1, {250, 100}); // apart by 50
    Step();
    // Finger 1 is now straight above finger 0: the angle goes from 0 to 90 degrees, which starts
    // the twist, while the gap is still 150.
    InputDriver::TouchMove(1, {100, 250}); // gap 150, a quarter turn
    Step();
    // Lifting one of the two fingers ends both gestures, which gives each list its second entry.
    InputDriver::TouchUp(1);
    Step();
    ASSERT_EQ(gaps.size(), 2u) << "started, then ended: the quarter turn kept the gap";
    EXPECT_FLOAT_EQ(gaps[0], 50);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NEAR(turns[0], 90.0f, 1e-3f);
}

TEST_F(GestureTest, FingerDetectorsReportDownAndUp)
{
    auto* down = Add<FingerDownDetector>();
    auto* up = Add<FingerUpDetector>();
    std::vector<std::string> events;
    down->OnFingerDown.AddListener(
        [&](const FingerDownEvent& e) { events.push_back("down " + std::to_string(e.finger)); });
    up->OnFingerUp.AddListener([&](const FingerUpEvent& e) {
        events.push_back("up " + std::to_string(e.finger));
        // Ten steps pass between down and up, each 1/60 second. This check runs only if the event
        // fires; the comparison of the events list catches a missing one.
        EXPECT_NEAR(e.timeHeldDown, 10.0f / 60.0f, 1e-4f);
    });
    InputDriver::TouchDown(3, {1, 1});
    Step(10);
    InputDriver::TouchUp(3);
    Step();
    EXPECT_THAT(events, ElementsAre("down 3", "up 3"));
}

TEST_F(GestureTest, TheGlobalSwitchTurnsEveryGestureOff)
{
    auto* tap = Add<TapRecognizer>();
    int taps = 0;
    tap->OnGesture.AddListener([&](const TapGesture&) { ++taps; });
    // The recognizer stays in place with its listener; only the GestureInput beside it is
    // switched. A tap made meanwhile is lost, not kept for later, or the final count would be 2.
    input->SetEnabled(false);
    InputDriver::Tap({10, 10});
    Step(3);
    EXPECT_EQ(taps, 0);
    input->SetEnabled(true);
    InputDriver::Tap({10, 10});
    Step(3);
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, MessagesGoToHandlersOnTheObjectOnlyWhenSwitchedOn)
{
    auto* tap = Add<TapRecognizer>();
    auto* handler = m_controller->AddComponent<TapMessages>();
    InputDriver::Tap({10, 10});
    Step(3);
    EXPECT_EQ(handler->taps, 0);
    // Takes effect on a recognizer already in use. The earlier tap isn't delivered late, so the
    // count ends at 1.
    tap->SetUseSendMessage(true);
    InputDriver::Tap({10, 10});
    Step(3);
    EXPECT_EQ(handler->taps, 1);
}

} // namespace
