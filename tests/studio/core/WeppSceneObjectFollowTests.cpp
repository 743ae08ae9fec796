// An object held at a distance from a focal point: its range, orbit limits, zoom, damping,
// obstacles and the end of its moves.

#include "engine/physics/Colliders.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppSceneObjectFollow.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Places the follower 30 units from the focal point, outside its default range of 10 to 20, and
// counts its moves through the event. Tests change the public fields before or between frames,
// call Init, Rotate or Zoom to change the wanted offset, and use Step to let the object move
// there. Tests of stored data build their own follower through Built instead.
class WeppSceneObjectFollowTest : public Testing::EngineTest {
protected:
    // The target at the origin with its focal point 1 above it; the camera 30 behind the point.
    void SetUp() override
    {
        EngineTest::SetUp();
        target = SceneObject::Create("Role");
        // Gives the target a collider of its own, which the obstacle test later moves into the
        // line of sight.
        target->AddComponent<Engine::BoxCollider>();
        SceneObject* eye = SceneObject::Create("Camera");
        eye->GetTransform().SetPosition({0, 1, -30});
        follow = eye->AddComponent<WeppSceneObjectFollow>();
        follow->m_FollowTargetTrans = &target->GetTransform();
        follow->m_FollowTargetOffset = {0, 1, 0};
        // The callback holds the fixture, which outlives the calls made during a test. Tests set
        // the counter to zero before the frames they want to measure.
        follow->OnMoveEvent = [this](WeppSceneObjectFollow*) { ++moves; };
    }
    Vector3 Position() const { return follow->GetTransform().Position(); }
    // A camera built from scene data with these fields of its follow component.
    static WeppSceneObjectFollow* Built(const nlohmann::json& fields)
    {
        const nlohmann::json object = {{"name", "Camera"},
                                       {"components", {{{"type", "WeppSceneObjectFollow"}, {"fields", fields}}}}};
        SceneObject* built = Engine::SceneFile::BuildObject(object, nullptr, "test");
        // A failed build is passed on as null, so the caller's check reports it before any field
        // is read.
        return built ? built->GetComponent<WeppSceneObjectFollow>() : nullptr;
    }
    SceneObject* target = nullptr;
    WeppSceneObjectFollow* follow = nullptr;
    int moves = 0;
};

TEST_F(WeppSceneObjectFollowTest, InitMovesAnObjectThirtyAwayToTheRangesEndAlongTheSameLine)
{
    // The distance 30 is cut to the range's end, 20, while the direction stays the same, so z goes
    // from -30 to -20 at the focal height 1. The object is there at once, without damping.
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
    // The default vertical limits are -20 and 75. The angle is stored after it is limited, so the
    // following -10 counts from 75 and gives 65; counted from 100 it would give 90 and be cut to
    // 75 again.
    follow->Rotate({0, 100});
    EXPECT_FLOAT_EQ(follow->CurrRotateAngle().y, 75);
    follow->Rotate({0, -10});
    EXPECT_FLOAT_EQ(follow->CurrRotateAngle().y, 65);
    // Turning keeps the distance at 20, so the height over the focal point is 20 times the sine of
    // 65 degrees. Only its size is checked, not its sign.
    EXPECT_NEAR(follow->ExpectedOffset().Magnitude(), 20, 1e-3);
    EXPECT_NEAR(std::fabs(follow->ExpectedOffset().y), 20 * std::sin(65 * Engine::Mathf::Deg2Rad), 1e-3);

    // Without horizontal limits two full turns come back to the first direction.
    follow->ReturnInitPosition();
    // The angle adds up without wrapping at 360, so it stands at 720 while the offset is back at
    // its start.
    follow->Rotate({720, 0});
    EXPECT_EQ(follow->ExpectedOffset(), Vector3(0, 0, -20));
    follow->horizontalAngleRange = WeppOptionalFloatRangeProperty(-30.0f, 30.0f);
    // 720 - 820 = -100, which the new lower limit cuts to -30. Limits set while the object is in
    // use apply from the next turn.
    follow->Rotate({-720 - 100, 0}); // from 720
    EXPECT_FLOAT_EQ(follow->CurrRotateAngle().x, -30);
}

