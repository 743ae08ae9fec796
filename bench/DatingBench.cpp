// A dating level in play: the park with three onlookers (one of them walking across), a finger held
// so that hearts fly and the meter rises, and the onlookers watching with their beams showing. Its
// steady headless frame beside the same level played without onlookers. The game is started, its
// record put past the four tutorial levels and its current mission given the level, then the scene
// is entered from the cover page (bench/GameBenchSupport.h); the potion popup is closed as the
// player's close button does.
//
// The level is kept from ending while it is measured: its row has a long round and a slow meter,
// the stationary onlookers watch for a long stretch, and the shared god-time switch keeps anybody
// from being caught. Counters "onlookers", "hearts" (in flight) and "beams" (showing): what the
// level showed when the measurement ended; "couple": whether both of the couple's roles stand;
// "errors": error lines the game logged from the mission's set-up to the start of the measurement
// (written to the standard error once per variant). An empty frame is measured for reference.

#include "bench/GameBenchSupport.h"
#include "engine/scene/SceneObject.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameHeartFlyControl.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGamePowerPotionPopup.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameSceneManagerBase.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "platform/gestures/Gesture.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace BenchSupport;
using Game::DateGameMissionData;
using Game::ObserverType;

// Long enough that no measurement reaches the end of the round or a full meter.
constexpr float LongRound = 100000;
constexpr float SlowMeter = 10000;
// The stationary onlookers start soon, warn briefly and then watch for the rest of the run.
constexpr Game::DateGameObserverLevel LongWatch{0.5f, 0.5f, 0.5f, 0.5f, 100000};
// The first walker pass starts soon; the pass itself keeps the level row's timing.
constexpr float WalkerStart = 0.5f;
// Frames granted to each step of the way into play, and to the first beam.
constexpr int StepFrames = 1200;

// Two standing onlookers and a walker, each of a kind the park places.
const std::vector<ObserverType> ParkOnlookers{ObserverType::Girl_IceCream, ObserverType::Boy_Seat_PlayPhone,
                                              ObserverType::Move_Boy};

bool Walks(ObserverType kind)
{
    const auto attribute = Game::DateGameObserverTypeExcention::GetAttribute(kind);
    return attribute && attribute->moveState == Game::DateGameMove::Move;
}

// The started game inside the park's level, in play with a finger held, settled.
class DatingLevelInPlay {
public:
    explicit DatingLevelInPlay(bool withOnlookers)
        : m_game(withOnlookers ? "data-dating-onlookers" : "data-dating-alone"), m_withOnlookers(withOnlookers)
    {
        m_previousHandler = Engine::Debug::SetHandler([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception ||
                entry.type == Engine::LogType::Assert)
                m_errors.push_back(entry.message);
        });
        if (PrepareMission() && Enter() && Play())
            Settle();
        Engine::Debug::SetHandler(m_previousHandler);
        ShowErrorsOnce();
    }
    ~DatingLevelInPlay() { Game::DateGameObserversServer::isGodTime = false; }
    DatingLevelInPlay(const DatingLevelInPlay&) = delete;
    DatingLevelInPlay& operator=(const DatingLevelInPlay&) = delete;

    bool ReadyFor(benchmark::State& state) const { return m_game.ReadyFor(state); }
    Engine::Runtime& Runtime() { return m_game.Runtime(); }

    int CountOnlookers() const
    {
        return m_level && m_level->ObserversServer ? static_cast<int>(m_level->ObserversServer->GetObservers().size())
                                                   : 0;
    }
    static int CountHeartsInFlight()
    {
        int flying = 0;
        for (Game::DateGameHeartFlyControl* heart : Engine::FindObjectsOfType<Game::DateGameHeartFlyControl>())
            flying += heart->GetSceneObject()->ActiveInHierarchy() ? 1 : 0;
        return flying;
    }
    static int CountBeams()
    {
        int showing = 0;
        for (Game::DateGameWatchBeamItem* beam : Engine::FindObjectsOfType<Game::DateGameWatchBeamItem>())
            showing += beam->isBeamShowing ? 1 : 0;
        return showing;
    }
    void Count(benchmark::State& state) const
    {
        state.counters["onlookers"] = CountOnlookers();
        state.counters["hearts"] = CountHeartsInFlight();
        state.counters["beams"] = CountBeams();
        state.counters["errors"] = static_cast<double>(m_errors.size());
        state.counters["couple"] = m_level && m_level->MainRoleEntity && m_level->LessRoleEntity ? 1 : 0;
    }

