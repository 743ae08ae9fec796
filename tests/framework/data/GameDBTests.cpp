// The database file: seeding, version upgrades with carry-over of the player's state, unreadable
// files, locks and the guarded statement runner.

#include "engine/core/WorkAhead.h"
#include "framework/core/DataTree.h"
#include "framework/core/Exceptions.h"
#include "framework/data/GameDB.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

using Engine::LogType;
using Vostrel::Data::DataElement;
using Vostrel::Data::GameDB;
using Vostrel::Data::SqliteConnection;

namespace {

class GameDBFileTest : public Testing::GameDbTest {
protected:
    // A v3 local file as an older game left it: the player's rows, and configuration of its time.
    // `levelColumns` gives its level_state another column set than the shipped one.
    void WriteLocalV3(bool reversedStateColumns = false, bool levelColumns = false)
    {
        std::string sql = Testing::TestSchema(3, reversedStateColumns);
        if (levelColumns)
            sql += "DROP TABLE level_state; CREATE TABLE level_state (level_state_id TEXT PRIMARY KEY NOT NULL,"
                   " level_state_data TEXT NOT NULL, level_state_sync INTEGER NOT NULL DEFAULT 0,"
                   " level_state_note TEXT);";
        WriteDatabase(LocalPath(), sql + "INSERT INTO state (state_id, state_data, state_sync) VALUES"
                                         " ('currencyState', '{\"coins\":120}', 1),"
                                         " ('progressState', '{\"xp\":7}', 0),"
                                         " ('retiredState', '{\"old\":true}', 2);"
                                         "INSERT INTO item_config VALUES ('hat', '{\"id\":\"hat\",\"price\":5}');"
                                         "INSERT INTO level_state (level_state_id, level_state_data, level_state_sync)"
                                         " VALUES ('l1', '{\"id\":\"l1\"}', 1);"
                                         "INSERT INTO sync_info VALUES ('lastSync', 't1'), ('playerId', 'p9');"
                                         "CREATE TABLE dropped_state (dropped_state_id TEXT, dropped_state_data TEXT,"
                                         " dropped_state_sync INTEGER);"
                                         "INSERT INTO dropped_state VALUES ('d', '{}', 0);");
    }
    void ShipV4(bool reversedStateColumns = false)
    {
        std::string sql = Testing::TestSchema(4, reversedStateColumns) +
                          "INSERT INTO state (state_id, state_data, state_sync) VALUES"
                          " ('currencyState', '{}', 0), ('progressState', '{}', 0), ('newState', '{}', 0);"
                          "INSERT INTO item_config VALUES ('hat', '{\"id\":\"hat\",\"price\":9}'),"
                          " ('scarf', '{\"id\":\"scarf\"}');"
                          "INSERT INTO level_state VALUES ('l1', '{}', 0), ('l2', '{}', 0);"
                          "INSERT INTO sync_info VALUES ('lastSync', ''), ('newKey', 'x');";
        WriteDatabase(ShippedPath(), sql);
    }

    std::string DbDir() const { return Engine::Application::PersistentDataPath() + "/DB"; }

    // The names of the files in DB/, sorted.
    std::vector<std::string> DbFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DbDir()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Overwrites one page of a database file with a fixed pattern.
    static void DamagePage(const std::string& path, int64_t page)
    {
        const int64_t pageSize = std::stoll(Query(path, "PRAGMA page_size").at(0));
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp((page - 1) * pageSize);
        file << std::string(static_cast<size_t>(pageSize), '\xA5');
    }
    static int64_t RootPage(const std::string& path, const std::string& table)
    {
        return std::stoll(Query(path, "SELECT rootpage FROM sqlite_master WHERE name = " + Literal(table)).at(0));
    }

