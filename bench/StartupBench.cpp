// The cold start-up: a fresh runtime on a fresh data folder loads the bootstrap scene and is
// stepped at 60 fps until the application raised InitDone (the IoC services are ready). Each
// iteration copies the shipped database into the new data folder, as a first launch does; the
// console is silenced, so the figure is the start-up's own work. Reported per iteration: the
// wall time, and the frames the start-up took ("frames").
//
// And the whole cold start of a process: a child program that starts the game on a fresh data
// folder, linked as the game is, runs it to its cover page and exits at once, timed in wall time from
// the spawn to the byte it writes the moment its cover page is active (its loading, dynamic
// linking, static registration and any wait for the disk included), beside a small program that
// copies the same shipped database into a fresh data folder, opens it and writes its byte once it
// has read the table list: the floor of a process that does the start's first disk work. Both
// report the time from their byte to the end of the wait apart ("teardown_ms": the exit, which
// nobody waits for), their child's processor time ("cpu_ms", the exit's included) and page faults
// ("faults", first touches of memory included; "disk_faults", those that read the disk); the cold
// start also runs the floor after each of its own children and reports its time over theirs
// ("over_floor"), a ratio that load changing between the two benchmarks does not skew.

#include "app/compose/Composition.h"
#include "bench/GameBenchSupport.h"
#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/MirlSettingsData.h"
#include "game/shell/GameAssetPreInit.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Scratch()
{
    static const fs::path path = fs::temp_directory_path() / ("house-startup-bench-" + std::to_string(::getpid()));
    return path;
}

