// The cold start-up: a fresh runtime on a fresh data folder loads the bootstrap scene and is
// stepped at 60 fps until the application raised InitDone (the IoC services are ready). Each
// iteration copies the shipped database into the new data folder, as a first launch does; the
// console is silenced, so the figure is the start-up's own work. Reported per iteration: the
// wall time, and the frames the start-up took ("frames").
//
// And the whole cold start of a process: this program started again as a child that starts the
// game on a fresh data folder, runs it to its cover page and exits at once, timed by the processor
// time the child used (its loading, dynamic linking and static registration included), beside the
// same program started as a child that exits as soon as its main begins: the floor of a process
// linked the same way. Both report the page faults their child took ("faults", first touches of
// memory included); the cold start also starts a trivial child after each of its own and reports
// its time over theirs ("over_trivial"), a ratio that load changing between the two benchmarks
// does not skew.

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

#include <cstdio>
#include <cstring>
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

// The child's first arguments: start the game and exit on its cover page, or exit at once.
constexpr std::string_view ToCoverPageFlag = "--child-start-to-cover-page";
constexpr std::string_view ReturnAtOnceFlag = "--child-return-at-once";

// The child that starts the game: the shipped database folder and a fresh data folder are given.
// It exits without tearing anything down, as the figure is the start only: 0 on the cover page.
[[noreturn]] void StartToCoverPageAndExit(const char* shipped, const char* data)
{
    Vostrel::Data::GameDB::SetShippedFolder(shipped);
    Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(
        std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
    Vostrel::Composition::Register();
    Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
    // Never destroyed: the child exits on the cover page.
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{data, BenchSupport::Assets()});
    const int frames = BenchSupport::StartToCoverPage(*runtime);
    std::fflush(nullptr);
    std::_Exit(frames < 0 ? 1 : 0);
}

struct ChildUsage {
    double seconds = -1; // processor time (user and system); negative when it could not start or failed
    long faults = 0;     // page faults served without a read from the disk
};

// Starts this program again with `args` and waits for it.
ChildUsage RunChild(std::vector<std::string> args)
{
    std::vector<char*> argv;
    static std::string self = fs::read_symlink("/proc/self/exe").string();
    argv.push_back(self.data());
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_minflt};
}

void BM_ProcessColdStartToCoverPage(benchmark::State& state)
{
    if (!BenchSupport::Ship().empty()) {
        state.SkipWithError(BenchSupport::Ship().c_str());
        return;
    }
    const std::string shipped = (BenchSupport::Scratch() / "shipped").string();
    int runs = 0;
    double own = 0, trivial = 0;
    long faults = 0;
    for (auto _ : state) {
        const fs::path data = BenchSupport::Scratch() / ("process-data-" + std::to_string(runs++));
        fs::remove_all(data);
        const ChildUsage child = RunChild({std::string(ToCoverPageFlag), shipped, data.string()});
        fs::remove_all(data);
        const ChildUsage floor = RunChild({std::string(ReturnAtOnceFlag)});
        if (child.seconds < 0 || floor.seconds < 0) {
            state.SkipWithError(child.seconds < 0 ? "the child did not reach the cover page"
                                                  : "the trivial child failed");
            break;
        }
        state.SetIterationTime(child.seconds);
        own += child.seconds;
        trivial += floor.seconds;
        faults += child.faults;
    }
    if (runs > 0 && trivial > 0) {
        state.counters["faults"] = static_cast<double>(faults) / runs;
        state.counters["over_trivial"] = own / trivial;
    }
}
BENCHMARK(BM_ProcessColdStartToCoverPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessTrivialMain(benchmark::State& state)
{
    int runs = 0;
    long faults = 0;
    for (auto _ : state) {
        const ChildUsage child = RunChild({std::string(ReturnAtOnceFlag)});
        if (child.seconds < 0) {
            state.SkipWithError("the child failed");
            break;
        }
        state.SetIterationTime(child.seconds);
        faults += child.faults;
        ++runs;
    }
    if (runs > 0)
        state.counters["faults"] = static_cast<double>(faults) / runs;
}
BENCHMARK(BM_ProcessTrivialMain)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && argv[1] == ReturnAtOnceFlag)
        std::_Exit(0);
    if (argc >= 4 && argv[1] == ToCoverPageFlag)
        StartToCoverPageAndExit(argv[2], argv[3]);
    return BenchSupport::RunBenchmarks(argc, argv);
}
