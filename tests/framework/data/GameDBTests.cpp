// The database file: seeding, version upgrades with carry-over of the player's state, unreadable
// files, locks and the guarded statement runner.

#include "framework/core/DataTree.h"
#include "framework/core/Exceptions.h"
#include "framework/data/GameDB.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using Engine::LogType;
using Vostrel::Data::DataElement;
using Vostrel::Data::GameDB;
using Vostrel::Data::SqliteConnection;

namespace {

class GameDBFileTest : public Testing::GameDbTest {
protected:
    // A v3 local file as an older game left it: the player's rows, and configuration of its time.
    void WriteLocalV3(bool reversedStateColumns = false)
    {
        WriteDatabase(LocalPath(), Testing::TestSchema(3, reversedStateColumns) +
                                       "INSERT INTO state (state_id, state_data, state_sync) VALUES"
                                       " ('currencyState', '{\"coins\":120}', 1),"
                                       " ('progressState', '{\"xp\":7}', 0),"
                                       " ('retiredState', '{\"old\":true}', 2);"
                                       "INSERT INTO item_config VALUES ('hat', '{\"id\":\"hat\",\"price\":5}');"
                                       "INSERT INTO level_state VALUES ('l1', '{\"id\":\"l1\"}', 1);");
    }
    void ShipV4(bool reversedStateColumns = false)
    {
        std::string sql = Testing::TestSchema(4, reversedStateColumns) +
                          "INSERT INTO state (state_id, state_data, state_sync) VALUES"
                          " ('currencyState', '{}', 0), ('progressState', '{}', 0), ('newState', '{}', 0);"
                          "INSERT INTO item_config VALUES ('hat', '{\"id\":\"hat\",\"price\":9}'),"
                          " ('scarf', '{\"id\":\"scarf\"}');";
        WriteDatabase(ShippedPath(), sql);
    }

    static GameDB::ConfigurationReader Config(const std::string& json)
    {
        return [json](std::string_view id) {
            return id == "database" ? DataElement::Parse(json) : DataElement::Null();
        };
    }

    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GameDBFileTest, FirstStartCopiesTheShippedFileAndOpensIt)
{
    ShipDatabase(4, {"currencyState"});
    GameDB db;
    db.InitDB();

    EXPECT_TRUE(ReadBytes(LocalPath()) == ReadBytes(ShippedPath()));
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB No local DB copy over the source db"));
    EXPECT_FALSE(Log().ContainsAny("Found newer version"));
    EXPECT_EQ(db.ConnectionString(), "URI=file:" + LocalPath() + ";Timeout=1000;DefaultTimeout=1000");
    EXPECT_EQ(db.DbPath(), Engine::Application::PersistentDataPath() + "/DB/game.db");
    EXPECT_EQ(db.StateTables(), std::vector<std::string>{"level_state"});
    EXPECT_EQ(db.LoadStateText("currencyState"), "{}");
}

// The carry-over names its columns, so a shipped state table with another column order keeps
// the rows too.
TEST_F(GameDBFileTest, UpgradeKeepsThePlayersStateRowsAndTakesTheNewConfiguration)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "shipped state columns reversed" : "same column order");
        WriteLocalV3();
        ShipV4(reversed);
        GameDB db;
        db.InitDB();

        EXPECT_THAT(LocalRows("SELECT state_id, state_data, state_sync FROM state ORDER BY state_id"),
                    testing::ElementsAre("currencyState|{\"coins\":120}|1", "newState|{}|0",
                                         "progressState|{\"xp\":7}|0", "retiredState|{\"old\":true}|1"))
            << "the row left in progress is outdated again after start-up";
        EXPECT_THAT(LocalRows("SELECT item_config_id, item_config_data FROM item_config ORDER BY rowid"),
                    testing::ElementsAre("hat|{\"id\":\"hat\",\"price\":9}", "scarf|{\"id\":\"scarf\"}"));
        EXPECT_TRUE(LocalRows("SELECT * FROM level_state").empty()) << "shared-state rows come from the shipped copy";
        EXPECT_EQ(db.CheckDBVersion(LocalPath()), 4);
        EXPECT_TRUE(Log().ContainsAny("GameDB - DB UPDATE DONE to Version 4"));
        EXPECT_FALSE(std::filesystem::exists(Engine::Application::PersistentDataPath() + "/DB/tempDBCopy.db"));
        Log().Clear();
    }
}

