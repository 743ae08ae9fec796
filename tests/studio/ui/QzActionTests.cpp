// Tween one-liners, the fade and viewport routines, and the looping tween components.

#include "studio/ui/QzAction.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/TweenComponents.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Ease = Platform::Tween::Ease;

namespace {

// Drives tweens and routines by stepping frames of 1/60 s and compares the scene's values with
// figures worked out by hand. Routines are started on a component of the scene, while the
// one-liners take the object itself and are ended with QzAction::Stop. The looping components at
// the end are configured through their fields and stopped by disabling them. Checks often sit a
// frame or two either side of the expected end, so a change in step length or start frame shifts
// them.
class QzActionTest : public Testing::EngineTest {
protected:
    Engine::Image* AddImage(Color color)
    {
        SceneObject* object = SceneObject::Create("Image");
        object->AddComponent<Engine::RectTransform>();
        auto* image = object->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }
    Engine::Camera* AddCamera() { return SceneObject::Create("Camera")->AddComponent<Engine::Camera>(); }
};

// Compares axis by axis, so a failure names the component that is off. The tolerance absorbs
// rounding summed over many frames.
void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(QzActionTest, AnImageFadesToItsClampedAlphaOnUnscaledTime)
{
    struct Case {
        float alpha, seconds, afterFirstStep, atEnd;
    };
    // Half a second is 30 frames, so the fade from 0.2 to 1 covers 0.8 / 30 in one frame and
    // stands at about 0.2267 after its first step.
    const Case cases[] = {
        {1.7f, 0.5f, 0.2f + 0.8f / 30, 1.0f}, // clamped to 1, reached after half a second
        {0.0f, 0.0f, 0.0f, 0.0f},             // a zero duration arrives in the first step
        {0.0f, -1.0f, 0.2f, 0.2f},            // a negative duration does nothing
    };
    // With game time stopped, a fade that read the scaled delta would stay at 0.2 and fail the
    // first case.
    Engine::Time::SetTimeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Engine::Image* image = AddImage(Color(0.5f, 0.6f, 0.7f, 0.2f));
        Step(); // the first step reads the last frame's unscaled delta
        image->StartRoutine(QzAction::MoveImageAlpha(Ref<Engine::Image>(image), c.alpha, c.seconds));
        // No frame is stepped between starting the routine and this check, so StartRoutine itself
        // has to run the routine up to its first wait.
        EXPECT_NEAR(image->GetColor().a, c.afterFirstStep, 1e-4f);
        // One frame more than the 30 the longest case needs, so rounding in the summed time cannot
        // leave the fade just short of its end.
        Step(31);
        EXPECT_NEAR(image->GetColor().a, c.atEnd, 1e-4f);
        EXPECT_FLOAT_EQ(image->GetColor().b, 0.7f);
    }
    // The scale was changed through a static call rather than on an object of this test, so it is
    // put back by hand.
    Engine::Time::SetTimeScale(1);
}

