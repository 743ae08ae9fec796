// The cupid configuration records read from JSON and their look-ups: the level table's fallback
// row, the fixed task counts, unlock strings, the item-colour index, the gift category pool, the
// scripted and random mission tasks and the couple names.

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/missions/MissionController.h"
#include "platform/json/JsonMapping.h"
#include "tests/game/model/cupid/GoldMission.h"
#include "tests/support/TestPaths.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace Game;
using Quorvane::WeppLockType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::SetGoldMission;

namespace {

// Tests the cupid configuration records as plain values: Read parses a JSON literal into a record
// and the test calls the record's look-ups directly. Item colours and random categories keep an
// index, so InitCategoryItemColor or InitConfig has to run between parsing and the look-ups.
// Random draws are seeded first, then checked over many seeds or against the outcomes the data
// leaves possible. The closing tests pass the shipped files through the same Read. A failed parse
// is reported with its text, yet the value is still returned and the test runs on.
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
    // Level 9 has no row and gets the one for level 2, although IsOutOfRange already reports true
    // from level 3. Only a table with no rows gives null, so callers still need a null check.
    EXPECT_EQ(config.GetCupidLevelConfigData(1)->xp_to_next_lvl_real, 100);
    EXPECT_EQ(config.GetCupidLevelConfigData(9)->xp_to_next_lvl_real, 150);
    EXPECT_FALSE(config.IsOutOfRange(2));
    EXPECT_TRUE(config.IsOutOfRange(3));
    EXPECT_EQ(CupidLevelConfig().GetCupidLevelConfigData(1), nullptr);

    EXPECT_EQ(config.GetMissionCompleteExp(), 100);
    // The gold flag lives outside the config object and would carry over into later tests, so it
    // is switched off again. The last check shows that the 500 is worked out on each call and not
    // remembered.
    SetGoldMission(true);
    EXPECT_EQ(config.GetMissionCompleteExp(), 500);
    SetGoldMission(false);
    EXPECT_EQ(config.GetMissionCompleteExp(), 100);
}

TEST(CupidLevelConfig, TaskCountsAndRatesByLevel)
{
    struct Case {
        int level, clicker, item;
        float rv;
    };
    // Levels 0 and 13 lie on either side of the range 1 to 12 and share the same values: 30
    // clicks, 6 items and a rate of 0.66.
    for (const Case& c : {Case{1, 6, 3, 0.0f}, Case{2, 7, 3, 0.33f}, Case{12, 27, 6, 0.63f}, Case{0, 30, 6, 0.66f},
                          Case{13, 30, 6, 0.66f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CupidLevelConfig::GetClickerTaskCount(c.level), c.clicker);
        EXPECT_EQ(CupidLevelConfig::GetItemTaskCount(c.level), c.item);
        EXPECT_FLOAT_EQ(CupidLevelConfig::GetRvRate(c.level), c.rv);
    }
    // The extra 1 makes a full set of tasks add up to more than 100: six steps of about 17.67 give
    // 106, and three of about 34.33 give 103.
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
    // The position indexes the characters of "0023": 3 reads '3' and gives RV, 2 reads '2' and
    // gives Level, 0 reads '0' and gives Non. Position 9, past the end, and -1 also give Non and
    // do not read outside the string.
    for (const Case& c : {Case{3, WeppLockType::RV}, Case{2, WeppLockType::Level}, Case{0, WeppLockType::Non},
                          Case{9, WeppLockType::Non}, Case{-1, WeppLockType::Non}})
        EXPECT_EQ(config.GetWeppLockType(GameRoleID::Mark, EDressupCategory::Tops, c.position), c.lock) << c.position;
    // A row has to match both role and category. Tops has a row for Mark only, so Wepp gets no
    // lock from it.
    EXPECT_EQ(config.GetWeppLockType(GameRoleID::Wepp, EDressupCategory::Tops, 2), WeppLockType::Non) << "no row";
    // Nail and make-up categories are separate enum types with their own overloads, yet they are
    // found in the same table by category name, here under the role Wepp.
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
    // The value of random_info picks the keys. An item with 11 is filed under scene, category and
    // colour together, under scene and category, and under scene and colour. With 1 it gets only
    // the category key, with 12 only the colour key. The colour is padded to three digits, so 3
    // becomes "003".
    EXPECT_THAT(*config.GetItemColorData("DressUp_Tops_003"), ElementsAre("both"));
    EXPECT_THAT(*config.GetItemColorData("DressUp_Tops"), ElementsAre("both", "category"));
    EXPECT_THAT(*config.GetItemColorData("DressUp_003"), ElementsAre("both", "colour"));
    // A key with no items gives null and not an empty list, so the result must be tested before it
    // is dereferenced.
    EXPECT_EQ(config.GetItemColorData("DressUp_Shoes"), nullptr);
}

TEST(CupidUnlockRatePool, FixedRowsOrRandomDrawsByRate)
{
    auto pool = Read<CupidUnlockRatePool>(R"({
        "unlock_data":[{"level":2,"du_categories":["girl_Tops"],"mu_categories":["Lipstick"],"nail_categories":["Polish"],"boost":1}],
        "unlock_rate":[{"level":3,"boost_rate":1,"du_rate":0,"mu_rate":1,"nail_rate":0,"count":3}],
        "other_rate":{"boost_rate":0,"du_rate":0,"mu_rate":0,"nail_rate":1,"count":2},
        "all_dress_category":["girl_Tops","boy_Tops"],"all_mu_category":["Lipstick","Cheek"],"all_nail_category":["Polish"]})");
    Engine::Random::InitState(7);
    bool oneEach = false;
    // Level 2 has a fixed row, so nothing is drawn: its dress, make-up and nail lists are joined
    // in that order and boost 1 appends one Potion. The flag tells the caller that each listed
    // category gives one gift.
    EXPECT_THAT(pool.GetRandomCategoryListByLevel(2, oneEach),
                ElementsAre("girl_Tops", "Lipstick", "Polish", "Potion"));
    EXPECT_TRUE(oneEach);
    // Level 3 has only a rate row. Rates of 0 and 1 leave the kinds no chance: one Potion, then
    // make-up categories until the count of 3 is reached.
    EXPECT_THAT(pool.GetRandomCategoryListByLevel(3, oneEach), ElementsAre("Potion", "Lipstick", "Cheek"));
    EXPECT_FALSE(oneEach);
    // Level 40 is in neither table and falls back to other_rate. That asks for two nail
    // categories, but only one exists, so the list comes out shorter than its count.
    EXPECT_THAT(pool.GetRandomCategoryListByLevel(40, oneEach), ElementsAre("Polish")) << "no duplicates";
}

