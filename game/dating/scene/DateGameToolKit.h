#pragma once

// Small services of the dating game that other scenes call: the analytics reports of a mission's
// start, sent once per mission id and remembered in stored settings across runs, and of a level.

#include "game/map/missions/MissionController.h"
#include "game/shell/GameCommonButtons.h"

#include <string>

namespace Game {

class DateGameToolKit {
public:
    static constexpr const char* MissionStartedKeyPrefix = "MissionStarted_";

    // Sends "missionStarted" for the mission the first time its id is seen; a null mission logs an
    // error and sends nothing. Without an analytics service the event is dropped.
    static void DDNAMissionStarted(const MissionData* mission);
    // Sends "levelUp" for the count: an empty skin name, the count as text and as the user level.
    static void DDNASent(int count);
};

// The map and dating halves' answer to a scene button's mission report: the current mission of
// the map, reported through DDNAMissionStarted.
class DateGameMissionStartReport : public IGameMissionStartReport {
public:
    void ReportCurMissionStarted() override;
};

} // namespace Game
