// The simulated leaderboard's data: the record's two 50-row lists, the view state's position, its
// score spreading and country drawing, the static tables, and the time record's five-minute tick.

#include "engine/scene/SceneObject.h"
#include "game/model/record/RankData.h"
#include "tests/game/shell/RankFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

using namespace Game;
using ::testing::ElementsAre;

namespace {

class RankDataTest : public Testing::RankTest {
protected:
    // The pointer leads into the caller's vector, so keep that vector in a named local for as long
    // as the row is used. A list without an own row gives nullptr, which the tests assert against
    // before they read through it.
    static const RankCharacterData* Player(const std::vector<RankCharacterData>& rows)
    {
        auto found = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.isMy; });
        return found == rows.end() ? nullptr : &*found;
    }
    // Sets both fan counts: the current one last, the one before it as the last fans.
    void Fans(int last, int current)
    {
        // The order matters: the second call moves the value of the first one into the last fans.
        // Fans(5000, 6000) leaves 5000 as the last count and 6000 as the current one.
        record->SetCharacterFans(last);
        record->SetCharacterFans(current);
    }
};

// A default row already names a head and a flag, so one that nobody filled still has image paths.
// The flag is changed before cloning, because a clone that merely took the defaults would
// otherwise pass.
TEST(RankCharacterData, ANewRowAndItsCopy)
{
    RankCharacterData row;
    EXPECT_EQ(row.Level, 0);
    EXPECT_EQ(row.Name, "");
    EXPECT_FALSE(row.isMy);
    EXPECT_EQ(row.avatarImage, "50head/role_1");
    EXPECT_EQ(row.countrySimpleName, "Flags/ad");
    EXPECT_EQ(row.fansNum, 0);
    row.countrySimpleName = "Flags/fr";
    EXPECT_EQ(row.Clone().countrySimpleName, "Flags/fr");
}

// The list is placed by the last fans, while CharacterCurIndex is worked out from the current
// ones. For 5000 -> 6000, rival 23 has 5040 and rival 24 has 4860, so the row stands at 24. Rival
// 17 has 6120 and rival 18 has 5940, so the current position is 18.
TEST_F(RankDataTest, TheLastRankListPlacesThePlayerByTheLastFans)
{
    // characterLastIndex is the position stored in the record. The changed flag compares it with
    // curIndex, not with playerLevel: in the third case the row stands at 24, but stored 18 equals
    // current 18, so nothing has changed.
    struct Case {
        int last, current, characterLastIndex;
        int playerLevel, curIndex;
        bool changed;
    };
    // The last case covers a tie: 9000 equals the fans of the rival at level 1, and the player
    // goes below that rival to 2. The current 9500 beats every rival, hence position 1.
    const Case cases[] = {
        {0, 0, 50, 50, 50, false},
        {5000, 5000, 50, 24, 24, true},
        {5000, 6000, 18, 24, 18, false},
        {9000, 9500, 50, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " -> " + std::to_string(c.current));
        Fans(c.last, c.current);
        // This must be stored before the list is asked for, since GetLastRankList also refreshes
        // the view state that is checked at the end of the loop.
        record->SetCharacterLastIndex(c.characterLastIndex);
        const auto rows = record->GetLastRankList();
        ASSERT_EQ(rows.size(), 50u);
        const RankCharacterData* player = Player(rows);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Level, c.playerLevel);
        // The row shows the current fans even though its place came from the last ones, so its
        // number need not fit between its neighbours.
        EXPECT_EQ(player->fansNum, c.current);
        EXPECT_EQ(player->Name, "Wepp");
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.isMy; }), 1);
        EXPECT_EQ(View().CharacterCurIndex, c.curIndex);
        EXPECT_EQ(View().isLevelChanged, c.changed);
    }
}

