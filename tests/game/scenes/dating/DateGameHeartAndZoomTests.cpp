// A heart's flight to the meter and the main camera's flirt zoom, on the stepped engine.

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/dating/DateGameCameraZoom.h"
#include "game/scenes/dating/DateGameCupidHover.h"
#include "game/scenes/dating/DateGameFlyHeartStream.h"
#include "game/scenes/dating/DateGameHeartFlyControl.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Game;
using Engine::Vector3;

namespace {

// Checks the moving parts of a flirt against simulated time: a heart's flight, the camera's zoom,
// the cupid's hover and the stream that sends hearts out. Each test builds just the objects its
// part needs, starts it, and lets Run turn seconds into whole frames at 60 a second before it
// looks at positions, scales or counts. Times are chosen slightly before or after a change, so the
// checks do not hang on one exact frame. The stream's test builds on the heart's life as measured
// in the first test.
class DateGameHeartAndZoomTest : public Testing::EngineTest {
protected:
    // Whole frames for the given seconds.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(DateGameHeartAndZoomTest, AHeartGrowsEasesOutToTheMeterThenVanishes)
{
    auto* object = Engine::SceneObject::Create("DateGameFlyHeart");
    // Inactive at first, as a waiting heart is, so that the next check shows Play itself switching
    // it on.
    object->SetActive(false);
    auto* heart = object->AddComponent<DateGameHeartFlyControl>();
    heart->Play(Vector3(0, 0, 0), Vector3(10, 0, 0));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 0.5f);

    Run(0.5f);
    const float half = object->GetTransform().Position().x;
    EXPECT_GT(half, 8.0f) << "eased out: most of the way at half time";
    EXPECT_LT(half, 10.0f);
    // 1.05 s in total, just past the one-second flight.
    Run(0.55f);
    EXPECT_NEAR(object->GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 0.0f) << "arrived: shrunk at once";
    // Arriving does not end the flight as far as IsFlying goes; it stays true until the object is
    // hidden.
    EXPECT_TRUE(heart->IsFlying());
    // Now at 2.4 s, past the 1 s of flight and the 1.3 s of waiting, which end at 2.3 s.
    Run(1.35f);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden 1.3 s after arriving";
    EXPECT_FALSE(heart->IsFlying());

    // The same heart is played a second time, which the stream depends on when it reuses hidden
    // ones.
    heart->Play(Vector3(0, 0, 0), Vector3(0, 10, 0));
    Run(0.3f);
    heart->StopAnim();
    const Vector3 stopped = object->GetTransform().Position();
    Run(2.0f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position().y, stopped.y) << "a stopped heart flies no further";
}

TEST_F(DateGameHeartAndZoomTest, TheZoomNarrowsASecondAfterThePressAndAReleaseReturnsToTheFirstOrigin)
{
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60);
    DateGameCameraZoom zoom(camera);

    zoom.OnPress();
    EXPECT_FLOAT_EQ(zoom.OriginFieldOfView, 60);
    EXPECT_FLOAT_EQ(zoom.TargetFieldOfView, 58);
    Run(0.5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60) << "nothing during the first second";
    // Released half a second after the press, before the view has moved. The zoom is not cancelled
    // by this: it is under way at 1.5 s and done at 2.5 s.
    zoom.OnRelease();
    Run(1.0f);
    EXPECT_LT(camera->FieldOfView(), 60) << "the zoom still runs after an early release";
    Run(1.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 58);

    // The camera stands at 58 now. If a press took its origin from the current view, the release
    // would bring it back to 58 and not to 60.
    zoom.OnPress();
    EXPECT_FLOAT_EQ(zoom.OriginFieldOfView, 60) << "the origin is the camera's first view";
    zoom.OnRelease();
    Run(0.35f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);

    // Without a camera both calls must come back with a warning in the log.
    DateGameCameraZoom none;
    none.OnPress();
    none.OnRelease();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "no camera"));
}

