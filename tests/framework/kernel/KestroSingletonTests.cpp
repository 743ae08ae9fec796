// The scene-component singleton: found, made once, and made again after its scene is gone.

#include "framework/kernel/KestroSingleton.h"
#include "tests/support/EngineTest.h"

#include "engine/scene/SceneManager.h"

namespace {

class DateGameObserverRandomDress : public Vostrel::KestroSingleton<DateGameObserverRandomDress> {};
const Engine::TypeRegistrar<DateGameObserverRandomDress, Engine::Component> s_type("DateGameObserverRandomDress");

class KestroSingletonTest : public Testing::EngineTest {};

TEST_F(KestroSingletonTest, FindsAnActiveComponentOrMakesOneObjectNamedAfterItsType)
{
    auto* made = DateGameObserverRandomDress::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetSceneObject()->Name(), "DateGameObserverRandomDress");
    EXPECT_EQ(DateGameObserverRandomDress::Instance(), made);
    EXPECT_EQ(Engine::SceneObject::AllObjects().size(), 1u);

    Engine::Object::Destroy(made->GetSceneObject());
    Step();
    auto* placed = Engine::SceneObject::Create("placed")->AddComponent<DateGameObserverRandomDress>();
    Engine::SceneObject::Create("hidden")->AddComponent<DateGameObserverRandomDress>()->GetSceneObject()->SetActive(
        false);
    EXPECT_EQ(DateGameObserverRandomDress::Instance(), placed) << "an active one in the scene is taken";

    Engine::Object::Destroy(placed->GetSceneObject());
    Step();
    auto* again = DateGameObserverRandomDress::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->GetSceneObject()->Name(), "DateGameObserverRandomDress") << "the inactive one is not found";
}

} // namespace
