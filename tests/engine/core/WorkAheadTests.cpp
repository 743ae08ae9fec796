#include "engine/core/WorkAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

// A lane of several helpers works as many files at once (each work here waits until three have
// begun, which one helper alone would never see), and every file is still worked once.
TEST(WorkAhead, ALaneOfSeveralHelpersWorksItsSharesAtOnce)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> begun;
    std::set<std::thread::id> threads;
    bool together = false;
    Lane lane(
        [&](const std::string& file) -> std::optional<std::string> {
            std::unique_lock lock(mutex);
            begun.push_back(file);
            threads.insert(std::this_thread::get_id());
            changed.notify_all();
            // A bound, not a figure: a lane that works one file at a time fails here instead of
            // hanging.
            if (begun.size() <= 3 &&
                !changed.wait_for(lock, std::chrono::seconds(30), [&] { return begun.size() >= 3; }))
                return std::nullopt;
            if (begun.size() >= 3)
                together = true;
            return file;
        },
        3);
    lane.Add({"a", "b", "c", "d", "e", "f"});
    lane.Finish();

    std::lock_guard lock(mutex);
    EXPECT_TRUE(together);
    ASSERT_EQ(begun.size(), 6u);
    EXPECT_EQ(std::set<std::string>(begun.begin(), begun.end()).size(), 6u);
    EXPECT_GE(threads.size(), 3u);
    for (const char* file : {"a", "b", "c", "d", "e", "f"})
        EXPECT_EQ(lane.Take(file), file);
}

// The kilobytes this process maps of its own program file where it is not writable, in all and
// in its page tables now (from /proc/self/smaps).
struct Mapped {
    long size = 0;
    long resident = 0;
};
Mapped ProgramReadOnlyMapped()
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::ifstream smaps("/proc/self/smaps");
    Mapped mapped;
    bool counting = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.find('-') != std::string::npos && second.size() == 4) {
            std::string offset, device, inode, path;
            fields >> offset >> device >> inode >> path;
            counting = path == program && second[1] != 'w';
        } else if (counting && first == "Size:") {
            mapped.size += std::stol(second);
        } else if (counting && first == "Rss:") {
            mapped.resident += std::stol(second);
        }
    }
    return mapped;
}

// Mapping the program ahead leaves its code and constants in the page tables: a start that runs
// through them then takes no fault for them.
TEST(WorkAhead, MappingTheProgramAheadPutsItsReadOnlyPagesInThePageTables)
{
    const Mapped before = ProgramReadOnlyMapped();
    ASSERT_GT(before.size, 0);
    Engine::MapProgramAhead();
    Engine::FinishWorkAhead();
    const Mapped after = ProgramReadOnlyMapped();
    EXPECT_EQ(after.size, before.size);
    EXPECT_GE(after.resident, after.size * 95 / 100)
        << "before: " << before.resident << " of " << before.size << " kB resident";
}

} // namespace
