/*
 * Tests pack small source trees into bundles, open the result from a file, from memory or from the
 * disk cache, and check what it serves, what it refuses and what it logs. The fixture writes the
 * source files and describes them in a plan; the builder turns the plan into bytes, which some
 * tests then alter or reassemble by hand. Assets, log and cache are shared state that outlives a
 * single bundle, so the order of loads, unloads and restarts is part of what is tested. The last
 * two tests check the SHA-256 code by itself.
 */
#include "engine/core/Files.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/ContentHash.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Gives a test four source files and a plan over them. SetUp builds no bundle: m_file is only a
// path until a test passes it to BuildToFile, and Built() packs the tree in memory as it stands at
// the time of the call.
class AssetBundleTest : public Testing::EngineTest {
protected:
    // The source tree lies apart from the folder that Resources::Load reads. Tests depend on that:
    // loading "Config/gifts" through Resources must give null unless a source is installed.
    std::filesystem::path root;
    std::filesystem::path m_file;
    void SetUp() override
    {
        EngineTest::SetUp();
        root = DataDir() / "source";
        m_file = DataDir() / "gifts.bundle";
        Write("Config/gifts.json", R"({"gifts": [1, 2, 3]})");
        Write("Config/notes.txt", "hello");
        Write("Templates/box.prefab", R"({"name": "Box", "components": []})");
        Write("Scenes/GiftRoom.json", R"({"name": "GiftRoom", "objects": []})");
    }
    // Also creates the parent folders, so a test may name a new folder freely, and overwrites a
    // file that is there. A failed ASSERT returns from this helper alone, not from the test that
    // called it, and it is also why the return type has to be void.
    void Write(const std::string& path, const std::string& text)
    {
        ASSERT_TRUE(Files::CreateDirectories((root / path).parent_path()));
        ASSERT_TRUE(Files::WriteAllText(root / path, text));
    }
    // The file list is taken when the plan is made. A file written later is packed only if the
    // test adds it to plan.assets itself, while new text in a listed file is picked up by the next
    // build, since the plan holds paths and not contents.
    AssetBundleBuilder::Plan GiftsPlan(std::string name = "gifts")
    {
        AssetBundleBuilder::Plan plan;
        plan.name = std::move(name);
        plan.version = 3;
        plan.dependencies = {"common"};
        plan.root = root;
        plan.assets = AssetBundleBuilder::ListAssets(root);
        plan.scenes = {"Scenes/GiftRoom.json"};
        return plan;
    }
    std::vector<uint8_t> Built() { return AssetBundleBuilder::Build(GiftsPlan()).value(); }
};

TEST_F(AssetBundleTest, ABundleBuiltByTheToolLoadsItsAssetsBack)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    auto bundle = AssetBundle::LoadFromFile(m_file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "gifts");
    EXPECT_EQ(bundle->Manifest().version, 3);
    EXPECT_THAT(bundle->Manifest().dependencies, ElementsAre("common"));
    // The scene is not among the asset names; it is reached through FindScene. The names come in
    // order of their paths, which puts the template third, at index 2 of the manifest's list
    // below.
    EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre("Config/gifts", "Config/notes", "Templates/box"));
    EXPECT_EQ(bundle->Manifest().assets[2].kind, "TemplateAsset");

    auto gifts = bundle->LoadAsset<TextAsset>("Config/gifts");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->Text(), R"({"gifts": [1, 2, 3]})");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("gifts"), gifts) << "by short name, and the same object again";
    auto box = bundle->LoadAsset<TemplateAsset>("box");
    ASSERT_NE(box, nullptr);
    // The object is named by the "name" member inside the prefab, "Box", while the lookup above
    // used the file's stem, "box".
    EXPECT_EQ(box->Name(), "Box");
    // "notes" does exist, as a text. The requested type takes part in the lookup, so a name match
    // of another type gives null and not an object of the wrong class.
    EXPECT_EQ(bundle->LoadAsset<TemplateAsset>("notes"), nullptr) << "no template of that name";
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("missing"), nullptr);
    ASSERT_NE(bundle->FindScene("GiftRoom"), nullptr);
    EXPECT_EQ(bundle->FindScene("GiftRoom")->value("name", ""), "GiftRoom");
    EXPECT_EQ(Resources::Load<TextAsset>("Config/gifts"), nullptr) << "built-in resources are untouched";
    bundle->Unload(true);
}

// An installed source answers loads by path before the resources folder; a bundle it opens reads
// its own files from its folder without asking the source again.
TEST_F(AssetBundleTest, AnInstalledSourceAnswersBeforeTheFolderAndItsBundleReadsItsOwnFiles)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    auto bundle = AssetBundle::LoadFromFile(m_file);
    ASSERT_NE(bundle, nullptr);
    int asked = 0;
    // The source is given the requested type only as a type_index, so it answers with an untyped
    // pointer through LoadAssetKind. Returning null means "not mine" and lets the load go on to
    // the resources folder.
    Resources::SetSource([&](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        ++asked;
        return path == "Config/gifts" ? bundle->LoadAssetKind(kind, path) : nullptr;
    });
    auto gifts = Resources::Load<TextAsset>("Config/gifts");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->Text(), R"({"gifts": [1, 2, 3]})");
    // Opening the asset makes the bundle read its own entry. Had that read come back through the
    // installed source, the count would be 2 or more here instead of 1.
    EXPECT_EQ(asked, 1) << "the bundle's own read went to its folder";
    EXPECT_EQ(Resources::Load<TextAsset>("Config/notes"), nullptr) << "left to the folder, which has none";
    EXPECT_EQ(asked, 2);
    // The lambda holds the local bundle and counter by reference, so it has to be taken out before
    // the test's scope ends. The load after it shows that the asset loaded through the source does
    // not linger as a built-in resource.
    Resources::SetSource({});
    EXPECT_EQ(Resources::Load<TextAsset>("Config/gifts"), nullptr);
    bundle->Unload(true);
}

