// The server reports against the loopback game server, on a stepped engine: a finished level
// reaches "analytics/levelReport" as JSON with the common header first; a level id that is no
// number sends nothing; the models' level report goes to the server, not to the SDK.

#include "app/tools/LoopbackGameServer.h"
#include "engine/settings/StoredSettings.h"
#include "framework/data/GameDB.h"
#include "platform/native/VoveSdk.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/MirlAnalyticsProvider.h"
#include "tests/publishing/sdk/SdkTest.h"
#include "tests/support/EngineRoutines.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Vostrel::Publishing;
using Testing::EngineRoutines;

namespace {

// The sync values the report header reads.
class SyncInfoDB : public Vostrel::Data::GameDB {
public:
    std::string LoadSyncInfo(std::string_view key) override
    {
        if (key == "createdDate")
            return "2026-12-31T10:00:00Z";
        return key == "configVersion" ? "v9" : "";
    }
};

class AnalyticsServerReportTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        ASSERT_TRUE(server.Start());
        reports = std::make_shared<MirlAnalyticsProvider>();
        reports->gameDB = std::make_shared<SyncInfoDB>();
        reports->routineRunner = std::make_shared<EngineRoutines>(Runtime().Routines());
        Vostrel::Server::ConnectionSettings settings;
        settings.server = server.Url();
        reports->Handler().Init(reports->gameDB, nullptr, settings);
        service.mirlAnalytics = reports;
    }
    void TearDown() override
    {
        server.Stop();
        SdkTest::TearDown();
    }
    // Steps until the server has `count` requests, or a simulated minute has passed.
    void StepUntilRequests(size_t count)
    {
        for (int frames = 0; server.Requests().size() < count && frames < 3600; ++frames) {
            Step();
            std::this_thread::yield();
        }
    }

    Loopback::LoopbackGameServer server;
    std::shared_ptr<MirlAnalyticsProvider> reports;
    AnalyticsService service;
};

TEST_F(AnalyticsServerReportTest, AFinishedLevelPostsItsReportWithTheCommonHeaderFirst)
{
    Engine::StoredSettings::SetString("playerId", "123");
    // Through the models' contract, as the match state model sends it.
    static_cast<Vostrel::Data::IGameAnalytics&>(service).LevelReport("12", true, true, false, 340);
    StepUntilRequests(1);
    Step(30);

    const auto sent = server.RequestsTo("/analytics/levelReport");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"({"playerId":"123","createdDate":"2026-12-31T10:00:00Z","configVersion":"v9",)"
                            R"("platform":"Android","level":12,"win":true,"firstTime":true,"firstWin":false,)"
                            R"("score":340})");
    EXPECT_EQ(server.Requests().size(), 1u) << "one attempt, nothing else";
    EXPECT_TRUE(Platform::Native::VoveSdk::CallsOf("getAnalytics", "logEvent").empty())
        << "the level report is the server's, not an SDK event";
}

TEST_F(AnalyticsServerReportTest, ALevelIdThatIsNoNumberSendsNothing)
{
    service.LevelReport("abc", true, true, true, 1);
    service.ReviveReport("abc", true, true, true, true, true, 1, 1);
    service.CinemaReport("s", "e", "watch", 3, "full"); // the one that goes
    StepUntilRequests(1);
    Step(60);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target.rfind("/analytics/", 0), 0u);
    EXPECT_TRUE(server.RequestsTo("/analytics/levelReport").empty());
}

} // namespace
