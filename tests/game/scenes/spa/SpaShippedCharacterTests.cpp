// The spa character built from the content the game ships: the towel-wrapped heroine, her head's
// shader, and the generated head and spa art agreeing with the spa data's points.

#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaParticleControl.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/spa/SpaData.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gmock/gmock.h>

#include <span>
#include <string>

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Runs the spa character on the shipped role content. Init is left to the tests, because some of
// them have to set up a mission, tips or a parent object first.
class SpaShippedTest : public Testing::ShippedRoleTest {
protected:
    void SetUp() override
    {
        Testing::ShippedRoleTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        spa = Engine::SceneObject::Create("SpaCharacter")->AddComponent<SpaCharacterControl>();
        // Has to be set before Init, which gets the heroine through it.
        spa->roleControl = control;
    }

    // Where a ray straight at the head's front face, aimed at the texture coordinate's place on it,
    // meets the head's collider; the texture coordinate the hit reports.
    Vector2 HitAt(const Engine::MeshCollider& head, Vector2 uv) const
    {
        const Engine::Bounds box = head.SharedMesh()->GetBounds();
        const Vector3 lo = box.Min(), hi = box.Max();
        // The coordinate is spread evenly over the width and height of the bounds, so (0.5, 0.5)
        // aims at the middle. The start lies one unit in front of the lowest z, outside the head,
        // so that the ray enters through the front face.
        const Vector3 local{lo.x + (hi.x - lo.x) * uv.x, lo.y + (hi.y - lo.y) * uv.y, lo.z - 1.0f};
        const Engine::Transform& t = head.GetTransform();
        Engine::RaycastHit hit;
        // Start and direction are turned into world space, so the head may stand or lie in any
        // pose. A miss gives (-1, -1), which is outside the texture and fails every comparison
        // with a real point.
        if (!head.Raycast(Engine::Ray(t.TransformPoint(local), t.TransformDirection(Vector3::Forward())), hit, 10.0f))
            return {-1, -1};
        return hit.textureCoord;
    }

    SpaCharacterControl* spa = nullptr;
};

TEST_F(SpaShippedTest, TheHeroineLiesInHerTowelWithTheSpaHeadShaderAndHerFacePainted)
{
    spa->Init("Wepp", GameRoleID::Wepp);
    Step();
    Quorvane::WeppRoleEntity* heroine = spa->Character();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(&heroine->GetTransform().Parent()->GetSceneObject(), spa->GetSceneObject());
    EXPECT_TRUE(heroine->Dress()->ItemIsDressed(SpaCharacterControl::TowelItem));
    for (const char* hidden : {"girl_hair", "girl_top"})
        for (const auto& set : heroine->Dress()->GetDressItemsByCategory(hidden))
            EXPECT_FALSE(set->IsActive()) << hidden << " is hidden under the towel";
    Engine::SkinnedMeshRenderer* head = heroine->Body()->GetRenderer(WeppRoleRendererID::Head);
    ASSERT_NE(head, nullptr);
    const auto material = head->GetMaterial();
    EXPECT_EQ(material->GetShader()->Name(), SpaCharacterControl::HeadShader);
    // These values show that Init set up the material and did not just swap the shader: the first
    // detail layer has its strength and the second has no texture yet.
    EXPECT_FLOAT_EQ(material->GetFloat("_DetailTex1Factor"), 0.63f);
    EXPECT_EQ(material->GetTexture("_DetailTex2"), nullptr);
    ASSERT_NE(spa->HeadCollider(), nullptr);
    ASSERT_NE(spa->RoundBrush(), nullptr);
    EXPECT_EQ(spa->RoundBrush()->MaskWidth(), 64) << "the round brush is brush/brush";
    // No mission in this test: that is the one error; every texture, the shader and the animator
    // are there.
    EXPECT_THAT(Log().Messages(Engine::LogType::Error),
                testing::ElementsAre("SpaCharacterControl->Init: the mission has no main character"));
}

TEST_F(SpaShippedTest, OpeningOpenEyesPlaysNothingAndClosingThemPlaysTheClosedEyes)
{
    spa->Init("Wepp", GameRoleID::Wepp);
    Step();
    Quorvane::QzCharacterAnimation* face = spa->spaAnimtion.Get();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->CurrAnimData(), SpaData::Instance().CA_Spa_Standby);
    // The eyes are open after Init, so asking for open eyes leaves the standby animation alone.
    // The opening animation is played after a real closing, as the last call shows.
    spa->SetEyeOpenEnable(true);
    EXPECT_EQ(face->CurrAnimData(), SpaData::Instance().CA_Spa_Standby);
    spa->SetEyeOpenEnable(false);
    EXPECT_FALSE(spa->IsEyeOpen);
    EXPECT_EQ(face->CurrAnimData(), SpaData::Instance().CA_Spa_CloseEyes);
    spa->SetEyeOpenEnable(true);
    EXPECT_EQ(face->CurrAnimData(), SpaData::Instance().CA_Spa_OpenEyes);
}

