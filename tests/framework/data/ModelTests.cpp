// The generic models over the database, made and filled by the injection binder as the game's
// contexts make them.

#include "framework/core/CoreLogger.h"
#include "framework/data/ConfigModel.h"
#include "framework/data/GameDB.h"
#include "framework/data/SharedStateModel.h"
#include "framework/data/StateModel.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>

using Engine::LogType;
using namespace Vostrel::Data;

namespace {

// Fields names the stored members, and their order here is the order in the saved JSON: coins
// first, then version. The defaults, no coins and version 1, are what a model without usable data
// holds.
struct WalletData : IStateData {
    std::map<std::string, int> coins;
    int version = 1;
    std::string GetStateName() const override { return "currencyState"; }
    template <class V> void Fields(V& v) { v("coins", coins)("version", version); }
};

class WalletModel : public StateModel<WalletData> {
public:
    // A coin not yet in the map starts at 0, because operator[] inserts it. The amount is added in
    // memory before Save runs, so a false result speaks of the row and does not mean that the
    // addition was undone.
    bool Add(const std::string& coin, int amount)
    {
        _data.coins[coin] += amount;
        return Save();
    }
    // Counts the hook calls, so that a test can tell a reload caused by a sync from the load on
    // injection.
    void PerformAfterSync() override { ++syncs; }
    int syncs = 0;
};

struct ItemConfig : IConfigData {
    std::string id;
    int price = 0;
    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return "item " + id; }
    template <class V> void Fields(V& v) { v("id", id)("price", price); }
};
class ItemConfigModel : public ConfigModel<ItemConfig> {};

struct LevelState : ISharedData {
    std::string id;
    int score = 0;
    std::string GetTableName() const override { return "level_state"; }
    std::string GetId() const override { return id; }
    template <class V> void Fields(V& v) { v("id", id)("score", score); }
};
class LevelStateModel : public SharedStateModel<LevelState> {};

class ModelTest : public Testing::GameDbTest {
protected:
    // Ships a database with extraSql in it, opens it and binds the models over it. The SQL has to
    // be in place before a model is made, since injection already loads the data. The log is
    // cleared last, so that a test sees what its models log and not what the setup did.
    void Open(const std::string& extraSql)
    {
        ShipDatabase(1, {}, extraSql);
        m_db = std::make_shared<GameDB>();
        m_db->InitDB();
        m_binder = std::make_unique<Platform::Ioc::InjectionBinder>();
        m_binder->Bind<IGameDB>().ToValue(m_db);
        // The signals are singletons so that the one a test dispatches is the very object the
        // model listens to; with separate instances no reload would ever be seen.
        m_binder->Bind<SyncStatesSignal>().ToSingleton();
        m_binder->Bind<SyncConfigsSignal>().ToSingleton();
        m_binder->Bind<SyncSharedStateSignal>().ToSingleton();
        m_binder->Bind<WalletModel>().ToSingleton();
        m_binder->Bind<ItemConfigModel>().ToSingleton();
        m_binder->Bind<LevelStateModel>().ToSingleton();
        Log().Clear();
    }
    void OpenWithWallet(const std::string& stateData)
    {
        Open("INSERT INTO state VALUES ('currencyState', " + Literal(stateData) + ", 0);");
    }
    // Gives the columns joined by a bar, data first and sync mark second, so "...|1" is a row
    // marked for the upload. A missing row gets a text of its own, which cannot be taken for
    // stored data.
    std::string StoredWallet()
    {
        auto rows = LocalRows("SELECT state_data, state_sync FROM state WHERE state_id = 'currencyState'");
        return rows.empty() ? "(no row)" : rows[0];
    }

    std::shared_ptr<GameDB> m_db;
    std::unique_ptr<Platform::Ioc::InjectionBinder> m_binder;
};

