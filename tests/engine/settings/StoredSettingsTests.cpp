/*
 * These tests drive SettingsStore directly on a temporary folder, and the StoredSettings facade
 * that works through a current store. Setters change memory, a save or flush carries the changes
 * to disk, and a second store opened on the same folder shows what a restart would read. Damaged
 * or blocked files are laid down by hand to check what is recovered, logged and kept aside. Later
 * tests hold writes for the length of a frame, pick among several files by generation, and kill a
 * child process while it is writing.
 */
#include "engine/settings/StoredSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own temporary
// folder.
class StoredSettingsTest : public ::testing::Test {
protected:
    // The facade's store and the application's data path outlive a single test, so both are reset
    // here. The folder member is destroyed only after this runs, so it still exists during the
    // reset.
    void TearDown() override
    {
        StoredSettings::Reset();
        Application::Reset();
    }

    // Copies and frame files take their names from this path with a suffix added, such as
    // ".corrupt" or ".2".
    fs::path FilePath() const { return m_folder.Path() / SettingsStore::kFileName; }
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    void WriteFile(const std::string& content) const { ASSERT_TRUE(Files::WriteAllText(FilePath(), content)); }

    Testing::TempFolder m_folder;
};

} // namespace

TEST_F(StoredSettingsTest, SavedValuesSurviveARestart)
{
    {
        SettingsStore store(m_folder.Path());
        store.SetInt("TimesLaunched", 3);
        store.SetFloat("volume", 0.35f);
        store.SetString("playerId", "p-\xC3\xA9\xE2\x9C\x93");
        // A key that is set and deleted before the first save must leave no trace in the file.
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
        store.SetInt("unsaved", 9);
    } // Dropped without saving, as when the process ends.

    SettingsStore restarted(m_folder.Path());
    // The default of 1 differs from the saved 3, so a lost entry cannot pass for a read one.
    EXPECT_EQ(restarted.GetInt("TimesLaunched", 1), 3);
    EXPECT_EQ(restarted.GetFloat("volume"), 0.35f);
    EXPECT_EQ(restarted.GetString("playerId", "0"), "p-\xC3\xA9\xE2\x9C\x93");
    EXPECT_FALSE(restarted.HasKey("gone"));
    EXPECT_FALSE(restarted.HasKey("unsaved"));
    EXPECT_EQ(Files::ListFiles(m_folder.Path()), (std::vector<std::string>{FilePath().string()}))
        << "no temporary file is left beside the settings";
}

TEST_F(StoredSettingsTest, ExtremeValuesRoundTrip)
{
    // Values that a text format easily loses: the sign of zero, the smallest denormal, the largest
    // finite value, the infinities, which JSON has no number for, and a fraction that needs enough
    // digits to come back exactly.
    const float kFloats[] = {-0.0f,
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             1.0f / 3.0f};
    {
        SettingsStore store(m_folder.Path());
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        for (size_t i = 0; i < std::size(kFloats); ++i)
            store.SetFloat("f" + std::to_string(i), kFloats[i]);
        // NaN compares unequal to itself, so it is kept out of the array and checked with isnan
        // instead.
        store.SetFloat("nan", std::nanf(""));
        store.SetString("", "empty key");
        // The length of 14 counts the NUL inside the text: 4 + 1 + 5 + 1 + 3. Without it the
        // string would end after "break", at 10 characters.
        store.SetString("quote\"and\\slash", std::string("line\nbreak\0nul", 14));
        store.Save();
    }
    SettingsStore store(m_folder.Path());
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    for (size_t i = 0; i < std::size(kFloats); ++i) {
        SCOPED_TRACE(i);
        std::string key(1, 'f');
        // The default of 99 is not among the saved values, so a missing key fails the comparison.
        const float read = store.GetFloat(key.append(std::to_string(i)), 99.0f);
        EXPECT_EQ(read, kFloats[i]);
        // -0.0f equals 0.0f, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(read), std::signbit(kFloats[i]));
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.GetString("quote\"and\\slash"), std::string("line\nbreak\0nul", 14));
}

