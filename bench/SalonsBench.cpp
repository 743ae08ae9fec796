// The salons, the spa and the dance scene as a player opens them from a mission: each entered with
// the current mission's couple and left to settle, then its steady headless frame, beside an empty
// frame; the dance scene also dancing a move. The game is started as the cover page's start button
// does (bench/GameBenchSupport.h).

#include "bench/GameBenchSupport.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/dance/DanceSceneManager.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/core/WeppIds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace BenchSupport;

// The started game inside one salon with a current mission, settled.
class OpenSalon {
public:
    OpenSalon(Game::WeppSceneID scene, std::string sceneName)
        : m_game("data-salon-" + sceneName), m_sceneName(std::move(sceneName))
    {
        if (!SceneIsActive("CoverPage"))
            return;
        if (std::string problem = EnterMissionScene(m_game, scene, m_sceneName); !problem.empty())
            m_game.Fail(std::move(problem));
        else if (!Engine::FindObjectOfType<Game::GameGenericSceneBase>())
            m_game.Fail(m_sceneName + " opened without its scene controller");
    }

    bool ReadyFor(benchmark::State& state) const { return m_game.ReadyFor(state); }
    Engine::Runtime& Runtime() { return m_game.Runtime(); }

private:
    StartedGame m_game;
    std::string m_sceneName;
};

void SteadyFrames(benchmark::State& state, Game::WeppSceneID scene, const char* name)
{
    OpenSalon salon(scene, name);
    if (!salon.ReadyFor(state))
        return;
    for (auto _ : state)
        salon.Runtime().Step(FrameTime);
}

void BM_MakeupSteadyFrame(benchmark::State& state) { SteadyFrames(state, Game::WeppSceneID::Makeup, "Makeup"); }
BENCHMARK(BM_MakeupSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_NailSteadyFrame(benchmark::State& state) { SteadyFrames(state, Game::WeppSceneID::NailSalon, "Nail"); }
BENCHMARK(BM_NailSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_HairSalonSteadyFrame(benchmark::State& state) { SteadyFrames(state, Game::WeppSceneID::Hair, "HairSalon"); }
BENCHMARK(BM_HairSalonSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_SpaSteadyFrame(benchmark::State& state) { SteadyFrames(state, Game::WeppSceneID::Spa, "Spa"); }
BENCHMARK(BM_SpaSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_DanceSteadyFrame(benchmark::State& state) { SteadyFrames(state, Game::WeppSceneID::Dance, "Dance"); }
BENCHMARK(BM_DanceSteadyFrame)->Unit(benchmark::kMicrosecond);

// The dance scene with its first shown move tapped: the dancer, its rig and the burst of bubbles.
void BM_DanceDancingFrame(benchmark::State& state)
{
    OpenSalon dance(Game::WeppSceneID::Dance, "Dance");
    if (!dance.ReadyFor(state))
        return;
    auto* scene = Engine::FindObjectOfType<Game::DanceSceneManager>();
    auto* panel = scene ? scene->UIButtonControl() : nullptr;
    if (!panel || panel->LineUp().empty()) {
        state.SkipWithError("the dance scene shows no move");
        return;
    }
    scene->OnButtonClickWithButtonName(panel->LineUp().front().Get(), "Dance");
    dance.Runtime().StepFrames(SettleFrames, FrameTime);
    for (auto _ : state)
        dance.Runtime().Step(FrameTime);
}
BENCHMARK(BM_DanceDancingFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) { StepEmptyFrames(state); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
