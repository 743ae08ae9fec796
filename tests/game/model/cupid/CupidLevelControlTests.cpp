// The cupid level on a fresh game record: experience and level-ups, the level-up and time-bonus
// gift draws, item lock types and gift pools from a small dress list, "new" marks, and the
// cupid's blend-shape rules. Configurations are text assets handed in by name.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppLoad.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/game/model/cupid/GoldMission.h"
#include "tests/support/TestPaths.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

using namespace Game;
using Quorvane::WeppLockType;
using ::testing::ElementsAre;
using Testing::SetGoldMission;
using ::testing::UnorderedElementsAre;

namespace {

// Runs CupidLevelControl against a game record and JSON tables held in memory. The fixture
// installs an asset loader that serves m_texts by name. A test therefore writes its tables first,
// then calls MakeControl, whose Init reads them, and then InitGameItemData if it needs item locks
// or gift pools. Results are read from the control, from the shared record and, for saved state,
// from the database. A second fixture does without that loader and lets Init read the shipped
// tables. The three levels here cost 100 each, and later levels reuse the last row.
constexpr const char* ThreeLevels =
    R"({"data_list":[{"level":1,"xp_to_next_lvl_real":100},{"level":2,"xp_to_next_lvl_real":100},)"
    R"({"level":3,"xp_to_next_lvl_real":100,"gold_present":"g"}]})";

class CupidLevelControlTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // The base SetUp has to run first, since it provides the binder. As a singleton the record
        // fetched on the next line is the same object that anything else resolving the type
        // receives.
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        // The loader answers only requests for a TextAsset whose name is in m_texts. Any other
        // request gets null, so a test can take a table away just by not adding it. The text is
        // copied on each request, so a later change to m_texts reaches only tables loaded after
        // it.
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                auto it = m_texts.find(std::string(path));
                if (kind != typeid(Engine::TextAsset) || it == m_texts.end())
                    return nullptr;
                return std::make_shared<Engine::TextAsset>(it->first,
                                                           std::vector<uint8_t>(it->second.begin(), it->second.end()));
            });
        m_texts["cupid_level_data"] = ThreeLevels;
        // The signal is static and shared by every control, so the counter works for whichever
        // control a test creates later. The connection is kept because TearDown needs it to
        // unsubscribe.
        m_levelUps = CupidLevelControl::cupidLevelUpSignal().AddListener([this] { ++m_signals; });
    }
    // The signal, the gold flag and the loader all outlive the fixture, and two of them hold
    // lambdas that capture this. They have to be undone before the fixture goes away, or the next
    // test would call into a destroyed object or start with a gold mission.
    void TearDown() override
    {
        CupidLevelControl::cupidLevelUpSignal().RemoveListener(m_levelUps);
        SetGoldMission(false);
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EconomyTest::TearDown();
    }
    // The record provider is set before Init, and Init reads the tables, so m_texts must be
    // complete by now. To try another table, change the text and make a new control.
    std::unique_ptr<CupidLevelControl> MakeControl()
    {
        auto control = std::make_unique<CupidLevelControl>();
        control->SetRecordProvider([this] { return m_record; });
        control->Init();
        return control;
    }
    // Item holders by holder key, each list in display order.
    void Items(const std::string& key, const std::vector<std::string>& ids)
    {
        Quorvane::WeppRoleDressItemList list;
        for (const std::string& id : ids) {
            auto holder = std::make_shared<Quorvane::WeppRoleDressItemHolder>();
            holder->id = id;
            // The list stores raw pointers while m_holders keeps the shared ones, so the holders
            // live as long as the fixture. The pointer is taken before the move, which leaves
            // holder empty.
            list.push_back(holder.get());
            m_holders.push_back(std::move(holder));
        }
        m_items.Set(key, std::move(list));
    }
    static std::vector<std::string> Ids(const std::vector<CupidGiftPtr>* gifts)
    {
        std::vector<std::string> ids;
        // Null is accepted and gives an empty list, so Ids(Find(...)) reads the same for a
        // category that is absent and for one with no gifts left.
        if (gifts)
            for (const auto& gift : *gifts)
                ids.push_back(gift->GetID());
        return ids;
    }
    static const std::vector<CupidGiftPtr>* Find(const CupidGiftDictionary& dictionary, const std::string& key)
    {
        // The dictionary is walked as name and list pairs, and the returned pointer refers into
        // it. It is for immediate use only, as a change to the dictionary may invalidate it.
        for (const auto& [name, list] : dictionary)
            if (name == key)
                return &list;
        return nullptr;
    }

    // Table texts by asset name, without folder or extension.
    std::map<std::string, std::string> m_texts;
    std::shared_ptr<GameRecordStateModel> m_record;
    // Owns the holders that m_items points to, in the order the tests added them, so an index into
    // it follows the display order of the first Items call.
    std::vector<std::shared_ptr<Quorvane::WeppRoleDressItemHolder>> m_holders;
    Quorvane::WeppCategoryItemMap m_items;
    Platform::Ioc::Connection m_levelUps;
    int m_signals = 0;
};

