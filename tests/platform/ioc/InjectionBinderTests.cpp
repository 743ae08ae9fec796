/*
 * Covers how an InjectionBinder finds, makes and shares objects, and how its Injector fills
 * declared members. Small classes stand for the forms an injection can take: shared and raw
 * pointers, plain values, named bindings, constructor arguments and dependency cycles. A test
 * binds types, asks for instances and compares pointers to tell a shared object from a new one.
 * Failed requests are expected to give null and an error in the log, which LogCapture lets the
 * tests read.
 */
#include "platform/ioc/InjectionBinder.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::Ioc;

namespace {

// Abstract, so a binding for it needs To or a value: the binder can't make one from the interface
// alone.
struct IStore {
    virtual ~IStore() = default;
    virtual int Id() const = 0;
};
struct Store : IStore {
    int Id() const override { return 7; }
};

struct Counter {
    int value = 0;
};

struct Logger {
    std::vector<std::string> lines;
};

// Members of every supported form, a named one, and a post-construct step that sees them filled.
struct Model {
    std::shared_ptr<IStore> store;
    // Doesn't own what it points to, so it can be filled only from a binding that keeps the object
    // alive, such as a singleton.
    Logger* logger = nullptr;
    std::string title;
    std::shared_ptr<Counter> special;
    std::shared_ptr<Injector> injector;
    int postConstructs = 0;
    bool filledBeforePostConstruct = false;

    // Calls are chained, one member each. A second argument names the binding wanted, so special
    // takes the Counter bound as "special" and not the unnamed one.
    void DeclareInjections(Injections& in) { in(store)(logger)(title)(special, "special")(injector); }
    void PostConstruct()
    {
        ++postConstructs;
        // Reads the members as they are when this step runs, which proves the order: a member
        // filled later would leave the flag false. The pointers are only tested and title may be
        // empty, so this also runs on a model that got nothing.
        filledBeforePostConstruct = store && logger && !title.empty() && special;
    }
};

struct ViewBase {
    virtual ~ViewBase() = default;
    std::shared_ptr<Logger> logger;
    virtual void DeclareInjections(Injections& in) { in(logger); }
};
struct DerivedView : ViewBase {
    std::shared_ptr<Counter> counter;
    void DeclareInjections(Injections& in) override
    {
        // Without this call logger would stay empty, as the override hides the base class's
        // declaration.
        ViewBase::DeclareInjections(in);
        in(counter);
    }
};

struct WithConstructor {
    using InjectConstructor = ConstructorArgs<std::string, std::shared_ptr<Counter>>;
    // Parameters follow the order of the types in ConstructorArgs. In the initializers the name
    // before the parentheses is the member and the one inside is the parameter.
    WithConstructor(std::string name, std::shared_ptr<Counter> counter)
        : name(std::move(name)), counter(std::move(counter))
    {
    }
    std::string name;
    std::shared_ptr<Counter> counter;
};

// Declared ahead because the two classes point at each other; a shared_ptr member accepts a type
// that is not complete yet.
struct CycleB;
struct CycleA {
    std::shared_ptr<CycleB> b;
    void DeclareInjections(Injections& in) { in(b); }
};
struct CycleB {
    std::shared_ptr<CycleA> a;
    void DeclareInjections(Injections& in) { in(a); }
};

// Needs a finished Loop before one can be built, a cycle that can't be met, unlike one that runs
// through members.
struct Loop {
    using InjectConstructor = ConstructorArgs<std::shared_ptr<Loop>>;
    explicit Loop(std::shared_ptr<Loop> self) : self(std::move(self)) {}
    std::shared_ptr<Loop> self;
};

} // namespace

TEST(InjectionBinder, KindsGiveNewSharedOrBoundObjects)
{
    InjectionBinder binder;
    binder.Bind<Counter>();
    // Both results live until the end of the statement, so the two objects can't happen to share
    // an address.
    EXPECT_NE(binder.GetInstance<Counter>(), binder.GetInstance<Counter>());

    binder.Bind<Logger>().ToSingleton();
    EXPECT_EQ(binder.GetInstance<Logger>(), binder.GetInstance<Logger>());

    auto given = std::make_shared<Store>();
    binder.Bind<Store>().ToValue(given);
    EXPECT_EQ(binder.GetInstance<Store>(), given);

    binder.Bind<std::string>().ToValue("hello");
    EXPECT_EQ(*binder.GetInstance<std::string>(), "hello");
}

