#pragma once

// The commands that grant and open what the player earns or buys. CollectGameElementsCommand runs
// on CollectGameElementsSignal and routes each element to the wallet, the inventory or the
// progress state (an item configured as a currency goes to the wallet with its configured amount).
// CollectMysteryBoxCommand opens a mystery box held in the inventory: the reward service draws
// one reward; a box whose reward is due is used up, one that is not yet due stays; either way the
// opened signal tells what came out (nothing, when it was not due). OpenShopCommand opens the shop.
// Commands run to their end inside the signal's dispatch.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ModelServices.h"
#include "framework/data/ProgressStateModel.h"
#include "framework/data/RewardConfigModels.h"
#include "framework/data/SharedRecords.h"
#include "framework/kernel/GameCommand.h"
#include "framework/kernel/KernelServices.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

class CollectGameElementsSignal : public Platform::Ioc::Signal<std::vector<GameElementData>> {};
// The box's item configuration.
class OpenMysteryBoxSignal : public Platform::Ioc::Signal<ItemConfigData> {};
class MysteryBoxOpenedSignal : public Platform::Ioc::Signal<MysteryBoxData> {};
// Grants a box's rewards once more.
class DoubleUpMysteryBoxSignal : public Platform::Ioc::Signal<MysteryBoxData> {};

class CollectGameElementsCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(gameElements)(inventoryStateModel)(currencyStateModel)(progressStateModel)(itemConfigModel);
    }
    void Execute() override;

    std::vector<GameElementData> gameElements;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;
    std::shared_ptr<CurrencyStateModel> currencyStateModel;
    std::shared_ptr<ProgressStateModel> progressStateModel;
    std::shared_ptr<ItemConfigModel> itemConfigModel;
};

class CollectMysteryBoxCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(mysteryBoxItem)(rewardService)(rewardConfigModel)(rewardItemConfigModel)(inventoryStateModel)(mysteryBoxOpenedSignal);
    }
    void Execute() override;

    ItemConfigData mysteryBoxItem;
    std::shared_ptr<Data::IRewardService> rewardService;
    std::shared_ptr<RewardConfigModel> rewardConfigModel;
    std::shared_ptr<RewardItemConfigModel> rewardItemConfigModel;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;
    std::shared_ptr<MysteryBoxOpenedSignal> mysteryBoxOpenedSignal;

private:
    std::string _rewardConfigId;
    std::optional<RewardConfigData> _rewardConfigData;
};

} // namespace Vostrel
