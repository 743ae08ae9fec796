// The spa character's face: the problem layers painted over a head, their erase by the texture
// coordinates of hits on the head's mesh collider, the pimple hints by face size, the hint icons,
// and the steam, perfume and finished effects.

#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaGuide.h"
#include "game/scenes/spa/SpaParticleControl.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/spa/SpaData.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCollider.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>

using namespace Game;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Side of the head's texture in pixels. LayerAlpha counts rows with the same number, so the
// texture and the reading have to agree.
constexpr int HeadSide = 128;

// Makes a square texture of one colour, so a test knows the value of each pixel without an image
// file.
std::shared_ptr<Engine::Texture2D> Solid(int side, Color32 color)
{
    auto texture = std::make_shared<Engine::Texture2D>(side, side);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(side * side), color));
    texture->Apply();
    return texture;
}

class SpaFaceTest : public Testing::EngineTest {
protected:
    // Orders the set-up by need: the loader first, since the paint textures come from it, then a
    // head complete with mesh and material, and the painters last.
    void SetUp() override
    {
        Testing::EngineTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        // Every spa texture is a small opaque square; the problems are half transparent.
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            if (kind != typeid(Engine::Texture2D))
                return nullptr;
            // Paths with "pimple" get alpha 255 and the other textures 128. The tests tell the
            // layers apart by these two values.
            const bool pimple = path.find("pimple") != std::string_view::npos;
            return Solid(8, pimple ? Color32(200, 40, 40, 255) : Color32(90, 160, 90, 128));
        });
        Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();

        // A 2 x 2 face 5 units in front of the camera, uv (0, 0) at its lower left.
        Engine::SceneObject* face = Engine::SceneObject::Create("Head");
        face->GetTransform().SetPosition({0, 0, 5});
        head = face->AddComponent<Engine::SkinnedMeshRenderer>();
        // The quad spans -1 to 1 on both axes, which ScreenPointOf relies on.
        head->SetSharedMesh(Engine::Mesh::CreateQuad(2, 2));
        auto material = std::make_shared<Engine::Material>(SpaCharacterControl::HeadShader);
        material->SetTexture("_MainTex", Solid(HeadSide, Color32(230, 200, 180, 255)));
        head->SetSharedMaterial(material);

        control = Engine::SceneObject::Create("Spa")->AddComponent<SpaCharacterControl>();
        // SpaData is a single instance shared between tests, so it is set up again before the
        // painters are made.
        SpaData::Instance().InitSpaData();
        control->InitSpaPaintTextures(head);
    }

    void TearDown() override
    {
        // The loader is global and would otherwise stay installed for the next test.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        Testing::EngineTest::TearDown();
    }

    // The alpha of a layer of the main painter at a texture coordinate.
    int LayerAlpha(SpaCategory step, Vector2 uv) const
    {
        const Quorvane::WeppMakeupCanvasLayer* layer =
            control->MainPaintKit()->CanvasLayer(SpaCategoryExtensions::GetPaintLayer(step));
        // No alpha can be -1, so a missing layer fails a comparison and is not taken for a clear
        // one.
        if (!layer)
            return -1;
        // Cuts to a whole pixel: 0.5 * 128 is 64, and 0.05 * 128 = 6.4 gives 6. The coordinate
        // must stay below 1, since 1 would give 128, one past the last column.
        const int x = static_cast<int>(uv.x * HeadSide);
        const int y = static_cast<int>(uv.y * HeadSide);
        // Pixels lie row by row, so (64, 64) is entry 64 * 128 + 64 = 8256.
        return layer->LayerPixels[static_cast<size_t>(y * HeadSide + x)].a;
    }

    // Maps a texture coordinate onto the quad at depth 5 and from there to the screen: (0.5, 0.5)
    // becomes (0, 0, 5), the middle of the face.
    Vector3 ScreenPointOf(Vector2 uv) const { return camera->WorldToScreenPoint({2 * uv.x - 1, 2 * uv.y - 1, 5}); }

    Engine::Camera* camera = nullptr;
    Engine::SkinnedMeshRenderer* head = nullptr;
    SpaCharacterControl* control = nullptr;
};

