// Analytics on its two roads: named events to the plug-in layer (always the DeltaDNA mask), the
// generic events' "game_time", the null provider's lines, and the server report texts.

#include "engine/core/Application.h"
#include "engine/settings/StoredSettings.h"
#include "framework/data/GameDB.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/MirlAnalyticsProvider.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace Vostrel::Publishing;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;

namespace {

// Drives AnalyticsService and its neighbours inside the process and reads the outcome back from
// two places: the calls VoveSdk recorded and the lines in the engine log. Named events are
// followed through the service to the plug-in layer, while reports are followed to whatever is
// bound as mirlAnalytics, here a recorder. The report texts are built by calling
// MirlAnalyticsProvider's text functions directly, so no server takes part. Platform, stored
// settings and runtime clock are set through the engine, which is why tests put them in place
// before the call that reads them.
class AnalyticsTest : public Testing::SdkTest {};

// The sync values the report header reads; nothing else of the database is touched.
class SyncInfoDB : public Vostrel::Data::GameDB {
public:
    std::string LoadSyncInfo(std::string_view key) override
    {
        // The map is keyed by std::string with the default ordering, which cannot look up a
        // string_view, so the key is copied first. An unknown key yields an empty string, not an
        // error.
        auto found = values.find(std::string(key));
        return found == values.end() ? std::string() : found->second;
    }
    std::map<std::string, std::string> values{{"createdDate", "2026-12-31T10:00:00Z"}, {"configVersion", "v9"}};
};

// Keeps one line per call in arrival order, with only some of the arguments. A test using it
// proves routing and order, but not the win flags or other values left out here.
struct RecordingReports : IMirlAnalyticsProvider {
    void LevelReport(const std::string& level, bool, bool, bool, int32_t score) override
    {
        calls.push_back("level " + level + " " + std::to_string(score));
    }
    // Of the two trailing integers only the first is recorded, so a call ending in 2, 1 for level
    // 4 becomes "revive 4 2".
    void ReviveReport(const std::string& level, bool, bool, bool, bool, bool, int32_t counter, int32_t) override
    {
        calls.push_back("revive " + level + " " + std::to_string(counter));
    }
    void CinemaReport(const std::string& series, const std::string& episode, const std::string&, int32_t,
                      const std::string&) override
    {
        calls.push_back("cinema " + series + "," + episode);
    }
    void CustomReport(const std::string& endPoint, const std::string& data) override
    {
        calls.push_back("custom " + endPoint + " " + data);
    }
    std::vector<std::string> calls;
};

TEST_F(AnalyticsTest, EveryEventReachesThePluginWithTheDeltaDnaMaskWhateverTheTargets)
{
    AnalyticsService service;
    service.SetTargets(AnalyticsTargets::ANALYTICS_VOVE_INTERNAL_TARGETS);
    // Neither the targets set above nor the one passed here shows up in the recorded call: its
    // first argument is "4" both times.
    service.LogEvent(AnalyticsTargets::ANALYTICS_TARGET_FLURRY, "first", {{"n", int64_t{1}}}, false);
    service.LogEvent("second", {}, true);
    service.EndLogEvent("second", {{"ok", true}});

    const auto sent = VoveSdk::CallsOf("getAnalytics", "logEvent");
    ASSERT_EQ(sent.size(), 2u);
    // The recorded arguments are strings: mask, event name, parameters as JSON, then two flags.
    // The fourth follows the bool given to LogEvent, and the fifth stays "false" in both calls.
    EXPECT_THAT(sent[0].args, ElementsAre("4", "first", R"({"n":1})", "false", "false"));
    EXPECT_THAT(sent[1].args, ElementsAre("4", "second", "{}", "true", "false"));
    const auto ended = VoveSdk::CallsOf("getAnalytics", "endLogEvent");
    ASSERT_EQ(ended.size(), 1u);
    // Ending an event passes just the name and the parameters, with no mask in front.
    EXPECT_THAT(ended[0].args, ElementsAre("second", R"({"ok":true})"));
    EXPECT_EQ(service.Targets(), AnalyticsTargets::ANALYTICS_VOVE_INTERNAL_TARGETS) << "a plain property";
}

// A macOS or Windows player has no publisher SDK: its events go nowhere, said once, with no error.
TEST_F(AnalyticsTest, OnADesktopPlayerEventsAreDroppedWithOnePlainLine)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    AnalyticsService service;
    service.LogEvent("first", {}, false);
    service.LogEvent("second", {}, false);
    service.EndLogEvent("second", {});
    EXPECT_TRUE(VoveSdk::Calls().empty());
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
    const auto lines = Log().Messages(Engine::LogType::Log);
    // Two LogEvent calls and one EndLogEvent were made, yet the line must occur exactly once, so
    // the notice is not repeated per event.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("no publisher SDK on this platform") != std::string::npos;
                            }),
              1);

    // The Linux player runs without a device: the plug-in layer's editor implementation takes them.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    // Emptied so that the check below can only match a line written under the Linux player.
    Log().Clear();
    // A second service is made after the platform switch, so the test does not depend on the first
    // one noticing the change.
    AnalyticsService withoutDevice;
    withoutDevice.LogEvent("third", {}, false);
    EXPECT_TRUE(Log().ContainsAny("QvPAnalytics::EditorImpl:logEvent (4, third, {}, false, false)"));
    EXPECT_TRUE(VoveSdk::Calls().empty());
}

