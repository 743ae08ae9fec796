#pragma once

// The dating levels' table: "DateGameZelLevels.json" in the shipped files, refreshed by the
// developers from the published level spreadsheet. A sheet row holds the level number and its
// timings in cells 0 to 3, a hard mark in cell 13, and three onlooker groups of six cells from
// cells 14, 22 and 30 (a group whose first cell is empty or "0" has no onlooker).

#include "framework/core/GoogleSheetDownloadSingleton.h"
#include "game/model/dating/DateGameSceneLevel.h"
#include "studio/ui/CsvParser2.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class DateGameZelSynchronize
    : public Vostrel::GoogleSheetDownloadSingleton<DateGameZelSynchronize, DateGameSceneLevel, Quorvane::CsvParser2> {
public:
    static constexpr const char* JsonFileName = "DateGameZelLevels.json";

    DateGameZelSynchronize();

    std::string JsonPath() const override { return m_jsonPath; }
    // The address of the spreadsheet's comma-separated export; a developer setting, empty until set.
    std::string GoogleSheetPath() const override { return s_googleSheetPath; }
    static void SetGoogleSheetPath(std::string address) { s_googleSheetPath = std::move(address); }

    // A row whose level number or timings are no numbers is dropped, with an error line naming
    // the cell; an onlooker whose timings are no numbers is left out of the row's list.
    std::optional<DateGameSceneLevel> Resolve(const std::vector<std::string>& pItem) override;
    // The cell numbers pStart, pStart + 1, ... (pCount of them): one onlooker group of a sheet row.
    static std::vector<size_t> GetIndex(size_t pStart, size_t pCount);
    // One onlooker group of a sheet row: nothing when its first cell is empty or "0", or (with an
    // error line naming the row's level) when a timing is no number. Every group is traced.
    std::optional<DateGameObserverLevel> ResultObserver(const std::vector<std::string>& pItem,
                                                        const std::vector<size_t>& pIndex);
    // The first level of that difficulty number, or nothing (also while no table could be loaded).
    std::optional<DateGameSceneLevel> GetDateGameSceneLevelByDifficult(int pDifficult);

    // The level number a dating mission plays for an asked one: above 50 the levels cycle through
    // 45 to 49 (51 plays 46, 55 plays 45), below 0 they play 0.
    static int ClampDifficult(int pSceneLevel);
    // The row a dating mission plays for an asked level number (clamped as above). A level
    // without a row plays the default row, and an onlooker whose watch lasts 0 s or less is left
    // out of the row; each is logged as an error.
    DateGameSceneLevel LevelForMission(int pSceneLevel);

private:
    std::string m_jsonPath;
    static inline std::string s_googleSheetPath;
};

} // namespace Game