TEST(InjectionBinder, OneBindingUnderTwoKeysGivesTheSameObject)
{
    InjectionBinder binder;
    // The second Bind adds a key to the same binding, so the singleton is one object whichever
    // type is asked for.
    binder.Bind<IStore>().Bind<Store>().To<Store>().ToSingleton();
    std::shared_ptr<IStore> byInterface = binder.GetInstance<IStore>();
    std::shared_ptr<Store> byClass = binder.GetInstance<Store>();
    ASSERT_NE(byClass, nullptr);
    // The pointers differ in type, so the class pointer is converted to the interface before the
    // addresses are compared.
    EXPECT_EQ(byInterface.get(), static_cast<IStore*>(byClass.get()));
    EXPECT_EQ(byInterface->Id(), 7);

    // Unbinding one key leaves the other with the same instance.
    binder.Unbind<IStore>();
    EXPECT_FALSE(binder.HasBinding<IStore>());
    EXPECT_EQ(binder.GetInstance<Store>(), byClass);
}

TEST(InjectionBinder, NamedAndUnnamedBindingsAreIndependent)
{
    InjectionBinder binder;
    binder.Bind<Counter>().ToSingleton();
    std::shared_ptr<Counter> unnamed = binder.GetInstance<Counter>();
    // Naming after Bind, as a module does with its id, does not disturb the unnamed binding.
    binder.Bind<Counter>().ToSingleton().ToName("moduleA");
    std::shared_ptr<Counter> named = binder.GetInstance<Counter>("moduleA");

    ASSERT_NE(named, nullptr);
    EXPECT_NE(named, unnamed);
    EXPECT_EQ(binder.GetInstance<Counter>(), unnamed);
    EXPECT_EQ(binder.GetInstance<Counter>(std::string("module") + "A"), named); // compared by value

    Engine::LogCapture log;
    // An unknown name gives null and an error; it doesn't fall back on the unnamed Counter, though
    // that is bound.
    EXPECT_EQ(binder.GetInstance<Counter>("moduleB"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no binding for Counter named \"moduleB\""));
}

TEST(InjectionBinder, LaterBindingReplacesEarlierAndRebindMakesANewOne)
{
    InjectionBinder binder;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    binder.Bind<Counter>().ToValue(first);
    // Takes the place of the first value without an Unbind in between.
    binder.Bind<Counter>().ToValue(second);
    EXPECT_EQ(binder.GetInstance<Counter>(), second);

    binder.Unbind<Counter>();
    EXPECT_FALSE(binder.HasBinding<Counter>());
    binder.Unbind<Counter>(); // unbinding a missing binding is harmless
    binder.Bind<Counter>().ToSingleton();
    std::shared_ptr<Counter> made = binder.GetInstance<Counter>();
    // Neither of the old values comes back after Unbind: the singleton is a new object.
    EXPECT_NE(made, first);
    EXPECT_NE(made, second);
}

TEST(InjectionBinder, CrossContextBindingsAreSharedAndLocalOnesAreNot)
{
    InjectionBinder root;
    // Uses the root's cross-context store next to its own local bindings. What root marks
    // CrossContext is seen here, what it binds without that isn't.
    InjectionBinder child(root.CrossContextStore());
    root.Bind<Logger>().ToSingleton().CrossContext();
    root.Bind<Counter>().ToSingleton(); // this context only

    EXPECT_EQ(child.GetInstance<Logger>(), root.GetInstance<Logger>());
    EXPECT_FALSE(child.HasBinding<Counter>());

    // A child's own binding shadows the shared one for the child only.
    child.Bind<Logger>().ToSingleton();
    EXPECT_NE(child.GetInstance<Logger>(), root.GetInstance<Logger>());

    // Unbind takes the child's own binding first, then the shared one.
    child.Unbind<Logger>();
    EXPECT_EQ(child.GetInstance<Logger>(), root.GetInstance<Logger>());
    // The child has none of its own left now, so this one reaches the shared store and the root
    // loses its Logger too.
    child.Unbind<Logger>();
    EXPECT_FALSE(root.HasBinding<Logger>());

    // Rebinding a shared key from the child makes the new binding the shared one.
    child.UnbindCrossContext<Logger>(); // nothing left: harmless
    // Bound through the child, but CrossContext puts it in the shared store, where the root finds
    // the same object.
    child.Bind<Logger>().ToValue(std::make_shared<Logger>()).CrossContext();
    EXPECT_EQ(root.GetInstance<Logger>(), child.GetInstance<Logger>());
}

