// The player's country from the loopback game server: asked once and kept, refreshed on demand,
// a failure leaves the cache empty; the name through the country table, cut for a short form.

#include "online/social/RegionalService.h"

#include "tests/online/social/SocialFixture.h"

using namespace Vostrel;

namespace {

// Exercises the country lookup end to end: a request to the loopback server, the cached code, and
// the name from the base fixture's three-row table. The set-up makes the service through the
// binder, connects its handler and then clears the log, so set-up lines cannot satisfy a check.
// The tests choose the server's answer, step the engine until the promise settles, and read the
// promise, the cache or the request count.
class RegionalServiceTest : public Testing::SocialTest {
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        m_binder->Bind<Server::ConnectionHandler>();
        m_binder->Bind<RegionalService>().ToSingleton();
        regional = Get<RegionalService>();
        ASSERT_TRUE(regional && regional->connectionHandler);
        Connect(*regional->connectionHandler);
        Log().Clear();
    }
    // Counts from the start of the server and is not reset between calls, so the tests compare
    // running totals.
    size_t CountryRequests() { return server.RequestsTo("/country").size(); }

    std::shared_ptr<RegionalService> regional;
};

TEST_F(RegionalServiceTest, TheCodeIsAskedOnceAndKeptUntilRefreshed)
{
    auto first = regional->GetCountryCode();
    // Steps on for 60 frames after the answer, so a repeated request would show in the count
    // below.
    StepUntilSettled(first);
    ASSERT_TRUE(first.IsResolved());
    EXPECT_EQ(*first.Value(), "US");
    EXPECT_EQ(CountryRequests(), 1u);
    EXPECT_EQ(server.RequestsTo("/country").front().method, "GET");

    // Cached: answered inside the call, no request.
    auto second = regional->GetCountryCode();
    ASSERT_TRUE(second.IsResolved());
    EXPECT_EQ(*second.Value(), "US");
    Step(30);
    EXPECT_EQ(CountryRequests(), 1u);

    // Changing the server leaves the cached US in place; it takes the refresh, and with it the
    // second request, to bring FR.
    server.SetCountry("FR");
    auto refreshed = regional->RefreshCountryCode();
    StepUntilSettled(refreshed);
    ASSERT_TRUE(refreshed.IsResolved());
    EXPECT_EQ(*refreshed.Value(), "FR");
    EXPECT_EQ(regional->CountryCode(), "FR");
    EXPECT_EQ(CountryRequests(), 2u);
}

TEST_F(RegionalServiceTest, AFailedOrMalformedAnswerRejectsAndTheNextCallAsksAgain)
{
    server.Script({"country", "404", R"({"what":"no country"})"});
    auto failed = regional->GetCountryCode();
    StepUntilSettled(failed);
    ASSERT_TRUE(failed.IsRejected());
    // The error message is the response body as it came, not the text picked out of it.
    EXPECT_EQ(failed.Error()->Message(), R"({"what":"no country"})");
    EXPECT_EQ(regional->CountryCode(), "");

    // An Ok answer without a "country" text is no code either.
    server.SetCountry("");
    auto empty = regional->GetCountryCode();
    StepUntilSettled(empty);
    ASSERT_TRUE(empty.IsRejected());
    EXPECT_EQ(empty.Error()->Message(), "{}");
    EXPECT_EQ(regional->CountryCode(), "");

    server.SetCountry("CZ");
    auto next = regional->GetCountryCode();
    StepUntilSettled(next);
    ASSERT_TRUE(next.IsResolved());
    EXPECT_EQ(*next.Value(), "CZ");
    // Three calls made three requests, so neither failure was remembered as an answer.
    EXPECT_EQ(CountryRequests(), 3u);
}

TEST_F(RegionalServiceTest, TheNameComesFromTheTableAndIsCutForTheShortForm)
{
    struct Case {
        std::string code;
        bool limited;
        std::optional<std::string> name; // nothing: rejected
    };
    // The short form of the first name keeps 12 characters, "United State", and adds "...
    // TRUNCATED"; France, with 6, stays whole.
    const Case cases[] = {
        {"US", false, "United States of America"},
        {"US", true, "United State... TRUNCATED"},
        {"FR", true, "France"},
        {"XX", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + (c.limited ? " limited" : ""));
        server.SetCountry(c.code);
        // The service is shared by all rows and holds the previous row's code, so GetCountryCode
        // would answer with that one.
        auto refreshed = regional->RefreshCountryCode();
        StepUntilSettled(refreshed);
        Log().Clear();
        auto name = regional->GetCountryName(c.limited);
        ASSERT_FALSE(name.IsPending()) << "the code is cached";
        if (c.name) {
            ASSERT_TRUE(name.IsResolved());
            EXPECT_EQ(*name.Value(), *c.name);
            EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "RegionalService: Code :"));
        } else {
            ASSERT_TRUE(name.IsRejected());
            EXPECT_EQ(name.Error()->Message(), "Unknown country code XX");
            EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "\"XX\""));
        }
    }

    // The code's own failure reaches the name.
    RegionalService fresh;
    // This service is built by hand to get an empty cache and a handler aimed at a dead address,
    // so what the binder would supply has to be assigned before the call.
    fresh.connectionHandler = std::make_shared<Server::ConnectionHandler>();
    fresh.connectionHandler->Init(m_db, nullptr, [&] {
        Server::ConnectionSettings settings;
        settings.server = DeadUrl();
        return settings;
    }());
    fresh.routineRunner = Get<IRoutineRunner>();
    fresh.countryTable = Get<ICountryTable>();
    auto unreachable = fresh.GetCountryName(false);
    StepUntilSettled(unreachable);
    ASSERT_TRUE(unreachable.IsRejected());
    EXPECT_EQ(fresh.CountryCode(), "");
}

} // namespace
