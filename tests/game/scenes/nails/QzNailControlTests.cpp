/*
 * Dresses a hand built in memory and reads the result back through item tags, material slots,
 * colliders and paint kits. An asset loader installed before each test answers model requests with
 * tiny templates and texture requests with one cached object per path, so a texture check compares
 * pointers. Tests that need ring bones or touch colliders call InitColliders first, and they run a
 * Step before reading state that depends on destroyed objects. A second suite at the end makes the
 * same kind of calls on the shipped hand and nail models, without that loader.
 */
#include "game/scenes/nails/NailColliderControl.h"
#include "game/scenes/nails/QzNailControl.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using Game::NailCategory;
using Game::NailColliderControl;
using Game::NailItemTag;
using Game::QzNailControl;

// Stands in for the character that owns the hand. It keeps the name of each model the control asks
// to have rebound, in call order, and moves no bones. The control sets m_Modified on it through
// the pointer given to InitCharacter, so the role must outlive the calls that change the hand.
class RecordingRole : public Game::INailRole {
public:
    void RebindModelBone(Engine::SceneObject* model) override { rebound.push_back(model->Name()); }
    std::vector<std::string> rebound;
};

// A hand whose models come from small templates (a shape is an object with a skinned mesh child,
// a ring or bracelet an empty object), on a skeleton laid out along the nail bone paths, with
// ring bones on each finger's first two joints and the bracelet bone on the hand.
class QzNailControlTest : public Testing::EngineTest {
protected:
    // The loader has to be in place before InitCharacter, which already loads the five starting
    // shapes. No colliders are made here, because most item calls are tested without them.
    void SetUp() override
    {
        EngineTest::SetUp();
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                const std::string name(path);
                // A texture request succeeds for any path. Other kinds get null unless they are
                // templates, and a template gets null when its path is listed in m_missingModels.
                if (kind == typeid(Engine::Texture2D))
                    return Texture(name);
                if (kind != typeid(Engine::TemplateAsset) || m_missingModels.contains(name))
                    return nullptr;
                // Takes the part after the last slash, so "nail/bracelets/models/bracelets_004" is
                // named "bracelets_004". Without a slash, rfind returns npos, adding 1 wraps to 0,
                // and the whole path is kept.
                nlohmann::json data = {{"name", name.substr(name.rfind('/') + 1)}};
                // The renderer on this child is the one GiveMaterials fills and SlotTexture reads.
                if (name.starts_with("nail/shape/"))
                    data["children"] = {{{"name", "mesh"}, {"components", {{{"type", "SkinnedMeshRenderer"}}}}}};
                return std::make_shared<Engine::TemplateAsset>(name, data);
            });
        m_hand = Engine::SceneObject::Create("hand_001");
        Engine::SceneObject* skeleton = Engine::SceneObject::Create("skeleton");
        skeleton->GetTransform().SetParent(&m_hand->GetTransform(), false);
        // BuildSkeleton returns its parent argument, so the bone root is the "skeleton" object and
        // not the hand. A test can therefore destroy the bones while the hand and its control live
        // on.
        m_boneRoot = BuildSkeleton(skeleton->GetTransform(), {});
        m_control = m_hand->AddComponent<QzNailControl>();
        m_control->InitCharacter(&m_role);
        // The templates carry no materials, so the slots can be filled only once InitCharacter has
        // made the shapes.
        GiveShapesMaterials();
        Step();
    }
    void TearDown() override
    {
        // The loader captured this fixture, so it must be gone before the fixture is destroyed.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }

    // One object per path, made on first request. Asking for an expected texture never fails by
    // itself; the check fails if the slot holds a different pointer.
    std::shared_ptr<Engine::Texture2D> Texture(const std::string& path)
    {
        auto& texture = m_textures[path];
        if (!texture)
            texture = std::make_shared<Engine::Texture2D>(4, 4);
        return texture;
    }

    // The skeleton under `parent`, without the named bones; `parent` is its bone root.
    static Engine::Transform* BuildSkeleton(Engine::Transform& parent, const std::set<std::string>& leaveOut)
    {
        for (int finger = 1; finger <= 5; ++finger) {
            Engine::Transform* node = &parent;
            // Fingers count from 1 and the path array from 0, so finger 4 walks NailPaths[3].
            std::stringstream path(NailColliderControl::NailPaths[static_cast<size_t>(finger - 1)]);
            int depth = 0;
            for (std::string name; std::getline(path, name, '/'); ++depth) {
                // Bones already made for an earlier finger are reused, so the common upper part of
                // the paths exists once.
                Engine::Transform* next = node->Find(name);
                if (!next) {
                    // Leaving out a bone ends this finger's walk, so nothing below it is built
                    // either. Bones above it, including ring bones already added, stay.
                    if (leaveOut.contains(name))
                        break;
                    Engine::SceneObject* bone = Engine::SceneObject::Create(name);
                    bone->GetTransform().SetParent(node, false);
                    next = &bone->GetTransform();
                }
                // Depth 10 is the finger's first joint, 11 its second; 9 the hand.
                for (auto [at, ring] : {std::pair{10, finger}, std::pair{11, finger + 5}, std::pair{9, 0}}) {
                    // Finger 3 gives ring_003 at depth 10 and ring_008 at depth 11. Number 0 marks
                    // the bracelet bone. Finger 5 gives 10 at depth 11, which this line would
                    // spell "ring_0010", so the next statement sets that name by hand.
                    std::string child = ring ? "ring_00" + std::to_string(ring) : "bracelets_01";
                    if (ring == 10)
                        child = "ring_010";
                    // The Find check stops a node shared by several fingers, such as the hand,
                    // from getting a second bracelet bone on the next walk.
                    if (depth == at && !leaveOut.contains(child) && !next->Find(child))
                        Engine::SceneObject::Create(child)->GetTransform().SetParent(next, false);
                }
                node = next;
            }
        }
        return &parent;
    }

    // Slot 0 the bare nail, slot 1 and 2 one blank each.
    void GiveMaterials(NailItemTag* shape)
    {
        Engine::SkinnedMeshRenderer* renderer = shape->Renderer();
        // A failed ASSERT in a helper leaves the helper and not the calling test, which goes on
        // with the slots unfilled.
        ASSERT_NE(renderer, nullptr);
        auto bare = std::make_shared<Engine::Material>("Standard");
        // The same path that the polish test expects back in slot 0 after a removal.
        bare->SetMainTexture(Texture("nail/nailcolor/nailcolor_000"));
        // Slots 1 and 2 share the m_blank pointer, which lets a test recognise a restored slot by
        // identity.
        renderer->SetSharedMaterials({bare, m_blank, m_blank});
    }
    void GiveShapesMaterials()
    {
        // With no shapes worn, value_or supplies an empty list and the loop does nothing.
        for (NailItemTag* shape : m_control->GetItems(NailCategory::Shape).value_or(QzNailControl::TagList{}))
            GiveMaterials(shape);
    }
    // Null can mean a slot past the end, an empty slot, or a material without a main texture. The
    // finger must be wearing a shape with a renderer, since both are dereferenced.
    std::shared_ptr<Engine::Texture> SlotTexture(int finger, size_t slot) const
    {
        NailItemTag* shape = m_control->GetItem(NailCategory::Shape, finger);
        const auto& materials = shape->Renderer()->SharedMaterials();
        return slot < materials.size() && materials[slot] ? materials[slot]->MainTexture() : nullptr;
    }
    // The main camera a unit in front of the hand, looking at it; the screen centre is the hand's origin.
    static void AddCamera()
    {
        auto* eye = Engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->GetTransform().SetPosition({0, 0, -1});
    }
    // Dividing by 2.0f keeps the half pixel of an odd width or height.
    static Engine::Vector3 Centre() { return {Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f, 0}; }
    // InitCollider comes first and receives the transform the bone paths start from;
    // InitColliderDict is then called on the collider control it works with.
    void InitColliders()
    {
        m_control->InitCollider(m_boneRoot);
        m_control->ColliderControl()->InitColliderDict(nullptr);
    }

    RecordingRole m_role;
    Engine::SceneObject* m_hand = nullptr;
    Engine::Transform* m_boneRoot = nullptr;
    QzNailControl* m_control = nullptr;
    std::shared_ptr<Engine::Material> m_blank = std::make_shared<Engine::Material>("Standard");
    std::map<std::string, std::shared_ptr<Engine::Texture2D>> m_textures;
    // Looked up at each load, so a test can add a path after SetUp and affect the models loaded
    // from then on.
    std::set<std::string> m_missingModels;
};