TEST_F(SpaShippedTest, TheHeroinesFaceSizePlacesThePimpleHintsAndWithoutOneTheyStay)
{
    const Vector3 marker{7, 7, 0};
    // Three looks: a face size of 5 moves the second tip to (0, -14, 0), a look without a face
    // size moves nothing, and so does a size of 9. The marker (7, 7) is a place to recognise an
    // untouched tip by.
    const struct {
        std::vector<GameCharacterHomeData> look;
        Vector3 tip1;
    } cases[] = {{{{HomeCategory::EyeSize, 2}, {HomeCategory::FaceSize, 5}}, {0, -14, 0}},
                 {{{HomeCategory::EyeSize, 2}}, marker},
                 {{{HomeCategory::FaceSize, 9}}, marker}};
    for (const auto& c : cases) {
        auto mission = std::make_shared<MissionData>();
        for (GameRoleID id : {GameRoleID::Wepp, GameRoleID::Mark}) {
            MissionPlayerData player;
            player.m_playerDB = std::make_shared<GameRoleDB>(id, "Anna");
            mission->m_players.push_back(player);
        }
        // The look goes to the front player, the heroine, whose face size decides where the tips
        // go.
        mission->m_players.front().m_playerDB->homeData = c.look;
        MissionController::GetInstance().PutMissionData(0, mission);
        MissionController::GetInstance().OnSelectMissionIndex(0);
        // A new component for every case, so a tip moved by one case cannot pass for the result of
        // the next.
        auto* room = Engine::SceneObject::Create("Spa")->AddComponent<SpaCharacterControl>();
        room->roleControl = control;
        // The tips have to be in the list before Init, since that is the call that places them.
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* tip = Engine::SceneObject::Create("Tip");
            tip->GetTransform().SetLocalPosition(marker);
            room->tipTrans.emplace_back(&tip->GetTransform());
        }
        room->Init("Wepp", GameRoleID::Wepp);
        EXPECT_EQ(room->tipTrans[1]->LocalPosition(), c.tip1) << c.look.size() << " entries";
    }
    // The controller is shared by all tests. Without this a later test would still find a mission,
    // and the one that expects the missing main character error would fail.
    MissionController::GetInstance().PutMissionData(0, nullptr);
}

