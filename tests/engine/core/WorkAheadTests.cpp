#include "engine/core/WorkAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using Lane = Engine::WorkAhead<std::string>;

// What the helper makes of a file is taken once, from another thread than the one that asked; a
// file asked twice is worked once, one never asked for or forgotten gives nothing, and work that
// fails or finds nothing leaves the caller to do it.
TEST(WorkAhead, WorkDoneAheadIsTakenOnceAndOnlyWhatWasAskedFor)
{
    std::mutex mutex;
    std::map<std::string, int> worked;
    std::set<std::thread::id> threads;
    Lane lane([&](const std::string& file) -> std::optional<std::string> {
        std::lock_guard lock(mutex);
        ++worked[file];
        threads.insert(std::this_thread::get_id());
        if (file == "throws")
            throw std::runtime_error("cannot");
        if (file == "nothing")
            return std::nullopt;
        return "made of " + file;
    });
    lane.Add({"a", "b", "throws", "nothing"});
    lane.Add({"a"});
    lane.Finish();

    EXPECT_EQ(lane.Take("a"), "made of a");
    EXPECT_EQ(lane.Take("a"), std::nullopt) << "taken once";
    EXPECT_EQ(lane.Take("throws"), std::nullopt);
    EXPECT_EQ(lane.Take("nothing"), std::nullopt);
    EXPECT_EQ(lane.Take("never asked"), std::nullopt);
    lane.Forget();
    EXPECT_EQ(lane.Take("b"), std::nullopt) << "forgotten";
    lane.Add({"a"});
    lane.Finish();
    EXPECT_EQ(lane.Take("a"), "made of a") << "asked again once forgotten";

    std::lock_guard lock(mutex);
    EXPECT_EQ(worked["a"], 2);
    EXPECT_EQ(worked["b"], 1);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

// The helper begins with the file asked for last. A file taken while the helper is on it is
// waited for; one taken before the helper began it is never worked.
TEST(WorkAhead, ATakeWaitsForWorkUnderWayAndCancelsWorkNotBegun)
{
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<int> laterWorked = 0;
    Lane lane([&](const std::string& file) -> std::optional<std::string> {
        if (file == "first") {
            started.set_value();
            gate.wait();
        } else {
            ++laterWorked;
        }
        return file;
    });
    lane.Add({"later", "first"}); // the helper begins with the file asked for last
    started.get_future().wait();
    EXPECT_EQ(lane.Take("later"), std::nullopt) << "not begun: the caller does it";
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    EXPECT_EQ(lane.Take("first"), "first") << "waited for";
    releaser.join();
    Engine::FinishWorkAhead();
    EXPECT_EQ(laterWorked, 0);
}

} // namespace
