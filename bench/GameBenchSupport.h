#pragma once

// The game as the road benchmarks start it: once per process the shipped database, the resource
// package, the composition root and a silent console; then a runtime on a fresh data folder up to
// its cover page, left there to settle. The console is silenced, so the figures are the game's own
// work.

#include "app/compose/Composition.h"
#include "bench/StartSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/MirlSettingsData.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/shell/GameAssetPreInit.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppMainController.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// The build names the resource package built beside the game; without it (a header compiled
// alone) the start-up says so instead of starting.
#ifndef HOUSE_GENERATED_ASSETS_DIR
#define HOUSE_GENERATED_ASSETS_DIR ""
#endif

namespace BenchSupport {

// Frames after a scene opened, for its one-off work (tweens, first layouts) to settle.
inline constexpr int SettleFrames = 180;

// This process's scratch folder, removed when RunBenchmarks ends.
inline const std::filesystem::path& Scratch()
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("house-game-bench-" + std::to_string(::getpid()));
    return path;
}

// Once per process: empty when ready, else what went wrong.
inline const std::string& Ship()
{
    static const std::string error = [] {
        const std::string package = HOUSE_GENERATED_ASSETS_DIR;
        if (package.empty())
            return std::string("no resource package was named at build time");
        std::string e;
        if (!Vostrel::Data::GameDbBuilder::Build(Assets() / "DB", Scratch() / "shipped" / "DB" / "game.db", e))
            return e;
        Vostrel::Data::GameDB::SetShippedFolder((Scratch() / "shipped").string());
        Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(package + "/StreamingAssets");
        Vostrel::Composition::Register();
        Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
        return std::string();
    }();
    return error;
}

// What a new process starts without.
inline void ResetStatics()
{
    Vostrel::CoreLogger::Reset();
    Vostrel::GameApplication::ResetStatics();
    Vostrel::MirlSettingsData::ResetInstance();
    Game::GameAssetHelperSample::Instance() = Game::GameAssetHelperSample();
    Quorvane::ResourceManagement::ResourceManager::Reset();
    // The cupid's items point at the dress holders of the previous run. The first request of the
    // cupid's singleton reads its configuration from the engine's assets folder, which is the last
    // runtime's: pointed at the shipped assets first, so that neither the folder the process started
    // in nor an earlier benchmark's runtime decides whether the game can make its missions.
    Engine::Application::SetAssetsPath(Assets().string());
    Game::CupidLevelControl::GetInstance().ResetGameItemData();
}

// A game started on a fresh data folder (named after `name` under the scratch folder) and left on
// its cover page until it settled.
class StartedGame {
public:
    explicit StartedGame(const std::string& name)
    {
        if (!Ship().empty()) {
            m_problem = Ship();
            return;
        }
        ResetStatics();
        const std::filesystem::path data = Scratch() / name;
        std::filesystem::remove_all(data);
        m_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{data, Assets()});
        if (StartToCoverPage(*m_runtime) < 0) {
            m_problem = "the cover page did not open";
            return;
        }
        m_runtime->StepFrames(SettleFrames, FrameTime);
        if (!SceneIsActive("CoverPage"))
            m_problem = "the cover page did not stay open";
    }
    ~StartedGame()
    {
        m_runtime.reset();
        ResetStatics();
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    // Whether the game is where the benchmark wants it; else the benchmark is skipped with the reason.
    bool ReadyFor(benchmark::State& state) const
    {
        if (!m_problem.empty())
            state.SkipWithError(m_problem.c_str());
        return m_problem.empty();
    }
    // Marks the game as not where the benchmark wants it.
    void Fail(std::string problem)
    {
        if (m_problem.empty())
            m_problem = std::move(problem);
    }
    Engine::Runtime& Runtime() { return *m_runtime; }

private:
    std::unique_ptr<Engine::Runtime> m_runtime;
    std::string m_problem;
};

// Gives a started game a current mission and enters `scene` (its scene named `name`) from where the
// game stands, as a mission's button does, then lets it settle. Empty when the scene opened and
// stayed open, else what went wrong.
inline std::string EnterMissionScene(StartedGame& game, Game::WeppSceneID scene, const std::string& name)
{
    // The controller outlives the runtime of an earlier run: it reads this game's record afresh.
    Game::MissionController& missions = Game::MissionController::GetInstance();
    missions.Init();
    if (!missions.GetCurMissionDataWithoutNull())
        return "no current mission could be made";
    Quorvane::WeppMainController::EnterScene(scene);
    game.Runtime().Step(FrameTime);
    for (int i = 0; i < FrameCap && (Quorvane::WeppMainController::SceneSwitchControl() || !SceneIsActive(name)); ++i)
        game.Runtime().Step(FrameTime);
    if (!SceneIsActive(name))
        return name + " did not open";
    game.Runtime().StepFrames(SettleFrames, FrameTime);
    return SceneIsActive(name) ? std::string() : name + " did not stay open";
}

// A frame of a runtime with no scene content.
inline void StepEmptyFrames(benchmark::State& state)
{
    Engine::Runtime runtime({Scratch() / "data-empty", Assets()});
    for (auto _ : state)
        runtime.Step(FrameTime);
}

// Runs the registered benchmarks, then clears what the game left behind.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ResetStatics();
    std::filesystem::remove_all(Scratch());
    return 0;
}

} // namespace BenchSupport
