/*
 * Checks the 3D and 2D physics queries, the contact messages and the link from a collider to its
 * rigidbody, using primitive shapes in a small scene. Most 3D ray tests share one ray from the
 * origin along +Z, so shapes are placed on that axis and the expected distance is the z of the
 * near surface. The contact tests move an object by its transform, call Step to let physics
 * notice, and compare the calls a recorder component has collected. Query switches are set through
 * static calls, so a test that changes one puts it back before it ends.
 */
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class PhysicsTest : public Testing::EngineTest {
public:
    // Public because the lambdas in the shape test call it through a PhysicsTest reference, which
    // protected access would not allow from the derived test class.
    template <class T> T* Make(const char* name, Vector3 position)
    {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<T>();
    }
    const Ray forward{Vector3::Zero(), Vector3::Forward()};
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(PhysicsTest, EachShapeReportsItsNearestSurfacePointNormalAndDistance)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can't capture the fixture and get it as an
        // argument; each states Collider* as its return type to match.
        Collider* (*make)(PhysicsTest&);
        float distance;
    };
    const Case cases[] = {
        {"box",
         [](PhysicsTest& t) -> Collider* {
             return t.Make<BoxCollider>("Box", {0, 0, 5});
         },
         4.5f},
        {"sphere",
         [](PhysicsTest& t) -> Collider* {
             return t.Make<SphereCollider>("Sphere", {0, 0, 5});
         },
         4.5f},
        {"capsule side",
         [](PhysicsTest& t) -> Collider* {
             return t.Make<CapsuleCollider>("Capsule", {0, 0, 5});
         },
         4.5f},
        {"capsule end",
         [](PhysicsTest& t) -> Collider* {
             auto* c = t.Make<CapsuleCollider>("Capsule", {0, 0, 5});
             // Laid along the ray, the capsule is met at its rounded end, 1 from the centre
             // instead of 0.5 at the side: 5 - 1 = 4.
             c->SetDirection(CapsuleCollider::Axis::Z);
             return c;
         },
         4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* collider = c.make(*this);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(forward, hit));
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, {0, 0, c.distance});
        ExpectNear(hit.normal, Vector3::Back());
        // Primitive shapes have no triangles to number, and report -1.
        EXPECT_EQ(hit.triangleIndex, -1);
        // All cases sit at the same spot, so the shape has to be gone before the next one is cast
        // at; a plain Destroy would take effect later.
        Object::DestroyImmediate(collider->GetSceneObject());
    }
}

TEST_F(PhysicsTest, TheTransformMovesScalesAndTurnsTheShape)
{
    auto* box = Make<BoxCollider>("Box", {0, 0, 10});
    box->SetCenter({0, 0, -1});
    box->GetTransform().SetLocalScale({1, 1, 4}); // local depth 1 becomes 4, centre -1 becomes -4
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // The centre lands at 10 - 4 = 6 and half the depth is 2, so the near face is at 4.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);

    box->GetTransform().SetLocalScale(Vector3::One());
    box->SetCenter(Vector3::Zero());
    box->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // Half the diagonal of a unit square is sqrt(0.5), about 0.707, so the edge is at about 9.293.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.5f), 1e-4f) << "the ray meets the turned box on its edge";
}

TEST_F(PhysicsTest, RaycastKeepsToMaxDistanceLayerMaskAndListedColliders)
{
    auto* near = Make<SphereCollider>("Near", {0, 0, 3});
    auto* far = Make<SphereCollider>("Far", {0, 0, 8});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(forward, hit, 2.0f));
    // The near sphere's surface is at 3 - 0.5 = 2.5, so a hit exactly at the limit still counts.
    ASSERT_TRUE(Physics::Raycast(forward, hit, 2.5f));
    EXPECT_EQ(hit.collider, near);

    near->GetSceneObject()->SetLayer(5);
    // Bit 5 is cleared and the others stay set, so the ray passes through the near sphere to the
    // far one.
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100.0f, ~(1u << 5)));
    EXPECT_EQ(hit.collider, far);

    near->GetSceneObject()->SetLayer(Physics::IgnoreRaycastLayer);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, far) << "the default mask leaves out Ignore Raycast";

    // Back on an ordinary layer, so that only the disabled component can explain the next miss.
    near->GetSceneObject()->SetLayer(0);
    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, far);
    // The near sphere is still disabled, so with the far object inactive nothing is left to hit.
    far->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward, hit));
    near->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(forward, hit));
}

