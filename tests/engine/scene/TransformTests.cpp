/*
 * Checks how transforms place, order and track objects in a hierarchy, then rotation and colour
 * conversions. World values are compared with ones worked out afresh from the local values up the
 * parent chain, before and after each of a table of edits, so a kept value that was not renewed
 * shows as a difference. A second table checks the lists of changed children in the same way,
 * against what the children's own stamps say. Each case builds a new set of objects and destroys
 * it before the next, since the checks scan all objects that exist.
 */
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

class TransformTest : public Testing::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesAsAsked)
{
    SceneObject* parent = SceneObject::Create("P");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* a = SceneObject::Create("A");
    a->GetTransform().SetPosition({10, 0, 5});
    a->GetTransform().SetParent(&parent->GetTransform(), true);
    ExpectNear(a->GetTransform().Position(), {10, 0, 5});
    // The world offset from the parent is (0, 0, 5). Undoing the yaw of 90 turns it to (-5, 0, 0),
    // and undoing the scale of 2 halves it to -2.5.
    ExpectNear(a->GetTransform().LocalPosition(), {-2.5f, 0, 0});
    ExpectNear(a->GetTransform().LossyScale(), {1, 1, 1});

    SceneObject* b = SceneObject::Create("B");
    b->GetTransform().SetLocalPosition({1, 0, 0});
    b->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(b->GetTransform().LocalPosition(), {1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by the yaw to (0, 0, -2) and then added
    // to the parent's (10, 0, 0).
    ExpectNear(b->GetTransform().Position(), {10, 0, -2});
    // Point and direction transforms are inverse of each other.
    Vector3 p{3, -4, 7};
    ExpectNear(b->GetTransform().InverseTransformPoint(b->GetTransform().TransformPoint(p)), p);
    // The result has length 1 under a parent scaled by 2: directions are rotated but not scaled.
    ExpectNear(b->GetTransform().TransformDirection({0, 0, 1}), {1, 0, 0});
}

TEST_F(TransformTest, HierarchyQueriesAndSiblingOrder)
{
    SceneObject* root = SceneObject::Create("Root");
    std::vector<SceneObject*> kids;
    for (const char* name : {"A", "B", "C"}) {
        kids.push_back(SceneObject::Create(name));
        kids.back()->GetTransform().SetParent(&root->GetTransform());
    }
    SceneObject* deep = SceneObject::Create("Deep");
    deep->GetTransform().SetParent(&kids[1]->GetTransform());

    EXPECT_EQ(root->GetTransform().Find("B/Deep"), &deep->GetTransform());
    // Find follows a path from the direct children, so a deeper object needs its full path.
    // FindDeep searches the whole subtree by name.
    EXPECT_EQ(root->GetTransform().Find("Deep"), nullptr);
    EXPECT_EQ(root->GetTransform().FindDeep("Deep"), &deep->GetTransform());
    EXPECT_EQ(&deep->GetTransform().Root(), &root->GetTransform());
    // An index past the end is clamped to the last place, which leaves the order B, C, A.
    kids[0]->GetTransform().SetSiblingIndex(1000);
    EXPECT_EQ(root->GetTransform().GetChild(0)->GetSceneObject().Name(), "B");
    EXPECT_EQ(root->GetTransform().GetChild(2)->GetSceneObject().Name(), "A");
    EXPECT_EQ(root->GetTransform().GetChild(3), nullptr);
    // A parent inside the object's own subtree is refused.
    root->GetTransform().SetParent(&deep->GetTransform());
    // The refused call leaves the hierarchy as it was and reports an error.
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "own descendant"));
    // Inactive parents make children inactive in the hierarchy.
    kids[1]->SetActive(false);
    // Deactivating a parent leaves the child's own flag alone and changes only its state in the
    // hierarchy, which is also what Find by name goes by.
    EXPECT_TRUE(deep->ActiveSelf());
    EXPECT_FALSE(deep->ActiveInHierarchy());
    EXPECT_EQ(SceneObject::Find("Deep"), nullptr);
}

