// The in-app test suites against scripted services: preconditions fixed at set-up or read when a
// row is pressed, and the results each case reports.

#include "engine/core/Application.h"
#include "framework/scenes/TestSuites.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

using namespace Vostrel;

namespace {

// One flag drives both queries, so the faked state and the connection check cannot disagree,
// whichever of them a suite asks.
struct ScriptedNetwork : IDebugNetworkCheck {
    bool online = true;
    bool FakeNoNetworkConnection() const override { return !online; }
    void SetFakeNoConnection(bool fake) override { online = !fake; }
    bool HasInternetConnection() override { return online; }
};

// Event service whose answers are set by the test and whose requests are logged in order. Calls
// are logged before the answer is chosen, so a rejected request counts too.
struct ScriptedEvents : IDebugEventSystem {
    std::vector<DebugEvent> available;
    std::vector<DebugEvent> current;
    std::vector<std::string> calls;
    // Resolves with these when set, else rejects with "offline".
    std::optional<std::string> state;
    // Shared by both leaderboard requests, so their reports differ only in the heading that the
    // suite adds.
    std::optional<DebugLeaderboard> board;

    std::vector<DebugEvent> GetAvailableEvents() override { return available; }
    std::vector<DebugEvent> GetCurrentEvents() override { return current; }
    // The promise is settled before it is returned. An empty optional becomes a rejection whose
    // message, "offline", is what the case should show as its details.
    template <class T> Platform::Promise<T> Answer(const std::optional<T>& value)
    {
        return value ? Platform::Promise<T>::Resolved(*value)
                     : Platform::Promise<T>::Rejected(Platform::PromiseError("offline"));
    }
    Platform::Promise<std::string> RegisterToEvent(const std::string& id) override
    {
        calls.push_back("register " + id);
        return Answer(state);
    }
    Platform::Promise<DebugLeaderboard> GetTopLeaderboard(const std::string& id) override
    {
        calls.push_back("top " + id);
        return Answer(board);
    }
    Platform::Promise<DebugLeaderboard> GetRankAndNeighbours(const std::string& id) override
    {
        calls.push_back("neighbours " + id);
        return Answer(board);
    }
    void UpdateEventScore(const std::string& id, int score) override
    {
        calls.push_back("score " + id + " " + std::to_string(score));
    }
};

// Publishing service that calls each callback inside the request itself, with the current value of
// answer. Changing answer between two presses therefore changes the next result without a new
// set-up.
struct ScriptedPublishing : IDebugPublishing {
    std::set<std::string> readyLocations;
    bool rewardedReady = false;
    bool answer = true;
    std::vector<std::string> calls;