TEST_F(DateGameHeartAndZoomTest, TheHoverFollowsTheFigureOfEightUntilItIsStopped)
{
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    auto* cupid = Engine::SceneObject::Create("Cupid");
    cupid->GetTransform().SetPosition(camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10)));
    auto viewport = [&] { return camera->WorldToViewportPoint(cupid->GetTransform().Position()); };
    {
        DateGameCupidHover hover(cupid, camera);
        hover.SetCupidCanPlayPos(true);
        // A repeated request while hovering must not disturb the path measured below.
        hover.SetCupidCanPlayPos(true);
        EXPECT_NE(Engine::SceneObject::Find(DateGameCupidHover::MoverName), nullptr);
        float elapsed = 0;
        // One round takes 5 s, so these are a quarter, a half, and a quarter of the second round:
        // fmod(6.25, 5) is 1.25 again.
        for (float seconds : {1.25f, 2.5f, 6.25f}) {
            Run(seconds - elapsed);
            elapsed = seconds;
            const Engine::Vector2 expected =
                DateGameToolKit::GetCupidHoverPoint(std::fmod(seconds, 5.0f) / 5.0f * DateGameToolKit::HoverValueEnd);
            EXPECT_NEAR(viewport().x, expected.x, 1e-3f) << seconds;
            EXPECT_NEAR(viewport().y, expected.y, 1e-3f) << seconds;
            EXPECT_NEAR(viewport().z, 10.0f, 1e-3f) << "the depth it started at";
        }
        hover.SetCupidCanPlayPos(false);
        EXPECT_FALSE(hover.IsHovering());
        const Vector3 stopped = cupid->GetTransform().Position();
        Run(1.0f);
        EXPECT_EQ(cupid->GetTransform().Position().x, stopped.x);
        hover.SetCupidCanPlayPos(true);
        // The cupid goes while the hover is still running, and the frames after it must pass
        // without the object.
        Engine::Object::Destroy(cupid);
        Run(1.0f);
    }
    Step();
    EXPECT_EQ(Engine::SceneObject::Find(DateGameCupidHover::MoverName), nullptr) << "the mover goes with the hover";
}

TEST_F(DateGameHeartAndZoomTest, AHeldFlirtStreamsHeartsFasterAndReusesHiddenOnes)
{
    // A fixed seed makes the scatter of the hearts the same in each run.
    Engine::Random::InitState(3);
    auto* stream = Engine::SceneObject::Create("ResultPopup")->AddComponent<DateGameFlyHeartStream>();
    stream->SetPoints([] { return Vector3(0, 0, 5); }, [] { return Vector3(4, 3, 5); });
    auto visible = [&] {
        int shown = 0;
        // The search has to include inactive hearts, as the cached ones are hidden; the active
        // ones are then counted.
        for (auto* heart : Engine::FindObjectsOfType<DateGameHeartFlyControl>(true))
            shown += heart->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return shown;
    };

    stream->OnPress(true);
    Run(1.0f);
    EXPECT_EQ(stream->CachedHeartCount(), 0u) << "no hearts once the scene has ended";
    stream->OnRelease();

    stream->OnPress(false);
    ASSERT_EQ(stream->CachedHeartCount(), 1u) << "the first heart leaves at the press";
    auto* first = Engine::FindObjectsOfType<DateGameHeartFlyControl>(true).front()->GetSceneObject();
    // A heart may start up to 0.2 away from the given point; the rest is room for rounding.
    EXPECT_LE((first->GetTransform().Position() - Vector3(0, 0, 5)).Magnitude(), 0.2f + 1e-5f);
    EXPECT_FLOAT_EQ(stream->_FlyHeartInterval, 0.8f);
    Run(1.0f);
    EXPECT_EQ(stream->CachedHeartCount(), 2u) << "the second 0.8 s later";
    Run(1.0f);
    EXPECT_FLOAT_EQ(stream->_FlyHeartInterval, 0.25f);
    const size_t made = stream->CachedHeartCount();
    EXPECT_GE(made, 4u);

    stream->OnRelease();
    EXPECT_FLOAT_EQ(stream->_FlyHeartInterval, 1.0f);
    // A heart lives about 2.3 s, so even one sent just before the release has hidden itself by
    // now.
    Run(3.0f);
    EXPECT_EQ(stream->CachedHeartCount(), made) << "none after the release";
    EXPECT_EQ(visible(), 0) << "every heart hid itself";
    stream->OnPress(false);
    EXPECT_EQ(stream->CachedHeartCount(), made) << "a hidden heart is reused";
    EXPECT_EQ(visible(), 1);
}

} // namespace