// The world matrix and rotation worked out from the local values up the parent chain, with
// nothing kept between calls.
Matrix4x4 WalkedWorld(const Transform& t)
{
    Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // The parent's matrix goes on the left, so a point passes through the local transform first
    // and the root's last.
    return t.Parent() ? WalkedWorld(*t.Parent()) * local : local;
}
Quaternion WalkedRotation(const Transform& t)
{
    // Multiplied from the quaternions and not taken out of the matrix, where scales along the
    // chain are mixed in with the rotation.
    return t.Parent() ? WalkedRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

void ExpectWorldAsWalked(const Transform& t)
{
    SCOPED_TRACE(t.GetSceneObject().Name());
    // Inverting the walked matrix gives the expected world-to-local values without relying on
    // anything the transform keeps.
    const Matrix4x4 walked = WalkedWorld(t), inverse = walked.Inverse();
    const Matrix4x4 world = t.LocalToWorldMatrix(), worldToLocal = t.WorldToLocalMatrix();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(world(r, c), walked(r, c), 1e-4f) << r << "," << c;
            EXPECT_NEAR(worldToLocal(r, c), inverse(r, c), 1e-4f) << r << "," << c;
        }
    const Quaternion q = t.Rotation(), walkedQ = WalkedRotation(t);
    // q and -q stand for the same rotation, so the dot product may be 1 or -1, and only its size
    // is compared.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(q, walkedQ)), 1.0f, 1e-5f);
    const Vector3 p{0.5f, -2, 3};
    ExpectNear(t.Position(), walked.MultiplyPoint3x4({}));
    ExpectNear(t.TransformPoint(p), walked.MultiplyPoint3x4(p));
    ExpectNear(t.InverseTransformPoint(p), inverse.MultiplyPoint3x4(p));
    // Directions are checked against the rotation alone, without position or scale.
    ExpectNear(t.TransformDirection(p), walkedQ * p);
}

