#pragma once

// Lines of the main job's run summary that read the game's live state.

#include "game/model/missions/MissionData.h"

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Game {
class GameRecordStateModel;
}

namespace Vostrel::Composition {

// "Game record: CupidLevel 1, CupidExp 0, missions [1:0/2, -, -], DateGameFinishedTimes 0,
// PowerNumber 1, CurTimeCount 0/60, Makeup 0, Spa 0": each mission slot as its m_realID with
// completed tasks of all its tasks, "-" for an empty slot; the time-bonus count of its maximum;
// Makeup and Spa are the record's completion counts of those scenes. "Game record: none" without
// a record.
std::string GameRecordSummary(const Game::GameRecordStateModel* record, const std::vector<Game::MissionDataPtr>& slots);

// The same for the record bound in the studio root and the mission controller's slots.
std::string LiveGameRecordSummary();

// What the run got done, seen in the mission slots after each frame: "Tasks done: Makeup 2,
// NailSalon 1; dates won: DateGame_Park 1". A task counts once per mission (a scripted mission
// offered again counts once); the tasks' scenes and the dates are listed in the order they were
// first done. A date is won when the record's count of finished dating levels rises; it counts for
// the dating scene of the mission that left its slot on that frame, else for the frame's scene.
class RunTally {
public:
    void Observe(const std::vector<Game::MissionDataPtr>& slots, int datesFinished, const std::string& scene);
    std::string Line() const;

private:
    static void Count(std::vector<std::pair<std::string, int>>& counts, const std::string& name);
    std::set<std::pair<int, int>> m_doneTasks;
    std::vector<std::pair<std::string, int>> m_tasks;
    std::vector<std::pair<std::string, int>> m_dates;
    std::vector<std::pair<int, std::string>> m_lastMissions;
    int m_datesFinished = -1;
};

// The same for the record bound in the studio root, when there is one; the frame ran in scene.
void ObserveLiveRun(RunTally& tally, const std::string& scene);

// The time each frame took, kept per scene: one line per scene visited, in the order of first
// visits, "Scene Map: 1200 frames, median 0.41 ms, worst 3.20 ms". A scene visited again adds to
// its line. The times are the job's own measure of its frames (CPU work of a step, whatever the
// frame pacing), for a player to read, not for tests to compare.
class SceneFrameTimes {
public:
    void Add(const std::string& scene, double milliseconds);
    std::vector<std::string> Lines() const;

private:
    std::vector<std::pair<std::string, std::vector<double>>> m_scenes;
    size_t m_current = 0;
};

} // namespace Vostrel::Composition
