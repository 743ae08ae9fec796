/*
 * Contexts, views and commands are tried out together on real scene objects. A ContextView
 * component anchors a context to its object; starting the context runs its hooks and fills its
 * binder, and views on that object or below it find it through their parents and get their members
 * injected. Step moves the engine on by frames, which the tests need for a view's Start, for
 * routines and for destruction to take effect. g_calls records the context hooks and the commands
 * in the order they ran.
 */
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Platform::Ioc;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_calls;

struct Model {
    std::string name = "model";
};

class RecordingContext : public Context {
public:
    using Context::Context;

protected:
    void addCoreComponents() override { g_calls.push_back("addCoreComponents"); }
    // Bound without CrossContext, so each context makes its own Model, shared by whatever asks
    // within that context.
    void mapBindings() override
    {
        g_calls.push_back("mapBindings");
        GetInjectionBinder().Bind<Model>().ToSingleton();
    }
};

// Notes at which point the model arrived: a view with a context above it has it in Awake, one
// whose context comes later has it in Start.
class ModelView : public View {
public:
    std::shared_ptr<Model> model;
    Engine::SceneObject* contextObject = nullptr;
    bool hadModelInAwake = false;
    bool hadModelInStart = false;

    void DeclareInjections(Injections& in) override
    {
        // Keeps whatever the base class declares for itself; the override replaces that list
        // unless it calls it.
        View::DeclareInjections(in);
        // The object is asked for by name, which gives the scene object anchoring the context and
        // not some other SceneObject.
        in(model)(contextObject, ContextKeys::ContextView);
    }
    void Awake() override
    {
        // Registration and injection happen in here, so the base call must come before the model
        // is read.
        View::Awake();
        hadModelInAwake = model != nullptr; // the view's own set-up, after registration
    }
    void Start() override
    {
        // A view that found no context in Awake tries again in here, so the same order matters.
        View::Start();
        hadModelInStart = model != nullptr;
    }
};

class StartSignal : public Signal<> {};

// A coroutine that outlives the call that started it. Both parameters are taken by value because
// they are copied or moved into its frame; a reference to the callback would dangle once the
// caller's temporary is gone.
Engine::Routine ReleaseAfterFrames(int frames, std::function<void()> release)
{
    Engine::WaitForFrames wait{frames};
    co_yield wait;
    release();
}

// Waits three frames on a routine of the context's own object, then lets its sequence go on.
class WaitThreeFrames : public Command {
public:
    Engine::SceneObject* contextObject = nullptr;
    void DeclareInjections(Injections& in) { in(contextObject, ContextKeys::ContextView); }
    void Execute() override
    {
        g_calls.push_back("waiting");
        Retain();
        // A command is no component and can't run a routine itself, so it borrows the ContextView
        // on the context's object. The routine carries the release callback through the three
        // frames.
        contextObject->GetComponent<ContextView>()->StartRoutine(ReleaseAfterFrames(3, ReleaseCallback()));
    }
};
class AfterWait : public Command {
public:
    void Execute() override { g_calls.push_back("after wait"); }
};

class ContextTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls.clear();
    }

    // An object anchoring a started context.
    Engine::SceneObject* MakeContextObject(const std::string& name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<ContextView>()->CreateContext<RecordingContext>().Start();
        return object;
    }
    static Context* ContextOf(Engine::SceneObject* object) { return object->GetComponent<ContextView>()->context(); }
    static Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name)
    {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        // Parenting comes before any view is added, since a view looks for its context as soon as
        // it wakes.
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
};

} // namespace

TEST_F(ContextTest, FirstContextIsTheRootAndLaterOnesShareItsCrossContextBindings)
{
    Engine::SceneObject* mainObject = MakeContextObject("Main");
    Engine::SceneObject* gameObject = MakeContextObject("Game");
    Context* main = ContextOf(mainObject);
    Context* game = ContextOf(gameObject);

    EXPECT_EQ(Context::FirstContext(), main);
    EXPECT_EQ(game->Parent(), main);
    EXPECT_THAT(main->Children(), ElementsAre(game));
    EXPECT_THAT(g_calls, ElementsAre("addCoreComponents", "mapBindings", "addCoreComponents", "mapBindings"));
    // A second Start runs neither hook again, so the count stays at the four entries of the two
    // contexts.
    main->Start(); // once only
    EXPECT_EQ(g_calls.size(), 4u);

    // Bound in the main context after the game context was started, and still found there: the two
    // share one store, which is looked up at the time of the request.
    main->GetInjectionBinder().Bind<std::string>().ToValue(std::string("shared")).CrossContext();
    EXPECT_EQ(*game->GetInjectionBinder().GetInstance<std::string>(), "shared");
    // Each context has its own Model (bound in this context only by mapBindings).
    EXPECT_NE(game->GetInjectionBinder().GetInstance<Model>(), main->GetInjectionBinder().GetInstance<Model>());

    // Cuts the link on both sides: the child loses its parent and the parent drops it from its
    // list.
    main->RemoveContext(*game);
    EXPECT_EQ(game->Parent(), nullptr);
    EXPECT_TRUE(main->Children().empty());

    Engine::Object::Destroy(mainObject);
    Step();
    // The game context still exists but doesn't move up to be first; that place stays empty until
    // the next context is made.
    EXPECT_EQ(Context::FirstContext(), nullptr);
    Engine::SceneObject* next = MakeContextObject("Next");
    EXPECT_EQ(Context::FirstContext(), ContextOf(next));
}

