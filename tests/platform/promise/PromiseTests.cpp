/*
 * Pins how a promise settles, chains and combines, without an event loop: callbacks run inside the
 * call that settles the promise, or inside Then when it is settled already. Several cases collect
 * strings from their callbacks, so one comparison shows both what ran and in which order. Copies
 * of a promise share one state; the chains and All rely on this, since they are handed copies that
 * the test settles later through its own variable.
 */
#include "platform/promise/Promise.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Promise;
using Platform::PromiseError;
using Platform::PromiseState;

TEST(Promise, SettledBeforeThenStillCallsBackOnceAtOnce)
{
    Promise<int> valued = Promise<int>::Resolved(7);
    Promise<> done = Promise<>::Resolved();
    std::vector<std::string> calls;

    valued.Then([&](const int& v) { calls.push_back("value " + std::to_string(v)); });
    done.Then([&] { calls.push_back("done"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"value 7", "done"}));

    valued.Resolve(8); // ignored
    done.Resolve();
    // Still two: a second settle neither changes the value nor calls back again.
    EXPECT_EQ(calls.size(), 2u);
}

TEST(Promise, PendingCallbacksRunOnSettleInAttachOrder)
{
    Promise<std::string> p;
    std::vector<std::string> calls;
    p.Then([&](const std::string& v) { calls.push_back("a:" + v); });
    p.Then([&](const std::string& v) {
        calls.push_back("b:" + v);
        // Attached while settling: the promise is settled, so this runs at once.
        p.Then([&](const std::string& w) { calls.push_back("c:" + w); });
    });
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(p.IsPending());

    p.Resolve("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x", "c:x"}));
    // Value gives a pointer, so the test stops here before reading through a null one.
    ASSERT_NE(p.Value(), nullptr);
    EXPECT_EQ(*p.Value(), "x");
}

TEST(Promise, SecondSettleIsIgnoredAndLogged)
{
    struct Case {
        const char* name;
        // Settling works through a const reference: const covers the handle, not the shared state
        // behind it.
        void (*second)(const Promise<int>&);
        const char* logged;
    };
    const Case cases[] = {
        {"resolve twice", [](const Promise<int>& p) { p.Resolve(2); },
         "Resolve ignored, the promise was already resolved"},
        {"reject after resolve", [](const Promise<int>& p) { p.Reject("late"); },
         "Reject ignored, the promise was already resolved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a warning logged by the case before cannot satisfy this
        // one.
        Engine::LogCapture log;
        Promise<int> p;
        int calls = 0;
        p.Then([&](const int&) { ++calls; });
        p.Resolve(1);
        c.second(p);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(*p.Value(), 1);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.logged));
    }

    Engine::LogCapture log;
    Promise<> rejected;
    rejected.Reject("first");
    rejected.Resolve();
    EXPECT_TRUE(rejected.IsRejected());
    EXPECT_EQ(rejected.Error()->Message(), "first");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Resolve ignored, the promise was already rejected"));
}

TEST(Promise, ChainsValuesPromisesAndSkipsThenStepsOnRejection)
{
    Promise<int> source;
    Promise<std::string> later;
    std::vector<std::string> calls;

    // The second step returns a promise, so the chain does not pass that promise on but waits for
    // its value. With 21 the first step gives 42, the second records it, and the third runs only
    // once `later` has its string.
    source.Then([](const int& v) { return v * 2; })
        .Then([&](const int& v) {
            calls.push_back("doubled " + std::to_string(v));
            return later;
        })
        .Then([&](const std::string& s) { calls.push_back("later " + s); })
        .Then([&] { calls.push_back("void step"); });

    source.Resolve(21);
    EXPECT_EQ(calls, (std::vector<std::string>{"doubled 42"}));
    later.Resolve("ok");
    EXPECT_EQ(calls, (std::vector<std::string>{"doubled 42", "later ok", "void step"}));

    calls.clear();
    Promise<int> failing;
    // The rejection passes both Then steps by and reaches Catch. Catch returns normally, which
    // settles its own promise as resolved, so the step after it runs.
    failing.Then([&](const int&) { calls.push_back("not reached"); })
        .Then([&] { calls.push_back("not reached either"); })
        .Catch([&](const PromiseError& e) { calls.push_back("caught " + e.Message()); })
        .Then([&] { calls.push_back("recovered"); });
    failing.Reject("no network");
    EXPECT_EQ(calls, (std::vector<std::string>{"caught no network", "recovered"}));
}

TEST(Promise, ThrowingCallbackRejectsTheNextPromiseAndIsLogged)
{
    Engine::LogCapture log;
    Promise<> p;
    std::string caught;
    // The exception's text becomes the error of the next promise. It is logged as an error as
    // well, even though a Catch is there to handle it.
    p.Then([] { throw std::runtime_error("boom"); }).Catch([&](const PromiseError& e) { caught = e.Message(); });
    p.Resolve();
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "boom"));
}

TEST(Promise, CatchWithValueRecoversAndTwoHandedThenSeesEitherOutcome)
{
    Promise<int> p;
    int got = 0;
    // The value returned from Catch stands in for the missing one, so the next step gets -1 as if
    // the chain had never failed.
    p.Catch([](const PromiseError&) { return -1; }).Then([&](const int& v) { got = v; });
    p.Reject("x");
    EXPECT_EQ(got, -1);

    std::vector<std::string> calls;
    for (bool succeed : {true, false}) {
        Promise<int> q;
        // Exactly one of the two callbacks runs, depending on how q is settled.
        q.Then([&](const int& v) { calls.push_back("ok " + std::to_string(v)); },
               [&](const PromiseError& e) { calls.push_back("failed " + e.Message()); });
        if (succeed)
            q.Resolve(5);
        else
            q.Reject("nope");
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"ok 5", "failed nope"}));
}

TEST(Promise, AllWaitsForEveryPromiseKeepsOrderAndRejectsOnFirstError)
{
    Promise<int> a, b, c;
    std::vector<int> values;
    // Results are placed by position in the list, not by time: c settles first with 3 and b last
    // with 2, yet the outcome is 1, 2, 3.
    Promise<int>::All({a, b, c}).Then([&](const std::vector<int>& v) { values = v; });
    c.Resolve(3);
    a.Resolve(1);
    EXPECT_TRUE(values.empty());
    b.Resolve(2);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));

    Promise<> x, y;
    Promise<> allVoid = Promise<>::All({x, y});
    std::vector<std::string> errors;
    allVoid.Catch([&](const PromiseError& e) { errors.push_back(e.Message()); });
    // The first failure in time decides, not the first in the list; the later one from x does not
    // reach Catch again.
    y.Reject("y failed");
    x.Reject("x failed");
    EXPECT_EQ(errors, (std::vector<std::string>{"y failed"}));
    EXPECT_TRUE(allVoid.IsRejected());

    bool emptyDone = false;
    // With nothing to wait for, an empty list has to count as done at once, or its callback would
    // never run.
    Promise<>::All({}).Then([&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone);
}