// Items of two scenes: tops in colours 1 and 2, shoes only by category, a make-up colour.
constexpr const char* ColorsJson = R"({"color_item":[
    {"color_id":1,"item_id":"top_red","scene":"DressUp","category":"Tops","random_info":11},
    {"color_id":2,"item_id":"top_blue","scene":"DressUp","category":"Tops","random_info":11},
    {"color_id":2,"item_id":"shoe","scene":"DressUp","category":"Shoes","random_info":1},
    {"color_id":2,"item_id":"lip_blue","scene":"Makeup","category":"Lipstick","random_info":12}],
    "color_group":[{"color_id":2,"color_name":"txt_blue"},{"color_id":9,"color_name":"txt_never"}]})";

// Returns the table with its index already built. The tests below keep it const or pass it on as a
// temporary, so the building has to happen here.
ItemColorConfig Colors()
{
    auto colors = Read<ItemColorConfig>(ColorsJson);
    colors.InitCategoryItemColor();
    return colors;
}

TEST(MissionConfigData, ScriptedTasksResolveTheirItemsOrAreSkipped)
{
    auto mission = Read<MissionConfigData>(R"({"id":3,"gender":"Girl","location":"DateGame_Park","tasks":[
        {"task":"plain","scene":"Dance"},
        {"task":"any_colour","scene":"DressUp","bonusCondition":"b1","category":["Tops","Hats","Shoes"],"color_id":0},
        {"task":"blue_tops","scene":"DressUp","bonusCondition":"b2","category":["Tops"],"color_id":2},
        {"task":"blue_any","scene":"Makeup","bonusCondition":"b3","color_id":2},
        {"task":"blue_shoes","scene":"DressUp","bonusCondition":"b4","category":["Tops","Shoes"],"color_id":2},
        {"task":"nowhere","scene":"Moon"}]})");
    Engine::LogCapture log;
    std::vector<TaskData> tasks = mission.GetTaskDataList(Colors());
    // Six rows give four tasks. The row blue_shoes drops out because the shoe's random_info 1
    // files it under DressUp_Shoes only, so DressUp_Shoes_002 finds nothing. The row nowhere drops
    // out because Moon is not a scene name.
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(tasks[0].m_sceneID, WeppSceneID::Dance);
    // A task without a condition has no item list at all, which is different from a list that is
    // empty.
    EXPECT_FALSE(tasks[0].m_sceneItemIds.has_value());
    EXPECT_FALSE(tasks[0].HasChildTask());
    EXPECT_TRUE(tasks[0].m_mainRoleIsGirl);
    // Colour 0 stands for any colour, so the look-up uses scene and category keys and joins their
    // items in the order of the row's categories. Hats has no items and is passed over without
    // failing the row, unlike a category asked for in a given colour.
    EXPECT_THAT(*tasks[1].m_sceneItemIds, ElementsAre("top_red", "top_blue", "shoe")) << "missing category skipped";
    EXPECT_EQ(tasks[1].m_childTask, "b1");
    // With colour 2 the key is DressUp_Tops_002, which leaves out top_red. The next row names no
    // category and reads Makeup_002.
    EXPECT_THAT(*tasks[2].m_sceneItemIds, ElementsAre("top_blue"));
    EXPECT_THAT(*tasks[3].m_sceneItemIds, ElementsAre("lip_blue")) << "no category: the colour key";
    EXPECT_TRUE(log.ContainsAny("blue_shoes")) << "a coloured category without items fails its row";
    EXPECT_TRUE(log.ContainsAny("Moon"));
    EXPECT_EQ(mission.DateSceneID(), WeppSceneID::DateGame_Park);
    mission.location = "Beach";
    // An unknown location is not fatal: it is logged and the date scene becomes None.
    EXPECT_EQ(mission.DateSceneID(), WeppSceneID::None);
    EXPECT_TRUE(log.ContainsAny("Beach"));
}

