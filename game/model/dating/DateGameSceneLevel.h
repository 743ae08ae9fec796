#pragma once

// One dating level of the level table: its difficulty number, timing of the round and the
// flirt progress bar, whether it is hard, and the onlookers with their watch timings. The
// defaults are what a level plays with when the table has no row for it (and what a row of the
// file keeps for a key it leaves out); times are in seconds.

#include <string>
#include <vector>

namespace Game {

struct DateGameObserverLevel {
    float startTime = 10;
    float idleTime_Min = 10;
    float idleTime_Max = 15;
    float warningTime = 3;
    float observerTime = 3;

    template <class V> void Fields(V& v)
    {
        v("startTime", startTime)("idleTime_Min", idleTime_Min)("idleTime_Max", idleTime_Max)(
            "warningTime", warningTime)("observerTime", observerTime);
    }
};

struct DateGameSceneLevel {
    int sceneLevel = 1;
    float sceneTime = 300;
    float sceneProcressBarUpTime = 30;
    float sceneProcressBarDownTime = 600;
    bool isHard = false;
    std::vector<DateGameObserverLevel> ObserverLevelList;

    template <class V> void Fields(V& v)
    {
        v("sceneLevel", sceneLevel)("sceneTime", sceneTime)("sceneProcressBarUpTime", sceneProcressBarUpTime)(
            "sceneProcressBarDownTime", sceneProcressBarDownTime)("isHard", isHard)("ObserverLevelList",
                                                                                    ObserverLevelList);
    }
};

} // namespace Game
