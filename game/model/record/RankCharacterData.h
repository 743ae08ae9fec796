#pragma once

// The data side of the offline leaderboard: the row type, the shared view state (the player's
// current position, the level flags and a test-mode list of score changes), and the operations that
// spread fans over rows and give rows countries by group. The 50 rows themselves come from the game
// record (GetLastRankList), which also writes CharacterCurIndex and isLevelChanged here.

#include <memory>
#include <string>
#include <vector>

namespace Game {

class GameRecordStateModel;

struct RankCharacterData {
    int Level = 0; // the position, from 1
    std::string Name;
    bool isMy = false;
    std::string avatarImage = "50head/role_1";
    std::string countrySimpleName = "Flags/ad";
    int fansNum = 0;
    bool newTag = false;
    std::string countryGroup; // "A" to "D"; empty until given
    int videoDataIndex = 0;

    RankCharacterData Clone() const { return *this; }
};

struct DebugDataClass {
    DebugDataClass() = default;
    DebugDataClass(std::string flag, int score, std::string group)
        : flagName(std::move(flag)), extraScore(score), countryClass(std::move(group))
    {
    }

    std::string flagName;
    int extraScore = 0;
    std::string countryClass;
};

// A single instance made on first use and kept for the run; nothing of it is saved.
class RankCharacterDataView {
public:
    // Made with the studio root's game record on first use.
    static RankCharacterDataView& Instance();
    static void ResetInstance(std::unique_ptr<RankCharacterDataView> instance = nullptr);

    explicit RankCharacterDataView(std::shared_ptr<GameRecordStateModel> record) : m_record(std::move(record)) {}

    bool IsLevelup() const { return isLevelup; }
    void InitData() {}
    void SortRankList() {}
    void AdjustAICountryScore(int /*times*/) {}
    std::vector<std::string> GetRandomCoutryCodes(int /*type*/) const { return {}; }

    // The player's position in a fresh leaderboard sorted by fans (the player's row's Level as it
    // was built; the last such row when several are); isLevelChanged tells whether it differs from
    // the record's last shown position.
    void CalculateIndex(int oldFans);

    // Gives each of the 100 leaderboard positions a flag of its group, drawn without replacement
    // from the country list's groups A to D; the player's own flag is drawn out but given to no
    // position. A group with no flag left gives that position none, logged.
    void CreateCountryListByClass();
    // Gives the rows found with the flags of `belowData` and `aboveData` (either may be null) one fan
    // each, and `times` other rows chosen at random `score` fans each, recording every change in the
    // test-mode list. More times than there are other rows is cut to their number, logged.
    void AddScoreByGroup(std::vector<RankCharacterData>& rows, const RankCharacterData* belowData,
                         const RankCharacterData* aboveData, int score, int times);
    // Adds to the record of the same flag, or appends the record.
    void AddTestModeCountryList(const DebugDataClass& record);

    int CharacterCurIndex = 50;
    std::vector<std::string> countrySimpleNameList;
    std::vector<std::string> group;
    bool isLevelup = false;
    bool isLevelChanged = false;
    std::vector<DebugDataClass> TestModeList;

private:
    std::shared_ptr<GameRecordStateModel> m_record;
};

} // namespace Game