TEST_F(ModelTest, AStateModelLoadsOnInjectionSavesEveryChangeAndHandsOutCopies)
{
    OpenWithWallet(R"({"coins":{"gold":2}})");
    auto wallet = m_binder->GetInstance<WalletModel>();
    ASSERT_TRUE(wallet);
    EXPECT_TRUE(Log().Contains(LogType::Log, "Name is WalletModel"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "LOAD STATE (WalletModel) WalletData"));
    EXPECT_EQ(wallet->GetState().coins.at("gold"), 2);

    ASSERT_TRUE(wallet->Add("gold", 3));
    EXPECT_EQ(StoredWallet(), R"({"coins":{"gold":5},"version":1}|1)") << "saved and marked for the upload";

    // Changing the returned value must not reach the model: the wallet still answers 5 after the
    // copy is set to 999.
    WalletData copy = wallet->GetState();
    copy.coins["gold"] = 999;
    EXPECT_EQ(wallet->GetState().coins.at("gold"), 5);
}

// The model never holds "no data": a missing or unconvertible row leaves fresh defaults.
TEST_F(ModelTest, AMissingOrUnconvertibleStateRowLeavesFreshDefaults)
{
    struct Case {
        const char* name;
        std::string sql;
        // Whether the table has a wallet row at all, readable or not. It also predicts the result
        // of Add, because a save updates an existing row and does not insert one.
        bool rowRemains;
    };
    const Case cases[] = {
        {"no row", "", false},
        {"not JSON", "INSERT INTO state VALUES ('currencyState', 'coins=5', 0);", true},
        {"an array", "INSERT INTO state VALUES ('currencyState', '[1,2]', 0);", true},
        {"a member of the wrong kind",
         R"(INSERT INTO state VALUES ('currencyState', '{"coins":"many","version":7}', 0);)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the database left by the round before, so that the next Open starts from the
        // newly shipped one and not from the rows of the previous case.
        std::filesystem::remove_all(Engine::Application::PersistentDataPath() + "/DB");
        Open(c.sql);
        // Made on the stack and filled by InjectInto, so each round has a new model that loads
        // from this round's database.
        WalletModel wallet;
        m_binder->InjectInto(wallet);

        EXPECT_TRUE(wallet.GetState().coins.empty());
        EXPECT_FALSE(wallet.Load());
        EXPECT_TRUE(Log().Contains(LogType::Error, "Loaded empty data for : WalletModel"));
        // A save writes the defaults only into a row that exists; none is ever added.
        EXPECT_EQ(wallet.Add("gold", 1), c.rowRemains);
        EXPECT_EQ(StoredWallet() != "(no row)", c.rowRemains);
    }
    // A member that fits is kept beside one that does not; the log names the member, not its value.
    EXPECT_TRUE(Log().Contains(LogType::Error, "has members that do not fit WalletData, defaults kept: coins"));
    // Open clears the log in each round, so these two checks see the last case alone: "coins" is
    // named as the misfit, while its stored value "many" must not appear.
    EXPECT_FALSE(Log().ContainsAny("many"));
}

TEST_F(ModelTest, AStateModelReloadsOnlyWhenASyncNamesItsRow)
{
    OpenWithWallet(R"({"coins":{"gold":2}})");
    auto wallet = m_binder->GetInstance<WalletModel>();
    auto signal = m_binder->GetInstance<SyncStatesSignal>();
    // Writes the row behind the model's back. The wallet goes on answering 2 until a signal names
    // currencyState, which shows that the names decide and not the mere arrival of a signal.
    m_db->SyncState("currencyState", R"({"coins":{"gold":40}})");

    signal->Dispatch({"inventoryState", "progressState"});
    EXPECT_EQ(wallet->GetState().coins.at("gold"), 2);
    EXPECT_EQ(wallet->syncs, 0);

    signal->Dispatch({"currencyState"});
    EXPECT_EQ(wallet->GetState().coins.at("gold"), 40);
    EXPECT_EQ(wallet->syncs, 1);
}

TEST_F(ModelTest, AConfigModelSkipsAMalformedRowAndLogsAtMost25Items)
{
    std::string sql;
    // Makes i0 to i29, with the price equal to the number, so i7 costs 7. The broken row added
    // after them has cut-off JSON and must not stop the other 30 from loading.
    for (int i = 0; i < 30; ++i)
        sql += "INSERT INTO item_config VALUES ('i" + std::to_string(i) + "', '{\"id\":\"i" + std::to_string(i) +
               "\",\"price\":" + std::to_string(i) + "}');";
    sql += "INSERT INTO item_config VALUES ('broken', '{\"id\":');";
    Open(sql);
    auto items = m_binder->GetInstance<ItemConfigModel>();

    EXPECT_EQ(items->GetAllConfigs().size(), 30u);
    EXPECT_EQ(items->GetConfig("i7").price, 7);
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB Loading config item failed by model exception:"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Skipped item: broken"));
    const auto lines = Log().Messages(LogType::Log);
    auto load = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("LOAD CONFIG (ItemConfigModel) got 30");
    });
    // Has to be an ASSERT: the next checks dereference the iterator, which is not allowed at the
    // end of the list.
    ASSERT_NE(load, lines.end());
    // The listing stops after 25 items, i0 to i24, and then states both numbers; i25 is the first
    // one left out.
    EXPECT_THAT(*load, testing::HasSubstr("\nitem i24\n.... (Reached maximum items to display. Displayed 25 items "
                                          "out of 30)"));
    EXPECT_THAT(*load, testing::Not(testing::HasSubstr("item i25")));
    // Registering one module name twice has to give equal results, so a repeat does not create a
    // second module.
    EXPECT_EQ(Vostrel::CoreLogger::RegisterModule("ItemConfigModel"),
              Vostrel::CoreLogger::RegisterModule("ItemConfigModel"));

    // An unknown config id throws, unlike an unknown shared state id, which gives a null item.
    EXPECT_THROW(items->GetConfig("nope"), Vostrel::AssertionError);
    EXPECT_TRUE(Log().ContainsAny("ItemConfigModel.GetConfig(id) - Request for config data with illegal id: nope"));

    // The new row has no price and still loads. The total becomes 30 + 1 = 31, as the broken row
    // is skipped again on the reload.
    m_db->SaveConfig("item_config", "new", R"({"id":"new"})");
    m_binder->GetInstance<SyncConfigsSignal>()->Dispatch({"item_config"});
    EXPECT_EQ(items->GetAllConfigs().size(), 31u);
}