    bool IsLocationReady(const std::string& location) override { return readyLocations.count(location) > 0; }
    bool IsRewardedAdReady() override { return rewardedReady; }
    void ShowRewardedAd(std::function<void(bool)> done) override { done(answer); }
    void ShowSessionStart(std::function<void(bool)> done) override { done(answer); }
    bool BannersActive() override { return true; }
    void ShowBanners() override { calls.push_back("show banners"); }
    void HideBanners() override { calls.push_back("hide banners"); }
    void RequestInterstitial(std::function<void(bool)> done) override
    {
        calls.push_back("interstitial");
        done(answer);
    }
    void RequestAppShelf() override { calls.push_back("app shelf"); }
    void RestartApp() override {}
};

// Only the country lookup is scripted. The other requests ignore their argument and return an
// empty-initialised promise.
struct ScriptedTeams : IDebugTeamServices {
    std::optional<std::string> country;
    Platform::Promise<std::string> GetCountryName() override
    {
        return country ? Platform::Promise<std::string>::Resolved(*country)
                       : Platform::Promise<std::string>::Rejected(Platform::PromiseError("no region"));
    }
    Platform::Promise<std::vector<std::string>> GetTeamsByName(const std::string&) override { return {}; }
    Platform::Promise<std::string> JoinTeam(const std::string&) override { return {}; }
    Platform::Promise<std::string> GetTeamData(const std::string&) override { return {}; }
};

class TestSuitesTest : public Testing::EconomyTest {
protected:
    // Assign the suite's services before calling this: PostConstruct creates the rows, and some
    // rows and preconditions depend on what the services say at that moment.
    template <class Suite> static void SetUpSuite(Suite& suite) { suite.PostConstruct(); }
    // Finds a row by its exact description and returns the first match, or null if set-up made no
    // such row. The null is itself a tested outcome for the player name row.
    static std::shared_ptr<TestCase> Case(const TestSuite& suite, const std::string& description)
    {
        for (const auto& each : suite.tests)
            if (each->Description == description)
                return each;
        return nullptr;
    }
    // Runs the case as a press of its row would and returns what it reported. The result is empty
    // if the row is missing, which also fails the test, or if nothing was reported. The callback
    // writes to a local variable, so the report has to arrive before Run returns, as it does with
    // services that answer within the call.
    static std::optional<TestCaseResult> Press(const TestSuite& suite, const std::string& description)
    {
        std::optional<TestCaseResult> shown;
        auto found = Case(suite, description);
        EXPECT_NE(found, nullptr) << description;
        if (found)
            found->Run([&shown](const TestCaseResult& result) { shown = result; });
        return shown;
    }
    // The assertion leaves only this helper, before the empty optional would be read; the calling
    // test goes on. The expected details are added to the messages to tell apart the many calls.
    static void ExpectResult(const std::optional<TestCaseResult>& shown, TestCaseResultCode code,
                             const std::string& details)
    {
        ASSERT_TRUE(shown.has_value()) << details;
        EXPECT_EQ(shown->Result, code) << details;
        EXPECT_EQ(shown->Details, details);
    }

    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<ScriptedEvents> events = std::make_shared<ScriptedEvents>();
};

TEST_F(TestSuitesTest, EventCasesCheckTheirLivePreconditionsInOrderBeforeCallingTheService)
{
    auto social = Get<SocialStateModel>();
    EventsTestSuite suite;
    suite.eventSystemService = events;
    suite.networkCheck = network;
    suite.socialStateModel = social;
    SetUpSuite(suite);
    // A player without a name gets no row to set one.
    EXPECT_EQ(Case(suite, "Set Player Name"), nullptr);

    using C = TestCaseResultCode;
    // One press with the change made just before it. The changes add up, so a step relies on
    // everything arranged by the steps above it and cannot be moved on its own.
    struct Step {
        std::function<void()> arrange;
        const char* description;
        C code;
        std::string details;
    };
    // The first three steps each meet one obstacle and the next step removes it: network, then
    // available events, then player name. Only the fourth reaches the service, which still rejects
    // because state is unset.
    const std::vector<Step> steps = {
        {[this] { network->online = false; }, "Register to Event", C::CannotArrange, "No Network Connection"},
        {[this] { network->online = true; }, "Register to Event", C::CannotArrange, "No Available Events"},
        {[this] { events->available = {{"spring"}}; }, "Register to Event", C::CannotArrange,
         "Cannot register to an event without a defined player name"},
        {[&] { social->SetPlayerName("Ann"); }, "Register to Event", C::Failure, "offline"},
        {[this] { events->state = "registered to spring"; }, "Register to Event", C::Success, "registered to spring"},
        {[] {}, "Get top leaderboard", C::CannotArrange, "No Current Events"},
        {[this] {
             // A different id from the available event, so the call log shows that registering
             // uses "spring" while the leaderboards use "summer".
             events->current = {{"summer"}};
             events->board = DebugLeaderboard{4, {"a", "b"}};
         },
         "Get top leaderboard", C::Success, "Got Top leaderboard:\nPlayer Rank::4\nLeaderboard data::[a,b]"},
        {[] {}, "Get neighbors leaderboard", C::Success,
         "Got Neighbors leaderboard:\nPlayer Rank::4\nLeaderboard data::[a,b]"},
    };
    for (const Step& step : steps) {
        step.arrange();
        ExpectResult(Press(suite, step.description), step.code, step.details);
    }
    // Eight presses leave four calls: the three stopped registrations and the leaderboard press
    // without a current event never got to the service, while the rejected registration did.
    EXPECT_THAT(events->calls,
                testing::ElementsAre("register spring", "register spring", "top summer", "neighbours summer"));
    // The score update reports nothing.
    EXPECT_FALSE(Press(suite, "Update Event Score").has_value());
    // The id is that of the current event, and the score of 10 comes from the suite, not from the
    // test.
    EXPECT_EQ(events->calls.back(), "score summer 10");

    // Set up again with a named player: the row renames the player.
    EventsTestSuite named;
    // A new suite is needed because the rename row is decided at set-up, when the first suite
    // still had a nameless player.
    named.eventSystemService = events;
    named.networkCheck = network;
    named.socialStateModel = social;
    SetUpSuite(named);
    auto renamed = Press(named, "Set Player Name");
    ASSERT_TRUE(renamed.has_value());
    // The suffix may vary from 100 to 999, so the pattern checks its form and the next line checks
    // that the model holds the very name reported.
    EXPECT_THAT(renamed->Details, testing::MatchesRegex("Set player name: TestUser[1-9][0-9][0-9]"));
    EXPECT_EQ(renamed->Details, "Set player name: " + social->GetPlayerName());
}

TEST_F(TestSuitesTest, PublishingPreconditionsAreFixedAtSetUpAndMoreAppsAsksForTheShelfAnyway)
{
    auto ads = std::make_shared<ScriptedPublishing>();
    // State seen by set-up: two locations are ready, AppLoaded and the rewarded ad are not.
    ads->readyLocations = {"SceneTransitions", "MoreApps"};
    PublishingTestSuite suite;
    suite.publishing = ads;
    SetUpSuite(suite);
    // Both readiness answers are turned round after set-up. The rewarded and session start rows
    // must still refuse, because they keep the earlier answers.
    ads->rewardedReady = true;
    ads->readyLocations = {"AppLoaded"};

    using C = TestCaseResultCode;
    ExpectResult(Press(suite, "Show Rewarded Ads"), C::CannotArrange, "Rewarded ads are not ready");
    ExpectResult(Press(suite, "Show Session Start"), C::CannotArrange, "Session Start location is not ready");
    // Succeeds although SceneTransitions has just left the ready set, as the precondition was
    // settled at set-up.
    ExpectResult(Press(suite, "Show Interstitial"), C::Success, "Successfully shown");
    ads->answer = false;
    ExpectResult(Press(suite, "Show Interstitial"), C::Failure, "Failed to show");
    // MoreApps was ready at set-up and is not now. The press gives Failure and not CannotArrange,
    // and the log below shows that the shelf was requested all the same.
    ExpectResult(Press(suite, "MoreApps"), C::Failure, "More Apps Unavailable");
    ExpectResult(Press(suite, "Hide Banners"), C::Success, "Successfully shown");
    EXPECT_THAT(ads->calls, testing::ElementsAre("interstitial", "interstitial", "app shelf", "hide banners"));
}

TEST_F(TestSuitesTest, SocialStoreTeamsAndEnergyCasesReportTheirResults)
{
    using C = TestCaseResultCode;
    // The platform is global state and has to be set before set-up, as the row pressed below is
    // the one for GooglePlay. It is reset before the other suites run.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    SocialTestSuite social;
    social.networkCheck = network;
    SetUpSuite(social);
    // Native UI cannot be observed by the case, so it reports Inconclusive with a note on what the
    // user should see.
    ExpectResult(Press(social, "Connect to GooglePlay"), C::Inconclusive,
                 "Expecting user to see native UI notifying of connection");
    ExpectResult(Press(social, "Show Achievements"), C::Inconclusive, "Expecting user to see native UI popup");
    Engine::Application::Reset();

    auto teams = std::make_shared<ScriptedTeams>();
    TeamsTestSuite teamSuite;
    teamSuite.teamServices = teams;
    SetUpSuite(teamSuite);
    // No country is set, so the lookup rejects and the error's message becomes the details. The
    // same row succeeds after the change, since the service is asked on each press.
    ExpectResult(Press(teamSuite, "Get Country"), C::Failure, "no region");
    teams->country = "Czechia";
    ExpectResult(Press(teamSuite, "Get Country"), C::Success, "Country name:Czechia");

    StoreTestSuite store;
    SetUpSuite(store);
    // Before a press the details describe the possible answers; the press then reports the actual
    // one, here "False", as Inconclusive.
    EXPECT_EQ(Case(store, "Any Item Available To Buy")->Details, "Returns True/False");
    ExpectResult(Press(store, "Any Item Available To Buy"), C::Inconclusive, "False");

    // Like the store suite, it is given no service by the test before its set-up.
    EnergyTestSuite energy;
    SetUpSuite(energy);
    ExpectResult(Press(energy, "Consume Energy"), C::Success, "Success!");
    ExpectResult(Press(energy, "Charge Energy"), C::Success, "Success!");
}

} // namespace
