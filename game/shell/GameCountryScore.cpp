/*
 * Keeps the country scores in a saved state model and ranks the record's country score against
 * them. The tool reads the model's list, sorts a copy and hands it back, which saves it.
 * CheckLevel takes the first lower score it meets, so it gives a true rank only on a list that
 * SortCountryDataList has put in order.
 */
#include "game/shell/GameCountryScore.h"

#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>

namespace Game {
namespace {

std::unique_ptr<CountryScoreDataTool>& Slot()
{
    static std::unique_ptr<CountryScoreDataTool> instance;
    return instance;
}

} // namespace

void GameCountryScoreStateModel::SetCountryDataList(std::vector<CountryData> list)
{
    _data.countryDataList = std::move(list);
    Save();
}

void GameCountryScoreStateModel::AddCountryData(const std::string& countryName, int newScore)
{
    for (CountryData& data : _data.countryDataList) {
        // Compares with the flag path, not the display name: "Flags/us" matches, a plain country
        // name does not.
        if (data.countrySimpleName != countryName)
            continue;
        data.score += newScore;
        Save();
    }
}

CountryScoreDataTool& CountryScoreDataTool::Instance()
{
    // An emptied slot is refilled on the next call, so a reference kept across ResetInstance no
    // longer points to the tool.
    if (!Slot())
        Slot() = std::make_unique<CountryScoreDataTool>(Quorvane::WeppRoot::GetInstance<GameCountryScoreStateModel>(),
                                                        Quorvane::WeppRoot::GetInstance<GameRecordStateModel>());
    return *Slot();
}

void CountryScoreDataTool::ResetInstance(std::unique_ptr<CountryScoreDataTool> instance)
{
    Slot() = std::move(instance);
}

CountryScoreDataTool::CountryScoreDataTool(std::shared_ptr<GameCountryScoreStateModel> scores,
                                           std::shared_ptr<GameRecordStateModel> record)
    : m_scores(std::move(scores)), m_record(std::move(record))
{
}

void CountryScoreDataTool::SortCountryDataList()
{
    if (!m_scores)
        return;
    std::vector<CountryData> sorted = m_scores->CountryDataList();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CountryData& a, const CountryData& b) { return a.score > b.score; });
    m_scores->SetCountryDataList(std::move(sorted));
}

void CountryScoreDataTool::CheckLevel()
{
    if (!m_scores || !m_record)
        return;
    const auto& list = m_scores->CountryDataList();
    for (size_t i = 0; i < list.size(); ++i) {
        // With scores 90, 70, 50 and a record score of 60, the third entry is the first below it,
        // giving 3. An equal score is passed over.
        if (list[i].score < m_record->CountryScore()) {
            curCountryIndex = static_cast<int>(i) + 1;
            return;
        }
    }
}

} // namespace Game
