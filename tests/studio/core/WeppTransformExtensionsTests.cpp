// One-coordinate position edits, deferred removal of children, and layers over a sub-tree.

#include "engine/scene/SceneObject.h"
#include "studio/core/WeppTransformExtensions.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Checks helpers that edit a transform and the objects below it. Position edits are run from a
// table, each against the local and the world position it should leave. Removal and layers are
// tried on small hierarchies built in the tests, where a frame has to be stepped before removed
// children are gone.
class WeppTransformExtensionsTest : public Testing::EngineTest {};

TEST_F(WeppTransformExtensionsTest, PositionEditsChangeOneCoordinateOrAddAnOffset)
{
    struct Case {
        const char* name;
        std::function<void(Transform&)> edit;
        // Both positions are listed because an edit in one space shows up in the other: Set_X to 0
        // in the world means local x -10 under a parent at 10.
        Vector3 local;
        Vector3 world;
    };
    // The object sits at local (1, 2, 3) under a parent at (10, 0, 0).
    const Case cases[] = {
        {"SetLocal_Y", [](Transform& t) { WeppTransformExtensions::SetLocal_Y(t, 5); }, {1, 5, 3}, {11, 5, 3}},
        {"Set_X", [](Transform& t) { WeppTransformExtensions::Set_X(t, 0); }, {-10, 2, 3}, {0, 2, 3}},
        {"Set_Z", [](Transform& t) { WeppTransformExtensions::Set_Z(t, -4); }, {1, 2, -4}, {11, 2, -4}},
        {"Add_Z", [](Transform& t) { WeppTransformExtensions::Add_Z(t, -1); }, {1, 2, 2}, {11, 2, 2}},
        {"Add",
         [](Transform& t) {
             WeppTransformExtensions::Add(t, {1, 1, 1});
         },
         {2, 3, 4},
         {12, 3, 4}},
        {"AddLocal_X", [](Transform& t) { WeppTransformExtensions::AddLocal_X(t, 2); }, {3, 2, 3}, {13, 2, 3}},
        {"AddLocal",
         [](Transform& t) {
             WeppTransformExtensions::AddLocal(t, {0, -2, 1});
         },
         {1, 0, 4},
         {11, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new pair of objects, so no edit builds on the one before.
        SceneObject* parent = SceneObject::Create("Parent");
        // The parent is only moved, neither turned nor scaled, so world is local plus (10, 0, 0).
        parent->GetTransform().SetPosition({10, 0, 0});
        SceneObject* child = SceneObject::Create("Child");
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        child->GetTransform().SetLocalPosition({1, 2, 3});
        child->GetTransform().SetLocalEulerAngles({0, 0, 0});
        c.edit(child->GetTransform());
        EXPECT_EQ(child->GetTransform().LocalPosition(), c.local);
        EXPECT_EQ(child->GetTransform().Position(), c.world);
    }
}

TEST_F(WeppTransformExtensionsTest, RemovedChildrenStillCountUntilTheEndOfTheFrame)
{
    SceneObject* list = SceneObject::Create("List");
    for (int i = 0; i < 3; ++i)
        SceneObject::Create("Item")->GetTransform().SetParent(&list->GetTransform());
    WeppTransformExtensions::RemoveAllChildren(list->GetTransform());
    // Destruction waits for the end of the frame. Code that refills a list right after clearing it
    // must not take this count for the number of new items.
    EXPECT_EQ(list->GetTransform().ChildCount(), 3);
    Step();
    EXPECT_EQ(list->GetTransform().ChildCount(), 0);
}

TEST_F(WeppTransformExtensionsTest, ChildLayersReachEveryLevelAndSelfOnlyWhenAsked)
{
    SceneObject* root = SceneObject::Create("Role");
    SceneObject* body = SceneObject::Create("Body");
    SceneObject* hand = SceneObject::Create("Hand");
    body->GetTransform().SetParent(&root->GetTransform());
    hand->GetTransform().SetParent(&body->GetTransform());

    WeppTransformExtensions::SetChildLayer(root->GetTransform(), 8);
    // The root keeps the default layer 0, since this call starts at its children.
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_EQ(body->Layer(), 8);
    EXPECT_EQ(hand->Layer(), 8);

    WeppTransformExtensions::SetSelfAndChildLayer(root->GetTransform(), 5);
    EXPECT_EQ(root->Layer(), 5);
    // The hand is two levels below the root, so a walk over direct children alone would miss it.
    EXPECT_EQ(hand->Layer(), 5);
}

} // namespace
