// The root context's model bindings: shared instances, two keys for the store, and signals that
// run their commands for every listener that took them by injection.

#include "framework/data/GameElementCommands.h"
#include "framework/data/MatchStateModel.h"
#include "framework/data/StoreManager.h"
#include "tests/framework/data/EconomyFixture.h"

using namespace Vostrel;

namespace {

class ModelBindingsTest : public Testing::EconomyTest {};

TEST_F(ModelBindingsTest, TheStoreAnswersUnderBothKeysAsOneObject)
{
    auto byInterface = Get<IStoreManager>();
    auto byClass = Get<StoreManager>();
    ASSERT_TRUE(byInterface);
    // Both sides are compared as IStoreManager pointers, since a cast to a base can shift the
    // address. Equal values then mean one object behind both keys, not two equal ones.
    EXPECT_EQ(byInterface.get(), static_cast<IStoreManager*>(byClass.get()));
    EXPECT_EQ(byClass->currencyStateModel, Get<CurrencyStateModel>()) << "models are single instances";
}

TEST_F(ModelBindingsTest, EveryModelIsMadeWithAllItsInjections)
{
    // Capturing starts before the first Get, so that an error logged while a model is being made
    // is counted too.
    Engine::LogCapture log;
    auto match = Get<MatchStateModel>();
    auto store = Get<StoreManager>();
    ASSERT_TRUE(match && store);
    EXPECT_TRUE(match->syncService && match->analyticsService && match->socialStateModel && match->levelStateModel);
    EXPECT_TRUE(store->restrictionVerifier && store->itemGroupConfigModel && store->logger);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ModelBindingsTest, ACurrencySignalRunsItsCommandAndReachesInjectedListeners)
{
    auto wallet = Get<CurrencyStateModel>();
    int heard = 0;
    Get<CurrencyIncreasingSignal>()->AddListener([&](GameElementData) { ++heard; });
    // The capture starts once the wallet and the signal exist, so the count covers what the
    // increase itself logs, including the making of the bound command.
    Engine::LogCapture log;
    wallet->IncreaseCurrency(CurrenciesType::soft, 5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "the bound command was made and injected";
}

} // namespace