TEST_F(AssetBundleTest, ADamagedOrForgedBundleIsRefusedWithAnError)
{
    std::vector<uint8_t> good = Built();
    // Puts together a bundle around any manifest: the first 12 bytes of a good one, the manifest's
    // length in 4 bytes, the manifest text, then the data. Because the frame is right, a refusal
    // comes from the manifest or the data.
    auto forged = [&](const nlohmann::json& manifest, const std::string& data) {
        std::string text = manifest.dump();
        std::vector<uint8_t> out(good.begin(), good.begin() + 12);
        // The length goes out lowest byte first. A manifest of 300 bytes (0x12C) gives 2C 01 00
        // 00.
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(text.size() >> (8 * i)));
        out.insert(out.end(), text.begin(), text.end());
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* fault;
    };
    std::vector<Case> cases;
    // One bit of the last data byte changes and the size stays the same, so every entry still fits
    // and only the hash can tell.
    auto flipped = good;
    flipped.back() ^= 0x20;
    cases.push_back({"one byte changed", flipped, "does not match its hash"});
    // Ten bytes are missing at the end, so the header and manifest are whole but the data is
    // shorter than the entries claim. The expected message is about the range and not the hash,
    // which shows that ranges are checked first.
    cases.push_back({"cut short", std::vector<uint8_t>(good.begin(), good.end() - 10), "lies outside the data"});
    auto noMagic = good;
    noMagic[0] = 'X';
    cases.push_back({"not a bundle", noMagic, "not a bundle file"});
    // The hash is the right one for "x" and the entry's single byte lies inside the data, so the
    // path is the only thing left to refuse.
    cases.push_back({"escaping path",
                     forged({{"name", "evil"},
                             {"hash", ContentHash::Sha256Hex("x")},
                             {"assets", {{{"path", "../../outside.txt"}, {"offset", 0}, {"size", 1}}}}},
                            "x"),
                     "leaves the bundle"});
    // An array is valid JSON, but a manifest has to be an object.
    cases.push_back({"bad manifest", forged(nlohmann::json::array(), ""), "manifest is not readable"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, an error logged by an earlier case could satisfy the check of a later
        // one.
        Log().Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.name), nullptr);
        EXPECT_TRUE(Log().Contains(LogType::Error, c.fault))
            << (Log().Entries().empty() ? "" : Log().Entries()[0].message);
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "data" / "outside.txt"));
    // A refused bundle must not stay registered as loaded.
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
}

// An asset is found by its name, its path, or the file name without its last extension, unless
// that short name is the stem of two assets of different names.
TEST_F(AssetBundleTest, AnAssetIsFoundByItsNamePathOrAnUnambiguousShortName)
{
    AssetBundleBuilder::Plan plan = GiftsPlan("short");
    // The list covers the edges of taking a stem: two dots in a name, a leading dot, a name that
    // is nothing but dots before its extension, one stem in two folders, and one stem with two
    // extensions in the same folder.
    plan.assets = {"Short/a.b.txt", "Short/.hidden", "Short/one/q.txt", "Short/two/q.txt",
                   "Short/r.txt",   "Short/r.json",  "Short/...txt"};
    for (const auto& path : plan.assets)
        Write(path, "x");
    plan.scenes.clear();
    auto bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(plan).value(), "short");
    ASSERT_NE(bundle, nullptr);
    // Only the last extension is dropped: "a.b.txt" answers to "a.b" but not to "a", and "...txt"
    // to "..". The leading dot of ".hidden" starts no extension, so the name stays whole. "q"
    // stands for both Short/one/q and Short/two/q and finds nothing, whereas r.txt and r.json
    // share the one name Short/r, so "r" is not ambiguous. Part of a path, such as "one/q", is no
    // name at all.
    const std::pair<const char*, bool> names[] = {
        {"Short/a.b", true}, {"Short/a.b.txt", true}, {"a.b", true}, {"a", false},
        {".hidden", true},   {"hidden", false},       {"q", false},  {"r", true},
        {"..", true},        {"Short", false},        {"", false},   {"one/q", false},
        {"txt", false},      {"Short/r", true},
    };
    for (const auto& [name, found] : names)
        EXPECT_EQ(bundle->Contains(name), found) << name;
}

