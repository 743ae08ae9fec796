// The characters the game ships: its asset configuration and placeholder dress bundles build a
// dressed, recorded character whose models carry the shapes, slots and paint layers the
// appearance rules use, with a pose skeleton and clip player to match.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Texture2D.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Quorvane;
using namespace Quorvane::ResourceManagement;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::ShippedRoleTest;

namespace {

// A hierarchy's object names, depth first, root first.
void Names(const Engine::Transform& transform, std::vector<std::string>& out)
{
    // The parent's name is appended before its children are visited, so index 0 is the root and
    // two hierarchies of the same shape line up index by index. The output is not cleared first,
    // so callers pass an empty vector.
    out.push_back(transform.GetSceneObject().Name());
    for (int i = 0; i < transform.ChildCount(); ++i)
        Names(*transform.GetChild(i), out);
}

// This test calls CreateTempRole itself instead of the Build helper, so it can hand over a parent
// and compare three views of one outfit: the dress component, the state model and the stored text.
TEST_F(ShippedRoleTest, AnnaWearsHeadAndBodyOnThePlayerSkeletonAndIsRecorded)
{
    auto* parent = Engine::SceneObject::Create("Stage");
    WeppRoleEntity* anna = control->CreateTempRole("Wepp", "Anna", &parent->GetTransform(), true);
    ASSERT_NE(anna, nullptr);
    ASSERT_TRUE(anna->IsReady());
    EXPECT_EQ(anna->GetSceneObject()->Name(), "Anna");
    ASSERT_NE(anna->GetTransform().Find("player_0"), nullptr);
    // ElementsAre compares the order too, so the ids must come back as body, then head. The state
    // model and the stored JSON below are held to the same order.
    EXPECT_THAT(anna->Dress()->GetAllDressIds(), ElementsAre("body", "head"));
    // The list comes back as a pointer, so it is checked for null before the next line
    // dereferences it. The key joins the configuration name and the role name with a bar: "Wepp"
    // and "Anna" give "Wepp|Anna".
    ASSERT_NE(Get<WeppDressStateModel>()->GetRoleDressItems("Wepp|Anna"), nullptr);
    EXPECT_THAT(*Get<WeppDressStateModel>()->GetRoleDressItems("Wepp|Anna"), ElementsAre("body", "head"));
    // The stored state is searched as raw text. The fragment has no spaces, so a change to the key
    // format, the id order or the JSON writer's spacing fails here even if the model still reads
    // back correctly.
    EXPECT_NE(StoredState("weppDressState").find(R"("Wepp|Anna":["body","head"])"), std::string::npos);

    EXPECT_NE(anna->Body()->GetRenderer(Game::WeppRoleRendererID::Head), nullptr);
    EXPECT_NE(anna->Body()->GetBone(Game::WeppRoleBoneID::Head), nullptr);
    ASSERT_NE(anna->Shadow(), nullptr);
    EXPECT_EQ(anna->Shadow()->FollowTarget(), anna->Body()->GetBone(Game::WeppRoleBoneID::Root));
    // The log is read last so that an error logged anywhere in the build or the lookups above
    // fails the test, even when each returned object looks right.
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, AnnasHeadHasItsShapesAndPaintLayersAndHerBodyFiveSlots)
{
    WeppRoleEntity* anna = Build("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    Engine::SkinnedMeshRenderer* head = Renderer(anna, Game::WeppRoleRendererID::Head);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->SharedMesh(), nullptr);
    EXPECT_EQ(head->SharedMesh()->BlendShapeCount(), 24);
    // The count is asserted before element 0 is taken. It also pins the head to a single material,
    // so the three texture properties below must all sit on that one.
    ASSERT_EQ(head->SharedMaterials().size(), 1u);
    const auto& face = head->SharedMaterials()[0];
    // The loop names the main texture and the two overlay layers that make-up is painted into.
    // HasProperty comes first, so a property that does not exist is told apart from one that
    // exists without a texture.
    for (const char* property : {"_MainTex", "_LayerTex1", "_LayerTex2"}) {
        ASSERT_TRUE(face->HasProperty(property)) << property;
        ASSERT_NE(face->GetTexture(property), nullptr) << property;
        EXPECT_EQ(face->GetTexture(property)->Width(), 128) << property;
    }
    EXPECT_FALSE(head->SharedMesh()->Uv2().empty()) << "eye shadow paints on the second uv set";

    // The eye parts take the six eye sizes from their first shape on.
    for (auto id :
         {Game::WeppRoleRendererID::EyeBall, Game::WeppRoleRendererID::EyeBrow, Game::WeppRoleRendererID::Eyelash}) {
        // The three eye parts run through identical assertions, so the trace prints the renderer
        // id as a number to show which part failed.
        SCOPED_TRACE(static_cast<int>(id));
        Engine::SkinnedMeshRenderer* eye = Renderer(anna, id);
        ASSERT_NE(eye, nullptr);
        ASSERT_NE(eye->SharedMesh(), nullptr);
        // The count of six and the name at index 0 work together: the name shows that the sizes
        // begin at the first shape, and the count shows that nothing else is added around them.
        EXPECT_EQ(eye->SharedMesh()->BlendShapeCount(), 6);
        EXPECT_NE(eye->SharedMesh()->GetBlendShapeName(0).find("eye_size"), std::string::npos);
    }

    Engine::SkinnedMeshRenderer* body = Renderer(anna, Game::WeppRoleRendererID::Body);
    ASSERT_NE(body, nullptr);
    // Submeshes and materials are counted separately because they pair up by index. Five submeshes
    // with four materials would leave the last part of the body without one.
    EXPECT_EQ(body->SharedMesh()->SubMeshCount(), 5);
    EXPECT_EQ(body->SharedMaterials().size(), 5u);
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, TheShippedBrushPaintsLipstickOnTheHeadsLayerOnlyInsideItsMask)
{
    WeppRoleEntity* anna = Build("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    // The kit puts its own target texture into the material it is given. Painting on a copy keeps
    // the head's shared material, and whatever else uses it, as it was loaded.
    auto face =
        std::make_shared<Engine::Material>(*Renderer(anna, Game::WeppRoleRendererID::Head)->SharedMaterials()[0]);
    auto brushTexture = WeppLoad::LoadAsset<Engine::Texture2D>("brush/brush");
    auto maskTexture = WeppLoad::LoadAsset<Engine::Texture2D>("Role/girl_basic/common/textures/lipstick_mask");
    ASSERT_TRUE(brushTexture && maskTexture);

    // The property is the one lipstick paints into, and the mask loaded above is the lipstick
    // mask, so the canvas and the mask belong to the same part of the face.
    WeppMakeupPaintKit kit(face, "_LayerTex1");
    kit.InitTexture();
    ASSERT_NE(kit.TargetTexture(), nullptr);
    // The width is asserted because layerAlpha below uses 128 as its row length. With another size
    // its index would land on a different pixel and the alpha checks would mean nothing.
    ASSERT_EQ(kit.TargetTexture()->Width(), 128);
    kit.CurrentBrush =
        std::make_shared<WeppMakeupBrush>(brushTexture.get(), Engine::Vector2(16, 16), Engine::Color32(200, 0, 0, 255));
    kit.CurrentPaintMask = std::make_shared<WeppMakeupMask>(maskTexture.get());
    // A pattern of one pixel gives the same colour wherever the brush lands, so the result depends
    // on the brush and the mask alone.
    Engine::Texture2D red(1, 1);
    red.SetPixels32(std::vector<Engine::Color32>{{220, 20, 40, 255}});
    kit.CurrentPattern = std::make_shared<WeppMakeupPattern>(&red, WeppMakeupPattern::FillMode::BrushArea);
    kit.SetCurrentCanvasLayer(0);
    // Pixels are stored row by row, so (64, 36) is element 36 * 128 + 64 = 4672. The current layer
    // is looked up at each call, so a layer must have been selected before the lambda is used.
    const auto layerAlpha = [&](int x, int y) { return kit.CurrentCanvasLayer()->LayerPixels[y * 128 + x].a; };

    // The coordinate is a fraction of the canvas: 0.5 * 128 = 64 and 0.28 * 128 = 35.84, so pixel
    // (64, 36) lies at the middle of the 16 pixel brush.
    kit.Paint({0.5f, 0.28f}); // the lips
    kit.PaintEnd();
    EXPECT_GT(layerAlpha(64, 36), 0);
    kit.Paint({0.5f, 0.9f}); // the forehead, outside the mask
    kit.PaintEnd();
    // A canvas layer starts with alpha 0 everywhere, so a zero here shows that the stroke at 0.9 *
    // 128 = 115.2 left nothing behind. The lips stroke before it proves that the same brush and
    // pattern do paint.
    EXPECT_EQ(layerAlpha(64, 115), 0);
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, WornPiecesCarryTheShapesAndMaterialsTheirRulesName)
{
    // The shapes are compared as a whole list, in order, while the material is matched by a part
    // of its name. An empty shape list is a real expectation: the piece must have no blend shape
    // at all.
    struct Case {
        const char* role;
        const char* item;
        std::vector<std::string> shapes;
        const char* material; // part of the material's name
    };
    const Case cases[] = {
        {"Wepp", "girl_hair_001", {"hair_fit"}, "color_002"},
        {"Wepp", "girl_necklace_001", {"necklace_fit"}, "cloth"},
        {"Mark", "boy_hair_001", {"hair_fit"}, "color_004"},
        {"Cupid", "cupid_suit_001", {"back", "shoulder"}, "cloth"},
        {"Cupid", "cupid_wings_001", {}, "cloth"},
        {"Cupid", "cupid_ornament_001", {}, "cloth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case builds a role under a name of its own, such as "Wearer of girl_hair_001", so
        // the cases that share a configuration do not start with the clothes recorded for an
        // earlier one.
        WeppRoleEntity* role = Build(c.role, std::string("Wearer of ") + c.item);
        ASSERT_NE(role, nullptr);
        Engine::SkinnedMeshRenderer* piece = Wear(role, c.item);
        ASSERT_NE(piece, nullptr);
        std::vector<std::string> shapes;
        for (int i = 0; i < piece->SharedMesh()->BlendShapeCount(); ++i)
            shapes.push_back(piece->SharedMesh()->GetBlendShapeName(i));
        EXPECT_EQ(shapes, c.shapes);
        // Element 0 is read on the next line, so an empty material list has to stop the test
        // first.
        ASSERT_FALSE(piece->SharedMaterials().empty());
        EXPECT_THAT(piece->SharedMaterials()[0]->Name(), HasSubstr(c.material));
    }
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

// Whether a triangle of the mesh lies before (at a greater z than) `front` at the point (x, y),
// as a camera looking at the face along -z sees it.
bool Covers(const Engine::Mesh& mesh, float x, float y, float front)
{
    // Each triangle is projected onto the xy plane and the point is expressed in barycentric
    // weights. Weights that are all non-negative place the point inside, and the same weights
    // interpolate the triangle's depth there. A single triangle in front is enough for a true
    // result.
    const auto& v = mesh.Vertices();
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const auto& tris = mesh.GetTriangles(sub);
        // Indices are taken three at a time. Testing i + 2 against the size keeps all three reads
        // in range and ends the loop at once for an empty submesh.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Engine::Vector3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
            // This is twice the signed area. Its sign flips with the winding, but both weights are
            // divided by it, so the sign cancels and triangles facing either way are tested alike.
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            // A triangle seen edge-on has almost no area in this projection. It hides nothing from
            // the camera, and dividing by its area would give infinite or undefined weights.
            if (std::fabs(area) < 1e-9f)
                continue;
            // With a = (0, 0), b = (1, 0), c = (0, 1) and the point (0.25, 0.25), the area is 1
            // and wb and wc are both 0.25, which leaves 0.5 for a.
            const float wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
            const float wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
            // Points exactly on an edge count as inside, so a point on the seam between two
            // neighbouring triangles is not missed by both.
            if (wb < 0 || wc < 0 || wb + wc > 1)
                continue;
            // Depth is interpolated from the weights: corner depths 0, 0.4 and 0.8 with wb = wc =
            // 0.25 give 0.1 + 0.2 = 0.3. The comparison is strict, so a surface level with the
            // front plane does not cover it.
            if (a.z + wb * (b.z - a.z) + wc * (c.z - a.z) > front)
                return true;
        }
    }
    return false;
}

TEST_F(ShippedRoleTest, EveryHairLeavesTheFaceOpenFromTheBrowsToTheLips)
{
    // Each pair holds the configuration to build the wearer from and the hair to put on it. The
    // check runs on mesh coordinates as stored, without any pose, so hair, head, eyes and brows
    // have to be modelled in one common space.
    const std::pair<const char*, const char*> hairs[] = {
        {"Wepp", "girl_hair_001"}, {"Wepp", "girl_hair_016"}, {"Mark", "boy_hair_001"}, {"Cupid", "cupid_hair_001"}};
    for (const auto& [config, item] : hairs) {
        SCOPED_TRACE(item);
        WeppRoleEntity* role = Build(config, std::string("Wearer of ") + item);
        ASSERT_NE(role, nullptr);
        Engine::SkinnedMeshRenderer* hair = Wear(role, item);
        Engine::SkinnedMeshRenderer* head = Renderer(role, Game::WeppRoleRendererID::Head);
        Engine::SkinnedMeshRenderer* eyes = Renderer(role, Game::WeppRoleRendererID::EyeBall);
        Engine::SkinnedMeshRenderer* brows = Renderer(role, Game::WeppRoleRendererID::EyeBrow);
        // All four renderers are checked together because the lines below dereference each of them
        // for its mesh.
        ASSERT_TRUE(hair && head && eyes && brows);
        // From the brows' top down to the lips (a quarter up the head), across both eyes.
        const Engine::Bounds face = head->SharedMesh()->GetBounds(), eye = eyes->SharedMesh()->GetBounds();
        // The lower limit is a quarter of the head's height above its lowest point: a head from y
        // = 1.0 to y = 1.4 gives 1.0 + 0.4 / 4 = 1.1.
        const float top = brows->SharedMesh()->GetBounds().Max().y, bottom = face.Min().y + face.Size().y / 4;
        // With the limits the wrong way round the sampling loop would not run once, the count
        // would stay 0 and the test would pass without having looked at anything.
        ASSERT_LT(bottom, top);
        // Covered grid points are counted instead of stopping at the first, so a failure shows how
        // much of the face is hidden. Hair counts when it lies in front of the face's foremost z,
        // so strands further back do not.
        int covered = 0;
        for (float y = bottom; y <= top; y += 0.004f)
            for (float x = eye.Min().x; x <= eye.Max().x; x += 0.004f)
                covered += Covers(*hair->SharedMesh(), x, y, face.Max().z) ? 1 : 0;
        EXPECT_EQ(covered, 0);
    }
}

TEST_F(ShippedRoleTest, ABeardAndAMoustacheStandOutOfTheFaceBelowTheEyes)
{
    WeppRoleEntity* mark = Build("Mark", "Mark");
    ASSERT_NE(mark, nullptr);
    // Both bounds are copied before anything is put on, so the beard and the moustache are
    // measured against the same face.
    const Engine::Bounds face = Renderer(mark, Game::WeppRoleRendererID::Head)->SharedMesh()->GetBounds();
    const Engine::Bounds eyes = Renderer(mark, Game::WeppRoleRendererID::EyeBall)->SharedMesh()->GetBounds();
    for (const char* item : {"boy_beards_001", "boy_moustache_001"}) {
        SCOPED_TRACE(item);
        Engine::SkinnedMeshRenderer* piece = Wear(mark, item);
        ASSERT_NE(piece, nullptr);
        const Engine::Bounds bounds = piece->SharedMesh()->GetBounds();
        // Reaching past the face's largest z shows that the piece is not sunk into the head. The
        // next check puts its highest point under the lowest point of the eyeballs.
        EXPECT_GT(bounds.Max().z, face.Max().z);
        EXPECT_LT(bounds.Max().y, eyes.Min().y);
    }
}

TEST_F(ShippedRoleTest, TheCupidHoldsOneWeaponBesideItsTelescopeAndQuiverAndAShotSitsAtItsBone)
{
    WeppRoleEntity* cupid = Build("Cupid", "Cupid");
    ASSERT_NE(cupid, nullptr);
    // The telescope and the quiver go on before the first weapon, so each change of weapon in the
    // loop gets the chance to remove them. They must also stay out of the "cupid_weapon" category,
    // which is expected to hold the weapon alone.
    ASSERT_NE(Wear(cupid, "cupid_weapon_telescope"), nullptr);
    ASSERT_NE(Wear(cupid, "cupid_weapon_quiver"), nullptr);
    struct Case {
        const char* weapon;
        const char* shotBone; // null: the weapon keeps its shot
    };
    const Case cases[] = {
        {"cupid_weapon_001", "Bone056"}, {"cupid_weapon_002", "Bone056"}, {"cupid_weapon_003", "Dummy005"},
        {"cupid_weapon_004", "Bone069"}, {"cupid_weapon_005", nullptr},   {"cupid_weapon_006", nullptr},
        {"cupid_weapon_007", "Bone055"}, {"cupid_weapon_008", nullptr},
    };
    Engine::Transform* skeleton = cupid->Body()->GetBone(Game::WeppRoleBoneID::Root);
    ASSERT_NE(skeleton, nullptr);
    // One cupid goes through all the rows, so from the second row on each weapon replaces the one
    // of the row before. Building a new role for each row would not test that exchange.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Engine::SkinnedMeshRenderer* first = Wear(cupid, c.weapon);
        ASSERT_NE(first, nullptr);
        EXPECT_THAT(cupid->Dress()->GetDressIdsByCategory("cupid_weapon"), ElementsAre(c.weapon))
            << "a new weapon takes the last one off";
        for (const char* prop : {"cupid_weapon_telescope", "cupid_weapon_quiver"})
            EXPECT_TRUE(cupid->Dress()->ItemIsDressed(prop)) << prop;
        // The renderer a shot hides when fired comes first, skinned to the bone the bullet leaves.
        EXPECT_EQ(first->GetSceneObject()->Name(), std::string(c.weapon) + (c.shotBone ? "_shot" : ""));
        // A weapon with a shot bone must give back its shot's renderer, as in
        // "cupid_weapon_001_shot". One without, such as "cupid_weapon_005", gives back a renderer
        // named after the weapon itself and has no bone to check.
        if (c.shotBone) {
            // With one bone the shot moves rigidly with it. The exact count also makes element 0
            // valid for the checks that follow.
            ASSERT_EQ(first->Bones().size(), 1u);
            ASSERT_NE(first->Bones()[0], nullptr);
            EXPECT_EQ(first->Bones()[0]->GetSceneObject().Name(), c.shotBone);
            // The path is followed from the character's own root bone, so the shot bone must hang
            // below the right hand of this skeleton. A bone with the right name in another place
            // would pass the check above but not this one.
            EXPECT_NE(skeleton->Find(std::string("Bip001 Pelvis/Bip001 Spine/Bip001 R Hand/") + c.shotBone), nullptr);
        }
    }
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, TheCupidControllerCastsTheWeaponsAnimationAndEndsOnTheResult)
{
    WeppRoleEntity* cupid = Build("Cupid", "Cupid");
    ASSERT_NE(cupid, nullptr);
    cupid->Animation()->SetAnimatorController("Animator/cupid_anim");
    Engine::Animator* animator = cupid->Animation()->animator();
    ASSERT_NE(animator, nullptr);
    // The name is compared with the current state of layer 0, and the state is fetched anew at
    // each call, so the lambda can be reused after every step.
    const auto state = [animator](const char* name) { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); };
    // Seconds become whole frames: 0.2 gives 12 steps and 3 gives 180. The cast drops any fraction
    // of a frame.
    const auto run = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) // 60 frames a second
            Step();
    };
    // The poses the map and the dating scenes play by name.
    for (const char* pose : {"pose04", "fly_pose01", "fly_pose02", "fly_pose03", "fly_pose04", "fly_pose05",
                             "fly_pose06", "fly_standby", "sit_standby"}) {
        // Play names the state directly, without going through a transition, so this loop shows
        // that the states exist under these names. One frame is stepped before the state is read.
        animator->Play(pose);
        Step();
        EXPECT_TRUE(state(pose)) << pose;
    }

    struct Case {
        float weapon;
        bool result;
        const char* cast;
        const char* afterFlight;
    };
    // The weapon number selects the cast animation when the result is a win. The last row repeats
    // weapon 0 with a loss and expects the defeat animation in place of archery.
    const Case cases[] = {
        {0, true, "archery", "win01"},   {1, true, "rocket", "win01"},
        {2, true, "darts", "win01"},     {3, true, "stick", "win01"},
        {4, true, "slingshot", "win01"}, {0, false, "defeated_start", "defeated_standby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cast);
        // Each case starts from the same state, so a case that ended somewhere else cannot change
        // what the next one sees.
        animator->Play("fly_standby");
        Step();
        // Weapon and result are set before the trigger because the branch taken after game_end
        // depends on them. Triggering first could send the controller down the path of the
        // previous case's values.
        animator->SetFloat("weapon", c.weapon);
        animator->SetBool("result", c.result);
        animator->SetTrigger("game_end");
        // Twelve frames are enough to enter the cast but must not outlast it. The three seconds
        // after it let the cast finish, so weapon 0 goes from "archery" to "win_cycle" and stays
        // there until fly_end moves it to "win01".
        run(0.2f);
        EXPECT_TRUE(state(c.cast));
        run(3);
        EXPECT_TRUE(state(c.result ? "win_cycle" : "defeated_standby")) << "it waits for the flight's end";
        animator->SetTrigger("fly_end");
        run(0.7f);
        EXPECT_TRUE(state(c.afterFlight));
        // The way back is taken through the trigger, although the next case calls Play, so that
        // the transition from both end states to the standby is tested too.
        animator->SetTrigger("fly_standby");
        run(0.2f);
        EXPECT_TRUE(state("fly_standby"));
    }
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, TheBoysBodyIsItsOwnTwoPartItemOnTheBodyRenderer)
{
    WeppRoleEntity* mark = Build("Mark", "Mark");
    ASSERT_NE(mark, nullptr);
    // The body is listed under an id of its own, "boy_body", where Anna's outfit has "body", yet
    // it must appear on the same Body renderer below, with two parts instead of her five.
    EXPECT_THAT(mark->Dress()->GetAllDressIds(), ElementsAre("boy_body", "head"));
    Engine::SkinnedMeshRenderer* body = Renderer(mark, Game::WeppRoleRendererID::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SharedMesh()->SubMeshCount(), 2);
    EXPECT_EQ(body->SharedMaterials().size(), 2u);
    ASSERT_NE(mark->Dress()->GetDressItem("boy_body"), nullptr);
}