TEST_F(CupidLevelControlTest, ExperienceRaisesTheLevelAndStoresOneRecordPerLevel)
{
    struct Case {
        const char* name;
        int startExp;
        ECompeleteMissionType type;
        bool gold;
        int level, exp, preLevel, preExp, signals;
        std::vector<std::pair<int, float>> records; // m_preLevel/m_curLevel pairs as (curLevel, curExp)
    };
    // The rows follow from 100 experience per level: a mission gives 100, or 500 when gold, a task
    // 10 and a balloon 1. Starting from 200, a mission makes 300, which pays for levels 1, 2 and 3
    // and ends at level 4 with 0. The previous level and experience describe the last step taken,
    // here level 3 with 100.
    const Case cases[] = {
        {"a mission at level 1", 0, ECompeleteMissionType::Mission, false, 2, 0, 1, 0, 1, {{2, 0.0f}}},
        {"three levels' worth",
         200,
         ECompeleteMissionType::Mission,
         false,
         4,
         0,
         3,
         100,
         1,
         {{2, 100.0f}, {3, 100.0f}, {4, 0.0f}}},
        {"a task below the need", 50, ECompeleteMissionType::Task, false, 1, 60, 1, 50, 0, {}},
        {"a balloon", 0, ECompeleteMissionType::Balloon, false, 1, 1, 1, 0, 0, {}},
        {"a gold mission",
         0,
         ECompeleteMissionType::Mission,
         true,
         6,
         0,
         5,
         100,
         1,
         {{2, 100.0f}, {3, 100.0f}, {4, 100.0f}, {5, 100.0f}, {6, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one record, so level, experience, stored level-ups and the flag are put
        // back before each. Otherwise the records of one case would be counted in the next.
        m_record->SetCupidLevel(1);
        m_record->SetCupidExp(c.startExp);
        m_record->SetCupidLevelUpDatas({});
        m_record->SetPreLevelUp(false);
        m_signals = 0;
        SetGoldMission(c.gold);
        auto control = MakeControl();
        control->CompeleteMission(c.type, WeppSceneID::Map, false);

        GameRecordData saved;
        // Loads the state from the database and not from m_record, which proves that the mission
        // was saved and not just applied in memory.
        ASSERT_TRUE(m_db->LoadState(saved));
        EXPECT_EQ(saved.m_cupidLevel, c.level);
        EXPECT_EQ(saved.m_cupidExp, c.exp);
        EXPECT_EQ(m_record->PreLevel(), c.preLevel);
        EXPECT_EQ(m_record->PreExp(), c.preExp);
        // One signal covers a whole mission: five levels gained at once still raise it a single
        // time, so a listener has to read the stored records to learn how many there were.
        EXPECT_EQ(m_signals, c.signals);
        ASSERT_EQ(saved.CupidLevelUpDatas.size(), c.records.size());
        for (size_t i = 0; i < c.records.size(); ++i) {
            const CupidLevelUpData& data = saved.CupidLevelUpDatas[i];
            // The records form an unbroken chain: entry i leads from level i + 1 to level i + 2.
            // Their remaining experience counts as a full bar of 100 until the last, which holds
            // what is left over.
            EXPECT_EQ(data.m_preLevel, static_cast<int>(i) + 1);
            EXPECT_EQ(data.m_curLevel, c.records[i].first);
            EXPECT_FLOAT_EQ(data.m_curExp, c.records[i].second);
            // Each record starts with room for 3 gifts. The gifts themselves are drawn later, by
            // RandomGifts.
            EXPECT_EQ(data.m_giftCount, 3);
        }
        if (!c.records.empty()) {
            // The chain starts at the experience the player had before the mission, so a progress
            // bar can begin there: 200 in the second case, even though a level needs only 100.
            EXPECT_FLOAT_EQ(saved.CupidLevelUpDatas[0].m_preExp, static_cast<float>(c.startExp));
        }
    }
}

TEST_F(CupidLevelControlTest, WithoutLevelRowsAMissionLogsAndChangesNothing)
{
    // Two ways to end up without rows: a table that parses but is empty, and a text that does not
    // parse, which leaves no table at all.
    for (const char* text : {R"({"data_list":[]})", "not json"}) {
        SCOPED_TRACE(text);
        m_texts["cupid_level_data"] = text;
        // Clearing the log keeps the error of the first text from satisfying the check for the
        // second.
        Log().Clear();
        auto control = MakeControl();
        control->CompeleteMission(ECompeleteMissionType::Mission, WeppSceneID::Map, false);
        EXPECT_EQ(m_record->CupidLevel(), 1);
        EXPECT_EQ(m_record->CupidExp(), 0);
        EXPECT_TRUE(m_record->CupidLevelUpDatas().empty());
        EXPECT_EQ(m_signals, 0);
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "no cupid level rows"));
        // Tells the two cases apart by their first character. The empty table parses without
        // naming an effect, so 0.2 is the record's default. Without a table the control answers 0.
        EXPECT_FLOAT_EQ(control->GetLovePotionEffect(), text[0] == '{' ? 0.2f : 0.0f);
    }
}

TEST_F(CupidLevelControlTest, AMemberThatDoesNotFitIsReadAsItsDefaultAndToldOnce)
{
    m_texts["cupid_level_data"] =
        R"({"data_list":[{"level":1,"xp_to_next_lvl_real":"lots"},{"level":2,"xp_to_next_lvl_real":100}]})";
    auto control = MakeControl();
    ASSERT_NE(control->LevelConfig(), nullptr);
    ASSERT_EQ(control->LevelConfig()->data_list.size(), 2u);
    // The text "lots" does not fit a number, so that one member becomes 0. Its row and the row
    // after it are still loaded.
    EXPECT_EQ(control->LevelConfig()->data_list[0].xp_to_next_lvl_real, 0);
    const auto warnings = Log().Messages(Engine::LogType::Warning);
    // ASSERT stops the test here if the count is wrong, so front() below is not called on an empty
    // list.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings.front(), ::testing::HasSubstr("cupid_level_data: xp_to_next_lvl_real: "));
}

// Each case damages one member of a shipped table: the load goes on, tells exactly that member
// with its row in one warning naming the table, and the record holds the member's default. An
// optional member may be left out without a word.
TEST_F(CupidLevelControlTest, AMissingBadOrOutOfRangeTableMemberIsToldWithItsRowAndReadAsItsDefault)
{
    struct Case {
        const char* table;
        const char* patch;   // one JSON patch operation on the shipped table
        const char* warning; // empty: none
        const char* readAt;  // where the read record holds the default
        const char* read;
    };
    // Patch and warning name the same member in two notations: /missions/3/id is missions[3].id,
    // both counted from 0. Where a whole object is replaced, readAt points at one of its members:
    // after color_item/1 becomes "x", its item_id is checked, and after other_rate becomes 3, its
    // count.
    const Case cases[] = {
        {"mission_config", R"({"op":"remove","path":"/missions/3/id"})", "missions[3].id: missing", "/missions/3/id",
         "0"},
        {"mission_config", R"({"op":"replace","path":"/missions/0/id","value":12})",
         "missions[0].id: 12 is out of range (wanted: 1 to 9)", "/missions/0/id", "0"},
        {"mission_config", R"({"op":"replace","path":"/missions/1/tasks/0/scene","value":7})",
         "missions[1].tasks[0].scene: 7 is not a text", "/missions/1/tasks/0/scene", R"("")"},
        {"mission_config", R"({"op":"add","path":"/girlRandTasks/2/color_id","value":-1})",
         "girlRandTasks[2].color_id: -1 is out of range (wanted: 0 to 999)", "/girlRandTasks/2/color_id", "0"},
        {"mission_config", R"({"op":"replace","path":"/missions/0/couples","value":["Ava"]})",
         "missions[0].couples: a list of 1 names is out of range (wanted: 2)", "/missions/0/couples", "[]"},
        {"mission_config", R"({"op":"remove","path":"/missions/0/tasks/0/bonusCondition"})", "",
         "/missions/0/tasks/0/bonusCondition", R"("")"},
        {"couples_name", R"({"op":"remove","path":"/boys"})", "boys: missing", "/boys", "[]"},
        {"couples_name", R"({"op":"replace","path":"/girls/2","value":""})", "girls[2]: the text is empty", "/girls/2",
         R"("")"},
        {"couples_name", R"({"op":"replace","path":"/girls/1","value":5})", "girls[1]: 5 is not a text", "/girls/1",
         R"("")"},
        {"item_color", R"({"op":"replace","path":"/color_item/0/random_info","value":25})",
         "color_item[0].random_info: 25 is out of range (wanted: 0 to 19)", "/color_item/0/random_info", "0"},
        {"item_color", R"({"op":"remove","path":"/color_group/1/color_name"})", "color_group[1].color_name: missing",
         "/color_group/1/color_name", R"("")"},
        {"item_color", R"({"op":"replace","path":"/color_item/1","value":"x"})",
         R"(color_item[1]: "x" is not an object)", "/color_item/1/item_id", R"("")"},
        {"item_color", R"({"op":"replace","path":"/color_group/0/color_id","value":1.5})",
         "color_group[0].color_id: 1.5 is not a whole number", "/color_group/0/color_id", "0"},
        {"category_random_config", R"({"op":"replace","path":"/random_info/0/rv_category","value":2})",
         "random_info[0].rv_category: 2 is out of range (wanted: 0 to 1)", "/random_info/0/rv_category", "0"},
        {"category_random_config", R"({"op":"remove","path":"/random_info/1/scene_id"})",
         "random_info[1].scene_id: missing", "/random_info/1/scene_id", R"("")"},
        {"category_random_config", R"({"op":"replace","path":"/random_info/2/text","value":null})",
         "random_info[2].text: null is not a text", "/random_info/2/text", R"("")"},
        {"level_unlock_item_config", R"({"op":"remove","path":"/level_item_unlock_datas/0/roleId"})",
         "level_item_unlock_datas[0].roleId: missing", "/level_item_unlock_datas/0/roleId", R"("")"},
        {"level_unlock_item_config", R"({"op":"replace","path":"/level_item_unlock_datas/1/unlock_data","value":22})",
         "level_item_unlock_datas[1].unlock_data: 22 is not a text", "/level_item_unlock_datas/1/unlock_data", R"("")"},
        {"cupid_unlock_rate_pool", R"({"op":"replace","path":"/unlock_rate/0/boost_rate","value":1.5})",
         "unlock_rate[0].boost_rate: 1.5 is out of range (wanted: 0 to 1)", "/unlock_rate/0/boost_rate", "0.0"},
        {"cupid_unlock_rate_pool", R"({"op":"replace","path":"/unlock_rate/1/count","value":-3})",
         "unlock_rate[1].count: -3 is out of range (wanted: 0 to 100)", "/unlock_rate/1/count", "0"},
        {"cupid_unlock_rate_pool", R"({"op":"replace","path":"/unlock_data/0/level","value":0})",
         "unlock_data[0].level: 0 is out of range (wanted: at least 1)", "/unlock_data/0/level", "0"},
        {"cupid_unlock_rate_pool", R"({"op":"remove","path":"/other_rate/du_rate"})", "other_rate.du_rate: missing",
         "/other_rate/du_rate", "0.0"},
        {"cupid_unlock_rate_pool", R"({"op":"replace","path":"/other_rate","value":3})",
         "other_rate: 3 is not an object", "/other_rate/count", "0"},
        {"cupid_unlock_rate_pool", R"({"op":"replace","path":"/all_mu_category","value":"Lipstick"})",
         R"(all_mu_category: "Lipstick" is not a list)", "/all_mu_category", "[]"},
        {"cupid_unlock_rate_pool", R"({"op":"remove","path":"/other_rate/level"})", "", "/other_rate/level", "0"},
    };
    // The tables as shipped, one of them damaged per case.
    std::map<std::string, Platform::Json::Value> shipped;
    // All these tables are served together with the level table from SetUp, because a control
    // reads them all in Init. A table left out could add log entries of its own and spoil the
    // count of one warning.
    for (const char* name : {"mission_config", "couples_name", "item_color", "category_random_config",
                             "level_unlock_item_config", "cupid_unlock_rate_pool", "cupid_blend_shapes"}) {
        std::ifstream file(Testing::AssetsDir() / "Resources" / (std::string(name) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        shipped[name] = Platform::Json::Value::parse(text.str());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.patch);
        // Each case starts by writing all tables anew, which undoes the damage of the case before
        // it.
        for (const auto& [name, json] : shipped)
            m_texts[name] = json.dump();
        // A JSON patch is a list of operations, so the single one is wrapped in an array. The
        // patch call returns a changed copy, and the entry in shipped stays whole for the next
        // case.
        m_texts[c.table] =
            shipped[c.table].patch(Platform::Json::Value::array({Platform::Json::Value::parse(c.patch)})).dump();
        Log().Clear();
        auto control = MakeControl();
        const std::string table = c.table;
        // The record is turned back into JSON so that one pointer string can reach a member of any
        // table. The optional stays empty if the control does not hold the table, and that fails
        // the check below instead of passing unseen.
        std::optional<Platform::Json::Value> read;
        if (table == "mission_config" && control->MissionConfig())
            read = Platform::Json::ToValue(*control->MissionConfig());
        if (table == "couples_name" && control->CouplesNameConfig())
            read = Platform::Json::ToValue(*control->CouplesNameConfig());
        if (table == "item_color" && control->ItemColorConfig())
            read = Platform::Json::ToValue(*control->ItemColorConfig());
        if (table == "category_random_config" && control->RandomCategoryConfig())
            read = Platform::Json::ToValue(*control->RandomCategoryConfig());
        if (table == "level_unlock_item_config" && control->ItemUnlockConfig())
            read = Platform::Json::ToValue(*control->ItemUnlockConfig());
        if (table == "cupid_unlock_rate_pool" && control->UnlockRatePool())
            read = Platform::Json::ToValue(*control->UnlockRatePool());
        ASSERT_TRUE(read) << "the damaged table was not read";
        // The streamed message is evaluated only when the check fails, and then the list has at
        // least one entry, so front() is valid.
        EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();
        const auto warnings = Log().Messages(Engine::LogType::Warning);
        // A case with empty warning text is one of the optional members, where even a single
        // warning counts as an error.
        if (*c.warning) {
            ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
            EXPECT_EQ(warnings.front(),
                      std::string("CupidLevelControl.LoadConfig: ") + c.table + ": " + c.warning + "; default kept");
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
        // Writing the record back includes members that were removed from the input, so their
        // default can be read at the same path: mission 3 without an id comes back with id 0.
        EXPECT_EQ(read->at(Platform::Json::Value::json_pointer(c.readAt)), Platform::Json::Value::parse(c.read));
    }
}

TEST_F(CupidLevelControlTest, ProgressTextsReadTheRecordAndTheLevelTable)
{
    auto control = MakeControl();
    m_record->SetCupidExp(40);
    // Experience 40 of the 100 that level 1 needs gives 0.4 and the text "40/100".
    EXPECT_FLOAT_EQ(control->GetCurExpProgress(), 0.4f);
    EXPECT_EQ(control->GetCurExpProgressText(), "40/100");
    // The share is scaled to the level's need and cut to a whole number: 0.555 * 100 is 55.5 and
    // shows as 55, not 56.
    EXPECT_EQ(control->GetTweenProgressText(0.555f, 7), "55/100") << "a level past the table uses the last row";
    EXPECT_EQ(CupidLevelControl::GetTweenProgressText(3, 10), "3/10");
}

TEST_F(CupidLevelControlTest, AnUnlockStringGivesLockTypesAndPoolsOnlyLevelItems)
{
    m_texts["level_unlock_item_config"] = R"({"level_item_unlock_datas":[
        {"roleId":"Wepp","category":"Tops","unlock_data":"0320"},
        {"roleId":"Cupid","category":"Wings","unlock_data":"32"}]})";
    Items("girl_top", {"girl_top_001", "girl_top_002", "girl_top_003", "girl_top_004", "girl_top_005"});
    Items("cupid_wings", {"cupid_wings_001", "cupid_wings_006", "cupid_wings_002"});
    auto control = MakeControl();
    // Locks are assigned by InitGameItemData, so before that call an item reads as not locked,
    // whatever the table says.
    EXPECT_EQ(control->GetItemLockType("girl_top_003"), WeppLockType::Non) << "before the build";
    control->InitGameItemData(m_items);

    // Each character of "0320" goes to the item at the same place: '0' is Non, '3' is RV and '2'
    // is Level. The fifth top lies past the end of the string and gets Non.
    const std::vector<WeppLockType> expected = {WeppLockType::Non, WeppLockType::RV, WeppLockType::Level,
                                                WeppLockType::Non, WeppLockType::Non};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(control->GetItemLockType(m_holders[i]->id), expected[i]) << m_holders[i]->id;
    // Of the five tops only girl_top_003 has the Level lock, so it alone enters the gift pools.
    // The category key joins the role's prefix and the category, hence girl_Tops and not the
    // holder key girl_top.
    EXPECT_THAT(Ids(Find(control->DressCategoryItems(), "girl_Tops")), ElementsAre("girl_top_003"));
    EXPECT_THAT(Ids(&control->TimeBonusGiftPool()), ElementsAre("girl_top_003"));

    // The skipped wing takes no position: the third wing reads the second character.
    EXPECT_EQ(control->GetItemLockType("cupid_wings_002"), WeppLockType::Level);
    EXPECT_THAT(Ids(Find(control->DressCategoryItems(), "cupid_Wings")), ElementsAre("cupid_wings_002"));
    // A cupid item with the RV lock goes into a pool of its own and stays out of the level gifts.
    ASSERT_EQ(control->CupidSuitRvPool().size(), 1u);
    EXPECT_EQ(control->CupidSuitRvPool()[0]->GetID(), "cupid_wings_001");
    // Three wings were handed in, but cupid_wings_006 is left out of the cupid's dress list as
    // well.
    EXPECT_EQ(control->CupidDressList().size(), 2u);

    // Only an item still waiting as a level gift counts as not gained. The RV top counts as
    // gained, and so does an id the control has never seen, so the answer is no proof that an item
    // exists.
    EXPECT_TRUE(control->CheckItemIsGain("girl_top_002"));
    EXPECT_FALSE(control->CheckItemIsGain("girl_top_003"));
    EXPECT_TRUE(control->CheckItemIsGain("never_seen"));
    // Handing out a gift takes it from both the category list and the time bonus pool, and this is
    // what turns the answer of CheckItemIsGain to true.
    control->RemoveLevelUpGift({"girl_top_003"});
    EXPECT_TRUE(control->CheckItemIsGain("girl_top_003"));
    EXPECT_TRUE(Ids(Find(control->DressCategoryItems(), "girl_Tops")).empty());
    EXPECT_TRUE(control->TimeBonusGiftPool().empty());
}