TEST_F(SpaShippedTest, FacingTheCameraTurnsTheHeroineBackEvenlyInAThirdOfASecond)
{
    spa->Init("Wepp", GameRoleID::Wepp);
    Engine::Transform& heroine = spa->Character()->GetTransform();
    heroine.SetLocalEulerAngles({0, 40, 0});
    spa->FaceToCamera();
    // After six frames a third of the turn is done: 40 degrees have become about 26.7. That puts
    // the whole turn at about 18 frames, so the 13 that follow carry it just past the end.
    Step(6);
    EXPECT_NEAR(heroine.LocalEulerAngles().y, 40.0f * 2 / 3, 1.0f) << "linear: a third of the way at a third";
    Step(13);
    EXPECT_NEAR(heroine.LocalEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(SpaShippedTest, TheFaceEffectSparklesBesideTheFaceAndRemovesItselfWhenDone)
{
    Engine::SceneObject* room = Engine::SceneObject::Create("Room");
    // The effect is created as a sibling of the character, so the character needs a parent. Child
    // 0 is then the character and child 1 the effect.
    spa->GetTransform().SetParent(&room->GetTransform());
    spa->PlayFaceEffect();
    ASSERT_EQ(room->GetTransform().ChildCount(), 2);
    Engine::Transform* effect = room->GetTransform().GetChild(1);
    ASSERT_NE(effect->GetSceneObject().GetComponent<Game::ParticleAutoDestory>(), nullptr);
    EXPECT_EQ(effect->LocalPosition(), Vector3(0.0008f, 1.0764f, 0.172f));
    // After 90 frames, 1.5 s, the effect has removed its own object and the character is left
    // alone in the room.
    Step(90);
    EXPECT_EQ(room->GetTransform().ChildCount(), 1) << "the burst is over";
}

// The head's shapes widen the generated head; the collider takes the head as it is drawn, so a
// tool over the drawn face hits the texture point under it.
TEST_F(SpaShippedTest, TheHeadColliderIsTheHeadAsDrawnWithItsShapes)
{
    spa->Init("Wepp", GameRoleID::Wepp);
    Engine::SkinnedMeshRenderer* head = spa->Character()->Body()->GetRenderer(WeppRoleRendererID::Head);
    ASSERT_NE(head, nullptr);
    // Measured before any shape is set, as the width to compare with.
    const float plain = head->BakeMesh()->GetBounds().Size().x;
    const int face = head->SharedMesh()->GetBlendShapeIndex("face_size_6");
    // A missing shape gives a negative index, which must not reach SetBlendShapeWeight.
    ASSERT_GE(face, 0);
    head->SetBlendShapeWeight(face, 100);
    // Init built the collider from the head without this shape. Changing a weight does not alter
    // that collision mesh, so the paint set-up runs again to bake the head as it is now drawn.
    spa->InitSpaPaintTextures(head);
    ASSERT_NE(spa->HeadCollider(), nullptr);
    const Engine::Bounds drawn = head->BakeMesh()->GetBounds();
    // Guards the comparison below: if the shape changed nothing, a collider made from the plain
    // mesh would match as well and the test would prove nothing.
    ASSERT_GT(drawn.Size().x, plain + 0.01f) << "the shape widens the head";
    const Engine::Bounds hit = spa->HeadCollider()->SharedMesh()->GetBounds();
    EXPECT_NEAR(hit.Size().x, drawn.Size().x, 1e-4f);
    EXPECT_NEAR(hit.center.x, drawn.center.x, 1e-4f);
}

// The generated head's front face carries the whole head texture, so each point of the spa data
// is where a ray at its place on the face lands; the spa art draws each problem on its points.
TEST_F(SpaShippedTest, TheHeadsTextureCoordinatesAndTheArtPutTheProblemsOnThePoints)
{
    spa->Init("Wepp", GameRoleID::Wepp);
    ASSERT_NE(spa->HeadCollider(), nullptr);
    const Engine::MeshCollider& head = *spa->HeadCollider();
    const struct {
        std::span<const Vector2> points;
        SpaCategory problem;
    } tables[] = {{SpaData::PimplePoints, SpaCategory::Pimple},
                  {SpaData::PouchPoints, SpaCategory::Pouch},
                  {SpaData::ConcealerPoints, SpaCategory::Concealer},
                  {SpaData::CleanserPoints, SpaCategory::Cleanser}};
    const Quorvane::WeppMakeupPaintKit& kit = *spa->MainPaintKit();
    // The width serves for both directions, so the texture is taken to be square.
    const int side = kit.TargetTexture()->Width();
    for (const auto& table : tables)
        for (Vector2 point : table.points) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(table.problem) << " point " << point);
            // Aiming at a point and getting the same coordinate back, within a thousandth, shows
            // that the texture lies evenly over the front face.
            const Vector2 uv = HitAt(head, point);
            EXPECT_NEAR(uv.x, point.x, 1e-3f);
            EXPECT_NEAR(uv.y, point.y, 1e-3f);
            const auto* layer = kit.CanvasLayer(SpaCategoryExtensions::GetPaintLayer(table.problem));
            ASSERT_NE(layer, nullptr);
            // The pixels lie row by row. With a side of 100, the point (0.5, 0.25) is row 25,
            // column 50, so index 25 x 100 + 50 = 2550. Row and column are cut to whole numbers
            // before they are combined; otherwise a fraction of a row would shift the column.
            const size_t pixel = static_cast<size_t>(static_cast<int>(point.y * static_cast<float>(side)) * side +
                                                     static_cast<int>(point.x * static_cast<float>(side)));
            EXPECT_GT(layer->LayerPixels[pixel].a, 100) << "the problem shows on the point";
        }
    // The eye bags stay under the eyes: the mouth is clear of them.
    const auto* bags = kit.CanvasLayer(SpaCategoryExtensions::GetPaintLayer(SpaCategory::Pouch));
    // The middle column at 28 percent of the height. The division comes before the second
    // multiplication so that the row is a whole number: a side of 1000 gives row 280 and column
    // 500.
    EXPECT_EQ(bags->LayerPixels[static_cast<size_t>(side * 28 / 100 * side + side / 2)].a, 0);
}

} // namespace
