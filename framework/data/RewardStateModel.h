#pragma once

// Which reward items the player claimed for each reward, in the state row "rewardState", and the
// answers the reward service asks before and after granting: the next item, how many calendar
// steps an advent reward moves on, and the last claim date. Claiming an item of a reward a second
// time starts that reward's history over.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/RewardConfigModels.h"
#include "framework/data/ServerTime.h"
#include "framework/data/StateModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct RewardStateData : Data::IStateData {
    std::vector<RewardItemData> rewards; // the claims, in claim order

    std::string GetStateName() const override { return "rewardState"; }
    std::string ToLogString() const override { return ToString(); }
    std::string ToString() const;
    RewardStateData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("rewards", rewards); }
};

class RewardStateModel : public Data::StateModel<RewardStateData> {
public:
    static constexpr const char* DefaultLastClaimDate = "2015-01-01T00:00:00Z";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(rewardConfigModel)(rewardItemConfigModel)(serverTime);
    }

    RewardStateData GetData() const { return _data; }
    // Copies of the configured items claimed for the reward, in claim order; claims of items no
    // longer configured are left out.
    std::vector<RewardItemConfigData> GetRewardItemHistory(std::string_view rewardConfigId) const;
    std::vector<RewardItemData> GetRewardHistory(std::string_view rewardConfigId) const;
    std::vector<int32_t> GetRewardIndexHistory(std::string_view rewardConfigId) const;
    int32_t GetLastRewardIndex(std::string_view rewardConfigId) const;
    std::optional<RewardItemConfigData> GetLastReward(std::string_view rewardConfigId) const;
    // The last claim's date; "2015-01-01T00:00:00Z" when the reward was never claimed.
    std::string GetLastRewardedDate(std::string_view rewardConfigId) const;
    // 1 for a reward that is no advent calendar; for one, the whole delay periods since the last
    // claim when two or more, else 1 (0, with an error line, unless it has exactly one delay).
    int RewardSkip(std::string_view rewardConfigId) const;
    // The item after the last claimed one (wrapping; an advent calendar starts over at its end),
    // the first item when nothing of the reward was claimed; nothing for a reward without items.
    std::optional<RewardItemConfigData> NextReward(std::string_view rewardConfigId) const;
    bool ClaimReward(std::string_view rewardConfigId, std::string_view rewardItemConfigId);
    // Removes the reward's claims; not saved by itself.
    void ResetRewards(std::string_view rewardConfigId);

    std::shared_ptr<RewardConfigModel> rewardConfigModel;
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel;
    std::shared_ptr<ServerTime> serverTime;

private:
    std::vector<RewardItemConfigData> Items(std::string_view rewardConfigId) const;
};

} // namespace Vostrel
