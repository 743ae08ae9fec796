#pragma once

// The best result of every level: one row per level id in the shared-state table "level_state".

#include "framework/data/SharedRecords.h"
#include "framework/data/SharedStateModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct LevelStateData : Data::ISharedData {
    std::string id; // the level configuration id
    int32_t score = 0;
    int32_t xpGained = 0;
    MatchStatus status = MatchStatus::Lost;
    std::vector<ItemData> itemsInUse;
    std::vector<GameElementData> progress;
    std::vector<GameElementData> currenciesEarned;
    std::vector<GameElementData> properties;

    std::string GetTableName() const override { return "level_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    LevelStateData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("score", score)("xpGained", xpGained)("status", status)("itemsInUse", itemsInUse)(
            "progress", progress)("currenciesEarned", currenciesEarned)("properties", properties);
    }
};

class LevelStateModel : public Data::SharedStateModel<LevelStateData> {
public:
    // A copy of the level's row, or a new empty row with that id (not stored).
    LevelStateData GetLevel(std::string_view levelConfigId) const;
    // Inserts or replaces the row (the table loads again); the save's result.
    bool SetLevel(const LevelStateData& level) { return Save(level); }
    // A copy of the stored level's counter with that name, or a new State counter (name, 0).
    GameElementData GetLevelProgress(std::string_view levelConfigId, std::string_view key) const;
    template <NamedEnum E> GameElementData GetLevelProgress(std::string_view levelConfigId, E key) const
    {
        return GetLevelProgress(levelConfigId, std::string_view(EnumName(key)));
    }
};

} // namespace Vostrel
