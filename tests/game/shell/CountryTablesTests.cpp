// The built-in ISO 3166 table, the game's country list with the player's recorded country and the
// special-country draw, the device country, and the saved country scores with their positions.

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "game/shell/ISO3166.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppCommonAndroid.h"
#include "tests/game/shell/RankFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

namespace {

TEST(ISO3166, LooksUpTheExactAlpha2CodeAndKeepsTheGamesNames)
{
    const ISO3166Country* gb = ISO3166::FromAlpha2("GB");
    ASSERT_NE(gb, nullptr);
    EXPECT_EQ(gb->Name(), "United Kingdom");
    EXPECT_EQ(gb->Alpha3(), "GBR");
    EXPECT_EQ(gb->NumericCode(), 826);
    // The lookup is case-sensitive, so callers that hold a lower-case code have to convert it
    // first.
    EXPECT_EQ(ISO3166::FromAlpha2("gb"), nullptr);
    EXPECT_EQ(ISO3166::FromAlpha2("XX"), nullptr);
    // Names are not unique: US and UM share one, and so do KP and KR. A name therefore can't serve
    // as a key back to a country; the codes can.
    const std::pair<const char*, const char*> names[] = {{"US", "USA"},
                                                         {"UM", "USA"},
                                                         {"KP", "Korea"},
                                                         {"KR", "Korea"},
                                                         {"CD", "Congo"},
                                                         {"SZ", "Swaziland"},
                                                         {"AF", "Afghanistan"},
                                                         {"CI", "Côte d'Ivoire"},
                                                         {"VN", "Viet Nam"},
                                                         {"PS", "Palestine, State of"},
                                                         {"FK", "Falkland Islands (Malvinas)"}};
    for (const auto& [code, name] : names) {
        const ISO3166Country* country = ISO3166::FromAlpha2(code);
        ASSERT_NE(country, nullptr) << code;
        EXPECT_EQ(country->Name(), name) << code;
    }
}

TEST(ISO3166, HoldsEveryCodeOnceInNameOrder)
{
    const auto& rows = ISO3166::Collection();
    // Fatal, because the lines below index into the rows.
    ASSERT_EQ(rows.size(), 249u);
    // Åland stands second, among the names in A. In UTF-8 its first letter starts with a byte
    // above the ASCII letters, so re-sorting the table by plain bytes would move it to the end.
    EXPECT_EQ(rows[1].Alpha2(), "AX");
    EXPECT_EQ(rows[1].Name(), "Åland Islands");
    EXPECT_EQ(rows[1].NumericCode(), 248);
    EXPECT_EQ(rows[0].NumericCode(), 4);
    // Sets drop duplicates, so a size of 249 after 249 inserts proves that no code occurs twice.
    // Names are left out because some are shared.
    std::set<std::string> alpha2, alpha3;
    std::set<int> numeric;
    for (const auto& row : rows) {
        alpha2.insert(row.Alpha2());
        alpha3.insert(row.Alpha3());
        numeric.insert(row.NumericCode());
    }
    EXPECT_EQ(alpha2.size(), 249u);
    EXPECT_EQ(alpha3.size(), 249u);
    EXPECT_EQ(numeric.size(), 249u);

    // Pairs of codes that stand next to each other, in this order.
    const std::pair<const char*, const char*> neighbours[] = {{"CR", "CI"}, {"CU", "CW"}, {"QA", "RE"}, {"CG", "CD"},
                                                              {"KP", "KR"}, {"GB", "US"}, {"US", "UM"}, {"UM", "UY"},
                                                              {"VG", "VI"}, {"SJ", "SZ"}};
    // A code that isn't found gives the row count, 249. A missing first code therefore can't pass,
    // as no position equals 250.
    auto position = [&rows](const char* code) {
        return std::find_if(rows.begin(), rows.end(), [code](const auto& row) { return row.Alpha2() == code; }) -
               rows.begin();
    };
    // The order does not follow the text of Name() everywhere: US and UM, both named USA, stand
    // between United Kingdom and the row of UY. Sorting the rows by their names would break these
    // pairs.
    for (const auto& [first, second] : neighbours)
        EXPECT_EQ(position(first) + 1, position(second)) << first << " then " << second;
}

// Fixture for the country list. Tests either use the shared Instance(), or write a list of their
// own and build a separate CountryJsonData over the same record.
class CountryJsonDataTest : public Testing::RankTest {
protected:
    // A country list of its own in a fresh assets folder.
    void UseCountryList(const std::string& json)
    {
        ASSERT_TRUE(Engine::Files::CreateDirectories(m_assets.Path() / "Resources"));
        ASSERT_TRUE(Engine::Files::WriteAllText(m_assets.Path() / "Resources" / "countryjson.json", json));
        // The path has to point at the new folder before a CountryJsonData is built, so tests call
        // this helper first and then construct their own object.
        Engine::Application::SetAssetsPath(m_assets.Path().string());
    }
    Testing::TempFolder m_assets;
};

TEST_F(CountryJsonDataTest, ANewPlayersCountryIsTheSecondEntryAndAChosenOneIsKept)
{
    // Indices count from zero, so 1 is the second entry, which is GB in the shipped list.
    EXPECT_EQ(record->GetInt("Record_Country_index"), 1);
    auto& countries = CountryJsonData::Instance();
    EXPECT_EQ(countries.RecordCountryIndex(), 1);
    EXPECT_EQ(countries.GetRecordCountryIcon(), "Flags/gb");
    EXPECT_EQ(countries.GetRecordCountryName(), "United Kingdom");
    EXPECT_EQ(countries.RecordCountryCode(), "GB");

    countries.SetRecordCountryIndex(5);
    // A second object over the same record reads 5 as well, so the choice lives in the record and
    // not in the object that set it.
    CountryJsonData again(record);
    EXPECT_EQ(again.RecordCountryIndex(), 5);
}

TEST_F(CountryJsonDataTest, TheShippedListHoldsEnoughFlagsForEveryLeaderboardGroup)
{
    auto& countries = CountryJsonData::Instance();
    // The smallest number of flags each group has to offer, not counting the player's own.
    const std::pair<EGroupType, size_t> least[] = {
        {EGroupType::A, 9}, {EGroupType::B, 20}, {EGroupType::C, 41}, {EGroupType::D, 30}};
    const std::string mine = countries.GetRecordCountryIcon();
    for (const auto& [group, count] : least) {
        const auto list = countries.GetCountryJsonInfoListByGroup(group);
        const bool hasMine = std::any_of(list.begin(), list.end(),
                                         [&mine](const CountryJsonInfo* info) { return info->IconPath() == mine; });
        // A group that holds the player's own flag needs one more, so that the number is still met
        // with that flag set aside. Group B, for example, needs 20 entries, or 21 if the player's
        // flag is among them.
        EXPECT_GE(list.size(), count + (hasMine ? 1 : 0)) << ToString(group);
    }
    ASSERT_NE(countries.GetDefaultJsonInfo(), nullptr);
    EXPECT_EQ(countries.GetDefaultJsonInfo()->IconPath(), "Flags/us");
}

TEST_F(CountryJsonDataTest, ReadsTheListInFileOrderAndSkipsWhatIsNoEntry)
{
    UseCountryList(R"([{"code": "FR", "en": "France", "cn": "法国", "group": "B"}, null,
                       {"en": "Nowhere", "group": "A"}, {"code": "FR", "en": "Again", "group": "C"},
                       {"code": "JP", "en": "Japan", "cn": "日本", "group": "B"}])");
    CountryJsonData countries(record);
    // Of five elements two remain: the null, the entry without a code and the second FR are
    // dropped. Indices count only what is kept, so JP has index 1 although it stands last in the
    // file.
    ASSERT_EQ(countries.GetCountryCount(), 2);
    EXPECT_EQ(countries.GetCountryIcon(0), "Flags/fr");
    // For a repeated code the first entry wins, so the name is France and not Again.
    EXPECT_EQ(countries.GetCountryInfoByCode("FR")->En(), "France");
    EXPECT_EQ(countries.GetCountryInfoByIndex(1)->Cn(), "日本");
    EXPECT_EQ(countries.CountryCodeToIndex("JP"), 1);
    EXPECT_EQ(countries.CountryCodeToIndex("FR"), 0);
    // An unknown code gives 0, the same as FR, the real first entry. A caller can't tell the two
    // apart from the index alone.
    EXPECT_EQ(countries.CountryCodeToIndex("XX"), 0);
    EXPECT_EQ(countries.CountryIconNameToIndex("Flags/jp"), 1);
    EXPECT_EQ(countries.GetCountryIcon("JP"), "Flags/jp");
    // An index outside the list gives null here, while the name lookup below answers with empty
    // text.
    EXPECT_EQ(countries.GetCountryInfoByIndex(-1), nullptr);
    EXPECT_EQ(countries.GetCountryInfoByIndex(2), nullptr);
    EXPECT_EQ(countries.GetCountryName(7), "");
    EXPECT_EQ(countries.GetCountryJsonInfoListByGroup(EGroupType::B).size(), 2u);
    // The only entry of group A has no code, so it was never taken in and its group stays empty.
    EXPECT_EQ(countries.GetCountryJsonInfoListByGroup(EGroupType::A).size(), 0u);
    // The default is the US entry in the shipped list, and this list has none, so callers have to
    // expect null.
    EXPECT_EQ(countries.GetDefaultJsonInfo(), nullptr);
}