TEST_F(CupidLevelControlTest, NewGiftsRaisePotionsAndMarkTheirCategories)
{
    Items("girl_top", {"girl_top_001"});
    auto control = MakeControl();
    control->InitGameItemData(m_items);
    // The count is read before the gifts are added, as the record may start with potions of its
    // own.
    const int potions = m_record->PowerNumber();
    control->AddNewItemList({"potion", "potion", "Polish_003"});
    // Each "potion" raises the number by one and is not listed as a new item, so only the nail
    // polish appears in the list.
    EXPECT_EQ(m_record->PowerNumber(), potions + 2);
    EXPECT_THAT(m_record->NewItemIDsList(), ElementsAre("Polish_003"));
    EXPECT_TRUE(control->CheckIsNewCategoryNail(NailCategory::Polish));
    EXPECT_FALSE(control->CheckIsNewCategoryNail(NailCategory::Shape));

    // The form of the id decides which mark is set: a girl's top marks dress-up for Wepp, a
    // lipstick marks make-up and a cupid id marks the cupid flag. The top is listed twice on
    // purpose, for the removal below.
    control->AddNewItemList({"girl_top_001", "girl_lipstick_002", "cupid_bow_001", "girl_top_001"});
    EXPECT_TRUE(control->CheckIsNewCategoryDressUp(EDressupCategory::Tops, GameRoleID::Wepp));
    EXPECT_TRUE(control->CheckIsNewCategoryMakeUp(Quorvane::WeppMakeupCategory::Lipstick));
    EXPECT_TRUE(control->GetNewCupidItemFlagActiveState());
    EDressupCategory dress{};
    // The return value says whether a new category was found, and the category itself is written
    // to the argument. Check the return value first, since dress still holds Tops when the call
    // for Mark answers false.
    EXPECT_TRUE(control->GetNewDressCategory(GameRoleID::Wepp, dress));
    EXPECT_EQ(dress, EDressupCategory::Tops);
    EXPECT_FALSE(control->GetNewDressCategory(GameRoleID::Mark, dress));

    control->RemoveNewItemList(std::string("girl_top_001"));
    EXPECT_TRUE(control->CheckIsNewItem("girl_top_001")) << "one of two occurrences is removed";
    // Each scene clears only its own marks: Hair leaves the new top alone, DressUp removes it, and
    // NailSalon is needed for the polish.
    control->ResetCategoryBySceneType(WeppSceneID::Hair, GameRoleID::Wepp);
    EXPECT_TRUE(control->CheckIsNewCategoryDressUp(EDressupCategory::Tops, GameRoleID::Wepp));
    control->ResetCategoryBySceneType(WeppSceneID::DressUp, GameRoleID::Wepp);
    EXPECT_FALSE(control->CheckIsNewCategoryDressUp(EDressupCategory::Tops, GameRoleID::Wepp));
    control->ResetCategoryBySceneType(WeppSceneID::NailSalon, GameRoleID::Wepp);
    EXPECT_FALSE(control->CheckIsNewCategoryNail(NailCategory::Polish));
}

