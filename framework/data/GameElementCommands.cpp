/*
 * Applies collected elements to the player's state models and opens mystery boxes. Each command
 * works on its injected fields from start to end of Execute. A model or service that was not
 * injected is skipped without an error, whereas a box with unsuitable configuration is logged and
 * ends the command before anything changes.
 */
#include "framework/data/GameElementCommands.h"

namespace Vostrel {

void CollectGameElementsCommand::Execute()
{
    Logger().Log(Tag(), "Execute");
    for (const GameElementData& element : gameElements) {
        Logger().Log(Tag(), "<color=green>Collecting game element :</color> " + element.ToString());
        switch (element.type) {
        case GameElementType::Currency:
            if (currencyStateModel)
                currencyStateModel->IncreaseCurrency(element);
            break;
        case GameElementType::Item: {
            // Without the configuration model or a matching row, item is null and the element
            // takes the inventory path. For a currency item the wallet receives an element built
            // from the configuration row, so the collected element's own amount plays no part.
            const ItemConfigData* item = itemConfigModel ? itemConfigModel->FindRow(element.key) : nullptr;
            if (item && item->itemType == ItemType::Currency) {
                if (currencyStateModel)
                    currencyStateModel->IncreaseCurrency(ItemConfigModel::ToGameElement(*item));
            } else if (inventoryStateModel) {
                // An unknown item is refused by the inventory, with its error line.
                inventoryStateModel->IncreaseQuantity(element);
            }
            break;
        }
        case GameElementType::State:
            if (progressStateModel)
                progressStateModel->IncreaseProgress(element);
            break;
        }
    }
}

void CollectMysteryBoxCommand::Execute()
{
    Logger().Log(Tag(), "Execute");
    // A reward item names its reward configuration through itemTypeKey. The lookup runs ahead of
    // the checks, but its result is used only once the item type has passed.
    _rewardConfigId = mysteryBoxItem.itemTypeKey;
    _rewardConfigData = rewardConfigModel ? rewardConfigModel->GetById(_rewardConfigId) : std::nullopt;
    if (mysteryBoxItem.itemType != ItemType::Reward) {
        Logger().LogError(Tag(), "CollectMysteryBox - input item is not of reward type : " + mysteryBoxItem.id);
        return;
    }
    if (!_rewardConfigData) {
        Logger().LogError(Tag(), "Cannot find reward with id : " + mysteryBoxItem.itemTypeKey);
        return;
    }
    if (_rewardConfigData->rewardType != RewardType::MysteryBox) {
        Logger().LogError(Tag(), "Attempted to collect mystery box using a reward of a different type. Reward Id: " +
                                     _rewardConfigId);
        return;
    }
    // The draw is given the ids of the reward items configured for this box; without the model the
    // list stays empty.
    std::vector<std::string> subset;
    if (rewardItemConfigModel)
        for (const RewardItemConfigData& item : rewardItemConfigModel->GetRewards(_rewardConfigId))
            subset.push_back(item.id);
    Data::RewardData reward;
    if (rewardService)
        reward = rewardService->CollectRandomReward(_rewardConfigId, subset, true);
    // A reward that was not due gave nothing: the box stays for a later opening.
    const bool granted = !reward.rewardItemId.empty() || !reward.rewards.empty();
    // The box is taken out before the signal goes out, so listeners already see the reduced
    // inventory. The early returns above dispatch no signal at all.
    if (granted && inventoryStateModel)
        inventoryStateModel->DecreaseQuantity(mysteryBoxItem.id, 1);
    if (mysteryBoxOpenedSignal)
        mysteryBoxOpenedSignal->Dispatch(MysteryBoxData(reward.rewards, reward.rewardItemId));
}

} // namespace Vostrel