TEST_F(SpaFaceTest, TheHeadShowsBothPimpleLayersAndTheSixProblemsWhileTheDetailTextureIsClear)
{
    ASSERT_NE(control->MainPaintKit(), nullptr);
    // A spot near the lower left corner, at pixel (6, 6), that the pimples do not cover. It
    // separates layers painted at points from those over the whole face.
    const Vector2 cheek{0.05f, 0.05f};
    for (SpaCategory pimples : {SpaCategory::Pimple, SpaCategory::PimpleSwab}) {
        for (Vector2 point : SpaData::PimplePoints)
            EXPECT_EQ(LayerAlpha(pimples, point), 255) << static_cast<int>(pimples) << " at " << point;
        EXPECT_EQ(LayerAlpha(pimples, cheek), 0);
    }
    for (SpaCategory problem : {SpaCategory::Cleanser, SpaCategory::Mask, SpaCategory::Nosestrip, SpaCategory::Steam,
                                SpaCategory::Pouch, SpaCategory::Concealer}) {
        EXPECT_EQ(LayerAlpha(problem, {0.5f, 0.5f}), 128) << static_cast<int>(problem);
        EXPECT_EQ(LayerAlpha(problem, cheek), 128) << "the whole face, " << static_cast<int>(problem);
    }
    const Quorvane::WeppMakeupPaintKit* detail = control->DetailPaintKit();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->TargetTexture()->Width(), SpaCharacterControl::DetailSide);
    // The detail painter starts fully transparent, so it adds nothing to the head yet.
    for (Color32 pixel : detail->TargetPixels())
        ASSERT_EQ(pixel.a, 0);
    ASSERT_NE(control->HeadCollider(), nullptr);
    ASSERT_NE(control->HeadCollider()->SharedMesh(), nullptr);
    // Only the size of the bounds is compared, so the collider may use a mesh object of its own.
    EXPECT_EQ(control->HeadCollider()->SharedMesh()->GetBounds().Size(), head->SharedMesh()->GetBounds().Size())
        << "the head as posed";
    const auto shader = Engine::Shader::Find(SpaCharacterControl::HeadShader);
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->DeclaresProperty(Engine::Shader::PropertyToID("_DetailTex2")));
}

TEST_F(SpaFaceTest, TheNeedleErasesOnlyThePimpleItsHitOnTheHeadColliderLandsOn)
{
    control->m_RoundBrush = std::make_shared<Quorvane::WeppMakeupBrush>(nullptr);
    control->InitPimple();
    Quorvane::WeppMakeupPaintKit* kit = control->MainPaintKit();
    // Paint works on the current layer, so the layer is chosen before the stroke; the swab's layer
    // must come through untouched.
    kit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(SpaCategory::Pimple));
    const Vector3 screen = ScreenPointOf(SpaData::PimplePoints[0]);
    ASSERT_TRUE(control->IsTouchFace(screen));
    // The texture coordinate is taken from a real hit on the collider, not from the known point,
    // so the whole way from screen to pixel is tested.
    const Engine::RaycastHit hit = Quorvane::QzCollider::GetColliderHit(*control->HeadCollider(), screen);
    ASSERT_NE(hit.collider, nullptr);
    kit->Paint(hit.textureCoord);
    kit->PaintEnd();
    EXPECT_EQ(LayerAlpha(SpaCategory::Pimple, SpaData::PimplePoints[0]), 0);
    // A second pimple on the same layer keeps its alpha, so the brush reaches no further than the
    // one it hit.
    EXPECT_EQ(LayerAlpha(SpaCategory::Pimple, SpaData::PimplePoints[1]), 255);
    EXPECT_EQ(LayerAlpha(SpaCategory::PimpleSwab, SpaData::PimplePoints[0]), 255) << "the swab's layer stays";
    EXPECT_FALSE(control->IsTouchFace({2, 2, 0})) << "a corner of the screen misses the face";
}