// The fans of a rival depend on its level alone: 9000 at level 1, then 180 fewer for each level,
// down to 180 at level 50.
TEST_F(RankDataTest, RivalRowsHaveFixedFansHeadsAndNamesFromTheTable)
{
    Fans(5000, 5000);
    const auto rows = record->GetLastRankList();
    const auto& names = RankPlayerNames();
    for (const auto& row : rows) {
        // The player's row carries the record's fans and name, so neither the formula nor the name
        // table applies to it.
        if (row.isMy)
            continue;
        SCOPED_TRACE(row.Level);
        EXPECT_EQ(row.fansNum, 9180 - 180 * row.Level);
        EXPECT_NE(std::find(names.begin(), names.end(), row.Name), names.end());
    }
    EXPECT_EQ(rows[0].avatarImage, "50head/01");
    EXPECT_EQ(rows[49].avatarImage, "50head/50");
    // Index 23 is level 24, the player's row. It takes the place of the rival with 4860 fans
    // instead of pushing the later rivals down a step.
    EXPECT_EQ(rows[23].fansNum, 5000);
    EXPECT_EQ(rows[24].fansNum, 9180 - 180 * 25); // the rivals below keep their own fans
}

// This list uses another scale than the last rank list: its 49 rivals run from 9640 down to 1000
// in steps of 180. The player is sorted in with 5000 and shown with 7000.
TEST_F(RankDataTest, TheRandomRankListSortsTheLastFansAndShowsTheCurrentOnes)
{
    Fans(5000, 7000);
    const auto rows = record->GetRandomRankList();
    ASSERT_EQ(rows.size(), 50u);
    // Levels are numbered after sorting, so they run from 1 to 50 without gaps, whatever place the
    // player took.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Level, static_cast<int>(i) + 1);
    const RankCharacterData* player = Player(rows);
    ASSERT_NE(player, nullptr);
    // A rival has 820 + 180 * k fans with k from 1 to 49. More than 5000 needs k of at least 24,
    // which leaves 26 rivals above the player.
    EXPECT_EQ(player->Level, 27); // 26 rivals have more than 5000
    EXPECT_EQ(player->fansNum, 7000);
    EXPECT_EQ(player->avatarImage, "50head/50");
    EXPECT_EQ(rows[0].fansNum, 180 * 49 + 820);
    EXPECT_EQ(rows[49].fansNum, 1000);
}

// The argument is 0 in both calls, yet the position goes from 50 to 24, so it comes from the
// record's fans and not from the number passed in.
TEST_F(RankDataTest, CalculateIndexTakesThePlayersBuiltPosition)
{
    View().CalculateIndex(0);
    EXPECT_EQ(View().CharacterCurIndex, 50);
    EXPECT_FALSE(View().isLevelChanged);
    Fans(5000, 5000);
    // The position is not followed live: after the fans change, CalculateIndex has to run again
    // before CharacterCurIndex is read.
    View().CalculateIndex(0);
    EXPECT_EQ(View().CharacterCurIndex, 24);
    EXPECT_TRUE(View().isLevelChanged);
}

// A flag that is already listed gets its scores summed in place, 3 + 4 = 7, and no second entry.
// Entries keep the order in which their flags first came.
TEST_F(RankDataTest, TestModeRecordsAddUpPerFlag)
{
    View().AddTestModeCountryList({"Flags/us", 3, "A"});
    View().AddTestModeCountryList({"Flags/fr", 1, "B"});
    View().AddTestModeCountryList({"Flags/us", 4, "A"});
    ASSERT_EQ(View().TestModeList.size(), 2u);
    EXPECT_EQ(View().TestModeList[0].extraScore, 7);
    EXPECT_EQ(View().TestModeList[1].flagName, "Flags/fr");
}