TEST_F(PhysicsTest, RaycastAllListsHitsNearestFirst)
{
    // Created out of order on purpose: the surfaces are at 8.5, 2.5 and 5.5, so creation order
    // can't pass for distance order.
    auto* c = Make<BoxCollider>("C", {0, 0, 9});
    auto* a = Make<SphereCollider>("A", {0, 0, 3});
    auto* b = Make<CapsuleCollider>("B", {0, 0, 6});
    Make<SphereCollider>("Aside", {5, 0, 6});
    auto hits = Physics::RaycastAll(forward, 1000.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, b);
    EXPECT_EQ(hits[2].collider, c);
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(PhysicsTest, ARayFromInsideAShapeMissesIt)
{
    Make<BoxCollider>("Box", {0, 0, 0});
    // Reaches from z -0.3 to 0.7, so the origin is inside both shapes; leaving through the far
    // side does not count as a hit.
    Make<SphereCollider>("Sphere", {0, 0, 0.2f});
    EXPECT_FALSE(Physics::Raycast(forward));
}

TEST_F(PhysicsTest, ColliderRaycastTestsOnlyThatColliderWhateverItsLayer)
{
    // A scene-wide ray would stop at this sphere; the collider's own Raycast must ignore it, and
    // the layer mask as well.
    Make<SphereCollider>("InFront", {0, 0, 2});
    auto* target = Make<BoxCollider>("Target", {0, 0, 6});
    target->GetSceneObject()->SetLayer(Physics::IgnoreRaycastLayer);
    RaycastHit hit;
    ASSERT_TRUE(target->Raycast(forward, hit, 100.0f));
    EXPECT_EQ(hit.collider, target);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    EXPECT_FALSE(target->Raycast(forward, hit, 5.0f));
}

TEST_F(PhysicsTest, TriggersAreFoundUnlessTheQueryIgnoresThem)
{
    auto* trigger = Make<BoxCollider>("Trigger", {0, 0, 3});
    trigger->SetTrigger(true);
    EXPECT_TRUE(Physics::Raycast(forward));
    RaycastHit hit;
    EXPECT_FALSE(
        Physics::Raycast(forward, hit, 100.0f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    // A query that leaves out the trigger argument follows this switch, while one that passes
    // Collide still hits, so the argument outranks the switch.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    EXPECT_TRUE(
        Physics::Raycast(forward, hit, 100.0f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    Physics::SetQueriesHitTriggers(true);
}

TEST_F(PhysicsTest, OverlapTestsFindTouchingShapes)
{
    auto* sphere = Make<SphereCollider>("Sphere", {0, 0, 0});
    auto* box = Make<BoxCollider>("Box", {3, 0, 0});
    // The sphere covers x 0.2 to 2.6, just past the ball's edge at 0.5 and the box's face at 2.5.
    // With radius 0.5 it covers 0.9 to 1.9 and touches neither. ElementsAre also fixes the order
    // of the results.
    EXPECT_THAT(Physics::OverlapSphere({1.4f, 0, 0}, 1.2f), ::testing::ElementsAre(sphere, box));
    EXPECT_THAT(Physics::OverlapSphere({1.4f, 0, 0}, 0.5f), ::testing::IsEmpty());
    EXPECT_TRUE(Physics::CheckSphere({0.2f, 0, 0}, 0.01f));
    // The second argument is half the size: z then starts at 0.4, inside the box that ends at 0.5.
    // Read as full size it would start at 0.65 and miss.
    EXPECT_THAT(Physics::OverlapBox({3, 0, 0.9f}, {0.5f, 0.5f, 0.5f}), ::testing::ElementsAre(box));
    ExpectNear(box->ClosestPoint({10, 0, 0}), {3.5f, 0, 0});
    float distance = -1;
    EXPECT_TRUE(Physics::IntersectRay(box->GetBounds(), Ray({0, 0, 0}, Vector3::Right()), distance));
    EXPECT_NEAR(distance, 2.5f, 1e-5f);
    EXPECT_FALSE(Physics::IntersectRay(box->GetBounds(), Ray({0, 0, 0}, Vector3::Left()), distance));
    // A point already inside the box comes back unchanged.
    ExpectNear(box->ClosestPoint({3.1f, 0, 0}), {3.1f, 0, 0});
}

// Logs contact messages in order of arrival, with the name of the other collider except for stay.
// Collisions have no stay handler here, so a lasting solid contact leaves a single entry.
class ContactRecorder : public Component {
public:
    std::vector<std::string> calls;
    void OnTriggerEnter(Collider* other) override { calls.push_back("enter " + other->Name()); }
    void OnTriggerStay(Collider*) override { calls.push_back("stay"); }
    void OnTriggerExit(Collider* other) override { calls.push_back("exit " + other->Name()); }
    void OnCollisionEnter(const Collision& c) override { calls.push_back("hit " + c.collider->Name()); }
    void OnCollisionExit(const Collision& c) override { calls.push_back("part " + c.collider->Name()); }
};

TEST_F(PhysicsTest, OverlapsRaiseEnterStayAndExitOnceAFixedStep)
{
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->SetTrigger(true);
    auto* mover = Make<SphereCollider>("Ball", {5, 0, 0});
    mover->GetSceneObject()->AddComponent<Rigidbody>();
    auto* recorder = mover->GetSceneObject()->AddComponent<ContactRecorder>();
    // Still apart, so these steps must record nothing.
    Step(2);
    // The ball now reaches x 0.3, inside the zone that ends at 0.5; two steps of overlap give one
    // enter and one stay.
    mover->GetTransform().SetPosition({0.8f, 0, 0});
    Step(2);
    mover->GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(recorder->calls, ::testing::ElementsAre("enter Zone", "stay", "exit Zone"));

    recorder->calls.clear();
    zone->SetTrigger(false);
    mover->GetTransform().SetPosition({0.8f, 0, 0});
    Step(3);
    // Destroyed while still touching: an exit call would have added "part Zone" to the list.
    Object::Destroy(zone->GetSceneObject());
    Step(3);
    EXPECT_THAT(recorder->calls, ::testing::ElementsAre("hit Zone")) << "no exit once the other side is gone";
}

TEST_F(PhysicsTest, CollidersAreBuiltByTypeName)
{
    SceneObject* o = SceneObject::Create("Built");
    auto* c = dynamic_cast<CapsuleCollider*>(o->AddComponent("CapsuleCollider"));
    // Stops the test before c is used if the name gave no component or one of another type.
    ASSERT_NE(c, nullptr);
    FieldContext ctx;
    TypeRegistry::Instance().ReadFields(*TypeRegistry::Instance().Find("CapsuleCollider"), c,
                                        nlohmann::json::parse(R"({"center": [0, 0.82, 0], "radius": 0.25,
                                            "height": 1.8, "isTrigger": true})"),
                                        ctx);
    EXPECT_FLOAT_EQ(c->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(c->Height(), 1.8f);
    EXPECT_TRUE(c->IsTrigger());
    EXPECT_EQ(c->Center(), Vector3(0, 0.82f, 0));
}

// Adds nothing to the fixture; it gives the 2D tests a suite name of their own and lends them
// Make.
class Physics2DTest : public PhysicsTest {};

TEST_F(Physics2DTest, RaysHitBoxesCirclesAndPolygonsInThePlane)
{
    auto* box = Make<BoxCollider2D>("Box", {4, 0, 0});
    auto* circle = Make<CircleCollider2D>("Circle", {0, 4, 0});
    auto* poly = Make<PolygonCollider2D>("Poly", {-4, 0, 0});
    // A triangle with its tip down. At the height of the ray its sides are 0.5 from the middle, so
    // the right one is at x -3.5.
    poly->SetPoints({{0, -1}, {1, 1}, {-1, 1}});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    // The share of the maximum distance that was used: 3.5 / 10.
    EXPECT_NEAR(hit.fraction, 0.35f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    hit = Physics2D::Raycast({0, 0}, {0, 1});
    EXPECT_EQ(hit.collider, circle);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
    hit = Physics2D::Raycast({0, 0}, {-1, 0});
    EXPECT_EQ(hit.collider, poly);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.0f));

    // Differs from the 3D queries, where a ray that starts inside a shape misses it.
    hit = Physics2D::Raycast({4.2f, 0}, {0, 1});
    EXPECT_EQ(hit.collider, box) << "a ray starting inside hits at its origin";
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 0.5f}), poly);
    // Within the bounding box of the triangle but outside its slanted side, so a test of bounds
    // alone would fail here.
    EXPECT_EQ(Physics2D::OverlapPoint({-4.9f, -0.9f}), nullptr);
    // The box corner (3.5, 0.5) is about 2.12 away and the circle's edge about 2.33, both within
    // 2.4; the polygon is out of reach.
    EXPECT_THAT(Physics2D::OverlapCircleAll({2, 2}, 2.4f), ::testing::ElementsAre(box, circle));
}

