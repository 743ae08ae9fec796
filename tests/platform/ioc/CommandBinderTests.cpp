/*
 * Commands bound to a signal are run by dispatching it, and the tests compare the order in which
 * they ran. The binder makes the command objects itself, so commands report through the global
 * g_calls, and a waiting one leaves its release callback in g_release. A typical test binds
 * commands to a signal, fetches that signal from the injection binder, dispatches it and checks
 * g_calls, WaitingCount or the log. The fixture resets both globals, since they outlive a single
 * test.
 */
#include "platform/ioc/CommandBinder.h"

#include "engine/core/Debug.h"
#include "platform/promise/Promise.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Platform::Ioc;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_calls;
// Each Waiting command overwrites this, so with several of them waiting only the latest can be
// released from here.
std::function<void()> g_release; // the waiting command's release, for the test to call later

class StartSignal : public Signal<> {};
class SceneSignal : public Signal<std::string, int> {};

class RecordCommand : public Command {
public:
    explicit RecordCommand(std::string label) : m_label(std::move(label)) {}
    void Execute() override { g_calls.push_back(m_label); }

private:
    std::string m_label;
};
// Needs no constructor arguments, so the binder can make it without anything being injected; the
// label is fixed here.
class First : public RecordCommand {
public:
    First() : RecordCommand("first") {}
};
class Third : public RecordCommand {
public:
    Third() : RecordCommand("third") {}
};

// Waits until the test releases it.
class Waiting : public Command {
public:
    void Execute() override
    {
        g_calls.push_back("waiting");
        // Without this the command would count as finished when Execute returns, and a sequence
        // would go straight on to the next one.
        Retain();
        g_release = ReleaseCallback();
    }
};

// Releases through an already resolved promise before it retains: must not stall the sequence.
class AlreadyDone : public Command {
public:
    void Execute() override
    {
        g_calls.push_back("already done");
        Platform::Promise<>::Resolved().Then(ReleaseCallback());
        // The release has already been called by now, so this must not put the command back into
        // waiting: the test expects a WaitingCount of 0.
        Retain();
    }
};

// Leaves no entry in g_calls, so its failure shows only in the log.
class Throwing : public Command {
public:
    void Execute() override { throw std::runtime_error("command broke"); }
};

// Dispatches its own signal again: a once binding must not run twice.
class Redispatch : public Command {
public:
    std::shared_ptr<StartSignal> signal;
    void DeclareInjections(Injections& in) { in(signal); }
    void Execute() override
    {
        g_calls.push_back("redispatch");
        // Runs nested inside Execute, while the outer run is still at its first command. The once
        // binding must be spent by then, or this would recurse without end.
        signal->Dispatch();
    }
};

// The signal's arguments, as members and as constructor arguments.
class SceneMembers : public Command {
public:
    std::string sceneName;
    int level = 0;
    // Arguments are matched by type: the signal's string fills sceneName and its int fills level.
    void DeclareInjections(Injections& in) { in(sceneName)(level); }
    void Execute() override { g_calls.push_back("members " + sceneName + " " + std::to_string(level)); }
};
class SceneConstructor : public Command {
public:
    using InjectConstructor = ConstructorArgs<std::string>;
    // Asks for the string alone; a command may leave some of the signal's arguments unused.
    explicit SceneConstructor(std::string sceneName) : m_sceneName(std::move(sceneName)) {}
    void Execute() override { g_calls.push_back("constructor " + m_sceneName); }

private:
    std::string m_sceneName;
};

class CommandBinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_release = nullptr;
    }
    void TearDown() override { g_release = nullptr; }

    InjectionBinder m_injection;
    // Built on m_injection, so it must be declared after it: members are constructed in this order
    // and destroyed in reverse, which ends the command binder first.
    CommandBinder m_commands{m_injection};
};

} // namespace

TEST_F(CommandBinderTest, SequenceWaitsOnARetainedCommandUntilItIsReleased)
{
    m_commands.Bind<StartSignal>().To<First>().To<Waiting>().To<Third>().InSequence();
    m_injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_THAT(g_calls, ElementsAre("first", "waiting"));
    EXPECT_EQ(m_commands.WaitingCount(), 1u);

    // A second dispatch starts a run of its own, which waits as well.
    m_injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_THAT(g_calls, ElementsAre("first", "waiting", "first", "waiting"));
    EXPECT_EQ(m_commands.WaitingCount(), 2u);

    // The second run's Waiting replaced the first one's callback, so one "third" is added and the
    // first run keeps waiting, leaving the count at 1.
    g_release(); // releases the second run's command
    EXPECT_THAT(g_calls, ElementsAre("first", "waiting", "first", "waiting", "third"));
    EXPECT_EQ(m_commands.WaitingCount(), 1u);
}

