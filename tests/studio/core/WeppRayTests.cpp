// Camera rays, casts along them, axis-plane points, boxes placed by a transform, and points
// carried between two cameras.

#include "engine/core/Debug.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppRay.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quorvane;
using Engine::Camera;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Gives every test a 1000 by 500 screen and a main camera at z -10 that looks along positive z, so
// a ray through the screen centre runs along the z axis. Tests place unit boxes on or off that
// axis, and the casts that name no camera find this one by its tag.
class WeppRayTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1000, 500);
        camera = MakeCamera("Main Camera", {0, 0, -10}, 60);
        // Casts without a camera depend on this tag. A fatal failure in SetUp makes the framework
        // skip the test body, so no test runs with the wrong camera.
        ASSERT_TRUE(camera->GetSceneObject()->SetTag("MainCamera"));
    }
    static Camera* MakeCamera(const char* name, Vector3 position, float fov)
    {
        SceneObject* eye = SceneObject::Create(name);
        eye->GetTransform().SetPosition(position);
        auto* cam = eye->AddComponent<Camera>();
        cam->SetFieldOfView(fov);
        return cam;
    }
    static Engine::BoxCollider* MakeBox(const char* name, Vector3 position, int layer = 0)
    {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->SetLayer(layer);
        return o->AddComponent<Engine::BoxCollider>();
    }
    Vector3 Centre() const { return {500, 250, 0}; }
    Camera* camera = nullptr;
};

TEST_F(WeppRayTest, CastsThroughTheScreenCentreHitTheBoxOnTheirLayersOnly)
{
    // The unit box at the origin has its front face at z -0.5, which is 9.5 from the camera, so a
    // cast limited to 5 misses it. It sits on layer 3: the mask 1 << 3 finds it, 1 << 4 does not,
    // and -1 has every bit set and so covers all layers.
    auto* box = MakeBox("Box", {0, 0, 0}, 3);
    Engine::RaycastHit hit;
    EXPECT_TRUE(WeppRay::RaycastByScreenPos(Centre(), hit, -1));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-4);
    EXPECT_EQ(WeppRay::RaycastByViewPort(*camera, Vector3(0.5f, 0.5f, 0), -1), box);
    EXPECT_EQ(WeppRay::RaycastByScreenPos(Centre(), 1 << 3), box);
    EXPECT_EQ(WeppRay::RaycastByScreenPos(Centre(), 1 << 4), nullptr);
    EXPECT_EQ(WeppRay::RaycastByScreenPos(Centre(), 5.0f, -1), nullptr); // the box is 9.5 away
    // The point aimed at lies behind the box. The ray towards it passes through the box and hits
    // that first.
    EXPECT_EQ(WeppRay::RaycastByWorldPos(Vector3(0, 0, 5), -1), box);
}

TEST_F(WeppRayTest, ACastTowardsAWorldPointShowsARedTenUnitLineForHalfASecond)
{
    WeppRay::RaycastByWorldPos(Vector3(0, 0, 5), -1);
    auto lines = Engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The line starts at the camera and has a fixed length of 10, so it ends at the origin
    // although the point aimed at is 15 away.
    EXPECT_EQ(lines[0].start, Vector3(0, 0, -10));
    EXPECT_EQ(lines[0].end, Vector3(0, 0, 0));
    EXPECT_EQ(lines[0].color, Engine::Color::Red());
    // At 60 frames a second, 29 frames are about 0.48 seconds and 31 are about 0.52, so the two
    // checks lie on either side of half a second.
    Step(29);
    EXPECT_EQ(Engine::Debug::Lines().size(), 1u);
    Step(2);
    EXPECT_TRUE(Engine::Debug::Lines().empty());
}

TEST_F(WeppRayTest, ARayTowardsTheCameraItselfHasNoDirectionAndHitsNothing)
{
    // The box encloses the camera position, so a ray given some substitute direction would start
    // inside a collider.
    MakeBox("AtEye", {0, 0, -10});
    Engine::Ray ray = WeppRay::RayByWorldPos(Vector3(0, 0, -10));
    EXPECT_EQ(ray.direction, Vector3::Zero());
    EXPECT_EQ(WeppRay::Raycast(ray, -1), nullptr);
}

