/*
 * Answers questions about reward progress by joining the stored claims with the configured items.
 * Items supplies the configured rows, GetRewardHistory keeps the claims that match one of them,
 * and the other history and "last" answers are built on that list. NextReward puts the last
 * claimed item together with the step from RewardSkip. ClaimReward appends to the claim list and
 * saves it. The config models and the clock may be null; empty lists or a default clock then stand
 * in for them.
 */
#include "framework/data/RewardStateModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"

#include <algorithm>

namespace Vostrel {

std::string RewardStateData::ToString() const
{
    return "[RewardStateData: rewards=" + ICollectionExtensions::ArrayString(rewards) + "]";
}

// Without an item model the list is empty, so every history is empty too and NextReward answers
// nothing.
std::vector<RewardItemConfigData> RewardStateModel::Items(std::string_view rewardConfigId) const
{
    return rewardItemConfigModel ? rewardItemConfigModel->GetRewards(rewardConfigId)
                                 : std::vector<RewardItemConfigData>();
}

std::vector<RewardItemData> RewardStateModel::GetRewardHistory(std::string_view rewardConfigId) const
{
    // Fetched once before the loop, because each call builds a new list of copies.
    const std::vector<RewardItemConfigData> items = Items(rewardConfigId);
    std::vector<RewardItemData> history;
    for (const RewardItemData& claim : _data.rewards) {
        if (claim.rewardConfigId != rewardConfigId)
            continue;
        auto configured = std::find_if(items.begin(), items.end(), [&](const RewardItemConfigData& item) {
            return item.id == claim.rewardItemConfigId;
        });
        // A claim whose item is gone from the configuration stays in the stored list; it is only
        // left out of the answer.
        if (configured != items.end())
            history.push_back(claim);
    }
    return history;
}

std::vector<RewardItemConfigData> RewardStateModel::GetRewardItemHistory(std::string_view rewardConfigId) const
{
    const std::vector<RewardItemConfigData> items = Items(rewardConfigId);
    std::vector<RewardItemConfigData> history;
    for (const RewardItemData& claim : GetRewardHistory(rewardConfigId))
        for (const RewardItemConfigData& item : items)
            if (item.id == claim.rewardItemConfigId) {
                history.push_back(item);
                // One claim adds at most one row, so the history has no more entries than there
                // are claims.
                break;
            }
    return history;
}

std::vector<int32_t> RewardStateModel::GetRewardIndexHistory(std::string_view rewardConfigId) const
{
    std::vector<int32_t> indices;
    for (const RewardItemConfigData& item : GetRewardItemHistory(rewardConfigId))
        indices.push_back(item.index);
    return indices;
}

// 0 also stands for "nothing claimed", so it cannot be told from a last item whose index is 0;
// GetLastReward can tell the two apart.
int32_t RewardStateModel::GetLastRewardIndex(std::string_view rewardConfigId) const
{
    const std::vector<int32_t> indices = GetRewardIndexHistory(rewardConfigId);
    return indices.empty() ? 0 : indices.back();
}

std::optional<RewardItemConfigData> RewardStateModel::GetLastReward(std::string_view rewardConfigId) const
{
    std::vector<RewardItemConfigData> history = GetRewardItemHistory(rewardConfigId);
    if (history.empty())
        return std::nullopt;
    return history.back();
}

std::string RewardStateModel::GetLastRewardedDate(std::string_view rewardConfigId) const
{
    // The date comes from the last claim whose item is still configured; a later claim of a
    // removed item does not count.
    const std::vector<RewardItemData> history = GetRewardHistory(rewardConfigId);
    return history.empty() ? std::string(DefaultLastClaimDate) : history.back().rewardDate;
}

int RewardStateModel::RewardSkip(std::string_view rewardConfigId) const
{
    std::optional<RewardConfigData> reward =
        rewardConfigModel ? rewardConfigModel->GetById(rewardConfigId) : std::nullopt;
    if (!reward || reward->rewardType != RewardType::Advent)
        return 1;
    // A default clock stands at the earliest date, which lies before the last claim, so with a
    // positive delay the result is 1.
    ServerTime fallback;
    const ServerTime& clock = serverTime ? *serverTime : fallback;
    const DateTime last = clock.ToLocal(GetLastRewardedDate(rewardConfigId));
    DateTime now = clock.GetLocalTime();
    // For day delays the hour of the call must not matter, so now moves to 06:00 of its day while
    // the last claim keeps its time. Last claim 1 May 05:00 and now 3 May 23:00: 3 May 06:00 is 49
    // hours later, which is two whole days.
    if (reward->delayType == DelayType::Days)
        now = clock.GetDateStart(now);
    const TimeSpan elapsed = now - last;
    if (reward->delays.size() != 1) {
        Engine::Debug::LogError("RewardConfigId " + std::string(rewardConfigId) +
                                " is Advent but has more than one delay or none at all, set to only have one delay "
                                "value");
        // A skip of 0 makes NextReward offer the last claimed item again. The size test also has
        // to come before front() is read below.
        return 0;
    }
    const int64_t unit = reward->delayType == DelayType::Days ? TimeSpan::TicksPerDay : TimeSpan::TicksPerHour;
    const int64_t period = static_cast<int64_t>(reward->delays.front()) * unit;
    // A delay of 0 would divide by zero, so it counts as no period and ends as 1. The division
    // drops the remainder: with a 24-hour delay, 47 hours give 1 and 50 hours give 2.
    const int64_t periods = period == 0 ? 0 : elapsed.Ticks() / period;
    return periods >= 2 ? static_cast<int>(periods) : 1;
}

std::optional<RewardItemConfigData> RewardStateModel::NextReward(std::string_view rewardConfigId) const
{
    const std::vector<RewardItemConfigData> items = Items(rewardConfigId);
    if (items.empty())
        return std::nullopt;
    const std::optional<RewardItemConfigData> last = GetLastReward(rewardConfigId);
    const int skip = RewardSkip(rewardConfigId);
    if (last) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].id != last->id)
                continue;
            // Steps are counted in list positions, not in the items' index values, which may have
            // gaps.
            const size_t p = static_cast<size_t>(skip) + i;
            std::optional<RewardConfigData> reward =
                rewardConfigModel ? rewardConfigModel->GetById(rewardConfigId) : std::nullopt;
            // With 7 items, position 5 and a skip of 4, p is 9, and the calendar starts over at
            // the first item instead of going on at 9 % 7 = 2. For other types the skip is 1, so
            // the remainder only matters after the last item: (6 + 1) % 7 = 0.
            if (reward && reward->rewardType == RewardType::Advent)
                return p < items.size() ? items[p] : items.front();
            return items[p % items.size()];
        }
    }
    return items.front();
}