// How a manifest's members are read: unknown ones skipped at any depth, the last of a repeated one
// counts, and members of the wrong kind refuse the bundle or fall back as each one says.
TEST_F(AssetBundleTest, AManifestIsReadMemberByMember)
{
    // Three bytes of data are enough, because the cases differ only in their manifests. Offsets
    // and sizes in them are measured against these three.
    const std::string data = "xyz";
    const std::string hash = ContentHash::Sha256Hex(data);
    const std::vector<uint8_t> good = Built();
    // Wraps a handwritten manifest in a valid frame. It takes text and not a JSON object because
    // repeated members, a cut-off end or text after the end could not be expressed once parsed.
    auto bundleOf = [&](std::string manifest) {
        // {H} stands for the quoted hash of the data, so that cases which are about something else
        // pass the hash check. The search starts over after each replacement and ends, since the
        // hex digits put in contain no {H}.
        for (size_t at = manifest.find("{H}"); at != std::string::npos; at = manifest.find("{H}"))
            manifest.replace(at, 3, "\"" + hash + "\"");
        std::vector<uint8_t> out(good.begin(), good.begin() + 12);
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(manifest.size() >> (8 * i)));
        out.insert(out.end(), manifest.begin(), manifest.end());
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    // The bundle as read: "name|version|dependencies|asset name:kind:path@offset+size ..."
    auto summary = [](const AssetBundle& b) {
        std::string out = b.Name() + "|" + std::to_string(b.Manifest().version) + "|";
        for (const auto& d : b.Manifest().dependencies)
            out += d + ",";
        out += "|";
        for (const auto& e : b.Manifest().assets)
            out += e.name + ":" + e.kind + ":" + e.path + "@" + std::to_string(e.offset) + "+" +
                   std::to_string(e.size) + " ";
        return out;
    };
    // A valid entry. It is placed before a bare 3 in one case to show that one bad entry refuses
    // the whole bundle, even after a good one.
    const std::string entry = R"({"path": "a.txt", "offset": 0, "size": 1})";
    struct Case {
        const char* name;
        std::string manifest;
        const char* expected; // the summary, or the fault of a refused bundle
        bool refused;
    };
    // What a wrong kind does depends on the member. "version" falls back to 0 when it is text but
    // takes 4.0 as 4; "dependencies" drops the items that are not text, and a plain string gives
    // none. An entry's "kind" falls back to empty and its "name" to the path without the last
    // extension, "d/a.b.txt" giving "d/a.b". Path, offset and size have no fallback, so even a
    // size of 1.0 is refused. As for ranges, offset 1 with size 2 just fits the 3 bytes, while 2
    // with 2 would end at 4.
    const Case cases[] = {
        {"unknown members at any depth",
         R"({"name": "m", "hash": {H}, "extra": {"assets": [1], "name": 5, "deep": [[{"a": [{}]}]]},
             "assets": [{"path": "a.txt", "offset": 1, "size": 2, "note": {"x": [1, {"path": 2}]}}]})",
         "m|0||a::a.txt@1+2 ", false},
        {"the last of a repeated member",
         R"({"name": "first", "name": "m", "hash": "0", "hash": {H}, "assets": [{"path": "x.txt", "offset": 0,
             "size": 1}], "assets": [{"path": "a.txt", "path": "b.txt", "offset": 0, "size": 1, "kind": "TextAsset",
             "name": "Alpha"}], "version": 2, "version": 5})",
         "m|5||Alpha:TextAsset:b.txt@0+1 ", false},
        {"no lists, or null ones", R"({"name": "m", "hash": {H}, "assets": null, "scenes": null})", "m|0||", false},
        {"kind and name of the wrong kind fall back",
         R"({"name": "m", "hash": {H}, "assets": [{"path": "d/a.b.txt", "offset": 0, "size": 3, "kind": 4,
             "name": ["n"]}]})",
         "m|0||d/a.b::d/a.b.txt@0+3 ", false},
        {"a whole float version counts, a text one does not",
         R"({"name": "m", "hash": {H}, "version": 4.0, "dependencies": ["a", 1, {"b": 2}, "c"]})", "m|4|a,c,|", false},
        {"a text version", R"({"name": "m", "hash": {H}, "version": "7", "dependencies": "a"})", "m|0||", false},
        {"assets not a list", R"({"name": "m", "hash": {H}, "assets": {}})", "\"assets\" is not a list", true},
        {"scenes not a list", R"({"name": "m", "hash": {H}, "scenes": "x"})", "\"scenes\" is not a list", true},
        {"an entry that is no object", R"({"name": "m", "hash": {H}, "assets": [)" + entry + R"(, 3]})",
         "an entry of \"assets\" lacks its path, offset or size", true},
        {"an entry that is a list", R"({"name": "m", "hash": {H}, "scenes": [[]]})",
         "an entry of \"scenes\" lacks its path, offset or size", true},
        {"a negative offset", R"({"name": "m", "hash": {H}, "assets": [{"path": "a", "offset": -1, "size": 1}]})",
         "lacks its path, offset or size", true},
        {"a float size", R"({"name": "m", "hash": {H}, "assets": [{"path": "a", "offset": 0, "size": 1.0}]})",
         "lacks its path, offset or size", true},
        {"a path that is no text", R"({"name": "m", "hash": {H}, "assets": [{"path": 1, "offset": 0, "size": 1}]})",
         "lacks its path, offset or size", true},
        {"an entry past the data", R"({"name": "m", "hash": {H}, "assets": [{"path": "a", "offset": 2, "size": 2}]})",
         "lies outside the data", true},
        {"a name that is no text", R"({"name": 1, "hash": {H}})", "the manifest is not readable", true},
        {"no hash", R"({"name": "m"})", "the manifest is not readable", true},
        {"cut off", R"({"name": "m", "hash": {H}, "assets": [)", "the manifest is not readable", true},
        {"text after it", R"({"name": "m", "hash": {H}} {})", "the manifest is not readable", true},
        {"a name that leaves", R"({"name": "../m", "hash": {H}})", "not a plain name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        auto bundle = AssetBundle::LoadFromMemory(bundleOf(c.manifest), c.name);
        if (c.refused) {
            EXPECT_EQ(bundle, nullptr);
            EXPECT_TRUE(Log().Contains(LogType::Error, c.expected))
                << (Log().Entries().empty() ? "" : Log().Entries()[0].message);
            continue;
        }
        ASSERT_NE(bundle, nullptr) << (Log().Entries().empty() ? "" : Log().Entries()[0].message);
        EXPECT_EQ(summary(*bundle), c.expected);
        // The accepted manifests all name their bundle "m", and a bundle that is still open can
        // cause a later one to be refused as already loaded, so this one is closed before the next
        // case.
        bundle->Unload(true);
    }
}