    static GameDB::ConfigurationReader Config(const std::string& json)
    {
        return
            [json](std::string_view id) { return id == "database" ? DataElement::Parse(json) : DataElement::Null(); };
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
    EXPECT_FALSE(db.IsReady());
    db.InitDB();

    EXPECT_TRUE(db.IsReady());
    // A copy of the shipped file; turning the write-ahead log on and off again rewrites only the
    // header's journal fields and change counters.
    db.Terminate();
    std::string local = ReadBytes(LocalPath());
    std::string shipped = ReadBytes(ShippedPath());
    ASSERT_EQ(local.size(), shipped.size());
    for (std::string* bytes : {&local, &shipped})
        for (const auto& [offset, length] : {std::pair{18, 2}, {24, 4}, {92, 4}})
            bytes->replace(offset, length, length, '\0');
    EXPECT_TRUE(local == shipped);
    db.InitDB();
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB No local DB copy over the source db"));
    EXPECT_FALSE(Log().ContainsAny("Found newer version"));
    EXPECT_EQ(db.ConnectionString(), "URI=file:" + LocalPath() + ";Timeout=1000;DefaultTimeout=1000");
    EXPECT_EQ(db.DbPath(), Engine::Application::PersistentDataPath() + "/DB/game.db");
    EXPECT_EQ(db.StateTables(), std::vector<std::string>{"level_state"});
    EXPECT_EQ(db.LoadStateText("currencyState"), "{}");
}

// The carry-over names its columns, so tables whose columns differ in order or in number keep
// their rows too, by the columns both have.
TEST_F(GameDBFileTest, UpgradeKeepsThePlayersTablesAndTakesTheNewConfiguration)
{
    struct Case {
        const char* name;
        bool reversedStateColumns;
        bool levelColumns;
    };
    for (const Case& c : {Case{"same columns", false, false}, Case{"shipped state columns reversed", true, false},
                          Case{"local level_state has a column more", false, true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DbDir());
        WriteLocalV3(false, c.levelColumns);
        const std::string before = ReadBytes(LocalPath());
        ShipV4(c.reversedStateColumns);
        GameDB db;
        db.InitDB();

        EXPECT_THAT(LocalRows("SELECT state_id, state_data, state_sync FROM state ORDER BY state_id"),
                    testing::ElementsAre("currencyState|{\"coins\":120}|1", "newState|{}|0",
                                         "progressState|{\"xp\":7}|0", "retiredState|{\"old\":true}|1"))
            << "the row left in progress is outdated again after start-up";
        EXPECT_THAT(LocalRows("SELECT level_state_id, level_state_data, level_state_sync FROM level_state"
                              " ORDER BY level_state_id"),
                    testing::ElementsAre("l1|{\"id\":\"l1\"}|1", "l2|{}|0"));
        EXPECT_THAT(LocalRows("SELECT sync_info_key, sync_info_value FROM sync_info ORDER BY sync_info_key"),
                    testing::ElementsAre("createdDate|", "lastConfigUpdate|", "lastSharedStateUpdate|",
                                         "lastStateUpdate|", "lastSync|t1", "maxProgress|", "newKey|x", "playerId|p9",
                                         "token|"));
        EXPECT_THAT(LocalRows("SELECT item_config_id, item_config_data FROM item_config ORDER BY rowid"),
                    testing::ElementsAre("hat|{\"id\":\"hat\",\"price\":9}", "scarf|{\"id\":\"scarf\"}"));
        EXPECT_TRUE(LocalRows("SELECT name FROM sqlite_master WHERE name = 'dropped_state'").empty());
        EXPECT_TRUE(
            Log().Contains(LogType::Warning, "table dropped_state of the local database is not in the shipped one"));
        EXPECT_EQ(Log().Contains(LogType::Warning, "the columns of table level_state differ"), c.levelColumns);
        EXPECT_EQ(db.CheckDBVersion(LocalPath()), 4);
        EXPECT_TRUE(Log().ContainsAny("GameDB - DB UPDATE DONE to Version 4"));
        // dropped_state's row stays readable in the file as it was.
        EXPECT_EQ(DbFiles(), (std::vector<std::string>{"game.db", "game.db.before-upgrade"}));
        EXPECT_TRUE(ReadBytes(LocalPath() + ".before-upgrade") == before);
        Log().Clear();
    }
}

// The sync values are only ever written into their existing rows: a database installed before
// the rows shipped gets them when it is opened, and the rows it has keep their values.
TEST_F(GameDBFileTest, OpeningAddsTheMissingSyncInfoRowsAndKeepsTheOnesThere)
{
    // sync_info as an older game made it: a few rows, and a value column without a default.
    const std::string olderSyncInfo = "DROP TABLE sync_info; CREATE TABLE sync_info (sync_info_key TEXT PRIMARY KEY"
                                      " NOT NULL, sync_info_value TEXT NOT NULL);";
    const std::string olderRows = "INSERT INTO sync_info VALUES ('lastConfigUpdate', '2016-01-01T00:00:00Z'),"
                                  " ('lastSync', 't1');";
    struct Case {
        const char* name;
        int localVersion; // 0: no local file yet
        int shippedVersion;
    };
    for (const Case& c :
         {Case{"installed copy of the shipped version", 4, 4}, Case{"upgrade", 3, 4}, Case{"first start", 0, 4}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DbDir());
        WriteDatabase(ShippedPath(), Testing::TestSchema(c.shippedVersion) + olderSyncInfo);
        if (c.localVersion)
            WriteDatabase(LocalPath(), Testing::TestSchema(c.localVersion) + olderSyncInfo + olderRows);
        const std::string kept = c.localVersion ? "2016-01-01T00:00:00Z" : "";
        {
            GameDB db;
            db.InitDB();
            std::vector<std::string> expected = {"createdDate|",           "lastConfigUpdate|" + kept,
                                                 "lastSharedStateUpdate|", "lastStateUpdate|",
                                                 "maxProgress|",           "token|"};
            if (c.localVersion)
                expected.insert(expected.begin() + 4, "lastSync|t1");
            EXPECT_EQ(LocalRows("SELECT sync_info_key, sync_info_value FROM sync_info ORDER BY sync_info_key"),
                      expected);
            EXPECT_TRUE(db.SaveSyncInfo("token", "abc"));
            EXPECT_EQ(db.LoadSyncInfo("token"), "abc");
        }
        GameDB reopened;
        reopened.InitDB();
        EXPECT_EQ(reopened.LoadSyncInfo("token"), "abc") << "a row there keeps its value";
        EXPECT_EQ(reopened.LoadSyncInfo("lastConfigUpdate"), kept);
    }
}

// A page overwritten inside the file: the version still reads, but the integrity check notices.
// The file is kept aside under the next free name and the state rows that can be read survive.
TEST_F(GameDBFileTest, ADamagedFileIsKeptAsideAndItsReadableStateRowsSurvive)
{
    ShipV4();
    // A state table of many pages (no index), made last so that every page after its root is one
    // of its leaves: damaging one loses only the rows on it.
    std::string sql = Testing::TestSchema(4) + "DROP TABLE state; VACUUM; CREATE TABLE state (state_id TEXT NOT NULL,"
                                               " state_data TEXT NOT NULL, state_sync INTEGER NOT NULL); BEGIN;";
    constexpr int Rows = 200;
    for (int i = 0; i < Rows; ++i)
        sql += "INSERT INTO state VALUES ('s" + std::to_string(i) + "', '{\"n\":" + std::to_string(i) + ",\"pad\":\"" +
               std::string(150, 'p') + "\"}', 0);";
    sql += "COMMIT;";
    WriteDatabase(LocalPath(), sql);
    const int64_t stateRoot = RootPage(LocalPath(), "state");
    DamagePage(LocalPath(), stateRoot + 3);
    const std::string damaged = ReadBytes(LocalPath());

    GameDB db;
    db.InitDB();
    EXPECT_TRUE(db.IsReady());
    EXPECT_TRUE(ReadBytes(LocalPath() + ".unreadable") == damaged);
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB integrity check of " + LocalPath() + " failed"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "is damaged; kept it aside as " + LocalPath() + ".unreadable"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "readable state rows of " + LocalPath() + ".unreadable"));

    const auto rescued = LocalRows("SELECT state_id, state_data FROM state WHERE state_id LIKE 's%'");
    EXPECT_GT(rescued.size(), Rows / 2u);
    EXPECT_LT(rescued.size(), size_t{Rows}) << "the rows of the damaged page are gone";
    for (const std::string& row : rescued) {
        const std::string n = row.substr(1, row.find('|') - 1);
        EXPECT_THAT(row, testing::StartsWith("s" + n + "|{\"n\":" + n + ","));
    }
    EXPECT_THAT(rescued, testing::IsSupersetOf({testing::StartsWith("s0|"), testing::StartsWith("s199|")}))
        << "rows before and after the damage are read";
    EXPECT_EQ(db.LoadStateText("s0"), "{\"n\":0,\"pad\":\"" + std::string(150, 'p') + "\"}");
    EXPECT_EQ(LocalRows("SELECT count(*) FROM item_config"), std::vector<std::string>{"2"});

    // Damage again, elsewhere: the next backup takes the next number; the first stays as it was.
    db.Terminate();
    Log().Clear();
    DamagePage(LocalPath(), RootPage(LocalPath(), "item_config"));
    GameDB again;
    again.InitDB();
    EXPECT_TRUE(ReadBytes(LocalPath() + ".unreadable") == damaged);
    EXPECT_TRUE(Log().Contains(LogType::Error, "kept it aside as " + LocalPath() + ".unreadable-2"));
    EXPECT_EQ(again.LoadStateText("s0"), "{\"n\":0,\"pad\":\"" + std::string(150, 'p') + "\"}");
    EXPECT_EQ(LocalRows("SELECT count(*) FROM state WHERE state_id LIKE 's%'"),
              std::vector<std::string>{std::to_string(rescued.size())});
}

// A killed upgrade leaves its work copy and the files SQLite keeps beside it; the next start
// removes them, whether it upgrades or not.
TEST_F(GameDBFileTest, NoSideFilesRemainInTheDatabaseFolder)
{
    for (bool upgrade : {true, false}) {
        SCOPED_TRACE(upgrade ? "upgrade" : "no upgrade");
        std::filesystem::remove_all(DbDir());
        ShipV4();
        WriteLocalV3();
        if (!upgrade)
            WriteDatabase(LocalPath(), Testing::TestSchema(4));
        for (const char* name : {"tempDBCopy.db", "tempDBCopy.db-journal", "tempDBCopy.db-wal", "tempDBCopy.db-shm",
                                 "tempDBCopy.db-mj1A2B3C4D", "tempDBCopy.db-mj00FF00FF"})
            std::ofstream(DbDir() + "/" + name) << "stale";
        GameDB db;
        db.InitDB();
        EXPECT_EQ(Log().ContainsAny("GameDB - DB UPDATE DONE"), upgrade);
        // The open database keeps its log beside it; closed, it is one file again.
        db.Terminate();
        // The upgrade leaves dropped_state behind, so the file before it is kept.
        const std::vector<std::string> expected = upgrade
                                                      ? std::vector<std::string>{"game.db", "game.db.before-upgrade"}
                                                      : std::vector<std::string>{"game.db"};
        EXPECT_EQ(DbFiles(), expected);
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

// Whatever the shipped schema has no place for is kept in a copy of the file before the
// upgrade; an upgrade that carries everything (or leaves only empty tables and NULL columns
// behind) keeps none. Each upgrade takes the next free number and never touches an earlier copy.
TEST_F(GameDBFileTest, AnUpgradeThatLeavesDataBehindKeepsTheFileBeforeIt)
{
    struct Case {
        const char* name;
        std::string localExtra;
        const char* left; // named in the warning; null when nothing is left behind
    };
    const Case cases[] = {
        {"everything carried", "", nullptr},
        {"a local shared-state table with rows",
         "CREATE TABLE pet_state (pet_state_id TEXT, pet_state_data TEXT, pet_state_sync INTEGER);"
         "INSERT INTO pet_state VALUES ('cat', '{}', 0);",
         "table pet_state"},
        {"an empty local shared-state table",
         "CREATE TABLE pet_state (pet_state_id TEXT, pet_state_data TEXT, pet_state_sync INTEGER);", nullptr},
        {"a local column with values",
         "ALTER TABLE level_state ADD COLUMN level_state_note TEXT; UPDATE level_state SET level_state_note = 'n';",
         "column \"level_state_note\" of table level_state"},
        {"a local column of NULLs only", "ALTER TABLE level_state ADD COLUMN level_state_note TEXT;", nullptr},
    };
    const std::string rows = "INSERT INTO state VALUES ('currencyState', '{\"coins\":1}', 0);"
                             "INSERT INTO level_state (level_state_id, level_state_data) VALUES ('l1', '{}');";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DbDir());
        ShipV4();
        // Three upgrades in a row, each from a fresh v3 file.
        std::vector<std::string> befores;
        for (int run = 0; run < 3; ++run) {
            WriteDatabase(LocalPath(), Testing::TestSchema(3) + rows + c.localExtra);
            befores.push_back(ReadBytes(LocalPath()));
            GameDB db;
            db.InitDB();
            EXPECT_EQ(db.CheckDBVersion(LocalPath()), 4);
            EXPECT_EQ(db.LoadStateText("currencyState"), "{\"coins\":1}");
        }
        if (!c.left) {
            EXPECT_EQ(DbFiles(), std::vector<std::string>{"game.db"});
            EXPECT_FALSE(Log().ContainsAny("the database before the upgrade is kept"));
        } else {
            EXPECT_EQ(DbFiles(), (std::vector<std::string>{"game.db", "game.db.before-upgrade",
                                                           "game.db.before-upgrade-2", "game.db.before-upgrade-3"}));
            EXPECT_TRUE(ReadBytes(LocalPath() + ".before-upgrade") == befores[0]);
            EXPECT_TRUE(ReadBytes(LocalPath() + ".before-upgrade-2") == befores[1]);
            EXPECT_TRUE(ReadBytes(LocalPath() + ".before-upgrade-3") == befores[2]);
            EXPECT_TRUE(Log().Contains(LogType::Warning, std::string("GameDB - the upgrade cannot carry ") + c.left +
                                                             "; the database before the upgrade is kept as " +
                                                             LocalPath() + ".before-upgrade-3"));
        }
        Log().Clear();
    }
}

// A damaged shipped copy is never copied: with no sound local file the start fails and leaves
// the data folder as it was, start after start; a sound local file is used as it is.
TEST_F(GameDBFileTest, ADamagedShippedFileIsNeverUsed)
{
    enum class Damage { Page, NoDatabase, Empty };
    struct Case {
        const char* name;
        Damage damage;
        const char* local; // "none", "garbage" or "v3"
    };
    const Case cases[] = {
        {"not a database, no local file", Damage::NoDatabase, "none"},
        {"not a database, unreadable local file", Damage::NoDatabase, "garbage"},
        {"a damaged page, unreadable local file", Damage::Page, "garbage"},
        {"not a database, sound older local file", Damage::NoDatabase, "v3"},
        {"a damaged page, sound older local file", Damage::Page, "v3"},
        {"an empty file, no local file", Damage::Empty, "none"},
        {"an empty file, sound older local file", Damage::Empty, "v3"},
    };
    const std::string garbage = "player save, not sqlite " + std::string(600, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DbDir());
        ShipV4();
        if (c.damage == Damage::Page)
            DamagePage(ShippedPath(), RootPage(ShippedPath(), "item_config"));
        else
            std::ofstream(ShippedPath(), std::ios::binary | std::ios::trunc)
                << std::string(c.damage == Damage::Empty ? 0 : 4096, '\x5A');
        const std::string local = c.local;
        if (local == "garbage") {
            std::filesystem::create_directories(DbDir());
            std::ofstream(LocalPath(), std::ios::binary) << garbage;
        } else if (local == "v3") {
            WriteLocalV3();
        }
        const std::vector<std::string> filesBefore =
            std::filesystem::exists(DbDir()) ? DbFiles() : std::vector<std::string>{};

        for (int start = 0; start < 2; ++start) {
            GameDB db;
            if (local == "v3") {
                db.InitDB();
                EXPECT_TRUE(db.IsReady());
                EXPECT_EQ(db.CheckDBVersion(LocalPath()), 3);
                EXPECT_EQ(db.LoadStateText("currencyState"), "{\"coins\":120}");
                // Only a readable version asks for the upgrade.
                EXPECT_EQ(Log().Contains(LogType::Warning, "GameDB No sound shipped database to upgrade from"),
                          c.damage == Damage::Page);
            } else {
                try {
                    db.InitDB();
                    ADD_FAILURE() << "InitDB went through";
                } catch (const std::runtime_error& e) {
                    EXPECT_THAT(e.what(),
                                testing::HasSubstr("GameDB the shipped database " + ShippedPath() + " is damaged ("));
                    EXPECT_THAT(e.what(), testing::EndsWith("and there is no sound local database to use instead"));
                }
                EXPECT_FALSE(db.IsReady());
            }
            EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB the shipped database " + ShippedPath() +
                                                           " is damaged and is not used: "));
            EXPECT_EQ(std::filesystem::exists(DbDir()) ? DbFiles() : std::vector<std::string>{}, filesBefore);
            if (local == "garbage") {
                EXPECT_TRUE(ReadBytes(LocalPath()) == garbage);
            }
            Log().Clear();
        }
    }
}

