// Planar reflections: one reflection camera per rendering camera, the guard between mirrors,
// the reflected viewpoint, texture size changes, and the pause after the application resumes.

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/Mirror.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Each Step renders the main camera into its target texture, and a mirror seen by that camera
// renders its own reflection during that pass. The mirror keeps a reflection camera for each
// viewing camera and hands the resulting texture to its material. The tests change a mirror
// between frames and then compare cameras, textures and texture versions.
class MirrorTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Defined before any mirror is made, because the materials name this shader. Its _Ref slot
        // is where the mirror puts the reflection texture.
        Engine::Shader::Define("Test/Mirror", {2000, {"_MainTex", "_Ref"}, {}});
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        // With a target texture the camera renders every frame.
        camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(64, 64));
    }
    // The quad, renderer and material are added before the Mirror, so they are already there when
    // it starts. The angles decide which way its upward normal points.
    Mirror* MakeMirror(const char* name, Vector3 position, Vector3 euler)
    {
        SceneObject* go = SceneObject::Create(name);
        go->GetTransform().SetPosition(position);
        go->GetTransform().SetEulerAngles(euler);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::CreateQuad());
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>("Test/Mirror"));
        return go->AddComponent<Mirror>();
    }
    // Where the reflection camera looks from: the rendering camera's position mirrored.
    static Vector3 Viewpoint(const Engine::Camera& reflection)
    {
        // Sends the camera-space origin through the view matrix. The transform would give the
        // wrong answer, as it stays at the rendering camera's position and only the matrix is
        // mirrored.
        return reflection.CameraToWorldMatrix().MultiplyPoint3x4(Vector3::Zero());
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(MirrorTest, TheReflectionShowsThroughTheMaterialFromTheMirroredViewpoint)
{
    Mirror* flat = MakeMirror("Floor", {0, 0, 0}, {0, 0, 0}); // plane y = 0, offset 0.07
    Step();
    Engine::Camera* reflection = flat->ReflectionCameraFor(camera);
    ASSERT_NE(reflection, nullptr);
    // The reflection camera stays disabled because the mirror renders it itself; enabled, it would
    // also render on its own each frame.
    EXPECT_FALSE(reflection->Enabled());
    // The plane lies at y = 0.07 with the offset, so the eye's height of 0 mirrors to 2 * 0.07 - 0
    // = 0.14.
    EXPECT_EQ(Viewpoint(*reflection), Vector3(0, 0.14f, -10));
    EXPECT_EQ(reflection->GetTransform().Position(), camera->GetTransform().Position());
    // Layer 4 is left out of what the reflection camera draws.
    EXPECT_EQ(reflection->CullingMask() & (1u << 4), 0u);
    EXPECT_EQ(flat->MirrorRenderer()->SharedMaterial()->GetTexture("_Ref"), flat->ReflectionTexture());
    EXPECT_EQ(flat->ReflectionTexture()->Width(), 256);

    // A mirror that is not flat reflects across the plane facing the viewer.
    flat->m_IsFlatMirror = false;
    Step();
    // The mirroring now runs along z, with the plane at z = 0.07: the eye at -10 goes to 2 * 0.07
    // + 10 = 10.14, and its height stays 0.
    EXPECT_EQ(Viewpoint(*reflection), Vector3(0, 0, 10.14f));
}

TEST_F(MirrorTest, TwoMirrorsFacingEachOtherDoNotStartEachOthersRenders)
{
    // Turning by -90 and 90 degrees about z points the two normals along +x and -x, towards each
    // other.
    Mirror* left = MakeMirror("Left", {-3, 0, 0}, {0, 0, -90});
    Mirror* right = MakeMirror("Right", {3, 0, 0}, {0, 0, 90});
    Step(3);
    // A mirror that answered to the other's reflection camera would make a second camera for it,
    // so a count of one shows that the guard holds.
    EXPECT_EQ(left->ReflectionCameraCount(), 1);
    EXPECT_EQ(right->ReflectionCameraCount(), 1);
    EXPECT_NE(left->ReflectionCameraFor(camera), nullptr);
    EXPECT_NE(right->ReflectionCameraFor(camera), nullptr);
}

TEST_F(MirrorTest, ANewTextureSizeRemakesTheTextureAtTheNextRender)
{
    Mirror* mirror = MakeMirror("Floor", {0, 0, 0}, {0, 0, 0});
    Step();
    // Holding the old texture keeps the object alive, so the test can see that the mirror released
    // it and did not merely let go of the pointer.
    std::shared_ptr<Engine::RenderTexture> old = mirror->ReflectionTexture();
    // Writing the field does nothing by itself; the size is compared at the next render.
    mirror->m_TextureSize = 512;
    Step();
    EXPECT_NE(mirror->ReflectionTexture(), old);
    EXPECT_EQ(mirror->ReflectionTexture()->Width(), 512);
    EXPECT_FALSE(old->IsCreated());
}

TEST_F(MirrorTest, AfterAResumeThreeFramesKeepTheOldReflection)
{
    Mirror* mirror = MakeMirror("Floor", {0, 0, 0}, {0, 0, 0});
    Step();
    mirror->OnApplicationPause(true);
    // The version goes up when the texture is rendered to, so an unchanged number means that no
    // reflection was drawn.
    const uint64_t version = mirror->ReflectionTexture()->Version();
    Step(5);
    EXPECT_EQ(mirror->ReflectionTexture()->Version(), version);
    mirror->OnApplicationPause(false);
    // The first three frames after the resume are skipped, and the fourth, in the Step further
    // down, draws again.
    Step(3);
    EXPECT_EQ(mirror->ReflectionTexture()->Version(), version);
    Step();
    EXPECT_GT(mirror->ReflectionTexture()->Version(), version);
}

TEST_F(MirrorTest, DisablingFreesTheTextureAndTheReflectionCameras)
{
    Mirror* mirror = MakeMirror("Floor", {0, 0, 0}, {0, 0, 0});
    Step();
    // A Ref turns false once its camera is destroyed, whereas a raw pointer could not be tested
    // after that.
    Engine::Ref<Engine::Camera> reflection(mirror->ReflectionCameraFor(camera));
    // Everything is freed within this call, as no Step comes before the checks.
    mirror->SetEnabled(false);
    EXPECT_EQ(mirror->ReflectionTexture(), nullptr);
    EXPECT_EQ(mirror->ReflectionCameraCount(), 0);
    EXPECT_FALSE(reflection);
}

} // namespace