bool RewardStateModel::ClaimReward(std::string_view rewardConfigId, std::string_view rewardItemConfigId)
{
    RewardItemData claim;
    claim.rewardConfigId = std::string(rewardConfigId);
    claim.rewardItemConfigId = std::string(rewardItemConfigId);
    ServerTime fallback;
    const ServerTime& clock = serverTime ? *serverTime : fallback;
    claim.rewardDate = clock.ToServerString(clock.GetLocalTime());
    // Looks at the raw claims, not at GetRewardHistory, so an item counts as claimed even without
    // an item model.
    const bool claimedBefore = std::any_of(_data.rewards.begin(), _data.rewards.end(), [&](const RewardItemData& r) {
        return r.rewardConfigId == rewardConfigId && r.rewardItemConfigId == rewardItemConfigId;
    });
    // The reset has to come before the append, or it would remove the new claim as well. After
    // claims A, B, C, claiming A again leaves just that new A.
    if (claimedBefore)
        ResetRewards(rewardConfigId);
    _data.rewards.push_back(std::move(claim));
    // On a failed save this method does not take the claim back out of the list.
    return Save();
}

void RewardStateModel::ResetRewards(std::string_view rewardConfigId)
{
    // Claims of other rewards stay, in their order.
    std::erase_if(_data.rewards, [&](const RewardItemData& r) { return r.rewardConfigId == rewardConfigId; });
}

} // namespace Vostrel