TEST_F(AssetBundleTest, OpeningAndLoadingAsynchronouslyTakesFrames)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    auto open = AssetBundle::LoadFromFileAsync(m_file);
    EXPECT_FALSE(open->IsDone());
    // Opening takes two frames: after the first it is half way, after the second it is done. An
    // asset request below takes one.
    Step();
    EXPECT_FLOAT_EQ(open->Progress(), 0.5f);
    Step();
    ASSERT_TRUE(open->IsDone());
    ASSERT_NE(open->Bundle(), nullptr);
    auto request = open->Bundle()->LoadAssetAsync<TextAsset>("notes");
    EXPECT_FALSE(request->IsDone());
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset<TextAsset>()->Text(), "hello");

    auto missing = AssetBundle::LoadFromFileAsync(DataDir() / "none.bundle");
    Step(2);
    // Done does not mean opened. A file that is not there also finishes after two frames, with a
    // null bundle, so callers have to look at both.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Bundle(), nullptr);
}

TEST_F(AssetBundleTest, UnloadingEndsTheBundleAndOptionallyItsAssets)
{
    auto bytes = Built();
    auto bundle = AssetBundle::LoadFromMemory(bytes, "memory");
    ASSERT_NE(bundle, nullptr);
    // The different source name does not help: the same bundle cannot be open twice.
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, "again"), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "already loaded"));
    auto kept = bundle->LoadAsset<TextAsset>("notes");
    // The entry is read through Files under the bundle's folder, as if it were a file there, for
    // as long as the bundle is loaded.
    EXPECT_EQ(Files::ReadAllText(bundle->CacheFolder() / "Resources" / "Config" / "notes.txt"), "hello")
        << "its entries are mounted at its folder";

    // Passing false closes the bundle but leaves its assets in the cache. The closed object can
    // still be asked, and answers null.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("notes"), nullptr);
    EXPECT_EQ(kept->Text(), "hello") << "assets already taken stay usable";

    auto reopened = AssetBundle::LoadFromMemory(bytes, "memory");
    ASSERT_NE(reopened, nullptr);
    // The pointer is the same one, so the asset cache is not tied to the bundle object: the second
    // opening finds what the first one loaded.
    EXPECT_EQ(reopened->LoadAsset<TextAsset>("notes"), kept) << "still cached after an unload that kept assets";
    reopened->Unload(true);
    EXPECT_FALSE(Files::Exists(reopened->CacheFolder() / "Resources" / "Config" / "notes.txt"))
        << "its entries are no longer served";
    auto third = AssetBundle::LoadFromMemory(bytes, "memory");
    // Comparing addresses is sound here because "kept" still owns the old object, so a newly read
    // one cannot be placed at the same address.
    EXPECT_NE(third->LoadAsset<TextAsset>("notes"), kept) << "read again after an unload with its assets";
    third->Unload(true);
}