void BM_ColdStartUpToIocReady(benchmark::State& state)
{
    const fs::path assets = fs::path(HOUSE_SOURCE_DIR) / "assets";
    std::string error;
    if (!Vostrel::Data::GameDbBuilder::Build(assets / "DB", Scratch() / "shipped" / "DB" / "game.db", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Vostrel::Data::GameDB::SetShippedFolder((Scratch() / "shipped").string());
    // The resource package built beside the game, which build scene 1 prepares before the start.
    Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(
        std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
    Vostrel::Composition::Register();
    Engine::LogHandler previous = Engine::Debug::SetHandler([](const Engine::LogEntry&) {});

    int64_t frames = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = Scratch() / ("data-" + std::to_string(runs++));
        fs::remove_all(data);
        Vostrel::CoreLogger::Reset();
        Vostrel::GameApplication::ResetStatics();
        Vostrel::MirlSettingsData::ResetInstance();
        Game::GameAssetHelperSample::Instance() = Game::GameAssetHelperSample();
        Quorvane::ResourceManagement::ResourceManager::Reset();
        bool ready = false;
        Vostrel::GameApplication::InitDone().Subscribe([&ready]() { ready = true; });
        state.ResumeTiming();

        {
            Engine::Runtime runtime({data, assets});
            Engine::SceneManager::LoadScene(0);
            int stepped = 0;
            while (!ready && stepped < 600) {
                runtime.Step(1.0f / 60.0f);
                ++stepped;
            }
            frames = stepped;
            state.PauseTiming();
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    Engine::Debug::SetHandler(previous);
    Vostrel::GameApplication::ResetStatics();
    Vostrel::Data::GameDB::SetShippedFolder("");
    fs::remove_all(Scratch());
}
BENCHMARK(BM_ColdStartUpToIocReady)->Unit(benchmark::kMillisecond);

struct ChildUsage {
    double wall = -1;    // seconds from the spawn to the child's word that it is ready; negative when it failed
    double teardown = 0; // seconds from that word to the end of the wait: the exit, which no player waits for
    double cpu = 0;      // processor time (user and system), the exit's included
    long faults = 0;     // page faults served without a read from the disk
    long diskFaults = 0; // page faults that waited for the disk
};

// The descriptor a child is given to say that it is ready, named as its last argument.
constexpr int ReadyDescriptor = 3;

// Starts `program` with `args` and the number of the ready descriptor, and waits for its word
// (one byte) and then for its exit.
ChildUsage RunChild(const std::string& program, std::vector<std::string> args)
{
    std::vector<char*> argv;
    std::string name = program;
    args.push_back(std::to_string(ReadyDescriptor));
    argv.push_back(name.data());
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], ReadyDescriptor);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) {
        ::close(ready[0]);
        return {};
    }
    // No byte (the child exited without its word) leaves the start failed.
    char word = 0;
    ssize_t got = 0;
    do
        got = ::read(ready[0], &word, 1);
    while (got < 0 && errno == EINTR);
    const auto readyAt = std::chrono::steady_clock::now();
    ::close(ready[0]);
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != 1)
        return {};
    const auto end = std::chrono::steady_clock::now();
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return {std::chrono::duration<double>(readyAt - start).count(),
            std::chrono::duration<double>(end - readyAt).count(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
            usage.ru_minflt, usage.ru_majflt};
}

// The floor: the small program that copies the shipped database into a fresh data folder and
// opens it, on a folder of its own.
ChildUsage RunFloor(const std::string& shipped, int run)
{
    const fs::path data = BenchSupport::Scratch() / ("floor-data-" + std::to_string(run));
    fs::remove_all(data);
    const ChildUsage usage = RunChild(HOUSE_OPEN_DATABASE_MAIN, {shipped, data.string()});
    fs::remove_all(data);
    return usage;
}

void Report(benchmark::State& state, int runs, double teardown, double cpu, long faults, long diskFaults)
{
    if (runs <= 0)
        return;
    state.counters["teardown_ms"] = teardown / runs * 1e3;
    state.counters["cpu_ms"] = cpu / runs * 1e3;
    state.counters["faults"] = static_cast<double>(faults) / runs;
    state.counters["disk_faults"] = static_cast<double>(diskFaults) / runs;
}

void BM_ProcessColdStartToCoverPage(benchmark::State& state)
{
    if (!BenchSupport::Ship().empty()) {
        state.SkipWithError(BenchSupport::Ship().c_str());
        return;
    }
    const std::string shipped = (BenchSupport::Scratch() / "shipped").string();
    int runs = 0;
    double own = 0, floorTime = 0, teardown = 0, cpu = 0;
    long faults = 0, diskFaults = 0;
    for (auto _ : state) {
        const fs::path data = BenchSupport::Scratch() / ("process-data-" + std::to_string(runs));
        fs::remove_all(data);
        const ChildUsage child = RunChild(HOUSE_START_TO_COVER_PAGE_MAIN, {shipped, data.string()});
        fs::remove_all(data);
        const ChildUsage floor = RunFloor(shipped, runs);
        ++runs;
        if (child.wall < 0 || floor.wall < 0) {
            state.SkipWithError(child.wall < 0 ? "the child did not reach the cover page"
                                               : "the database-opening child failed");
            break;
        }
        state.SetIterationTime(child.wall);
        own += child.wall;
        floorTime += floor.wall;
        teardown += child.teardown;
        cpu += child.cpu;
        faults += child.faults;
        diskFaults += child.diskFaults;
    }
    Report(state, runs, teardown, cpu, faults, diskFaults);
    if (runs > 0 && floorTime > 0)
        state.counters["over_floor"] = own / floorTime;
}
BENCHMARK(BM_ProcessColdStartToCoverPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessOpeningTheDatabase(benchmark::State& state)
{
    if (!BenchSupport::Ship().empty()) {
        state.SkipWithError(BenchSupport::Ship().c_str());
        return;
    }
    const std::string shipped = (BenchSupport::Scratch() / "shipped").string();
    int runs = 0;
    double teardown = 0, cpu = 0;
    long faults = 0, diskFaults = 0;
    for (auto _ : state) {
        const ChildUsage child = RunFloor(shipped, runs++);
        if (child.wall < 0) {
            state.SkipWithError("the child failed");
            break;
        }
        state.SetIterationTime(child.wall);
        teardown += child.teardown;
        cpu += child.cpu;
        faults += child.faults;
        diskFaults += child.diskFaults;
    }
    Report(state, runs, teardown, cpu, faults, diskFaults);
}
BENCHMARK(BM_ProcessOpeningTheDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }
