// The transaction guard: a commit keeps the work, leaving without one (by an exception too)
// rolls it back.

#include "framework/data/Sqlite.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

} // namespace
