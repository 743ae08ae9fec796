#pragma once

// A fresh engine and data folder with a shipped-files folder of its own, and small helpers that
// write database files and read them back with plain SQL.

#include "engine/core/Application.h"
#include "framework/data/GameDB.h"
#include "framework/data/Sqlite.h"
#include "tests/support/EngineTest.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

// The tables the tests need, in the shipped schema's form.
inline std::string TestSchema(int version, bool reversedStateColumns = false)
{
    std::string sql = "CREATE TABLE db_version (db_version_version INTEGER NOT NULL);"
                      "INSERT INTO db_version VALUES (" +
                      std::to_string(version) + ");";
    sql += reversedStateColumns
               ? "CREATE TABLE state (state_sync INTEGER NOT NULL DEFAULT 0, state_data TEXT NOT NULL DEFAULT '{}',"
                 " state_id TEXT PRIMARY KEY NOT NULL);"
               : "CREATE TABLE state (state_id TEXT PRIMARY KEY NOT NULL, state_data TEXT NOT NULL DEFAULT '{}',"
                 " state_sync INTEGER NOT NULL DEFAULT 0);";
    sql += "CREATE TABLE sync_info (sync_info_key TEXT PRIMARY KEY NOT NULL, sync_info_value TEXT NOT NULL DEFAULT '');"
           "INSERT INTO sync_info (sync_info_key) VALUES ('token'), ('lastStateUpdate'), ('lastConfigUpdate'),"
           " ('lastSharedStateUpdate'), ('createdDate'), ('maxProgress');"
           "CREATE TABLE item_config (item_config_id TEXT PRIMARY KEY NOT NULL, item_config_data TEXT NOT NULL);"
           "CREATE TABLE level_state (level_state_id TEXT PRIMARY KEY NOT NULL, level_state_data TEXT NOT NULL,"
           " level_state_sync INTEGER NOT NULL DEFAULT 0);";
    return sql;
}

// Makes a file read-only for this process while it lives. File modes do not stop root, so for
// root the file is also marked immutable, where the file system and the process's rights allow.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string path) : m_path(std::move(path))
    {
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
        if (geteuid() == 0)
            m_immutable = SetImmutable(true);
        m_holds = access(m_path.c_str(), W_OK) != 0 || m_immutable;
    }
    ~ReadOnlyFile()
    {
        if (m_immutable)
            SetImmutable(false);
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the file could not be made read-only (root without the immutable attribute).
    bool Holds() const { return m_holds; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = open(m_path.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::string m_path;
    bool m_immutable = false;
    bool m_holds = false;
};

class GameDbTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_shipped = DataDir() / "shipped";
        std::filesystem::create_directories(m_shipped / "DB");
        Vostrel::Data::GameDB::SetShippedFolder(m_shipped.string());
    }
    void TearDown() override
    {
        Vostrel::Data::GameDB::SetShippedFolder("");
        EngineTest::TearDown();
    }

    std::string ShippedPath() const { return (m_shipped / "DB" / "game.db").string(); }
    std::string LocalPath() const { return Engine::Application::PersistentDataPath() + "/DB/game.db"; }

    // A text as an SQL literal, for the fixtures' own SQL.
    static std::string Literal(const std::string& text)
    {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    }

    // Writes a database file from SQL text, replacing any file there. The shipped file's check
    // ahead (queued when the fixture set the shipped folder) may have it open for reading while it
    // is written: the writer waits for that read rather than failing on the lock.
    static void WriteDatabase(const std::string& path, const std::string& sql)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::remove(path);
        Vostrel::Data::SqliteConnection db(path, Vostrel::Data::SqliteConnection::Mode::ReadWriteCreate, 10000);
        db.ExecuteScript(sql);
    }

    // The rows of a query, each row's columns joined by '|'.
    static std::vector<std::string> Query(const std::string& path, const std::string& sql)
    {
        Vostrel::Data::SqliteConnection db(path, Vostrel::Data::SqliteConnection::Mode::ReadOnly, 0);
        Vostrel::Data::SqliteStatement statement = db.Prepare(sql);
        std::vector<std::string> rows;
        while (statement.Step()) {
            std::string row;
            for (int c = 0; c < statement.ColumnCount(); ++c) {
                if (c)
                    row += '|';
                row += statement.ColumnText(c);
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<std::string> LocalRows(const std::string& sql) const { return Query(LocalPath(), sql); }

    // A shipped database of `version` with one state row per id (data "{}") and the extra SQL.
    void ShipDatabase(int version, const std::vector<std::string>& stateIds, const std::string& extra = {})
    {
        std::string sql = TestSchema(version);
        for (const std::string& id : stateIds)
            sql += "INSERT INTO state (state_id, state_data, state_sync) VALUES (" + Literal(id) + ", '{}', 0);";
        WriteDatabase(ShippedPath(), sql + extra);
    }

    std::filesystem::path m_shipped;
};

} // namespace Testing
