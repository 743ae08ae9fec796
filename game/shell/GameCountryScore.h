#pragma once

// The saved country scores (state row "GameCountryScoreState") and the tool that sorts them and
// finds the position of the player's country against the record's country score.

#include "framework/data/StateModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class GameRecordStateModel;

struct CountryData {
    std::string countryName;
    std::string countrySimpleName; // the flag sprite path, "Flags/us"
    int score = 0;
    bool isMy = false;

    template <class V> void Fields(V& v)
    {
        v("countryName", countryName)("countrySimpleName", countrySimpleName)("score", score)("isMy", isMy);
    }
};

class GameCountryScoreData : public Vostrel::Data::IStateData {
public:
    std::vector<CountryData> countryDataList;

    std::string GetStateName() const override { return "GameCountryScoreState"; }
    std::string ToLogString() const override { return ToString(); }
    std::string ToString() const { return "GameRecordState: id="; }
    GameCountryScoreData Clone() const { return GameCountryScoreData(); }

    template <class V> void Fields(V& v) { v("countryDataList", countryDataList); }
};

class GameCountryScoreStateModel : public Vostrel::Data::StateModel<GameCountryScoreData> {
public:
    // The live list.
    std::vector<CountryData>& CountryDataList() { return _data.countryDataList; }
    void SetCountryDataList(std::vector<CountryData> list);
    // Adds the score to every entry with that flag path, saving after each; no match changes nothing.
    void AddCountryData(const std::string& countryName, int newScore);
};

class CountryScoreDataTool {
public:
    // Made with the studio root's score and record models on first use.
    static CountryScoreDataTool& Instance();
    static void ResetInstance(std::unique_ptr<CountryScoreDataTool> instance = nullptr);

    CountryScoreDataTool(std::shared_ptr<GameCountryScoreStateModel> scores,
                         std::shared_ptr<GameRecordStateModel> record);

    void Init() {}
    // The list sorted by score, highest first, equal scores in their order; saved.
    void SortCountryDataList();
    // curCountryIndex becomes the 1-based position of the first entry scoring below the record's
    // country score; it keeps its value when none does.
    void CheckLevel();

    int curCountryIndex = 8;

private:
    std::shared_ptr<GameCountryScoreStateModel> m_scores;
    std::shared_ptr<GameRecordStateModel> m_record;
};

} // namespace Game
