// The localization tables: the table and its " Mobile" rows, the key/value fall-backs, merging,
// formatting, and the second entry point's own rules. Files come from a load function over a
// map; the stored settings live in the fixture's fresh data folder.

#include "engine/settings/StoredSettings.h"
#include "studio/core/WeppLocalization.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

using Quorvane::GameLocalization;
using Quorvane::Localization::WeppLocalization;
using ::testing::ElementsAre;

namespace {

// Covers loading, choosing and reading the texts of WeppLocalization, and then how
// GameLocalization differs from it. A first Get loads the table by itself and selects the stored
// language or English. Without a table, a key/value file named after the language serves, then the
// English one. Both classes are static, so the fixture resets them around each test and feeds
// WeppLocalization from m_files. This small table is shared by several tests; its " Mobile" row is
// what makes "title" answer "Hi".
const char* const TitleTable = "KEY,language_en,language_ja\n"
                               "title,Hello,こんにちは\n"
                               "title Mobile,Hi,やあ\n";

class WeppLocalizationTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        WeppLocalization::Reset();
        GameLocalization::Reset();
        WeppLocalization::SetLoadFunction([this](const std::string& path) { return Load(path); });
    }
    void TearDown() override
    {
        WeppLocalization::Reset();
        GameLocalization::Reset();
        EngineTest::TearDown();
    }

    std::vector<uint8_t> Load(const std::string& path)
    {
        // Records each path in the order asked, found or not, so a test can check the sequence of
        // fall-backs.
        m_loaded.push_back(path);
        auto found = m_files.find(path);
        // A path that is not in the map gives empty bytes, which the loaders take as no such file.
        return found == m_files.end() ? std::vector<uint8_t>{}
                                      : std::vector<uint8_t>(found->second.begin(), found->second.end());
    }
    static std::string Stored() { return Engine::StoredSettings::GetString("Language", "<none>"); }

    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_loaded;
};

} // namespace

TEST_F(WeppLocalizationTest, TheMobileRowWinsAndAMissingKeyAnswersWithItself)
{
    m_files["GameLocalization"] = TitleTable;
    // Nothing has been loaded explicitly: this first Get loads the table and selects English,
    // which is also stored, as the lines below show.
    EXPECT_EQ(WeppLocalization::Get("title"), "Hi");
    EXPECT_EQ(WeppLocalization::Get("nokey"), "nokey");
    EXPECT_EQ(WeppLocalization::language(), "language_en");
    EXPECT_EQ(Stored(), "language_en");
    EXPECT_THAT(WeppLocalization::knownLanguages(), ElementsAre("language_en", "language_ja"));
    EXPECT_TRUE(WeppLocalization::Exists("title"));
    EXPECT_FALSE(WeppLocalization::Exists("nokey"));
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u);
}