TEST_F(StoredSettingsTest, KeysKeepTheirKind)
{
    SettingsStore store(m_folder.Path());
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    // Text that looks like a number: reading it as an int must give the default, not 7.
    store.SetString("s", "7");

    // A key read as another kind gives the default.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetString("missing", "0"), "0");

    // Setting as another kind replaces the entry.
    store.SetString("i", "now text");
    // A key holds one entry of one kind, so the int 5 is gone once text is set under the same
    // name.
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
    store.Save();
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetString("i"), "now text");
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetFloat("f"), 2.5f);
}

TEST_F(StoredSettingsTest, DeleteKeyAndDeleteAllPersist)
{
    {
        SettingsStore store(m_folder.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Save();
    }
    SettingsStore store(m_folder.Path());
    store.DeleteKey("a");
    // Deleting a key that does not exist is allowed and must not throw.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.Save();
    // A new store sees only what is on disk, which proves the deletion was written and not just
    // applied in memory.
    EXPECT_FALSE(SettingsStore(m_folder.Path()).HasKey("a"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.Save();
    SettingsStore restarted(m_folder.Path());
    EXPECT_FALSE(restarted.HasKey("b"));
    EXPECT_EQ(restarted.GetInt("b", -1), -1);
}

TEST_F(StoredSettingsTest, TruncatedFileReadsAsEmptyAndIsKeptAside)
{
    {
        SettingsStore store(m_folder.Path());
        for (int i = 0; i < 20; ++i)
            store.SetInt("key" + std::to_string(i), i);
        store.Save();
    }
    const std::string whole = *Files::ReadAllText(FilePath());
    // Half of the text has lost the closing braces, so it cannot be parsed as a whole.
    WriteFile(whole.substr(0, whole.size() / 2));

    // The capture must exist before the store is first used, because loading happens then and logs
    // its error then. Two reads follow, yet the count stays at one.
    LogCapture log;
    SettingsStore store(m_folder.Path());
    EXPECT_FALSE(store.HasKey("key0"));
    EXPECT_EQ(store.GetInt("key1", -1), -1);
    EXPECT_EQ(log.Count(LogType::Error), 1u) << "logged once, on first use";
    EXPECT_TRUE(log.Contains(LogType::Error, "corrupt or truncated"));
    // The copy is already there before any save, and it holds exactly the damaged bytes.
    EXPECT_EQ(Files::ReadAllText(FilePath().string() + ".corrupt"), whole.substr(0, whole.size() / 2));

    // The store works on: a save writes a whole, readable file again.
    store.SetInt("fresh", 1);
    store.Save();
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("fresh"), 1);
}

TEST_F(StoredSettingsTest, UnreadableContentReadsAsEmpty)
{
    // Some of these are not JSON at all; others parse but have the wrong shape, such as an array,
    // an object without entries, or entries that are a number. The last one needs its length of 11
    // because it starts with a NUL.
    const std::string cases[] = {
        "", "{", "null", "[1, 2]", "{\"format\": 1}", "{\"entries\": 5}", std::string("\x00\xFF\xFE garbage", 11),
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteFile(content);
        // A new capture for each case keeps the errors of earlier cases out of the count.
        LogCapture log;
        SettingsStore store(m_folder.Path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
}

TEST_F(StoredSettingsTest, BadEntriesAreSkippedAndTheRestKept)
{
    // One bad entry must not cost its neighbours. 4294967296 is 2 to the power 32, too large for
    // an int, and must be refused rather than cut down to 0. An entry with two kinds is ambiguous
    // and is skipped, while the whole number 1 is accepted as a float.
    WriteFile(R"({"format": 1, "entries": {
        "good": {"int": 4},
        "tooBig": {"int": 4294967296},
        "wrongType": {"int": "4"},
        "unknownKind": {"bool": true},
        "twoKinds": {"int": 1, "float": 2.0},
        "notObject": 3,
        "text": {"string": "ok"},
        "real": {"float": 1}
    }})");
    LogCapture log;
    SettingsStore store(m_folder.Path());
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_EQ(store.GetString("text"), "ok");
    EXPECT_EQ(store.GetFloat("real"), 1.0f);
    for (const char* key : {"tooBig", "wrongType", "unknownKind", "twoKinds", "notObject"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        // Each skipped entry is named in quotes in a warning, so the user can find it in the file
        // that was kept.
        EXPECT_TRUE(log.Contains(LogType::Warning, std::string("'") + key + "'")) << key;
    }

    // Nothing is lost for good: the rewrite keeps the old file aside first, once.
    const std::string original = *Files::ReadAllText(FilePath());
    store.SetInt("good", 5);
    store.Save();
    EXPECT_EQ(Files::ReadAllText(FilePath().string() + ".corrupt"), original);
    // The first save replaced the file with one that has no bad entries, so this second save has
    // nothing to keep aside.
    store.SetInt("good", 6);
    store.Save();
    EXPECT_FALSE(Files::Exists(FilePath().string() + ".corrupt-2")) << "the rewritten file reads whole";
}

TEST_F(StoredSettingsTest, UnknownFormatIsReadAsFarAsItFitsAndKeptAside)
{
    // A higher format number, no format at all, and a format given as text: in each case the
    // entries have the known shape and are still read.
    const std::string cases[] = {
        R"({"format": 2, "entries": {"a": {"int": 1}}})",
        R"({"entries": {"a": {"int": 1}}})",
        R"({"format": "1", "entries": {"a": {"int": 1}}})",
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        // The folder is emptied for each case so that the copy gets the plain ".corrupt" name;
        // with an older copy there it would be numbered.
        Files::DeleteDirectory(m_folder.Path());
        Files::CreateDirectories(m_folder.Path());
        WriteFile(content);
        LogCapture log;
        SettingsStore store(m_folder.Path());
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_TRUE(log.Contains(LogType::Warning, "unknown format"));
        store.SetInt("b", 2);
        store.Save();
        EXPECT_EQ(Files::ReadAllText(FilePath().string() + ".corrupt"), content);
    }
}

TEST_F(StoredSettingsTest, EachCorruptionKeepsItsOwnCopy)
{
    const std::string damaged[] = {"{\"format\": 1, \"entr", "\x01\x02", "[]"};
    for (const std::string& content : damaged) {
        // This overwrites the good file that the previous pass saved, so each new store meets
        // fresh damage.
        WriteFile(content);
        SettingsStore store(m_folder.Path());
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("a", 1);
        store.Save();
    }
    // The first copy has no number and the next ones count from 2, so no earlier copy is
    // overwritten.
    EXPECT_EQ(Files::ReadAllText(FilePath().string() + ".corrupt"), damaged[0]);
    EXPECT_EQ(Files::ReadAllText(FilePath().string() + ".corrupt-2"), damaged[1]);
    EXPECT_EQ(Files::ReadAllText(FilePath().string() + ".corrupt-3"), damaged[2]);
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("a"), 1);
}

TEST_F(StoredSettingsTest, SaveFailureThrowsTheStoreExceptionAndKeepsChangesPending)
{
    // A file where the folder should be: the settings cannot be written there.
    const fs::path blocked = m_folder.Path() / "blocked";
    ASSERT_TRUE(Files::WriteAllText(blocked, "x"));
    SettingsStore store(blocked);
    store.SetInt("a", 1);
    // The store's own Save reports failure by throwing, while Flush below returns false. In both
    // cases the values stay in memory and still count as unsaved.
    EXPECT_THROW(store.Save(), StoredSettingsException);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("a"), 1);

    // The capture starts after the throwing Save, so only what the flushes log is counted.
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    store.SetInt("b", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogType::Error), 1u) << "a run of failed writes is told once";

    // Once the way is clear, a later save writes the pending changes.
    ASSERT_TRUE(Files::Delete(blocked));
    // With the blocking file gone, the flush creates the folder and writes both a and b, though
    // they were set before different failed attempts.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(blocked).GetInt("a"), 1);
    EXPECT_EQ(SettingsStore(blocked).GetInt("b"), 2);
    ASSERT_TRUE(Files::Delete(blocked / SettingsStore::kFileName));
    // A folder under the settings file's name makes the next write fail again. The good write in
    // between ended the first run of failures, so this one is logged as new.
    ASSERT_TRUE(fs::create_directory(blocked / SettingsStore::kFileName));
    store.SetInt("c", 3);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogType::Error), 2u) << "a new failure after a good write is told again";
}

