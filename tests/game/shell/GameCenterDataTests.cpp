// The achievement counters: each event raises its group's stored count from the group's start,
// and exactly the counts of the table report their achievement, complete, by its game-services id.

#include "engine/settings/StoredSettings.h"
#include "framework/data/GameServiceConfigModels.h"
#include "game/shell/GameCenterRecordModel.h"
#include "publishing/views/WeppGcGpgsService.h"
#include "tests/publishing/views/AgeGateFixture.h"

#include <gmock/gmock.h>

using Game::GameCenterData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Every achievement with an id of its own on every store.
class AllStoreAchievements : public Vostrel::AchievementsConfigModel {
public:
    // Makes its rows from the game's own table, so each name there has a row and a missing report
    // cannot come from a gap in the configuration.
    AllStoreAchievements()
    {
        for (const auto& [group, counts] : GameCenterData::Instance().Achievements())
            for (const auto& [count, name] : counts) {
                Vostrel::AchievementsConfigData row;
                row.id = row.name = name;
                // The prefix makes the id differ from the name, so the reports show which of the
                // two was sent.
                row.achievementId = "id_" + name;
                row.progress = 100;
                row.store = "all";
                _configs.push_back(row);
            }
    }
};

// Replaces the service's achievement configuration once the base fixture is set up; reports then
// arrive in the social double's call list.
class GameCenterDataTest : public Testing::AgeGateTest {
protected:
    void SetUp() override
    {
        AgeGateTest::SetUp();
        Service().achieveConfigModel = std::make_shared<AllStoreAchievements>();
    }
};

TEST_F(GameCenterDataTest, EachGroupReportsExactlyAtTheCountsOfItsTable)
{
    struct Case {
        const char* group;
        // A plain function pointer, so the lambdas in the table may not capture anything.
        void (*raise)();
        int events;
        std::vector<std::string> reports; // "event number: report"
    };
    // The reports are listed by event number, which need not be the stored count: the first
    // StylishCupid event stores 2 but is listed as 1.
    const Case cases[] = {
        {"SuperCupid",
         [] { GameCenterData::Instance().SuperCupid(); },
         40,
         {"5: id_achievement_excellent_cupid", "15: id_achievement_outstanding_cupid",
          "40: id_achievement_super_cupid"}},
        {"StylishCupid",
         [] { GameCenterData::Instance().StylishCupid(); },
         6,
         {"1: id_achievement_new_look_cupid", "3: id_achievement_colorful_cupid", "6: id_achievement_dynamic_cupid"}},
        {"PillowKisser",
         [] { GameCenterData::Instance().PillowKisser(); },
         10,
         {"3: id_achievement_pillow_student", "10: id_achievement_pillow_expert"}},
        {"DatingDynamo", [] { GameCenterData::Instance().DatingDynamo(); }, 20, {"20: id_achievement_speed_dater"}},
        {"CupidWatcher", [] { GameCenterData::CupidWatcher(); }, 3, {"3: id_achievement_cupid_watcher_1"}},
        {"CalmCupid",
         [] { GameCenterData::Instance().CalmCupid(); },
         5,
         {"2: id_achievement_calm_cupid_1", "5: id_achievement_calm_cupid_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        std::vector<std::string> reports;
        for (int event = 1; event <= c.events; ++event) {
            // Cleared before each event, so that a report is credited to the event that caused it.
            social->calls.clear();
            c.raise();
            for (const std::string& call : social->calls) {
                // "ReportProgress <id> <progress>"
                const size_t first = call.find(' ');
                const size_t last = call.rfind(' ');
                // The id lies between the first and the last space. In "ReportProgress
                // id_achievement_calm_cupid_1 100" these are at 14 and 42, so 27 characters are
                // taken from 15.
                reports.push_back(std::to_string(event) + ": " + call.substr(first + 1, last - first - 1));
                EXPECT_EQ(call.substr(last + 1), "100");
            }
        }
        // Compares the whole list in order, so a missing, repeated or early report fails as well.
        EXPECT_THAT(reports, ElementsAreArray(c.reports));
    }
}

TEST_F(GameCenterDataTest, TheFirstStylishCupidStoresTwoAndCountersSurviveARestart)
{
    EXPECT_EQ(GameCenterData::Instance().StylishCupid(), 2);
    EXPECT_EQ(Engine::StoredSettings::GetInt("StylishCupid"), 2);
    EXPECT_THAT(social->calls, ElementsAre("ReportProgress id_achievement_new_look_cupid 100"));
    for (int i = 0; i < 4; ++i)
        GameCenterData::Instance().SuperCupid();
    // The four events before this leave SuperCupid at 4. Only a count that was stored lets the
    // next event return 5 and reach the first achievement.
    Restart();
    // The age gate record, the social double and the configuration are installed again, as the
    // restarted service needs them for its report.
    Vostrel::Publishing::IAgeGateRecord::Install(record);
    Service().socialService = social;
    Service().achieveConfigModel = std::make_shared<AllStoreAchievements>();
    // The double is the same object as before the restart and still holds the StylishCupid report.
    social->calls.clear();
    EXPECT_EQ(GameCenterData::Instance().SuperCupid(), 5);
    EXPECT_THAT(social->calls, ElementsAre("ReportProgress id_achievement_excellent_cupid 100"));
}

TEST_F(GameCenterDataTest, ReportsGoOutWhateverTheAgeAndANameWithoutARowReportsNothing)
{
    Service().SetAgeGateAge(Vostrel::Publishing::WeppGcGpgsService::SkippedAge);
    // Stored directly, one short of the group's first achievement, so a single event is enough to
    // report it.
    Engine::StoredSettings::SetInt("PillowKisser", 2);
    GameCenterData::Instance().PillowKisser();
    EXPECT_THAT(social->calls, ElementsAre("ReportProgress id_achievement_pillow_student 100"));

    social->calls.clear();
    // An empty configuration: the names in the game's table now have no row to take an id from.
    Service().achieveConfigModel = std::make_shared<Vostrel::AchievementsConfigModel>();
    // 5 is a count in SuperCupid's table, so this call gets as far as the missing row; the next
    // one names a group that the table does not have. Both must end without a report.
    GameCenterData::Instance().SentAchievement(5, "SuperCupid");
    GameCenterData::Instance().SentAchievement(5, "NoSuchGroup");
    EXPECT_THAT(social->calls, IsEmpty());
}

} // namespace