// A body that rose into the head would stand in front of the lower face.
TEST_F(ShippedRoleTest, EveryBodyEndsBelowItsHeadSoTheWholeFaceShows)
{
    const std::pair<const char*, const char*> roles[] = {{"Wepp", "Anna"}, {"Mark", "Mark"}};
    for (const auto& [config, name] : roles) {
        SCOPED_TRACE(name);
        WeppRoleEntity* role = Build(config, name);
        ASSERT_NE(role, nullptr);
        Engine::SkinnedMeshRenderer* head = Renderer(role, Game::WeppRoleRendererID::Head);
        Engine::SkinnedMeshRenderer* body = Renderer(role, Game::WeppRoleRendererID::Body);
        ASSERT_NE(head, nullptr);
        ASSERT_NE(body, nullptr);
        // The tolerance lets the neck edges of the two meshes meet despite rounding: a head that
        // begins at y = 1.5 allows a body up to 1.5001.
        EXPECT_LE(body->SharedMesh()->GetBounds().Max().y, head->SharedMesh()->GetBounds().Min().y + 1e-4f);
    }
}

TEST_F(ShippedRoleTest, ThePoseSkeletonMatchesTheCharactersRootBoneHierarchy)
{
    WeppRoleEntity* anna = Build("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    Engine::Transform* root = anna->Body()->GetBone(Game::WeppRoleBoneID::Root);
    ASSERT_NE(root, nullptr);
    Engine::SceneObject* pose = WeppLoad::Instantiate("bone/girl_bone", nullptr, WeppLoad::TransStayOption::Local);
    ASSERT_NE(pose, nullptr);
    std::vector<std::string> bones, posed;
    // Both hierarchies go through the same walk, so a bone that is missing, renamed or moved to
    // another place among its siblings shows up as a difference in the lists.
    Names(*root, bones);
    Names(pose->GetTransform(), posed);
    // Equal lengths are asserted first. Names always adds the root, so both lists hold at least
    // one entry and skipping the first is valid.
    ASSERT_EQ(posed.size(), bones.size());
    // Index by index the same bones; the copy's root carries the instance ending.
    EXPECT_EQ(std::vector<std::string>(posed.begin() + 1, posed.end()),
              std::vector<std::string>(bones.begin() + 1, bones.end()));
}

TEST_F(ShippedRoleTest, TheClipPlayerSitsOnTheSkeletonsAnimatorInItsStandby)
{
    WeppRoleEntity* anna = Build("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    // The clip player is asked for twice to show that a second call hands back the same component
    // instead of adding another one.
    QzCharacterAnimation* animation = anna->Animation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(anna->Animation(), animation);
    EXPECT_EQ(animation->GetSceneObject()->Name(), "player_0");
    Engine::Animator* animator = animation->animator();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->HasController());
    // One frame lets the animator enter its controller's starting state, which the next line
    // expects to be the standby without any Play call.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("com_standby"));

    // The cupid's controller, which the scenes give the cupid's clip player.
    WeppRoleEntity* cupid = Build("Cupid", "Cupid");
    ASSERT_NE(cupid, nullptr);
    ASSERT_NE(cupid->Animation(), nullptr);
    // The log is emptied so that the error check after the change of controller speaks for that
    // call alone.
    Log().Clear();
    cupid->Animation()->SetAnimatorController("Animator/cupid_anim");
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
    EXPECT_TRUE(cupid->Animation()->animator()->HasController());
}

TEST_F(ShippedRoleTest, APoseWithoutAnimatorHasNoClipPlayer)
{
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<WeppRoleEntity>();
    // The first lookup runs before any animator exists. Together with the lookup after the rig is
    // attached it shows that a null result is not kept for good.
    EXPECT_EQ(bare->Animation(), nullptr);
    auto* animator = Engine::SceneObject::Create("Rig")->AddComponent<Engine::Animator>();
    animator->GetTransform().SetParent(&bare->GetTransform());
    animator->GetSceneObject()->SetActive(false);
    ASSERT_NE(bare->Animation(), nullptr) << "an inactive animator counts; found once it exists";
    // The clip player has to sit on the animator's own object, not on the role entity that was
    // asked for it.
    EXPECT_EQ(bare->Animation()->GetSceneObject(), animator->GetSceneObject());
}

TEST_F(ShippedRoleTest, EveryAssetTheConfigurationNamesIsShipped)
{
    const auto& config = *assets->ConfigHolder();
    int models = 0;
    for (const auto& [id, item] : config.ItemHolderDic())
        for (const auto& model : item->modelHolders) {
            ++models;
            // A failed load is recorded without stopping the walk, so one run lists all the
            // missing models and materials, each with its item id and path.
            EXPECT_NE(ResourceManager::Load<Engine::TemplateAsset>(model->AssetPathWithoutExtension()), nullptr)
                << id << ": " << model->assetPath;
            for (const auto& material : model->materialHolders)
                EXPECT_NE(ResourceManager::Load<Engine::Material>(material->AssetPathWithoutExtension()), nullptr)
                    << id << ": " << material->assetPath;
        }
    // Without a lower bound an empty configuration would pass, since the loops above would have
    // nothing to check. A minimum, rather than an exact count, leaves room for added models.
    EXPECT_GE(models, 17);
}

TEST_F(ShippedRoleTest, ThePathsCodeNamesResolve)
{
    // This list is written out by hand and does not follow from the configuration walked above, so
    // a path newly named in code has to be added here. Each group is loaded as its own asset type,
    // so a path that leads to the wrong type is meant to fail as well.
    for (const char* path :
         {"brush/brush", "Role/girl_basic/common/textures/Eyeshadow_mask",
          "Role/girl_basic/common/textures/girl_eyeline_mask", "Role/girl_basic/common/textures/lipstick_mask",
          "Role/girl_basic/common/textures/cheek_mask", "Role/girl_eye/common/textures/girl_eye_001",
          "Role/girl_eyebrow/common/textures/girl_eyebrow_010", "Role/boy_eye/common/textures/boy_eye_008",
          "Role/boy_brow/common/textures/boy_brow_001"})
        EXPECT_NE(WeppLoad::LoadAsset<Engine::Texture2D>(path), nullptr) << path;
    EXPECT_NE(WeppLoad::LoadAsset<Engine::Material>("Role/girl_basic/material_extend/girl_null"), nullptr);
    for (const char* path : {"role/role_shadow", "bone/girl_bone"})
        EXPECT_NE(WeppLoad::LoadTemplate(path), nullptr) << path;
    for (const char* path : {"dressup_animator", "Animator/cupid_anim"})
        EXPECT_NE(WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(path), nullptr) << path;

    // A brush is opaque at its centre and clear at its corner.
    auto brush = WeppLoad::LoadAsset<Engine::Texture2D>("brush/brush");
    ASSERT_NE(brush, nullptr);
    EXPECT_GT(brush->GetPixel(32, 32).a, 0.9f);
    // Alpha 0 is represented exactly as a float, so plain equality works here, while the centre is
    // given a margin.
    EXPECT_EQ(brush->GetPixel(0, 0).a, 0.0f);
}

} // namespace
