// The live-ops services of the root context after a real start-up: one energy tank for every
// context and the debug suite, countdowns, and a mystery box drawn by the reward service.

#include "app/compose/DebugServiceBridges.h"
#include "framework/data/GameElementCommands.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSignals.h"
#include "framework/kernel/GameRoot.h"
#include "online/liveops/EnergySystemService.h"
#include "online/liveops/RewardService.h"
#include "online/liveops/TickerService.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

// Works the live-ops services through the root context's binder after a real start-up. One test
// spends energy through the debug interface and compares the instances that the root and
// game-level binders hand out. The other saves configuration rows, announces them with the sync
// signal and opens a box by signal. Results are read from shared state models or caught by
// listeners, which have to be added before the dispatch they record.
class MainContextLiveOpsTest : public Testing::RoadTest {};

TEST_F(MainContextLiveOpsTest, TheEnergyTankAndTheCountdownsAreSharedAndReachTheDebugSuite)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    auto& game = Root()->GameRoot()->context()->GetInjectionBinder();
    auto energy = binder.GetInstance<EnergySystemService>();
    ASSERT_TRUE(energy);
    EXPECT_EQ(game.GetInstance<EnergySystemService>(), energy);
    EXPECT_TRUE(energy->serverTime && energy->generalParameterConfigModel && energy->energyStateModel);

    // Three units go in through the currency model and one leaves through the debug interface, so
    // the tank reads 0 + 3 - 1 = 2. That holds only if the service and the model share one
    // balance.
    binder.GetInstance<CurrencyStateModel>()->IncreaseCurrency(CurrenciesType::energy, 3);
    int consumed = 0;
    binder.GetInstance<EnergyConsumedCompleteSignal>()->AddListener([&] { ++consumed; });
    binder.GetInstance<IDebugEnergySystem>()->ConsumeEnergy(1);
    EXPECT_EQ(energy->EnergyAmount(), 2) << "the debug suite's button reaches the tank";
    EXPECT_EQ(consumed, 1);

    auto ticker = game.GetInstance<TickerService>();
    ASSERT_TRUE(ticker);
    EXPECT_EQ(ticker, binder.GetInstance<TickerService>());
    EXPECT_TRUE(ticker->serverTime && ticker->networkCheck && ticker->routineRunner && ticker->rewardStateModel &&
                ticker->eventConfigModel && ticker->onTimerLoopCompleteSignal);
}

TEST_F(MainContextLiveOpsTest, AMysteryBoxIsDrawnByTheRewardService)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    ASSERT_NE(dynamic_cast<RewardService*>(binder.GetInstance<Data::IRewardService>().get()), nullptr);
    // The cast gives the service's address as its interface, so both sides compare the same base
    // pointer.
    EXPECT_EQ(binder.GetInstance<Data::IRewardService>().get(),
              static_cast<Data::IRewardService*>(binder.GetInstance<RewardService>().get()));

    // The rows arrive as a configuration sync would bring them.
    auto db = binder.GetInstance<Data::IGameDB>();
    // The rows are linked by "boxReward": the item names it as its type key, the reward has it as
    // its id, and the prize points back to it. With a single prize the draw has one possible
    // outcome, so the test cannot vary.
    ASSERT_TRUE(db->SaveConfig("item_config", "box", R"({"id":"box","itemType":2,"itemTypeKey":"boxReward"})"));
    ASSERT_TRUE(db->SaveConfig("reward_config", "boxReward", R"({"id":"boxReward","rewardType":4,"delayType":3})"));
    ASSERT_TRUE(db->SaveConfig("reward_item_config", "prize",
                               R"({"id":"prize","rewardConfigId":"boxReward","weight":1,)"
                               R"("rewards":[{"type":0,"key":"soft","value":25}]})"));
    // Names the three tables just written, and has to come before GetItem looks up the box below.
    binder.GetInstance<Data::SyncConfigsSignal>()->Dispatch({"item_config", "reward_config", "reward_item_config"});
    auto wallet = binder.GetInstance<CurrencyStateModel>();
    // The check is on the gain of 25, so it holds whatever balance the start-up leaves.
    const int before = wallet->GetCurrencyAmount(CurrenciesType::soft);
    binder.GetInstance<InventoryStateModel>()->IncreaseQuantity("box", 1);
    std::vector<MysteryBoxData> opened;
    binder.GetInstance<MysteryBoxOpenedSignal>()->AddListener([&](MysteryBoxData box) { opened.push_back(box); });

    binder.GetInstance<OpenMysteryBoxSignal>()->Dispatch(*binder.GetInstance<ItemConfigModel>()->GetItem("box"));

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rewardItemId, "prize");
    EXPECT_EQ(wallet->GetCurrencyAmount(CurrenciesType::soft), before + 25);
    // The one box added above is used up by opening it, so the quantity goes from 1 to 0.
    EXPECT_EQ(binder.GetInstance<InventoryStateModel>()->GetQuantity("box"), 0);
}

} // namespace
