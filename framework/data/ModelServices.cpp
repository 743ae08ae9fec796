#include "framework/data/ModelServices.h"

#include "engine/core/Debug.h"

namespace Vostrel::Data {

RewardData NullRewardService::CollectRandomReward(const std::string& rewardConfigId, const std::vector<std::string>&,
                                                  bool)
{
    Engine::Debug::LogWarning("NullRewardService - no reward service; reward " + rewardConfigId + " is not drawn");
    return {};
}

} // namespace Vostrel::Data