// Texture index 1 gives the letter a, so finger 2 wears "nail_a_02". Set-up must not count as a
// change by the player, hence the unmodified role.
TEST_F(QzNailControlTest, SetUpWearsFivePlainShapesAndLeavesTheRoleUnmodified)
{
    const auto shapes = m_control->GetItems(NailCategory::Shape);
    ASSERT_TRUE(shapes.has_value());
    ASSERT_EQ(shapes->size(), 5u);
    for (int finger = 1; finger <= 5; ++finger) {
        NailItemTag* shape = m_control->GetItem(NailCategory::Shape, finger);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetSceneObject()->Name(), "nail_a_0" + std::to_string(finger) + "(Clone)");
        EXPECT_EQ(shape->texture_index, 1);
    }
    EXPECT_FALSE(m_role.m_Modified);
    EXPECT_EQ(m_role.rebound.size(), 5u);
    // A category that has never been worn yields no list at all, while asking for a single item
    // yields null. The ring test shows the other case, a category that was emptied and yields an
    // empty list.
    EXPECT_FALSE(m_control->GetItems(NailCategory::Polish).has_value());
    EXPECT_EQ(m_control->GetItem(NailCategory::Ring, 3), nullptr);

    // A second set-up replaces the shapes instead of adding to them.
    m_control->InitCharacter(&m_role);
    // Gives the replaced shapes a frame to leave the hand before its children are counted.
    Step();
    EXPECT_EQ(m_hand->GetTransform().ChildCount(), 6); // the skeleton and five shapes
}

