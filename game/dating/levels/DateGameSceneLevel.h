#pragma once

// One dating level of the level table: its difficulty number, timing of the round and the
// flirt progress bar, whether it is hard, and the onlookers with their watch timings.

#include <string>
#include <vector>

namespace Game {

struct DateGameObserverLevel {
    float startTime = 0;
    float idleTime_Min = 0;
    float idleTime_Max = 0;
    float warningTime = 0;
    float observerTime = 0;

    template <class V> void Fields(V& v)
    {
        v("startTime", startTime)("idleTime_Min", idleTime_Min)("idleTime_Max", idleTime_Max)(
            "warningTime", warningTime)("observerTime", observerTime);
    }
};

struct DateGameSceneLevel {
    int sceneLevel = 0;
    float sceneTime = 0;
    float sceneProcressBarUpTime = 0;
    float sceneProcressBarDownTime = 0;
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