TEST_F(CupidLevelControlTest, LevelUpGiftDraws)
{
    // Both tops carry the Level lock, so both can be drawn as gifts. The record stands at level 2
    // for all draws in this test.
    m_texts["level_unlock_item_config"] = R"({"level_item_unlock_datas":[
        {"roleId":"Wepp","category":"Tops","unlock_data":"22"}]})";
    Items("girl_top", {"girl_top_001", "girl_top_002"});
    m_record->SetCupidLevel(2);

    // Mixed mode: both candidates, then a potion once they are used up.
    m_texts["cupid_unlock_rate_pool"] =
        R"({"other_rate":{"boost_rate":0,"du_rate":1,"mu_rate":0,"nail_rate":0,"count":1},
        "all_dress_category":["girl_Tops"]})";
    for (int seed = 0; seed < 5; ++seed) {
        Engine::Random::InitState(seed);
        auto control = MakeControl();
        control->InitGameItemData(m_items);
        // Three gifts are asked for and the one category drawn holds two, so the third place is
        // filled with a potion. The order depends on the seed and is left open.
        EXPECT_THAT(control->RandomLevelUpGift(3), UnorderedElementsAre("girl_top_001", "girl_top_002", "potion"));
    }

    // One per category: the index runs from 0 to size - 2, so the last member is never drawn.
    m_texts["cupid_unlock_rate_pool"] = R"({"unlock_data":[{"level":1,"du_categories":["girl_Tops","girl_Hat"],
        "mu_categories":[],"nail_categories":[],"boost":1}]})";
    for (int seed = 0; seed < 5; ++seed) {
        Engine::Random::InitState(seed);
        auto control = MakeControl();
        control->InitGameItemData(m_items);
        // Seven gifts are asked for, but in this mode the row decides. girl_Tops gives one item,
        // index 0 of its two. girl_Hat has no items here and adds nothing, and boost 1 adds one
        // potion. The row for level 1 applies while the record is at level 2.
        EXPECT_THAT(control->RandomLevelUpGift(7), ElementsAre("girl_top_001", "potion"));

        CupidLevelUpData data;
        data.m_giftCount = 3;
        // The drawn gifts are stored in the record, and the gift count is corrected from 3 to the
        // 2 that were really found.
        control->RandomGifts(data);
        EXPECT_THAT(data.m_gifts, ElementsAre("girl_top_001", "potion"));
        EXPECT_EQ(data.m_giftCount, 2);
        // Gifts already in the record block a new draw, so showing the same level-up again cannot
        // change what the player was promised.
        data.m_gifts = {"kept"};
        control->RandomGifts(data);
        EXPECT_THAT(data.m_gifts, ElementsAre("kept")) << "a record draws once";
    }

    m_texts.erase("cupid_unlock_rate_pool");
    // A new control is needed to see the change, because the earlier ones have already read the
    // pool.
    auto control = MakeControl();
    EXPECT_TRUE(control->RandomLevelUpGift(3).empty()) << "no pool, no gifts";
}

