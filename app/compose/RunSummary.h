#pragma once

// Lines of the main job's run summary that read the game's live state.

#include "game/map/missions/MissionData.h"

#include <cstddef>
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