// A girl pool with every gold scene, every sub-task scene and one scene that does not parse.
constexpr const char* PoolJson = R"({"girlRandTasks":[
    {"task":"k","scene":"Kiss"},{"task":"s","scene":"Spa"},{"task":"h","scene":"Hair"},
    {"task":"d","scene":"DressUp"},{"task":"m","scene":"Makeup"},{"task":"n","scene":"NailSalon"},
    {"task":"c","scene":"Dance"},{"task":"g","scene":"Gym"}],
    "boyRandTasks":[{"task":"bad","scene":"Moon"},{"task":"d","scene":"DressUp"}]})";

// A row with random_color may put a colour name in place of {0} in its text. A row with
// rv_category is kept for advert draws and is not mixed with the ordinary ones.
constexpr const char* CategoriesJson = R"({"random_info":[
    {"scene_id":"DressUp","gender":"Girl","category":"Tops","text":"wear {0} tops","random_color":1},
    {"scene_id":"DressUp","gender":"Girl","category":"Shoes","text":"ad shoes","rv_category":1},
    {"scene_id":"Makeup","gender":"Girl","category":"Lipstick","text":"lips","random_color":1},
    {"scene_id":"NailSalon","gender":"Girl","category":"Polish","text":"nails"}]})";

TEST(MissionConfig, RandomTasksKeepTheGoldLimitAndAtMostOneSubTask)
{
    auto config = Read<MissionConfig>(PoolJson);
    const ItemColorConfig colors = Colors();
    auto categories = Read<RandomCategoryConfig>(CategoriesJson);
    categories.InitConfig();
    // The sources hold pointers to the two tables, so colors and categories have to outlive every
    // call that receives them.
    const MissionConfig::RandomTaskSources sources{&colors, &categories, 0.5f};
    int withSubTask = 0;
    for (int seed = 0; seed < 200; ++seed) {
        Engine::Random::InitState(seed);
        // Kiss, Spa and Hair are barred in this call, which leaves five of the girl pool's eight
        // rows to fill the three places.
        std::vector<TaskData> tasks = config.GetRandomTaskList(true, WeppSceneID::DateGame_Park, true, 3, sources);
        ASSERT_EQ(tasks.size(), 3u) << seed;
        int subTasks = 0;
        for (const TaskData& task : tasks) {
            EXPECT_NE(task.m_sceneID, WeppSceneID::Kiss);
            EXPECT_NE(task.m_sceneID, WeppSceneID::Spa);
            EXPECT_NE(task.m_sceneID, WeppSceneID::Hair);
            // Counting a task's own name in its list must give exactly 1, so no pool row is drawn
            // twice for the same mission.
            EXPECT_EQ(std::count_if(tasks.begin(), tasks.end(),
                                    [&](const TaskData& t) { return t.m_taskName == task.m_taskName; }),
                      1);
            if (task.HasChildTask()) {
                ++subTasks;
                EXPECT_TRUE(MissionConfig::CheckHasChildTaskScene(task.m_sceneID));
                EXPECT_THAT(*task.m_sceneItemIds, ::testing::Not(IsEmpty()));
            }
        }
        EXPECT_LE(subTasks, 1) << seed;
        withSubTask += subTasks;
    }
    // Without this check the limit of one sub-task per mission would also hold if sub-tasks were
    // never drawn.
    EXPECT_GT(withSubTask, 0) << "sub-tasks are drawn at all";

    // The practice gym dresses the couple itself: its dress-up tasks never get a sub-task.
    const TaskConfigdata dress = Read<TaskConfigdata>(R"({"task":"d","scene":"DressUp"})");
    for (int seed = 0; seed < 50; ++seed) {
        Engine::Random::InitState(seed);
        bool hasChildTask = false;
        EXPECT_FALSE(MissionConfig::CreateHasChildTaskMission(dress, WeppSceneID::DressUp, true, WeppSceneID::Gym,
                                                              hasChildTask, sources)
                         .HasChildTask());
        EXPECT_FALSE(hasChildTask);
    }

    Engine::LogCapture log;
    // Three tasks are asked for, but the boy pool has two rows and the one with Moon cannot be
    // read. The draw ends with one task when the pool runs out, so a caller cannot rely on getting
    // the count it asked for.
    EXPECT_EQ(config.GetRandomTaskList(false, WeppSceneID::DateGame_Park, false, 3, sources).size(), 1u)
        << "a bad scene and an empty pool add nothing";
    EXPECT_TRUE(log.ContainsAny("Moon"));
}