TEST_F(WeppSceneObjectFollowTest, ZoomStaysInTheRangeAndChangesOnlyTheDistance)
{
    // A start at 12 is already within the range and is kept. Zooming by 5 would give 7 and is
    // stopped at 10, and zooming again at the limit changes neither the distance nor the
    // direction.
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
    // Obstacle checks are switched off so that damping alone decides the position.
    follow->obstructionLayerMask.SetUsed(false);
    Step();
    follow->Zoom(10); // 20 -> 10
    moves = 0;
    Step();
    // 4 per second at 60 frames: a fifteenth of the way each frame.
    EXPECT_NEAR(Vector3::Distance(Position(), Vector3(0, 1, 0)), 20 - 10 * 4.0f / 60, 1e-3);
    EXPECT_EQ(moves, 1);
    // Each frame leaves 14/15 of the remaining way, so after 600 frames nothing measurable is
    // left. The event then stops, so listeners are called for real moves only.
    Step(600);
    EXPECT_NEAR(Position().z, -10, 1e-4);
    moves = 0;
    Step(3);
    EXPECT_EQ(moves, 0);

    follow->followDumpping.SetUsed(false);
    // A negative zoom moves away: 10 + 5 = 15, reached in a single frame once damping is off.
    follow->Zoom(-5);
    Step();
    EXPECT_EQ(Position(), Vector3(0, 1, -15)) << "without damping the object snaps";
}

