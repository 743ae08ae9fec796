/*
 * Fills the suites for energy, events, ads, social, store and teams with cases that call the
 * injected services. Each Init copies the services it needs into locals, and the actions capture
 * those copies instead of the suite. Results are reported at once, or later from a promise or
 * callback. Preconditions come in two kinds: functions evaluated again on each press, and bools
 * computed once while Init runs, which stay fixed for that suite.
 */
#include "framework/scenes/TestSuites.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "framework/core/CollectionExtensions.h"

namespace Vostrel {
namespace {

using Report = std::function<void(const TestCaseResult&)>;

TestCaseResult Success(std::string details) { return TestCaseResult::Create(TestCaseResultCode::Success, details); }
TestCaseResult Failure(std::string details) { return TestCaseResult::Create(TestCaseResultCode::Failure, details); }
TestCaseResult Inconclusive(std::string details)
{
    return TestCaseResult::Create(TestCaseResultCode::Inconclusive, std::move(details));
}

// "Successfully shown" or "Failed to show" by the answer.
std::function<void(bool)> ShownReport(const Report& report)
{
    // Holds its own copy of the report callback, so it stays usable when the answer comes after
    // the test action has returned.
    return [report](bool shown) {
        report(TestCaseResult::CreateFromCondition(shown, "Successfully shown", "Failed to show"));
    };
}

} // namespace

// Both cases finish inside the button press: the service call with amount 1 comes first, then the
// report.
void EnergyTestSuite::Init()
{
    auto energy = energySystemService;
    AddTest(
        [energy](const Report& report) {
            if (energy)
                energy->ConsumeEnergy(1);
            report(Success("Success!"));
        },
        "Consume Energy", "", std::vector<TestPrecondition>{});
    AddTest(
        [energy](const Report& report) {
            if (energy)
                energy->ChargeEnergy(1, false);
            report(Success("Success!"));
        },
        "Charge Energy", "", std::vector<TestPrecondition>{});
}

// Order decides the message: offline with no events gives "No Network Connection". Once both hold,
// the event service is non-null and its current list is non-empty, which the actions using these
// preconditions rely on when they take front().
std::vector<TestPrecondition> EventsTestSuite::WithCurrentEvent() const
{
    auto network = networkCheck;
    auto events = eventSystemService;
    return {TestPrecondition::Create([network] { return network && network->HasInternetConnection(); },
                                     "No Network Connection"),
            TestPrecondition::Create([events] { return events && !events->GetCurrentEvents().empty(); },
                                     "No Current Events")};
}

// `header` is captured as a bare pointer and read when the answer arrives, so pass a string
// literal or other text that outlives the request.
void EventsTestSuite::AddLeaderboardTest(const char* description, const char* header, bool top)
{
    auto events = eventSystemService;
    AddTest(
        [events, header, top](const Report& report) {
            const std::string id = events->GetCurrentEvents().front().id;
            auto answer = top ? events->GetTopLeaderboard(id) : events->GetRankAndNeighbours(id);
            answer
                .Then([report, header](const DebugLeaderboard& board) {
                    // For rank 3 under the top header the row shows "Got Top leaderboard:", then
                    // "Player Rank::3", then "Leaderboard data::" followed by the joined entries.
                    report(Success(std::string(header) + "\n" + "Player Rank:" + ":" + std::to_string(board.rank) +
                                   "\n" + "Leaderboard data:" + ":" +
                                   ICollectionExtensions::ArrayString(board.leaderboardData)));
                })
                .Catch([report](const Platform::PromiseError& error) { report(Failure(error.Message())); });
        },
        description, "", WithCurrentEvent());
}

void EventsTestSuite::Init()
{
    auto events = eventSystemService;
    auto social = socialStateModel;
    auto network = networkCheck;
    // Evaluated while the suite is being built: the case exists only if a player name was already
    // set by then.
    if (social && !social->GetPlayerName().empty())
        AddTest(
            [social](const Report& report) {
                const std::string name = "TestUser" + std::to_string(Engine::Random::Range(100, 1000));
                social->SetPlayerName(name);
                report(Success("Set player name: " + name));
            },
            "Set Player Name", "", std::vector<TestPrecondition>{});
    // The second precondition makes front() valid here. On success the row shows the state string
    // that the registration returned, on rejection the error's message.
    AddTest(
        [events](const Report& report) {
            events->RegisterToEvent(events->GetAvailableEvents().front().id)
                .Then([report](const std::string& state) { report(Success(state)); })
                .Catch([report](const Platform::PromiseError& error) { report(Failure(error.Message())); });
        },
        "Register to Event", "",
        {TestPrecondition::Create([network] { return network && network->HasInternetConnection(); },
                                  "No Network Connection"),
         TestPrecondition::Create([events] { return events && !events->GetAvailableEvents().empty(); },
                                  "No Available Events"),
         TestPrecondition::Create([social] { return social && !social->GetPlayerName().empty(); },
                                  "Cannot register to an event without a defined player name")});
    AddLeaderboardTest("Get top leaderboard", "Got Top leaderboard:", true);
    AddLeaderboardTest("Get neighbors leaderboard", "Got Neighbors leaderboard:", false);
    // The action ignores its report callback, so the row keeps its look unless a precondition
    // fails; the score sent is 10, for the first current event.
    AddTest([events](const Report&) { events->UpdateEventScore(events->GetCurrentEvents().front().id, 10); },
            "Update Event Score", "", WithCurrentEvent());
}

void PublishingTestSuite::Init()
{
    auto ads = publishing;
    // Called during Init, so its result selects the bool form of AddTest and is not read again on
    // a press. A null service gives false, which keeps the action from running; that is why the ad
    // actions use `ads` without a check.
    auto ready = [ads](const char* location) { return ads && ads->IsLocationReady(location); };
    AddTest([ads](const Report& report) { ads->ShowSessionStart(ShownReport(report)); }, "Show Session Start", "",
            ready("AppLoaded"), "Session Start location is not ready");
    AddTest([ads](const Report& report) { ads->ShowRewardedAd(ShownReport(report)); }, "Show Rewarded Ads", "",
            ads && ads->IsRewardedAdReady(), "Rewarded ads are not ready");
    AddTest([ads](const Report& report) { ads->RequestInterstitial(ShownReport(report)); }, "Show Interstitial", "",
            ready("SceneTransitions"), "Scene Transitions location is not ready");
    // One reading gates both banner cases, so hiding the banners does not disable the button that
    // shows them again.
    const bool bannersActive = ads && ads->BannersActive();
    AddTest(
        [ads](const Report& report) {
            ads->ShowBanners();
            report(Success("Successfully shown"));
        },
        "Show Banners", "", bannersActive, "Banner ads are not active");
    AddTest(
        [ads](const Report& report) {
            ads->HideBanners();
            report(Success("Successfully shown"));
        },
        "Hide Banners", "", bannersActive, "Banner ads are not active");
    AddTest(
        [ads](const Report& report) {
            // Readiness is read again at the press, so this can report "More Apps Unavailable"
            // even though the precondition, taken during Init, was met. The report goes out before
            // the shelf is requested.
            report(TestCaseResult::CreateFromCondition(ads->IsLocationReady("MoreApps"), "More Apps Available",
                                                       "More Apps Unavailable"));
            ads->RequestAppShelf();
        },
        "MoreApps", "", ready("MoreApps"), "More apps location is not ready");
}

void SocialTestSuite::Init()
{
    auto social = socialService;
    // Taken once while the suite is built; a connection that comes or goes later does not change
    // the three cases' precondition.
    const bool online = networkCheck && networkCheck->HasInternetConnection();
    // Android captions the first button "Connect to GooglePlay"; other platforms get "Connect to
    // Game Center".
    const std::string service =
        Engine::Application::Platform() == Engine::RuntimePlatform::Android ? "GooglePlay" : "Game Center";
    AddTest(
        [social](const Report& report) {
            if (social)
                social->Init();
            // The code gets no answer about the native UI, so the row turns yellow and the person
            // testing judges what appeared.
            report(Inconclusive("Expecting user to see native UI notifying of connection"));
        },
        "Connect to " + service, "", online, "No network connection");
    AddTest(
        [social](const Report& report) {
            if (social)
                social->ShowLeaderboard();
            report(Inconclusive("Expecting user to see native UI popup"));
        },
        "Show Leaderboard", "", online, "No network connection");
    AddTest(
        [social](const Report& report) {
            if (social)
                social->ShowAchievements();
            report(Inconclusive("Expecting user to see native UI popup"));
        },
        "Show Achievements", "", online, "No network connection");
}

void StoreTestSuite::Init()
{
    auto store = storeManager;
    AddTest(
        [store](const Report& report) {
            // A missing store reads as false. Either answer is information and not a verdict,
            // hence Inconclusive with "True" or "False" as the text.
            const bool any = store && store->AnyItemAvailableToBuy(CurrencyType::AutoDetect);
            report(Inconclusive(any ? "True" : "False"));
        },
        "Any Item Available To Buy", "Returns True/False", std::vector<TestPrecondition>{});
}

void TeamsTestSuite::Init()
{
    auto teams = teamServices;
    auto log = logger;
    AddTest(
        [teams](const Report& report) {
            // Without the service the action ends with no report and the row stays as it was;
            // otherwise the promise reports the country name or its error.
            if (!teams)
                return;
            teams->GetCountryName()
                .Then([report](const std::string& name) { report(Success("Country name:" + name)); })
                .Catch([report](const Platform::PromiseError& error) { report(Failure(error.what())); });
        },
        "Get Country", "", std::vector<TestPrecondition>{});
    AddTest(
        [teams, log](const Report&) {
            if (!teams)
                return;
            // The names found go to the log, one line per team, and not to the row; an empty
            // answer logs nothing.
            teams->GetTeamsByName("I").Then([log](const std::vector<std::string>& found) {
                for (const std::string& team : found)
                    if (log)
                        log->Log(team);
            });
        },
        "Get Teams by name", "", std::vector<TestPrecondition>{});
}

// The answer may come after the suite is gone: the logger is held by the callback.
std::function<void(const std::string&)> TeamsTestSuite::LogLine() const
{
    return [log = logger](const std::string& line) {
        if (log)
            log->Log(line);
    };
}

// Takes the id from its caller and is not tied to a row: the answer goes to the log through
// LogLine, and without a service nothing happens.
void TeamsTestSuite::JoinTeam(const std::string& teamId)
{
    if (teamServices)
        teamServices->JoinTeam(teamId).Then(LogLine());
}

void TeamsTestSuite::GetTeamData(const std::string& teamId)
{
    if (teamServices)
        teamServices->GetTeamData(teamId).Then(LogLine());
}

} // namespace Vostrel
