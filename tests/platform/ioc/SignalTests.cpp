/*
 * Dispatches signals to listeners of several kinds and compares the calls heard, in order, with a
 * written list. Most listeners push a label and the dispatched value into a shared `calls` vector,
 * so "B2" reads as listener B hearing value 2. The tests change the listener list from inside a
 * dispatch, let listeners throw, end their owners or destroy the signal, and then check the count,
 * the connections or the captured error log. A LogCapture is made before the dispatch whose errors
 * it should see.
 */
#include "platform/ioc/Signal.h"

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform::Ioc;
using ::testing::ElementsAre;

namespace {

// The signals are classes of their own because the log names them: the tests look for
// "ScoreSignal: ..." and "NamedSignal: ...".
class ScoreSignal : public Signal<int> {};
class NamedSignal : public Signal<std::string, int> {};

struct Listener {
    std::vector<std::string>* calls = nullptr;
    std::string label;
    void OnScore(int v) { calls->push_back(label + std::to_string(v)); }
    void OnOther(int v) { calls->push_back(label + "-other" + std::to_string(v)); }
};

class ListeningComponent : public Engine::Component {
public:
    std::vector<std::string>* calls = nullptr;
    void OnScore(int v) { calls->push_back("component" + std::to_string(v)); }
};

} // namespace

TEST(Signal, ReentrantDispatchRemoveSelfAddOtherAndNestedDispatch)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    // Appended, not "A" + text: g++ 12 at -O3 warns (-Wrestrict) about that insert at the front.
    auto heard = [&](char who, int v) { calls.emplace_back(1, who).append(std::to_string(v)); };
    // Declared ahead of the lambdas because these capture them by reference; both are filled in
    // before the first Dispatch reads them.
    Connection a, c;
    a = signal.AddListener([&](int v) {
        heard('A', v);
        // Must come before the nested Dispatch(2), or A would be called again with 2 and dispatch
        // without end.
        signal.RemoveListener(a);
        signal.AddListener([&](int w) { heard('D', w); });
        signal.Dispatch(2); // the nested dispatch is a next one: D hears it
    });
    signal.AddListener([&](int v) {
        heard('B', v);
        if (v == 1)
            signal.RemoveListener(c); // C already heard 2, and now misses 1
    });
    c = signal.AddListener([&](int v) { heard('C', v); });

    signal.Dispatch(1);
    signal.Dispatch(3);
    // Dispatch(1) calls A, whose nested Dispatch(2) reaches B, C and D. Back in the outer dispatch
    // B hears 1 and removes C, and D, added after that dispatch began, does not hear 1.
    // Dispatch(3) finds B and D, the two still counted below.
    EXPECT_THAT(calls, ElementsAre("A1", "B2", "C2", "D2", "B1", "B3", "D3"));
    EXPECT_FALSE(a.IsConnected());
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(Signal, OnceListenerIsRemovedBeforeItRunsEvenWhenItDispatchesAgain)
{
    Signal<> signal;
    int onceCalls = 0;
    int otherCalls = 0;
    // If the listener were removed only after running, its own Dispatch would call it again
    // without end.
    signal.AddOnce([&] {
        ++onceCalls;
        signal.Dispatch();
    });
    signal.AddListener([&] { ++otherCalls; });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(otherCalls, 3); // nested, then outer, then the second dispatch
}

