// A camera rig's animation driving the scene camera, and positions carried between cameras.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "studio/ui/CameraFollow.h"
#include "studio/ui/WeppInCameraPos.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Poses the scene's main camera from an animated rig, and carries a point from one camera's view
// to another's. The fixture builds the tagged camera, then a rig with an Animator, a child moved
// by the clip and a child to look at, and hands the Animator to CameraFollow. The tests sample or
// play the clip and read the result from the camera's transform.
class CameraFollowTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* eye = SceneObject::Create("Main Camera");
        ASSERT_TRUE(eye->SetTag("MainCamera"));
        camera = eye->AddComponent<Engine::Camera>();

        // The rig's "dolly" state moves its "camera" child from x 0 to 10 over 2 s.
        auto controller = std::make_shared<Engine::AnimatorController>();
        auto dolly = Engine::AnimationClip::Create("dolly", 2.0f);
        dolly->AddCurve({"camera", "localPosition.x", {{0, 0}, {2, 10}}});
        controller->Clips().push_back(dolly);
        Engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        // This state has no clip and comes first; Stop is expected to bring the animator back to
        // it.
        layer.states.push_back({"empty", "", "", 1.0f, 1.0f, {}, {}});
        layer.states.push_back({"dolly", "", "dolly", 1.0f, 1.0f, {}, {}});
        controller->Layers().push_back(layer);

        rig = SceneObject::Create("Rig");
        SceneObject* move = SceneObject::Create("camera");
        move->GetTransform().SetParent(&rig->GetTransform());
        move->GetTransform().SetLocalPosition({0, 0, -10});
        SceneObject* target = SceneObject::Create("cameratarget");
        target->GetTransform().SetParent(&rig->GetTransform());
        auto* animator = rig->AddComponent<Engine::Animator>();
        animator->SetRuntimeController(controller);
        follow = rig->AddComponent<CameraFollow>();
        follow->camAnim = animator;
    }
    Vector3 CameraPos() const { return camera->GetTransform().Position(); }

    Engine::Camera* camera = nullptr;
    SceneObject* rig = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, SampleAtHalfPosesTheCameraOnceAndDoesNotKeepFollowing)
{
    follow->Sample(0.5f, "dolly", true);
    // Half of the clip gives x = 10 * 0.5 = 5, while z stays the child's own -10. From there the
    // target at the origin lies in direction (-5, 0, 10).
    EXPECT_EQ(CameraPos(), Vector3(5, 0, -10));
    EXPECT_EQ(camera->GetTransform().Forward(), Vector3(-5, 0, 10).Normalized());
    EXPECT_FALSE(follow->IsFollowing());
    // Had following gone on, this lift would raise the camera's y to 3.
    rig->GetTransform().SetPosition({0, 3, 0});
    Step(5);
    EXPECT_EQ(CameraPos(), Vector3(5, 0, -10));
}

TEST_F(CameraFollowTest, PlayFollowsEveryFrameUntilStopped)
{
    Step();
    follow->Play("dolly", 0);
    Step(60);
    // Sixty frames are one second, half of the clip. After Stop, 30 more frames of following would
    // have brought x to 7.5.
    EXPECT_NEAR(CameraPos().x, 5.0f, 1e-3);
    follow->Stop();
    Step(30);
    EXPECT_NEAR(CameraPos().x, 5.0f, 1e-3);
    EXPECT_EQ(rig->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "empty");
}

class WeppInCameraPosTest : public Testing::EngineTest {};

TEST_F(WeppInCameraPosTest, ALocalPointIsCarriedOntoTheSamePixelOfAnotherCamera)
{
    Engine::Screen::SetResolution(800, 600);
    SceneObject* eye = SceneObject::Create("Main Camera");
    ASSERT_TRUE(eye->SetTag("MainCamera"));
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* main = eye->AddComponent<Engine::Camera>();
    SceneObject* side = SceneObject::Create("Side");
    side->GetTransform().SetPosition({4, 1, -15});
    auto* other = side->AddComponent<Engine::Camera>();
    // The point lies right of centre for the main camera and left of it for this one, so returning
    // the world point unchanged would miss the pixel.
    other->SetFieldOfView(40);
    SceneObject* hand = SceneObject::Create("Hand");
    hand->GetTransform().SetPosition({1, 1, 0});

    // With no camera given the tagged one is used; the hand at (1, 1, 0) turns the local offset
    // into (1.5, 1, 0).
    Game::WeppInCameraPos pos({0.5f, 0, 0}, nullptr, &hand->GetTransform());
    EXPECT_EQ(pos.InCamera(), main);
    EXPECT_EQ(pos.WorldPos(), Vector3(1.5f, 1, 0));
    const Vector3 pixel = pos.ScreenPos();
    const Vector3 there = other->WorldToScreenPoint(pos.GetPosByCamera(*other));
    EXPECT_NEAR(there.x, pixel.x, 1e-2);
    EXPECT_NEAR(there.y, pixel.y, 1e-2);
}

} // namespace
