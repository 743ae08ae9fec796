// The root context's model bindings after a real start-up: one store under two keys, grants
// through CollectGameElementsSignal, and a match whose end reaches analytics and the sync, which
// serve the models' contracts themselves, all seen from the game-level context too.

#include "framework/data/GameElementCommands.h"
#include "framework/data/MatchStateModel.h"
#include "framework/data/StoreManager.h"
#include "framework/kernel/GameRoot.h"
#include "online/sync/ModelSyncService.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/MirlAnalyticsProvider.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

// Checks that the root and game-level contexts share their models, and that grants and match
// results pass through them. The two recorders replace the analytics sink and the report provider:
// after start-up a test puts them into the shared AnalyticsService, plays a match through the
// match model, and reads what they noted. This works because the match model holds that same
// service instance.
struct RecordingEvents : Publishing::IAnalyticsEventSink {
    void LogEvent(int64_t, const std::string& name, const Publishing::AnalyticsParams&, bool) override
    {
        events.push_back(name);
    }
    std::vector<std::string> events;
};

// Keeps one line for each level report, such as "level 7 won 120", and ignores the other kinds of
// report.
struct RecordingReports : Publishing::IMirlAnalyticsProvider {
    void LevelReport(const std::string& level, bool won, bool, bool, int32_t score) override
    {
        reports.push_back("level " + level + (won ? " won " : " lost ") + std::to_string(score));
    }
    void ReviveReport(const std::string&, bool, bool, bool, bool, bool, int32_t, int32_t) override {}
    void CinemaReport(const std::string&, const std::string&, const std::string&, int32_t, const std::string&) override
    {
    }
    void CustomReport(const std::string&, const std::string&) override {}
    std::vector<std::string> reports;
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

    // Cleared after start-up, so the error count below covers only the commands this test sets
    // off.
    Log().Clear();
    // The models are read with no Step in between, so the grants have to be complete when Dispatch
    // returns. The first element goes to the currency model and the state element to the progress
    // model.
    binder.GetInstance<CollectGameElementsSignal>()->Dispatch(
        {GameElementData(GameElementType::Currency, "soft", 10), GameElementData::CreateState("stars", 3)});
    EXPECT_EQ(binder.GetInstance<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 10);
    EXPECT_EQ(binder.GetInstance<ProgressStateModel>()->GetProgressValue("stars"), 3);
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u) << "every model and command was injected";

    // The box's 5 soft is granted once more on top of the 10 already held, giving 15.
    binder.GetInstance<DoubleUpMysteryBoxSignal>()->Dispatch(
        MysteryBoxData({GameElementData(GameElementType::Currency, "soft", 5)}, "r1"));
    EXPECT_EQ(binder.GetInstance<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 15)
        << "a doubled box grants its rewards again";
    EXPECT_FALSE(LinesWith("DoubleUpMysteryBoxCommand: Doubling up mystery box prizes").empty());
}

TEST_F(MainContextModelsTest, AMatchEndReachesTheAnalyticsServiceAndTheSync)
{
    ASSERT_TRUE(RunStartUp());
    auto service = MainBinder().GetInstance<Publishing::AnalyticsService>();
    // Checked before the provider is replaced below, while the one bound at start-up is still in
    // place.
    EXPECT_NE(dynamic_cast<Publishing::MirlAnalyticsProvider*>(service->mirlAnalytics.get()), nullptr)
        << "the server reports are the root context's";
    auto events = std::make_shared<RecordingEvents>();
    auto reports = std::make_shared<RecordingReports>();
    // The service is shared, so changing its members here also changes what the match model
    // reports to.
    service->sink = events;
    service->mirlAnalytics = reports;
    auto match = MainBinder().GetInstance<MatchStateModel>();
    ASSERT_TRUE(match && match->analyticsService && match->syncService);
    EXPECT_EQ(match->analyticsService.get(),
              static_cast<Data::IGameAnalytics*>(MainBinder().GetInstance<Publishing::AnalyticsService>().get()));
    EXPECT_EQ(match->syncService.get(),
              static_cast<Data::ISyncService*>(MainBinder().GetInstance<ModelSyncService>().get()));

    // Level and score are set before EndMatch because the report sent at the end carries both.
    match->StartMatchInLevel(7);
    match->SetScore(120);
    match->EndMatch(MatchStatus::Won);

    // ElementsAre also fixes the number of reports: a second one would fail the test.
    EXPECT_THAT(reports->reports, testing::ElementsAre("level 7 won 120"));
    EXPECT_TRUE(events->events.empty()) << "a level goes to the server, not to the SDK";
    EXPECT_EQ(MainBinder().GetInstance<ProgressStateModel>()->GetMaxLevel(), 7);
}

} // namespace
