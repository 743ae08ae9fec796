#include "engine/core/Files.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/ContentHash.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class AssetBundleTest : public Testing::EngineTest {
protected:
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
    void Write(const std::string& path, const std::string& text)
    {
        ASSERT_TRUE(Files::CreateDirectories((root / path).parent_path()));
        ASSERT_TRUE(Files::WriteAllText(root / path, text));
    }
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
    EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre("Config/gifts", "Config/notes", "Templates/box"));
    EXPECT_EQ(bundle->Manifest().assets[2].kind, "TemplateAsset");

    auto gifts = bundle->LoadAsset<TextAsset>("Config/gifts");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->Text(), R"({"gifts": [1, 2, 3]})");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("gifts"), gifts) << "by short name, and the same object again";
    auto box = bundle->LoadAsset<TemplateAsset>("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "Box");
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
    Resources::SetSource([&](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        ++asked;
        return path == "Config/gifts" ? bundle->LoadAssetKind(kind, path) : nullptr;
    });
    auto gifts = Resources::Load<TextAsset>("Config/gifts");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->Text(), R"({"gifts": [1, 2, 3]})");
    EXPECT_EQ(asked, 1) << "the bundle's own read went to its folder";
    EXPECT_EQ(Resources::Load<TextAsset>("Config/notes"), nullptr) << "left to the folder, which has none";
    EXPECT_EQ(asked, 2);
    Resources::SetSource({});
    EXPECT_EQ(Resources::Load<TextAsset>("Config/gifts"), nullptr);
    bundle->Unload(true);
}

TEST_F(AssetBundleTest, ADamagedOrForgedBundleIsRefusedWithAnError)
{
    std::vector<uint8_t> good = Built();
    auto forged = [&](const nlohmann::json& manifest, const std::string& data) {
        std::string text = manifest.dump();
        std::vector<uint8_t> out(good.begin(), good.begin() + 12);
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
    auto flipped = good;
    flipped.back() ^= 0x20;
    cases.push_back({"one byte changed", flipped, "does not match its hash"});
    cases.push_back({"cut short", std::vector<uint8_t>(good.begin(), good.end() - 10), "lies outside the data"});
    auto noMagic = good;
    noMagic[0] = 'X';
    cases.push_back({"not a bundle", noMagic, "not a bundle file"});
    cases.push_back({"escaping path",
                     forged({{"name", "evil"},
                             {"hash", ContentHash::Sha256Hex("x")},
                             {"assets", {{{"path", "../../outside.txt"}, {"offset", 0}, {"size", 1}}}}},
                            "x"),
                     "leaves the bundle"});
    cases.push_back({"bad manifest", forged(nlohmann::json::array(), ""), "manifest is not readable"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.name), nullptr);
        EXPECT_TRUE(Log().Contains(LogType::Error, c.fault))
            << (Log().Entries().empty() ? "" : Log().Entries()[0].message);
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "data" / "outside.txt"));
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
}

TEST_F(AssetBundleTest, OpeningAndLoadingAsynchronouslyTakesFrames)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    auto open = AssetBundle::LoadFromFileAsync(m_file);
    EXPECT_FALSE(open->IsDone());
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
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Bundle(), nullptr);
}

TEST_F(AssetBundleTest, UnloadingEndsTheBundleAndOptionallyItsAssets)
{
    auto bytes = Built();
    auto bundle = AssetBundle::LoadFromMemory(bytes, "memory");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, "again"), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "already loaded"));
    auto kept = bundle->LoadAsset<TextAsset>("notes");

    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("notes"), nullptr);
    EXPECT_EQ(kept->Text(), "hello") << "assets already taken stay usable";

    auto reopened = AssetBundle::LoadFromMemory(bytes, "memory");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->LoadAsset<TextAsset>("notes"), kept) << "still cached after an unload that kept assets";
    reopened->Unload(true);
    auto third = AssetBundle::LoadFromMemory(bytes, "memory");
    EXPECT_NE(third->LoadAsset<TextAsset>("notes"), kept) << "read again after an unload with its assets";
    third->Unload(true);
}

TEST_F(AssetBundleTest, TheDiskCacheKnowsVersionsAndClearsWhatIsNotInUse)
{
    EXPECT_TRUE(Caching::Ready());
    EXPECT_FALSE(Caching::IsVersionCached("gifts", 3));
    auto bundle = AssetBundle::LoadFromMemory(Built(), "memory");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3));
    EXPECT_FALSE(Caching::IsVersionCached("gifts", 2));
    EXPECT_FALSE(Caching::ClearCache()) << "a loaded bundle reads from it";
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3));
    bundle->Unload(true);
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached("gifts", 3));
}

TEST_F(AssetBundleTest, AFirstCacheWriteAndAHalfWrittenEntryLogNoReadFailure)
{
    // A folder left without its completion marker, as an interrupted write leaves it.
    ASSERT_TRUE(Caching::Ready());
    ASSERT_TRUE(Files::CreateDirectories(Caching::Folder() / "interrupted" / "Resources"));
    EXPECT_FALSE(Caching::IsVersionCached("gifts", 3));
    auto bundle = AssetBundle::LoadFromMemory(Built(), "memory");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3));
    EXPECT_TRUE(Log().Messages(LogType::Warning).empty()) << Log().Messages(LogType::Warning).front();
    EXPECT_TRUE(Log().Messages(LogType::Error).empty()) << Log().Messages(LogType::Error).front();
    bundle->Unload(true);
}

