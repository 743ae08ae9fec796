/*
 * Decides whether a reward is due, picks its next item or draws one by weight, and pays it out.
 * The sequence and random paths meet in ClaimItemConfigId, which applies the bonuses, dispatches
 * the amounts and clears the pending video bonus; the calling method then records the claim in the
 * reward state, which moves the delay and the next item on. The logger and the signal may be
 * absent, but the models, the server time and the restriction verifier are used without a check
 * and must be set before a reward is checked or claimed.
 */
#include "online/liveops/RewardService.h"

#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace Vostrel {
namespace {

// std::to_string writes six decimals, so 1.5 arrives as "1.500000" and leaves as "1.5". Trimming
// stops at the point, which keeps the zeros of "100.000000" that belong to the number: the result
// is "100".
std::string FloatText(float value)
{
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

bool RewardService::EligbleForReward(const std::string& rewardConfigId)
{
    // The order matters: while the delay still runs, the verifier is not called, so no unmet
    // restriction is announced. An unknown id already fails in the first check.
    return VerifyDelayPassed(rewardConfigId) && VerifyRestrictions(rewardConfigId);
}

std::optional<int32_t> RewardService::NextDelay(const RewardConfigData& reward) const
{
    if (reward.delays.empty())
        return std::nullopt;
    const std::optional<RewardItemConfigData> next = rewardStateModel->NextReward(reward.id);
    const int64_t count = static_cast<int64_t>(reward.delays.size());
    const int64_t index = next ? next->index : 0;
    // Delays repeat when there are fewer of them than items: with 3 delays, index 7 uses
    // delays[1]. Adding count before the second remainder keeps a negative index in range too, so
    // -1 uses delays[2].
    return reward.delays[static_cast<size_t>(((index % count) + count) % count)];
}

DateTime RewardService::LastRewardedDate(const std::string& rewardConfigId) const
{
    return serverTime->ToLocal(rewardStateModel->GetLastRewardedDate(rewardConfigId));
}

bool RewardService::VerifyDelayPassed(const std::string& rewardConfigId)
{
    const std::optional<RewardConfigData> reward = rewardConfigModel->GetById(rewardConfigId);
    if (!reward) {
        LogError("No reward with id : " + rewardConfigId);
        return false;
    }
    // A reward without delays can be claimed at any time, as far as this check goes.
    const std::optional<int32_t> delay = NextDelay(*reward);
    if (!delay)
        return true;
    const TimeSpan waited = serverTime->GetLocalTime() - LastRewardedDate(rewardConfigId);
    // Widened to 64 bits before multiplying, because a delay of a few days in ticks is far beyond
    // 32 bits.
    const int64_t d = *delay;
    switch (reward->delayType) {
    case DelayType::Hours:
        return waited.Ticks() >= d * TimeSpan::TicksPerHour;
    case DelayType::Days:
        return waited.Ticks() >= d * 24 * TimeSpan::TicksPerHour;
    case DelayType::Minutes:
        return waited.Ticks() >= d * TimeSpan::TicksPerMinute;
    case DelayType::None:
        return true;
    }
    // Reached when delayType holds a value outside the listed cases; such a reward is not due.
    return false;
}

bool RewardService::VerifyRestrictions(const std::string& rewardConfigId)
{
    const std::optional<RewardConfigData> reward = rewardConfigModel->GetById(rewardConfigId);
    return restrictionVerifier->VerifyRestrictions(reward ? reward->restrictions : std::vector<GameElementData>{});
}

bool RewardService::TimeForConsecutiveRewardPassed(const std::string& rewardConfigId)
{
    const std::optional<RewardConfigData> reward = rewardConfigModel->GetById(rewardConfigId);
    if (!reward || reward->rewardType != RewardType::Consecutive)
        return false;
    const std::optional<int32_t> delay = NextDelay(*reward);
    if (!delay)
        return false;
    // Both times are cut to the start of their day, so calendar days count and not hours. With a
    // delay of 1, a claim late on Monday and a visit on Tuesday are 1 day apart and the streak
    // holds; on Wednesday it is 2 days, more than 1, and the streak is broken.
    const TimeSpan days = serverTime->GetDateStart(serverTime->GetLocalTime()) -
                          serverTime->GetDateStart(LastRewardedDate(rewardConfigId));
    return days.Ticks() > static_cast<int64_t>(*delay) * 24 * TimeSpan::TicksPerHour;
}

// CollectReward makes the same reset by itself. This one brings a broken streak back to its start
// without claiming anything.
void RewardService::UpdateConsecutiveStatus(const std::string& rewardConfigId)
{
    if (TimeForConsecutiveRewardPassed(rewardConfigId))
        rewardStateModel->ResetRewards(rewardConfigId);
}

std::vector<GameElementData> RewardService::CollectReward(const std::string& rewardConfigId)
{
    if (!EligbleForReward(rewardConfigId))
        return {};
    std::optional<RewardItemConfigData> item = rewardStateModel->NextReward(rewardConfigId);
    // The item read above belongs to the broken streak, so it has to be read again after the
    // reset. The test must also come before ClaimReward, since it compares against the date of the
    // last claim.
    if (TimeForConsecutiveRewardPassed(rewardConfigId)) {
        rewardStateModel->ResetRewards(rewardConfigId);
        item = rewardStateModel->NextReward(rewardConfigId);
    }
    if (!item) {
        LogError("Reward " + rewardConfigId + " has no items");
        return {};
    }
    std::vector<GameElementData> elements = ClaimItemConfigId(item->id);
    rewardStateModel->ClaimReward(rewardConfigId, item->id);
    return elements;
}

// With a factor of 1.5, 5 gives 7.5 and becomes 8, while 3 gives 4.5 and becomes 4. A product that
// is infinite or not a number leaves the amount unchanged.
int32_t RewardService::ApplyFactor(float factor, int32_t value)
{
    const float product = factor * static_cast<float>(value);
    if (!std::isfinite(product))
        return value;
    const float rounded = std::nearbyint(product); // the default rounding: halves to even
    // The largest int32_t turns into 2147483648 as a float, one more than the type holds. Hence
    // the comparison with "or equal": casting that value back would be undefined behaviour.
    if (rounded >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

std::vector<GameElementData> RewardService::ClaimItemConfigId(const std::string& rewardItemConfigId)
{
    const std::optional<RewardItemConfigData> item = rewardItemConfigModel->GetItemById(rewardItemConfigId);
    if (!item) {
        LogError("No reward item with id : " + rewardItemConfigId);
        return {};
    }
    std::vector<GameElementData> elements = rewardItemConfigModel->GetRewardsForItem(rewardItemConfigId);
    const std::optional<RewardConfigData> reward = rewardConfigModel->GetById(item->rewardConfigId);
    if (!reward)
        LogError("Reward item " + rewardItemConfigId + " names no reward: " + item->rewardConfigId +
                 ", no bonus applies");
    const auto pending = rvFactors.find(item->rewardConfigId);
    // Both flags include the check for a reward, which is what makes the dereferences in the loop
    // valid.
    const bool rv = reward && pending != rvFactors.end() && pending->second && item->allowRVFactor;
    // When the video bonus applies, the social one is added only if the reward allows both. For an
    // amount of 10, a video factor of 2 and a social factor of 1.5, doubleFactor gives 20 and then
    // 30; without it the result stays 20. Rounding happens after each factor.
    const bool social = reward && item->allowSocialFactor && socialFactor && (!rv || reward->doubleFactor);
    for (GameElementData& element : elements) {
        if (rv)
            element.value = ApplyFactor(reward->rvFactor, element.value);
        if (social)
            element.value = ApplyFactor(reward->socialFactor, element.value);
        if (item->rangeMultiplayer > 1.0f) {
            // Drawn and logged only: the multiplier does not change the amount.
            const float multiplier = Engine::Random::Range(1.0f, item->rangeMultiplayer);
            Log("RewardService - Applying random range multiplier : " + FloatText(multiplier));
        }
    }
    if (collectGameElementsSignal)
        collectGameElementsSignal->Dispatch(elements);
    // One activation covers one claim: the flag drops here whether or not the item accepted the
    // bonus. An unknown item returns earlier and leaves it pending.
    rvFactors[item->rewardConfigId] = false;
    return elements;
}

std::optional<std::vector<GameElementData>> RewardService::DrawFromAll(const std::string& rewardConfigId,
                                                                       bool checkIfEligible)
{
    std::vector<std::string> ids;
    for (const RewardItemConfigData& item : RewardsList(rewardConfigId))
        ids.push_back(item.id);
    Data::RewardData drawn = CollectRandomReward(rewardConfigId, ids, checkIfEligible);
    // The item id tells whether a draw took place. An item that was drawn but has no rewards
    // yields an empty list, not nullopt.
    if (drawn.rewardItemId.empty())
        return std::nullopt;
    return drawn.rewards;
}

std::optional<std::vector<GameElementData>> RewardService::CollectRandomReward(const std::string& rewardConfigId)
{
    return DrawFromAll(rewardConfigId, true);
}

std::optional<std::vector<GameElementData>>
RewardService::CollectImmediateRandomReward(const std::string& rewardConfigId)
{
    return DrawFromAll(rewardConfigId, false);
}

Data::RewardData RewardService::CollectRandomReward(const std::string& rewardConfigId,
                                                    const std::vector<std::string>& subset, bool checkIfEligible)
{
    if (checkIfEligible && !EligbleForReward(rewardConfigId))
        return {};
    // Ids that do not belong to the reward find no match and drop out. A repeated id adds its item
    // again, which doubles that item's weight in the draw.
    std::vector<RewardItemConfigData> candidates;
    for (const RewardItemConfigData& item : RewardsList(rewardConfigId))
        for (const std::string& id : subset)
            if (id == item.id)
                candidates.push_back(item);
    const int winner = PickByWeight(candidates, Engine::Random::Value());
    if (winner < 0)
        return {};
    const std::string id = candidates[static_cast<size_t>(winner)].id;
    Data::RewardData drawn;
    drawn.rewards = ClaimItemConfigId(id);
    drawn.rewardItemId = id;
    rewardStateModel->ClaimReward(rewardConfigId, id);
    return drawn;
}

Data::RewardData RewardService::CollectRandomReward(const std::string& rewardConfigId, int subsetSize)
{
    std::vector<RewardItemConfigData> remaining = RewardsList(rewardConfigId);
    // The size is cast to int so that a negative subsetSize is not compared as a huge unsigned
    // number. Zero or less skips the loop, and the empty subset then draws nothing.
    if (subsetSize > static_cast<int>(remaining.size())) {
        LogError("Asked for " + std::to_string(subsetSize) + " items of reward " + rewardConfigId + ", which has " +
                 std::to_string(remaining.size()));
        subsetSize = static_cast<int>(remaining.size());
    }
    std::vector<std::string> subset;
    for (int i = 0; i < subsetSize; ++i) {
        // The pick is used directly as an index, so the upper bound has to be exclusive. Erasing
        // the picked item keeps it from entering the subset twice.
        const int pick = Engine::Random::Range(0, static_cast<int>(remaining.size()));
        subset.push_back(remaining[static_cast<size_t>(pick)].id);
        remaining.erase(remaining.begin() + pick);
    }
    return CollectRandomReward(rewardConfigId, subset, true);
}

float RewardService::WeightNormalizingFactor(const std::vector<RewardItemConfigData>& items)
{
    float sum = 0;
    for (const RewardItemConfigData& item : items)
        sum += item.weight;
    // A sum of zero, as for an empty list, gives infinity here; PickByWeight relies on that to
    // recognise that there is nothing to draw.
    return 1.0f / sum;
}

int RewardService::PickByWeight(const std::vector<RewardItemConfigData>& candidates, float r)
{
    const float factor = WeightNormalizingFactor(candidates);
    if (!std::isfinite(factor))
        return -1;
    // Weights 1 and 3 give a factor of 0.25 and running shares of 0.25 and 1. An r of 0.2 picks
    // the first candidate, 0.6 the second.
    float share = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        share += factor * candidates[i].weight;
        if (r <= share)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<RewardItemConfigData> RewardService::RewardsList(const std::string& rewardConfigId) const
{
    return rewardItemConfigModel->GetRewards(rewardConfigId);
}

void RewardService::ResetState(const std::string& rewardConfigId) { rewardStateModel->ResetRewards(rewardConfigId); }

void RewardService::ActivateSocialFactor(const std::string&) { socialFactor = true; }

void RewardService::ActivateRVFactor(const std::string& rewardConfigId) { rvFactors[rewardConfigId] = true; }

void RewardService::Log(std::string_view message) const
{
    if (logger)
        logger->Log(Tag, message);
}

void RewardService::LogError(std::string_view message) const
{
    if (logger)
        logger->LogError(Tag, message);
}

} // namespace Vostrel
