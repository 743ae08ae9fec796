#pragma once

// Hands out the configured rewards. Sequence rewards (advent calendars, consecutive and
// non-consecutive daily rewards) give their items in index order once each delay has passed and
// the reward's restrictions are met; a consecutive streak broken by more than a delay's days
// starts over. Random rewards and mystery boxes draw one item by weight. A claimed item's amounts
// get the pending rewarded-video bonus and the social bonus, then go to CollectGameElementsSignal,
// and the claim is recorded in the reward state. Main loop only.

#include "framework/data/GameElementCommands.h"
#include "framework/data/ModelServices.h"
#include "framework/data/RestrictionVerifier.h"
#include "framework/data/RewardConfigModels.h"
#include "framework/data/RewardStateModel.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/Logger.h"
#include "platform/ioc/InjectionBinder.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

class RewardService : public Data::IRewardService {
public:
    static constexpr const char* Tag = "RewardService";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(rewardStateModel)(rewardConfigModel)(rewardItemConfigModel)(restrictionVerifier)(serverTime)(collectGameElementsSignal)(logger);
    }

    // The delay before the next item passed and, only then, the restrictions are met.
    bool EligbleForReward(const std::string& rewardConfigId);
    bool VerifyDelayPassed(const std::string& rewardConfigId);
    // The reward's restrictions; unmet ones are announced through RestrictionsNotMetSignal.
    bool VerifyRestrictions(const std::string& rewardConfigId);
    // The next item of a sequence when it is due, or nothing.
    std::vector<GameElementData> CollectReward(const std::string& rewardConfigId);
    // A consecutive reward whose last claim lies more calendar days back than its delay.
    bool TimeForConsecutiveRewardPassed(const std::string& rewardConfigId);
    void UpdateConsecutiveStatus(const std::string& rewardConfigId);
    // Applies the bonuses to a copy of the item's amounts and collects them; nothing for an
    // unknown item. The claim itself is recorded by the caller.
    std::vector<GameElementData> ClaimItemConfigId(const std::string& rewardItemConfigId);

    // A weighted draw over all items of the reward, when it is due.
    std::optional<std::vector<GameElementData>> CollectRandomReward(const std::string& rewardConfigId);
    // The same draw without the eligibility check.
    std::optional<std::vector<GameElementData>> CollectImmediateRandomReward(const std::string& rewardConfigId);
    // A weighted draw over the items of the subset (an id listed twice counts twice).
    Data::RewardData CollectRandomReward(const std::string& rewardConfigId, const std::vector<std::string>& subset,
                                         bool checkIfEligible) override;
    // A weighted draw over `subsetSize` items picked at random, when the reward is due.
    Data::RewardData CollectRandomReward(const std::string& rewardConfigId, int subsetSize);

    // 1 over the sum of the items' weights.
    static float WeightNormalizingFactor(const std::vector<RewardItemConfigData>& items);
    // The first candidate whose running share of the weights reaches r (0 to 1), or -1 when none
    // does (no candidates, no weight).
    static int PickByWeight(const std::vector<RewardItemConfigData>& candidates, float r);
    // An amount times a bonus, in single precision, rounded to the nearest integer (halves to even).
    static int32_t ApplyFactor(float factor, int32_t value);

    std::vector<RewardItemConfigData> RewardsList(const std::string& rewardConfigId) const;
    // Forgets the reward's claims (stored with the next claim).
    void ResetState(const std::string& rewardConfigId);
    // The social bonus applies from now on, to every reward.
    void ActivateSocialFactor(const std::string& rewardConfigId);
    // A rewarded-video bonus waits for the next claim of an item of the reward.
    void ActivateRVFactor(const std::string& rewardConfigId);
    bool SocialFactorActive() const { return socialFactor; }

    std::shared_ptr<RewardStateModel> rewardStateModel;
    std::shared_ptr<RewardConfigModel> rewardConfigModel;
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel;
    std::shared_ptr<RestrictionVerifier> restrictionVerifier;
    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<CollectGameElementsSignal> collectGameElementsSignal;
    std::shared_ptr<ILogger> logger;

    std::map<std::string, bool> rvFactors;
    bool socialFactor = false;

private:
    // The delay of the reward's next item, in its delay units; nothing without delays.
    std::optional<int32_t> NextDelay(const RewardConfigData& reward) const;
    DateTime LastRewardedDate(const std::string& rewardConfigId) const;
    // The rewards of a weighted draw over all of the reward's items; nothing when none was drawn.
    std::optional<std::vector<GameElementData>> DrawFromAll(const std::string& rewardConfigId, bool checkIfEligible);
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
};

} // namespace Vostrel