TEST_F(AnalyticsTest, ReportsGoUnchangedToTheServerReportsAndAreDroppedWithoutThem)
{
    AnalyticsService service;
    // With nothing bound yet the call must return normally and leave only a log line, so this has
    // to run before the recorder is assigned.
    service.LevelReport("3", true, false, false, 10);
    EXPECT_TRUE(Log().ContainsAny("no server reports bound; the level report is dropped"));

    auto reports = std::make_shared<RecordingReports>();
    service.mirlAnalytics = reports;
    service.LevelReport("12", true, true, true, 50);
    service.ReviveReport("4", true, true, false, false, false, 2, 1);
    service.CinemaReport("s1", "e2", "play", 30, "done");
    service.CustomReport("custom/path", R"({"a":1})");
    EXPECT_THAT(reports->calls,
                ElementsAre("level 12 50", "revive 4 2", "cinema s1,e2", R"(custom custom/path {"a":1})"));
    EXPECT_TRUE(VoveSdk::CallsOf("getAnalytics", "logEvent").empty()) << "no report becomes an SDK event";
}

TEST_F(AnalyticsTest, AGenericEventCarriesTheGameTimeWhichExtraParametersReplace)
{
    auto service = std::make_shared<AnalyticsService>();
    AnalyticsEvents events;
    events.analyticsService = service;

    // 3 frames of 61 seconds make 183 seconds, which is 3 whole minutes; the spare seconds keep
    // the value clear of the minute boundary.
    Runtime().StepFrames(3, 61.0f); // just over three minutes of real time
    events.ReportGenericEvent(AnalyticsEvents::GeneralAnalyticsEvents::AdShow);
    // The caller's "game_time" wins over the computed one, so the event carries "late" instead of
    // 3 and the key appears once.
    events.ReportGenericEvent("custom", {{"game_time", std::string("late")}, {"where", std::string("map")}});
    // The cast makes a value with no matching name. The event is still sent, which is why three
    // calls are expected below.
    events.ReportGenericEvent(static_cast<AnalyticsEvents::GeneralAnalyticsEvents>(7));

    const auto sent = VoveSdk::CallsOf("getAnalytics", "logEvent");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_THAT(sent[0].args, ElementsAre("4", "ad_show", R"({"game_time":3})", "false", "false"));
    EXPECT_EQ(sent[1].args[2], R"({"game_time":"late","where":"map"})");
    EXPECT_EQ(sent[2].args[1], "") << "a value outside the enumeration has no name";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "<color=green>where :: map</color>"));

    // 420 frames of 60 seconds add 420 minutes to the 3 already played; the result is held at
    // MAX_REPORT_MINUTES instead of growing on.
    Runtime().StepFrames(420, 60.0f); // seven hours
    EXPECT_EQ(AnalyticsEvents::GamePlayMinutes(), AnalyticsEvents::MAX_REPORT_MINUTES);
}

