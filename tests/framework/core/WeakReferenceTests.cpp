// Weak references and the event of weakly held callbacks.

#include "framework/core/WeakReference.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

class WeakEventTest : public Testing::FrameworkTest {};

TEST(WeakReference, GivesNothingOnceTheTargetIsGone)
{
    auto target = std::make_shared<std::string>("x");
    // The weak reference adds no owner, so target stays the only one and its reset below destroys
    // the string.
    WeakReference<std::string> ref(target);
    EXPECT_EQ(*ref.Target(), "x");
    target.reset();
    EXPECT_EQ(ref.Target(), nullptr);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(WeakEventTest, CallsTheCallbacksThatStillLiveAndDropsTheOthers)
{
    using Callback = std::function<void(int)>;
    WeakDelegateEvent<Callback> event;
    event.Invoke(1);
    EXPECT_TRUE(logger.lines.empty()) << "a new event writes nothing";

    std::vector<std::string> calls;
    auto first = std::make_shared<Callback>([&](int v) { calls.push_back("first " + std::to_string(v)); });
    auto second = std::make_shared<Callback>([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Add(first);
    event.Add(second);
    CoreLogger::SetEnabled(true);
    event.Invoke(7);
    // The event holds its callbacks weakly, so dropping the test's own pointer is enough to
    // silence this one; first is still alive and has to be taken out with Remove.
    second.reset();
    event.Invoke(8);
    event.Remove(first);
    event.Invoke(9);

    EXPECT_THAT(calls, testing::ElementsAre("first 7", "second 7", "first 8"));
    EXPECT_EQ(event.Count(), 0u);
    // Invoke(7) calls two callbacks, Invoke(8) one and Invoke(9) none, so 2 + 1 + 0 = 3 lines.
    EXPECT_EQ(logger.Matching("info|Default|calling delegate ").size(), 3u);
}

} // namespace