class Contact2DRecorder : public Component {
public:
    std::vector<std::string> calls;
    void OnTriggerEnter2D(Collider2D* other) override { calls.push_back("enter " + other->Name()); }
    void OnTriggerExit2D(Collider2D* other) override { calls.push_back("exit " + other->Name()); }
};

TEST_F(Physics2DTest, TriggerMessagesFollowOverlaps)
{
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    auto* zone = Make<CircleCollider2D>("Zone", {0, 0, 0});
    zone->SetTrigger(true);
    auto* box = Make<BoxCollider2D>("Box", {3, 0, 0});
    box->GetSceneObject()->AddComponent<Rigidbody2D>();
    auto* recorder = box->GetSceneObject()->AddComponent<Contact2DRecorder>();
    Step();
    // The box now starts at x 0.4, an overlap of 0.1 with the circle's edge at 0.5.
    box->GetTransform().SetPosition({0.9f, 0, 0});
    Step();
    box->GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_THAT(recorder->calls, ::testing::ElementsAre("enter Zone", "exit Zone"));
}

// The attached body is kept between steps; it must follow every change that moves it.
TEST_F(PhysicsTest, AttachedRigidbodyFollowsParentsAndBodiesComingAndGoing)
{
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* other = SceneObject::Create("Other");
    auto* box = Make<BoxCollider>("Box", Vector3::Zero());
    auto* box2D = Make<BoxCollider2D>("Box2D", Vector3::Zero());
    box->GetTransform().SetParent(&holder->GetTransform());
    box2D->GetTransform().SetParent(&holder->GetTransform());
    // Asked before any body exists, so the checks after the bodies are added also prove that a
    // remembered null is replaced.
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_EQ(box2D->AttachedRigidbody(), nullptr);

    auto* holderBody = holder->AddComponent<Rigidbody>();
    auto* holderBody2D = holder->AddComponent<Rigidbody2D>();
    // No Step in between: adding a body to the parent must show at once, and each collider finds
    // the body of its own kind.
    EXPECT_EQ(box->AttachedRigidbody(), holderBody);
    EXPECT_EQ(box2D->AttachedRigidbody(), holderBody2D);

    auto* otherBody = other->AddComponent<Rigidbody>();
    box->GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(box->AttachedRigidbody(), otherBody);

    // A body on the collider's own object comes before one on a parent.
    auto* ownBody = box->GetSceneObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(box->AttachedRigidbody(), ownBody);
    Object::Destroy(ownBody);
    EXPECT_EQ(box->AttachedRigidbody(), otherBody); // at once, before the destroy is carried out
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), otherBody);

    Object::Destroy(holderBody2D);
    Step();
    EXPECT_EQ(box2D->AttachedRigidbody(), nullptr);
    Object::DestroyImmediate(otherBody);
    // The holder still has its 3D body, but the box moved away from it, so no body is left above
    // the box.
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
}

} // namespace
