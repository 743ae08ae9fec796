// The cupid configuration records read from JSON and their look-ups: the level table's fallback
// row, the fixed task counts, unlock strings, the item-colour index and the gift category pool.

#include "engine/core/Random.h"
#include "game/dressup/cupid/CupidLevelConfigs.h"
#include "game/map/missions/MissionController.h"
#include "platform/json/JsonMapping.h"

#include <gmock/gmock.h>

using namespace Game;
using Quorvane::WeppLockType;
using ::testing::ElementsAre;

namespace {

// Parses the text into a default-constructed T. A parse failure is recorded with the text and the
// value is still returned, because gtest's ASSERT macros can only be used in functions that return
// void.
template <class T> T Read(const char* text)
{
    T value;
    EXPECT_TRUE(Platform::Json::FromJson(text, value)) << text;
    return value;
}

TEST(CupidLevelConfig, LevelsPastTheTableUseTheLastRow)
{
    auto config = Read<CupidLevelConfig>(
        R"({"data_list":[{"level":1,"xp_to_next_lvl_real":100},{"level":2,"xp_to_next_lvl_real":150}]})");
    // With two rows, level 9 gets the row of level 2. The fallback needs at least one row, so an
    // empty config answers null and callers have to check for it.
    EXPECT_EQ(config.GetCupidLevelConfigData(1)->xp_to_next_lvl_real, 100);
    EXPECT_EQ(config.GetCupidLevelConfigData(9)->xp_to_next_lvl_real, 150);
    EXPECT_FALSE(config.IsOutOfRange(2));
    EXPECT_TRUE(config.IsOutOfRange(3));
    EXPECT_EQ(CupidLevelConfig().GetCupidLevelConfigData(1), nullptr);

    // The gold flag lives in a process-wide singleton and is read at each call, so the result
    // moves from 100 to 500 and back. It must be cleared again or it would leak into other tests.
    EXPECT_EQ(config.GetMissionCompleteExp(), 100);
    MissionController::GetInstance().SetHasGoldMission(true);
    EXPECT_EQ(config.GetMissionCompleteExp(), 500);
    MissionController::GetInstance().SetHasGoldMission(false);
    EXPECT_EQ(config.GetMissionCompleteExp(), 100);
}

TEST(CupidLevelConfig, TaskCountsAndRatesByLevel)
{
    struct Case {
        int level, clicker, item;
        float rv;
    };
    // Levels 0 and 13 lie just outside 1 to 12, and both get the same top values: 30, 6 and 0.66.
    for (const Case& c : {Case{1, 6, 3, 0.0f}, Case{2, 7, 3, 0.33f}, Case{12, 27, 6, 0.63f}, Case{0, 30, 6, 0.66f},
                          Case{13, 30, 6, 0.66f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CupidLevelConfig::GetClickerTaskCount(c.level), c.clicker);
        EXPECT_EQ(CupidLevelConfig::GetItemTaskCount(c.level), c.item);
        EXPECT_FLOAT_EQ(CupidLevelConfig::GetRvRate(c.level), c.rv);
    }
    // The rate is an equal share of 100 plus one: six tasks give about 17.67 each, three give
    // about 34.33, so a full set adds up to slightly more than 100.
    EXPECT_FLOAT_EQ(CupidLevelConfig::GetClickerTaskRate(1), 100.0f / 6 + 1);
    EXPECT_FLOAT_EQ(CupidLevelConfig::GetItemTaskRate(1), 100.0f / 3 + 1);
}

TEST(CupidLevelItemUnlockConfig, TheCharacterAtThePositionGivesTheLock)
{
    auto config = Read<CupidLevelItemUnlockConfig>(R"({"level_item_unlock_datas":[
        {"roleId":"Mark","category":"Tops","unlock_data":"0023"},
        {"roleId":"Wepp","category":"Polish","unlock_data":"2"},
        {"roleId":"Wepp","category":"Lipstick","unlock_data":"32"}]})");
    struct Case {
        int position;
        WeppLockType lock;
    };
    // Positions count from zero into "0023": 3 finds '3' and gives RV, 2 finds '2' and gives
    // Level, 0 finds '0' and gives Non. Positions past the end or below zero also give Non.
    for (const Case& c : {Case{3, WeppLockType::RV}, Case{2, WeppLockType::Level}, Case{0, WeppLockType::Non},
                          Case{9, WeppLockType::Non}, Case{-1, WeppLockType::Non}})
        EXPECT_EQ(config.GetWeppLockType(GameRoleID::Mark, EDressupCategory::Tops, c.position), c.lock) << c.position;
    // Role and category must both match: the Tops row belongs to Mark and does not serve Wepp.
    EXPECT_EQ(config.GetWeppLockType(GameRoleID::Wepp, EDressupCategory::Tops, 2), WeppLockType::Non) << "no row";
    EXPECT_EQ(config.GetWeppLockType(GameRoleID::Wepp, NailCategory::Polish, 0), WeppLockType::Level);
    EXPECT_EQ(config.GetWeppLockType(GameRoleID::Wepp, Quorvane::WeppMakeupCategory::Lipstick, 0), WeppLockType::RV);
}