TEST_F(CupidLevelControlTest, TimeBonusBoxesStartWithAPotion)
{
    m_texts["level_unlock_item_config"] = R"({"level_item_unlock_datas":[
        {"roleId":"Wepp","category":"Tops","unlock_data":"2"}]})";
    Items("girl_top", {"girl_top_001"});
    auto control = MakeControl();
    control->InitGameItemData(m_items);
    // Asking for no gifts gives an empty list, without even the potion that otherwise comes first.
    EXPECT_TRUE(control->RandomTimeBonusGift(0).empty());
    EXPECT_THAT(control->RandomTimeBonusGift(1), ElementsAre("potion"));
    // After the potion the rest is drawn from the time bonus pool. A draw does not take the item
    // out, so with a single item in the pool the same id comes twice. It leaves only through
    // RemoveLevelUpGift.
    EXPECT_THAT(control->RandomTimeBonusGift(3), ElementsAre("potion", "girl_top_001", "girl_top_001"));
    EXPECT_EQ(control->ShowCupidRVItemBoxCount(false), 0);
}

// Keeps the worn ids apart from the renderers, so a test can supply renderers for a suit that is
// not worn and check that they stay untouched.
class WornCupid : public ICupidDressedRole {
public:
    std::vector<std::string> GetAllDressIds() const override { return worn; }
    std::vector<Engine::SkinnedMeshRenderer*> GetItemRenderers(const std::string& itemId) const override
    {
        // An id without an entry gives an empty list, so the wings and the second suit can be worn
        // without a model.
        auto it = renderers.find(itemId);
        return it == renderers.end() ? std::vector<Engine::SkinnedMeshRenderer*>() : it->second;
    }
    std::vector<std::string> worn;
    // Plain pointers without ownership: the renderers belong to their scene objects.
    std::map<std::string, std::vector<Engine::SkinnedMeshRenderer*>> renderers;
};

