/*
 * Runs SQL on one SQLite connection and reports failures as SqliteError. Preparing a text gives a
 * statement that owns its sqlite3_stmt; values are bound first, stepping then moves through the
 * rows, and columns are read from the current one. Repeated texts come from the connection's
 * cache, where a lent flag is set while a handle lives and cleared when it goes. The transaction
 * guard sends its BEGIN and COMMIT through the same connection and asks SQLite whether anything is
 * left to roll back.
 */
#include "framework/data/Sqlite.h"

#include <utility>

namespace Vostrel::Data {

std::string QuoteIdentifier(std::string_view name)
{
    // SQL escapes a quote inside a quoted identifier by doubling it: a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void ThrowIfFailed(sqlite3* db, int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    // The primary code sits in the low byte, so SQLITE_BUSY (5) and the extended
    // SQLITE_BUSY_SNAPSHOT (517) count as the same failure below: 517 & 0xff is 5.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The connection's last error can belong to an earlier call when this code came from
    // elsewhere (a statement reset); fall back to the code's own text then.
    if ((extended & 0xff) != (code & 0xff))
        throw SqliteError(code, sqlite3_errstr(code));
    throw SqliteError(extended, message ? message : sqlite3_errstr(code));
}

// ---- statement ----

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : SqliteStatement(db, sql, 0u) {}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql, unsigned flags) : m_db(db)
{
    // The length is passed along, so the view needs no terminating zero. Only the first statement
    // of the text is compiled; scripts go through ExecuteScript.
    const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &m_statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        ThrowIfFailed(db, code);
    }
    // Blank or comment-only text prepares without an error but yields no statement, so it needs a
    // check of its own.
    if (!m_statement)
        throw SqliteError(SQLITE_MISUSE, "empty statement");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

// The source is left with a null handle, which sqlite3_finalize ignores, so the statement is
// finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr))
{
}

void SqliteStatement::Bind(const SqlParams& params)
{
    for (size_t i = 0; i < params.size(); ++i)
        Bind(static_cast<int>(i) + 1, params[i]);
}

void SqliteStatement::Bind(int index, const SqlValue& value)
{
    int code = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value))
        code = sqlite3_bind_null(m_statement, index);
    else if (const auto* number = std::get_if<int64_t>(&value))
        code = sqlite3_bind_int64(m_statement, index, *number);
    else {
        const std::string& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the parameters may be destroyed before
        // the first step.
        code = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    ThrowIfFailed(m_db, code);
}

bool SqliteStatement::Step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    ThrowIfFailed(m_db, code);
    return false;
}

int SqliteStatement::Execute()
{
    while (Step()) {
    }
    // The count belongs to the connection, not the statement, so it is read before anything else
    // can run on it.
    return sqlite3_changes(m_db);
}

void SqliteStatement::Reset()
{
    // The reset's code only repeats a failure of the last step, which Step has already thrown.
    // Bindings survive a reset and need the second call.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(m_statement); }

std::string SqliteStatement::ColumnText(int column) const
{
    // Fetching the text may convert the value, so the byte count is asked for afterwards. Using
    // that count also keeps embedded zeros.
    const auto* text = sqlite3_column_text(m_statement, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(m_statement, column)));
}

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(m_statement, column); }

bool SqliteStatement::ColumnIsNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

// ---- cached statement ----

CachedStatement::CachedStatement(SqliteStatement& statement, bool& lent) : m_statement(&statement), m_lent(&lent)
{
    lent = true;
}

// m_own is declared before m_statement, so it is filled by the time its address is taken. m_lent
// stays null, which tells the destructor that there is no cache entry to give back.
CachedStatement::CachedStatement(SqliteStatement&& own) : m_own(std::move(own)), m_statement(&*m_own) {}

CachedStatement::~CachedStatement()
{
    if (!m_lent)
        return;
    m_statement->Reset();
    *m_lent = false;
}

// ---- connection ----

SqliteConnection::SqliteConnection(const std::string& path, Mode mode, int busyTimeoutMs)
{
    // NOMUTEX leaves out SQLite's lock per connection, so two threads must not use one connection
    // at the same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    const int code = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the error, so code and message
        // are copied out before it is closed.
        const int extended = m_db ? sqlite3_extended_errcode(m_db) : code;
        std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw SqliteError(extended, message + ": " + path);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
}

SqliteConnection::~SqliteConnection()
{
    // Statements are finalised by their owners first; close_v2 copes with any left over.
    m_cache.clear();
    sqlite3_close_v2(m_db);
}

CachedStatement SqliteConnection::PrepareCached(std::string_view sql)
{
    for (CacheEntry& entry : m_cache)
        if (entry.sql == sql)
            return entry.lent ? CachedStatement(Prepare(sql)) : CachedStatement(entry.statement, entry.lent);
    // The entry is built before it joins the deque, so a text that fails to prepare leaves the
    // cache unchanged.
    CacheEntry& entry =
        m_cache.emplace_back(CacheEntry{std::string(sql), SqliteStatement(m_db, sql, SQLITE_PREPARE_PERSISTENT)});
    return CachedStatement(entry.statement, entry.lent);
}

int SqliteConnection::Execute(std::string_view sql, const SqlParams& params)
{
    SqliteStatement statement = Prepare(sql);
    statement.Bind(params);
    return statement.Execute();
}

void SqliteConnection::ExecuteScript(std::string_view sql)
{
    const std::string text(sql);
    char* error = nullptr;
    const int code = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        // SQLite allocated this message: it is copied, then freed, because the throw would skip
        // any later cleanup.
        std::string message = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(m_db), message);
    }
}

int64_t SqliteConnection::Changes() const { return sqlite3_changes64(m_db); }

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

// ---- transaction ----

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, Lock lock) : m_connection(connection)
{
    // If BEGIN fails, for instance inside an open transaction, the constructor throws and the
    // destructor never runs, so the outer transaction is not rolled back from here.
    m_connection.ExecuteScript(lock == Lock::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction()
{
    // A failed statement may have ended the transaction already; only an open one is rolled back.
    if (!m_done && m_connection.InTransaction())
        sqlite3_exec(m_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit()
{
    m_connection.ExecuteScript("COMMIT");
    m_done = true;
}

} // namespace Vostrel::Data