// A file that can be read but not written: the start fails at once, naming why, instead of each
// save failing later.
// The shipped file is checked on a helper as soon as its folder is set. A first start takes that
// check (its only connection is then the working one), and one whose shipped file changed since
// (a page damaged in place here) checks the file again and never copies it.
TEST_F(GameDBFileTest, TheShippedFileCheckedAheadIsTakenOnlyWhileItIsUnchanged)
{
    ShipV4();
    GameDB::SetShippedFolder(m_shipped.string());
    Engine::FinishWorkAhead();
    {
        GameDB db;
        db.InitDB();
        EXPECT_TRUE(db.IsReady());
        EXPECT_EQ(db.ConnectionsOpened(), 1);
        EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Found streaming asset: " + ShippedPath() + " version=4"));
        db.Terminate();
    }
    std::filesystem::remove_all(DbDir());
    GameDB::SetShippedFolder(m_shipped.string());
    Engine::FinishWorkAhead();
    DamagePage(ShippedPath(), RootPage(ShippedPath(), "item_config"));
    GameDB db;
    EXPECT_THROW(db.InitDB(), std::runtime_error);
    EXPECT_TRUE(Log().Contains(LogType::Error,
                               "GameDB the shipped database " + ShippedPath() + " is damaged and is not used: "));
    EXPECT_FALSE(std::filesystem::exists(LocalPath()));
}