TEST_F(QzActionTest, ATintReachesItsColourAndStoppingTheObjectHoldsItWhereItIs)
{
    for (bool sprite : {false, true}) {
        SCOPED_TRACE(sprite ? "sprite" : "image");
        SceneObject* object = SceneObject::Create("Tinted");
        Engine::SpriteRenderer* renderer = sprite ? object->AddComponent<Engine::SpriteRenderer>() : nullptr;
        Engine::Image* image = sprite ? nullptr : object->AddComponent<Engine::Image>();
        // Reads from whichever component this pass created; the other pointer is null and must not
        // be touched.
        auto color = [&] { return sprite ? renderer->GetColor() : image->GetColor(); };
        if (sprite)
            renderer->SetColor(Color::Black());
        else
            image->SetColor(Color::Black());

        QzAction::Color(object, Color(1, 0.5f, 0, 0.5f), 0.5f, Ease::Linear);
        // Halfway through 30 frames. Black has alpha 1, so alpha runs from 1 down to 0.5 and
        // stands at 0.75, while red is at 0.5 and green at 0.25.
        Step(15);
        EXPECT_NEAR(color().r, 0.5f, 1e-4f);
        EXPECT_NEAR(color().g, 0.25f, 1e-4f);
        EXPECT_NEAR(color().a, 0.75f, 1e-4f);
        Step(15);
        // Compared exactly: the last frame must land on the target colour itself, not on a rounded
        // value near it.
        EXPECT_EQ(color(), Color(1, 0.5f, 0, 0.5f));

        // Blue starts at 0 after the first tint and heads for 1. Stopped after 6 of 30 frames it
        // is near 0.2, so the check below 0.5 tells a tint held midway from one that jumped to its
        // end.
        QzAction::Color(object, Color::White(), 0.5f, Ease::Linear);
        Step(6);
        QzAction::Stop(object);
        const Color stopped = color();
        Step(30);
        EXPECT_EQ(color(), stopped);
        EXPECT_LT(stopped.b, 0.5f);
    }
}

TEST_F(QzActionTest, TheViewportSlidesInAFewFramesAndTheRoutineEndsAfterItsDuration)
{
    Engine::Camera* camera = AddCamera();
    // With a zero duration the new x is in place before any frame is stepped.
    camera->StartRoutine(QzAction::MoveCameraRectX(Ref<Engine::Camera>(camera), 0.5f, 0));
    EXPECT_FLOAT_EQ(camera->GetRect().x, 0.5f);

    // Puts x back to 0 after the jump above, so the slide has the full distance of 1 to cover.
    camera->SetRect({0, 0, 1, 1});
    Engine::RoutineHandle slide = camera->StartRoutine(QzAction::MoveCameraRectX(Ref<Engine::Camera>(camera), 1, 1));
    EXPECT_FLOAT_EQ(camera->GetRect().x, 0);
    // The steps add 1/60, 2/60, 3/60 and so on, which passes 1 at the eleventh addition (66/60).
    // Twelve frames are therefore enough, and x must then hold at 1 and not run past it.
    Step(12);
    EXPECT_FLOAT_EQ(camera->GetRect().x, 1) << "each step adds the whole elapsed share";
    // The routine outlives the visible movement: it is still running after 57 frames and done
    // after 62, either side of its 60-frame duration. Code waiting on it waits the whole second.
    Step(45);
    EXPECT_FALSE(slide.IsDone());
    Step(5);
    EXPECT_TRUE(slide.IsDone());
    EXPECT_FLOAT_EQ(camera->GetRect().width, 1);
}

TEST_F(QzActionTest, PixelsAreReadAtTheDesignHeightAndMoveLeftNegates)
{
    SceneObject::Create("WeppMainController")->AddComponent<WeppMainController>();
    Step();
    // At this resolution the screen is as high as the design height, so design pixels and screen
    // pixels agree and 384 of 1536 is a quarter of the width.
    Engine::Screen::SetResolution(1536, 768);
    for (bool left : {false, true}) {
        // A new camera for each direction keeps the first shift out of the second result.
        Engine::Camera* camera = AddCamera();
        QzAction::MoveCameraRectXByPixels(camera, 384, 0, left);
        EXPECT_FLOAT_EQ(camera->GetRect().x, left ? -0.25f : 0.25f);
    }
}

TEST_F(QzActionTest, APingPongScaleRunsUntilStopped)
{
    SceneObject* object = SceneObject::Create("Pulse");
    QzAction::ScalePingPongTo(object, {2, 2, 2}, 0.5f, Ease::Linear);
    // Five seconds is ten legs of half a second, so a tween that ended after one trip there and
    // back would be gone by now.
    Step(300);
    EXPECT_TRUE(Platform::Tween::IsTweening(object));
    QzAction::Stop(object);
    Step();
    EXPECT_FALSE(Platform::Tween::IsTweening(object));
}

