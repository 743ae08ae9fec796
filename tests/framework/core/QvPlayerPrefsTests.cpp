#include "framework/core/QvPlayerPrefs.h"

#include "engine/settings/StoredSettings.h"
#include "tests/support/EngineTest.h"

using Vostrel::QvPlayerPrefs;

namespace {

class QvPlayerPrefsTest : public Testing::EngineTest {};

TEST_F(QvPlayerPrefsTest, BooleansAreOneOrZero)
{
    QvPlayerPrefs::SetValue("flag", true);
    EXPECT_TRUE(QvPlayerPrefs::GetValue("flag", false));
    QvPlayerPrefs::SetValue("five", 5);
    EXPECT_FALSE(QvPlayerPrefs::GetValue("five", true));
    EXPECT_TRUE(QvPlayerPrefs::GetValue("absent", true));
    EXPECT_FALSE(QvPlayerPrefs::GetValue("absent", false));
    EXPECT_EQ(QvPlayerPrefs::GetValue("playerId", "0"), "0");
    QvPlayerPrefs::SetValue("ratio", 0.25f);
    EXPECT_FLOAT_EQ(QvPlayerPrefs::GetValue("ratio", 1.0f), 0.25f);
}

TEST_F(QvPlayerPrefsTest, StoreFailuresGiveTheDefaultAndOnePlainLine)
{
    QvPlayerPrefs::SetValue("ratio", 0.5f);
    Engine::StoredSettings::Store().SimulateFailures(true);
    EXPECT_FLOAT_EQ(QvPlayerPrefs::GetValue("ratio", 2.0f), 2.0f);
    EXPECT_EQ(Log().Count(Engine::LogType::Log), 1u);
    EXPECT_EQ(Log().Count(Engine::LogType::Error) + Log().Count(Engine::LogType::Warning), 0u);
    EXPECT_NO_THROW(QvPlayerPrefs::SetValue("ratio", 3.0f));
    EXPECT_NO_THROW(QvPlayerPrefs::Save());
    EXPECT_TRUE(QvPlayerPrefs::GetValue("flag", true));
    Engine::StoredSettings::Store().SimulateFailures(false);
    EXPECT_FLOAT_EQ(QvPlayerPrefs::GetValue("ratio", 2.0f), 0.5f);
}

TEST_F(QvPlayerPrefsTest, DeleteKeyAndDeleteAll)
{
    QvPlayerPrefs::SetValue("a", 1);
    QvPlayerPrefs::SetValue("b", "text");
    QvPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(QvPlayerPrefs::HasKey("a"));
    EXPECT_TRUE(QvPlayerPrefs::HasKey("b"));
    QvPlayerPrefs::DeleteAll();
    EXPECT_FALSE(QvPlayerPrefs::HasKey("b"));
    // Values survive a restart once saved.
    QvPlayerPrefs::SetValue("kept", 7);
    QvPlayerPrefs::Save();
    Restart();
    EXPECT_EQ(QvPlayerPrefs::GetValue("kept", 0), 7);
}

} // namespace