private:
    // The distinct error lines with how often each came, on the first run of each variant only
    // (the benchmark library runs a benchmark more than once).
    void ShowErrorsOnce() const
    {
        static bool shown[2] = {false, false};
        if (std::exchange(shown[m_withOnlookers ? 1 : 0], true))
            return;
        std::map<std::string, int> distinct;
        for (const std::string& line : m_errors)
            ++distinct[line];
        for (const auto& [line, times] : distinct)
            std::fprintf(stderr, "%s: %dx logged error: %s\n", m_withOnlookers ? "with onlookers" : "alone", times,
                         line.c_str());
    }

    // The record past the tutorial levels and the current mission playing the park with the
    // bench's onlookers (or none) and its long row.
    bool PrepareMission()
    {
        if (!SceneIsActive("CoverPage"))
            return false;
        auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
        if (!record) {
            m_game.Fail("the started game has no record");
            return false;
        }
        record->SetIsFirstTaskComplete(true);
        record->SetIsSecondTaskComplete(true);
        record->SetIsThirdTaskComplete(true);
        record->SetIsFourthTaskComplete(true);
        // A player some levels in, whose new missions are random ones.
        record->SetDateGameFinishedTimes(24);
        record->SetCreateMissionCount(11);

        // The controller outlives the runtime of an earlier run: it reads this game's record afresh.
        Game::MissionController& missions = Game::MissionController::GetInstance();
        missions.Init();
        Game::MissionData* mission = missions.GetCurMissionDataWithoutNull();
        if (!mission) {
            m_game.Fail("no current mission could be made");
            return false;
        }
        // At the player's own mission level, so that the level keeps the onlookers when it starts.
        DateGameMissionData date = DateGameMissionData::GetMissionData(Game::MissionFactory::GetMissionDifficult(),
                                                                       Game::WeppSceneID::DateGame_Park, ParkOnlookers);
        if (date.observerDatas.size() != ParkOnlookers.size()) {
            m_game.Fail("the park's mission placed " + std::to_string(date.observerDatas.size()) + " of " +
                        std::to_string(ParkOnlookers.size()) + " onlookers");
            return false;
        }
        date.sceneLevelData.sceneTime = LongRound;
        date.sceneLevelData.sceneProcressBarUpTime = SlowMeter;
        for (Game::DateGameMissionObserverData& row : date.observerDatas) {
            if (Walks(row.ObserverData.observerType))
                row.observerLevel.startTime = WalkerStart;
            else
                row.observerLevel = LongWatch;
        }
        if (!m_withOnlookers)
            date.observerDatas.clear();
        mission->dateGameMissionData = Platform::Json::ToValue(date);
        missions.SaveMission();
        return true;
    }

    // Enters the park from the cover page and lets the switch end.
    bool Enter()
    {
        Quorvane::WeppMainController::EnterScene(Game::WeppSceneID::DateGame_Park);
        Runtime().Step(FrameTime);
        for (int i = 0;
             i < FrameCap && (Quorvane::WeppMainController::SceneSwitchControl() || !SceneIsActive("DateGame_Park"));
             ++i)
            Runtime().Step(FrameTime);
        m_level = SceneIsActive("DateGame_Park") ? Engine::FindObjectOfType<Game::DateGameSceneManagerBase>() : nullptr;
        if (!m_level) {
            m_game.Fail(SceneIsActive("DateGame_Park") ? "the park opened without its level" : "the park did not open");
            return false;
        }
        if (!m_level->OnSceneDown) {
            m_game.Fail("the park's level has no finger signal");
            return false;
        }
        return true;
    }

    // Closes the potion popup, waits for the count-down to hand over to play and presses.
    bool Play()
    {
        const size_t listenersBefore = m_level->OnSceneDown->ListenerCount();
        int frames = 0;
        while (m_level && !m_level->m_PowerPopup && frames < StepFrames && FingersFree(listenersBefore)) {
            Runtime().Step(FrameTime);
            ++frames;
        }
        if (LevelWent())
            return false;
        if (Game::DateGamePowerPotionPopup* popup = m_level->m_PowerPopup.Get()) {
            // A frame for it to open, as a player sees it before pressing close.
            Runtime().Step(FrameTime);
            popup->CloseBtnClick();
        } else if (FingersFree(listenersBefore)) {
            m_game.Fail("no potion popup opened within " + std::to_string(StepFrames) +
                        " frames and play did not start");
            return false;
        }
        for (frames = 0; m_level && frames < StepFrames && FingersFree(listenersBefore); ++frames)
            Runtime().Step(FrameTime);
        if (LevelWent())
            return false;
        if (FingersFree(listenersBefore)) {
            m_game.Fail("play did not start: the level took no finger within " + std::to_string(StepFrames) +
                        " frames of the potion popup's close");
            return false;
        }
        if (m_level->_DateGameSceneEnd) {
            m_game.Fail("the level ended before the press");
            return false;
        }
        Game::DateGameObserversServer::isGodTime = true;
        m_level->OnSceneDown->Dispatch(Platform::Gestures::FingerDownEvent{});
        return true;
    }

    // The level's object has gone (the scene left): the game is marked.
    bool LevelWent()
    {
        if (!m_level)
            m_game.Fail("the level went before play started");
        return !m_level;
    }

    bool FingersFree(size_t listenersBefore) const
    {
        return m_level && m_level->OnSceneDown && m_level->OnSceneDown->ListenerCount() <= listenersBefore;
    }

    // Lets the held flirt and the onlookers' first watch come in; the level must still be in play.
    void Settle()
    {
        const Engine::Ref<Game::DateGameProcressBar> meter = m_level->ProcressBar;
        const float meterBefore = meter ? meter->progressAmount() : 0;
        Runtime().StepFrames(SettleFrames, FrameTime);
        for (int i = 0; m_withOnlookers && m_level && i < StepFrames && CountBeams() == 0; ++i)
            Runtime().Step(FrameTime);
        if (!SceneIsActive("DateGame_Park") || !m_level || m_level->_DateGameSceneEnd)
            m_game.Fail("the level ended while it settled");
        else if (CountHeartsInFlight() == 0)
            m_game.Fail("no heart flies while the finger is held");
        else if (!meter || !(meter->progressAmount() > meterBefore))
            m_game.Fail("the meter does not rise while the finger is held");
        else if (m_withOnlookers && CountOnlookers() != static_cast<int>(ParkOnlookers.size()))
            m_game.Fail("the level made " + std::to_string(CountOnlookers()) + " of " +
                        std::to_string(ParkOnlookers.size()) + " onlookers");
        else if (m_withOnlookers && CountBeams() == 0)
            m_game.Fail("no watch beam showed within " + std::to_string(StepFrames) + " frames of watching onlookers");
    }

    StartedGame m_game;
    bool m_withOnlookers;
    Engine::Ref<Game::DateGameSceneManagerBase> m_level;
    Engine::LogHandler m_previousHandler;
    std::vector<std::string> m_errors;
};

void SteadyFrame(benchmark::State& state, bool withOnlookers)
{
    DatingLevelInPlay level(withOnlookers);
    if (!level.ReadyFor(state))
        return;
    for (auto _ : state)
        level.Runtime().Step(FrameTime);
    level.Count(state);
}

// Registered first: the CSV report takes its columns from the first benchmark's counters.
void BM_DatingSteadyFrameWithOnlookers(benchmark::State& state) { SteadyFrame(state, true); }
BENCHMARK(BM_DatingSteadyFrameWithOnlookers)->Unit(benchmark::kMicrosecond);

void BM_DatingSteadyFrameAlone(benchmark::State& state) { SteadyFrame(state, false); }
BENCHMARK(BM_DatingSteadyFrameAlone)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) { StepEmptyFrames(state); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