// The nail id is built from the tag's category and texture index, so polish 5 becomes
// "nailcolor_005". Slot 1 must stay without a texture, as polish belongs to slot 0.
TEST_F(QzNailControlTest, PolishOnEveryFingerTexturesSlotZeroAndNamesTheMissionItem)
{
    for (int finger = 1; finger <= 5; ++finger)
        m_control->Setpolish(finger, 5);
    const auto polish = m_control->GetItems(NailCategory::Polish);
    ASSERT_TRUE(polish.has_value());
    ASSERT_EQ(polish->size(), 5u);
    for (NailItemTag* tag : *polish) {
        EXPECT_EQ(Game::NailCategoryExtensions::GetNailId(tag->category, tag->texture_index), "nailcolor_005");
        EXPECT_EQ(SlotTexture(tag->index, 0), Texture("nail/nailcolor/nailcolor_005"));
        EXPECT_EQ(SlotTexture(tag->index, 1), nullptr);
    }
    EXPECT_TRUE(m_role.m_Modified);

    // Repeating a finger replaces its tag; removing shows the bare nail again.
    m_control->Setpolish(2, 9);
    m_control->RemovePolish(4);
    Step();
    // Five tags less finger 4 leaves four; the second polish on finger 2 replaced a tag and added
    // none.
    EXPECT_EQ(m_control->GetItems(NailCategory::Polish)->size(), 4u);
    EXPECT_EQ(m_control->GetItem(NailCategory::Polish, 2)->texture_index, 9);
    EXPECT_EQ(SlotTexture(4, 0), Texture("nail/nailcolor/nailcolor_000"));
}