TEST_F(WeppSceneObjectFollowTest, ObstaclesOnTheMaskedLayersPullTheObjectInFront)
{
    // Without damping one frame is enough to show the full effect of an obstacle.
    follow->followDumpping.SetUsed(false);
    Step();
    struct Case {
        int layer;
        float z;
    };
    // The wall is centred at z -6, so its face towards the focal point is at -5.5, and the object
    // is put there. Layer 3 is not in the default mask, so that wall is ignored and the object
    // stays at -20.
    const Case cases[] = {{0, -5.5f}, {3, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        SceneObject* wall = SceneObject::Create("Wall");
        wall->SetLayer(c.layer);
        wall->GetTransform().SetPosition({0, 1, -6});
        wall->AddComponent<Engine::BoxCollider>();
        Step();
        EXPECT_NEAR(Position().z, c.z, 1e-4);
        // The wall has to be gone before the next case, or the first one would still block the
        // view in the second.
        Engine::Object::DestroyImmediate(wall);
    }
    // The target's own collider, though on the mask's layer and in the way, never counts.
    target->GetComponent<Engine::BoxCollider>()->SetCenter({0, 1, -3});
    Step();
    EXPECT_NEAR(Position().z, -20, 1e-4);
}

TEST_F(WeppSceneObjectFollowTest, TheRangesAndOptionalsAreReadFromSceneDataAndWrittenBack)
{
    struct Case {
        const char* fields;
        float distanceFrom, distanceTo, verticalFrom, verticalTo;
        bool horizontalUsed;
        float horizontalFrom, horizontalTo;
        bool dampingUsed;
        float damping;
        float keptHorizontalTo; // once switched on; NaN for no range kept
    };
    // Fields that are not named keep their defaults: with only "To" given as 30, the vertical
    // range still starts at -20. Damping that is switched off reads as 0, not as its stored
    // number. Damping is on by default, so a bare value of 9 takes effect, while the horizontal
    // range is off by default and only stores its value.
    const Case cases[] = {
        // Nothing named: the defaults.
        {"{}", 10, 20, -20, 75, false, 0, 0, true, 4, NAN},
        {R"({"followDistanceRange": {"From": 2, "To": 8}, "verticalAngleRange": {"To": 30},
             "horizontalAngleRange": {"Used": true, "Value": {"From": -45, "To": 45}},
             "followDumpping": {"Used": false}})",
         2, 8, -20, 30, true, -45, 45, false, 0, 45},
        // A value given while not used is kept for when it is switched on.
        {R"({"horizontalAngleRange": {"Value": {"From": -10, "To": 10}}, "followDumpping": {"Value": 9}})", 10, 20, -20,
         75, false, 0, 0, true, 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // This follower comes from the case's data and hides the fixture's own, which plays no
        // part here.
        WeppSceneObjectFollow* follow = Built(nlohmann::json::parse(c.fields));
        ASSERT_NE(follow, nullptr);
        EXPECT_FLOAT_EQ(follow->followDistanceRange.From(), c.distanceFrom);
        EXPECT_FLOAT_EQ(follow->followDistanceRange.To(), c.distanceTo);
        EXPECT_FLOAT_EQ(follow->verticalAngleRange.From(), c.verticalFrom);
        EXPECT_FLOAT_EQ(follow->verticalAngleRange.To(), c.verticalTo);
        EXPECT_EQ(follow->horizontalAngleRange.Used(), c.horizontalUsed);
        // The range is null while it is not used, so a caller must check it before reading the
        // limits.
        const auto horizontal = follow->horizontalAngleRange.Value();
        EXPECT_EQ(horizontal != nullptr, c.horizontalUsed);
        if (horizontal) {
            EXPECT_FLOAT_EQ(horizontal->From(), c.horizontalFrom);
            EXPECT_FLOAT_EQ(horizontal->To(), c.horizontalTo);
        }
        EXPECT_EQ(follow->followDumpping.Used(), c.dampingUsed);
        EXPECT_FLOAT_EQ(follow->followDumpping.Value(), c.damping);

        // What is written reads back the same.
        SceneObject* copy =
            Engine::SceneFile::BuildObject(Engine::SceneFile::Write(*follow->GetSceneObject()), nullptr, "copy");
        // The second follower is built from the written form of the first, so a field lost in
        // writing or reading would fall back to its default and show here.
        auto* again = copy ? copy->GetComponent<WeppSceneObjectFollow>() : nullptr;
        ASSERT_NE(again, nullptr);
        EXPECT_FLOAT_EQ(again->followDistanceRange.To(), c.distanceTo);
        EXPECT_FLOAT_EQ(again->verticalAngleRange.To(), c.verticalTo);
        EXPECT_EQ(again->horizontalAngleRange.Used(), c.horizontalUsed);
        EXPECT_EQ(again->followDumpping.Used(), c.dampingUsed);
        EXPECT_FLOAT_EQ(again->followDumpping.Value(), c.damping);
        // A range kept while not used is written too, and is there once switched on.
        again->horizontalAngleRange.SetUsed(true);
        const auto kept = again->horizontalAngleRange.Value();
        EXPECT_EQ(kept != nullptr, !std::isnan(c.keptHorizontalTo));
        if (kept) {
            EXPECT_FLOAT_EQ(kept->To(), c.keptHorizontalTo);
        }
    }
}

TEST_F(WeppSceneObjectFollowTest, AWronglyShapedRangeKeepsItsDefault)
{
    // The three shapes are a number in place of a range, text in place of a number, and a list in
    // place of an object. Each still builds a component, with the default range of 10 to 20 and
    // the horizontal limit off, so one bad field does not cost the object its follower.
    for (const char* fields : {R"({"followDistanceRange": 5})", R"({"followDistanceRange": {"From": "near"}})",
                               R"({"horizontalAngleRange": [1, 2]})"}) {
        SCOPED_TRACE(fields);
        WeppSceneObjectFollow* follow = Built(nlohmann::json::parse(fields));
        ASSERT_NE(follow, nullptr);
        EXPECT_FLOAT_EQ(follow->followDistanceRange.From(), 10);
        EXPECT_FLOAT_EQ(follow->followDistanceRange.To(), 20);
        EXPECT_FALSE(follow->horizontalAngleRange.Used());
    }
}

} // namespace