// The two neighbours gain 1 each, and two other rows, picked at random, gain the full 10. Only the
// neighbours can be checked by index; the rest is checked through the sorted gains.
TEST_F(RankDataTest, ScoresGoToTheNeighboursAndToOtherRandomRows)
{
    std::vector<RankCharacterData> rows(50);
    for (int i = 0; i < 50; ++i) {
        // Built by appending: g++ 12 at -O3 warns (-Wrestrict) about a literal put in front.
        std::string flag = "Flags/";
        rows[static_cast<size_t>(i)].countrySimpleName = flag.append(std::to_string(i));
        // All rows share one group, so each of them can be picked for the score, and the kept
        // records can be checked against a single class.
        rows[static_cast<size_t>(i)].countryGroup.assign(1, 'C');
        rows[static_cast<size_t>(i)].fansNum = 100;
    }
    // The neighbours are handed over as copies, so the rows to raise are found by content and not
    // by address. The flag is the one field that differs between rows, which is why each row gets
    // its own.
    const RankCharacterData below = rows[10];
    const RankCharacterData above = rows[12];
    View().AddScoreByGroup(rows, &below, &above, 10, 2);
    std::vector<int> gains;
    for (const auto& row : rows)
        if (row.fansNum != 100)
            gains.push_back(row.fansNum - 100);
    // Sorting takes the random choice out of the comparison: two gains of 1 and two of 10 must
    // remain, wherever they fell.
    std::sort(gains.begin(), gains.end());
    EXPECT_THAT(gains, ElementsAre(1, 1, 10, 10));
    EXPECT_EQ(rows[10].fansNum, 101);
    EXPECT_EQ(rows[12].fansNum, 101);
    ASSERT_EQ(View().TestModeList.size(), 4u);
    for (const auto& kept : View().TestModeList) {
        // The kept records hold the score that was asked for, 10, for the neighbours as well,
        // although their rows gained just 1.
        EXPECT_EQ(kept.extraScore, 10);
        EXPECT_EQ(kept.countryClass, "C");
    }

    // More rows asked than can gain: every other row gains once.
    std::vector<RankCharacterData> few(3);
    // The other two rows keep the same default flag, so this also shows that rows sharing a flag
    // each get their own gain. The missing second neighbour is passed as nullptr.
    few[0].countrySimpleName = "Flags/x";
    const RankCharacterData neighbour = few[0];
    View().AddScoreByGroup(few, &neighbour, nullptr, 5, 9);
    EXPECT_EQ(few[0].fansNum, 1);
    EXPECT_EQ(few[1].fansNum + few[2].fansNum, 5 + 5);
}

TEST_F(RankDataTest, EveryPositionGetsAFlagOfItsGroupButThePlayersOwn)
{
    // With no flag to leave out, all 100 positions are filled and the exact size can be asserted.
    record->SetData("Record_Country_index", -1); // a flag in none of the groups
    View().CreateCountryListByClass();
    const auto& flags = View().countrySimpleNameList;
    ASSERT_EQ(flags.size(), 100u);
    ASSERT_EQ(View().group.size(), 100u);
    EXPECT_EQ(std::set<std::string>(flags.begin(), flags.end()).size(), 100u);
    const auto& groups = RankData::Instance().GameCountryGroups;
    auto& countries = CountryJsonData::Instance();
    for (size_t p = 0; p < flags.size(); ++p) {
        // The group list runs parallel to the flag list, position by position, and follows the
        // order of the static group table.
        EXPECT_EQ(View().group[p], ToString(groups[p])) << p;
        // The flag is traced back through its index and country code to the country's own group,
        // so the check does not rest on the list that the view built itself.
        EXPECT_EQ(countries.GetCountryInfoByCode(countries.GetCountryCode(countries.CountryIconNameToIndex(flags[p])))
                      ->Group(),
                  View().group[p])
            << flags[p];
    }

    record->SetData("Record_Country_index", 1);
    // Building again replaces the earlier lists; if it appended, the size would go well past 100.
    View().CreateCountryListByClass();
    // Group A holds one flag to spare: the player's flag, when drawn, takes a position's turn.
    EXPECT_GE(View().countrySimpleNameList.size(), 99u);
    EXPECT_LE(View().countrySimpleNameList.size(), 100u);
    EXPECT_EQ(View().group.size(), View().countrySimpleNameList.size());
    EXPECT_EQ(std::count(View().countrySimpleNameList.begin(), View().countrySimpleNameList.end(), "Flags/gb"), 0);
}