TEST_F(StoredSettingsTest, TheFacadesSaveNeverThrowsAndKeepsTheValueForTheNextSave)
{
    // A folder where the settings file should be, as a full disk would: nothing can be written.
    ASSERT_TRUE(fs::create_directory(FilePath()));
    StoredSettings::UseFolder(m_folder.Path());
    LogCapture log;
    StoredSettings::SetInt("LaunchCount", 4);
    // Unlike the store's Save, which throws, the facade turns the failure into a false result and
    // a log entry. The second failed save adds no further entry.
    EXPECT_FALSE(StoredSettings::Save());
    StoredSettings::SetInt("Muted", 1);
    EXPECT_NO_THROW(StoredSettings::Save());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_EQ(StoredSettings::GetInt("LaunchCount"), 4);

    // Removing the empty folder clears the way, and one save then writes the values from both
    // failed attempts.
    ASSERT_TRUE(fs::remove(FilePath()));
    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("LaunchCount"), 4);
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("Muted"), 1);
}

TEST_F(StoredSettingsTest, SimulatedFailuresThrowFromEveryOperation)
{
    SettingsStore store(m_folder.Path());
    store.SimulateFailures(true);
    EXPECT_THROW(store.GetFloat("f", 1.0f), StoredSettingsException);
    EXPECT_THROW(store.SetString("s", "x"), StoredSettingsException);
    EXPECT_THROW(store.HasKey("s"), StoredSettingsException);
    EXPECT_THROW(store.DeleteAll(), StoredSettingsException);
    EXPECT_THROW(store.Save(), StoredSettingsException);
    store.SimulateFailures(false);
    // The SetString that threw must not have stored anything, so the key is absent once failures
    // are switched off.
    EXPECT_FALSE(store.HasKey("s"));
}

