// Snapshots, lowest common ancestors, printing, cloning and visiting a tree of transforms.

#include "framework/core/Retainer.h"
#include "framework/core/TreeUtilities.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::SceneObject;
using Engine::Transform;

namespace {

class TreeTest : public Testing::EngineTest {
protected:
    Transform& Node(const std::string& name, Transform* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name);
        if (parent)
            object->GetTransform().SetParent(parent, false);
        return object->GetTransform();
    }
    std::vector<std::string> Names(const std::vector<Transform*>& nodes)
    {
        std::vector<std::string> names;
        for (Transform* t : nodes)
            names.push_back(t ? t->GetSceneObject().Name() : "(null)");
        return names;
    }
};

// R(A(C, D), B)
TEST_F(TreeTest, TheLowestCommonAncestorComesFromTheEulerTour)
{
    Transform& r = Node("R");
    Transform& a = Node("A", &r);
    Transform& c = Node("C", &a);
    Transform& d = Node("D", &a);
    Transform& b = Node("B", &r);
    Transform& outside = Node("X");
    LCAFinder finder(r);

    EXPECT_THAT(Names(finder.EulerianPath()), testing::ElementsAre("R", "A", "C", "A", "D", "A", "R", "B", "R"));
    EXPECT_EQ(Names(TreeUtils::GetEulerianPath(r)), Names(finder.EulerianPath()));
    struct Case {
        Transform* x;
        Transform* y;
        Transform* lca;
    } cases[] = {{&c, &d, &a}, {&d, &c, &a}, {&c, &b, &r}, {&a, &d, &a}, {&c, &c, &c}, {&outside, &c, nullptr}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x->GetSceneObject().Name() + "," + k.y->GetSceneObject().Name());
        EXPECT_EQ(finder.FindLCA(k.x, k.y), k.lca);
    }
    EXPECT_EQ(finder.FindLCA(std::vector<Transform*>{}), nullptr);
    EXPECT_EQ(finder.FindLCA(std::vector<Transform*>{&outside}), &outside);
    EXPECT_EQ(finder.FindLCA(std::vector<Transform*>{&c, &d, &b}), &r);
    EXPECT_EQ(finder.FindLCA(&c, nullptr), nullptr);
}

TEST_F(TreeTest, ASnapshotIndexesNamesAndALaterSiblingOfTheSameNameWins)
{
    Transform& r = Node("R");
    Transform& first = Node("Twin", &r);
    Node("Inner", &first);
    Transform& second = Node("Twin", &r);
    Node("B", &r);
    TreeSnapshot snapshot(r);

    EXPECT_FALSE(snapshot.Contains(&first));
    EXPECT_FALSE(snapshot.Contains(std::string("Inner")));
    EXPECT_TRUE(snapshot.Contains(&second));
    EXPECT_TRUE(snapshot.Contains(std::string("Twin")));
    EXPECT_EQ(snapshot["Twin"]->Root(), &second);
    EXPECT_EQ(snapshot["Nope"], nullptr);
    EXPECT_EQ(snapshot.ToString(), " R\n\t Twin\n\t B\n");

    Node("Later", &r);
    EXPECT_FALSE(snapshot.Contains(std::string("Later"))) << "taken once";
    EXPECT_EQ(SkeletonUtils::PrintSkeleton(r), " R\n\t Twin\n\t\t Inner\n\t Twin\n\t B\n\t Later\n");
}

// R(A(C), B), with A destroyed after indexing.
TEST_F(TreeTest, IndexesKeptAcrossFramesForgetDestroyedNodes)
{
    Transform& r = Node("R");
    Transform& a = Node("A", &r);
    Transform* c = &Node("C", &a);
    Transform& b = Node("B", &r);
    LCAFinder finder(r);
    TreeSnapshot snapshot(r);

    Engine::Object::Destroy(&a.GetSceneObject());
    Step();

    EXPECT_EQ(finder.FindLCA(c, &b), nullptr) << "a destroyed node is no longer in the tree";
    EXPECT_EQ(finder.FindLCA(&r, &b), &r);
    EXPECT_THAT(Names(finder.EulerianPath()), testing::ElementsAre("R", "(null)", "(null)", "(null)", "R", "B", "R"));
    EXPECT_FALSE(snapshot.Contains(c));
    EXPECT_TRUE(snapshot.Contains(&b));
    EXPECT_EQ(snapshot["A"]->Root(), nullptr);
    EXPECT_EQ(snapshot.ToString(), " R\n\t A\n\t\t C\n\t B\n") << "names as taken";
}

TEST_F(TreeTest, CloningVisitingAndRetaining)
{
    Transform& r = Node("R");
    Node("A", &r);
    Node("B", &r);

    Transform* copy = TreeOperations::Clone(&r, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSceneObject().Name(), "R(Clone)");
    EXPECT_EQ(copy->ChildCount(), 2);
    EXPECT_EQ(TreeOperations::Clone(&r, true)->GetSceneObject().Name(), "R");
    EXPECT_EQ(TreeOperations::Clone(nullptr, true), nullptr);

    std::vector<std::string> visited;
    TreeVisitor::Visit(r, [&](Transform& t) {
        visited.push_back(t.GetSceneObject().Name());
        return false;
    });
    EXPECT_THAT(visited, testing::ElementsAre("R", "A", "B")) << "a false answer stops nothing";

    Retainer<> retainer;
    auto kept = std::make_shared<int>(5);
    retainer.Retain(kept);
    retainer.Retain(kept);
    EXPECT_EQ(retainer.Count(), 1u);
    std::weak_ptr<int> watch = kept;
    kept.reset();
    EXPECT_FALSE(watch.expired()) << "the retainer keeps it";
}

} // namespace