TEST_F(SpaFaceTest, AFinishedStepClearsOnlyItsOwnLayer)
{
    control->EraseTextures(SpaCategory::Cleanser);
    // Erasing the cleanser step has to clear each pixel of layer 301, not just the ones under a
    // brush.
    for (Color32 pixel : control->MainPaintKit()->CanvasLayer(301)->LayerPixels)
        ASSERT_EQ(pixel.a, 0);
    EXPECT_EQ(LayerAlpha(SpaCategory::Mask, {0.5f, 0.5f}), 128);
    EXPECT_EQ(LayerAlpha(SpaCategory::Pimple, SpaData::PimplePoints[4]), 255);
}

// Needs no head, camera or textures, since the hints are plain transforms and icons.
class SpaHintTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        Testing::EngineTest::SetUp();
        control = Engine::SceneObject::Create("Spa")->AddComponent<SpaCharacterControl>();
        auto* guide = Engine::SceneObject::Create("PimpleGuide")->AddComponent<SpaGuide>();
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* icon = Engine::SceneObject::Create("Tip" + std::to_string(i));
            icon->GetTransform().SetParent(&guide->GetTransform());
            // The same object goes into both lists: the control moves it through tipTrans, and the
            // guide shows or hides it through m_Icons. Both are filled in one order, so index i
            // means the same hint in each.
            control->tipTrans.emplace_back(&icon->GetTransform());
            guide->m_Icons.emplace_back(icon);
        }
        control->m_PimpleGuide = guide;
    }

    Vector3 Tip(int i) const { return control->tipTrans[static_cast<size_t>(i)]->LocalPosition(); }
    bool Shown(int i) const { return control->tipTrans[static_cast<size_t>(i)]->GetSceneObject().ActiveSelf(); }

    SpaCharacterControl* control = nullptr;
};

TEST_F(SpaHintTest, TheHintsFollowTheFaceSizeAndStayForAnUnknownOne)
{
    control->SetSpaHeadTipPos(5);
    EXPECT_EQ(Tip(1), Vector3(0, -14, 0));
    EXPECT_EQ(Tip(3), Vector3(-180, 17, 0));
    control->SetSpaHeadTipPos(3);
    // Copies the places, because the next call moves the same transforms.
    const Vector3 three[] = {Tip(0), Tip(1), Tip(2), Tip(3), Tip(4)};
    control->SetSpaHeadTipPos(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Tip(i), three[i]) << "size 3 places hint " << i << " as size 2";

    GameRoleDB noFaceSize;
    // Holds an entry, but none for the face size, so the lookup must not settle for another
    // category.
    noFaceSize.homeData = {{HomeCategory::EyeSize, 4}};
    GameRoleDB faceSize4;
    faceSize4.homeData = {{HomeCategory::EyeSize, 1}, {HomeCategory::FaceSize, 4}};
    EXPECT_EQ(SpaCharacterControl::FaceSizeOf(&faceSize4), 4);
    // Four ways to have no usable size: below the range, above it, a role without the entry, and
    // no role at all. Each leaves the hints where size 2 put them.
    for (int size : {-1, 6, SpaCharacterControl::FaceSizeOf(&noFaceSize), SpaCharacterControl::FaceSizeOf(nullptr)}) {
        control->SetSpaHeadTipPos(size);
        EXPECT_EQ(Tip(0), Vector3(-123, -44, 0)) << "size " << size << " keeps the places";
    }
}

