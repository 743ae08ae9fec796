#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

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
    ExpectNear(a->GetTransform().LocalPosition(), {-2.5f, 0, 0});
    ExpectNear(a->GetTransform().LossyScale(), {1, 1, 1});

    SceneObject* b = SceneObject::Create("B");
    b->GetTransform().SetLocalPosition({1, 0, 0});
    b->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(b->GetTransform().LocalPosition(), {1, 0, 0});
    ExpectNear(b->GetTransform().Position(), {10, 0, -2});
    // Point and direction transforms are inverse of each other.
    Vector3 p{3, -4, 7};
    ExpectNear(b->GetTransform().InverseTransformPoint(b->GetTransform().TransformPoint(p)), p);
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
    EXPECT_EQ(root->GetTransform().Find("Deep"), nullptr);
    EXPECT_EQ(root->GetTransform().FindDeep("Deep"), &deep->GetTransform());
    EXPECT_EQ(&deep->GetTransform().Root(), &root->GetTransform());
    kids[0]->GetTransform().SetSiblingIndex(1000);
    EXPECT_EQ(root->GetTransform().GetChild(0)->GetSceneObject().Name(), "B");
    EXPECT_EQ(root->GetTransform().GetChild(2)->GetSceneObject().Name(), "A");
    EXPECT_EQ(root->GetTransform().GetChild(3), nullptr);
    // A parent inside the object's own subtree is refused.
    root->GetTransform().SetParent(&deep->GetTransform());
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "own descendant"));
    // Inactive parents make children inactive in the hierarchy.
    kids[1]->SetActive(false);
    EXPECT_TRUE(deep->ActiveSelf());
    EXPECT_FALSE(deep->ActiveInHierarchy());
    EXPECT_EQ(SceneObject::Find("Deep"), nullptr);
}

TEST(Rotation, EulerAnglesRoundTrip)
{
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}, {90, 30, 0}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_TRUE(back == q) << q.EulerAngles();
    }
    // Z first, then X, then Y: a yaw of 90 turns forward to the right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::Forward(), {1, 0, 0});
}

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
