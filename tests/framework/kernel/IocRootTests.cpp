/*
 * Checks when IocRoot makes the root and game contexts, when the start signal goes out, and what
 * survives a scene load or the loss of the game root. Some tests run the real start-up through
 * GameApplication, others use a lone module and call it directly. The start signal is observed
 * through ReadyContext::s_starts, which KernelTest sets to zero before each test.
 */
#include "framework/kernel/IocRoot.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameRoot.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "tests/framework/kernel/KernelTest.h"

using namespace Vostrel;

namespace {

class IocRootTest : public Testing::KernelTest {
protected:
    GameApplication* m_app = nullptr;
    IocRoot* root = nullptr;

    // Runs the start-up up to the point where the modules are started, and no further.
    void StartModules()
    {
        m_app = MakeApplication({}, true);
        root = m_app->GetComponent<IocRoot>();
        m_app->StartRoutine(m_app->Init(false));
        // MainContext stays null until the module is started, so the loop ends with the frame that
        // made the contexts.
        while (!root->MainContext())
            Step();
    }
};

TEST_F(IocRootTest, IsAStageOneModuleWhoseInitializerEndsAtOnce)
{
    IocRoot* module = Engine::SceneObject::Create("Root")->AddComponent<IocRoot>();
    EXPECT_EQ(module->Stage(), 1);
    ModuleContainer container(module, nullptr);
    auto task = module->GetInitializer(container);
    // The initializer is done at its first call and builds nothing: both contexts are still null
    // afterwards, because they are made by StartModule.
    EXPECT_EQ(task->Handle(), TaskEnding::Done);
    EXPECT_EQ(module->GameRoot(), nullptr);
    EXPECT_EQ(module->context(), nullptr);
}

TEST_F(IocRootTest, StartSignalGoesAtTheEndOfTheFrameTheContextsWereMadeAndOnlyOnce)
{
    m_app = MakeApplication({}, true);
    root = m_app->GetComponent<IocRoot>();
    m_app->StartRoutine(m_app->Init(false));
    // Stays at -1 if no context appears within 60 frames, which the ASSERT_GE below turns into a
    // failure.
    int frameOfContexts = -1;
    for (int i = 0; i < 60 && frameOfContexts < 0; ++i) {
        Step();
        if (root->MainContext())
            frameOfContexts = i;
    }
    ASSERT_GE(frameOfContexts, 0);
    // The frame that made the contexts ran to its end: the signal went then, not inside StartModule.
    EXPECT_EQ(Testing::ReadyContext::s_starts, 1);
    EXPECT_TRUE(root->MainContext()->IsRoot());
    ASSERT_NE(root->GameRoot(), nullptr);
    EXPECT_EQ(root->GameRoot()->context()->Parent(), root->MainContext());
    Step(10);
    EXPECT_EQ(Testing::ReadyContext::s_starts, 1);
}

TEST_F(IocRootTest, StartModuleLeavesTheSignalForLater)
{
    // No application exists here, so the signal depends on the module alone: 0 right after
    // StartModule, 1 after a single step.
    IocRoot* module = Engine::SceneObject::Create("Root")->AddComponent<IocRoot>();
    module->StartModule();
    EXPECT_EQ(Testing::ReadyContext::s_starts, 0);
    EXPECT_EQ(logger.Matching("debug|IocRoot|StartModule").size(), 1u);
    Step();
    EXPECT_EQ(Testing::ReadyContext::s_starts, 1);
}

TEST_F(IocRootTest, TheGameRootAndItsContextSurviveASceneLoad)
{
    StartModules();
    // Kept to show by address that the context is the same one after the load, not a new one. The
    // game root hangs below the application object, which MakeApplication excludes from scene
    // unloading.
    Platform::Ioc::Context* gameContext = root->GameRoot()->context();
    EXPECT_EQ(root->GameRoot()->GetTransform().Parent(), &m_app->GetTransform());
    Engine::SceneManager::LoadScene("Empty");
    Step(2);
    ASSERT_NE(root->GameRoot(), nullptr);
    EXPECT_EQ(root->GameRoot()->context(), gameContext);
    EXPECT_EQ(root->GameRoot()->GetSceneObject()->Name(), "GameRoot");
}

TEST_F(IocRootTest, DestroyingTheGameRootSendsOnDestroyInTheGameContextOnly)
{
    StartModules();
    int destroyed = 0;
    // OnDestroySignal is a cross-context singleton, so a listener added through the root context
    // also hears it when the game context sends it. The connection is declared after the counter
    // and so ends before it.
    Platform::Ioc::ScopedConnection listening =
        root->MainContext()->GetInjectionBinder().GetInstance<OnDestroySignal>()->AddListener([&]() { ++destroyed; });
    BaseContext* main = root->MainContext();
    Engine::Object::Destroy(root->GameRoot()->GetSceneObject());
    Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(root->GameRoot(), nullptr);
    EXPECT_TRUE(main->IsRoot());
    // The root context stays alive, but the destroyed game context must have left its list of
    // children.
    EXPECT_TRUE(main->Children().empty());
}

} // namespace
