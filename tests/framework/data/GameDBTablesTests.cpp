// The table operations: state rows and their sync flags, configuration and shared-state tables,
// sync information, the catalogue, and values and names that must not change the SQL.

#include "framework/core/DataTree.h"
#include "framework/data/GameDB.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>

using Engine::LogType;
using Vostrel::Data::DataElement;
using Vostrel::Data::GameDB;
using Vostrel::Data::StoredRow;
using Vostrel::Data::SyncStatus;
using Vostrel::Data::SyncUpdates;

namespace {

// Each test works on a real SQLite file that SetUp ships with a known set of rows and opens
// through GameDB. A test acts through m_db, then looks at the result from outside with raw SQL in
// LocalRows and at the messages in Log(). Calling Open again plays a restart on the same file, so
// flags left by the earlier instance go through the start-up work. In the sync columns 0 is
// updated, 1 outdated and 2 in progress.
class GameDBTablesTest : public Testing::GameDbTest {
protected:
    void SetUp() override
    {
        GameDbTest::SetUp();
        // Several tests count on exactly these three state rows. The id with a quote is for the
        // binding test, and levelXstate is a near miss for the "_state" name match.
        ShipDatabase(1, {"currencyState", "progressState", "it's"},
                     "CREATE TABLE relationship_state (relationship_state_id TEXT PRIMARY KEY NOT NULL,"
                     " relationship_state_data TEXT NOT NULL, relationship_state_sync INTEGER NOT NULL DEFAULT 0);"
                     "CREATE TABLE levelXstate (levelXstate_id TEXT, levelXstate_data TEXT, levelXstate_sync INTEGER);"
                     "INSERT INTO sync_info VALUES ('lastSync', 'token-secret');"
                     "INSERT INTO level_state VALUES ('l1', '{\"id\":\"l1\",\"score\":3}', 0);");
        Open();
    }

    // Opens the database as a start of the game does.
    void Open(bool debugQueries = false)
    {
        // The assignment destroys an earlier GameDB before InitDB runs on the new one, so a second
        // Open sees the file as a closed game left it.
        m_db = std::make_unique<GameDB>([debugQueries](std::string_view id) {
            return id == "database" && debugQueries ? DataElement::Parse(R"({"debugQueries": true})")
                                                    : DataElement::Null();
        });
        m_db->InitDB();
        // Start-up messages are dropped, so log checks in a test see only what its own calls
        // wrote.
        Log().Clear();
    }

    // Gives -1 for a missing row, which keeps it apart from 0, updated. The id is pasted into the
    // SQL text, so pass only ids without a single quote.
    int SyncOf(const std::string& id)
    {
        auto rows = LocalRows("SELECT state_sync FROM state WHERE state_id = '" + id + "'");
        return rows.empty() ? -1 : std::stoi(rows[0]);
    }

