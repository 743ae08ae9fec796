#include "framework/core/SceneGraphExtensions.h"

#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

struct IMarker {
    virtual ~IMarker() = default;
};
class Marker : public Engine::Component, public IMarker {};
class Other : public Engine::Component {};

class SceneGraphTest : public Testing::EngineTest {
protected:
    Engine::SceneObject* Make(const char* name, Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->GetTransform().SetParent(&parent->GetTransform(), false);
        return object;
    }
    static std::vector<std::string> Names(auto walk)
    {
        std::vector<std::string> names;
        for (Engine::Transform* t : walk)
            names.push_back(t->GetSceneObject().Name());
        return names;
    }
};

TEST_F(SceneGraphTest, DepthFirstWalkPutsTheLastSiblingFirst)
{
    auto* r = Make("R");
    auto* a = Make("A", r);
    Make("B", r);
    Make("C", a);
    EXPECT_THAT(Names(TransformExtensions::DFS(r->GetTransform())), ElementsAre("R", "B", "A", "C"));
    EXPECT_THAT(Names(TransformExtensions::SelectSubtree(a->GetTransform())), ElementsAre("A", "C"));
    EXPECT_THAT(Names(TransformExtensions::GetChildren(r->GetTransform())), ElementsAre("A", "B"));
}

TEST_F(SceneGraphTest, WalksSeeChildrenAddedBelowNodesNotYetReached)
{
    auto* r = Make("R");
    auto* a = Make("A", r);
    std::vector<std::string> names;
    for (Engine::Transform* t : TransformExtensions::DFS(r->GetTransform())) {
        names.push_back(t->GetSceneObject().Name());
        if (t == &r->GetTransform())
            Make("Late", a);
    }
    EXPECT_THAT(names, ElementsAre("R", "A", "Late"));
}

TEST_F(SceneGraphTest, FindNodeAndGetPath)
{
    auto* r = Make("R");
    auto* a = Make("A", r);
    auto* deep = Make("X", a);
    Make("X", r);
    EXPECT_EQ(TransformExtensions::FindNode(r->GetTransform(), "X", false), nullptr);
    EXPECT_EQ(TransformExtensions::FindNode(r->GetTransform(), "X", true), &deep->GetTransform());
    EXPECT_EQ(TransformExtensions::FindNode(r->GetTransform(), "R", false), &r->GetTransform());
    EXPECT_EQ(TransformExtensions::FindNode(r->GetTransform(), "none", true), nullptr);
    EXPECT_EQ(TransformExtensions::GetPath(r->GetTransform()), "R\n");
    EXPECT_EQ(TransformExtensions::GetPath(deep->GetTransform()), "R\n\tA\n\t\tX\n");
    EXPECT_EQ(&TransformExtensions::GetRoot(deep->GetTransform()), &r->GetTransform());
}

TEST_F(SceneGraphTest, ComponentsInSubtreeFollowTheWalk)
{
    auto* r = Make("R");
    auto* a = Make("A", r);
    auto* b = Make("B", r);
    auto* first = a->AddComponent<Marker>();
    auto* second = a->AddComponent<Marker>();
    auto* onB = b->AddComponent<Marker>();
    r->AddComponent<Other>();
    std::vector<Marker*> found;
    for (Marker* m : TransformExtensions::GetComponentnsInSubtree<Marker>(r->GetTransform()))
        found.push_back(m);
    EXPECT_THAT(found, ElementsAre(onB, first, second));
}

TEST_F(SceneGraphTest, RemoveAllChildrenIsDeferred)
{
    auto* r = Make("R");
    Make("A", r);
    Make("B", r);
    TransformExtensions::RemoveAllChildren(r->GetTransform());
    EXPECT_EQ(r->GetTransform().ChildCount(), 2);
    Step();
    EXPECT_EQ(r->GetTransform().ChildCount(), 0);
}

TEST_F(SceneGraphTest, AlignLocalToStopsWhereShapesDiffer)
{
    auto* target = Make("T");
    auto* tChild = Make("t1", target);
    Make("t1a", tChild);
    auto* source = Make("S");
    auto* sChild = Make("s1", source);
    Make("s1a", sChild);
    Make("s1b", sChild);
    source->GetTransform().SetLocalPosition({1, 2, 3});
    sChild->GetTransform().SetLocalScale({2, 2, 2});
    sChild->GetTransform().GetChild(0)->SetLocalPosition({9, 9, 9});
    TransformExtensions::AlignLocalTo(target->GetTransform(), source->GetTransform());
    EXPECT_EQ(target->GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(tChild->GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(tChild->GetTransform().GetChild(0)->LocalPosition(), Engine::Vector3(0, 0, 0));
}

TEST_F(SceneGraphTest, MoveToLayerChangesTheSubtreeOnly)
{
    auto* top = Make("Top");
    auto* r = Make("R", top);
    auto* a = Make("A", r);
    auto* c = Make("C", a);
    GameObjectExtensions::MoveToLayer(*r, 5);
    EXPECT_EQ(top->Layer(), 0);
    EXPECT_EQ(r->Layer(), 5);
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_EQ(c->Layer(), 5);
}

TEST_F(SceneGraphTest, ComponentLookups)
{
    auto* r = Make("R");
    auto* a = Make("A", r);
    auto* grandchild = Make("G", a);
    grandchild->AddComponent<Marker>();
    EXPECT_EQ(GameObjectExtensions::GetComponentInImmediateChildren<Marker>(*r), nullptr);
    auto* onA = a->AddComponent<Marker>();
    EXPECT_EQ(GameObjectExtensions::GetComponentInImmediateChildren<Marker>(*r), onA);
    EXPECT_EQ(GameObjectExtensions::GetComponentOrInterface<IMarker>(*a), onA);
    EXPECT_EQ(GameObjectExtensions::GetComponentOrInterface<IMarker>(*r), nullptr);
    EXPECT_EQ(GameObjectExtensions::AddMissingComponent<Marker>(*a), onA);
    EXPECT_NE(GameObjectExtensions::AddMissingComponent<Other>(*a), nullptr);
    EXPECT_EQ(a->GetComponents<Other>().size(), 1u);
}

TEST_F(SceneGraphTest, CreateComponentObjectNamesAndKeeps)
{
    auto* kept = ComponentUtils::CreateComponentObject<Marker>(true);
    EXPECT_EQ(kept->GetSceneObject()->Name(), "Marker");
    EXPECT_EQ(kept->GetSceneObject()->GetScene(), Runtime().PersistentScene());
    auto* named = ComponentUtils::CreateComponentObject<Marker>(false, "Named");
    EXPECT_EQ(named->GetSceneObject()->Name(), "Named");
    EXPECT_NE(named->GetSceneObject()->GetScene(), Runtime().PersistentScene());
}

TEST(RuntimePlatformExtensions, IsEditorOnlyForTheTwoEditorIds)
{
    EXPECT_TRUE(RuntimePlatformExtensions::IsEditor(Engine::RuntimePlatform::OSXEditor));
    EXPECT_TRUE(RuntimePlatformExtensions::IsEditor(Engine::RuntimePlatform::WindowsEditor));
    EXPECT_FALSE(RuntimePlatformExtensions::IsEditor(Engine::RuntimePlatform::OSXPlayer));
    EXPECT_FALSE(RuntimePlatformExtensions::IsEditor(Engine::RuntimePlatform::LinuxEditor));
}

} // namespace