TEST_F(CountryJsonDataTest, AMissingOrBrokenListLeavesNoCountries)
{
    // An empty file, an object in place of the array and an empty array all end the same way, with
    // no entries.
    for (const char* text : {"", "{\"code\": \"FR\"}", "[]"}) {
        SCOPED_TRACE(text);
        UseCountryList(text);
        CountryJsonData countries(record);
        EXPECT_EQ(countries.GetCountryCount(), 0);
        // On an empty list 0 is not a valid entry, so an index from here may be used only after a
        // look at the count. The icon getter below answers with empty text in that case.
        EXPECT_EQ(countries.GetRandomCountryIndex(), 0);
        EXPECT_EQ(countries.GetRandomCountryIcon(), "");
        // The record still holds an index, but no entry stands behind it.
        EXPECT_EQ(countries.GetRecordCountryIcon(), "");
        EXPECT_EQ(countries.CountryIconNameToIndex("Flags/fr"), 0);
    }
}

TEST_F(CountryJsonDataTest, ANewIndexTellsTheSignalAndEverySetSaves)
{
    auto& countries = CountryJsonData::Instance();
    int told = 0;
    countries.CountryChangeSignal.AddListener([&told] { ++told; });
    // Earlier steps may have written this state already, so the test compares with a starting
    // count instead of a fixed number.
    const int before = Writes("GameRecordState");
    // Index 1 is what a new player already has, so the listener stays quiet, yet the set is still
    // saved.
    countries.SetRecordCountryIndex(1);
    EXPECT_EQ(told, 0);
    countries.SetRecordCountryIndex(3);
    EXPECT_EQ(told, 1);
    // Two sets make two writes, the unchanged one included.
    EXPECT_EQ(Writes("GameRecordState"), before + 2);
    EXPECT_EQ(countries.RecordCountryIndex(), 3);
}

