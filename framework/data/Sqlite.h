#pragma once

// A thin RAII layer over the SQLite C interface: a connection, prepared statements with bound
// parameters, and one error type that carries SQLite's result code. Values only ever reach SQL as
// bound parameters; names (tables, columns) go through QuoteIdentifier.

#include <sqlite3.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vostrel::Data {

// A failed SQLite call. Code() is the extended result code; callers test PrimaryCode(), never
// the message text.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    int Code() const { return m_code; }
    int PrimaryCode() const { return m_code & 0xff; }
    // Another connection holds the lock (SQLITE_BUSY) or a table is locked (SQLITE_LOCKED).
    bool IsLocked() const { return PrimaryCode() == SQLITE_BUSY || PrimaryCode() == SQLITE_LOCKED; }
    // The file is no database, is damaged, or cannot be opened at all.
    bool IsUnreadableFile() const
    {
        const int c = PrimaryCode();
        return c == SQLITE_NOTADB || c == SQLITE_CORRUPT || c == SQLITE_CANTOPEN || c == SQLITE_IOERR;
    }

private:
    int m_code;
};

// One bound parameter: NULL, an integer or a text.
using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;
using SqlParams = std::vector<SqlValue>;

// "name" with any double quote doubled: a safe SQL identifier for any text.
std::string QuoteIdentifier(std::string_view name);

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    // Binds the values to ?1, ?2, ... in order.
    void Bind(const SqlParams& params);
    void Bind(int index, const SqlValue& value);
    // Advances to the next row: true while there is one, false when done; throws on failure.
    bool Step();
    // Runs to the end and answers the rows the statement changed.
    int Execute();
    void Reset();

    int ColumnCount() const;
    // NULL reads as "" and 0.
    std::string ColumnText(int column) const;
    int64_t ColumnInt(int column) const;
    bool ColumnIsNull(int column) const;

private:
    friend class SqliteConnection;
    // `flags` are sqlite3_prepare_v3's: SQLITE_PREPARE_PERSISTENT for a statement kept for reuse.
    SqliteStatement(sqlite3* db, std::string_view sql, unsigned flags);

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// A statement of a connection's cache, lent for one use: reset and its bindings cleared when the
// handle goes, so between uses it holds no lock and no value. A text already lent out (a use
// inside a use) gets a statement of its own for the time of the inner use. A handle goes before
// its connection.
class CachedStatement {
public:
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;
    ~CachedStatement();

    SqliteStatement& operator*() { return *m_statement; }
    SqliteStatement* operator->() { return m_statement; }

private:
    friend class SqliteConnection;
    CachedStatement(SqliteStatement& statement, bool& lent);
    explicit CachedStatement(SqliteStatement&& own);

    std::optional<SqliteStatement> m_own;
    SqliteStatement* m_statement;
    bool* m_lent = nullptr;
};

class SqliteConnection {
public:
    enum class Mode { ReadWrite, ReadWriteCreate, ReadOnly };

    // Opens the file; throws SqliteError when it cannot. ReadWrite never creates a file.
    SqliteConnection(const std::string& path, Mode mode, int busyTimeoutMs);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(m_db, sql); }
    // For fixed SQL text that runs again and again: prepared on its first use and kept until the
    // connection closes, so later uses skip the parse.
    CachedStatement PrepareCached(std::string_view sql);
    // Prepares, binds and runs one statement; answers the rows it changed.
    int Execute(std::string_view sql, const SqlParams& params = {});
    // Runs SQL text that may hold several statements and no parameters (schema scripts).
    void ExecuteScript(std::string_view sql);
    int64_t Changes() const;
    bool InTransaction() const;
    sqlite3* Handle() const { return m_db; }

private:
    struct CacheEntry {
        std::string sql;
        SqliteStatement statement;
        bool lent = false;
    };

    sqlite3* m_db = nullptr;
    // Finalised before the connection closes (the destructor's first step), so the close is never
    // put off by a statement left open. A deque: a statement lent out stays where it is while
    // another text joins.
    std::deque<CacheEntry> m_cache;
};

// A transaction on one connection: begun when the guard is made, rolled back when it is left
// without Commit (an exception on the way out included). One guard per connection at a time.
class SqliteTransaction {
public:
    // Immediate takes the write lock at once, so a busy database fails at the start instead of
    // halfway through the work.
    enum class Lock { Deferred, Immediate };

    explicit SqliteTransaction(SqliteConnection& connection, Lock lock = Lock::Deferred);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Throws when the commit fails; the transaction is then rolled back by the destructor.
    void Commit();

private:
    SqliteConnection& m_connection;
    bool m_done = false;
};

// Throws SqliteError for a result code that is no success, with the connection's message.
void ThrowIfFailed(sqlite3* db, int code);

} // namespace Vostrel::Data