// A finger can wear a pattern or a rhinestone, not both. Patterns use material slot 1 and
// rhinestones slot 2, so putting on one must also empty the other's slot and reset its collider
// tag.
TEST_F(QzNailControlTest, PatternAndRhinestonesDisplaceEachOther)
{
    InitColliders();
    // The blank a preset hand carries; without one the displaced slot is left empty.
    m_control->defaultMat = m_blank;
    NailColliderControl* colliders = m_control->ColliderControl();
    struct Case {
        NailCategory first, second;
        size_t firstSlot, secondSlot;
        const char* secondTexture;
    };
    const Case cases[] = {
        {NailCategory::Rhinestone, NailCategory::Pattern, 2, 1, "nail/pattern/pattern_003"},
        {NailCategory::Pattern, NailCategory::Rhinestone, 1, 2, "nail/rhinestones/rhinestones_003"},
    };
    auto wear = [this](NailCategory category, int finger, int texture) {
        if (category == NailCategory::Pattern)
            m_control->SetPattern(finger, texture);
        else
            m_control->SetRhinestone(finger, texture);
    };
    // Both rows use finger 2 without a reset between them. The second row begins with pattern 3
    // still worn from the first, and its first call replaces that with pattern 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first));
        wear(c.first, 2, 4);
        // Collider tags start at 0, so the tag is given a different value here. Otherwise the
        // later check for 0 would pass even if nothing had reset it.
        colliders->GetColliderTag(c.first, 2)->texture_index = 4;
        EXPECT_NE(SlotTexture(2, c.firstSlot), nullptr);
        wear(c.second, 2, 3);
        Step();
        EXPECT_EQ(m_control->GetItem(c.first, 2), nullptr);
        ASSERT_NE(m_control->GetItem(c.second, 2), nullptr);
        EXPECT_EQ(m_control->GetItem(c.second, 2)->texture_index, 3);
        EXPECT_EQ(colliders->GetColliderTag(c.first, 2)->texture_index, 0);
        EXPECT_EQ(SlotTexture(2, c.secondSlot), Texture(c.secondTexture));
        // The displaced slot shows the blank material again.
        const auto& materials = m_control->GetItem(NailCategory::Shape, 2)->Renderer()->SharedMaterials();
        // Compares the material pointer itself, so an equal-looking copy of the blank would not
        // pass.
        EXPECT_EQ(materials[c.firstSlot], m_blank);
    }
}

// A new shape is a new model, and the test templates bring no materials, so whatever is found in
// its slots was carried over from the old one. The patterned flag has to move across as well.
TEST_F(QzNailControlTest, ChangingTheShapeKeepsTheFingersMaterials)
{
    m_control->Setpolish(1, 7);
    m_control->SetRhinestone(1, 2);
    m_control->GetItem(NailCategory::Shape, 1)->IsPatterned = true;
    m_control->SetShape(1, 4, true);
    Step();
    NailItemTag* shape = m_control->GetItem(NailCategory::Shape, 1);
    // Index 4 gives the fourth letter, so finger 1 now wears "nail_d_01".
    EXPECT_EQ(shape->GetSceneObject()->Name(), "nail_d_01(Clone)");
    EXPECT_TRUE(shape->IsPatterned);
    EXPECT_EQ(SlotTexture(1, 0), Texture("nail/nailcolor/nailcolor_007"));
    EXPECT_EQ(SlotTexture(1, 2), Texture("nail/rhinestones/rhinestones_002"));
    EXPECT_EQ(m_control->GetItems(NailCategory::Shape)->size(), 5u);
}