TEST_F(SpaHintTest, NeedleAndSwabHintsAreIndependent)
{
    // The swab has done pimple 2 and the needle pimple 0, so each guide should hide a different
    // hint.
    control->AddPimpleSwab(2);
    control->AddPimple(0);
    control->ShowPimpleGuide(SpaCategory::Pimple);
    EXPECT_TRUE(control->m_PimpleGuide->GetSceneObject()->ActiveSelf());
    // The needle's guide hides what the needle has done and goes by its own list, so pimple 2
    // still shows.
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2)) << "swabbed but not needled";
    control->ShowPimpleGuide(SpaCategory::PimpleSwab);
    // Switching the guide also brings back the hint that the one before had hidden.
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(control->ContainsPimpleSwab(2));
    EXPECT_FALSE(control->ContainsPimpleZhen(2));
    control->HidePimpleGuide();
    EXPECT_FALSE(control->m_PimpleGuide->GetSceneObject()->ActiveSelf());
    // With a null list the icons keep their state: hint 2 is still hidden from the swab's guide.
    control->m_PimpleGuide->InitState(nullptr);
    EXPECT_FALSE(Shown(2)) << "no list changes nothing";
}

class SpaParticleTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        Testing::EngineTest::SetUp();
        Engine::SceneObject* eye = Engine::SceneObject::Create("ParticleCamera");
        eye->AddComponent<Engine::Camera>();
        particles = eye->AddComponent<SpaParticleControl>();
        particles->m_Steam = Engine::SceneObject::Create("Steam")->AddComponent<Engine::ParticleSystem>();
        particles->m_Perfume = Engine::SceneObject::Create("Perfume")->AddComponent<Engine::ParticleSystem>();
        // Stopped beforehand, so an effect found playing was started by the control.
        particles->m_Steam->Stop();
        particles->m_Perfume->Stop();
        // Lets the component start; the first test then expects SpaData to know it.
        Step();
    }

    SpaParticleControl* particles = nullptr;
};

TEST_F(SpaParticleTest, SteamStartsOnceAndThenOnlyMovesAndThePerfumeRestartsWhenStopped)
{
    EXPECT_EQ(SpaData::Particle(), particles);
    Engine::ParticleSystem* steam = particles->m_Steam.Get();
    particles->ShowSteam({100, 200, 0});
    EXPECT_TRUE(steam->IsPlaying());
    // Stops the effect behind the control's back, without HideSteam, so the control still counts
    // the steam as shown. The next ShowSteam then only moves it.
    steam->Stop();
    particles->ShowSteam({300, 400, 0});
    EXPECT_FALSE(steam->IsPlaying()) << "a running steam is not started again";
    // The z of 1 is the distance from the camera used for the effect, in place of the 0 passed in.
    EXPECT_EQ(steam->GetTransform().Position(), particles->m_Camera->ScreenToWorldPoint({300, 400, 1}));
    // Ends the steam for the control as well, which lets the next ShowSteam start it again.
    particles->HideSteam();
    particles->ShowSteam({300, 400, 0});
    EXPECT_TRUE(steam->IsPlaying());

    Engine::ParticleSystem* perfume = particles->m_Perfume.Get();
    particles->ShowPerfume({10, 10, 0});
    EXPECT_TRUE(perfume->IsPlaying());
    // The same stop as for the steam, but the perfume goes by whether the effect is playing, so
    // the next call starts it.
    perfume->Stop();
    particles->ShowPerfume({10, 10, 0});
    EXPECT_TRUE(perfume->IsPlaying());
}

TEST_F(SpaParticleTest, AFinishedEffectRemovesItsObject)
{
    Engine::SceneObject* sparkle = Engine::SceneObject::Create("Sparkle");
    auto* effect = sparkle->AddComponent<Engine::ParticleSystem>();
    sparkle->AddComponent<ParticleAutoDestory>();
    effect->Play();
    // Tells whether the object still exists, which the raw pointer cannot once it is destroyed.
    Engine::Ref<Engine::SceneObject> alive(sparkle);
    Step();
    // A playing effect must keep its object, so the removal below comes from the stop and not from
    // the first frame.
    EXPECT_TRUE(alive);
    effect->Stop();
    // Two frames leave room for the stop to be noticed and the object to be removed.
    Step(2);
    EXPECT_FALSE(alive);
}

} // namespace