TEST(MissionConfig, TaskCountAndSceneLists)
{
    bool sawTwo = false, sawThree = false;
    for (int seed = 0; seed < 50; ++seed) {
        Engine::Random::InitState(seed);
        // For 11 and 22 the count is drawn between 2 and 3. The neighbours 10 and 23 give 3 with
        // every seed. Both outcomes must turn up within the 50 seeds, or a constant result would
        // pass.
        for (int counter : {11, 22}) {
            const int count = MissionConfig::GetCreateTaskCount(counter);
            EXPECT_TRUE(count == 2 || count == 3);
            (count == 2 ? sawTwo : sawThree) = true;
        }
        for (int counter : {1, 10, 23})
            EXPECT_EQ(MissionConfig::GetCreateTaskCount(counter), 3) << counter;
    }
    EXPECT_TRUE(sawTwo && sawThree);
    for (const char* gold : {"Kiss", "Spa", "Hair"})
        EXPECT_TRUE(MissionConfig::CheckIsLockedScene(gold)) << gold;
    EXPECT_FALSE(MissionConfig::CheckIsLockedScene("Dance"));
    EXPECT_FALSE(MissionConfig::CheckHasChildTaskScene(WeppSceneID::Dance));
}

TEST(MissionConfig, SubTaskItemsByColourOrCategory)
{
    const ItemColorConfig colors = Colors();
    const TaskConfigdata row = Read<TaskConfigdata>(R"({"task":"t","scene":"DressUp"})");
    const RandomCategoryInfo coloured{"DressUp", "Girl", "Tops", "wear {0} tops", 1, 0};
    const RandomCategoryInfo plain{"DressUp", "Girl", "Tops", "tops", 0, 0};
    const RandomCategoryInfo empty{"DressUp", "Girl", "Hats", "hats", 0, 0};

    // A rate of 0.5 still takes the colour branch and 0.6 does not. The group has two rows and the
    // last is left out of the draw, so blue is certain and the items come from DressUp_Tops_002.
    ChildTaskDraw draw = MissionConfig::InitItemList(&coloured, row, 0.5f, colors);
    EXPECT_EQ(draw.colorWord, "txt_blue") << "the last colour row is never drawn";
    EXPECT_THAT(draw.items, ElementsAre("top_blue"));
    // Without a colour the word is empty and the category key supplies the items, so both tops
    // qualify.
    draw = MissionConfig::InitItemList(&coloured, row, 0.6f, colors);
    EXPECT_EQ(draw.colorWord, "");
    EXPECT_THAT(draw.items, ElementsAre("top_red", "top_blue"));
    draw = MissionConfig::InitItemList(&plain, row, 0.1f, colors);
    EXPECT_EQ(draw.line, "tops");
    EXPECT_THAT(draw.items, ElementsAre("top_red", "top_blue"));
    // A category with no items gives an empty list, and a null row gives an empty line. Neither
    // fails, so the caller has to look at the result before making a sub-task of it.
    EXPECT_THAT(MissionConfig::InitItemList(&empty, row, 0.1f, colors).items, IsEmpty());
    EXPECT_EQ(MissionConfig::InitItemList(nullptr, row, 0.1f, colors).line, "");

    auto categories = Read<RandomCategoryConfig>(CategoriesJson);
    categories.InitConfig();
    // A value of 1.1 selects among the advert rows and 0.0 among the ordinary ones. DressUp for
    // girls has one of each, so the answer is certain. If the chosen kind has no row the result is
    // null, with no fallback to the other kind.
    EXPECT_EQ(categories.GetRandomCategoryInfo(WeppSceneID::DressUp, true, 1.1f)->category, "Shoes");
    EXPECT_EQ(categories.GetRandomCategoryInfo(WeppSceneID::DressUp, true, 0.0f)->category, "Tops");
    EXPECT_EQ(categories.GetRandomCategoryInfo(WeppSceneID::NailSalon, true, 1.1f), nullptr) << "no advert rows";
    EXPECT_EQ(categories.GetRandomCategoryInfo(WeppSceneID::DressUp, false, 0.0f), nullptr);
}

