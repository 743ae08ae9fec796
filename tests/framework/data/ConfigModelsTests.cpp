// The configuration models: general parameters, events, game-service ids, categories,
// collectibles, ranks, rewards and texts.

#include "engine/core/Application.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/CatalogueConfigModels.h"
#include "framework/data/EventConfigModel.h"
#include "framework/data/GameServiceConfigModels.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/RankConfigModel.h"
#include "framework/data/RewardConfigModels.h"
#include "framework/data/TextConfigModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class ConfigModelsTest : public Testing::EconomyTest {
protected:
    // Stores one parameter row. The row id is separate from the key inside the JSON, so two rows
    // can carry the same key, and the value is written as text whatever its type.
    void Parameter(const std::string& key, const std::string& type, const std::string& value)
    {
        // The counter is static, so it runs on through the whole process and no row id comes
        // twice. The second MaxLives row therefore stands beside the first instead of replacing
        // it.
        static int row = 0;
        Config("general_parameter_config", "p" + std::to_string(++row),
               R"({"id":")" + key + R"(","type":")" + type + R"(","value":")" + value + R"("})");
    }
    // Reduces rows to their ids in the order given, so one comparison checks both which rows came
    // back and how they were sorted.
    template <class Rows> static std::vector<std::string> Ids(const Rows& rows)
    {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row.id);
        return ids;
    }
};

TEST_F(ConfigModelsTest, GeneralParametersAnswerTheDefaultForAnythingUnreadable)
{
    Parameter("MaxLives", "int", "5");
    Parameter("Half", "int", "5.0");
    Parameter("Big", "float", "1,234.5");
    Parameter("Spaced", "float", " -2e3 ");
    Parameter("Flag", "bool", "TRUE");
    Parameter("One", "bool", "1");
    Parameter("Empty", "string", "");
    Parameter("MaxLives", "int", "9");
    auto parameters = Get<GeneralParameterConfigModel>();

    EXPECT_EQ(parameters->GetInt("MaxLives", 1), 5) << "the first row of a key answers";
    // The stored type has to match the getter: an int row asked for as a float gives the caller's
    // 7.5, not 5, and writes a warning.
    EXPECT_EQ(parameters->GetFloat("MaxLives", 7.5f), 7.5f);
    EXPECT_TRUE(Log().Contains(
        LogType::Warning, "GetFloat: called for id=\"MaxLives\" that stored as type=int. Returning default value."));
    // Clearing here drops the type warning above, so the count of 0 below covers just the reads
    // that follow.
    Log().Clear();
    // "5.0" is no whole number in the text form GetInt reads, so the default 3 answers.
    EXPECT_EQ(parameters->GetInt("Half", 3), 3);
    // Group separators are accepted: "1,234.5" reads as 1234.5. The next row shows the same for
    // outer spaces and an exponent, " -2e3 " being -2000.
    EXPECT_FLOAT_EQ(parameters->GetFloat("Big"), 1234.5f);
    EXPECT_FLOAT_EQ(parameters->GetFloat("Spaced"), -2000.0f);
    EXPECT_TRUE(parameters->GetBool("Flag"));
    EXPECT_TRUE(parameters->GetBool("One", true));
    // An empty text that is stored counts as a value, so it wins over the fallback.
    EXPECT_EQ(parameters->GetString("Empty", "fallback"), "");
    EXPECT_EQ(Log().Count(LogType::Warning), 0u) << "unreadable values are silent";

    EXPECT_EQ(parameters->GetString("Missing", "d"), "d");
    // The repeated call is deliberate: a missing key warns on each lookup, so two calls give two
    // warnings.
    EXPECT_EQ(parameters->GetString("Missing", "d"), "d");
    EXPECT_EQ(Log().Count(LogType::Warning), 2u);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "GetString: id=\"Missing\" not found. Returning default value."));
}

TEST_F(ConfigModelsTest, TheShippedGeneralParametersLoad)
{
    // No rows are added here, so the values come from the shipped sources the fixture builds. Each
    // default passed below differs from the expected value, so a missing row cannot pass
    // unnoticed.
    auto parameters = Get<GeneralParameterConfigModel>();
    EXPECT_EQ(parameters->GetString("TeamsResetTime", "?"), "00:00:00");
    EXPECT_EQ(parameters->GetString("EnergySystemRechargeTime", "?"), "300");
    EXPECT_FLOAT_EQ(parameters->GetFloat("RelationsScoreRequestInterval", 0), 1.0f);
    EXPECT_TRUE(parameters->GetBool("ShowSessionStartOnFirstSession", false));
}