TEST_F(AssetBundleTest, OnlyADownloadWithACacheVersionIsKeptOnDisk)
{
    // Built under another name, so that this bundle can stay open beside the ones named "gifts"
    // that are loaded from memory.
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan("presents"), DataDir() / "presents.bundle"));
    auto fromFile = AssetBundle::LoadFromFile(DataDir() / "presents.bundle");
    auto fromMemory = AssetBundle::LoadFromMemory(Built(), "memory");
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_NE(fromFile->LoadAsset<TextAsset>("notes"), nullptr);
    EXPECT_FALSE(Files::DirectoryExists(Caching::Folder())) << "nothing is written for them";
    EXPECT_FALSE(Caching::IsVersionCached("presents", 3));
    EXPECT_TRUE(Caching::ClearCache()) << "they hold no folder on disk";
    // The download below is also named "gifts", so this one has to be closed first.
    fromMemory->Unload(true);

    // The third argument, 7, is the cache version chosen by the caller and is separate from the
    // manifest's version, 3. The one stored copy is found under either pair: the source with 7, or
    // the bundle name with 3. Neither number works with a neighbour, as 6 and 2 show.
    auto download = AssetBundle::LoadFromMemory(Built(), "https://cdn.example/gifts", 7);
    ASSERT_NE(download, nullptr);
    EXPECT_THAT(Files::ListFiles(download->CacheFolder()), ElementsAre((download->CacheFolder() / ".complete").string(),
                                                                       (download->CacheFolder() / "bundle").string()))
        << "its bytes as one file, and its marker";
    EXPECT_TRUE(Caching::IsVersionCached("https://cdn.example/gifts", 7));
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3)) << "by bundle name and manifest version too";
    EXPECT_FALSE(Caching::IsVersionCached("https://cdn.example/gifts", 6));
    EXPECT_FALSE(Caching::IsVersionCached("gifts", 2));
    // Clearing reports false while an open bundle depends on a cached copy, and leaves that copy
    // in place. Once the download is unloaded below, the same call succeeds.
    EXPECT_FALSE(Caching::ClearCache()) << "a loaded bundle came from it";
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3));
    download->Unload(true);
    fromFile->Unload(true);
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached("gifts", 3));
}

TEST_F(AssetBundleTest, AFirstCacheWriteAndAHalfWrittenEntryLogNoReadFailure)
{
    // A folder left without its completion marker, as an interrupted write leaves it.
    ASSERT_TRUE(Caching::Ready());
    // The folder has a bundle file but no ".complete" beside it, so it must not count as a cached
    // copy.
    ASSERT_TRUE(Files::CreateDirectories(Caching::Folder() / "interrupted"));
    ASSERT_TRUE(Files::WriteAllText(Caching::Folder() / "interrupted" / "bundle", "QVBU"));
    EXPECT_FALSE(Caching::IsVersionCached("https://cdn.example/gifts", 7));
    // Asking for a copy that was not stored is an ordinary miss: it gives null, and the checks at
    // the end require that it logs neither a warning nor an error.
    EXPECT_EQ(AssetBundle::LoadFromCache("https://cdn.example/gifts", 7), nullptr);
    auto bundle = AssetBundle::LoadFromMemory(Built(), "https://cdn.example/gifts", 7);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(Caching::IsVersionCached("https://cdn.example/gifts", 7));
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(Log().Messages(LogType::Warning).empty()) << Log().Messages(LogType::Warning).front();
    EXPECT_TRUE(Log().Messages(LogType::Error).empty()) << Log().Messages(LogType::Error).front();
    bundle->Unload(true);
}

TEST_F(AssetBundleTest, ANewManifestOverTheSameDataIsReadAfresh)
{
    // Each plan packs the same bytes; only what the manifest says about them changes.
    Write("Config/presents.json", R"({"gifts": [1, 2, 3]})");
    // The plans differ in one point each: "renamed" packs a file of another name with the same
    // text, and "newer" raises only the manifest version. The hash of the data cannot tell the
    // three builds apart.
    AssetBundleBuilder::Plan first = GiftsPlan();
    first.assets = {"Config/gifts.json"};
    first.scenes = {};
    AssetBundleBuilder::Plan renamed = first;
    renamed.assets = {"Config/presents.json"};
    AssetBundleBuilder::Plan newer = first;
    newer.version = 4;
    const std::string source = "https://cdn.example/gifts";

    auto bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(first).value(), source, 1);
    ASSERT_NE(bundle, nullptr);
    bundle->Unload(true);
    // If the cache or the mounted entries were identified by the data alone, this load would meet
    // the first build's manifest and find no Config/presents.
    bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(renamed).value(), source, 2);
    ASSERT_NE(bundle, nullptr);
    auto presents = bundle->LoadAsset<TextAsset>("Config/presents");
    ASSERT_NE(presents, nullptr);
    EXPECT_EQ(presents->Text(), R"({"gifts": [1, 2, 3]})");
    bundle->Unload(true);
    bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(newer).value(), source, 3);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 4));
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3)) << "the older build stays cached beside it";
    bundle->Unload(true);

    // After a restart the builds have to come from the disk, each with the manifest it was stored
    // with.
    Restart();
    // Cache versions 1, 2 and 3 hold manifest versions 3, 3 and 4. Only the second names its asset
    // Config/presents.
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        bundle = AssetBundle::LoadFromCache(source, version);
        ASSERT_NE(bundle, nullptr);
        EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre(version == 2 ? "Config/presents" : "Config/gifts"));
        EXPECT_EQ(bundle->Manifest().version, version == 3 ? 4 : 3);
        bundle->Unload(true);
    }
}

