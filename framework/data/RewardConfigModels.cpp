/*
 * Answers look-ups over two loaded config tables, the rewards and their items, by walking _configs
 * from the start and returning copies, so changing a result does not touch the table. Where one
 * row is sought by id, the first match wins. An unknown id yields nothing, an empty list or a
 * fixed default, and some readers also write an error line. Items belong to a reward through their
 * rewardConfigId.
 */
#include "framework/data/RewardConfigModels.h"

#include "engine/core/Debug.h"
#include "framework/core/TextForm.h"

#include <algorithm>

namespace Vostrel {

// The names stand in the numeric order of RewardType, so the table and its bound must grow with
// the enum; a value of 5 prints as "5".
std::string EnumName(RewardType type)
{
    static const char* const names[] = {"Advent", "Consecutive", "NonConsecutive", "Random", "MysteryBox"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 5 ? names[i] : std::to_string(i);
}

std::string EnumName(DelayType type)
{
    static const char* const names[] = {"Hours", "Days", "Minutes", "None"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

std::string RewardConfigData::ToString() const
{
    // The lists are shown by their type, not their elements.
    return "[RewardConfigData: id=" + id + ", rewardType=" + EnumName(rewardType) +
           ", delayType=" + EnumName(delayType) + ", delays=List<int>, socialFactor=" + ToText(socialFactor) +
           ", rvFactor=" + ToText(rvFactor) + ", doubleFactor=" + ToText(doubleFactor) +
           ", permanentSocialFactor=" + ToText(permanentSocialFactor) + ", restrictions=List<GameElementData>]";
}

// Silent on a miss; the readers that want an error line call NoReward themselves.
std::optional<RewardConfigData> RewardConfigModel::GetById(std::string_view id) const
{
    for (const RewardConfigData& row : _configs)
        if (row.id == id)
            return row;
    return std::nullopt;
}

// An unknown id answers Advent without a log line, just as a real Advent row would; GetById tells
// the two apart.
RewardType RewardConfigModel::GetRewardType(std::string_view id) const
{
    std::optional<RewardConfigData> row = GetById(id);
    return row ? row->rewardType : RewardType::Advent;
}

namespace {
void NoReward(std::string_view id, const char* reader)
{
    Engine::Debug::LogError(std::string("RewardConfigModel.") + reader + " - no reward with id " + std::string(id) +
                            "; answering an empty value");
}
} // namespace

std::vector<GameElementData> RewardConfigModel::GetRestrictions(std::string_view id) const
{
    std::optional<RewardConfigData> row = GetById(id);
    if (!row)
        NoReward(id, "GetRestrictions");
    return row ? row->restrictions : std::vector<GameElementData>();
}

std::vector<int32_t> RewardConfigModel::GetDelays(std::string_view id) const
{
    std::optional<RewardConfigData> row = GetById(id);
    if (!row)
        NoReward(id, "GetDelays");
    return row ? row->delays : std::vector<int32_t>();
}

DelayType RewardConfigModel::GetDelayType(std::string_view id) const
{
    std::optional<RewardConfigData> row = GetById(id);
    if (!row)
        NoReward(id, "GetDelayType");
    return row ? row->delayType : DelayType::None;
}

std::optional<RewardItemConfigData> RewardItemConfigModel::GetItemById(std::string_view rewardItemConfigId) const
{
    for (const RewardItemConfigData& row : _configs)
        if (row.id == rewardItemConfigId)
            return row;
    Engine::Debug::LogError("RewardItemConfigModel.GetItemById - no reward item with id " +
                            std::string(rewardItemConfigId));
    return std::nullopt;
}

// Unlike GetItemById this logs nothing, and an empty list can mean either an unknown id or an item
// without rewards.
std::vector<GameElementData> RewardItemConfigModel::GetRewardsForItem(std::string_view rewardItemConfigId) const
{
    for (const RewardItemConfigData& row : _configs)
        if (row.id == rewardItemConfigId)
            return row.rewards;
    return {};
}

std::vector<RewardItemConfigData> RewardItemConfigModel::GetRewards(std::string_view rewardConfigId) const
{
    std::vector<RewardItemConfigData> items;
    for (const RewardItemConfigData& row : _configs)
        if (row.rewardConfigId == rewardConfigId)
            items.push_back(row);
    // Stable, so items of equal index keep their table order: indices 2, 1, 1 come out as the two
    // 1s in table order, then the 2.
    std::stable_sort(items.begin(), items.end(),
                     [](const RewardItemConfigData& a, const RewardItemConfigData& b) { return a.index < b.index; });
    return items;
}

} // namespace Vostrel