TEST_F(StoredSettingsTest, ReloadDropsUnsavedChanges)
{
    SettingsStore store(m_folder.Path());
    store.SetInt("a", 1);
    store.Save();
    store.SetInt("a", 2);
    store.Reload();
    // Memory held 2 and the disk 1; reloading takes the disk's value and clears the unsaved mark.
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(StoredSettingsTest, FacadeUsesTheDataFolderAndFollowsItsChanges)
{
    Application::SetPersistentDataPath((m_folder.Path() / "first").string());
    StoredSettings::SetInt("TimesLaunched", 2);
    EXPECT_EQ(StoredSettings::Store().Folder(), m_folder.Path() / "first");

    // A new data folder: the old store's changes are written out and the new folder starts empty.
    Application::SetPersistentDataPath((m_folder.Path() / "second").string());
    EXPECT_EQ(StoredSettings::GetInt("TimesLaunched", 1), 1);
    // No save was called for this value, so it is on disk only because the change of folder wrote
    // it out.
    EXPECT_EQ(SettingsStore(m_folder.Path() / "first").GetInt("TimesLaunched"), 2);

    StoredSettings::SetString("playerId", "abc");
    // The flush comes before the reset, so the value can be read back from the second folder's
    // file, whose path is still set.
    EXPECT_TRUE(StoredSettings::Flush());
    StoredSettings::Reset();
    EXPECT_EQ(StoredSettings::GetString("playerId", "0"), "abc");
}

TEST_F(StoredSettingsTest, FacadePointedAtAFolder)
{
    StoredSettings::UseFolder(m_folder.Path());
    StoredSettings::SetFloat("volume", 0.5f);
    StoredSettings::Save();
    // 0.9 is never saved, so the reload must bring back 0.5.
    StoredSettings::SetFloat("volume", 0.9f);
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.5f);

    StoredSettings::DeleteAll();
    StoredSettings::Save();
    StoredSettings::UseFolder(m_folder.Path());
    EXPECT_FALSE(StoredSettings::HasKey("volume"));
}

namespace {

// Tests that need a running engine, with frames to step and a restart, use this fixture instead of
// a bare folder.
class StoredSettingsRuntimeTest : public Testing::EngineTest {};

} // namespace

TEST_F(StoredSettingsRuntimeTest, SettingsSurviveARuntimeRestart)
{
    StoredSettings::SetInt("TimesLaunched", StoredSettings::GetInt("TimesLaunched", 0) + 1);
    StoredSettings::SetString("playerId", "42");
    // Save is never called here, so the values survive only if the restart itself writes them.
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("TimesLaunched", 0), 1);
    EXPECT_EQ(StoredSettings::GetString("playerId", "0"), "42");
    EXPECT_TRUE(Files::Exists(DataDir() / "data" / SettingsStore::kFileName));
}