TEST_F(AnalyticsTest, TheNullProviderWritesOneLinePerCall)
{
    NullAnalyticsProvider null;
    null.LogEvent(1, "a", {}, false);
    null.LogEvent("b", {}, false);
    null.EndLogEvent("c", {});
    null.ReviveReport("5", true, true, true, true, true, 1, 1);
    null.LevelReport("6", true, true, true, 1);
    null.CinemaReport("s", "e", "x", 1, "y");
    null.CustomReport("end", "{}");
    std::vector<std::string> lines;
    for (const auto& entry : Log().Entries())
        lines.push_back(entry.message);
    // ElementsAre matches the whole list, so any further log entry, from whatever source, fails
    // the test as well.
    EXPECT_THAT(lines,
                ElementsAre("NullAnalyticsProvider - LogEvent : a", "NullAnalyticsProvider - LogEvent : b",
                            "NullAnalyticsProvider - EndLogEvent : c", "NullAnalyticsProvider - ReviveReport : 5",
                            "NullAnalyticsProvider - LevelReport : 6", "NullAnalyticsProvider - CinemaReport : s,e",
                            "NullAnalyticsProvider - CustomReport : end,{}"));
    EXPECT_TRUE(VoveSdk::Calls().empty());
}

TEST_F(AnalyticsTest, AReportBeginsWithTheCommonHeaderInOrder)
{
    SyncInfoDB db;
    // The player id comes from the stored settings, whereas the creation date and config version
    // come from the database.
    Engine::StoredSettings::SetString("playerId", "77");
    const auto level = MirlAnalyticsProvider::LevelReportText(&db, "12", true, false, true, 900);
    ASSERT_TRUE(level);
    // Comparing raw text pins the key order, which a parsed object would not show. The level id
    // goes in as the string "12" and comes out as a bare number.
    EXPECT_EQ(*level, R"({"playerId":"77","createdDate":"2026-12-31T10:00:00Z","configVersion":"v9",)"
                      R"("platform":"Android","level":12,"win":true,"firstTime":false,"firstWin":true,"score":900})");

    // Without a stored id the header falls back to "0" and keeps the field.
    Engine::StoredSettings::DeleteKey("playerId");
    const std::string cinema = MirlAnalyticsProvider::CinemaReportText(&db, "s", "e", "watch", 12, "full");
    EXPECT_EQ(cinema, R"({"playerId":"0","createdDate":"2026-12-31T10:00:00Z","configVersion":"v9",)"
                      R"("platform":"Android","seriesId":"s","episodeId":"e","actionType":"watch","duration":12,)"
                      R"("completedStatus":"full"})");
}

TEST_F(AnalyticsTest, AReviveReportCountsWhatWasUsed)
{
    // Three inputs, followed by the two flags the report should then contain.
    struct Case {
        bool videoUsed, lifeUsed, iapBuy;
        bool lifeUsedSent, nothingUsedSent;
    };
    // "lifeUsed" is sent as true only for a life used without a purchase, and "nothingUsed" only
    // when neither video nor life was used. With a video alone, both are false.
    const Case cases[] = {
        {false, false, false, false, true},
        {false, true, false, true, false},
        {false, true, true, false, false}, // a bought life is no free life
        {true, false, false, false, false},
    };
    SyncInfoDB db;
    for (const Case& c : cases) {
        // The blanks around the 8 are deliberate: the id must still be read as the number 8.
        const auto text =
            MirlAnalyticsProvider::ReviveReportText(&db, " 8 ", true, false, c.videoUsed, c.lifeUsed, c.iapBuy, 2, 5);
        ASSERT_TRUE(text);
        const auto json = nlohmann::json::parse(*text);
        EXPECT_EQ(json["level"], 8);
        EXPECT_EQ(json["lifeUsed"], c.lifeUsedSent);
        EXPECT_EQ(json["nothingUsed"], c.nothingUsedSent);
        EXPECT_EQ(json["ReviveCounter"], 2);
    }
}

TEST_F(AnalyticsTest, ALevelIdThatIsNoNumberBuildsNoReport)
{
    SyncInfoDB db;
    // In turn: letters, nothing at all, digits with a trailing letter, a fraction, and a whole
    // number too large for 32 bits. A numeric beginning is not enough; the entire id must convert.
    for (const char* id : {"abc", "", "12a", "1.5", "99999999999"}) {
        EXPECT_FALSE(MirlAnalyticsProvider::LevelReportText(&db, id, true, true, true, 1)) << id;
        EXPECT_FALSE(MirlAnalyticsProvider::ReviveReportText(&db, id, true, true, true, true, true, 1, 1)) << id;
    }
    // A minus sign is accepted, so the check concerns whether the id is a whole number, not
    // whether it is positive.
    EXPECT_TRUE(MirlAnalyticsProvider::LevelReportText(&db, "-3", true, true, true, 1));
}

} // namespace
