#include "engine/core/Threads.h"

#include <gtest/gtest.h>

#include <future>
#include <pthread.h>
#include <sched.h>

namespace {

// A helper may run on every processor the process may use but the caller's; on a machine with one,
// it stays where it was put.
TEST(Threads, AHelperKeptOffTheCallersProcessorMayRunOnEveryOtherOne)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::promise<void> release;
    std::thread helper([gate = release.get_future()]() mutable { gate.wait(); });
    Engine::Threads::KeepOffCallersProcessor(helper);
    cpu_set_t placed;
    ASSERT_EQ(pthread_getaffinity_np(helper.native_handle(), sizeof placed, &placed), 0);
    release.set_value();
    helper.join();

    const int others = CPU_COUNT(&allowed) - 1;
    EXPECT_EQ(CPU_COUNT(&placed), others > 0 ? others : CPU_COUNT(&allowed));
    cpu_set_t outside;
    CPU_XOR(&outside, &placed, &allowed);
    CPU_AND(&outside, &outside, &placed);
    EXPECT_EQ(CPU_COUNT(&outside), 0) << "only processors the process may use";
}

} // namespace