TEST_F(StoredSettingsTest, HeldSavesWriteOnceWhenReleased)
{
    SettingsStore store(m_folder.Path());
    store.SetInt("kept", 1);
    store.Save();
    // The baseline for the counts below, which rise by one for each write and not for each call to
    // Save.
    ASSERT_EQ(store.WritesMade(), 1);

    store.HoldWrites();
    store.SetInt("a", 1);
    store.Save();
    store.SetInt("a", 2);
    store.SetString("b", "x");
    store.Save();
    EXPECT_EQ(store.WritesMade(), 1) << "a held save does not write";
    // A separate store reads the disk, where the held change must not show yet.
    EXPECT_FALSE(SettingsStore(m_folder.Path()).HasKey("a"));
    EXPECT_TRUE(store.ReleaseWrites());
    EXPECT_EQ(store.WritesMade(), 2) << "the saves of the hold make one write";
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("a"), 2);
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetString("b"), "x");
    // The released write is a frame file of its own; once it is on the disk, the older ones go.
    store.WaitForSync();
    // The list is exact only after the wait, since older files are removed once the new one is
    // synced. The second write carries the suffix 2 and sits beside the file from the first save.
    EXPECT_EQ(Files::ListFiles(m_folder.Path()),
              (std::vector<std::string>{FilePath().string(), FilePath().string() + ".2"}));

    // A hold without a save writes nothing, and changes that were never saved stay in memory.
    store.HoldWrites();
    store.SetInt("unsaved", 3);
    // Releasing with nothing to write counts as success, and the write count stays at 2.
    EXPECT_TRUE(store.ReleaseWrites());
    EXPECT_EQ(store.WritesMade(), 2);
    EXPECT_FALSE(SettingsStore(m_folder.Path()).HasKey("unsaved"));

    // Flush writes at once, held or not, and leaves nothing for the release.
    store.HoldWrites();
    store.Save();
    // The flush makes the third write and takes the pending "unsaved" value with it. The release
    // that follows finds the held save already done, so the count stays at 3.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("unsaved"), 3);
    EXPECT_TRUE(store.ReleaseWrites());
    EXPECT_EQ(store.WritesMade(), 3);
    EXPECT_EQ(Files::ListFiles(m_folder.Path()), (std::vector<std::string>{FilePath().string()}))
        << "a durable write leaves the one file";

    // So does a flush with nothing new to write after a frame's write.
    store.HoldWrites();
    store.SetInt("a", 4);
    store.Save();
    store.ReleaseWrites();
    EXPECT_EQ(Files::ListFiles(m_folder.Path()).size(), 2u);
    // There are no new changes here, yet the flush still has work to do: it brings the frame
    // file's content back into the single settings file.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Files::ListFiles(m_folder.Path()), (std::vector<std::string>{FilePath().string()}));
    EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("a"), 4);
}