TEST(ItemColorConfig, RandomInfoFilesItemsUnderTheirKeys)
{
    auto config = Read<ItemColorConfig>(R"({"color_item":[
        {"color_id":3,"item_id":"both","scene":"DressUp","category":"Tops","random_info":11},
        {"color_id":3,"item_id":"category","scene":"DressUp","category":"Tops","random_info":1},
        {"color_id":3,"item_id":"colour","scene":"DressUp","category":"Tops","random_info":12}]})");
    config.InitCategoryItemColor();
    // The colour number is padded to three digits in the key, so color_id 3 becomes "003". A
    // random_info of 11 files the item under all three keys, 1 only under scene and category, 12
    // only under scene and colour.
    EXPECT_THAT(*config.GetItemColorData("DressUp_Tops_003"), ElementsAre("both"));
    EXPECT_THAT(*config.GetItemColorData("DressUp_Tops"), ElementsAre("both", "category"));
    EXPECT_THAT(*config.GetItemColorData("DressUp_003"), ElementsAre("both", "colour"));
    EXPECT_EQ(config.GetItemColorData("DressUp_Shoes"), nullptr);
}

TEST(CupidUnlockRatePool, FixedRowsOrRandomDrawsByRate)
{
    auto pool = Read<CupidUnlockRatePool>(R"({
        "unlock_data":[{"level":2,"du_categories":["girl_Tops"],"mu_categories":["Lipstick"],"nail_categories":["Polish"],"boost":1}],
        "unlock_rate":[{"level":3,"boost_rate":1,"du_rate":0,"mu_rate":1,"nail_rate":0,"count":3}],
        "other_rate":{"boost_rate":0,"du_rate":0,"mu_rate":0,"nail_rate":1,"count":2},
        "all_dress_category":["girl_Tops","boy_Tops"],"all_mu_category":["Lipstick","Cheek"],"all_nail_category":["Polish"]})");
    // The seed makes the draws repeatable, and rates of 0 and 1 exclude or force a kind.
    Engine::Random::InitState(7);
    bool oneEach = false;
    // Level 2 has a fixed row, so its lists come back in the order dress, make-up, nail, with the
    // boost last as "Potion".
    EXPECT_THAT(pool.GetRandomCategoryListByLevel(2, oneEach),
                ElementsAre("girl_Tops", "Lipstick", "Polish", "Potion"));
    EXPECT_TRUE(oneEach);
    EXPECT_THAT(pool.GetRandomCategoryListByLevel(3, oneEach), ElementsAre("Potion", "Lipstick", "Cheek"));
    // The flag is written on this path too, not merely left alone: it was true after the call
    // before.
    EXPECT_FALSE(oneEach);
    // Level 40 is in neither list and uses other_rate. That asks for two nail categories but only
    // one exists, so the result is shorter than the count.
    EXPECT_THAT(pool.GetRandomCategoryListByLevel(40, oneEach), ElementsAre("Polish")) << "no duplicates";
}

} // namespace