// Ring tags are stored by bone number, not by finger. Finger 3 uses bones 3 and 3 + 5 = 8, and one
// SetRing or RemoveRing call handles the pair.
TEST_F(QzNailControlTest, RingOnAFingerUsesItsTwoRingBones)
{
    InitColliders();
    m_control->SetRing(3, 6);
    for (int bone : {3, 8}) {
        NailItemTag* ring = m_control->GetItem(NailCategory::Ring, bone);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->texture_index, 6);
        EXPECT_EQ(ring->GetSceneObject()->GetTransform().Parent(), m_control->ColliderControl()->GetRingRoot(bone));
        EXPECT_EQ(ring->GetSceneObject()->Name(), "ring_006(Clone)");
    }
    EXPECT_EQ(m_control->GetItems(NailCategory::Ring)->size(), 2u);
    m_control->SetRing(3, 2);
    // Still two: the new ring took the place of both old ones.
    EXPECT_EQ(m_control->GetItems(NailCategory::Ring)->size(), 2u);
    m_control->RemoveRing(3);
    Step();
    EXPECT_TRUE(m_control->GetItems(NailCategory::Ring)->empty());
    // Bone 8 is checked because the five ring colliders sit on first-joint bones. Bone 3 would
    // still have its collider as a child.
    EXPECT_EQ(m_control->ColliderControl()->GetRingRoot(8)->ChildCount(), 0);

    // Rings and colliders hang on the skeleton: when it goes, so do they, and the control carries on.
    m_control->SetRing(4, 1);
    // Removes the bones from under the control, which sits on the hand and survives. Afterwards
    // its lists must not return tags of destroyed objects, and the ring root must read as null.
    Engine::Object::Destroy(&m_boneRoot->GetSceneObject());
    Step();
    EXPECT_TRUE(m_control->GetItems(NailCategory::Ring)->empty());
    EXPECT_TRUE(m_control->ColliderControl()->GetColliderList(NailCategory::Shape).empty());
    EXPECT_EQ(m_control->ColliderControl()->GetRingRoot(4), nullptr);
    m_control->InitCharacter(&m_role);
    m_control->SetRing(4, 1);
    // Both tags are made even though the bones they would hang on are gone.
    EXPECT_EQ(m_control->GetItems(NailCategory::Ring)->size(), 2u);
}

// The number at the end of these names is the position, not the texture: accessory 4 at position 0
// becomes "..._000" and pattern 1 on finger 5 becomes "..._005".
TEST_F(QzNailControlTest, ItemsWithoutAModelAreNamedObjects)
{
    m_missingModels.insert("nail/bracelets/models/bracelets_004");
    m_control->SetAccessory(0, 4);
    m_control->SetPattern(5, 1);
    EXPECT_EQ(m_control->GetItem(NailCategory::Bracelets, 0)->GetSceneObject()->Name(), "nailsalon_accessories_000");
    EXPECT_EQ(m_control->GetItem(NailCategory::Pattern, 5)->GetSceneObject()->Name(), "nailsalon_pattern_005");
}

TEST_F(QzNailControlTest, CollidersSitOnTheNailRingAndBraceletBones)
{
    InitColliders();
    NailColliderControl* colliders = m_control->ColliderControl();
    EXPECT_EQ(m_hand->GetComponent<NailColliderControl>(), colliders);
    struct Row {
        NailCategory category;
        size_t count;
        float radius;
    };
    // There are ten ring bones but five ring colliders, one per finger. Polish has none, so its
    // radius is never compared.
    for (const Row& row : {Row{NailCategory::Shape, 5, 0.005f}, Row{NailCategory::Pattern, 5, 0.005f},
                           Row{NailCategory::Rhinestone, 5, 0.005f}, Row{NailCategory::Ring, 5, 0.005f},
                           Row{NailCategory::Bracelets, 1, 0.02f}, Row{NailCategory::Polish, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.category));
        const auto list = colliders->GetColliderList(row.category);
        ASSERT_EQ(list.size(), row.count);
        for (NailItemTag* tag : list) {
            EXPECT_EQ(tag->texture_index, 0);
            ASSERT_TRUE(tag->m_collider);
            EXPECT_EQ(static_cast<Engine::SphereCollider*>(tag->m_collider.Get())->Radius(), row.radius);
        }
    }
    NailItemTag* nail = colliders->GetColliderTag(NailCategory::Shape, 3);
    EXPECT_EQ(nail->GetSceneObject()->GetTransform().Parent()->GetSceneObject().Name(), "nail_003");
    EXPECT_EQ(nail->GetSceneObject()->Name(), "nailsalon_shape_003");
    EXPECT_EQ(colliders->GetColliderTag(NailCategory::Ring, 4)->GetSceneObject()->GetTransform().Parent(),
              colliders->GetRingRoot(4));
    // The bracelet collider is tagged 1, whereas a worn accessory is looked up at 0.
    EXPECT_EQ(colliders->GetColliderTag(NailCategory::Bracelets, 1)->GetSceneObject()->GetTransform().Parent(),
              colliders->AccessoryTransform());
    for (int bone = 1; bone <= 10; ++bone)
        EXPECT_NE(colliders->GetRingRoot(bone), nullptr) << bone;
    // Ring bones run from 1 to 10, and a number outside that range gives null.
    EXPECT_EQ(colliders->GetRingRoot(11), nullptr);
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty());

    // Every bone sits at the hand's origin here, so a tap there finds the first tag of the category.
    AddCamera();
    EXPECT_EQ(colliders->GetTouchCollider(NailCategory::Ring, Centre()),
              colliders->GetColliderTag(NailCategory::Ring, 1));
    // This point lies near a corner of the screen, away from the bones gathered at its centre.
    EXPECT_EQ(colliders->GetTouchCollider(NailCategory::Ring, {1, 1, 0}), nullptr);
    EXPECT_EQ(colliders->GetTouchCollider(NailCategory::Polish, Centre()), nullptr);

    colliders->Clear();
    Step();
    EXPECT_TRUE(colliders->GetColliderList(NailCategory::Shape).empty());
    // Clear takes away the collider objects but leaves the bones, so the ring root is still there
    // to be asked.
    EXPECT_EQ(colliders->GetRingRoot(4)->ChildCount(), 0);
}