TEST_F(StoredSettingsTest, TheNewestSoundFileIsRead)
{
    // What a kill or a power cut can leave: frame files beside the file, the newest of them torn
    // or empty, or the file itself torn.
    const auto file = [](int generation, int value) {
        // Each file gets its own value for the key "a", so the number read back tells which file
        // was chosen.
        return "{\"format\": 1, \"generation\": " + std::to_string(generation) +
               ", \"entries\": {\"a\": {\"int\": " + std::to_string(value) + "}}}";
    };
    // One state of the folder and what must be read from it. An empty main means that no settings
    // file exists; each frame pairs the number in the file's name with its content.
    struct Case {
        const char* what;
        std::optional<std::string> main;
        std::vector<std::pair<int, std::string>> frames;
        int expected;
        // Whether the settings file itself is copied to ".corrupt"; a torn frame file alone causes
        // no such copy.
        bool keptAside;
    };
    // Cutting at 30 characters leaves {"format": 1, "generation": 7, so the number is still
    // legible but the entries are lost. A torn file must therefore lose despite its high
    // generation: with 5 whole, 6 whole and 7 torn, the value comes from 6. A file without a
    // generation ranks below generation 1.
    const Case cases[] = {
        {"the file is newer", file(7, 1), {{5, file(5, 2)}}, 1, false},
        {"a frame file is newer", file(5, 1), {{6, file(6, 2)}, {7, file(7, 3)}}, 3, false},
        {"the newest frame file is torn", file(5, 1), {{6, file(6, 2)}, {7, file(7, 3).substr(0, 30)}}, 2, false},
        {"the newest frame file is empty", file(5, 1), {{6, ""}}, 1, false},
        {"the file is torn", file(9, 1).substr(0, 30), {{3, file(3, 2)}}, 2, true},
        {"no file", std::nullopt, {{3, file(3, 2)}}, 2, false},
        {"a file without a generation",
         std::string("{\"format\": 1, \"entries\": {\"a\": {\"int\": 1}}}"),
         {{1, file(1, 2)}},
         2,
         false},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        if (c.main)
            WriteFile(*c.main);
        for (const auto& [generation, content] : c.frames)
            ASSERT_TRUE(Files::WriteAllText(FilePath().string() + "." + std::to_string(generation), content));
        LogCapture log;
        SettingsStore store(m_folder.Path());
        EXPECT_EQ(store.GetInt("a"), c.expected) << c.what;
        EXPECT_EQ(Files::Exists(FilePath().string() + ".corrupt"), c.keptAside) << c.what;
        // Falling back to an older sound file is not an error, even when the settings file is
        // torn.
        EXPECT_EQ(log.Count(LogType::Error), 0u) << c.what;

        // The next write, a frame's or not, outranks every file there.
        store.HoldWrites();
        // The new write must rank above the highest generation present. With a file of generation
        // 7, a write numbered 6 would be passed over and the old value read again. The held save
        // and the direct save after it are both checked.
        store.SetInt("a", 10);
        store.Save();
        store.ReleaseWrites();
        EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("a"), 10) << c.what;
        store.SetInt("a", 11);
        store.Save();
        EXPECT_EQ(SettingsStore(m_folder.Path()).GetInt("a"), 11) << c.what;
    }
}

TEST_F(StoredSettingsTest, AHeldSaveThatCannotBeWrittenFailsAtTheReleaseAndStaysPending)
{
    // A file where the folder should be: nothing can be written there.
    const fs::path blocked = m_folder.Path() / "blocked";
    ASSERT_TRUE(Files::WriteAllText(blocked, "x"));
    StoredSettings::UseFolder(blocked);
    LogCapture log;
    StoredSettings::BeginFrame();
    StoredSettings::SetInt("a", 1);
    // Inside a frame, Save returns true before anything has reached the disk, so a failure can
    // only be reported by EndFrame.
    EXPECT_TRUE(StoredSettings::Save()) << "the write waits for the frame's end";
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_FALSE(StoredSettings::EndFrame());
    EXPECT_EQ(log.Count(LogType::Error), 1u);

    ASSERT_TRUE(Files::Delete(blocked));
    StoredSettings::BeginFrame();
    // Nothing is set in this frame: the value from the failed frame is still pending, and this
    // save asks for it to be written.
    StoredSettings::Save();
    EXPECT_TRUE(StoredSettings::EndFrame());
    EXPECT_EQ(SettingsStore(blocked).GetInt("a"), 1);
}

