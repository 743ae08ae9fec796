#pragma once

// Player ranks of "rank_config": the experience at which each rank is reached.

#include "framework/data/ConfigModel.h"
#include "framework/data/RowSequence.h"
#include "framework/data/SharedRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct RankConfigData : Data::IConfigData {
    std::string id;
    int32_t index = 0; // the rank's number
    std::string name;
    int32_t xp = 0; // the experience at which the rank is reached
    std::string rankUpTextId;
    std::vector<GameElementData> restrictions;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "rank_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    RankConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("index", index)("name", name)("xp", xp)("rankUpTextId", rankUpTextId)("restrictions", restrictions)(
            "properties", properties);
    }
};

class RankConfigModel : public Data::ConfigModel<RankConfigData> {
public:
    // A copy of the row; nothing, with an error line, for an unknown id.
    std::optional<RankConfigData> GetRank(std::string_view id) const;
    // The loaded row of the highest threshold at or below xp (of equal thresholds the later row);
    // null when every threshold is above it. Valid until the table is loaded again.
    RankConfigData* GetRankForXp(int32_t xp);
    // Fields of GetConfig's copy: an unknown id fails its assertion (AssertionError).
    std::string GetName(const std::string& id) const { return GetConfig(id).name; }
    int32_t GetXp(const std::string& id) const { return GetConfig(id).xp; }
    std::string GetRankUpTextId(const std::string& id) const { return GetConfig(id).rankUpTextId; }
    int32_t GetIndex(const std::string& id) const { return GetConfig(id).index; }
    std::vector<GameElementData> GetRestrictions(const std::string& id) const { return GetConfig(id).restrictions; }
    // The loaded rows by index (equal indices in table order), worked out on each walk.
    Data::RowSequence<RankConfigData> GetRanks() const;
};

} // namespace Vostrel
