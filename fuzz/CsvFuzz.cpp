// Comma-separated text: the cell parser on its own, then a spreadsheet refresh of the dating
// levels' table over it (rows to records, written to the table file and read back). The same
// bytes are also read as the table's JSON file.

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "game/model/dating/DateGameZelSynchronize.h"
#include "platform/json/JsonMapping.h"
#include "studio/ui/CsvParser2.h"

#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    const auto rows = Quorvane::CsvParser2::Parse(text);
    size_t cellBytes = 0;
    for (const auto& row : rows)
        for (const auto& cell : row)
            cellBytes += cell.size();
    if (cellBytes > 2 * size)
        std::abort(); // cells hold what the text held, a break inside quotes as "\r\n"

    std::vector<Game::DateGameSceneLevel> records;
    std::vector<std::string> problems;
    (void)Platform::Json::FromJson(text, records, &problems);

    static const std::filesystem::path folder = [] {
        const auto assets = Fuzz::ScratchFolder() / "assets";
        Engine::Files::CreateDirectories(assets / "StreamingAssets");
        Engine::Application::SetAssetsPath(assets.string());
        return assets;
    }();
    const auto sheet = folder / "sheet.csv";
    if (!Engine::Files::WriteAllText(sheet, text))
        return 0;
    Game::DateGameZelSynchronize table;
    Game::DateGameZelSynchronize::SetGoogleSheetPath(sheet.string());
    table.SynchGoogleSheet();
    table.Init();
    (void)table.GetDateGameSceneLevelByDifficult(1);
    Fuzz::QuietLog::Forget();
    return 0;
}