TEST_F(ConfigModelsTest, EventPrizesAreSortedInTheLoadedRowAndDatesReadBack)
{
    // The two dates use different notations on purpose. The start is read month first, so
    // 03/01/2024 is 1 March and not 3 January; the end is in ISO form. The prizes are listed
    // unsorted in both lists.
    Config(
        "event_config", "spring",
        R"({"id":"spring","startTime":"03/01/2024 00:00:00","endTime":"2024-03-31T23:59:59Z",)"
        R"("progressionPrizes":[{"value":10},{"value":30},{"value":20}],"rankPrizes":[{"value":3},{"value":1},{"value":2}],)"
        R"("restrictions":[{"type":0,"key":"soft","value":1},{"type":2,"key":"xp","value":2}]})");
    auto events = Get<EventConfigModel>();
    auto values = [](const std::vector<EventPrizeData>& prizes) {
        std::vector<int> out;
        for (const auto& prize : prizes)
            out.push_back(prize.value);
        return out;
    };
    // Progression prizes go from the highest value down, rank prizes from the lowest up.
    EXPECT_THAT(values(events->GetProgressionPrizes("spring")), testing::ElementsAre(30, 20, 10));
    EXPECT_THAT(values(events->GetRankPrizes("spring")), testing::ElementsAre(1, 2, 3));
    // The same order shows in the row from GetAllConfigs, so the sorting is done on the loaded row
    // and not on a list made for the getter.
    EXPECT_THAT(values(events->GetAllConfigs()[0].progressionPrizes), testing::ElementsAre(30, 20, 10));
    EXPECT_EQ(events->GetEventEndDate("spring"), DateTime(2024, 3, 31, 23, 59, 59));
    EXPECT_EQ(events->GetAllConfigs()[0].startTime, DateTime(2024, 3, 1));
    EXPECT_TRUE(events->EventExists("spring"));
    EXPECT_FALSE(events->EventExists("winter"));

    // The JSON has no levels, so the list starts empty. GetLevels hands out the loaded list
    // itself, which is why the added entry is there on the next call.
    events->GetLevels("spring").push_back("L9");
    EXPECT_THAT(events->GetLevels("spring"), testing::ElementsAre("L9"));
    // Taking the configuration by value copies its lists too, so the 99 written to the copy leaves
    // the loaded restriction at 2.
    EventConfigData copy = events->GetConfig("spring");
    copy.restrictions[1].value = 99;
    EXPECT_EQ(events->GetRestrictions("spring")[1].value, 2);
}

TEST_F(ConfigModelsTest, GameServiceIdsFollowThePlatformsStore)
{
    Config("achievement_config", "1", R"({"id":"1","name":"A","achievementId":"one","store":"ios"})");
    Config("achievement_config", "2", R"({"id":"2","name":"A","achievementId":"two","store":"all"})");
    Config("leaderboard_config", "1", R"({"id":"1","name":"L","leaderboardId":"all-board","store":"all"})");
    Config("leaderboard_config", "2", R"({"id":"2","name":"L","leaderboardId":"google-board","store":"google"})");
    auto achievements = Get<AchievementsConfigModel>();
    auto leaderboards = Get<LeaderboardConfigModel>();

    // The platform is set for the whole process, so the old one is kept here and put back at the
    // end; otherwise later tests would run under the last platform set.
    const Engine::RuntimePlatform previous = Engine::Application::Platform();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // On Android the ios row is passed over and the row for all stores answers.
    EXPECT_EQ(achievements->GetAchievementId("A"), "two");
    EXPECT_EQ(leaderboards->GetLeaderboardId("L"), "all-board") << "the earlier row wins";
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(achievements->GetStoreType(), "ios");
    // Here both rows fit, ios and all, and the one stored first answers.
    EXPECT_EQ(achievements->GetAchievementId("A"), "one");
    Engine::Application::SetPlatform(previous);
}