TEST_F(CountryJsonDataTest, SpecialCountriesAreDrawnWithoutReplacement)
{
    auto& countries = CountryJsonData::Instance();
    EXPECT_EQ(countries.GetSpecialCountry(), ""); // never built
    countries.SetRecordCountryIndex(countries.CountryCodeToIndex("US"));
    // The draw is built from the country recorded at this moment, so the index has to be set
    // before this call and the call repeated after a change.
    countries.InitSpecialCountry();
    std::vector<std::string> drawn;
    for (int i = 0; i < 15; ++i)
        drawn.push_back(countries.GetSpecialCountry());
    // Fifteen draws use everything up: three flags twice and nine once. The sixteenth gives empty
    // text, so a caller has to handle that.
    EXPECT_EQ(countries.GetSpecialCountry(), "");
    EXPECT_THAT(drawn, UnorderedElementsAreArray({"Flags/us", "Flags/us", "Flags/ru", "Flags/ru", "Flags/br",
                                                  "Flags/br", "Flags/ca", "Flags/cn", "Flags/fr", "Flags/de",
                                                  "Flags/jp", "Flags/ro", "Flags/hu", "Flags/bg", "Flags/il"}));

    countries.SetRecordCountryIndex(countries.CountryCodeToIndex("GB"));
    countries.InitSpecialCountry();
    // Every slot is overwritten, so nothing from the first round can reach the counts below.
    for (int i = 0; i < 15; ++i)
        drawn[static_cast<size_t>(i)] = countries.GetSpecialCountry();
    // GB is not among the flags of the first round, so as the player's country it comes in once,
    // and il is no longer drawn. US was there already and added nothing.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Flags/gb"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Flags/il"), 0);
}

TEST(GameCountryTool, TakesTheRegionOfTheDeviceLanguage)
{
    // The region is the part after the first underscore, and it counts only with two letters,
    // given back in lower case. So sr_RS_Latn gives rs, while 419, an empty part and the single B
    // fall back to us.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "br"}, {"en_US", "us"}, {"zh_CN", "cn"}, {"de_de", "de"}, {"es_419", "us"},
        {"en", "us"},    {"fr_", "us"},   {"x_B", "us"},   {"", "us"},      {"sr_RS_Latn", "rs"}};
    using Platform::Native::AndroidBridge;
    // The platform is global to the process, so it is remembered here and put back at the end for
    // the tests that follow.
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Quorvane::WeppCommonAndroid::Reset();
    for (const auto& [language, country] : cases) {
        // The language is changed without a reset in between, so each pass also shows that the
        // country is worked out afresh and not remembered from the case before.
        AndroidBridge::SetDeviceLanguage(language);
        EXPECT_EQ(GameCountryTool::Instance().GetAndroidCountry(), country) << language;
        EXPECT_EQ(GameCountryTool::Instance().GetCountrySimpleName(), country) << language;
    }

    // Without the studio's plug-in the language is the default "en-US", which has no region part.
    AndroidBridge::SetDeviceLanguage("pt_BR");
    Quorvane::WeppCommonAndroid::Reset();
    AndroidBridge::SetHasStudioPlugin(false);
    // The device language set above would give br, so us can only come from the default.
    EXPECT_EQ(GameCountryTool::Instance().GetCountrySimpleName(), "us");

    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    AndroidBridge::Reset();
    // Set after the reset, so that the reset can't undo it. With pt_BR in place, the result us
    // shows that the device language is not used on this platform.
    AndroidBridge::SetDeviceLanguage("pt_BR");
    EXPECT_EQ(GameCountryTool::Instance().GetCountrySimpleName(), "us"); // not on Android
    // The checks above are EXPECTs, which don't end the test, so this clean-up also runs after one
    // of them has failed.
    AndroidBridge::Reset();
    Quorvane::WeppCommonAndroid::Reset();
    Engine::Application::SetPlatform(platform);
}