    std::unique_ptr<GameDB> m_db;
};

TEST_F(GameDBTablesTest, OutdatedRowsGoToTheUploadOnceAndComeBackAfterARestart)
{
    ASSERT_TRUE(m_db->UpdateState("currencyState", R"({"coins":5})"));
    ASSERT_TRUE(m_db->SaveSharedStateRow("level_state", "l2", R"({"id":"l2"})", SyncStatus::Outdated));
    EXPECT_EQ(SyncOf("currencyState"), 1);

    // This is more than a read: the rows handed out move from 1 to 2, which is why the second call
    // below finds none.
    SyncUpdates updates = m_db->GetOutdatedData();
    EXPECT_EQ(updates.playerData, (std::map<std::string, std::string>{{"currencyState", R"({"coins":5})"}}));
    // Only the data is listed, under its table's name. The shipped row l1 is absent because its
    // flag is 0.
    EXPECT_EQ(updates.listStateData["level_state"], std::vector<std::string>{R"({"id":"l2"})"});
    EXPECT_EQ(SyncOf("currencyState"), 2);
    EXPECT_TRUE(m_db->GetOutdatedData().playerData.empty()) << "rows in progress are not handed out again";
    // Shared rows hold player data: the log names them by id and size.
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Syncing shared to server: id=l2 data=11 bytes"));

    // Start-up turns 2 back into 1. Without that, rows whose upload was cut off would stay in
    // progress and no later call would hand them out.
    Open(); // a restart without a confirmed upload
    EXPECT_EQ(SyncOf("currencyState"), 1);
    EXPECT_EQ(LocalRows("SELECT level_state_sync FROM level_state WHERE level_state_id = 'l2'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(m_db->GetOutdatedData().playerData.size(), 1u);
}

TEST_F(GameDBTablesTest, NoOutdatedRowsChangeNothing)
{
    const auto before = LocalRows("SELECT state_id, state_sync FROM state");
    SyncUpdates updates = m_db->GetOutdatedData();
    EXPECT_TRUE(updates.playerData.empty());
    // A table without outdated rows gets no entry at all, not an empty list; level_state holds l1
    // with flag 0 here.
    EXPECT_TRUE(updates.listStateData.empty());
    EXPECT_EQ(LocalRows("SELECT state_id, state_sync FROM state"), before);
}

TEST_F(GameDBTablesTest, SyncStateAndConfirmationFlags)
{
    // Unlike UpdateState, which leaves the row at 1 for upload, SyncState stores the data as
    // already updated.
    ASSERT_TRUE(m_db->SyncState("currencyState", "{}"));
    EXPECT_EQ(SyncOf("currencyState"), 0);
    ASSERT_TRUE(m_db->SetStateDataAsOutdated());
    EXPECT_EQ(SyncOf("progressState"), 1);
    // Called for its side effect, 1 to 2. SetSyncStatus changes only rows at its first status, so
    // without this step progressState would stay at 1.
    m_db->GetOutdatedData();
    m_db->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated);
    EXPECT_EQ(SyncOf("progressState"), 0);
}

// A registered table that has gone from the file fails on its own: the other tables still turn
// their rows of the old status.
TEST_F(GameDBTablesTest, AMissingStateTableDoesNotStopTheOthersStatusChange)
{
    ASSERT_TRUE(m_db->SaveSharedStateRow("relationship_state", "r1", "{}", SyncStatus::InProgress));
    ASSERT_TRUE(m_db->SaveState("currencyState", "{}", SyncStatus::InProgress));
    {
        // The table is dropped behind GameDB's back, so its list of registered tables still names
        // level_state. The scope closes this connection before GameDB writes again.
        Vostrel::Data::SqliteConnection other(LocalPath(), Vostrel::Data::SqliteConnection::Mode::ReadWrite, 0);
        other.ExecuteScript("DROP TABLE level_state");
    }
    m_db->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
    EXPECT_EQ(SyncOf("currencyState"), 1);
    EXPECT_EQ(LocalRows("SELECT relationship_state_sync FROM relationship_state WHERE relationship_state_id = 'r1'"),
              std::vector<std::string>{"1"});
    EXPECT_TRUE(Log().Contains(LogType::Error, "no such table: level_state"));
}

TEST_F(GameDBTablesTest, UpdateOfAStateWithoutRowAddsNothing)
{
    // UpdateState changes existing rows only; false here means that no row had the id.
    EXPECT_FALSE(m_db->UpdateState("unknownState", "{}"));
    EXPECT_TRUE(LocalRows("SELECT * FROM state WHERE state_id = 'unknownState'").empty());
    EXPECT_FALSE(m_db->LoadStateText("unknownState"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB failed loading state: unknownState"));
}

// Every value travels as a bound parameter: quotes and SQL in ids and data are stored as given.
TEST_F(GameDBTablesTest, QuotesAndSqlInValuesRoundTrip)
{
    // Pasted into a quoted literal, the '); part would end the string and the DROP would run as a
    // statement of its own.
    const std::string data = R"({"name":"O'Brien","note":"'); DROP TABLE state; --"})";
    ASSERT_TRUE(m_db->UpdateState("it's", data));
    EXPECT_EQ(m_db->LoadStateText("it's"), data);

    ASSERT_TRUE(m_db->SaveConfig("item_config", "o'hat", data));
    EXPECT_THAT(m_db->LoadConfigRows("item_config"), testing::ElementsAre(testing::Field(&StoredRow::id, "o'hat")));

    ASSERT_TRUE(m_db->SaveSharedState("level_state", "l'3", data));
    // With l1 gone, the row inserted just above must be the only one left.
    ASSERT_TRUE(m_db->DeleteSharedStateRow("level_state", "l1"));
    const auto shared = m_db->LoadSharedStateRows("level_state");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].id, "l'3");
    EXPECT_EQ(shared[0].data, data);

    ASSERT_TRUE(m_db->SaveSyncInfo("lastSync", "it's"));
    EXPECT_EQ(m_db->LoadSyncInfo("lastSync"), "it's");
    EXPECT_EQ(LocalRows("SELECT count(*) FROM state"), std::vector<std::string>{"3"});
}

// Table names from outside are checked against the catalogue before any statement uses them.
TEST_F(GameDBTablesTest, UnknownTableNamesRunNoStatement)
{
    // This one closes a double-quoted identifier rather than a string. SQL cannot bind a table
    // name as a parameter, so binding is no help here.
    const std::string hostile = "item_config\" SET item_config_data='x'; DROP TABLE state; --";
    EXPECT_FALSE(m_db->SaveConfig(hostile, "a", "{}"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "GameDB - Skipping save of non existing config table: " + hostile));
    EXPECT_FALSE(m_db->SaveSharedState("no_state", "a", "{}"));
    EXPECT_FALSE(m_db->SaveSharedStateRow(hostile, "a", "{}", SyncStatus::Outdated));
    EXPECT_TRUE(m_db->LoadConfigRows("missing_config").empty());
    EXPECT_FALSE(m_db->ClearSharedStateTable("state\"; DELETE FROM \"state"));
    EXPECT_FALSE(m_db->RegisterAndInitSharedState("missing_state"));
    EXPECT_EQ(LocalRows("SELECT count(*) FROM state"), std::vector<std::string>{"3"});
}

TEST_F(GameDBTablesTest, SaveConfigUpdatesOrInsertsInTableOrder)
{
    ASSERT_TRUE(m_db->SaveConfig("item_config", "b", R"({"id":"b"})"));
    ASSERT_TRUE(m_db->SaveConfig("item_config", "a", R"({"id":"a"})"));
    ASSERT_TRUE(m_db->SaveConfig("item_config", "b", R"({"id":"b","v":2})"));
    // The third save changes b where it stands: the order stays b, a, by first insertion and not
    // by id or latest write.
    EXPECT_THAT(m_db->LoadConfigRows("item_config"),
                testing::ElementsAre(testing::Field(&StoredRow::data, R"({"id":"b","v":2})"),
                                     testing::Field(&StoredRow::data, R"({"id":"a"})")));
}

// The underscore of "_state" is a literal, not LIKE's any-one-character.
TEST_F(GameDBTablesTest, StateTablesAreThoseEndingInUnderscoreState)
{
    EXPECT_THAT(m_db->GetAllStateTableNames(), testing::UnorderedElementsAre("level_state", "relationship_state"));
    EXPECT_EQ(m_db->GetAllConfigTableNames(), std::vector<std::string>{"item_config"});
    // Shows that levelXstate is left out of the list for its name, not because the table is
    // missing.
    EXPECT_TRUE(m_db->TableExists("levelXstate"));
}

TEST_F(GameDBTablesTest, SharedStateRegistrationAndClearing)
{
    // False also stands for "nothing new to register", so it does not by itself mean an error.
    EXPECT_FALSE(m_db->RegisterAndInitSharedState("level_state")) << "registered by the start-up already";
    EXPECT_TRUE(m_db->RegisterAndInitSharedState("levelXstate"));
    EXPECT_FALSE(m_db->RegisterAndInitSharedState("levelXstate"));

    EXPECT_TRUE(m_db->ClearSharedStateTable("level_state"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "Clear shared table \"level_state\" - 1 rows"));
    EXPECT_TRUE(m_db->LoadSharedStateRows("level_state").empty());
}

TEST_F(GameDBTablesTest, SyncInfoNeverLogsItsValue)
{
    // The switch is on because the query log writes the most then, and the value must stay out of
    // it even so.
    Open(/*debugQueries=*/true);
    EXPECT_EQ(m_db->LoadSyncInfo("lastSync"), "token-secret");
    EXPECT_EQ(m_db->LoadSyncInfo("nothing"), "");
    EXPECT_TRUE(Log().Contains(LogType::Error, "Missing key in sync_info table :nothing"));
    EXPECT_FALSE(m_db->SaveSyncInfo("nothing", "v")) << "keys are never added";
    EXPECT_FALSE(Log().ContainsAny("token-secret"));
}

// The full query log is for debugging only; state rows in it are named by id and size.
TEST_F(GameDBTablesTest, TheQueryLogFollowsTheDebugSwitch)
{
    m_db->UpdateState("currencyState", R"({"email":"kid@example.com"})");
    m_db->GetOutdatedData();
    EXPECT_FALSE(Log().ContainsAny("GameDB Activated query"));
    EXPECT_FALSE(Log().ContainsAny("Syncing state to server"));

    Open(/*debugQueries=*/true);
    m_db->UpdateState("currencyState", R"({"email":"kid@example.com"})");
    m_db->GetOutdatedData();
    // SQLite counts a matched row as affected even when its new value equals the old one, as it
    // does here.
    EXPECT_TRUE(Log().ContainsAny("GameDB Activated query (affected 1 rows):\nUPDATE state"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB Syncing state to server: id=currencyState data=27 bytes"));
    EXPECT_FALSE(Log().ContainsAny("kid@example.com"));
}

TEST_F(GameDBTablesTest, RawStateRowsForTools)
{
    auto records = m_db->LoadStateRawData();
    ASSERT_EQ(records.size(), 3u);
    Vostrel::Data::StateRawData renamed = records[0].Clone();
    EXPECT_EQ(renamed.OriginalId, "currencyState");
    // OriginalId keeps the id the row was loaded with, so the save can find the old row and give
    // it the new ID.
    renamed.ID = "walletState";
    renamed.RawData = R"({"coins":1})";
    ASSERT_TRUE(m_db->SaveStateRawData("state", renamed));
    EXPECT_EQ(m_db->LoadStateText("walletState"), R"({"coins":1})");
    // The old id no longer loads, so the save renamed the row instead of adding a second one.
    EXPECT_FALSE(m_db->LoadStateText("currencyState"));
    EXPECT_FALSE(m_db->SaveStateRawData("nope", renamed));
}

} // namespace