TEST_F(WeppLocalizationTest, TheStoredLanguageSelectsItsColumnAndShortRowsAnswerWithTheKey)
{
    m_files["GameLocalization"] = "KEY,language_en,language_ja\n"
                                  "title,Hello,こんにちは\n"
                                  "title Mobile,Hi\n"
                                  "only_en,English\n"
                                  "blank,,\"\"\n";
    // Has to be stored before the first Get, which is when the language is picked.
    Engine::StoredSettings::SetString("Language", "language_ja");
    // A cell that is absent and one that is empty differ: "only_en" ends before the Japanese
    // column and answers with its key, while "blank" has a quoted empty text there and answers
    // with that. The header is kept as a row of its own, so "KEY" gives the column's name.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"title", "こんにちは"}, // the mobile row lacks the column: the key's own row answers
        {"only_en", "only_en"},
        {"blank", ""},
        {"KEY", "language_ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeppLocalization::Get(c.key), c.text) << c.key;
}

TEST_F(WeppLocalizationTest, WithoutTheTableTheLanguageFileThenTheEnglishFileServes)
{
    m_files["language_fr"] = "title = Bonjour\ntitle Mobile = Salut\n";
    m_files["language_en"] = "title = Hello\n";

    WeppLocalization::SetLanguage("language_fr");
    EXPECT_EQ(WeppLocalization::Get("title"), "Salut");
    // A key/value file holds one language, so the list shrinks to that one.
    EXPECT_THAT(WeppLocalization::knownLanguages(), ElementsAre("language_fr"));
    EXPECT_EQ(Stored(), "language_fr");

    WeppLocalization::Reset();
    WeppLocalization::SetLoadFunction([this](const std::string& path) { return Load(path); });
    // Forgets the paths asked for French, so the list checked below starts with this setting.
    m_loaded.clear();
    WeppLocalization::SetLanguage("language_de");
    EXPECT_EQ(WeppLocalization::Get("title"), "Hello");
    // The table is tried first, then the language's own file, and the English file only after
    // both.
    EXPECT_THAT(m_loaded, ElementsAre("GameLocalization", "language_de", "language_en"));
}

TEST_F(WeppLocalizationTest, ATableWithoutTheLanguageGivesKeysUntilTheNextSettingLoadsItsFile)
{
    m_files["GameLocalization"] = TitleTable;
    m_files["language_fr"] = "title = Bonjour\n";

    WeppLocalization::SetLanguage("language_fr");
    // The table was found but has no French column, and the setting does not go on to the French
    // file at this point. The language still counts as set.
    EXPECT_FALSE(WeppLocalization::IsDictionaryLoaded());
    EXPECT_TRUE(WeppLocalization::localizationHasBeenSet());
    // Get does not start another load once the language has been set, so the key comes back
    // although a French file exists.
    EXPECT_EQ(WeppLocalization::Get("title"), "title");

    // Both tables are empty now, so the same name is set again, from its key/value file.
    WeppLocalization::SetLanguage("language_fr");
    EXPECT_EQ(WeppLocalization::Get("title"), "Bonjour");
}

TEST_F(WeppLocalizationTest, AnEmptyNameThatCannotBeSelectedForgetsTheStoredLanguage)
{
    Engine::StoredSettings::SetString("Language", "language_ja");
    // There are no files at all here, so nothing can be selected; for an empty name that also
    // removes the stored entry instead of leaving Japanese.
    EXPECT_FALSE(WeppLocalization::LoadAndSelect(""));
    EXPECT_EQ(Stored(), "<none>");
}

TEST_F(WeppLocalizationTest, MergingKeepsRowsOnlyWhenTheColumnsMatchAndWarnsOnlyWhenNot)
{
    m_files["GameLocalization"] = TitleTable;
    // Also performs the load, so the merges below have a table to add to.
    ASSERT_EQ(WeppLocalization::Get("title"), "Hi");

    // The same header as the loaded table, so its rows are kept: "title" stays, "title Mobile"
    // changes from Hi to Hey and "extra" is new. Replacing a row from an earlier table logs no
    // warning.
    const std::string same = "KEY,language_en,language_ja\ntitle Mobile,Hey,やあ\nextra,More,もっと\n";
    EXPECT_TRUE(WeppLocalization::LoadCSV(std::vector<uint8_t>(same.begin(), same.end()), true));
    WeppLocalization::SelectLanguage("language_en");
    EXPECT_EQ(WeppLocalization::Get("title"), "Hey");
    EXPECT_EQ(WeppLocalization::Get("extra"), "More");
    EXPECT_EQ(WeppLocalization::dictionary().count("title"), 1u);
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u);

    // One language instead of two, so the earlier rows no longer fit and are dropped. "extra"
    // stands twice within this table: the later row wins, and that repeat is what the single
    // warning is about.
    const std::string other = "KEY,language_en\nextra,Other\nextra,Last\n";
    EXPECT_TRUE(WeppLocalization::LoadCSV(std::vector<uint8_t>(other.begin(), other.end()), true));
    WeppLocalization::SelectLanguage("language_en");
    EXPECT_EQ(WeppLocalization::dictionary().count("title"), 0u);
    EXPECT_EQ(WeppLocalization::Get("extra"), "Last");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "Localization key 'extra' is already present"));
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 1u);
}

TEST_F(WeppLocalizationTest, RowsWithoutTextsAndHeadersWithoutLanguagesAreRefused)
{
    // A header with only the key column offers no language, so the load is refused even though a
    // row follows.
    const std::string noLanguages = "KEY\nrow,text\n";
    EXPECT_FALSE(WeppLocalization::LoadCSV(std::vector<uint8_t>(noLanguages.begin(), noLanguages.end())));
    EXPECT_FALSE(WeppLocalization::LoadCSV(std::vector<uint8_t>{}));

    // "lonely" has no text and the next row has no key; both are skipped without failing the load.
    const std::string sparse = "KEY,language_en\nlonely\n,no key\nkept,yes\n";
    EXPECT_TRUE(WeppLocalization::LoadCSV(std::vector<uint8_t>(sparse.begin(), sparse.end())));
    EXPECT_EQ(WeppLocalization::dictionary().size(), 2u); // "KEY" and "kept"
}

