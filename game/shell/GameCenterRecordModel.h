#pragma once

// The game's achievement counters, one state row "GameCenterRecordState" saved on every change.
// Only the cupid-watcher count (a rewarded video watched in a game scene) is kept so far; the
// achievements service reports from these counts.

#include "framework/data/StateModel.h"

#include <string>

namespace Game {

class GameCenterRecordData : public Vostrel::Data::IStateData {
public:
    int cupidWatcherCount = 0;

    std::string GetStateName() const override { return "GameCenterRecordState"; }
    std::string ToLogString() const override { return "GameCenterRecordData"; }
    GameCenterRecordData Clone() const { return GameCenterRecordData(); }

    template <class V> void Fields(V& v) { v("cupidWatcherCount", cupidWatcherCount); }
};

class GameCenterRecordModel : public Vostrel::Data::StateModel<GameCenterRecordData> {
public:
    int CupidWatcherCount() const { return _data.cupidWatcherCount; }
    void AddCupidWatcher()
    {
        ++_data.cupidWatcherCount;
        Save();
    }
};

// The achievement counters. The cupid-watcher count lives in the model bound in the studio root
// (nothing without one); the others are stored-settings integers named after their achievement,
// each raised by one and reported as that achievement's progress.
class GameCenterData {
public:
    static GameCenterData& Instance();

    static void CupidWatcher();
    // Each returns the new count.
    int SuperCupid() { return Advance("SuperCupid", 0); }
    int DatingDynamo() { return Advance("DatingDynamo", 0); }
    int CalmCupid() { return Advance("CalmCupid", 0); }
    int PillowKisser() { return Advance("PillowKisser", 0); }
    // Starts from 1, so its first report is 2.
    int StylishCupid() { return Advance("StylishCupid", 1); }

private:
    static int Advance(const char* achievement, int startCount);
};

} // namespace Game
