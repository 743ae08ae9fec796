// WeppLocalization.Get over a table of 2,000 keys (each also looked up as its " Mobile" variant
// first, as every Get does) beside a plain std::unordered_map find of the same keys, with and
// without copying the text out as Get does.

#include "engine/settings/StoredSettings.h"
#include "studio/core/WeppLocalization.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Quorvane::Localization::WeppLocalization;

// Each benchmark fetches the shared table before its timed loop, so building it stays out of the
// figures. The first fetch fills a key list, a plain map and the localization's CSV from the same
// strings. All three loops then walk the key list in the same order, one lookup per iteration, so
// their items per second compare directly.
constexpr int KeyCount = 2000;

struct Table {
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::string> plain;

    static Table& Get()
    {
        static Table table;
        return table;
    }

private:
    Table()
    {
        const fs::path folder = fs::temp_directory_path() / ("house-localization-bench-" + std::to_string(::getpid()));
        Engine::StoredSettings::UseFolder(folder);
        std::string csv = "KEY,language_en,language_ja\n";
        for (int i = 0; i < KeyCount; ++i) {
            keys.push_back("txt_bench_key_" + std::to_string(i));
            const std::string english = "The English text number " + std::to_string(i);
            plain.emplace(keys.back(), english);
            // Item 7 gives the row "txt_bench_key_7,The English text number 7,…"; no field
            // contains a comma, so none needs quoting.
            csv += keys.back() + "," + english + ",日本語のテキスト " + std::to_string(i) + "\n";
        }
        // The lambda owns a copy of the CSV because the constructor's local is gone once the table
        // is built. Any path other than the table's name yields no bytes.
        WeppLocalization::SetLoadFunction([csv](const std::string& path) {
            return path == WeppLocalization::TABLE_NAME ? std::vector<uint8_t>(csv.begin(), csv.end())
                                                        : std::vector<uint8_t>{};
        });
        WeppLocalization::SetLanguage("language_en");
        fs::remove_all(folder);
    }
};

void BM_WeppLocalizationGet(benchmark::State& state)
{
    Table& table = Table::Get();
    size_t i = 0;
    for (auto _ : state) {
        std::string text = WeppLocalization::Get(table.keys[i]);
        benchmark::DoNotOptimize(text);
        // Wraps to the first key after the last: (1999 + 1) % 2000 is 0.
        i = (i + 1) % table.keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeppLocalizationGet);

void BM_UnorderedMapFind(benchmark::State& state)
{
    Table& table = Table::Get();
    size_t i = 0;
    for (auto _ : state) {
        auto found = table.plain.find(table.keys[i]);
        // Only the iterator is kept, so no text is copied here.
        benchmark::DoNotOptimize(found);
        i = (i + 1) % table.keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnorderedMapFind);

void BM_UnorderedMapFindAndCopy(benchmark::State& state)
{
    Table& table = Table::Get();
    size_t i = 0;
    for (auto _ : state) {
        // Dereferencing without an end check holds because every listed key was also put into the
        // map.
        std::string text = table.plain.find(table.keys[i])->second;
        benchmark::DoNotOptimize(text);
        i = (i + 1) % table.keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnorderedMapFindAndCopy);

} // namespace

BENCHMARK_MAIN();
