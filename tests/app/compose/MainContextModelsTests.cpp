// The root context's model bindings after a real start-up: one store under two keys, grants
// through CollectGameElementsSignal, and a match whose end reaches analytics and the sync, which
// serve the models' contracts themselves, all seen from the game-level context too.

#include "framework/data/GameElementCommands.h"
#include "framework/data/MatchStateModel.h"
#include "framework/data/StoreManager.h"
#include "framework/kernel/GameRoot.h"
#include "online/sync/ModelSyncService.h"
#include "publishing/sdk/AnalyticsService.h"
#include "tests/app/compose/RoadTest.h"

using namespace Vostrel;

namespace {

struct RecordingProvider : Publishing::IAnalyticsService {
    void LogEvent(int64_t targets, const std::string& name, const Publishing::AnalyticsParams& params, bool) override
    {
        events.push_back(name + " to " + std::to_string(targets) + " level " +
                         std::get<std::string>(params.at("levelConfigId")));
    }
    std::vector<std::string> events;
};

class MainContextModelsTest : public Testing::RoadTest {};

TEST_F(MainContextModelsTest, ModelsAreSharedAndWorkOnTheGameDatabase)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    auto& game = Root()->GameRoot()->context()->GetInjectionBinder();
    EXPECT_EQ(game.GetInstance<IStoreManager>().get(),
              static_cast<IStoreManager*>(binder.GetInstance<StoreManager>().get()));
    EXPECT_EQ(game.GetInstance<CurrencyStateModel>(), binder.GetInstance<CurrencyStateModel>());

    Log().Clear();
    binder.GetInstance<CollectGameElementsSignal>()->Dispatch(
        {GameElementData(GameElementType::Currency, "soft", 10), GameElementData::CreateState("stars", 3)});
    EXPECT_EQ(binder.GetInstance<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 10);
    EXPECT_EQ(binder.GetInstance<ProgressStateModel>()->GetProgressValue("stars"), 3);
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u) << "every model and command was injected";

    binder.GetInstance<DoubleUpMysteryBoxSignal>()->Dispatch(
        MysteryBoxData({GameElementData(GameElementType::Currency, "soft", 5)}, "r1"));
    EXPECT_EQ(binder.GetInstance<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 15)
        << "a doubled box grants its rewards again";
    EXPECT_FALSE(LinesWith("DoubleUpMysteryBoxCommand: Doubling up mystery box prizes").empty());
}

TEST_F(MainContextModelsTest, AMatchEndReachesTheAnalyticsServiceAndTheSync)
{
    ASSERT_TRUE(RunStartUp());
    auto provider = std::make_shared<RecordingProvider>();
    MainBinder().GetInstance<Publishing::AnalyticsService>()->provider = provider;
    auto match = MainBinder().GetInstance<MatchStateModel>();
    ASSERT_TRUE(match && match->analyticsService && match->syncService);
    EXPECT_EQ(match->analyticsService.get(),
              static_cast<Data::IGameAnalytics*>(MainBinder().GetInstance<Publishing::AnalyticsService>().get()));
    EXPECT_EQ(match->syncService.get(),
              static_cast<Data::ISyncService*>(MainBinder().GetInstance<ModelSyncService>().get()));

    match->StartMatchInLevel(7);
    match->SetScore(120);
    match->EndMatch(MatchStatus::Won);

    ASSERT_EQ(provider->events.size(), 1u);
    EXPECT_EQ(provider->events[0], "LevelReport to 4 level 7");
    EXPECT_EQ(MainBinder().GetInstance<ProgressStateModel>()->GetMaxLevel(), 7);
}

} // namespace
