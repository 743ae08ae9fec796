// The gesture controller on the main controller: one set of recognizers for the game, and
// gestures that reach scenes as studio signals only while they are allowed.

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/AppModalHandle.h"
#include "platform/gestures/GestureInput.h"
#include "studio/core/WeppFingerGestureController.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/StudioRoadTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
namespace InputDriver = Engine::InputDriver;
using ::testing::ElementsAre;

namespace {

// Runs the studio, then puts a listener on five gesture signals, each of which adds a short name
// to one list. A test plays touches through the input driver, steps the frames and compares that
// list, so both the number of signals and their order can be checked. Whether a gesture gets
// through depends on the modal stack, the touch switch, the scene's enable signal, the force flag
// and the main controller's finger switch, and the tests set these one by one or together.
class WeppFingerGestureControllerTest : public Testing::StudioRoadTest {
protected:
    void SetUp() override
    {
        StudioRoadTest::SetUp();
        RunStudio();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // Gestures() without a null check.
        ASSERT_NE(Gestures(), nullptr);
        Listen<TapGestureSignal>("tap");
        Listen<DragGestureSignal>("drag");
        Listen<TwoFingerDragGestureSignal>("two-finger drag");
        Listen<DownEventSignal>("down");
        Listen<UpEventSignal>("up");
    }
    static WeppFingerGestureController* Gestures() { return WeppMainController::FingerControl(); }
    template <class TSignal> void Listen(std::string name)
    {
        // The generic parameter lets one listener fit signals with different argument types. The
        // name is captured by value because the listener outlives this call.
        WeppRoot::GetInstance<TSignal>()->AddListener([this, name](auto) { m_heard.push_back(name); });
    }
    // A tap away from every interface element, then the frames its recognition takes.
    void TapScene()
    {
        InputDriver::Tap({300, 300});
        Step(3);
    }
    static std::shared_ptr<Vostrel::IModalHandle> OpenModal()
    {
        auto handle = std::make_shared<Vostrel::AppModalHandle>("GamePopups/GenericDialog");
        // The handle goes back to the caller, who has to close it; otherwise the modal would block
        // the cases that follow.
        Studio()->popManager->Add(handle, true, false);
        return handle;
    }

    std::vector<std::string> m_heard;
};

TEST_F(WeppFingerGestureControllerTest, RegistrationPutsOneExclusiveSetOfRecognizersOnTheController)
{
    Engine::SceneObject* object = Studio()->GetSceneObject();
    auto recognizers = object->GetComponents<Platform::Gestures::GestureRecognizer>();
    std::vector<std::string> kinds;
    // The finger count is part of the text because two of the recognizers share the type
    // DragRecognizer and differ only in needing one or two fingers.
    for (auto* r : recognizers)
        kinds.push_back(Platform::Ioc::SimpleTypeName(typeid(*r)) + " " + std::to_string(r->RequiredFingerCount()));
    EXPECT_THAT(kinds,
                ElementsAre("TapRecognizer 1", "SwipeRecognizer 1", "DragRecognizer 1", "DragRecognizer 2",
                            "PinchRecognizer 2", "TwistRecognizer 2", "FingerDownDetector 1", "FingerUpDetector 1"));
    // The six gesture recognizers report through their listeners only, each with its exact count.
    for (size_t i = 0; i < 6 && i < recognizers.size(); ++i) {
        // The list check above does not stop the test, so the loop is also bounded by the real
        // size; with four recognizers it would end at index 3 instead of reading past the end.
        EXPECT_TRUE(recognizers[i]->IsExclusive()) << kinds[i];
        EXPECT_FALSE(recognizers[i]->UseSendMessage()) << kinds[i];
    }
    EXPECT_TRUE(Platform::Gestures::GestureInput::IsOn());
}

TEST_F(WeppFingerGestureControllerTest, ATapReachesTheSceneOnlyWhileGesturesAreAllowed)
{
    struct Case {
        const char* name;
        bool modal, touchOff, sceneOff, force;
        bool heard;
    };
    // The table follows one rule: a tap is heard if force is set, or if none of the three blocks
    // is. One block alone is enough to silence it, and force overrides even three together.
    const Case cases[] = {
        {"allowed", false, false, false, false, true},
        {"modal present", true, false, false, false, false},
        {"modal present, forced", true, false, false, true, true},
        {"touch off", false, true, false, false, false},
        {"scene switched off", false, false, true, false, false},
        {"everything off, forced", true, true, true, true, true},
    };
    auto enable = WeppRoot::GetInstance<EnableFingerGestureSignal>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Vostrel::IModalHandle> modal = c.modal ? OpenModal() : nullptr;
        // Checked in both directions: it proves that the modal is up where one is wanted, and that
        // the one from an earlier case is gone where none is.
        ASSERT_EQ(Studio()->popManager->IsModalPresent(), c.modal);
        Studio()->SetTouchEnable(!c.touchOff);
        enable->Dispatch(!c.sceneOff);
        Gestures()->ForceEnable = c.force;
        // Cleared after the switches are set, so that only signals caused by the tap below are
        // counted.
        m_heard.clear();
        TapScene();
        EXPECT_EQ(std::count(m_heard.begin(), m_heard.end(), "tap"), c.heard ? 1 : 0);
        EXPECT_EQ(std::count(m_heard.begin(), m_heard.end(), "down"), c.heard ? 1 : 0);

        if (modal)
            modal->Close();
        // One frame after the close, before the switches return to their defaults, so that each
        // case starts from the same state.
        Step();
        Studio()->SetTouchEnable(true);
        enable->Dispatch(true);
        Gestures()->ForceEnable = false;
    }
    // After the scene switched gestures off, taps stay dropped until it switches them on.
    enable->Dispatch(false);
    m_heard.clear();
    TapScene();
    TapScene();
    enable->Dispatch(true);
    TapScene();
    // Three taps were played and one is heard, so the two dropped ones are not kept and replayed
    // when gestures come back on.
    EXPECT_EQ(std::count(m_heard.begin(), m_heard.end(), "tap"), 1);
}

TEST_F(WeppFingerGestureControllerTest, ATwoFingerDragIsOnlyATwoFingerDrag)
{
    // The game switches multi-touch off when it starts; this case plays a two-finger gesture.
    Engine::Input::SetMultiTouchEnabled(true);
    // The fingers start 100 apart and both move by the same 100 along y, so their distance and
    // angle do not change.
    InputDriver::TouchDown(0, {300, 300});
    InputDriver::TouchDown(1, {400, 300});
    Step();
    InputDriver::TouchMove(0, {300, 400});
    InputDriver::TouchMove(1, {400, 400});
    Step();
    InputDriver::TouchUp(0);
    InputDriver::TouchUp(1);
    Step();
    // A one-finger "drag" or a "tap" in the list would fail the match; down and up are reported
    // once for each finger.
    EXPECT_THAT(m_heard, ElementsAre("down", "down", "two-finger drag", "two-finger drag", "up", "up"));
}

TEST_F(WeppFingerGestureControllerTest, TheGlobalSwitchOfTheMainControllerStopsEveryGesture)
{
    Studio()->SetFingerEnable(false);
    TapScene();
    EXPECT_TRUE(m_heard.empty());
    Studio()->SetFingerEnable(true);
    TapScene();
    // The same tap is heard once the switch is back on, which shows that the earlier silence came
    // from the switch and not from the tap.
    EXPECT_THAT(m_heard, ElementsAre("down", "tap", "up"));
}

} // namespace
