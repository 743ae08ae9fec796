#pragma once

// What the models ask of services that live in the layers above (server sync, social network,
// rewards, analytics). The models see only these contracts of the data layer; the services
// implement them (ModelSyncService, the social network providers, AnalyticsService) and the root
// context binds each service under its contract.

#include "framework/data/GameElementData.h"
#include "framework/data/SharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vostrel::Data {

// The link of the models to the game server's sync.
class ISyncService {
public:
    virtual ~ISyncService() = default;
    // The highest level the player has reached, as the server last knew it; 0 without a sync.
    virtual int32_t GetMaxProgress() const { return 0; }
    // A new highest level reached, sent with the next download or upload.
    virtual void ReportMaxProgress(int32_t) {}
    // Starts a sync of the outdated models with the game server.
    virtual void SyncData() = 0;
    // Asks the server for its time, which then sets the server clock. A service that reaches no
    // server has none to give.
    virtual void GetServerTime() {}
};

// The link to a social network.
class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;
    virtual void Init() = 0;
    // The player's user id on the linked network.
    virtual std::string UserId() const = 0;
    // Asks the network to send an app-request notification to the listed network ids.
    virtual void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                             const std::vector<GenericPropertyData>& data,
                                             const std::vector<std::string>& recipients) = 0;
};

// The reward service's draw: the rewards granted and the reward item they came from; both empty
// when nothing was due.
struct RewardData {
    std::vector<GameElementData> rewards;
    std::string rewardItemId;
};

class IRewardService {
public:
    virtual ~IRewardService() = default;
    // When `checkIfEligible` is off or the reward is due: draws one item of the subset by weight,
    // grants its rewards, records the claim and returns them. Otherwise empty data.
    virtual RewardData CollectRandomReward(const std::string& rewardConfigId, const std::vector<std::string>& subset,
                                           bool checkIfEligible) = 0;
};

// The analytics reports the models send.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // A finished level: its id, whether it was won, played for the first time, won for the first
    // time, and the score.
    virtual void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                             int32_t score) = 0;
};

} // namespace Vostrel::Data
