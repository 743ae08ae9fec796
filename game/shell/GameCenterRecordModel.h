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

// Counts achievements in the model bound in the studio root; nothing without one.
class GameCenterData {
public:
    static void CupidWatcher();
};

} // namespace Game
