// Parsing and printing a configuration text of about 100 KB with the data tree, beside the JSON
// library parsing (and dumping) the same text into its own value.

#include "framework/core/DataTree.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Items of a shop-like configuration: texts, integers, doubles, booleans, nulls and nesting.
const std::string& ConfigText()
{
    static const std::string text = [] {
        std::string json = "{\"version\": 3, \"items\": [";
        for (int i = 0; json.size() < 100 * 1024; ++i) {
            if (i > 0)
                json += ", ";
            json += "{\"id\": \"item_" + std::to_string(i) + "\", \"name\": \"Dress number " + std::to_string(i) +
                    "\", \"price\": " + std::to_string(i * 7 % 500) + ", \"weight\": " + std::to_string(i) +
                    ".25, \"owned\": " + (i % 3 == 0 ? "true" : "false") +
                    ", \"tags\": [\"summer\", \"party\", null], \"assets\": {\"icon\": \"Icons/" + std::to_string(i) +
                    "\", \"scale\": 1.5}}";
        }
        json += "], \"enabled\": true}";
        return json;
    }();
    return text;
}

void BM_DataTreeParse(benchmark::State& state)
{
    const std::string& text = ConfigText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Vostrel::Data::DataElement::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DataTreeParse);

void BM_DataTreePrint(benchmark::State& state)
{
    const std::string& text = ConfigText();
    Vostrel::Data::DataElementPtr root = Vostrel::Data::DataElement::Parse(text);
    for (auto _ : state) {
        // A change to the root clears its cached text, so every round writes the whole tree.
        root->Set("round", Vostrel::Data::DataElement::From(1));
        benchmark::DoNotOptimize(root->ToString());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DataTreePrint);

void BM_LibraryParse(benchmark::State& state)
{
    const std::string& text = ConfigText();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LibraryParse);

void BM_LibraryDump(benchmark::State& state)
{
    const std::string& text = ConfigText();
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.dump());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LibraryDump);

} // namespace

BENCHMARK_MAIN();
