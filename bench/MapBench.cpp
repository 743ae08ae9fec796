// The map as a player sees it after a few turns: three mission folders, two letter balloons and the
// clouds. Its steady headless frame beside an empty frame, and the mission controller's save of the
// three missions beside the game record's own store and save of the same saved form, in wall time,
// each save's bytes differing from the last; the save pair again while the disk is kept busy. The game is
// started and led to the map as the cover page's start button does (bench/GameBenchSupport.h).
// Counters "folders" and "balloons": what stood on the map while it was measured.

#include "bench/GameBenchSupport.h"
#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapSceneManager.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/shell/GameCoverSceneManage.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Keeps the disk of this process's scratch folder busy while it lives: a second thread writes
// 256 KiB blocks into one file there, each made durable at once, wrapping at 32 MiB so the file
// stays bounded; the thread stops and the file goes when the load ends.
class DiskLoad {
public:
    DiskLoad() : m_path(Scratch() / "busy-disk")
    {
        std::filesystem::create_directories(Scratch());
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (m_fd >= 0)
            m_writer = std::thread([this] { Write(); });
    }
    ~DiskLoad()
    {
        m_stop = true;
        if (m_writer.joinable())
            m_writer.join();
        if (m_fd >= 0)
            ::close(m_fd);
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    DiskLoad(const DiskLoad&) = delete;
    DiskLoad& operator=(const DiskLoad&) = delete;

    bool Running() const { return m_fd >= 0; }
    // Blocks written so far.
    long Blocks() const { return m_blocks; }

private:
    static constexpr size_t Block = 256 * 1024;
    static constexpr off_t Wrap = 32 * 1024 * 1024;

    void Write()
    {
        std::vector<char> block(Block);
        off_t at = 0;
        for (unsigned char fill = 0; !m_stop; ++fill) {
            std::fill(block.begin(), block.end(), static_cast<char>(fill));
            if (::pwrite(m_fd, block.data(), block.size(), at) != static_cast<ssize_t>(block.size()))
                return;
            ::fdatasync(m_fd);
            at = (at + static_cast<off_t>(Block)) % Wrap;
            ++m_blocks;
        }
    }

    std::filesystem::path m_path;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_blocks{0};
    std::thread m_writer;
};

// Each save's bytes differ from the last one's (the first slot's hearts alternate), so SQLite has a
// changed row to write every time.
int Hearts(int64_t iteration) { return iteration % 2 == 0 ? 3 : 4; }

// The controller writes its three slots into the record, which saves itself.
void SaveThreeMissions(benchmark::State& state, bool busyDisk)
{
    MapWithMissions map;
    if (!map.ReadyFor(state))
        return;
    MissionController& missions = MissionController::GetInstance();
    const Game::MissionDataPtr first = missions.GetMissionDatas().front();
    if (!first) {
        state.SkipWithError("no first mission");
        return;
    }
    std::optional<DiskLoad> load;
    if (busyDisk)
        load.emplace();
    int64_t i = 0;
    for (auto _ : state) {
        first->m_heart = Hearts(i++);
        missions.SaveMission();
    }
    if (load)
        state.counters["load_blocks"] = static_cast<double>(load->Blocks());
    map.Count(state);
}

// The same saved form, made once for each of the two hearts, stored in the record and saved: the
// state model's own cost.
void RecordSaveOfTheSameMissions(benchmark::State& state, bool busyDisk)
{
    MapWithMissions map;
    if (!map.ReadyFor(state))
        return;
    auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
    MissionController& missions = MissionController::GetInstance();
    const Game::MissionDataPtr first = missions.GetMissionDatas().front();
    if (!record || !first) {
        state.SkipWithError("no game record or no first mission");
        return;
    }
    Platform::Json::Value saved[2];
    for (int k = 0; k < 2; ++k) {
        first->m_heart = Hearts(k);
        saved[k] = MissionController::ToSaved(missions.GetMissionDatas());
    }
    std::optional<DiskLoad> load;
    if (busyDisk)
        load.emplace();
    int64_t i = 0;
    for (auto _ : state)
        record->SetMissionDatas(saved[i++ % 2]);
    if (load)
        state.counters["load_blocks"] = static_cast<double>(load->Blocks());
    map.Count(state);
}

void BM_SaveThreeMissions(benchmark::State& state) { SaveThreeMissions(state, false); }
BENCHMARK(BM_SaveThreeMissions)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RecordSaveOfTheSameMissions(benchmark::State& state) { RecordSaveOfTheSameMissions(state, false); }
BENCHMARK(BM_RecordSaveOfTheSameMissions)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same pair while a second thread keeps the disk busy.
void BM_SaveThreeMissionsOnABusyDisk(benchmark::State& state) { SaveThreeMissions(state, true); }
BENCHMARK(BM_SaveThreeMissionsOnABusyDisk)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RecordSaveOfTheSameMissionsOnABusyDisk(benchmark::State& state) { RecordSaveOfTheSameMissions(state, true); }
BENCHMARK(BM_RecordSaveOfTheSameMissionsOnABusyDisk)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