// A first start's working file can be put in place and opened on a helper before the start
// looks for it: the start then works on that open file as on the one it would have placed, and
// leaves it at rest as it leaves its own copy.
TEST_F(GameDBFileTest, AFirstCopyPlacedAheadIsTakenOpen)
{
    ShipDatabase(4, {"currencyState"});
    GameDB::SetShippedFolder(m_shipped.string());
    GameDB::PlaceFirstCopyAhead();
    Engine::FinishWorkAhead();
    ASSERT_TRUE(std::filesystem::exists(LocalPath()));
    EXPECT_EQ(std::filesystem::status(LocalPath()).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    GameDB db;
    db.InitDB();
    EXPECT_TRUE(db.IsReady());
    EXPECT_EQ(db.ConnectionsOpened(), 1);
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Found streaming asset: " + ShippedPath() + " version=4"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB No local DB copy over the source db"));
    EXPECT_EQ(db.StateTables(), std::vector<std::string>{"level_state"});
    EXPECT_TRUE(db.UpdateState("currencyState", "{\"coins\":3}"));
    EXPECT_EQ(db.ConnectionsOpened(), 1);
    db.Terminate();
    EXPECT_EQ(LocalRows("SELECT state_data FROM state WHERE state_id = 'currencyState'"),
              std::vector<std::string>{"{\"coins\":3}"});
    EXPECT_EQ(DbFiles(), std::vector<std::string>{"game.db"});
    EXPECT_EQ(LocalRows("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
}

// Nothing is placed ahead where an earlier start left a database folder, nor from a damaged
// shipped file: the start then does all of its own work, as ever.
TEST_F(GameDBFileTest, NothingIsPlacedAheadBesideAnEarlierStartOrFromADamagedFile)
{
    ShipV4();
    WriteLocalV3();
    GameDB::SetShippedFolder(m_shipped.string());
    GameDB::PlaceFirstCopyAhead();
    Engine::FinishWorkAhead();
    EXPECT_EQ(LocalRows("SELECT db_version_version FROM db_version"), std::vector<std::string>{"3"});
    {
        GameDB db;
        db.InitDB();
        EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Found db: " + LocalPath() + " vesion =3"));
        EXPECT_EQ(db.LoadStateText("currencyState"), "{\"coins\":120}");
        db.Terminate();
    }

    std::filesystem::remove_all(DbDir());
    DamagePage(ShippedPath(), RootPage(ShippedPath(), "item_config"));
    GameDB::SetShippedFolder(m_shipped.string());
    GameDB::PlaceFirstCopyAhead();
    Engine::FinishWorkAhead();
    EXPECT_FALSE(std::filesystem::exists(DbDir()));
    GameDB db;
    EXPECT_THROW(db.InitDB(), std::runtime_error);
    EXPECT_TRUE(Log().Contains(LogType::Error,
                               "GameDB the shipped database " + ShippedPath() + " is damaged and is not used: "));
    EXPECT_FALSE(std::filesystem::exists(LocalPath()));
}

// A file put at the path after the helper placed its copy is not the helper's: the start closes
// the helper's connection and looks at the file there as at any local file.
TEST_F(GameDBFileTest, AFilePutInPlaceOfTheCopyPlacedAheadIsTheOneUsed)
{
    ShipV4();
    GameDB::SetShippedFolder(m_shipped.string());
    GameDB::PlaceFirstCopyAhead();
    Engine::FinishWorkAhead();
    ASSERT_TRUE(std::filesystem::exists(LocalPath()));
    WriteDatabase(LocalPath(), Testing::TestSchema(4) + "INSERT INTO state (state_id, state_data, state_sync) VALUES"
                                                        " ('currencyState', '{\"coins\":55}', 0);");

    GameDB db;
    db.InitDB();
    EXPECT_TRUE(db.IsReady());
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Found db: " + LocalPath() + " vesion =4"));
    EXPECT_EQ(db.LoadStateText("currencyState"), "{\"coins\":55}");
    db.Terminate();
    EXPECT_EQ(DbFiles(), std::vector<std::string>{"game.db"});
}

TEST_F(GameDBFileTest, AReadOnlyLocalFileFailsTheStart)
{
    ShipDatabase(4, {"currencyState"});
    GameDB().InitDB();
    Testing::ReadOnlyFile readOnly(LocalPath());
    if (!readOnly.Holds())
        GTEST_SKIP() << "this process cannot make a file read-only for itself";
    Log().Clear();
    GameDB db;
    try {
        db.InitDB();
        ADD_FAILURE() << "InitDB went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     ("GameDB the database " + LocalPath() + " cannot be written: attempt to write a readonly database")
                         .c_str());
    }
    EXPECT_FALSE(db.IsReady());
    EXPECT_TRUE(Log().Contains(LogType::Error, "cannot be written: attempt to write a readonly database"));
    EXPECT_FALSE(Log().ContainsAny("GameDB Query failed"));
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
    EXPECT_TRUE(
        Log().Contains(LogType::Log, "GameDB Android: Copied DB from streaming assets to temp folder:" + extracted));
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
    EXPECT_FALSE(db.IsReady());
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
            EXPECT_TRUE(Log().Contains(LogType::Warning,
                                       "GameDB Query failed due locked database, retrying #" + std::to_string(n)));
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

TEST_F(GameDBFileTest, PrintExceptionWritesItsSixLines)
{
    try {
        try {
            throw Vostrel::Data::SqliteError(SQLITE_CORRUPT, "disk image is malformed");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("loading failed"));
        }
    } catch (const std::exception& e) {
        GameDB::PrintException(e);
    }
    const auto lines = Log().Messages(LogType::Log);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(lines[0], testing::StartsWith("Caught exception: "));
    EXPECT_THAT(lines[0], testing::HasSubstr("runtime_error"));
    EXPECT_EQ(lines[1], "Message: loading failed");
    EXPECT_THAT(lines[2], testing::AllOf(testing::StartsWith("InnerException: "), testing::HasSubstr("SqliteError"),
                                         testing::EndsWith(": disk image is malformed")));
    EXPECT_EQ(lines[3], "Source: ");
    EXPECT_EQ(lines[4], "Data: ");
    EXPECT_EQ(lines[5], "StackTrace: ");
}

} // namespace