class CountryScoreTest : public Testing::RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        // Fetched after the base set-up, which has to be done before a model can be asked for.
        scores = Get<GameCountryScoreStateModel>();
    }
    // The flag goes into both name fields, so these tests can't show which of the two a lookup
    // compares.
    static CountryData Score(const std::string& flag, int score) { return {flag, flag, score, false}; }
    std::shared_ptr<GameCountryScoreStateModel> scores;
};

TEST_F(CountryScoreTest, AddsToEveryEntryOfTheFlagAndSavesEachChange)
{
    scores->SetCountryDataList({Score("Flags/us", 1), Score("Flags/fr", 2), Score("Flags/us", 3)});
    // Counted after the list is set, so a write made by that call is not part of the difference.
    const int before = Writes("GameCountryScoreState");
    scores->AddCountryData("Flags/us", 5);
    // One call makes two writes, because the flag has two entries and each change is saved by
    // itself.
    EXPECT_EQ(Writes("GameCountryScoreState"), before + 2);
    scores->AddCountryData("Flags/xx", 5);
    // An unknown flag changes nothing: no entry is added and nothing is saved.
    EXPECT_EQ(Writes("GameCountryScoreState"), before + 2);
    std::vector<int> values;
    for (const auto& data : scores->CountryDataList())
        values.push_back(data.score);
    // Both us entries grow by 5, from 1 to 6 and from 3 to 8, and fr keeps its 2.
    EXPECT_THAT(values, ElementsAre(6, 2, 8));
    EXPECT_THAT(
        StoredState("GameCountryScoreState"),
        ::testing::HasSubstr(R"({"countryName":"Flags/us","countrySimpleName":"Flags/us","score":6,"isMy":false})"));
}

TEST_F(CountryScoreTest, SortsStablyAndFindsThePlayersPosition)
{
    CountryScoreDataTool tool(scores, record);
    tool.CheckLevel();
    // 8 is the value the tool starts with.
    EXPECT_EQ(tool.curCountryIndex, 8); // an empty list keeps it

    // The scores are out of order, and c and i tie at 328. After sorting from high to low, c must
    // still stand before i.
    scores->SetCountryDataList({Score("Flags/a", 311), Score("Flags/b", 363), Score("Flags/c", 328),
                                Score("Flags/d", 359), Score("Flags/e", 316), Score("Flags/f", 346),
                                Score("Flags/g", 322), Score("Flags/h", 336), Score("Flags/i", 328)});
    tool.SortCountryDataList();
    std::vector<std::string> order;
    for (const auto& data : scores->CountryDataList())
        order.push_back(data.countrySimpleName);
    EXPECT_THAT(order, ElementsAre("Flags/b", "Flags/d", "Flags/f", "Flags/h", "Flags/c", "Flags/i", "Flags/g",
                                   "Flags/e", "Flags/a"));
    // CheckLevel takes the list as it stands, so it comes after the sort; the second list below is
    // already written from high to low.
    tool.CheckLevel();
    // Positions count from one. The first score below the player's is 311, the ninth entry here
    // and the eighth in the shorter list below, which gives 9 and then 8.
    EXPECT_EQ(tool.curCountryIndex, 9);

    scores->SetCountryDataList({Score("Flags/a", 363), Score("Flags/b", 359), Score("Flags/c", 346),
                                Score("Flags/d", 336), Score("Flags/e", 328), Score("Flags/f", 322),
                                Score("Flags/g", 316), Score("Flags/h", 311)});
    tool.CheckLevel();
    EXPECT_EQ(tool.curCountryIndex, 8);
    // 100 is lower than every score in the list, the smallest being 311, so there is no entry to
    // take a position from.
    record->SetCountryScore(100);
    tool.CheckLevel();
    EXPECT_EQ(tool.curCountryIndex, 8); // none below: unchanged
}

} // namespace