TEST(RankData, TablesHaveTheirSizesAndShapes)
{
    const RankData& data = RankData::Instance();
    EXPECT_EQ(data.GamePlayersName.size(), 99u);
    EXPECT_EQ(std::count(data.GamePlayersName.begin(), data.GamePlayersName.end(), "Ruby "), 1);
    // Two of the 99 entries repeat earlier names, so a name cannot serve as a unique key for a
    // rival.
    EXPECT_EQ(std::set<std::string>(data.GamePlayersName.begin(), data.GamePlayersName.end()).size(), 97u);

    // Reading the list backwards and asking for ascending order allows equal neighbours, which a
    // strict comparison would reject.
    auto nonIncreasing = [](const std::vector<int>& v) { return std::is_sorted(v.rbegin(), v.rend()); };
    ASSERT_EQ(data.GameFansLevelsNum.size(), 100u);
    EXPECT_EQ(std::accumulate(data.GameFansLevelsNum.begin(), data.GameFansLevelsNum.end(), 0), 876);
    EXPECT_TRUE(nonIncreasing(data.GameFansLevelsNum));
    EXPECT_EQ(data.GameFansLevelsNum.front(), 23);
    EXPECT_EQ(data.GameFansLevelsNum.back(), 0);

    ASSERT_EQ(data.GameShowsNum.size(), 100u);
    // Each pair is a zero-based index and the value there. The samples are spread over the table,
    // so a shift by one entry shows up at the steps.
    const std::pair<size_t, int> shows[] = {{0, 1},   {2, 1},    {3, 2},    {21, 20},
                                            {41, 60}, {61, 120}, {81, 200}, {99, 290}};
    for (const auto& [entry, value] : shows)
        EXPECT_EQ(data.GameShowsNum[entry], value) << entry;

    const auto& scores = data.GameCountryScores;
    ASSERT_EQ(scores.size(), 193u);
    // The sum guards the entries that are not listed one by one. A deliberate change of a score
    // has to change this total too.
    EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0), 19516);
    EXPECT_TRUE(nonIncreasing(scores));
    EXPECT_THAT(std::vector<int>(scores.begin(), scores.begin() + 10),
                ElementsAre(363, 359, 346, 336, 328, 322, 316, 311, 308, 307));
    EXPECT_EQ(std::count(scores.begin(), scores.end(), 1), 13);

    EXPECT_EQ(data.GameCountrySimpleNames.size(), 12u);
    EXPECT_EQ(data.GameCountryName.size(), 12u);
    EXPECT_EQ(data.GameCountryName[11], "Israel");
    ASSERT_EQ(data.GameCountryGroups.size(), 100u);
    // The four counts add up to the table's 100 positions. The flag test above relies on them,
    // since each position needs an unused flag of its group.
    const std::pair<EGroupType, long> counts[] = {
        {EGroupType::A, 9}, {EGroupType::B, 20}, {EGroupType::C, 41}, {EGroupType::D, 30}};
    for (const auto& [group, count] : counts)
        EXPECT_EQ(std::count(data.GameCountryGroups.begin(), data.GameCountryGroups.end(), group), count);
    EXPECT_EQ(data.GameCountryGroups.front(), EGroupType::A);
    EXPECT_EQ(data.GameCountryGroups.back(), EGroupType::D);
}

TEST_F(RankDataTest, TheTimeRecordIsWrittenEveryFiveMinutesWhileItsViewLives)
{
    auto* view = Engine::SceneObject::Create("RankTime")->AddComponent<RankRecordTimeView>();
    // The model is set before the first frame, because that frame already writes the record.
    view->recordStateModel = Get<GameTimeRecordStateModel>();
    // Quarter-second frames: the first at 0.25 s, then to 299.25, 300.25, 599.25, 600.25 and 659.25 s.
    std::vector<int> writes;
    // Each pair of steps stops just before and just after a five-minute mark. A quarter second is
    // exact in binary, so the long sums do not drift across a mark.
    for (int frames : {1, 1196, 4, 1196, 4, 236}) {
        Runtime().StepFrames(frames, 0.25f);
        writes.push_back(Writes("GameTimeRecordState"));
    }
    EXPECT_THAT(writes, ElementsAre(1, 1, 2, 2, 3, 3));
    EXPECT_GT(view->recordStateModel->RecordTime(), Vostrel::DateTime::MinValue());
    Engine::Object::Destroy(view->GetSceneObject());
    // These 2400 frames are ten minutes, enough for two more writes if the tick outlived its view.
    Runtime().StepFrames(2400, 0.25f);
    EXPECT_EQ(Writes("GameTimeRecordState"), 3);
}

} // namespace
