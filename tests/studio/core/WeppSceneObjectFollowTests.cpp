// An object held at a distance from a focal point: its range, orbit limits, zoom, damping,
// obstacles and the end of its moves.

#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppSceneObjectFollow.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class WeppSceneObjectFollowTest : public Testing::EngineTest {
protected:
    // The target at the origin with its focal point 1 above it; the camera 30 behind the point.
    void SetUp() override
    {
        EngineTest::SetUp();
        target = SceneObject::Create("Role");
        target->AddComponent<Engine::BoxCollider>();
        SceneObject* eye = SceneObject::Create("Camera");
        eye->GetTransform().SetPosition({0, 1, -30});
        follow = eye->AddComponent<WeppSceneObjectFollow>();
        follow->m_FollowTargetTrans = &target->GetTransform();
        follow->m_FollowTargetOffset = {0, 1, 0};
        follow->OnMoveEvent = [this](WeppSceneObjectFollow*) { ++moves; };
    }
    Vector3 Position() const { return follow->GetTransform().Position(); }
    SceneObject* target = nullptr;
    WeppSceneObjectFollow* follow = nullptr;
    int moves = 0;
};

TEST_F(WeppSceneObjectFollowTest, InitMovesAnObjectThirtyAwayToTheRangesEndAlongTheSameLine)
{
    follow->Init();
    EXPECT_EQ(Position(), Vector3(0, 1, -20));
    EXPECT_FLOAT_EQ(follow->ExpectedDistance(), 20);
    Step(); // Init runs once
    EXPECT_EQ(Position(), Vector3(0, 1, -20));
    EXPECT_EQ(follow->GetTransform().Forward(), Vector3(0, 0, 1));
}

TEST_F(WeppSceneObjectFollowTest, OrbitAnglesAccumulateWithinTheirLimits)
{
    Step();
    follow->Rotate({0, 100});
    EXPECT_FLOAT_EQ(follow->CurrRotateAngle().y, 75);
    follow->Rotate({0, -10});
    EXPECT_FLOAT_EQ(follow->CurrRotateAngle().y, 65);
    EXPECT_NEAR(follow->ExpectedOffset().Magnitude(), 20, 1e-3);
    EXPECT_NEAR(std::fabs(follow->ExpectedOffset().y), 20 * std::sin(65 * Engine::Mathf::Deg2Rad), 1e-3);

    // Without horizontal limits two full turns come back to the first direction.
    follow->ReturnInitPosition();
    follow->Rotate({720, 0});
    EXPECT_EQ(follow->ExpectedOffset(), Vector3(0, 0, -20));
    follow->horizontalAngleRange = WeppOptionalFloatRangeProperty(-30.0f, 30.0f);
    follow->Rotate({-720 - 100, 0}); // from 720
    EXPECT_FLOAT_EQ(follow->CurrRotateAngle().x, -30);
}

TEST_F(WeppSceneObjectFollowTest, ZoomStaysInTheRangeAndChangesOnlyTheDistance)
{
    follow->GetTransform().SetPosition({0, 1, -12});
    Step();
    follow->Zoom(5);
    EXPECT_FLOAT_EQ(follow->ExpectedDistance(), 10);
    EXPECT_EQ(follow->ExpectedOffset(), Vector3(0, 0, -10));
    follow->Zoom(5);
    EXPECT_FLOAT_EQ(follow->ExpectedDistance(), 10);
    EXPECT_EQ(follow->ExpectedOffset(), Vector3(0, 0, -10));
}

TEST_F(WeppSceneObjectFollowTest, DampedMovesCoverAFixedShareEachFrameAndStopOnceArrived)
{
    follow->obstructionLayerMask.SetUsed(false);
    Step();
    follow->Zoom(10); // 20 -> 10
    moves = 0;
    Step();
    // 4 per second at 60 frames: a fifteenth of the way each frame.
    EXPECT_NEAR(Vector3::Distance(Position(), Vector3(0, 1, 0)), 20 - 10 * 4.0f / 60, 1e-3);
    EXPECT_EQ(moves, 1);
    Step(600);
    EXPECT_NEAR(Position().z, -10, 1e-4);
    moves = 0;
    Step(3);
    EXPECT_EQ(moves, 0);

    follow->followDumpping.SetUsed(false);
    follow->Zoom(-5);
    Step();
    EXPECT_EQ(Position(), Vector3(0, 1, -15)) << "without damping the object snaps";
}

TEST_F(WeppSceneObjectFollowTest, ObstaclesOnTheMaskedLayersPullTheObjectInFront)
{
    follow->followDumpping.SetUsed(false);
    Step();
    struct Case {
        int layer;
        float z;
    };
    const Case cases[] = {{0, -5.5f}, {3, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        SceneObject* wall = SceneObject::Create("Wall");
        wall->SetLayer(c.layer);
        wall->GetTransform().SetPosition({0, 1, -6});
        wall->AddComponent<Engine::BoxCollider>();
        Step();
        EXPECT_NEAR(Position().z, c.z, 1e-4);
        Engine::Object::DestroyImmediate(wall);
    }
    // The target's own collider, though on the mask's layer and in the way, never counts.
    target->GetComponent<Engine::BoxCollider>()->SetCenter({0, 1, -3});
    Step();
    EXPECT_NEAR(Position().z, -20, 1e-4);
}

} // namespace