// Plain listeners are called without the checks the others need; mixed in one list, each kind
// keeps its own rule, and a plain listener removed during a dispatch is not called after it.
TEST(Signal, PlainListenersAmongOnceAndOwnedOnesKeepEachRule)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    // Only the lifetime of this pointer matters, as its value is not read: once it is reset, the
    // owned listener falls silent.
    auto owner = std::make_shared<int>(0);
    Connection last;
    signal.AddListener([&](int v) { calls.push_back("plain" + std::to_string(v)); });
    signal.AddOnce([&](int v) { calls.push_back("once" + std::to_string(v)); });
    signal.AddListener(std::weak_ptr<int>(owner), [&](int v) { calls.push_back("owned" + std::to_string(v)); });
    signal.AddListener([&](int v) {
        calls.push_back("remover" + std::to_string(v));
        if (v == 2)
            signal.RemoveListener(last);
    });
    // Added after the remover, so on value 2 it is still waiting for its call when it is removed,
    // and "last2" is missing.
    last = signal.AddListener([&](int v) { calls.push_back("last" + std::to_string(v)); });
    signal.Dispatch(1);
    owner.reset();
    signal.Dispatch(2);
    signal.Dispatch(3);
    EXPECT_THAT(calls, ElementsAre("plain1", "once1", "owned1", "remover1", "last1", "plain2", "remover2", "plain3",
                                   "remover3"));
    // Of five listeners the once, the owned and the removed one are gone; plain and remover stay.
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(Signal, ThrowingListenerIsLoggedAndTheOthersStillRun)
{
    Engine::LogCapture log;
    ScoreSignal signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int) { calls.push_back("first"); });
    signal.AddListener([](int) { throw std::runtime_error("listener broke"); });
    signal.AddListener([&](int) { calls.push_back("third"); });
    signal.Dispatch(1);
    EXPECT_THAT(calls, ElementsAre("first", "third"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ScoreSignal: a listener failed during dispatch: listener broke"));
}

TEST(Signal, MemberListenersAreRemovedByObjectAndMethod)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    Listener x{&calls, "x"}, y{&calls, "y"};
    signal.AddListener(&x, &Listener::OnScore);
    signal.AddListener(&x, &Listener::OnOther);
    signal.AddListener(&y, &Listener::OnScore);

    // Object and method are matched together: x loses OnOther but keeps OnScore.
    // RemoveListeners(&y) then drops y whole, so value 2 gives just "x2".
    signal.RemoveListener(&x, &Listener::OnOther);
    signal.Dispatch(1);
    signal.RemoveListeners(&y);
    signal.Dispatch(2);
    EXPECT_THAT(calls, ElementsAre("x1", "y1", "x2"));
}

TEST(Signal, ScopedConnectionRemovesOnDestructionAndSignalMayDieInDispatch)
{
    auto signal = std::make_unique<ScoreSignal>();
    int heard = 0;
    {
        ScopedConnection scoped = signal->AddListener([&](int) { ++heard; });
        signal->Dispatch(1);
    }
    signal->Dispatch(2);
    EXPECT_EQ(heard, 1);

    // A listener that destroys the signal: the rest of the dispatch still runs safely.
    std::vector<std::string> calls;
    signal->AddListener([&](int) {
        calls.push_back("destroyer");
        // The listener list and the running lambda must outlast the signal here, since "after" is
        // still called once it is destroyed.
        signal.reset();
    });
    signal->AddListener([&](int) { calls.push_back("after"); });
    Connection outlived = signal->AddListener([](int) {});
    signal->Dispatch(3);
    EXPECT_THAT(calls, ElementsAre("destroyer", "after"));
    EXPECT_FALSE(outlived.IsConnected());
    outlived.Disconnect(); // harmless once the signal is gone
}

