#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class SkinnedMeshRendererTest : public Testing::EngineTest {
protected:
    SkinnedMeshRenderer* m_renderer = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        auto mesh = Mesh::CreateQuad(2, 2);
        mesh->AddBlendShapeFrame("push", 100, std::vector<Vector3>(4, Vector3(0, 0, 1)));
        mesh->AddBlendShapeFrame("lift", 100, std::vector<Vector3>(4, Vector3(0, 2, 0)));
        m_renderer = SceneObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
        m_renderer->SetSharedMesh(mesh);
    }
};

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsShapeTheBakedMesh)
{
    m_renderer->SetBlendShapeWeight(0, 50);
    m_renderer->SetBlendShapeWeight(1, 100);
    EXPECT_EQ(m_renderer->GetBlendShapeWeight(0), 50.0f);
    auto baked = m_renderer->BakeMesh();
    ASSERT_EQ(baked->VertexCount(), 4);
    EXPECT_EQ(baked->Vertices()[0], Vector3(-1, 1, 0.5f));
    EXPECT_EQ(baked->Triangles(), m_renderer->SharedMesh()->Triangles());
    EXPECT_EQ(m_renderer->SharedMesh()->Vertices()[0], Vector3(-1, -1, 0)) << "the shared mesh is untouched";

    m_renderer->SetBlendShapeWeight(2, 10);
    EXPECT_TRUE(Log().Contains(LogType::Error, "blend shape 2"));
    EXPECT_EQ(m_renderer->GetBlendShapeWeight(-1), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, ABakedMeshServesAMeshColliderForPainting)
{
    m_renderer->SetBlendShapeWeight(0, 100); // pushed to z = 1
    m_renderer->GetTransform().SetPosition({0, 0, 4});
    auto* collider = m_renderer->GetSceneObject()->AddComponent<MeshCollider>();
    collider->SetSharedMesh(m_renderer->BakeMesh());
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(Ray({0.5f, 0.5f, 0}, Vector3::Forward()), hit, 100));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);
}

TEST_F(SkinnedMeshRendererTest, BonesAreHeldByHandleAndNamed)
{
    SceneObject* hips = SceneObject::Create("Bip001");
    SceneObject* head = SceneObject::Create("Bip001 Head");
    m_renderer->SetBones({&hips->GetTransform(), &head->GetTransform()});
    m_renderer->SetRootBone(&hips->GetTransform());
    EXPECT_THAT(m_renderer->BoneNames(), ::testing::ElementsAre("Bip001", "Bip001 Head"));
    EXPECT_EQ(m_renderer->RootBone(), &hips->GetTransform());
    Object::Destroy(head);
    Step();
    auto bones = m_renderer->Bones();
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[1], nullptr);
}

} // namespace

namespace {

TEST_F(SkinnedMeshRendererTest, BonesPoseTheBakedMeshByTheirWeights)
{
    // Two bones at the origin at bind time; the left vertices follow bone 0, the right ones are
    // shared half and half. Moving bone 1 up by 2 lifts the shared vertices by 1.
    auto mesh = Mesh::CreateQuad(2, 2);
    std::vector<Mesh::BoneWeight> weights(4);
    for (int i = 0; i < 4; ++i) {
        bool right = mesh->Vertices()[size_t(i)].x > 0;
        weights[size_t(i)].boneIndex[0] = 0;
        weights[size_t(i)].weight[0] = right ? 0.5f : 1.0f;
        weights[size_t(i)].boneIndex[1] = 1;
        weights[size_t(i)].weight[1] = right ? 0.5f : 0.0f;
    }
    mesh->SetBoneWeights(weights);
    mesh->SetBindPoses({Matrix4x4::Identity(), Matrix4x4::Identity()});
    SceneObject* b0 = SceneObject::Create("Bone0");
    SceneObject* b1 = SceneObject::Create("Bone1");
    b1->GetTransform().SetPosition({0, 2, 0});
    m_renderer->SetSharedMesh(mesh);
    m_renderer->SetBones({&b0->GetTransform(), &b1->GetTransform()});
    auto baked = m_renderer->BakeMesh();
    for (int i = 0; i < 4; ++i) {
        Vector3 rest = mesh->Vertices()[size_t(i)];
        Vector3 expected = rest.x > 0 ? rest + Vector3(0, 1, 0) : rest;
        EXPECT_EQ(baked->Vertices()[size_t(i)], expected) << i;
    }
    // A destroyed bone no longer moves anything.
    Object::DestroyImmediate(b1);
    EXPECT_EQ(m_renderer->BakeMesh()->Vertices()[1], mesh->Vertices()[1]);
}

TEST_F(SkinnedMeshRendererTest, AMeshWithoutWeightsRidesOnTheRootBoneItWasBoundTo)
{
    // A model's own bone, with the renderer 0.5 to its right; the model is then rebound to a
    // character's bone far away and its renderer object parked at the origin, as a dress rebind
    // does. The quad is drawn 0.5 right of the character's bone, and follows that bone.
    SceneObject* modelBone = SceneObject::Create("Hand");
    modelBone->GetTransform().SetPosition({1, 1, 0});
    m_renderer->GetTransform().SetPosition({1.5f, 1, 0});
    const Vector3 unbound = m_renderer->GetBounds().center;
    EXPECT_EQ(unbound, Vector3(1.5f, 1, 0)) << "an unbound renderer draws where it sits";
    m_renderer->SetRootBone(&modelBone->GetTransform());
    EXPECT_EQ(m_renderer->GetBounds().center, unbound) << "binding alone moves nothing";

    SceneObject* characterBone = SceneObject::Create("Hand");
    characterBone->GetTransform().SetPosition({10, 5, 0});
    m_renderer->SetRootBone(&characterBone->GetTransform());
    m_renderer->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(m_renderer->GetBounds().center, Vector3(10.5f, 5, 0));
    characterBone->GetTransform().SetPosition({10, 7, -1});
    EXPECT_EQ(m_renderer->GetBounds().center, Vector3(10.5f, 7, -1));
    // The baked mesh is in the renderer's space: moving the renderer leaves the draw on the bone.
    m_renderer->GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(m_renderer->GetBounds().center, Vector3(10.5f, 7, -1));
    EXPECT_EQ(m_renderer->BakeMesh()->GetBounds().center, Vector3(7.5f, 7, -1));
    // A turned bone turns the mesh with it.
    characterBone->GetTransform().SetEulerAngles({0, 0, 90});
    const Vector3 turned = m_renderer->GetBounds().center;
    EXPECT_NEAR(turned.x, 10, 1e-4f);
    EXPECT_NEAR(turned.y, 7.5f, 1e-4f);

    // Once the bone is gone, or the renderer unbound, it draws where it sits again.
    m_renderer->SetRootBone(nullptr);
    EXPECT_EQ(m_renderer->GetBounds().center, Vector3(3, 0, 0));
    m_renderer->SetRootBone(&characterBone->GetTransform());
    Object::DestroyImmediate(characterBone);
    EXPECT_EQ(m_renderer->GetBounds().center, Vector3(3, 0, 0));
}

} // namespace