// World values are kept between queries: every edit of a transform or of anything above it, and
// every move, must show in the next query of each object below.
TEST_F(TransformTest, WorldValuesFollowEveryEditAboveAndEveryMove)
{
    struct Rig {
        Transform *grand, *parent, *child, *grandchild, *other;
    };
    struct Case {
        const char* what;
        void (*edit)(Rig&);
    } cases[] = {
        {"move the parent",
         [](Rig& r) {
             r.parent->SetLocalPosition({4, -1, 2});
         }},
        {"place the parent in the world",
         [](Rig& r) {
             r.parent->SetPosition({-3, 7, 1});
         }},
        {"rotate the grandparent",
         [](Rig& r) {
             r.grand->Rotate({0, 0, 1}, 35);
         }},
        {"turn the grandparent in the world", [](Rig& r) { r.grand->SetRotation(Quaternion::Euler(10, 80, 5)); }},
        {"scale the grandparent",
         [](Rig& r) {
             r.grand->SetLocalScale({2, 0.5f, 3});
         }},
        {"rotate the parent around a point",
         [](Rig& r) {
             r.parent->RotateAround({1, 1, 1}, {0, 1, 0}, 50);
         }},
        {"the parent looks at a point",
         [](Rig& r) {
             r.parent->LookAt({5, 5, -5});
         }},
        {"move the child",
         [](Rig& r) {
             r.child->Translate({1, 2, 3});
         }},
        {"reparent the child keeping its world", [](Rig& r) { r.child->SetParent(r.other, true); }},
        {"reparent the child keeping its locals", [](Rig& r) { r.child->SetParent(r.other, false); }},
        {"reparent the parent", [](Rig& r) { r.parent->SetParent(r.other, false); }},
        {"unparent the parent", [](Rig& r) { r.parent->SetParent(nullptr, false); }},
        {"the grandparent lets go of its children", [](Rig& r) { r.grand->DetachChildren(); }},
        {"reorder the parent among its siblings", [](Rig& r) { r.parent->SetAsLastSibling(); }},
        {"move the other root",
         [](Rig& r) {
             r.other->SetLocalPosition({9, 9, 9});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto make = [](const char* name, Transform* parent, Vector3 p, Vector3 euler, Vector3 scale) {
            Transform& t = SceneObject::Create(name)->GetTransform();
            // Parented before the values are set, so that they are local to that parent.
            t.SetParent(parent, false);
            t.SetLocalPosition(p);
            t.SetLocalEulerAngles(euler);
            t.SetLocalScale(scale);
            return &t;
        };
        Rig rig{};
        rig.grand = make("Grand", nullptr, {1, 2, 3}, {0, 30, 0}, {1, 1, 1});
        rig.parent = make("Parent", rig.grand, {0, 5, 0}, {20, 0, 10}, {2, 2, 2});
        // Gives the parent a sibling, without which making it the last one would change nothing.
        make("Sibling", rig.grand, {1, 0, 0}, {}, {1, 1, 1});
        rig.child = make("Child", rig.parent, {1, 0, -1}, {0, 0, 45}, {1, 3, 1});
        rig.grandchild = make("Grandchild", rig.child, {0, 1, 0}, {5, 5, 5}, {0.5f, 0.5f, 0.5f});
        rig.other = make("Other", nullptr, {-4, 0, 2}, {0, -60, 0}, {1.5f, 1.5f, 1.5f});
        const Transform* all[] = {rig.grand, rig.parent, rig.child, rig.grandchild, rig.other};
        // The query before the edit matters: it fills the kept world values. Without it the later
        // queries would work everything out for the first time, and an edit that fails to renew a
        // kept value would go unnoticed.
        for (const Transform* t : all)
            ExpectWorldAsWalked(*t); // and keeps them
        c.edit(rig);
        // All five are checked whichever one was edited, so both the objects below the edit and
        // those it should leave alone are covered.
        for (const Transform* t : all)
            ExpectWorldAsWalked(*t);
        // The roots are gathered first: destroying one destroys its children, later in the list.
        std::vector<SceneObject*> roots;
        for (SceneObject* o : SceneObject::AllObjects())
            if (!o->GetTransform().Parent())
                roots.push_back(o);
        for (SceneObject* root : roots)
            Object::DestroyImmediate(root);
    }
}

// A pass over what changed visits only the children on their parent's list: after every kind of
// edit, each list holds only the transform's own children, each once, and every child stamped
// since the list was last trimmed or visited every pass; a trim leaves only the latter. The keys
// follow the sibling order.
TEST_F(TransformTest, ListsOfChangedChildrenHoldEveryChildStampedSinceTheTrim)
{
    struct Rig {
        Transform *root, *a, *b, *c, *a1, *other;
    };
    struct Case {
        const char* what;
        // A std::function here, not a plain function pointer, because one case captures the test
        // in order to call Step().
        std::function<void(Rig&)> edit;
    } cases[] = {
        {"nothing", [](Rig&) {}},
        {"a child moved twice",
         [](Rig& r) {
             r.b->SetLocalPosition({1, 0, 0});
             r.b->SetLocalPosition({2, 0, 0});
         }},
        {"a grandchild moved",
         [](Rig& r) {
             r.a1->SetLocalScale({2, 2, 2});
         }},
        {"a moved child taken to another parent",
         [](Rig& r) {
             r.b->SetLocalPosition({1, 0, 0});
             r.b->SetParent(r.other, false);
         }},
        {"a moved child taken out to the root",
         [](Rig& r) {
             r.a1->SetLocalPosition({1, 0, 0});
             r.a1->SetParent(nullptr);
         }},
        {"a moved child destroyed",
         [](Rig& r) {
             r.b->SetLocalPosition({1, 0, 0});
             Object::DestroyImmediate(&r.b->GetSceneObject());
         }},
        {"a child with a moved child destroyed",
         [](Rig& r) {
             r.a1->SetLocalPosition({1, 0, 0});
             Object::DestroyImmediate(&r.a->GetSceneObject());
         }},
        {"a child destroyed at the frame's end",
         [this](Rig& r) {
             Object::Destroy(&r.c->GetSceneObject());
             Step();
         }},
        {"a child made the first sibling", [](Rig& r) { r.c->SetAsFirstSibling(); }},
        {"a child deactivated", [](Rig& r) { r.c->GetSceneObject().SetActive(false); }},
        {"a grandchild visited every pass", [](Rig& r) { r.a1->SetVisitedEveryPass(); }},
        {"a child visited every pass taken to another parent",
         [](Rig& r) {
             r.c->SetVisitedEveryPass();
             // Trimming both lists after the flag is set leaves C listed under Root only because
             // it is visited every pass. The move must then take it off Root's list and put it on
             // Other's with no earlier stamp to help.
             for (Transform* t : {r.root, r.other})
                 t->TrimChangedChildren(Transform::BeginChangePass());
             r.c->SetParent(r.other, false);
         }},
        {"the root lets go of its children", [](Rig& r) { r.root->DetachChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto make = [](const char* name, Transform* parent) {
            Transform& t = SceneObject::Create(name)->GetTransform();
            t.SetParent(parent, false);
            return &t;
        };
        Rig rig{};
        rig.root = make("Root", nullptr);
        rig.a = make("A", rig.root);
        rig.b = make("B", rig.root);
        rig.c = make("C", rig.root);
        rig.a1 = make("A1", rig.a);
        rig.other = make("Other", nullptr);
        make("O1", rig.other);
        // Gathered anew on each call, because the edits destroy objects and pointers kept from
        // before would dangle.
        auto everyTransform = [] {
            std::vector<Transform*> all;
            for (SceneObject* o : SceneObject::AllObjects(true))
                all.push_back(&o->GetTransform());
            return all;
        };
        // Building the objects counts as change too. Starting a pass and trimming every list to it
        // leaves the edit as the only source of entries in the first round.
        uint64_t since = Transform::BeginChangePass();
        for (Transform* t : everyTransform())
            t->TrimChangedChildren(since);
        c.edit(rig);
        // The first round checks the lists as the edit left them. The second trims them to a new
        // pass, after which only children visited every pass may remain.
        for (bool trimmed : {false, true}) {
            if (trimmed) {
                since = Transform::BeginChangePass();
                for (Transform* t : everyTransform())
                    t->TrimChangedChildren(since);
            }
            for (Transform* t : everyTransform()) {
                SCOPED_TRACE(t->GetSceneObject().Name() + (trimmed ? ", trimmed" : ""));
                std::vector<const Transform*> children;
                for (int i = 0; i < t->ChildCount(); ++i)
                    children.push_back(t->GetChild(i));
                // The list's entries are compared, not followed: one left behind may be gone.
                std::vector<const Transform*> listed(t->ChangedChildren().begin(), t->ChangedChildren().end());
                std::vector<const Transform*> expected;
                // The comparison with the pass is strict, so a stamp equal to it counts as already
                // dealt with.
                for (const Transform* child : children)
                    if (child->VisitedEveryPass() || (!trimmed && child->SubtreeChangedAt() > since))
                        expected.push_back(child);
                // Catches an entry left behind by a child that moved away or was destroyed. An
                // entry listed twice passes here and is caught by the matcher below, which pairs
                // each entry with one expected child.
                for (const Transform* entry : listed)
                    EXPECT_EQ(std::count(children.begin(), children.end(), entry), 1) << "not a child";
                EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(expected));
                // Keys are read only after this call. They must rise strictly from one sibling to
                // the next but need not be consecutive.
                t->KeepChildOrder();
                for (size_t i = 1; i < children.size(); ++i)
                    EXPECT_LT(children[i - 1]->SiblingKey(), children[i]->SiblingKey());
            }
        }
        std::vector<SceneObject*> roots;
        for (SceneObject* o : SceneObject::AllObjects(true))
            if (!o->GetTransform().Parent())
                roots.push_back(o);
        // Destroyed at once and not at the end of a frame, because the next case gathers every
        // existing object without a step in between.
        for (SceneObject* root : roots)
            Object::DestroyImmediate(root);
    }
}

TEST(Rotation, EulerAnglesRoundTrip)
{
    // Includes angles past 180 and a pitch of 90, where yaw and roll turn about the same axis and
    // many angle triples give one rotation.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}, {90, 30, 0}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Rotations are compared, not angles, since the angles that come back may differ from
        // those put in and still mean the same turn.
        EXPECT_TRUE(back == q) << q.EulerAngles();
    }
    // Z first, then X, then Y: a yaw of 90 turns forward to the right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::Forward(), {1, 0, 0});
}

// Inputs outside 0 to 1 clamp to the ends: -1 gives 0 and 7 gives 255. Of the ties, 2.5 is the one
// that tells the rules apart, as rounding halves up would give 3, while 127.5 and 1.5 go up under
// both.
TEST(ColorConversion, FloatToByteClampsAndRoundsHalfToEven)
{
    struct Case {
        float in;
        uint8_t out;
    };
    // 0.5 * 255 = 127.5 rounds to the even 128; 1.5/255 * 255 = 1.5 rounds to 2; 2.5 to 2.
    const Case cases[] = {{-1.0f, 0},      {0.0f, 0},   {0.5f, 128}, {1.5f / 255, 2},
                          {2.5f / 255, 2}, {1.0f, 255}, {7.0f, 255}};
    for (const Case& c : cases)
        EXPECT_EQ(Color32::FromFloat(c.in), c.out) << c.in;
}

} // namespace