TEST_F(WeppLocalizationTest, ADamagedTableIsToldInOneWarningNamingTheTable)
{
    struct Case {
        const char* name;
        std::string text;
        const char* warning;
    };
    // The second text contains a zero byte, so its length of 26 is given explicitly: 22 characters
    // up to the comma and 4 bytes after it. In the third, the unquoted comma in "Hi, there" splits
    // the row into 3 columns where the header has 2, and the header counts as row 1.
    const Case cases[] = {
        {"cut inside its last row", "KEY,language_en,language_ja\ntitle,Hello,こん", "] stops inside its last row"},
        {"no text", std::string("KEY,language_en\ntitle,\0\x01\xff\xfe", 26), "] is not UTF-8 text"},
        {"a row with more columns than languages", "KEY,language_en\ntitle,Hi, there\n",
         "] row 2 [title] has 3 columns of 2"},
        {"no languages", "\x89PNG garbage\n", "] has no header of keys and languages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        // The result is ignored because only the warning is under test.
        WeppLocalization::LoadCSV(std::vector<uint8_t>(c.text.begin(), c.text.end()));
        const auto warnings = Log().Messages(Engine::LogType::Warning);
        // Exactly one warning per table, however much is wrong with it; front() below also needs
        // the list not to be empty.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings.front(), ::testing::HasSubstr(std::string("[GameLocalization") + c.warning));
    }
    // Rows with fewer texts than languages are the table's own way to leave a language without one.
    Log().Clear();
    const std::string sparse = "KEY,language_en,language_ja\ntitle,Hello\n";
    EXPECT_TRUE(WeppLocalization::LoadCSV(std::vector<uint8_t>(sparse.begin(), sparse.end())));
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u);
}

TEST_F(WeppLocalizationTest, FormatFillsNumberedPlaceholdersAndKeepsFaultyOnes)
{
    m_files["GameLocalization"] = "KEY,language_en\nlevel,Level {0} of {1} {{max}}\nodd,{1} and {x\n";
    // Doubled braces stand for single ones, so {{max}} is printed as {max} and is not taken for a
    // placeholder.
    EXPECT_EQ(WeppLocalization::Format("level", 3, "ten"), "Level 3 of ten {max}");
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u);
    // {1} asks for a second argument where only one is given, and {x is never closed. Both stay as
    // written, and together they cost one warning.
    EXPECT_EQ(WeppLocalization::Format("odd", 1), "{1} and {x");
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 1u);
}

TEST_F(WeppLocalizationTest, TheSecondEntryPointLoadsItsOwnTablesAndAnswersFromTheFirst)
{
    m_files["GameLocalization"] = TitleTable;
    // GameLocalization has a load function of its own, which here knows nothing but an English
    // key/value file.
    GameLocalization::SetLoadFunction([](const std::string& path) {
        const std::string english = "own = Own\n";
        return path == "language_en" ? std::vector<uint8_t>(english.begin(), english.end()) : std::vector<uint8_t>{};
    });

    // Without a table or a French file the setting falls back to English; loading a missing
    // key/value file has no fall-back of its own.
    GameLocalization::SetLanguage("language_fr");
    EXPECT_EQ(GameLocalization::language(), "language_en");
    EXPECT_TRUE(GameLocalization::localizationHasBeenSet());
    EXPECT_TRUE(GameLocalization::Exists("own"));
    EXPECT_FALSE(GameLocalization::LoadDictionary("language_fr"));

    // Exists looks in the second class's own tables but Get answers from the first's: "title" is
    // found although it was never loaded here, and "own" exists yet comes back as its key.
    EXPECT_EQ(GameLocalization::Get("title"), "Hi");
    EXPECT_EQ(GameLocalization::Get("own"), "own");
    EXPECT_FALSE(WeppLocalization::Exists("own"));
}

TEST_F(WeppLocalizationTest, TheBuiltInTableShipsTheCoverTitleInEveryLanguage)
{
    // Without a load function the built-in table is used.
    WeppLocalization::SetLoadFunction(nullptr);
    EXPECT_EQ(WeppLocalization::Get("txt_cover_title"), "Dress Up Date");
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u) << "the shipped table reads whole";
    EXPECT_EQ(WeppLocalization::knownLanguages().size(), 11u);
    for (const std::string& language : WeppLocalization::knownLanguages()) {
        ASSERT_TRUE(WeppLocalization::SelectLanguage(language));
        // A language without a text answers with the key, so an answer that differs from it shows
        // that the cell is there.
        EXPECT_NE(WeppLocalization::Get("txt_cover_title"), "txt_cover_title") << language;
    }
}