TEST_F(AssetBundleTest, ANewManifestOverTheSameDataIsReadAfresh)
{
    // Each plan packs the same bytes; only what the manifest says about them changes.
    Write("Config/presents.json", R"({"gifts": [1, 2, 3]})");
    AssetBundleBuilder::Plan first = GiftsPlan();
    first.assets = {"Config/gifts.json"};
    first.scenes = {};
    AssetBundleBuilder::Plan renamed = first;
    renamed.assets = {"Config/presents.json"};
    AssetBundleBuilder::Plan newer = first;
    newer.version = 4;

    auto bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(first).value(), "memory");
    ASSERT_NE(bundle, nullptr);
    bundle->Unload(true);

    bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(renamed).value(), "memory");
    ASSERT_NE(bundle, nullptr);
    auto presents = bundle->LoadAsset<TextAsset>("Config/presents");
    ASSERT_NE(presents, nullptr);
    EXPECT_EQ(presents->Text(), R"({"gifts": [1, 2, 3]})");
    bundle->Unload(true);

    bundle = AssetBundle::LoadFromMemory(AssetBundleBuilder::Build(newer).value(), "memory");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 4));
    EXPECT_TRUE(Caching::IsVersionCached("gifts", 3)) << "the older build stays cached beside it";
    bundle->Unload(true);
}

TEST_F(AssetBundleTest, AnAlteredOrCutCachedCopyIsDroppedAndTheBundleLoads)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    auto first = AssetBundle::LoadFromFile(m_file);
    ASSERT_NE(first, nullptr);
    const auto notes = first->CacheFolder() / "Resources" / "Config" / "notes.txt";
    first->Unload(true);

    struct Case {
        const char* name;
        const char* cachedText; // what the cached copy holds at the next start; null: left intact
    };
    for (const Case& c : {Case{"altered", "HELLO"}, Case{"cut short", "hel"}, Case{"intact", nullptr}}) {
        SCOPED_TRACE(c.name);
        Restart();
        Log().Clear();
        if (c.cachedText) {
            ASSERT_TRUE(Files::WriteAllText(notes, c.cachedText));
        }
        auto bundle = AssetBundle::LoadFromFile(m_file);
        ASSERT_NE(bundle, nullptr);
        auto text = bundle->LoadAsset<TextAsset>("notes");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), "hello");
        EXPECT_EQ(Log().Contains(LogType::Warning, "cached copy of " + m_file.string()), c.cachedText != nullptr);
        EXPECT_EQ(Caching::ContentHashes("gifts"), c.cachedText ? 2 : 1)
            << "the copy is hashed, and the bundle again only when the copy was dropped";
        bundle->Unload(true);
    }
}

TEST_F(AssetBundleTest, AStartHashesEachBundleOnce)
{
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan(), m_file));
    ASSERT_TRUE(AssetBundleBuilder::BuildToFile(GiftsPlan("presents"), DataDir() / "presents.bundle"));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the start that writes the cache" : "a start that reads it");
        if (start > 0)
            Restart();
        for (int load = 0; load < 3; ++load) {
            auto gifts = AssetBundle::LoadFromFile(m_file);
            auto presents = AssetBundle::LoadFromFile(DataDir() / "presents.bundle");
            ASSERT_NE(gifts, nullptr);
            ASSERT_NE(presents, nullptr);
            gifts->Unload(true);
            presents->Unload(true);
        }
        EXPECT_EQ(Caching::ContentHashes("gifts"), 1);
        EXPECT_EQ(Caching::ContentHashes("presents"), 1);
    }
    EXPECT_TRUE(Log().Messages(LogType::Warning).empty()) << Log().Messages(LogType::Warning).front();
}

TEST_F(AssetBundleTest, ADownloadCachedCopyThatFailsItsDigestIsNotServed)
{
    auto bundle = AssetBundle::LoadFromMemory(Built(), "https://cdn.example/gifts", 7);
    ASSERT_NE(bundle, nullptr);
    const auto folder = bundle->CacheFolder();
    bundle->Unload(true);

    Restart();
    // The same length, so only the digest can tell.
    ASSERT_TRUE(Files::WriteAllText(folder / "Resources" / "Scenes" / "GiftRoom.json",
                                    R"({"name": "GiftRoam", "objects": []})"));
    EXPECT_EQ(AssetBundle::LoadFromCache("https://cdn.example/gifts", 7), nullptr) << "so the caller downloads it";
    EXPECT_TRUE(Log().Contains(LogType::Warning, "do not match the digest"));
    EXPECT_FALSE(Caching::IsVersionCached("https://cdn.example/gifts", 7)) << "the damaged entry is gone";

    bundle = AssetBundle::LoadFromMemory(Built(), "https://cdn.example/gifts", 7);
    ASSERT_NE(bundle, nullptr);
    bundle->Unload(true);
    Restart();
    bundle = AssetBundle::LoadFromCache("https://cdn.example/gifts", 7);
    ASSERT_NE(bundle, nullptr) << "the copy written again is served";
    ASSERT_NE(bundle->FindScene("GiftRoom"), nullptr);
    EXPECT_EQ(bundle->FindScene("GiftRoom")->value("name", ""), "GiftRoom");
    bundle->Unload(true);
}

TEST(ContentHash, Sha256MatchesKnownDigests)
{
    EXPECT_EQ(ContentHash::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ContentHash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string million(1000000, 'a');
    EXPECT_EQ(ContentHash::Sha256Hex(million), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    ContentHash::Sha256 parts;
    for (size_t i = 0; i < million.size(); i += 777)
        parts.Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(million.data()) + i,
                                              std::min<size_t>(777, million.size() - i)));
    EXPECT_EQ(parts.FinishHex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

} // namespace