TEST_F(ConfigModelsTest, RanksByExperience)
{
    Config("rank_config", "first", R"({"id":"first","index":0,"xp":0})");
    Config("rank_config", "second", R"({"id":"second","index":1,"xp":100})");
    Config("rank_config", "third", R"({"id":"third","index":2,"xp":250})");
    // Both of these need 50 xp but have the last indexes, so order by index and order by xp
    // differ, and the two tie with each other.
    Config("rank_config", "fiftyA", R"({"id":"fiftyA","index":5,"xp":50})");
    Config("rank_config", "fiftyB", R"({"id":"fiftyB","index":6,"xp":50})");
    auto ranks = Get<RankConfigModel>();
    struct Case {
        int xp;
        // The highest threshold not above the given xp decides, and it is inclusive. For 60 the
        // candidates are 0, 50 and 50, and the later of the equal ones wins, giving fiftyB. 100
        // reaches second exactly, 249 is one short of third, and -1 lies below every threshold, so
        // there is no rank.
        const char* rank;
    } cases[] = {{0, "first"}, {60, "fiftyB"}, {100, "second"}, {249, "second"}, {1000, "third"}, {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        RankConfigData* rank = ranks->GetRankForXp(c.xp);
        EXPECT_EQ(rank ? rank->id : std::string("(none)"), c.rank ? c.rank : "(none)");
    }
    ranks->GetRankForXp(0)->name = "Rookie";
    EXPECT_EQ(ranks->GetName("first"), "Rookie") << "the loaded row was handed out";
    // The list follows the index: by xp the two ranks of 50 would stand between first and second.
    EXPECT_THAT(Ids(ranks->GetRanks()), testing::ElementsAre("first", "second", "third", "fiftyA", "fiftyB"));
    // An unknown id is an assertion failure, unlike an xp without a rank, which gives a null
    // pointer.
    EXPECT_THROW(ranks->GetXp("nope"), AssertionError);
}

TEST_F(ConfigModelsTest, RewardsAndTheirItems)
{
    Config("reward_config", "R",
           R"({"id":"R","rewardType":1,"delays":[5],"restrictions":[{"type":0,"key":"soft","value":1}]})");
    // The items are written with indexes 2, 0, 1, so the sorted result below cannot come from the
    // order of writing. The item of S must stay out of the list for R.
    Config("reward_item_config", "r2",
           R"({"id":"r2","rewardConfigId":"R","index":2,"rewards":[{"type":0,"key":"soft","value":3}]})");
    Config("reward_item_config", "r0", R"({"id":"r0","rewardConfigId":"R","index":0,"rangeMultiplayer":2.5})");
    Config("reward_item_config", "r1", R"({"id":"r1","rewardConfigId":"R","index":1})");
    Config("reward_item_config", "s0", R"({"id":"s0","rewardConfigId":"S","index":0})");
    auto rewardsConfig = Get<RewardConfigModel>();
    auto items = Get<RewardItemConfigModel>();

    EXPECT_THAT(Ids(items->GetRewards("R")), testing::ElementsAre("r0", "r1", "r2"));
    EXPECT_EQ(items->GetRewardsLength("R"), 3);
    EXPECT_EQ(items->GetRewardsLength("none"), 0);
    EXPECT_FLOAT_EQ(items->GetItemById("r1")->rangeMultiplayer, 1.0f) << "a missing multiplier reads as 1";
    EXPECT_FLOAT_EQ(items->GetItemById("r0")->rangeMultiplayer, 2.5f);
    EXPECT_TRUE(items->GetRewardsForItem("none").empty());
    // The result is taken by value, so changing it to 99 must not reach the loaded item, which
    // still grants 3.
    std::vector<GameElementData> granted = items->GetRewardsForItem("r2");
    granted[0].value = 99;
    EXPECT_EQ(items->GetRewardsForItem("r2")[0].value, 3);

    EXPECT_EQ(rewardsConfig->GetRewardType("R"), RewardType::Consecutive);
    // An unknown reward gives Advent instead of an error, so a caller cannot tell it from a real
    // Advent reward by the type alone; GetById can, as it comes back empty.
    EXPECT_EQ(rewardsConfig->GetRewardType("none"), RewardType::Advent);
    EXPECT_FALSE(rewardsConfig->GetById("none"));
    std::optional<RewardConfigData> copy = rewardsConfig->GetById("R");
    copy->delays[0] = 7;
    copy->restrictions[0].value = 7;
    EXPECT_EQ(rewardsConfig->GetDelays("R")[0], 5);
    EXPECT_EQ(rewardsConfig->GetRestrictions("R")[0].value, 1);
    // Lists appear by their type name only, so the edits to the copy do not show. Fields the JSON
    // left out appear with their defaults, such as Hours and 0.
    EXPECT_EQ(copy->ToLogString(),
              "[RewardConfigData: id=R, rewardType=Consecutive, delayType=Hours, delays=List<int>, socialFactor=0, "
              "rvFactor=0, doubleFactor=False, permanentSocialFactor=False, restrictions=List<GameElementData>]");
}

TEST_F(ConfigModelsTest, CategoriesCollectiblesAndTexts)
{
    Config("category_config", "c2", R"({"id":"c2","index":2})");
    Config("category_config", "c1", R"({"id":"c1","index":1})");
    Config("collectible_config", "B", R"({"id":"B"})");
    Config("collectible_config", "a", R"({"id":"a"})");
    Config("collectible_config", "b", R"({"id":"b"})");
    Config("text_config", "t1", R"({"id":"t1","key":"K","value":"Hello","lang":"en"})");
    Config("text_config", "t2", R"({"id":"t2","key":"K","value":"Bonjour","lang":"fr"})");

    EXPECT_THAT(Ids(Get<CategoryConfigModel>()->GetAllCategories()), testing::ElementsAre("c1", "c2"));
    // Letter case matters only between equal letters, with the lower case first. A plain byte
    // comparison would put B (66) before a (97).
    EXPECT_THAT(Ids(Get<CollectibleConfigModel>()->GetAllCollectible()), testing::ElementsAre("a", "b", "B"));

    auto texts = Get<TextConfigModel>();
    // The language is changed after the text model was made, and the same instance answers in the
    // new one, so it is looked up at each call and not fixed at loading.
    Get<SettingsStateModel>()->SetLanguage("fr");
    EXPECT_EQ(texts->GetText("K"), "Bonjour");
    Get<SettingsStateModel>()->SetLanguage("en");
    EXPECT_EQ(texts->GetText("K"), "Hello");
    EXPECT_EQ(texts->GetText("Nope"), "");
}

} // namespace