// A bundle file rebuilt with another manifest over the same bytes is another bundle: an asset kept
// from the old build is not served for the new one, while the same file opened again is.
TEST_F(AssetBundleTest, ABundleFileRebuiltOverTheSameDataIsReadAfresh)
{
    Write("Config/first.txt", "one");
    Write("Config/second.txt", "two");
    AssetBundleBuilder::Plan plan = GiftsPlan();
    plan.assets = {"Config/first.txt", "Config/second.txt"};
    plan.scenes = {};
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(plan, m_file));
    auto bundle = AssetBundle::LoadFromFile(m_file);
    ASSERT_NE(bundle, nullptr);
    // This object is held to the end of the test and serves as the mark: getting the same pointer
    // again means the asset came from the cache.
    auto kept = bundle->LoadAsset<TextAsset>("Config/first");
    ASSERT_NE(kept, nullptr);
    const std::string dataHash = bundle->Manifest().hash;
    // Unloading with false is what leaves the old asset in the cache; with true there would be
    // nothing stale that the rebuilt file could wrongly be given.
    bundle->Unload(false);

    bundle = AssetBundle::LoadFromFile(m_file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Config/first"), kept) << "the same file keeps its cached assets";
    bundle->Unload(false);

    // The two texts swap names and places: the packed bytes stay "onetwo".
    Write("Config/first.txt", "two");
    Write("Config/second.txt", "one");
    // The order of the list is the order in the data. With second.txt, now "one", put before
    // first.txt, now "two", the data is again "onetwo" although each name points to the other
    // half.
    plan.assets = {"Config/second.txt", "Config/first.txt"};
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(plan, m_file));
    bundle = AssetBundle::LoadFromFile(m_file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Manifest().hash, dataHash) << "the data is the same";
    // An asset cache that went by data hash and name would return "kept" here, with the text
    // "one".
    auto first = bundle->LoadAsset<TextAsset>("Config/first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "two");
    // The object taken from the old build keeps its own text; reading the new build does not
    // change it in place.
    EXPECT_EQ(kept->Text(), "one");
    bundle->Unload(true);
}

// Bundle files read ahead open as they would without: the one loaded asynchronously in the same
// frames, and one replaced on the disk after the helper read it with its new content. A file that
// is missing or not a bundle is refused with the error a load without the read-ahead gives.
TEST_F(AssetBundleTest, BundleFilesReadAheadOpenAsTheirFilesNowAre)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    // It needs a bundle name of its own because it is opened while the one from m_file is still
    // open.
    const auto other = DataDir() / "other.bundle";
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan("other"), other));
    const auto broken = DataDir() / "broken.bundle";
    ASSERT_TRUE(Files::WriteAllText(broken, "not a bundle"));
    const auto missing = DataDir() / "missing.bundle";
    // The list mixes good files with a broken and a missing one. Reading ahead reports nothing to
    // the caller here; the faults are expected from the later loads.
    AssetBundle::ReadAhead({m_file, other, broken, missing});
    AssetBundle::ReadAhead({m_file}); // asked again: read once
    // Waiting here fixes the order: the replacement of "other" further down surely happens after
    // the helper has read the old file.
    AssetBundle::FinishReadAhead();

    auto open = AssetBundle::LoadFromFileAsync(m_file);
    Step();
    // Content that was read ahead does not shorten the asynchronous load; it still takes its two
    // frames.
    EXPECT_FLOAT_EQ(open->Progress(), 0.5f);
    Step();
    ASSERT_TRUE(open->IsDone());
    ASSERT_NE(open->Bundle(), nullptr);
    EXPECT_EQ(open->Bundle()->LoadAsset<TextAsset>("notes")->Text(), "hello");

    // The change reaches only the bundle rebuilt on the next line. m_file was packed before it and
    // keeps "hello".
    Write("Config/notes.txt", "changed");
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan("other"), other));
    auto replaced = AssetBundle::LoadFromFile(other);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->LoadAsset<TextAsset>("notes")->Text(), "changed");

    for (const auto& [file, fault] : {std::pair{broken, "not a bundle file"}, std::pair{missing, "cannot read"}}) {
        SCOPED_TRACE(file.filename().string());
        Log().Clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr);
        EXPECT_TRUE(Log().Contains(LogType::Error, fault));
    }
    open->Bundle()->Unload(true);
    replaced->Unload(true);
}

