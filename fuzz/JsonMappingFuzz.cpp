// The JSON mapping readers: any text reads into a record with a member of every kind, into lists
// and maps of records and into the studio's resource configuration, or is refused whole; nothing
// throws, however deep it nests. What a record read writes out reads back and writes the same, and
// a record read straight from text is the record its tree gives.

#include "platform/json/JsonMapping.h"
#include "studio/resources/ResourceManager.h"

#include "fuzz/FuzzSupport.h"

#include <cstdlib>

namespace {

enum class Kind : int8_t { Plain, Fancy };

struct Inner {
    int id = 0;
    std::string name;
    std::optional<double> weight;
    template <class V> void Fields(V& v) { v("id", id)("name", name)("weight", weight); }
};

struct AllKinds : Inner {
    bool flag = false;
    int8_t small = 0;
    uint16_t wide = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float rate = 0;
    double exact = 0;
    Kind kind = Kind::Plain;
    std::optional<int> maybe;
    std::shared_ptr<Inner> shared;
    std::unique_ptr<Inner> owned;
    std::vector<Inner> list;
    std::map<std::string, int> byName;
    std::unordered_map<int, std::vector<float>> byNumber;
    Platform::Json::Value raw;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Color color;

    template <class V> void Fields(V& v)
    {
        Inner::Fields(v);
        v("flag", flag)("small", small)("wide", wide)("big", big)("huge", huge)("rate", rate)("exact", exact);
        v("kind", kind)("maybe", maybe)("shared", shared)("owned", owned)("list", list)("byName", byName);
        v("byNumber", byNumber)("raw", raw)("position", position)("rotation", rotation)("color", color);
    }
};

// Whether two written records hold the same values. A map without an order writes its entries in
// the order it holds them, which two equal maps need not share, so objects compare by their keys.
bool SameRecord(const std::string& a, const std::string& b)
{
    const auto x = nlohmann::json::parse(a, nullptr, false), y = nlohmann::json::parse(b, nullptr, false);
    return !x.is_discarded() && !y.is_discarded() && x == y;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Platform::Json;
    const std::string_view text = Fuzz::Text(data, size);
    (void)Parse(text);

    AllKinds record;
    std::vector<std::string> problems;
    if (FromJson(text, record, &problems)) {
        const std::string written = ToJson(record);
        AllKinds again;
        if (!FromJson(written, again))
            std::abort(); // a written record does not read back
        if (!SameRecord(ToJson(again), written))
            std::abort(); // it reads back as another record
    }
    // Text read straight into the record is text the tree reads with nothing to report, and to
    // the same record.
    AllKinds direct;
    if (detail::ReadCleanText(text, direct)) {
        AllKinds tree;
        std::vector<std::string> treeProblems;
        if (!detail::ReadTextThroughTree(text, tree, &treeProblems) || !treeProblems.empty())
            std::abort(); // the straight read took text the tree refuses or reports on
        if (!SameRecord(ToJson(tree), ToJson(direct)))
            std::abort(); // it read another record
    }
    std::vector<std::shared_ptr<AllKinds>> records;
    (void)FromJson(text, records, &problems);
    std::map<std::string, std::shared_ptr<Inner>> byName;
    (void)FromJson(text, byName, &problems);

    (void)Quorvane::ResourceManagement::ResourceManager::Init(text);
    Fuzz::QuietLog::Forget();
    return 0;
}
