/*
 * Checks when views join and leave their IoC contexts, and how a RoutineRunner ties routines to
 * the object of its context view. The test views append the name of each recorded hook to the
 * shared s_calls, so both order and number can be compared; SetUp empties it for each test. A view
 * tries to register as it wakes, inside AddComponent, so StartUp has to come before MakeView
 * wherever a test expects the application's contexts to take the view in.
 */
#include "framework/kernel/GameView.h"

#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameRoot.h"
#include "framework/kernel/IocRoot.h"
#include "framework/kernel/RoutineRunner.h"
#include "tests/framework/kernel/KernelTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> s_calls;

class GameBackView : public GameView {
public:
    void AddListeners() override { s_calls.push_back("AddListeners"); }
    void RemoveListeners() override { s_calls.push_back("RemoveListeners"); }
    // Recorded before the base call, so that whatever the base hook sets off comes after it in
    // s_calls.
    void OnUnRegister() override
    {
        s_calls.push_back("OnUnRegister");
        GameView::OnUnRegister();
    }
};

// Records only the listener hooks; OnUnRegister is not overridden, so it leaves no entry in the
// expected lists.
class MenuView : public MainView {
public:
    void AddListeners() override { s_calls.push_back("AddListeners"); }
    void RemoveListeners() override { s_calls.push_back("RemoveListeners"); }
};

class GameViewTest : public Testing::KernelTest {
protected:
    IocRoot* root = nullptr;

    void SetUp() override
    {
        KernelTest::SetUp();
        s_calls.clear();
    }
    // ASSERT_TRUE needs a function returning void, so the IoC root is handed to the tests through
    // the fixture's field.
    void StartUp()
    {
        GameApplication* app = MakeApplication({}, true);
        root = app->GetComponent<IocRoot>();
        app->StartRoutine(app->Init(false));
        ASSERT_TRUE(StepUntilInitDone());
    }
    template <class V> V* MakeView(const std::string& name = "View")
    {
        return Engine::SceneObject::Create(name)->AddComponent<V>();
    }
};

TEST_F(GameViewTest, AGameViewWokenAfterStartUpJoinsTheGameContextOnceWithItsInjections)
{
    StartUp();
    auto* view = MakeView<GameBackView>();
    EXPECT_TRUE(view->registeredWithContext());
    EXPECT_TRUE(root->GameRoot()->context()->HasView(*view));
    EXPECT_NE(view->startSignal, nullptr);
    EXPECT_EQ(view->Tag(), "GameBackView");
    Step(2); // its start step finds it registered and does not run OnRegister again
    EXPECT_THAT(s_calls, ElementsAre("AddListeners"));

    // Destroy takes effect during the next step, so the leaving hooks are checked only after it.
    Engine::Object::Destroy(view->GetSceneObject());
    Step();
    EXPECT_THAT(s_calls, ElementsAre("AddListeners", "OnUnRegister", "RemoveListeners"));
    EXPECT_FALSE(root->GameRoot()->context()->HasView(*view));
}

TEST_F(GameViewTest, AMainViewJoinsTheRootContextAndLeavesOnlyTheGameContext)
{
    StartUp();
    auto* view = MakeView<MenuView>();
    EXPECT_TRUE(root->MainContext()->HasView(*view));
    EXPECT_FALSE(root->GameRoot()->context()->HasView(*view));
    Engine::Object::Destroy(view->GetSceneObject());
    Step();
    EXPECT_THAT(s_calls, ElementsAre("AddListeners", "RemoveListeners"));
}

TEST_F(GameViewTest, AMainViewRegistersEvenWithoutTheGameRoot)
{
    StartUp();
    // DestroyImmediate removes the game root before the next line, with no step between. The main
    // view needs only the root context and still registers, while the game view logs an error and
    // stays unregistered.
    Engine::Object::DestroyImmediate(root->GameRoot()->GetSceneObject());
    auto* main = MakeView<MenuView>();
    EXPECT_TRUE(main->registeredWithContext());
    auto* game = MakeView<GameBackView>();
    EXPECT_FALSE(game->registeredWithContext());
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error, "Error loading game context, Game Root (the bootstrap) is null"));
}

// The hooks come in pairs: a view that never ran AddListeners must not run RemoveListeners when it
// is destroyed.
TEST_F(GameViewTest, AViewNeverRegisteredRunsNoneOfItsRegistrationHooks)
{
    auto* view = MakeView<GameBackView>(); // no application object yet
    EXPECT_FALSE(view->registeredWithContext());
    Engine::Object::Destroy(view->GetSceneObject());
    Step();
    EXPECT_TRUE(s_calls.empty());
}

TEST_F(GameViewTest, AViewTakenInOnlyByTheFrameworkStartStepRunsOnRegisterThere)
{
    StartUp();
    // A context anchored above the view takes it in; the view's own registration is left out.
    struct Unregistered : GameBackView {
        void RegisterView() override {}
    };
    Engine::SceneObject* parent = Engine::SceneObject::Create("Anchor");
    auto* anchor = parent->AddComponent<Platform::Ioc::ContextView>();
    Engine::SceneObject* child = Engine::SceneObject::Create("Child");
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* view = child->AddComponent<Unregistered>(); // wakes while the anchor has no context yet
    EXPECT_FALSE(view->registeredWithContext());
    // The child is already awake by now, so it can only be taken in by its start step, during the
    // next frame. OnRegister then has to run there, which the single AddListeners entry shows.
    anchor->CreateContext<BaseContext>();
    Step();
    EXPECT_TRUE(view->registeredWithContext());
    EXPECT_THAT(s_calls, ElementsAre("AddListeners"));
}

// Counts before it yields, so starting the routine already adds one, and each later frame adds one
// more. The int must outlive the routine.
Engine::Routine Counting(int* steps)
{
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

TEST_F(GameViewTest, TheRoutineRunnerRunsRoutinesOnItsContextViewUntilStoppedOrTheObjectGoes)
{
    Engine::SceneObject* anchorObject = Engine::SceneObject::Create("Anchor");
    BaseContext& context = anchorObject->AddComponent<Platform::Ioc::ContextView>()->CreateContext<BaseContext>();
    auto runner = context.GetInjectionBinder().Create<RoutineRunner>();
    ASSERT_TRUE(runner->mb);
    EXPECT_EQ(runner->mb->GetSceneObject(), anchorObject);

    int stopped = 0;
    int destroyed = 0;
    Engine::RoutineHandle first = runner->StartCoroutine(Counting(&stopped));
    runner->StartCoroutine(Counting(&destroyed));
    Step(3);
    // One count at the start and three from the steps.
    EXPECT_EQ(stopped, 4);
    runner->StopCoroutine(first);
    // Destruction waits for the coming step, in which the second routine still runs once: 4
    // becomes 5 and then stays. The first was stopped before that and remains at 4.
    Engine::Object::Destroy(anchorObject);
    Step(3);
    EXPECT_EQ(stopped, 4);
    EXPECT_EQ(destroyed, 5);
    // The runner outlives the object it runs on; starting a routine then gives an invalid handle.
    EXPECT_FALSE(runner->StartCoroutine(Counting(&stopped)).IsValid());
}

} // namespace