TEST(InjectionBinder, FillsDeclaredMembersThenRunsPostConstructOnce)
{
    InjectionBinder binder;
    binder.Bind<IStore>().To<Store>().ToSingleton();
    binder.Bind<Logger>().ToSingleton();
    binder.Bind<std::string>().ToValue(std::string("Main"));
    binder.Bind<Counter>().ToSingleton().ToName("special");
    binder.Bind<Model>().ToSingleton();

    std::shared_ptr<Model> model = binder.GetInstance<Model>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->store, binder.GetInstance<IStore>());
    // The raw pointer holds the address of the singleton that the binder keeps alive.
    EXPECT_EQ(model->logger, binder.GetInstance<Logger>().get());
    EXPECT_EQ(model->title, "Main");
    EXPECT_EQ(model->special, binder.GetInstance<Counter>("special"));
    EXPECT_EQ(model->injector.get(), &binder.GetInjector()); // the injector is bound as a value
    EXPECT_TRUE(model->filledBeforePostConstruct);
    // The model is already made, so this returns it without filling it or running PostConstruct
    // again, and the count stays at 1.
    binder.GetInstance<Model>();
    EXPECT_EQ(model->postConstructs, 1);

    // An existing object: Inject fills it and runs its post-construct step.
    Model existing;
    // The object lives on the stack and stays with the caller: Inject only fills it.
    binder.GetInjector().Inject(existing);
    EXPECT_EQ(existing.postConstructs, 1);
    EXPECT_TRUE(existing.filledBeforePostConstruct);
}

TEST(InjectionBinder, InjectsThroughAVirtualDeclarationAndConstructorArguments)
{
    InjectionBinder binder;
    binder.Bind<Logger>().ToSingleton();
    binder.Bind<Counter>().ToSingleton();
    binder.Bind<std::string>().ToValue(std::string("argument"));

    DerivedView view;
    // Inject sees the base type here, so counter is filled only because DeclareInjections is
    // virtual and reaches the derived list.
    ViewBase& asBase = view;
    binder.GetInjector().Inject(asBase);
    EXPECT_NE(view.logger, nullptr);
    EXPECT_EQ(view.counter, binder.GetInstance<Counter>());

    // WithConstructor has no binding of its own: Create makes one and takes just the constructor
    // arguments from bindings.
    std::shared_ptr<WithConstructor> made = binder.Create<WithConstructor>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "argument");
    EXPECT_EQ(made->counter, binder.GetInstance<Counter>());
}

TEST(InjectionBinder, FailuresAreLoggedAndLeaveMembersEmpty)
{
    InjectionBinder binder;
    binder.Bind<Logger>(); // a new instance per request: no raw pointer may hold it
    Engine::LogCapture log;
    Model model;
    binder.GetInjector().Inject(model);
    EXPECT_EQ(model.store, nullptr);
    // Each request makes a new Logger, which would be destroyed when its last shared_ptr goes and
    // leave this pointer dangling, so the member is left null and an error is logged.
    EXPECT_EQ(model.logger, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no binding for IStore"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cannot be held by a pointer that does not own it"));
    // The step runs even when injections failed, so a PostConstruct has to cope with empty
    // members.
    EXPECT_EQ(model.postConstructs, 1);

    binder.Bind<IStore>(); // an interface with nothing to make
    // Drops the earlier errors, so the check below can match only what this request logs.
    log.Clear();
    EXPECT_EQ(binder.GetInstance<IStore>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "has no class to make"));
}

TEST(InjectionBinder, SingletonMemberCyclesResolveAndConstructorCyclesAreRefused)
{
    InjectionBinder binder;
    binder.Bind<CycleA>().ToSingleton();
    binder.Bind<CycleB>().ToSingleton();
    std::shared_ptr<CycleA> a = binder.GetInstance<CycleA>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->b, nullptr);
    // CycleB asks for CycleA while that one is still being filled and gets the same object, so a
    // singleton must be known to the binder before its members are resolved.
    EXPECT_EQ(a->b->a, a);
    a->b->a.reset(); // break the cycle so the test does not leak

    binder.Bind<Loop>().ToSingleton();
    Engine::LogCapture log;
    std::shared_ptr<Loop> loop = binder.GetInstance<Loop>();
    ASSERT_NE(loop, nullptr);
    // No Loop exists yet when its constructor asks for one, so the argument comes in as null and
    // the cycle is logged. The outer Loop is still made.
    EXPECT_EQ(loop->self, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "dependency cycle while making Loop"));
}