TEST(GameCouplesNameConfig, UsedNamesLeaveAndPairsStayInTheList)
{
    auto names = Read<GameCouplesNameConfig>(
        R"({"girls":["Ann","Bea","Cat","Dee","Eve","Fay"],"boys":["Al","Bo","Cy","Dan","Ed","Finn"]})");
    Engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        const CouplesName girls = names.GetGirlCouplesName({"Ann"});
        EXPECT_NE(girls[0], "Ann");
        EXPECT_NE(girls[0], girls[1]);
        EXPECT_FALSE(girls[1].empty());

        // Girls and boys at the same index form a couple, and a used name on either side removes
        // the pair. Bea, Cy, Dan and Eve take out indices 1 to 4, which leaves Ann with Al and Fay
        // with Finn.
        const CouplesName mixed = names.GetNormalCouplesName(GameRoleID::Wepp, {"Bea", "Cy", "Dan", "Eve"});
        EXPECT_TRUE((mixed == CouplesName{"Ann", "Al"}) || (mixed == CouplesName{"Fay", "Finn"}))
            << mixed[0] << " " << mixed[1];
        // For Mark the same pairs come back with the boy first, as the main role's side leads.
        const CouplesName boyFirst = names.GetNormalCouplesName(GameRoleID::Mark, {"Bea", "Cy", "Dan", "Eve"});
        EXPECT_TRUE((boyFirst == CouplesName{"Al", "Ann"}) || (boyFirst == CouplesName{"Finn", "Fay"}));
    }
    struct Case {
        std::vector<std::string> girls, used;
        CouplesName expected;
    };
    // With two or three names left the first two in list order are expected, so these results do
    // not hang on the draw. Once Ann is used, Bea and Cat follow. With one name or none a pair
    // cannot be made, and both places stay empty.
    for (const Case& c :
         {Case{{"Ann", "Bea", "Cat"}, {}, {"Ann", "Bea"}}, Case{{"Ann", "Bea", "Cat"}, {"Ann"}, {"Bea", "Cat"}},
          Case{{"Ann"}, {}, {"", ""}}, Case{{}, {}, {"", ""}}}) {
        GameCouplesNameConfig few{c.girls, c.girls};
        Engine::LogCapture log;
        EXPECT_EQ(few.GetGirlCouplesName(c.used), c.expected) << c.girls.size();
        // The log entry has to appear exactly when the result is empty, so a successful draw must
        // not log it either.
        EXPECT_EQ(log.ContainsAny("too few names"), c.expected[0].empty());
    }
    Engine::LogCapture log;
    // With all girls used every index is blocked, although no boy's name is taken.
    EXPECT_EQ(names.GetNormalCouplesName(GameRoleID::Wepp, names.girls), (CouplesName{"", ""}));
    EXPECT_TRUE(log.ContainsAny("no couple left"));
}

// Takes the file name with its extension, reads the whole file from the Resources folder and hands
// it to Read, so a table that does not parse fails the calling test.
template <class T> T ReadShipped(const char* name)
{
    std::ifstream file(Testing::AssetsDir() / "Resources" / name);
    std::stringstream text;
    text << file.rdbuf();
    return Read<T>(text.str().c_str());
}