TEST_F(ContextTest, ViewUnderAContextParentIsInjectedBeforeItsOwnSetUpAndLeavesWhenDestroyed)
{
    Engine::SceneObject* root = MakeContextObject("GameRoot");
    Engine::SceneObject* holder = Child(Child(root, "Panel"), "Button");
    // The view wakes inside AddComponent, two levels below the context's object, so the checks
    // below need no Step first.
    auto* view = holder->AddComponent<ModelView>();

    Context* context = ContextOf(root);
    EXPECT_TRUE(view->hadModelInAwake);
    EXPECT_TRUE(view->registeredWithContext());
    EXPECT_EQ(view->model, context->GetInjectionBinder().GetInstance<Model>());
    EXPECT_EQ(view->contextObject, root);
    EXPECT_TRUE(context->HasView(*view));

    Engine::Object::Destroy(holder);
    Step();
    EXPECT_EQ(context->ViewCount(), 0u);
}

TEST_F(ContextTest, ViewWithoutContextAtWakeRegistersWhenItStartsOrWarns)
{
    Engine::SceneObject* lonely = Engine::SceneObject::Create("Lonely");
    auto* late = lonely->AddComponent<ModelView>();
    EXPECT_FALSE(late->registeredWithContext());

    // The context appears between the view's wake and its start.
    lonely->AddComponent<ContextView>()->CreateContext<RecordingContext>().Start();
    // Runs the view's Start, which makes the second attempt to register.
    Step();
    EXPECT_FALSE(late->hadModelInAwake);
    EXPECT_TRUE(late->hadModelInStart);
    EXPECT_TRUE(late->registeredWithContext());

    Engine::SceneObject* orphan = Engine::SceneObject::Create("Orphan");
    // An inactive object holds back Awake, which leaves time to set the two options before either
    // view looks for a context.
    orphan->SetActive(false);
    auto* needy = orphan->AddComponent<ModelView>();
    needy->SetRequiresContext(true);
    auto* manual = orphan->AddComponent<ModelView>();
    manual->SetAutoRegisterWithContext(false);
    orphan->SetActive(true);
    Step();
    // The context on "Lonely" is there at this point, yet it isn't used: a view searches its own
    // object and parents and doesn't fall back on a context elsewhere.
    EXPECT_FALSE(needy->registeredWithContext());
    EXPECT_EQ(needy->model, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "on \"Orphan\" found no context"));

    // A view that does not register itself is taken in only when a context is asked to.
    EXPECT_FALSE(manual->registeredWithContext());
    // Works although the view's object isn't under this context, and injects at once.
    ContextOf(lonely)->AddView(*manual);
    EXPECT_TRUE(manual->registeredWithContext());
    EXPECT_NE(manual->model, nullptr);
    ContextOf(lonely)->RemoveView(*manual);
    EXPECT_FALSE(manual->registeredWithContext());
}

TEST_F(ContextTest, SequenceWaitsAcrossFramesOnARetainedCommand)
{
    Engine::SceneObject* root = MakeContextObject("Main");
    Context* context = ContextOf(root);
    context->GetCommandBinder().Bind<StartSignal>().To<WaitThreeFrames>().To<AfterWait>().InSequence().Once();
    // Drops the two entries written by the context's hooks when it started.
    g_calls.clear();

    context->GetInjectionBinder().GetInstance<StartSignal>()->Dispatch();
    // Two of the three frames have passed, so the sequence still waits. The next Step completes
    // the wait, and the release runs AfterWait within that same step.
    Step(2);
    EXPECT_THAT(g_calls, ElementsAre("waiting"));
    EXPECT_EQ(context->GetCommandBinder().WaitingCount(), 1u);
    Step();
    EXPECT_THAT(g_calls, ElementsAre("waiting", "after wait"));
    EXPECT_EQ(context->GetCommandBinder().WaitingCount(), 0u);
}

TEST_F(ContextTest, ComponentBoundAsAValueReadsAsGoneOnceDestroyed)
{
    Engine::SceneObject* root = MakeContextObject("Main");
    InjectionBinder& binder = ContextOf(root)->GetInjectionBinder();
    Engine::SceneObject* holder = Engine::SceneObject::Create("Pool");
    // Used here just as a component that can be destroyed; no context is created on it.
    auto* pool = holder->AddComponent<ContextView>();
    binder.Bind<ContextView>().ToValue(pool).CrossContext();
    EXPECT_EQ(binder.GetInstance<ContextView>().get(), pool);
    // A context binds itself and its command binder in its own injection binder, so injected
    // classes can ask for either.
    EXPECT_EQ(binder.GetInstance<Context>().get(), ContextOf(root));
    EXPECT_EQ(binder.GetInstance<CommandBinder>().get(), &ContextOf(root)->GetCommandBinder());

    Engine::Object::Destroy(holder);
    Step();
    // The binding still exists, but it notices that its component is gone and gives null with an
    // error instead of a dangling pointer.
    EXPECT_EQ(binder.GetInstance<ContextView>(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "the value bound to ContextView was destroyed"));
}