TEST_F(StoredSettingsTest, AKillLeavesTheSettingsOfAFinishedFrame)
{
    // A child process saves each frame's number (and a text whose length follows it, so a torn
    // file would show) several times per frame, and reports each frame it finished; it is killed
    // at points spread over its first frames.
    const fs::path folder = m_folder.Path() / "killed";
    // The delay before the kill grows from 0.5 ms to 28 ms over the twelve passes, so kills land
    // at different stages of writing.
    for (int kill = 0; kill < 12; ++kill) {
        // Files from the previous pass would hold frames of another child and spoil the
        // comparison.
        fs::remove_all(folder);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it loops until it is killed, or ends through _exit,
        // which skips the destructors and exit handlers copied from the parent by the fork.
        if (child == 0) {
            ::close(pipe[0]);
            StoredSettings::UseFolder(folder);
            for (int frame = 0;; ++frame) {
                StoredSettings::BeginFrame();
                for (int save = 0; save < 3; ++save) {
                    StoredSettings::SetInt("frame", frame);
                    // The length follows from the frame number: frame 100 gives 3 * 50 = 150
                    // characters, and the longest text is 96 * 50 = 4800.
                    StoredSettings::SetString("text", std::string(static_cast<size_t>(frame % 97) * 50, 'x'));
                    StoredSettings::Save();
                }
                StoredSettings::EndFrame();
                // The report is sent only after EndFrame has returned, so each number in the pipe
                // stands for a frame whose write is over.
                if (::write(pipe[1], &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame))
                    ::_exit(1);
            }
        }
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + kill * 2500));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int finished = -1;
        // Numbers left in the pipe can still be read after the child's death. The loop ends at end
        // of file, which comes only because the parent has closed its own writing end; otherwise
        // read would block forever.
        for (int frame = 0; ::read(pipe[0], &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);)
            finished = frame;
        ::close(pipe[0]);
        // The child was killed before it reported a frame, so there is nothing to compare with.
        if (finished < 0)
            continue;

        LogCapture log;
        SettingsStore store(folder);
        const int saved = store.GetInt("frame", -1);
        // One frame more than reported is also right: the kill can fall between the write in
        // EndFrame and the report through the pipe.
        EXPECT_TRUE(saved == finished || saved == finished + 1)
            << "kill " << kill << ": the file holds frame " << saved << ", the last finished frame is " << finished;
        // The text's length must match the frame number read beside it, which shows that both come
        // from the same write.
        EXPECT_EQ(store.GetString("text").size(), static_cast<size_t>(saved % 97) * 50) << "kill " << kill;
        EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u) << "kill " << kill;
    }
}

TEST_F(StoredSettingsRuntimeTest, AFrameWritesItsSavesOnceAtItsEnd)
{
    const fs::path file = DataDir() / "data" / SettingsStore::kFileName;
    // The hooks capture these variables by reference, so the test steers each step by changing
    // them beforehand.
    int saves = 0;
    bool pause = false;
    std::string seenInFrame;
    Runtime().AddFrameHook(FramePhase::AfterRoutines, [&] {
        for (int i = 0; i < saves; ++i) {
            StoredSettings::SetInt("count", StoredSettings::GetInt("count") + 1);
            EXPECT_TRUE(StoredSettings::Save());
        }
        if (pause)
            Runtime().SendApplicationPause(true);
        // Assigning here drops the text of the previous frame, and the hook at the frame's end
        // appends to it. After a step, the string holds what the file showed at both points of
        // that frame.
        seenInFrame = Files::ReadAllText(file).value_or("");
    });
    Runtime().AddFrameHook(FramePhase::FrameEnd, [&] {
        if (auto text = Files::ReadAllText(file))
            seenInFrame.append(*text);
    });

    // Outside a frame a save writes at once.
    StoredSettings::SetInt("count", 0);
    StoredSettings::Save();
    const int before = StoredSettings::Store().WritesMade();
    // The save outside a frame has made one write, and the later counts are measured from it.
    ASSERT_EQ(before, 1);

    saves = 3;
    Step();
    // Three saves raised the count from 0 to 3 but cost a single write.
    EXPECT_EQ(StoredSettings::Store().WritesMade(), before + 1);
    EXPECT_EQ(SettingsStore(DataDir() / "data").GetInt("count"), 3);
    EXPECT_EQ(seenInFrame.find("3"), std::string::npos) << "nothing is written before the frame ends";

    saves = 0;
    Step(2);
    EXPECT_EQ(StoredSettings::Store().WritesMade(), before + 1) << "a frame that saves nothing writes nothing";

    // A pause writes what the frame saved so far at once.
    saves = 1;
    pause = true;
    Step();
    EXPECT_EQ(SettingsStore(DataDir() / "data").GetInt("count"), 4);
    // The hook reads the file right after the pause, so the 4 must already be on disk while the
    // frame is still running.
    EXPECT_NE(seenInFrame.find("4"), std::string::npos);
    // The pause made this frame's only write; the frame's end found nothing left to save.
    EXPECT_EQ(StoredSettings::Store().WritesMade(), before + 2);
}
