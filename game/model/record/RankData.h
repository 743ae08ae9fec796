#pragma once

// The static tables of the simulated leaderboard: the 99 rival names, fan levels, show counts,
// country scores, the special countries and the country group of each leaderboard position.
// Only the position groups are read by the game; the other tables belong to the data set.

#include "game/model/record/CountryJsonData.h"

#include <string>
#include <vector>

namespace Game {

// The 99 display names of simulated players (one with a trailing blank, two listed twice), shared by
// the game record, the leaderboard tables and the simple rank popup.
const std::vector<std::string>& RankPlayerNames();

class RankData {
public:
    static RankData& Instance();

    RankData();

    std::vector<std::string> GamePlayersName;
    std::vector<int> GameFansLevelsNum;
    std::vector<int> GameShowsNum;
    std::vector<int> GameCountryScores;
    std::vector<std::string> GameCountrySimpleNames;
    std::vector<std::string> GameCountryName;
    std::vector<EGroupType> GameCountryGroups;
};

} // namespace Game
