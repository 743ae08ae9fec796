/*
 * Holds the one shared leaderboard view and does its work: finding the player's position, dealing
 * country flags to positions and handing out fans. The flag deal joins the position groups of
 * RankData with the flags per group of CountryJsonData and fills two lists in step. CalculateIndex
 * and the flag deal store their results in the view, while AddScoreByGroup changes the caller's
 * rows and leaves its trace in TestModeList.
 */
#include "game/model/record/RankCharacterData.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/model/record/CountryJsonData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/RankData.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

std::unique_ptr<RankCharacterDataView>& Slot()
{
    static std::unique_ptr<RankCharacterDataView> instance;
    return instance;
}

} // namespace

RankCharacterDataView& RankCharacterDataView::Instance()
{
    if (!Slot())
        Slot() = std::make_unique<RankCharacterDataView>(Quorvane::WeppRoot::GetInstance<GameRecordStateModel>());
    return *Slot();
}

// Passing null destroys the current view, and the next Instance call builds a fresh one.
// References taken from Instance before this call must not be used after it.
void RankCharacterDataView::ResetInstance(std::unique_ptr<RankCharacterDataView> instance)
{
    Slot() = std::move(instance);
}

void RankCharacterDataView::CalculateIndex(int /*oldFans*/)
{
    // Without a record the index and the flag keep their old values.
    if (!m_record)
        return;
    std::vector<RankCharacterData> rows = m_record->RankItemDataList();
    std::sort(rows.begin(), rows.end(),
              [](const RankCharacterData& a, const RankCharacterData& b) { return a.fansNum > b.fansNum; });
    int index = 50;
    // Level is read as stored; sorting does not renumber it. With no player row the index stays
    // 50.
    for (const RankCharacterData& row : rows)
        if (row.isMy)
            index = row.Level;
    // The flag is raised here but not lowered. A Level of 12 against a last index of 15 raises it.
    if (index != m_record->CharacterLastIndex())
        isLevelChanged = true;
    CharacterCurIndex = index;
}

void RankCharacterDataView::CreateCountryListByClass()
{
    countrySimpleNameList.clear();
    group.clear();
    CountryJsonData& countries = CountryJsonData::Instance();
    std::array<std::vector<std::string>, 4> pools;
    for (size_t g = 0; g < pools.size(); ++g)
        for (const CountryJsonInfo* info : countries.GetCountryJsonInfoListByGroup(static_cast<EGroupType>(g)))
            pools[g].push_back(info->IconPath());
    const std::string mine = countries.GetCountryIcon(countries.RecordCountryIndex());

    for (EGroupType groupType : RankData::Instance().GameCountryGroups) {
        // The group's number is also its pool index, so a number of 4 or more is handled like an
        // empty pool.
        const auto g = static_cast<size_t>(groupType);
        if (g >= pools.size() || pools[g].empty()) {
            Engine::Debug::LogError("RankCharacterDataView->CreateCountryListByClass: group [" + ToString(groupType) +
                                    "] has NO flag left; the position gets none");
            continue;
        }
        std::vector<std::string>& pool = pools[g];
        const int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
        std::string flag = std::move(pool[static_cast<size_t>(at)]);
        // Removing the drawn flag keeps a later position of the group from drawing the same entry.
        pool.erase(pool.begin() + at);
        // The position is skipped in both lists, so they stay parallel but are shorter than the
        // list of position groups.
        if (flag == mine)
            continue;
        countrySimpleNameList.push_back(std::move(flag));
        group.push_back(ToString(groupType));
    }
}

void RankCharacterDataView::AddScoreByGroup(std::vector<RankCharacterData>& rows, const RankCharacterData* belowData,
                                            const RankCharacterData* aboveData, int score, int times)
{
    std::vector<size_t> excluded;
    for (const RankCharacterData* neighbour : {belowData, aboveData}) {
        if (!neighbour)
            continue;
        // Rows are matched by flag, not by address, so a neighbour may be a copy. The first match
        // gains.
        auto found = std::find_if(rows.begin(), rows.end(), [neighbour](const RankCharacterData& row) {
            return row.countrySimpleName == neighbour->countrySimpleName;
        });
        if (found == rows.end())
            continue;
        found->fansNum += 1;
        AddTestModeCountryList(DebugDataClass(found->countrySimpleName, score, found->countryGroup));
        excluded.push_back(static_cast<size_t>(found - rows.begin()));
    }

    std::vector<size_t> open;
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end())
            open.push_back(i);
    // With 50 rows and two neighbours found, 48 are open, so 60 times becomes 48. No open row
    // means no draw at all.
    if (times > static_cast<int>(open.size())) {
        Engine::Debug::LogWarning("RankCharacterDataView->AddScoreByGroup: " + std::to_string(times) +
                                  " rows asked but only " + std::to_string(open.size()) + " can gain");
        times = static_cast<int>(open.size());
    }
    for (int n = 0; n < times; ++n) {
        const int at = Engine::Random::Range(0, static_cast<int>(open.size()));
        RankCharacterData& row = rows[open[static_cast<size_t>(at)]];
        open.erase(open.begin() + at);
        row.fansNum += score;
        AddTestModeCountryList(DebugDataClass(row.countrySimpleName, score, row.countryGroup));
    }
}

void RankCharacterDataView::AddTestModeCountryList(const DebugDataClass& record)
{
    // A flag has one entry: gains of 30 and 20 become 50, and the group of the first record stays.
    for (DebugDataClass& kept : TestModeList) {
        if (kept.flagName == record.flagName) {
            kept.extraScore += record.extraScore;
            return;
        }
    }
    TestModeList.push_back(record);
}

} // namespace Game
