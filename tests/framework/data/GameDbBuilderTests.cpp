// The shipped database built from the sources under assets/DB, and what the build refuses.

#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using Vostrel::Data::GameDB;
using Vostrel::Data::GameDbBuilder;

namespace {

// Runs GameDbBuilder::Build on a source folder and reads the resulting file back with plain SQL.
// One test builds the real asset sources into the fixture's shipped path and then opens the result
// through GameDB, so the builder and its reader are checked against each other. The other puts a
// known database at that path first and feeds the builder broken sources, expecting an error and
// an unchanged file.
class GameDbBuilderTest : public Testing::GameDbTest {};

TEST_F(GameDbBuilderTest, TheShippedSourcesBuildADatabaseWithEveryTableTheGameUses)
{
    std::string error;
    // Stops the test on failure, since the queries below open the file read-only and would not
    // create it.
    ASSERT_TRUE(GameDbBuilder::Build(Testing::AssetsDir() / "DB", ShippedPath(), error)) << error;

    const auto tables = Query(ShippedPath(), "SELECT name FROM sqlite_master WHERE type='table'");
    for (const char* table : {"state",
                              "sync_info",
                              "db_version",
                              "mirl_config",
                              "achievement_config",
                              "category_config",
                              "collectible_config",
                              "event_config",
                              "general_parameter_config",
                              "item_config",
                              "item_group_config",
                              "leaderboard_config",
                              "rank_config",
                              "reward_config",
                              "reward_item_config",
                              "text_config",
                              "event_state",
                              "level_state",
                              "relationship_score_state",
                              "relationship_state",
                              "request_state"})
        EXPECT_THAT(tables, testing::Contains(table));
    // A superset match lets the sources gain state rows without a change here, while the next two
    // checks allow no extra rows.
    EXPECT_THAT(Query(ShippedPath(), "SELECT state_id FROM state"),
                testing::IsSupersetOf({"currencyState", "energyState", "inventoryState", "matchState", "progressState",
                                       "rateUsState", "rewardState", "settingsState", "socialState", "teamState",
                                       "weppCurrencyState", "weppDressState", "nailStateData", "CategoryRVData"}));
    EXPECT_EQ(Query(ShippedPath(), "SELECT mirl_config_id FROM mirl_config"), std::vector<std::string>{"Bindings"});
    EXPECT_THAT(Query(ShippedPath(), "SELECT sync_info_key FROM sync_info"),
                testing::UnorderedElementsAreArray(GameDB::SyncInfoKeys))
        << "the rows an opened database is given are the ones the game ships";
    // WAL mode is stored in the database file and needs side files next to it, so the built file
    // must not carry it.
    EXPECT_EQ(Query(ShippedPath(), "PRAGMA journal_mode"), std::vector<std::string>{"delete"});

    GameDB db;
    db.InitDB();
    EXPECT_GE(db.CheckDBVersion(LocalPath()), 1);
    // Matches the five names ending in _state in the list above; the plain state table is not
    // counted.
    EXPECT_THAT(db.StateTables(), testing::SizeIs(5));
    EXPECT_EQ(db.LoadStateText("currencyState"), "{}");
}

TEST_F(GameDbBuilderTest, BadSourcesLeaveTheTargetAsItWas)
{
    struct Case {
        const char* name;
        const char* file;
        const char* rows;
    };
    // TestSchema has item_config with its id as primary key but no nothing_config, so each case
    // breaks one thing.
    const Case cases[] = {
        {"a table the schema lacks", "rows/nothing_config.json", R"([{"id":"a","data":{}}])"},
        {"a row without data", "rows/item_config.json", R"([{"id":"a"}])"},
        {"a repeated id", "rows/item_config.json", R"([{"id":"a","data":{}},{"id":"a","data":{}}])"},
        {"not JSON", "rows/item_config.json", "[{"},
    };
    // Version 7 in the target against 8 in the sources tells an untouched file from a replaced
    // one.
    ShipDatabase(7, {"kept"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sources = DataDir() / "sources";
        // Without this, nothing_config.json from the first case would stay and could fail the
        // later ones for the wrong reason.
        std::filesystem::remove_all(sources);
        std::filesystem::create_directories(sources / "rows");
        // Each temporary stream closes at the end of its statement, so both files are fully
        // written before Build reads them.
        std::ofstream(sources / "schema.sql") << Testing::TestSchema(8);
        std::ofstream(sources / c.file) << c.rows;

        std::string error;
        EXPECT_FALSE(GameDbBuilder::Build(sources, ShippedPath(), error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Query(ShippedPath(), "SELECT db_version_version FROM db_version"), std::vector<std::string>{"7"});
        EXPECT_FALSE(std::filesystem::exists(ShippedPath() + ".part"));
    }
}

} // namespace
