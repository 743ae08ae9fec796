/*
 * Checks how the pool hands out, takes back and destroys instances of a template, which
 * ObjectPool::Of turns into the key for each call. Ref goes false once its object is destroyed,
 * and destruction is checked after a Step.
 */
#include "framework/scenes/ObjectPool.h"
#include "tests/framework/scenes/ScenesTest.h"

using namespace Vostrel;

namespace {

class ObjectPoolTest : public Testing::ScenesTest {
protected:
    void SetUp() override
    {
        ScenesTest::SetUp();
        pool = Engine::SceneObject::Create("Pool")->AddComponent<ObjectPool>();
        templ = Engine::SceneObject::Create("Template");
    }
    ObjectPool* pool = nullptr;
    Engine::SceneObject* templ = nullptr;
};

TEST_F(ObjectPoolTest, TheFirstReleasedInstanceComesBackFirst)
{
    Engine::SceneObject* x = pool->Allocate(ObjectPool::Of(templ));
    Engine::SceneObject* y = pool->Allocate(ObjectPool::Of(templ));
    pool->Release(x);
    pool->Release(y);
    EXPECT_FALSE(x->ActiveSelf());
    // Reuse is first in, first out: x was released before y, so it is handed out before y.
    EXPECT_EQ(pool->Allocate(ObjectPool::Of(templ)), x);
    EXPECT_EQ(pool->Allocate(ObjectPool::Of(templ)), y);
    EXPECT_TRUE(x->ActiveSelf());
}

TEST_F(ObjectPoolTest, PlacementIsLocalForANewInstanceAndWorldForAReusedOne)
{
    // Moving the pool off the origin keeps local and world positions apart: for a child of the
    // pool, local (1, 2, 3) is (11, 2, 3) in the world.
    pool->GetTransform().SetPosition({10, 0, 0});
    const Engine::Vector3 place{1, 2, 3};
    Engine::SceneObject* made = pool->Allocate(ObjectPool::Of(templ), place, Engine::Quaternion::Identity());
    EXPECT_EQ(made->GetTransform().LocalPosition(), place);
    pool->Release(made);
    Engine::SceneObject* reused = pool->Allocate(ObjectPool::Of(templ), place, Engine::Quaternion::Identity());
    EXPECT_EQ(reused, made);
    EXPECT_EQ(reused->GetTransform().Position(), place);
}

TEST_F(ObjectPoolTest, ListsAndRemovalKeepHandedOutInstancesUntilReleased)
{
    EXPECT_FALSE(pool->IsInPool(ObjectPool::Of(templ)));
    Engine::Ref<Engine::SceneObject> out(pool->Allocate(ObjectPool::Of(templ)));
    EXPECT_TRUE(pool->IsInPool(ObjectPool::Of(templ)));
    pool->RemoveFromPool(ObjectPool::Of(templ));
    Step();
    EXPECT_TRUE(out);
    // The template's list is gone by now, so the released instance is destroyed instead of being
    // kept for reuse.
    pool->Release(out.Get());
    Step();
    EXPECT_FALSE(out);
}

TEST_F(ObjectPoolTest, FillingMakesInactiveChildrenAndStrangersAreDestroyed)
{
    pool->AddToPool(ObjectPool::Of(templ), 3);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pool->GetTransform().GetChild(i)->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(pool->IsInstanceAllocated(&pool->GetTransform().GetChild(i)->GetSceneObject()));
    }
    Engine::Ref<Engine::SceneObject> stranger(Engine::SceneObject::Create("Stranger"));
    // The pool never handed this object out, and releasing it destroys it.
    pool->Release(stranger.Get());
    Step();
    EXPECT_FALSE(stranger);
}

} // namespace