TEST(MissionConfig, ShippedScriptedMissionsResolveWhole)
{
    const auto config = ReadShipped<MissionConfig>("mission_config.json");
    auto colors = ReadShipped<ItemColorConfig>("item_color.json");
    colors.InitCategoryItemColor();
    Engine::LogCapture log;
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        const MissionConfigData* mission = config.GetMissionConfigDataByID(id);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->couples.size(), 2u);
        EXPECT_TRUE(IsDateGameScene(mission->DateSceneID()));
        // Rows that cannot be resolved are dropped from the list, so equal sizes prove that each
        // task of the mission found its scene and items.
        EXPECT_EQ(mission->GetTaskDataList(colors).size(), mission->tasks.size());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    struct Case {
        int id;
        WeppSceneID date;
        std::vector<WeppSceneID> scenes;
    };
    // The first two missions are fixed in detail, including the order of their tasks, since the
    // vectors are compared element by element.
    for (const Case& c : {Case{1, WeppSceneID::DateGame_Park, {WeppSceneID::Makeup, WeppSceneID::NailSalon}},
                          Case{2, WeppSceneID::DateGame_Cinema, {WeppSceneID::Spa, WeppSceneID::Dance}}}) {
        const MissionConfigData& mission = *config.GetMissionConfigDataByID(c.id);
        EXPECT_EQ(mission.DateSceneID(), c.date);
        std::vector<WeppSceneID> scenes;
        for (const TaskData& task : mission.GetTaskDataList(colors))
            scenes.push_back(task.m_sceneID);
        EXPECT_EQ(scenes, c.scenes) << c.id;
    }
    // The random rows are only checked for a scene name that parses. A bad one would otherwise
    // just be left out of the draws and show up as shorter missions.
    for (const auto* pool : {&config.boyRandTasks, &config.girlRandTasks})
        for (const TaskConfigdata& row : *pool)
            EXPECT_TRUE(ParseSceneID(row.scene).has_value()) << row.scene;
}

// A player reaches a scene only through a task or a date: the nine scripted missions name every
// basic scene and every dating scene, and each random pool names every basic scene, so random
// missions of either main character can lead anywhere.
TEST(MissionConfig, ShippedMissionsAndPoolsReachEveryScene)
{
    const auto config = ReadShipped<MissionConfig>("mission_config.json");
    auto colors = ReadShipped<ItemColorConfig>("item_color.json");
    colors.InitCategoryItemColor();
    std::set<WeppSceneID> every;
    // BasicSceneStart and BasicSceneEnd are markers and not scenes, so the loop begins one above
    // the first and stops before the second.
    for (auto id = static_cast<int>(WeppSceneID::BasicSceneStart) + 1;
         id < static_cast<int>(WeppSceneID::BasicSceneEnd); ++id)
        every.insert(static_cast<WeppSceneID>(id));
    // The copy is taken before the dating scenes are added, as the random pools are compared with
    // the basic scenes alone.
    std::set<WeppSceneID> basic = every;
    // This loop stops at the first id that IsDateGameScene rejects, so the dating scenes have to
    // follow their start marker without a gap.
    for (auto id = static_cast<int>(WeppSceneID::DateGameStart) + 1; IsDateGameScene(static_cast<WeppSceneID>(id));
         ++id)
        every.insert(static_cast<WeppSceneID>(id));
    // Guards both loops: if a marker moved and one of them came out short, the comparisons below
    // would hold the tables to too few scenes. A new scene needs a new number here.
    ASSERT_EQ(every.size(), 17u);

    std::set<WeppSceneID> scripted;
    for (int id = 1; id <= 9; ++id) {
        const MissionConfigData& mission = *config.GetMissionConfigDataByID(id);
        scripted.insert(mission.DateSceneID());
        for (const TaskData& task : mission.GetTaskDataList(colors))
            scripted.insert(task.m_sceneID);
    }
    // Equality works both ways: no scene may be left out, and no task may lead to one outside the
    // set, such as None from an unknown location.
    EXPECT_EQ(scripted, every);
    for (const auto* pool : {&config.boyRandTasks, &config.girlRandTasks}) {
        std::set<WeppSceneID> drawn;
        for (const TaskConfigdata& row : *pool)
            if (const auto scene = ParseSceneID(row.scene))
                drawn.insert(*scene);
        // The pools must match the basic scenes exactly, so a dating scene among the random tasks
        // fails too.
        EXPECT_EQ(drawn, basic);
    }
}

} // namespace