// The cached copy of a download is checked as the download was; one that fails is dropped and not
// served, so the caller downloads the bundle again, and the copy written then is served later.
TEST_F(AssetBundleTest, ADownloadCachedCopyThatFailsItsCheckIsDroppedAndNotServed)
{
    const std::string source = "https://cdn.example/gifts";
    const std::vector<uint8_t> good = Built();
    // Damages the data without moving anything. The data comes after the manifest, so the last
    // match lies in the data, and the new name also has 8 letters, which keeps the offsets and
    // sizes right.
    const auto renamedScene = [](std::vector<uint8_t> bytes) {
        // "GiftRoom" is named in the manifest and in the scene file; only the last one is data.
        std::string text(bytes.begin(), bytes.end());
        text.replace(text.rfind("GiftRoom"), 8, "GiftRoam");
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    // Damages the manifest alone. The first match lies there, and 9 letters replace 9, so the
    // stored manifest length still holds. The data and its hash remain correct, which means only a
    // record of the manifest itself can show the change.
    const auto renamedInManifest = [](std::vector<uint8_t> bytes) {
        std::string text(bytes.begin(), bytes.end());
        text.replace(text.find("notes.txt"), 9, "nodes.txt");
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> cached; // the copy's bytes at the next start; none: deleted
        const char* fault;                          // null: served
        int hashes;                                 // content hashes of the start, before a download
    };
    // The hash counts show the order of the checks. A missing file, a wrong header, an altered
    // manifest and entries outside the data are found before any hashing, so they count 0. Only
    // the intact copy and the one with an altered data byte get as far as the hash.
    const Case cases[] = {
        {"intact", good, nullptr, 1},
        {"one data byte altered", renamedScene(good), "does not match its hash", 1},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 10), "lies outside the data", 0},
        {"manifest altered", renamedInManifest(good), "manifest is not the one recorded", 0},
        {"empty", std::vector<uint8_t>{}, "not a bundle file", 0},
        {"deleted", std::nullopt, "bundle file is missing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stores a copy for this round. The damaged cases end with the copy dropped, so each
        // following round begins by downloading it again.
        auto download = AssetBundle::LoadFromMemory(good, source, 7);
        ASSERT_NE(download, nullptr);
        // The path is noted while the bundle is open, since the test has to reach the file after
        // the unload and the restart.
        const auto file = download->CacheFolder() / "bundle";
        download->Unload(true);
        Restart();
        Log().Clear();
        // The copy is changed only after the restart, so the load below is the first in this start
        // to look at it.
        if (c.cached)
            ASSERT_TRUE(Files::WriteAllBytes(file, *c.cached));
        else
            ASSERT_TRUE(Files::Delete(file));

        auto cached = AssetBundle::LoadFromCache(source, 7);
        EXPECT_EQ(Caching::ContentHashes("gifts"), c.hashes);
        if (!c.fault) {
            ASSERT_NE(cached, nullptr);
            ASSERT_NE(cached->FindScene("GiftRoom"), nullptr);
            EXPECT_EQ(cached->LoadAsset<TextAsset>("notes")->Text(), "hello");
            EXPECT_TRUE(Log().Messages(LogType::Warning).empty());
            cached->Unload(true);
            continue;
        }
        EXPECT_EQ(cached, nullptr);
        // A bad cached copy is reported as a warning, unlike a bad file or download, which is an
        // error: the caller can still recover by downloading again.
        EXPECT_TRUE(Log().Contains(LogType::Warning, "cached copy of " + source));
        EXPECT_TRUE(Log().Contains(LogType::Warning, c.fault)) << Log().Messages(LogType::Warning).front();
        EXPECT_FALSE(Caching::IsVersionCached(source, 7)) << "the damaged copy is gone";
        // The whole folder is removed, not only the bundle file, so no completion marker is left
        // behind for a copy that is gone.
        EXPECT_FALSE(Files::DirectoryExists(file.parent_path()));
    }
    auto download = AssetBundle::LoadFromMemory(good, source, 7);
    ASSERT_NE(download, nullptr);
    download->Unload(true);
    Restart();
    auto cached = AssetBundle::LoadFromCache(source, 7);
    ASSERT_NE(cached, nullptr) << "the copy written again is served";
    EXPECT_EQ(cached->FindScene("GiftRoom")->value("name", ""), "GiftRoom");
    cached->Unload(true);
}

