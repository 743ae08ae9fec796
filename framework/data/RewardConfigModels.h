#pragma once

// Rewards ("reward_config") and their items ("reward_item_config"). A reward says how its items
// are handed out (by type), how long to wait between claims (delays, in delay-type units) and
// which factors may multiply amounts; an item belongs to one reward, has a place among its items
// (index), a weight for random draws and the elements it grants.

#include "framework/data/ConfigModel.h"
#include "framework/data/SharedRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

enum class RewardType : int32_t { Advent = 0, Consecutive = 1, NonConsecutive = 2, Random = 3, MysteryBox = 4 };
enum class DelayType : int32_t { Hours = 0, Days = 1, Minutes = 2, None = 3 };
std::string EnumName(RewardType type);
std::string EnumName(DelayType type);

struct RewardConfigData : Data::IConfigData {
    std::string id;
    RewardType rewardType = RewardType::Advent;
    DelayType delayType = DelayType::Hours;
    std::vector<int32_t> delays;
    float socialFactor = 0;
    float rvFactor = 0;
    bool doubleFactor = false;
    bool permanentSocialFactor = false;
    std::vector<GameElementData> restrictions;

    std::string GetTableName() const override { return "reward_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return ToString(); }
    bool IsBlob() const override { return false; }
    std::string ToString() const;
    RewardConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("rewardType", rewardType)("delayType", delayType)("delays", delays)("socialFactor", socialFactor)(
            "rvFactor", rvFactor)("doubleFactor", doubleFactor)("permanentSocialFactor",
                                                                permanentSocialFactor)("restrictions", restrictions);
    }
};

struct RewardItemConfigData : Data::IConfigData {
    std::string id;
    float weight = 0;
    float rangeMultiplayer = 1.0f;
    std::vector<GameElementData> rewards;
    std::vector<GameElementData> restrictions;
    bool allowSocialFactor = false;
    bool allowRVFactor = false;
    std::string rewardConfigId;
    int32_t index = 0;

    std::string GetTableName() const override { return "reward_item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return "Vostrel.RewardItemConfigData"; }
    bool IsBlob() const override { return false; }
    RewardItemConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("weight", weight)("rangeMultiplayer", rangeMultiplayer)("rewards", rewards)(
            "restrictions", restrictions)("allowSocialFactor", allowSocialFactor)("allowRVFactor", allowRVFactor)(
            "rewardConfigId", rewardConfigId)("index", index);
    }
};

class RewardConfigModel : public Data::ConfigModel<RewardConfigData> {
public:
    // A copy of the row, or nothing.
    std::optional<RewardConfigData> GetById(std::string_view id) const;
    // Advent when no row has the id.
    RewardType GetRewardType(std::string_view id) const;
    // Fields of GetById's copy; an unknown id is reported and gives an empty value.
    std::vector<GameElementData> GetRestrictions(std::string_view id) const;
    std::vector<int32_t> GetDelays(std::string_view id) const;
    DelayType GetDelayType(std::string_view id) const;
};

class RewardItemConfigModel : public Data::ConfigModel<RewardItemConfigData> {
public:
    // A copy of the row; nothing, with an error line, for an unknown id.
    std::optional<RewardItemConfigData> GetItemById(std::string_view rewardItemConfigId) const;
    // Copies of the item's rewards; empty for an unknown id.
    std::vector<GameElementData> GetRewardsForItem(std::string_view rewardItemConfigId) const;
    // Copies of the reward's items ordered by index (equal indices in table order).
    std::vector<RewardItemConfigData> GetRewards(std::string_view rewardConfigId) const;
    int32_t GetRewardsLength(std::string_view rewardConfigId) const
    {
        return static_cast<int32_t>(GetRewards(rewardConfigId).size());
    }
};

} // namespace Vostrel
