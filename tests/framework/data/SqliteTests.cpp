// The transaction guard: a commit keeps the work, leaving without one (by an exception too)
// rolls it back. The statement cache: a statement kept for reuse starts each use afresh, a use
// inside a use of the same text reads on its own, and a use left halfway holds no lock.

#include "framework/data/Sqlite.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

using Vostrel::Data::CachedStatement;
using Vostrel::Data::SqliteConnection;
using Vostrel::Data::SqliteError;
using Vostrel::Data::SqliteTransaction;

namespace {

class SqliteTransactionTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_db = std::make_unique<SqliteConnection>((DataDir() / "t.db").string(),
                                                  SqliteConnection::Mode::ReadWriteCreate, 0);
        m_db->ExecuteScript("CREATE TABLE t (v INTEGER PRIMARY KEY)");
    }
    int64_t Rows()
    {
        auto query = m_db->Prepare("SELECT count(*) FROM t");
        query.Step();
        return query.ColumnInt(0);
    }
    std::unique_ptr<SqliteConnection> m_db;
};

TEST_F(SqliteTransactionTest, CommitKeepsAndLeavingWithoutRollsBack)
{
    {
        SqliteTransaction transaction(*m_db);
        m_db->Execute("INSERT INTO t VALUES (1)");
        transaction.Commit();
    }
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(m_db->InTransaction());

    {
        SqliteTransaction transaction(*m_db, SqliteTransaction::Lock::Immediate);
        m_db->Execute("INSERT INTO t VALUES (2)");
    }
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(m_db->InTransaction());

    // A failing statement inside: the exception leaves the guard, which rolls the rows back.
    EXPECT_THROW(
        {
            SqliteTransaction transaction(*m_db);
            m_db->Execute("INSERT INTO t VALUES (3)");
            m_db->Execute("INSERT INTO t VALUES (1)");
            transaction.Commit();
        },
        SqliteError);
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(m_db->InTransaction());
}

using SqliteCacheTest = SqliteTransactionTest;

TEST_F(SqliteCacheTest, ACachedStatementStartsEachUseAfreshAndHoldsNoLockBetweenUses)
{
    m_db->ExecuteScript("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2); INSERT INTO t VALUES (3)");
    constexpr const char* AtLeast = "SELECT v FROM t WHERE v >= ? ORDER BY v";
    auto rows = [&](std::optional<int64_t> from) {
        CachedStatement query = m_db->PrepareCached(AtLeast);
        if (from)
            query->Bind({*from});
        std::vector<int64_t> values;
        while (query->Step())
            values.push_back(query->ColumnInt(0));
        return values;
    };
    EXPECT_EQ(rows(2), (std::vector<int64_t>{2, 3}));
    // The binding of the last use is gone: NULL matches no row.
    EXPECT_EQ(rows(std::nullopt), std::vector<int64_t>{});

    {
        // Left after its first row, with the same text used inside: each reads its own rows.
        CachedStatement outer = m_db->PrepareCached(AtLeast);
        outer->Bind({int64_t{1}});
        ASSERT_TRUE(outer->Step());
        EXPECT_EQ(rows(3), std::vector<int64_t>{3});
        ASSERT_TRUE(outer->Step());
        EXPECT_EQ(outer->ColumnInt(0), 2);
    }
    // The use left halfway is reset: another connection takes the write lock at once.
    SqliteConnection other((DataDir() / "t.db").string(), SqliteConnection::Mode::ReadWrite, 0);
    EXPECT_NO_THROW(other.ExecuteScript("BEGIN EXCLUSIVE; INSERT INTO t VALUES (4); COMMIT"));
    EXPECT_EQ(rows(3), (std::vector<int64_t>{3, 4}));
}

} // namespace