TEST_F(CupidLevelControlTest, BlendShapeRulesFollowTheWornPartner)
{
    // A row gives the weights for a suit while its partner, conflict_name, is worn. The row with
    // "other" is the one used when no partner is. The row for cupid_suit_002 must have no effect,
    // as that suit is never worn here.
    m_texts["cupid_blend_shapes"] = R"({"blend_shapes":[
        {"suit_name":"cupid_suit_001","conflict_name":"other","shape_params":[{"key":"a","value":10},{"key":"b","value":20}]},
        {"suit_name":"cupid_suit_001","conflict_name":"cupid_wings_001","shape_params":[{"key":"a","value":70},{"key":"b","value":80},{"key":"c","value":90}]},
        {"suit_name":"cupid_suit_001","conflict_name":"cupid_suit_007","shape_params":[{"key":"a","value":5}]},
        {"suit_name":"cupid_suit_002","conflict_name":"cupid_wings_001","shape_params":[{"key":"a","value":33}]}]})";
    auto control = MakeControl();
    auto makeRenderer = [] {
        // The quad has four vertices, hence four offsets per shape. The shapes get the indices 0,
        // 1 and 2 in the order they are added, and the weight check below relies on that.
        auto mesh = Engine::Mesh::CreateQuad(1, 1);
        for (const char* name : {"a", "b", "c"})
            mesh->AddBlendShapeFrame(name, 100, std::vector<Engine::Vector3>(4, Engine::Vector3(0, 0, 1)));
        auto* renderer = Engine::SceneObject::Create("suit")->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        return renderer;
    };
    struct Case {
        const char* name;
        std::vector<std::string> worn;
        std::vector<float> weights;
    };
    // With the wings worn their row gives 70, 80 and 90, and the later row for cupid_suit_007 does
    // not replace 70 by 5, although that suit is worn as well. Without a partner the weights are
    // 10 and 20, and shape c, which the row does not name, stays at 0.
    const Case cases[] = {
        {"partner worn", {"cupid_suit_001", "cupid_wings_001", "cupid_suit_007"}, {70, 80, 90}},
        {"no partner", {"cupid_suit_001"}, {10, 20, 0}},
        {"suit not worn", {"cupid_wings_001"}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WornCupid cupid;
        cupid.worn = c.worn;
        // New renderers for each case start with all weights at 0, so nothing carries over from
        // the case before.
        auto* first = makeRenderer();
        auto* second = makeRenderer();
        // The suit has two renderers, and both have to receive the weights, not just the first one
        // found.
        cupid.renderers["cupid_suit_001"] = {first, second};
        control->AdjustCupidModelBlendShape(&cupid);
        for (auto* renderer : {first, second})
            for (int i = 0; i < 3; ++i)
                EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(i), c.weights[static_cast<size_t>(i)]) << i;
    }
}

} // namespace