TEST_F(GameDBFileTest, WhenTheUpgradeRuns)
{
    struct Case {
        const char* name;
        std::string local;
        const char* config;
        bool upgrades;
    };
    const std::string state = "INSERT INTO state VALUES ('currencyState', '{\"coins\":1}', 0);";
    const std::string noVersionTable = Testing::TestSchema(0) + "DROP TABLE db_version;" + state;
    const Case cases[] = {
        {"local older", Testing::TestSchema(3) + state, "{}", true},
        {"local newer", Testing::TestSchema(5) + state, "{}", false},
        {"same version", Testing::TestSchema(4) + state, "{}", false},
        {"no version table", noVersionTable, "{}", true},
        {"forced reset, same version", Testing::TestSchema(4) + state, R"({"forceReset": true})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipV4();
        WriteDatabase(LocalPath(), c.local);
        GameDB db(Config(c.config));
        db.InitDB();
        EXPECT_EQ(Log().ContainsAny("GameDB Found newer version of database in assest"), c.upgrades);
        EXPECT_EQ(LocalRows("SELECT state_data FROM state WHERE state_id = 'currencyState'"),
                  std::vector<std::string>{"{\"coins\":1}"});
        EXPECT_EQ(LocalRows("SELECT count(*) FROM item_config"), std::vector<std::string>{c.upgrades ? "2" : "0"});
        Log().Clear();
    }
}

TEST_F(GameDBFileTest, AFailedCarryOverKeepsTheLocalFileAsItWas)
{
    WriteLocalV3();
    // A shipped copy without a state table: the carry-over cannot run.
    WriteDatabase(ShippedPath(), Testing::TestSchema(4) + "DROP TABLE state;");
    GameDB db;
    db.InitDB();

    EXPECT_EQ(db.CheckDBVersion(LocalPath()), 3);
    EXPECT_EQ(LocalRows("SELECT item_config_data FROM item_config"),
              std::vector<std::string>{"{\"id\":\"hat\",\"price\":5}"});
    EXPECT_EQ(LocalRows("SELECT count(*) FROM state"), std::vector<std::string>{"3"});
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB - init failed:"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "the local database is kept as it was"));
    EXPECT_FALSE(std::filesystem::exists(Engine::Application::PersistentDataPath() + "/DB/tempDBCopy.db"));
    EXPECT_EQ(db.LoadStateText("currencyState"), "{\"coins\":120}");
}

TEST_F(GameDBFileTest, AnUnreadableLocalFileIsKeptAsideAndNeverOverwritten)
{
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"not a database", std::string("player save, not sqlite ") + std::string(600, 'x')},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Engine::Application::PersistentDataPath() + "/DB");
        ShipDatabase(4, {"currencyState"});
        std::filesystem::create_directories(Engine::Application::PersistentDataPath() + "/DB");
        std::ofstream(LocalPath(), std::ios::binary) << c.content;
        GameDB db;
        db.InitDB();

        EXPECT_TRUE(ReadBytes(LocalPath() + ".unreadable") == c.content);
        EXPECT_TRUE(Log().Contains(LogType::Error, "kept it aside as " + LocalPath() + ".unreadable"));
        EXPECT_EQ(db.CheckDBVersion(LocalPath()), 4);
        EXPECT_EQ(db.LoadStateText("currencyState"), "{}");
        Log().Clear();
    }
}

// Files inside an Android package cannot be opened in place: the shipped copy is extracted first.
TEST_F(GameDBFileTest, OnAndroidTheShippedCopyIsExtractedFirst)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    ShipDatabase(4, {"currencyState"});
    GameDB db;
    db.InitDB();
    const std::string extracted = Engine::Application::PersistentDataPath() + "/DB/AndroidTemp/game.db";
    EXPECT_EQ(db.DbStreamingAsset(), extracted);
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Android: Copied DB from streaming assets to temp folder:" + extracted));
    EXPECT_EQ(db.LoadStateText("currencyState"), "{}");
}

TEST_F(GameDBFileTest, WithNeitherFileTheStartFailsAndCreatesNothing)
{
    GameDB db;
    try {
        db.InitDB();
        FAIL() << "InitDB went through";
    } catch (const Vostrel::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "GameDB.DownloadDefaultDB() - not supported.");
    }
    EXPECT_TRUE(Log().ContainsAny("GameDB Not found streaing asset:" + ShippedPath()));
    EXPECT_FALSE(std::filesystem::exists(LocalPath()));
}

TEST_F(GameDBFileTest, VersionProbeOfAMissingFileIsZeroAndCreatesNoFile)
{
    GameDB db;
    EXPECT_EQ(db.CheckDBVersion(ShippedPath()), 0);
    EXPECT_FALSE(std::filesystem::exists(ShippedPath()));
    EXPECT_TRUE(Log().ContainsAny("GameDB CheckDBVersion - no db, assuming version 0.\n"));
}

// Another connection holds the write lock: each attempt waits out the busy time-out and tries
// again; the database file is never copied or deleted to get around it.
TEST_F(GameDBFileTest, ALockedDatabaseIsRetriedAndLeftAlone)
{
    ShipDatabase(4, {"currencyState"});
    GameDB db;
    db.SetBusyTimeout(0);
    db.InitDB();
    {
        SqliteConnection other(LocalPath(), SqliteConnection::Mode::ReadWrite, 0);
        other.ExecuteScript("BEGIN EXCLUSIVE;");
        Log().Clear();

        EXPECT_FALSE(db.UpdateState("currencyState", "{\"coins\":3}"));
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(Log().Contains(LogType::Warning, "GameDB Query failed due locked database, retrying #" +
                                                              std::to_string(n)));
        EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB Failed to perform query 3 times. Canceling query."));
        EXPECT_FALSE(std::filesystem::exists(LocalPath() + "2"));
        other.ExecuteScript("ROLLBACK;");
    }
    EXPECT_TRUE(db.UpdateState("currencyState", "{\"coins\":3}"));
}

TEST_F(GameDBFileTest, AFailingStatementIsTriedThreeTimesAndChangesNothing)
{
    ShipDatabase(4, {"currencyState"});
    GameDB db;
    db.InitDB();
    Log().Clear();

    EXPECT_EQ(db.ExecuteQueryWithLockCheck("UPDATE no_such_table SET x = 1"), 0);
    EXPECT_EQ(Log().Messages(LogType::Error).size(), 3u * 2u + 1u);
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB Query failed due error (not fixed): no such table"));
    db.Terminate();
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB.Terminate()"));
}

} // namespace