TEST_F(WeppRayTest, CastsWithoutACameraUseTheMainCameraOfTheMoment)
{
    MakeBox("Left", {-20, 0, 0});
    Camera* other = MakeCamera("Other", {-20, 0, -10}, 60);
    EXPECT_EQ(WeppRay::RaycastByScreenPos(Centre(), -1), nullptr);
    // The old tag is removed first, so only one camera carries it. The same screen point then
    // looks down x -20, where the box stands, which shows that the main camera is looked up on
    // each call.
    camera->GetSceneObject()->SetTag("Untagged");
    ASSERT_TRUE(other->GetSceneObject()->SetTag("MainCamera"));
    EXPECT_NE(WeppRay::RaycastByScreenPos(Centre(), -1), nullptr);
}

TEST_F(WeppRayTest, AxisPlanePointsLieOnTheRayAndAParallelRayGivesNoFinitePoint)
{
    Engine::Ray ray(Vector3(0, 10, 0), Vector3(1, -1, 0));
    // From (0, 10, 0) the ray gains one x for each y it loses, so it meets y 0 at x 10 and meets x
    // 4 at y 6.
    Vector3 p = WeppRay::GetWorldPosByY(ray, 0);
    EXPECT_EQ(p, Vector3(10, 0, 0));
    EXPECT_EQ(WeppRay::GetWorldPosByX(ray, 4), Vector3(4, 6, 0));
    Vector3 onZ = WeppRay::GetWorldPosByZ(*camera, Centre(), 5);
    EXPECT_NEAR(onZ.x, 0, 1e-4);
    EXPECT_NEAR(onZ.z, 5, 1e-4);
    // This ray stays at y 1 and never meets y 0. The result then has at least one component that
    // is not finite, so callers with rays that may be parallel must check for it.
    Vector3 parallel = WeppRay::GetWorldPosByY(Engine::Ray(Vector3(0, 1, 0), Vector3(1, 0, 0)), 0);
    EXPECT_FALSE(std::isfinite(parallel.x) && std::isfinite(parallel.y) && std::isfinite(parallel.z));
}

TEST_F(WeppRayTest, TheBoxFollowsTheTransformedCentreButKeepsItsAxesAndExtents)
{
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform().SetPosition({5, 0, 0});
    target->GetTransform().SetEulerAngles({0, 0, 45});
    // The 45 degree turn moves the centre offset (1, 0, 0) to (0.707, 0.707, 0), and the target's
    // x of 5 is added. The box has size 1, so it reaches 0.5 to each side of that centre.
    const Engine::Bounds box(Vector3(1, 0, 0), Vector3(1, 1, 1)); // lands at (5.707, 0.707, 0)
    struct Case {
        Vector3 origin, direction;
        bool meets;
    };
    // An offset of 0.6 tells the two shapes apart: it is beyond the half width of 0.5, but within
    // the 0.707 that a turned unit box would reach along x.
    const Case cases[] = {
        {{5.707f, 0.707f, -5}, {0, 0, 1}, true},
        // Inside a rotated box, outside the axis-aligned one.
        {{5.707f + 0.6f, 0.707f, -5}, {0, 0, 1}, false},
        // The box lies behind the ray's origin.
        {{5.707f, 0.707f, 5}, {0, 0, 1}, false},
        {{0, 0.707f, 0}, {1, 0, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeppRay::IsRayInTargetBounds(Engine::Ray(c.origin, c.direction), target->GetTransform(), box),
                  c.meets)
            << c.origin;
}

TEST_F(WeppRayTest, APointCarriedToAnotherCameraLandsOnTheSamePixel)
{
    // The second camera differs in both position and field of view, so copying the offset between
    // the cameras would not land on the same pixel.
    Camera* wide = MakeCamera("Wide", {3, 1, -20}, 90);
    const Vector3 fromPos(1, 2, 3);
    const Vector3 pixel = camera->WorldToScreenPoint(fromPos);
    const Vector3 moved = WeppRay::ConvertCameraPos(fromPos, *camera, *wide);
    const Vector3 again = wide->WorldToScreenPoint(moved);
    EXPECT_NEAR(again.x, pixel.x, 1e-2);
    EXPECT_NEAR(again.y, pixel.y, 1e-2);
    // The third component must match as well, since many points along one ray share the same
    // pixel.
    EXPECT_NEAR(again.z, pixel.z, 1e-3);
}

} // namespace
