// The map as a player sees it after a few turns: three mission folders, two letter balloons and the
// clouds. Its steady headless frame beside an empty frame, and the mission controller's save of the
// three missions beside the game record's own store and save of the same saved form. The game is
// started and led to the map as the cover page's start button does (bench/GameBenchSupport.h).
// Counters "folders" and "balloons": what stood on the map while it was measured.

#include "bench/GameBenchSupport.h"
#include "engine/scene/SceneObject.h"
#include "game/map/missions/MissionController.h"
#include "game/map/scene/GameMapMissionButton.h"
#include "game/map/scene/GameMapSceneManager.h"
#include "game/map/scene/GameMapUI.h"
#include "game/shell/GameCoverSceneManage.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace BenchSupport;
using Game::MissionController;

constexpr int Balloons = 2;

// The started game on its map with every mission slot filled and two balloons up, settled.
class MapWithMissions {
public:
    MapWithMissions() : m_game("data-map")
    {
        if (!Enter())
            return;
        // The controller outlives the runtime of an earlier run: it reads this game's record afresh.
        MissionController& missions = MissionController::GetInstance();
        missions.Init();
        // Balloons first: the map lets no balloon rise while three missions stand.
        for (int tries = 0; tries < 10 && CountBalloons() < Balloons; ++tries)
            m_ui->CreateMissionBalloon();
        for (int i = 0; i < MissionController::MISSION_MAX_COUNT && !missions.CheckTaskIsFull(); ++i)
            missions.HandleCreateMission();
        if (!missions.CheckTaskIsFull())
            m_game.Fail("the mission slots could not be filled");
        m_ui->FreshAllMission();
        m_game.Runtime().StepFrames(SettleFrames, FrameTime);
    }

    bool ReadyFor(benchmark::State& state) const { return m_game.ReadyFor(state); }
    Engine::Runtime& Runtime() { return m_game.Runtime(); }

    // Folders shown on the map.
    int CountFolders() const
    {
        int shown = 0;
        for (const Engine::Ref<Game::GameMapMissionButton>& folder : m_ui->m_missionButtons)
            shown += folder && folder->GetSceneObject()->ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    // Balloon places holding a balloon.
    int CountBalloons() const
    {
        int up = 0;
        for (const Engine::Ref<Engine::Transform>& place : m_ui->m_balloonParents)
            up += place && place->ChildCount() > 0 ? 1 : 0;
        return up;
    }
    void Count(benchmark::State& state) const
    {
        state.counters["folders"] = m_ui ? CountFolders() : 0;
        state.counters["balloons"] = m_ui ? CountBalloons() : 0;
    }

private:
    // Enters the map and lets its switch end; false (and the game marked) when it did not open.
    bool Enter()
    {
        if (!SceneIsActive("CoverPage"))
            return false;
        // A player past the first turns: the map's first-time flow, which hides the folders, is done.
        if (auto* cover = Engine::FindObjectOfType<Game::GameCoverSceneManage>())
            cover->SkipIntro();
        Quorvane::WeppMainController::EnterScene(Game::WeppSceneID::Map);
        Runtime().Step(FrameTime);
        for (int i = 0; i < FrameCap && (Quorvane::WeppMainController::SceneSwitchControl() || !SceneIsActive("Map"));
             ++i)
            Runtime().Step(FrameTime);
        auto* scene = Engine::FindObjectOfType<Game::GameMapSceneManager>();
        m_ui = scene ? scene->m_mapUI.Get() : nullptr;
        if (!SceneIsActive("Map") || !m_ui) {
            m_game.Fail("the map did not open with its UI");
            return false;
        }
        return true;
    }

    StartedGame m_game;
    Game::GameMapUI* m_ui = nullptr;
};

// Registered first: the CSV report takes its columns from the first benchmark's counters.
void BM_MapSteadyFrameWithMissions(benchmark::State& state)
{
    MapWithMissions map;
    if (!map.ReadyFor(state))
        return;
    for (auto _ : state)
        map.Runtime().Step(FrameTime);
    map.Count(state);
}
BENCHMARK(BM_MapSteadyFrameWithMissions)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) { StepEmptyFrames(state); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The controller writes its three slots into the record, which saves itself.
void BM_SaveThreeMissions(benchmark::State& state)
{
    MapWithMissions map;
    if (!map.ReadyFor(state))
        return;
    MissionController& missions = MissionController::GetInstance();
    for (auto _ : state)
        missions.SaveMission();
    map.Count(state);
}
BENCHMARK(BM_SaveThreeMissions)->Unit(benchmark::kMicrosecond);

// The same saved form, made once, stored in the record and saved: the state model's own cost.
void BM_RecordSaveOfTheSameMissions(benchmark::State& state)
{
    MapWithMissions map;
    if (!map.ReadyFor(state))
        return;
    auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
    if (!record) {
        state.SkipWithError("no game record");
        return;
    }
    const Platform::Json::Value saved = MissionController::ToSaved(MissionController::GetInstance().GetMissionDatas());
    for (auto _ : state)
        record->SetMissionDatas(saved);
    map.Count(state);
}
BENCHMARK(BM_RecordSaveOfTheSameMissions)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
