#include "engine/core/Threads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <set>
#include <vector>

namespace {

// The processors a thread may run on, checked to be ones the process may use, less `processor`
// when there is another.
void ExpectKeptOff(const cpu_set_t& placed, const cpu_set_t& allowed, int processor)
{
    if (CPU_COUNT(&allowed) > 1) {
        EXPECT_FALSE(CPU_ISSET(processor, &placed));
    } else {
        EXPECT_EQ(CPU_COUNT(&placed), 1);
    }
    cpu_set_t outside;
    CPU_XOR(&outside, &placed, &allowed);
    CPU_AND(&outside, &outside, &placed);
    EXPECT_EQ(CPU_COUNT(&outside), 0) << "only processors the process may use";
}

// A helper may run on every processor the process may use but the ones named; on a machine with
// one, it stays where it was put.
TEST(Threads, AHelperKeptOffProcessorsMayRunOnEveryOtherOne)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    const int here = sched_getcpu();
    std::promise<void> release;
    std::thread helper([gate = release.get_future()]() mutable { gate.wait(); });
    // Another processor the process may use, when there is one.
    int other = here;
    for (int cpu = 0; cpu < CPU_SETSIZE && other == here; ++cpu)
        if (CPU_ISSET(cpu, &allowed) && cpu != here)
            other = cpu;
    Engine::Threads::KeepOffProcessors(helper, {here, other});
    cpu_set_t placed;
    ASSERT_EQ(pthread_getaffinity_np(helper.native_handle(), sizeof placed, &placed), 0);
    release.set_value();
    helper.join();
    ExpectKeptOff(placed, allowed, here);
    const int left = CPU_COUNT(&allowed) - (other == here ? 1 : 2);
    EXPECT_EQ(CPU_COUNT(&placed), left > 0 ? left : CPU_COUNT(&allowed));
    if (left > 0) {
        EXPECT_FALSE(CPU_ISSET(other, &placed));
    }
}

// Work handed over runs, every piece of it, each on a thread of its own, off the processor the
// caller was on when it handed it over.
TEST(Threads, WorkRunBesideRunsOnNewThreadsOffTheCallersProcessor)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    constexpr int Pieces = 6;
    // Shared with the pieces, which may still be leaving when the test is done with it.
    struct Seen {
        std::mutex mutex;
        std::condition_variable done;
        std::set<std::thread::id> threads;
        std::vector<std::pair<int, cpu_set_t>> placements = std::vector<std::pair<int, cpu_set_t>>(Pieces);
        int arrived = 0;
    };
    auto seen = std::make_shared<Seen>();
    for (int i = 0; i < Pieces; ++i) {
        const int before = sched_getcpu();
        Engine::Threads::RunBeside([seen, i] {
            cpu_set_t placed;
            pthread_getaffinity_np(pthread_self(), sizeof placed, &placed);
            std::unique_lock lock(seen->mutex);
            seen->threads.insert(std::this_thread::get_id());
            seen->placements[i].second = placed;
            ++seen->arrived;
            seen->done.notify_all();
            // Each stays until all have come, so that none can run on a thread another ran on (the
            // bound only keeps a fault from hanging the test).
            seen->done.wait_for(lock, std::chrono::seconds(30), [&] { return seen->arrived == Pieces; });
        });
        // Where the caller moved while it handed the piece over, which processor it was on is not known.
        std::lock_guard lock(seen->mutex);
        seen->placements[i].first = sched_getcpu() == before ? before : -1;
    }
    std::unique_lock lock(seen->mutex);
    seen->done.wait(lock, [&] { return seen->arrived == Pieces; });

    EXPECT_EQ(seen->threads.size(), size_t{Pieces});
    EXPECT_EQ(seen->threads.count(std::this_thread::get_id()), 0u);
    for (const auto& [caller, placed] : seen->placements)
        if (caller >= 0)
            ExpectKeptOff(placed, allowed, caller);
}

} // namespace
