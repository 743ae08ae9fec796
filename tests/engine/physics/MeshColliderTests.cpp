/*
 * Checks ray queries against triangle meshes: texture coordinates at the hit, front and back
 * faces, transforms, and the choice among several triangles. The fixture builds a textured quad
 * whose expected uv can be worked out from the x and y of the ray, and the tests cast at it either
 * through the collider itself or through the scene-wide Physics calls. The last two tests bring
 * their own meshes, one built by hand and one taken from a MeshFilter.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class MeshColliderTest : public Testing::EngineTest {
protected:
    // A 2 x 2 quad facing -Z, uv 0..1 and uv2 0..0.5.
    MeshCollider* MakeQuad(Vector3 position)
    {
        auto mesh = Mesh::CreateQuad(2, 2);
        // Half of the first uv set at every corner, so a hit that mixed up the two sets would
        // show.
        mesh->SetUv2({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}});
        SceneObject* o = SceneObject::Create("Face");
        o->GetTransform().SetPosition(position);
        auto* collider = o->AddComponent<MeshCollider>();
        collider->SetSharedMesh(mesh);
        return collider;
    }
};

void ExpectNear(Vector2 a, Vector2 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f) << a << " vs " << b;
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

TEST_F(MeshColliderTest, ARayThroughATexturedQuadReturnsTheTextureCoordinatesOfTheHit)
{
    MeshCollider* quad = MakeQuad({0, 0, 5});
    struct Case {
        Vector2 at;
        Vector2 uv;
    };
    // The quad spans -1 to 1, so uv is (at + 1) / 2: x 0.5 gives 0.75 and y -0.5 gives 0.25.
    const Case cases[] = {{{0.5f, -0.5f}, {0.75f, 0.25f}}, {{-0.9f, 0.8f}, {0.05f, 0.9f}}, {{0, 0}, {0.5f, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        RaycastHit hit;
        ASSERT_TRUE(quad->Raycast(Ray({c.at.x, c.at.y, 0}, Vector3::Forward()), hit, 100.0f));
        ExpectNear(hit.textureCoord, c.uv);
        ExpectNear(hit.textureCoord2, c.uv * 0.5f);
        EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
        EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1.0f,
                    1e-5f);
        EXPECT_EQ(hit.normal, Vector3::Back());
        // The centre lies on the diagonal that both triangles share, so either index is right.
        EXPECT_TRUE(hit.triangleIndex == 0 || hit.triangleIndex == 1);
    }
    RaycastHit hit;
    EXPECT_FALSE(quad->Raycast(Ray({0, 0, 0}, Vector3::Forward()), hit, 4.9f)) << "beyond the max distance";
    EXPECT_FALSE(quad->Raycast(Ray({1.1f, 0, 0}, Vector3::Forward()), hit, 100.0f)) << "beside the quad";
}

TEST_F(MeshColliderTest, BackFacesAreMissedUnlessSwitchedOn)
{
    MeshCollider* quad = MakeQuad({0, 0, 5});
    const Ray fromBehind({0.2f, 0.2f, 10}, Vector3::Back());
    RaycastHit hit;
    EXPECT_FALSE(quad->Raycast(fromBehind, hit, 100.0f));
    Physics::SetQueriesHitBackfaces(true);
    // EXPECT rather than ASSERT: a failure here must not skip the next line, which turns the
    // shared switch off again.
    EXPECT_TRUE(quad->Raycast(fromBehind, hit, 100.0f));
    Physics::SetQueriesHitBackfaces(false);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
}

TEST_F(MeshColliderTest, TheTransformPlacesTheSurfaceAndMirroringKeepsItsFrontFace)
{
    MeshCollider* quad = MakeQuad({0, 0, 5});
    Transform& t = quad->GetTransform();
    // A negative x scale reverses the winding of the triangles, yet with back faces off the ray
    // must still hit and get a normal that faces it.
    t.SetLocalScale({-3, 3, 1});
    t.SetRotation(Quaternion::Euler(0, 0, 90));
    // World (0, 1.5) is local (0.5, 0) after the quarter turn, then x mirrored: local (-0.5, 0).
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1.5f, 0}, Vector3::Forward()), hit));
    EXPECT_EQ(hit.collider, quad);
    // u is (-0.5 + 1) / 2 = 0.25; without the mirroring it would be 0.75.
    ExpectNear(hit.textureCoord, {0.25f, 0.5f});
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::Back());
}

TEST_F(MeshColliderTest, TheNearestTriangleOfTheMeshWins)
{
    auto mesh = std::make_shared<Mesh>();
    // Two facing triangles one behind the other; the far one comes first in the list.
    mesh->SetVertices({{-1, -1, 4}, {0, 1, 4}, {1, -1, 4}, {-1, -1, 2}, {0, 1, 2}, {1, -1, 2}});
    // One uv value for each layer, so the coordinate alone tells which triangle was hit.
    mesh->SetUv({{0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}});
    mesh->SetTriangles({0, 1, 2, 3, 4, 5});
    auto* collider = SceneObject::Create("Layers")->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::Forward()), hit));
    // Counts triangles, not indices: the near one starts at index 3 of the list but is triangle 1.
    EXPECT_EQ(hit.triangleIndex, 1);
    ExpectNear(hit.textureCoord, {1, 1});
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, Vector3::Forward())).size(), 1u) << "one hit per collider";
}

TEST_F(MeshColliderTest, ItTakesTheMeshOfTheFilterBesideIt)
{
    SceneObject* o = SceneObject::Create("Model");
    o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateCube(1));
    // The collider is given no mesh of its own, so what the checks below see comes from the
    // filter.
    auto* collider = o->AddComponent<MeshCollider>();
    ASSERT_NE(collider->SharedMesh(), nullptr);
    EXPECT_EQ(collider->GetBounds().Size(), Vector3(1, 1, 1));
    EXPECT_EQ(collider->ClosestPoint({3, 0, 0}), Vector3(0.5f, 0, 0));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -5}, Vector3::Forward())));
}

} // namespace
