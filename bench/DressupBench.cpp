// The dress-up scene as a player opens it from a mission: entered with the current mission's girl,
// left to settle with her category column and her tops' grid built, then its steady headless frame
// (goal: under 1 ms), beside an empty frame. The game is started as the cover page's start button
// does (bench/GameBenchSupport.h).

#include "bench/GameBenchSupport.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/dressup/GameDressupSceneManage.h"
#include "game/scenes/dressup/WeppDressupUIControl.h"
#include "studio/core/WeppIds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace BenchSupport;

void BM_DressupSteadyFrame(benchmark::State& state)
{
    StartedGame game("data-dressup");
    if (!game.ReadyFor(state))
        return;
    if (const std::string problem = EnterMissionScene(game, Game::WeppSceneID::DressUp, "Dressup"); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    auto* scene = Engine::FindObjectOfType<Game::GameDressupSceneManage>();
    Game::WeppDressupUIControl* ui = scene ? scene->UIControl() : nullptr;
    if (!ui || ui->CategoryButtons().empty() || ui->ItemButtons().empty()) {
        state.SkipWithError("the dress-up scene did not open with both lists");
        return;
    }
    for (auto _ : state)
        game.Runtime().Step(FrameTime);
    state.counters["categories"] = static_cast<double>(ui->CategoryButtons().size());
    state.counters["items"] = static_cast<double>(ui->ItemButtons().size());
}
BENCHMARK(BM_DressupSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) { StepEmptyFrames(state); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