namespace {

// Uses the plain engine fixture: Init reads the tables without a record provider, a binder or a
// database, and no loader is installed here to answer from memory.
class ShippedCupidConfigTest : public Testing::EngineTest {};

TEST_F(ShippedCupidConfigTest, EveryShippedConfigurationLoadsAndFitsTheRecords)
{
    CupidLevelControl control;
    control.Init();
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();
    EXPECT_TRUE(Log().Messages(Engine::LogType::Warning).empty()) << Log().Messages(Engine::LogType::Warning).front();
    ASSERT_NE(control.LevelConfig(), nullptr);
    EXPECT_FALSE(control.LevelConfig()->data_list.empty());
    ASSERT_NE(control.ItemUnlockConfig(), nullptr);
    // Picks one real entry of the shipped table: the second character for Wepp's hats has to be
    // the RV one.
    EXPECT_EQ(control.ItemUnlockConfig()->GetWeppLockType(GameRoleID::Wepp, EDressupCategory::Hat, 1),
              WeppLockType::RV);
    ASSERT_NE(control.CouplesNameConfig(), nullptr);
    // Couples are formed from equal indices in the two lists, so a longer list on either side
    // would hold names without a partner.
    EXPECT_EQ(control.CouplesNameConfig()->girls.size(), control.CouplesNameConfig()->boys.size());
    ASSERT_NE(control.MissionConfig(), nullptr);
    ASSERT_NE(control.MissionConfig()->GetMissionConfigDataByID(1), nullptr);
    ASSERT_NE(control.ItemColorConfig(), nullptr);
    // This key exists only once the colour index has been built, so it also shows that Init does
    // that step after reading the table.
    EXPECT_NE(control.ItemColorConfig()->GetItemColorData("DressUp_Tops"), nullptr);
    ASSERT_NE(control.RandomCategoryConfig(), nullptr);
    EXPECT_NE(control.RandomCategoryConfig()->GetCategoryInfos("DressUp_Girl"), nullptr);
    EXPECT_NE(control.BlendShapeConfig(), nullptr);
    ASSERT_NE(control.UnlockRatePool(), nullptr);
    // Every gift category the pool names is a key the inventory build files gifts under.
    std::vector<std::string> keys;
    // Collects the names from the fixed rows and from the lists for random draws. Duplicates are
    // harmless here, since each key is just checked on its own.
    for (const auto& row : control.UnlockRatePool()->unlock_data)
        for (const auto* list : {&row.du_categories, &row.mu_categories, &row.nail_categories})
            keys.insert(keys.end(), list->begin(), list->end());
    for (const auto* list : {&control.UnlockRatePool()->all_dress_category, &control.UnlockRatePool()->all_mu_category,
                             &control.UnlockRatePool()->all_nail_category})
        keys.insert(keys.end(), list->begin(), list->end());
    for (const std::string& key : keys) {
        const auto split = key.find('_');
        const std::string prefix = key.substr(0, split);
        // Only the part before the first underscore decides, so girl_Tops passes as a dress key.
        // Hair_Boy has the prefix Hair and must match the list of names below. A bare "girl" has
        // no underscore, and the test for npos rejects it.
        const bool dressKey = split != std::string::npos && (prefix == "girl" || prefix == "boy" || prefix == "cupid");
        // A misspelled category would raise no error in play: it would match no items, as girl_Hat
        // does in the draw test above, and the player would get fewer gifts. A new category has to
        // be added here as well.
        EXPECT_TRUE(dressKey || key == "Lipstick" || key == "Eyeshadow" || key == "Cheek" || key == "Beards" ||
                    key == "Hair_Boy" || key == "Polish" || key == "Pattern" || key == "Ring")
            << key;
    }
}

} // namespace
