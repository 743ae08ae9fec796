/*
 * Turns a schema script and per-table JSON files into one SQLite database. Build opens a temporary
 * file, runs the schema, then hands the row files in sorted order to InsertRows, all within one
 * transaction. The helpers report trouble by throwing; Build catches it and turns it into its
 * error text and a false result. A row file's name decides the table and columns it fills, so the
 * schema must keep to that naming.
 */
#include "framework/data/GameDbBuilder.h"

#include "framework/data/Sqlite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace Vostrel::Data {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasColumn(SqliteConnection& db, const std::string& table, const std::string& column)
{
    SqliteStatement query = db.Prepare("SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    query.Bind({table, column});
    return query.Step();
}

void InsertRows(SqliteConnection& db, const fs::path& file)
{
    // The file name without its extension is the table: items_config.json fills items_config
    // through the columns items_config_id and items_config_data.
    const std::string table = file.stem().string();
    {
        SqliteStatement exists = db.Prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name = ?");
        exists.Bind({table});
        if (!exists.Step())
            throw std::runtime_error(file.string() + ": the schema has no table \"" + table + "\"");
    }
    // With parse exceptions turned off, malformed text yields a discarded value, so it ends in the
    // same error as a top level that is no array.
    const auto rows = nlohmann::ordered_json::parse(ReadText(file), nullptr, false);
    if (rows.is_discarded() || !rows.is_array())
        throw std::runtime_error(file.string() + ": not a JSON array of rows");

    const bool hasSync = HasColumn(db, table, table + "_sync");
    const std::string id = QuoteIdentifier(table + "_id");
    const std::string data = QuoteIdentifier(table + "_data");
    const std::string sync = QuoteIdentifier(table + "_sync");
    SqliteStatement plain =
        db.Prepare("INSERT INTO " + QuoteIdentifier(table) + " (" + id + ", " + data + ") VALUES (?, ?)");
    // Prepared only where the column exists, since SQLite refuses to prepare an INSERT that names
    // an unknown column.
    std::unique_ptr<SqliteStatement> withSync;
    if (hasSync)
        withSync = std::make_unique<SqliteStatement>(db.Prepare("INSERT INTO " + QuoteIdentifier(table) + " (" + id +
                                                                ", " + data + ", " + sync + ") VALUES (?, ?, ?)"));

    size_t index = 0;
    for (const auto& row : rows) {
        const std::string where = file.string() + " row " + std::to_string(index++);
        if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || !row.contains("data") ||
            !row["data"].is_object())
            throw std::runtime_error(where + ": needs a text \"id\" and an object \"data\"");
        const std::string text = row["data"].dump();
        try {
            // A row without "sync" leaves the sync column, where the table has one, at its schema
            // default.
            if (row.contains("sync")) {
                if (!withSync || !row["sync"].is_number_integer())
                    throw std::runtime_error("\"sync\" needs a whole number and a table with a sync column");
                withSync->Reset();
                withSync->Bind({row["id"].get<std::string>(), text, row["sync"].get<int64_t>()});
                withSync->Execute();
            } else {
                plain.Reset();
                plain.Bind({row["id"].get<std::string>(), text});
                plain.Execute();
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
    }
}

} // namespace

bool GameDbBuilder::Build(const fs::path& sources, const fs::path& target, std::string& error)
{
    const fs::path part = target.string() + ".part";
    std::error_code ec;
    fs::remove(part, ec);
    try {
        if (target.has_parent_path())
            fs::create_directories(target.parent_path());
        {
            SqliteConnection db(part.string(), SqliteConnection::Mode::ReadWriteCreate, 0);
            // The rollback journal, as the game uses it (see GameDB.h).
            db.ExecuteScript("PRAGMA journal_mode=DELETE;");
            // The journal mode is set before this because SQLite cannot change it to or from WAL
            // inside a transaction. The schema runs inside, so schema.sql must not begin a
            // transaction of its own.
            SqliteTransaction transaction(db);
            db.ExecuteScript(ReadText(sources / "schema.sql"));
            std::vector<fs::path> files;
            if (fs::is_directory(sources / "rows"))
                for (const auto& entry : fs::directory_iterator(sources / "rows"))
                    if (entry.is_regular_file() && entry.path().extension() == ".json")
                        files.push_back(entry.path());
            // Directory iteration has no specified order; sorting makes the insertion order
            // repeatable.
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files)
                InsertRows(db, file);
            transaction.Commit();
        }
        // The scope above has closed the connection by now, which Windows needs before the file
        // can be renamed. An existing target is replaced.
        fs::rename(part, target);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        fs::remove(part, ec);
        return false;
    }
}

} // namespace Vostrel::Data