TEST_F(QzActionTest, MovingAnObjectCallsBackAfterTheDurationWithTheObjectInPlace)
{
    SceneObject* object = SceneObject::Create("Mover");
    SceneObject* goal = SceneObject::Create("Goal");
    goal->GetTransform().SetPosition({4, 5, 6});
    goal->GetTransform().SetEulerAngles({0, 90, 0});
    int called = 0;
    object->GetTransform().SetLocalScale({1, 1, 1});
    auto* runner = object->AddComponent<Engine::RectTransform>();
    // The routine runs on a component of the object being moved. The callback writes to a local by
    // reference, which holds because the steps that can call it are taken inside this test.
    runner->StartRoutine(QzAction::MoveSceneObject(Ref<SceneObject>(object), goal->GetTransform(), 1, Ease::Linear,
                                                   [&called] { ++called; }));
    // One second is 60 frames. The callback must not have come by frame 59 and must have come
    // exactly once by frame 61.
    Step(59);
    EXPECT_EQ(called, 0);
    Step(2);
    EXPECT_EQ(called, 1);
    ExpectVector(object->GetTransform().Position(), {4, 5, 6});
    EXPECT_NEAR(object->GetTransform().EulerAngles().y, 90, 0.01f);
}

TEST_F(QzActionTest, DisablingAScaleLoopResetsItAndDisablingAFadeKeepsItsColour)
{
    SceneObject* pulse = SceneObject::Create("Pulse");
    auto* scale = pulse->AddComponent<TweenScale>();
    scale->EndScale = {2, 2, 2};
    scale->Play();
    Step(15);
    // The loop has to be visibly under way first; otherwise finding the scale at 1 after disabling
    // would prove nothing.
    EXPECT_GT(pulse->GetTransform().LocalScale().x, 1.2f);
    scale->SetEnabled(false);
    ExpectVector(pulse->GetTransform().LocalScale(), {1, 1, 1});
    // Half a second more shows that the loop is really stopped and does not pick up again after
    // the reset.
    Step(30);
    ExpectVector(pulse->GetTransform().LocalScale(), {1, 1, 1});

    Engine::Image* image = AddImage(Color::White());
    auto* fade = image->GetSceneObject()->AddComponent<TweenAlpha>();
    // The duration is set before the first frame is stepped. Unlike the scale loop above, this
    // fade is not given a Play call: it runs from being added and enabled.
    fade->m_time = 1;
    Step(30);
    const float faded = image->GetColor().a;
    EXPECT_LT(faded, 0.7f);
    fade->SetEnabled(false);
    Step(30);
    EXPECT_FLOAT_EQ(image->GetColor().a, faded);
}

TEST_F(QzActionTest, APositionLoopWithoutTheWayBackPausesAtTheEndThenJumpsToTheStart)
{
    SceneObject* object = SceneObject::Create("Slider");
    // The object stays inactive until Init and the flag are set, so the component first becomes
    // active with its final path and settings.
    object->SetActive(false);
    auto* move = object->AddComponent<TweenPosition>();
    move->Init({0, 0, 0}, {10, 0, 0}, 0.5f);
    move->m_bEnableBack = false;
    object->SetActive(true);
    // A leg takes 30 frames. With the way back off, the cycle is 30 frames of movement and 30 of
    // rest, so frames 31 and 59 both show the end point.
    Step(31);
    ExpectVector(object->GetTransform().LocalPosition(), {10, 0, 0});
    Step(28);
    // It holds for another leg.
    ExpectVector(object->GetTransform().LocalPosition(), {10, 0, 0});
    // Frame 62 is two frames into the second cycle, so x is close to 0 again. A return movement
    // would instead have shown values near 10 at the start of the second leg.
    Step(3);
    EXPECT_LT(object->GetTransform().LocalPosition().x, 1.0f) << "the next cycle starts from the start";
}

} // namespace