TEST_F(CommandBinderTest, ReleaseBeforeRetainInsideExecuteGoesOnAtOnce)
{
    m_commands.Bind<StartSignal>().To<AlreadyDone>().To<Third>().InSequence();
    m_injection.GetInstance<StartSignal>()->Dispatch();
    // "third" follows within the same Dispatch, with no outside release needed.
    EXPECT_THAT(g_calls, ElementsAre("already done", "third"));
    EXPECT_EQ(m_commands.WaitingCount(), 0u);
}

TEST_F(CommandBinderTest, OnceBindingRunsOnceEvenWhenItsCommandDispatchesAgain)
{
    m_commands.Bind<StartSignal>().To<Redispatch>().To<Third>().Once().InSequence();
    auto signal = m_injection.GetInstance<StartSignal>();
    signal->Dispatch();
    signal->Dispatch();
    // Three dispatches, one nested and two from here, give a single run. The nested one doesn't
    // cut that run short: "third" still follows.
    EXPECT_THAT(g_calls, ElementsAre("redispatch", "third"));
    EXPECT_EQ(m_commands.GetBinding<StartSignal>(), nullptr);
}

TEST_F(CommandBinderTest, CommandsGetTheSignalsArgumentsInjected)
{
    m_commands.Bind<SceneSignal>().To<SceneMembers>().To<SceneConstructor>();
    m_injection.GetInstance<SceneSignal>()->Dispatch("Salon", 4);
    EXPECT_THAT(g_calls, ElementsAre("members Salon 4", "constructor Salon"));
    // The arguments were there for that run only.
    EXPECT_FALSE(m_injection.HasBinding<std::string>());
}

TEST_F(CommandBinderTest, BoundSignalIsTheInjectableSingleInstanceListenersAndCommandsInOrder)
{
    auto listenerFirst = std::make_shared<StartSignal>();
    m_injection.Bind<StartSignal>().ToValue(listenerFirst); // an existing binding is kept
    listenerFirst->AddListener([] { g_calls.push_back("listener"); });
    // The commands join the signal's listeners at the moment of binding, which places "first"
    // between the listener added before this line and the one added after it.
    m_commands.Bind<StartSignal>().To<First>();
    listenerFirst->AddListener([] { g_calls.push_back("late listener"); });

    m_injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_THAT(g_calls, ElementsAre("listener", "first", "late listener"));

    // Without a binding, binding commands binds the signal as one shared instance.
    m_commands.Bind<SceneSignal>().To<SceneMembers>();
    EXPECT_EQ(m_injection.GetBinding<SceneSignal>()->Kind(), BindingKind::Singleton);
    // Two requests giving the same pointer matter here: a Dispatch on a separate instance would
    // not reach the commands.
    EXPECT_EQ(m_injection.GetInstance<SceneSignal>(), m_injection.GetInstance<SceneSignal>());
}

TEST_F(CommandBinderTest, FailingCommandIsLoggedAndTheSequenceGoesOn)
{
    Engine::LogCapture log;
    // The exception must not leave Dispatch. It is caught for the one command, logged with the
    // class name and the exception's text, and the sequence moves on.
    m_commands.Bind<StartSignal>().To<Throwing>().To<Third>().InSequence();
    m_injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_THAT(g_calls, ElementsAre("third"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Commands: Throwing failed: command broke"));
}

TEST_F(CommandBinderTest, WithoutSequenceARetainedCommandHoldsNothingBack)
{
    m_commands.Bind<StartSignal>().To<Waiting>().To<Third>();
    m_injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_THAT(g_calls, ElementsAre("waiting", "third"));
    EXPECT_EQ(m_commands.WaitingCount(), 1u);
    // With nothing queued behind it, the release only ends the waiting and brings the count from 1
    // to 0.
    g_release();
    EXPECT_EQ(m_commands.WaitingCount(), 0u);
}

TEST_F(CommandBinderTest, NamedBindingsUnbindAndAReleaseAfterTheBinderIsGone)
{
    // The name keeps this binding apart from the unnamed one on the same signal, so unbinding "a"
    // removes First and leaves Third.
    m_commands.Bind<StartSignal>().To<First>().ToName("a");
    m_commands.Bind<StartSignal>().To<Third>();
    ASSERT_NE(m_commands.GetBinding<StartSignal>("a"), nullptr);
    m_commands.Unbind<StartSignal>("a");
    m_injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_THAT(g_calls, ElementsAre("third"));

    // Shares the injection binder and with it the one StartSignal, so the next dispatch runs Third
    // from m_commands and then Waiting from this binder.
    auto other = std::make_unique<CommandBinder>(m_injection);
    other->Bind<StartSignal>().To<Waiting>();
    m_injection.GetInstance<StartSignal>()->Dispatch();
    other.reset(); // the waiting command goes with its binder
    g_release();   // and its release callback does nothing
    m_injection.GetInstance<StartSignal>()->Dispatch();
    // The first three entries come from two dispatches: "third", then "third" and "waiting". The
    // last dispatch adds a lone "third", which shows that the destroyed binder no longer listens
    // to the signal.
    EXPECT_THAT(g_calls, ElementsAre("third", "third", "waiting", "third"));
}