TEST_F(ModelTest, ASharedStateModelSavesReloadsAndDeletes)
{
    // The sync marks differ on purpose: l1 starts with 2, an upload under way, and must read 1
    // once the model is loaded, while the others start with 0.
    Open(R"(INSERT INTO level_state VALUES ('l1', '{"id":"l1","score":3}', 2),)"
         R"( ('bad', 'garbage', 0), ('l2', '{"id":"l2","score":9}', 0);)");
    auto levels = m_binder->GetInstance<LevelStateModel>();

    EXPECT_THAT(levels->GetAllSharedState(), testing::SizeIs(2));
    // An unreadable shared row is named by its id and its size, 7 bytes for this text, and its
    // content stays out of the log.
    EXPECT_TRUE(Log().Contains(LogType::Log, "Skipped item: id=bad (7 bytes)"));
    EXPECT_FALSE(Log().ContainsAny("garbage"));
    EXPECT_EQ(LocalRows("SELECT level_state_sync FROM level_state WHERE level_state_id='l1'"),
              std::vector<std::string>{"1"})
        << "an interrupted upload is outdated again";

    // There is no l3 row yet, so this Save has to add an item, which a state model's save does not
    // do.
    LevelState l3;
    l3.id = "l3";
    l3.score = 4;
    ASSERT_TRUE(levels->Save(l3));
    EXPECT_EQ(levels->GetSharedStateItem("l3")->score, 4);
    EXPECT_FALSE(levels->GetSharedStateItem("none"));

    // The item must go from the model and from the table; if the row stayed, the next load would
    // bring it back.
    ASSERT_TRUE(levels->DeleteSharedState(l3));
    EXPECT_FALSE(levels->GetSharedStateItem("l3"));
    EXPECT_TRUE(LocalRows("SELECT * FROM level_state WHERE level_state_id='l3'").empty());

    levels->OnClearSharedState();
    EXPECT_TRUE(levels->GetAllSharedState().empty());
    EXPECT_TRUE(LocalRows("SELECT * FROM level_state").empty());
}

} // namespace