// A signal with one listener calls it on a path of its own: each dispatch rule holds there too.
TEST(Signal, ALoneListenerKeepsEveryDispatchRule)
{
    struct Case {
        const char* name;
        // Adds the one listener; it may push to `calls`, and is handed the signal.
        std::function<void(std::unique_ptr<ScoreSignal>&, std::vector<std::string>&)> add;
        std::vector<std::string> expected; // after dispatching 1, then 2 (when the signal lives)
        size_t errors = 0;
    };
    auto owner = std::make_shared<int>(0);
    const std::vector<Case> cases = {
        {"once, dispatching again inside",
         [](auto& signal, auto& calls) {
             // Spent before it runs, so the nested Dispatch(11) finds nobody and "once11" is not
             // pushed.
             signal->AddOnce([&](int v) {
                 calls.push_back("once" + std::to_string(v));
                 signal->Dispatch(v + 10);
             });
         },
         {"once1"}},
        {"adds another, heard from the next dispatch on",
         [](auto& signal, auto& calls) {
             signal->AddOnce([&](int v) {
                 calls.push_back("adder" + std::to_string(v));
                 signal->AddListener([&](int w) { calls.push_back("added" + std::to_string(w)); });
             });
         },
         {"adder1", "added2"}},
        {"removes itself, then dispatches again",
         [](auto& signal, auto& calls) {
             // Held on the heap and captured by copy, because the listener runs after this `add`
             // has returned, when a local Connection would be gone. It is assigned before the
             // first dispatch.
             auto self = std::make_shared<Connection>();
             *self = signal->AddListener([&, self](int v) {
                 calls.push_back("self" + std::to_string(v));
                 signal->RemoveListener(*self);
                 signal->Dispatch(v + 10);
             });
         },
         {"self1"}},
        {"throws, and is still called next time",
         [](auto& signal, auto& calls) {
             // One error for each of the two dispatches, so 2 in all, and the exception does not
             // remove the listener.
             signal->AddListener([&](int v) {
                 calls.push_back("thrower" + std::to_string(v));
                 throw std::runtime_error("lone listener broke");
             });
         },
         {"thrower1", "thrower2"},
         2},
        {"its owner gone, never called",
         [&owner](auto& signal, auto& calls) {
             signal->AddListener(std::weak_ptr<int>(owner),
                                 [&](int v) { calls.push_back("owned" + std::to_string(v)); });
             owner.reset();
         },
         {}},
        {"destroys the signal",
         [](auto& signal, auto& calls) {
             signal->AddListener([&](int v) {
                 calls.push_back("destroyer" + std::to_string(v));
                 signal.reset();
             });
         },
         {"destroyer1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        auto signal = std::make_unique<ScoreSignal>();
        std::vector<std::string> calls;
        c.add(signal, calls);
        signal->Dispatch(1);
        // Null only after the case that destroys the signal; the others get the second value.
        if (signal)
            signal->Dispatch(2);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
    }
}

TEST(Signal, RuntimeArgumentsAndPayloadListenersKeepTypes)
{
    Engine::LogCapture log;
    NamedSignal signal;
    std::vector<std::string> calls;
    signal.AddListener([&](std::string s, int v) { calls.push_back(s + std::to_string(v)); });
    std::vector<std::type_index> payloadTypes;
    signal.AddPayloadListener([&](const SignalPayload& payload) {
        for (const PayloadValue& value : payload)
            payloadTypes.push_back(value.type);
        // The cast is valid because the first argument is a std::string, which DispatchArgs has
        // matched before it calls listeners.
        calls.push_back("payload " + *static_cast<const std::string*>(payload[0].value.get()));
    });

    // Types are matched by position and count: the swapped pair does not fit, and the lone string
    // lacks its int. Refused calls reach no listener and log one error each, hence 2. std::string
    // is spelled out so that the argument has the type of the signal's first parameter and not
    // that of a literal.
    EXPECT_TRUE(signal.DispatchArgs({std::string("level"), 3}));
    EXPECT_FALSE(signal.DispatchArgs({3, std::string("level")}));
    EXPECT_FALSE(signal.DispatchArgs({std::string("level")}));
    EXPECT_THAT(calls, ElementsAre("level3", "payload level"));
    EXPECT_THAT(payloadTypes, ElementsAre(std::type_index(typeid(std::string)), std::type_index(typeid(int))));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NamedSignal: dispatch refused"));
}

class SignalOwnerTest : public Testing::EngineTest {};

TEST_F(SignalOwnerTest, ListenerOfADestroyedObjectIsNeverCalled)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    Engine::SceneObject* object = Engine::SceneObject::Create("Listener");
    auto* component = object->AddComponent<ListeningComponent>();
    component->calls = &calls;
    signal.AddListener(component, &ListeningComponent::OnScore); // tied to the component by its type
    signal.AddListener(*object, [&](int v) { calls.push_back("object" + std::to_string(v)); });

    // Removal by owner, as a component's clean-up does it.
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    auto* otherComponent = other->AddComponent<ListeningComponent>();
    otherComponent->calls = &calls;
    signal.AddListener(otherComponent, &ListeningComponent::OnScore);
    signal.AddListener(*otherComponent, [&](int) { calls.push_back("removed"); });
    // Drops both ways of adding, the member function and the lambda tied to the component.
    // Otherwise "component1" would show up twice in the list, and "removed" as well.
    signal.RemoveListeners(otherComponent);

    auto service = std::make_shared<int>(0);
    signal.AddListener(std::weak_ptr<int>(service), [&](int v) { calls.push_back("service" + std::to_string(v)); });

    signal.Dispatch(1);
    Engine::Object::Destroy(object);
    Step();
    // All remaining owners have ended by the second dispatch, component and object through the
    // engine and service by its last shared_ptr, so value 2 is heard by nobody and the count falls
    // to 0.
    service.reset();
    signal.Dispatch(2);

    EXPECT_THAT(calls, ElementsAre("component1", "object1", "service1"));
    EXPECT_EQ(signal.ListenerCount(), 0u);
}