// Uses a second hand with three bones left out. The control never receives a role or shapes, which
// shows that the colliders depend on the skeleton alone.
TEST_F(QzNailControlTest, MissingBonesAreLoggedAndSkipped)
{
    Engine::SceneObject* other = Engine::SceneObject::Create("other_hand");
    Engine::Transform* root = BuildSkeleton(other->GetTransform(), {"nail_004", "ring_009", "bracelets_01"});
    auto* control = other->AddComponent<QzNailControl>();
    control->InitCollider(root);
    control->ColliderControl()->InitColliderDict(nullptr);
    NailColliderControl* colliders = control->ColliderControl();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "lost : ring_009"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "lost : bracelets_01"));
    // A lost nail bone is logged with its whole path, the ring and bracelet bones with their name.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "lost : " + NailColliderControl::NailPaths[3]));
    EXPECT_EQ(colliders->GetColliderList(NailCategory::Shape).size(), 4u);
    EXPECT_EQ(colliders->GetColliderTag(NailCategory::Shape, 4), nullptr);
    // One ring collider is absent although ring_004 was found, so a finger with missing bones can
    // lose its ring collider while its first ring root still resolves.
    EXPECT_EQ(colliders->GetColliderList(NailCategory::Ring).size(), 4u);
    EXPECT_TRUE(colliders->GetColliderList(NailCategory::Bracelets).empty());
    EXPECT_EQ(colliders->GetRingRoot(9), nullptr);
    EXPECT_NE(colliders->GetRingRoot(4), nullptr);
}

// The brush starts at 60 and changes with the hand state. In both rows the spacing is half the
// size: 20 with 10 when open, 40 with 20 when closed.
TEST_F(QzNailControlTest, EachShapeGetsAPaintKitWhoseBrushFollowsTheHand)
{
    m_control->InitPaintDict();
    for (int finger = 1; finger <= 5; ++finger)
        ASSERT_NE(m_control->GetPaintKit(finger), nullptr) << finger;
    EXPECT_EQ(m_control->GetPaintKit(0), nullptr);
    EXPECT_EQ(m_control->GetPaintKit(1)->CurrentBrush->Size().x, 60.0f);
    struct Row {
        Game::NailHandState state;
        float size, spacing;
    };
    for (const Row& row : {Row{Game::NailHandState::Open, 20, 10}, Row{Game::NailHandState::Close, 40, 20}}) {
        m_control->SetHandState(row.state);
        EXPECT_EQ(m_control->HandState(), row.state);
        EXPECT_EQ(m_control->GetPaintKit(5)->CurrentBrush->Size().x, row.size);
        EXPECT_EQ(m_control->GetPaintKit(5)->CurrentBrush->PointMaxSpacing().x, row.spacing);
    }
    m_control->ClearPaintData();
    EXPECT_EQ(m_control->GetPaintKit(1), nullptr);
}