// A bundle file that matches the checksum its builder recorded is opened without hashing its
// content; bytes from elsewhere are hashed once a start, and so is a file whose checksum is missing,
// not in the builder's form, or not its own, which still opens when its hash checks out.
TEST_F(AssetBundleTest, AStartHashesABundleOnlyWhereItsChecksumCannotVouchForIt)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    // The memory bundle has a different name, both to be open beside the file and to have a hash
    // count of its own.
    const std::vector<uint8_t> presents = AssetBundleBuilder::Build(GiftsPlan("presents")).value();
    // The second round shows that the counts belong to one start: after Restart the bytes from
    // memory are hashed once more, and the count is 1 again and not 2.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the first start" : "a later start");
        if (start > 0)
            Restart();
        // Repeated loads bring out the difference: three loads from memory cost one hash, since
        // the result is remembered within a start, and three loads from the file cost none.
        for (int load = 0; load < 3; ++load) {
            auto fromFile = AssetBundle::LoadFromFile(m_file);
            auto fromMemory = AssetBundle::LoadFromMemory(presents, "presents");
            ASSERT_NE(fromFile, nullptr);
            ASSERT_NE(fromMemory, nullptr);
            fromFile->Unload(true);
            fromMemory->Unload(true);
        }
        EXPECT_EQ(Caching::ContentHashes("gifts"), 0);
        EXPECT_EQ(Caching::ContentHashes("presents"), 1);
    }
    EXPECT_TRUE(Log().Messages(LogType::Warning).empty()) << Log().Messages(LogType::Warning).front();

    const std::vector<uint8_t> good = Built();
    // The bundle with its manifest's checksum replaced, or removed where none is given.
    const auto withChecksum = [&](const std::optional<nlohmann::json>& checksum) {
        // Reads the manifest's length back from bytes 12 to 15, lowest byte first: 2C 01 00 00 is
        // 300. The manifest then fills bytes 16 to 315 and the data begins at 316. The casts come
        // before the shifts so that the top byte is shifted as an unsigned value.
        const uint32_t size =
            uint32_t(good[12]) | uint32_t(good[13]) << 8 | uint32_t(good[14]) << 16 | uint32_t(good[15]) << 24;
        auto manifest = nlohmann::json::parse(good.begin() + 16, good.begin() + 16 + size);
        EXPECT_EQ(manifest.value("checksum", "").size(), 16u) << "the builder records a checksum";
        // Adding, replacing or removing the member can change the length of the text, so the
        // length is written anew below. The data is copied as it was: entry offsets count from its
        // beginning, so a longer or shorter manifest does not disturb them.
        if (checksum)
            manifest["checksum"] = *checksum;
        else
            manifest.erase("checksum");
        const std::string text = manifest.dump();
        std::vector<uint8_t> out(good.begin(), good.begin() + 12);
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(text.size() >> (8 * i)));
        out.insert(out.end(), text.begin(), text.end());
        out.insert(out.end(), good.begin() + 16 + size, good.end());
        return out;
    };
    // Sixteen zeros have the right form but do not belong to this bundle; the others are missing,
    // too short, in capitals or not text. None of them refuses the bundle, because the data still
    // matches the manifest's hash.
    const std::pair<const char*, std::optional<nlohmann::json>> checksums[] = {
        {"no checksum", std::nullopt},  {"another checksum", std::string(16, '0')},
        {"not sixteen digits", "12ab"}, {"capital digits", "ABCDEF0123456789"},
        {"not a text", 12345},
    };
    for (const auto& [name, checksum] : checksums) {
        SCOPED_TRACE(name);
        Restart();
        ASSERT_TRUE(Files::WriteAllBytes(m_file, withChecksum(checksum)));
        // Two loads with one hash between them: once the content has been checked in this start,
        // opening the unchanged file again does not hash it a second time.
        for (int load = 0; load < 2; ++load) {
            auto bundle = AssetBundle::LoadFromFile(m_file);
            ASSERT_NE(bundle, nullptr);
            bundle->Unload(true);
        }
        EXPECT_EQ(Caching::ContentHashes("gifts"), 1);
    }

    // Bytes that changed since they were built fail the checksum, are hashed, and are refused.
    Restart();
    // Here the recorded checksum is in order and the data is not, so the mismatch leads to the
    // hash, and the hash decides.
    auto altered = good;
    altered.back() ^= 0x20;
    ASSERT_TRUE(Files::WriteAllBytes(m_file, altered));
    EXPECT_EQ(AssetBundle::LoadFromFile(m_file), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "does not match its hash"));
    EXPECT_EQ(Caching::ContentHashes("gifts"), 1);
}

// Checks the digest against published SHA-256 values for an empty, a short and a long input, the
// long one both in one piece and in parts.
TEST(ContentHash, Sha256MatchesKnownDigests)
{
    EXPECT_EQ(ContentHash::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ContentHash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string million(1000000, 'a');
    EXPECT_EQ(ContentHash::Sha256Hex(million), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    ContentHash::Sha256 parts;
    // A part of 777 bytes is 12 blocks of 64 and 9 bytes over, so most calls begin with an
    // unfinished block carried from the one before. After 1287 full parts a single byte is left,
    // which the min() takes care of.
    for (size_t i = 0; i < million.size(); i += 777)
        parts.Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(million.data()) + i,
                                              std::min<size_t>(777, million.size() - i)));
    EXPECT_EQ(parts.FinishHex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The processor's path gives the portable path's digest for every length around the block and
// padding edges, fed whole or in uneven parts.
TEST(ContentHash, TheProcessorPathMatchesThePortableOne)
{
    // Without the instructions there is no second path to compare, so the test is skipped and not
    // counted as passed.
    if (!ContentHash::HasSha256Instructions())
        GTEST_SKIP() << "this processor has no SHA extensions";
    std::vector<uint8_t> bytes(70000);
    // A fixed formula gives varied bytes that are the same in every run, so a length that fails
    // once fails again.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t((i * 2654435761u) >> 13);
    // SHA-256 works on 64-byte blocks and ends the input with one marker byte and an 8-byte
    // length. 55 bytes are the most that fit in one block with those (55 + 1 + 8 = 64), and 56
    // need a second; 119 and 120 are the same edge one block later. The long inputs run through
    // many blocks in one call.
    for (size_t length : {0, 1, 3, 55, 56, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4096, 69999, 70000}) {
        SCOPED_TRACE(length);
        const std::span<const uint8_t> data(bytes.data(), length);
        // Naming the path forces the portable code for the expected value. The digests compared
        // with it leave the choice of path to the class.
        ContentHash::Sha256 portable(ContentHash::Sha256::Path::Portable);
        portable.Update(data);
        const std::string expected = portable.FinishHex();
        EXPECT_EQ(ContentHash::Sha256Hex(data), expected);
        ContentHash::Sha256 parts;
        // The parts grow unevenly: 1, 4, 13, 40, 24, 73 and so on. The remainder plus one keeps a
        // step between 1 and 97, so the loop advances every time, and min() trims the last part.
        // For length 0 the loop does not run, and FinishHex without any Update must still give the
        // digest of empty input.
        for (size_t at = 0, step = 1; at < length; at += step, step = step * 3 % 97 + 1)
            parts.Update(data.subspan(at, std::min(step, length - at)));
        EXPECT_EQ(parts.FinishHex(), expected);
    }
}

} // namespace