TEST_F(QzNailControlTest, BrushPaintsAndClearsOnlyTheShapeUnderThePointer)
{
    AddCamera();
    // Only finger 2's shape has a surface, a square facing the camera.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This winding turns both triangles towards negative z, where the camera stands.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    m_control->GetItem(NailCategory::Shape, 2)->Renderer()->SetSharedMesh(mesh);
    // The mesh was set after the shape was made, so the collider is updated before anything is
    // aimed at it.
    m_control->UpdateCollider();
    m_control->InitPaintDict();
    m_control->SetPaintPattern(NailCategory::Pattern, 1);
    // Cleared so that a true value further down can come only from Paint.
    m_role.m_Modified = false;

    const Engine::Vector3 centre = Centre();
    int painted = 0;
    // A stroke that hits no shape must neither run the callback nor mark the role as changed.
    m_control->Paint({1, 1, 0}, [&painted] { ++painted; });
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(m_role.m_Modified);
    m_control->Paint(centre, [&painted] { ++painted; });
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(m_role.m_Modified);
    for (int finger = 1; finger <= 5; ++finger)
        EXPECT_EQ(m_control->GetItem(NailCategory::Shape, finger)->IsPatterned, finger == 2) << finger;

    std::vector<int> cleared;
    m_control->RemovePolish(centre, [&cleared](int finger) { cleared.push_back(finger); });
    EXPECT_EQ(cleared, std::vector<int>{2});
    EXPECT_FALSE(m_control->GetItem(NailCategory::Shape, 2)->IsPatterned);
    // The first pass cleared the patterned flag, so the same finger is not reported again and the
    // count stays at one.
    m_control->RemovePolish(centre, [&cleared](int finger) { cleared.push_back(finger); });
    EXPECT_EQ(cleared.size(), 1u);
}

} // namespace

namespace {

// Installs no loader of its own, so its models come from the real assets.
class ShippedHandTest : public Testing::EngineTest {};

// The shipped hand and nail models: the hand carries every bone the colliders look for, and a
// set-up on it wears five plain shapes with three material slots each.
TEST_F(ShippedHandTest, HandAndShapesLoadWithEveryBone)
{
    Engine::SceneObject* hand =
        Quorvane::WeppLoad::Instantiate("hand_001", nullptr, Quorvane::WeppLoad::TransStayOption::Non);
    ASSERT_NE(hand, nullptr);
    // The control sits on an object apart from the hand. It finds the bones through the transform
    // passed to InitCollider, so it need not be on the hand itself.
    Engine::SceneObject* root = Engine::SceneObject::Create("nail_root");
    auto* control = root->AddComponent<QzNailControl>();
    RecordingRole role;
    control->InitCharacter(&role);
    control->InitCollider(&hand->GetTransform());
    control->ColliderControl()->InitColliderDict(nullptr);
    Step();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();
    NailColliderControl* colliders = control->ColliderControl();
    EXPECT_EQ(colliders->GetColliderList(NailCategory::Shape).size(), 5u);
    EXPECT_EQ(colliders->GetColliderList(NailCategory::Ring).size(), 5u);
    EXPECT_EQ(colliders->GetColliderList(NailCategory::Bracelets).size(), 1u);
    for (int bone = 1; bone <= 10; ++bone)
        EXPECT_NE(colliders->GetRingRoot(bone), nullptr) << bone;
    for (int finger = 1; finger <= 5; ++finger) {
        Engine::SkinnedMeshRenderer* renderer = control->GetItem(NailCategory::Shape, finger)->Renderer();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->SharedMaterials().size(), 3u);
    }
    // Every other shape letter, ring and bracelet loads too.
    for (int texture = 2; texture <= 6; ++texture)
        control->SetShape(3, texture, true);
    for (int texture = 1; texture <= 12; ++texture) {
        control->SetRing(2, texture);
        control->SetAccessory(0, texture);
    }
    Step();
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();
    // Finger 2 also uses bone 2 + 5 = 7, and 12 was the last ring the loop put on.
    EXPECT_EQ(control->GetItem(NailCategory::Ring, 7)->GetSceneObject()->Name(), "ring_012(Clone)");
}

} // namespace
