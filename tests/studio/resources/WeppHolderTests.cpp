// The holder tree: the documents' format, linking and its rules, look-ups, ownership and suits.

#include "engine/core/Random.h"
#include "studio/resources/WeppAssetConfigHolder.h"
#include "studio/resources/WeppDressState.h"
#include "tests/studio/resources/ResourceTestSupport.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using Game::WeppDressCoverLayer;
using ::testing::ElementsAre;

namespace {

// Fills a default-constructed holder, so keys absent from the text keep their defaults. The check
// is an EXPECT because a fatal assertion cannot be used in a function that returns a value; after
// a failed parse the caller still gets a non-null holder.
template <class T> std::shared_ptr<T> Parse(const std::string& text)
{
    auto holder = std::make_shared<T>();
    EXPECT_TRUE(Platform::Json::FromJson(text, *holder)) << text;
    return holder;
}

TEST(WeppDressCoverLayer, NamesJoinedByCommasOrNumbersParseCaseSensitively)
{
    struct Case {
        const char* text;
        bool parses;
        int32_t value;
    };
    // Names are combined as bits: Head_Hair with Head_Hat gives 48, and the plain number "48"
    // gives the same. Top_Coat is 0x400, so the 0x20600 for "Dress, Top_Coat" shows that Dress
    // brings more than one bit, and that a space after the comma is accepted. One bad or empty
    // name refuses the whole text.
    const Case cases[] = {
        {"Head_Hair,Head_Hat", true, 48},
        {"Top_Coat", true, 1024},
        {"Dress, Top_Coat", true, 0x20600},
        {"48", true, 48},
        {"head_hair", false, 0},
        {"Head_Hair,Bogus", false, 0},
        {"", false, 0},
        {"Head_Hair,", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused text has to set the output to 0 as well as return false, so the variable
        // starts as Top_Skin and not as None.
        WeppDressCoverLayer layer = WeppDressCoverLayer::Top_Skin;
        EXPECT_EQ(Game::TryParseCoverLayer(c.text, layer), c.parses);
        EXPECT_EQ(static_cast<int32_t>(layer), c.value);
    }
    // Overlap means sharing at least one bit. It is not equality, which is why None does not
    // overlap even itself.
    EXPECT_TRUE(Game::Overlaps(WeppDressCoverLayer::CupidSuit2, WeppDressCoverLayer::Dress));
    EXPECT_TRUE(Game::Overlaps(WeppDressCoverLayer::Body, WeppDressCoverLayer::Bottom_Skin));
    EXPECT_FALSE(Game::Overlaps(WeppDressCoverLayer::None, WeppDressCoverLayer::None));
}

TEST(WeppHolderFormat, MissingKeysKeepTheDefaultsAndGivenListsReplaceThem)
{
    // The key "unknown" is skipped without failing the parse, so a document may carry keys the
    // model does not have.
    auto role = Parse<WeppRoleHolder>(R"({"id": "Wepp", "unknown": 1})");
    EXPECT_EQ(role->boneItemId, "player");
    EXPECT_THAT(role->basicItemIds, ElementsAre("head", "body"));
    EXPECT_EQ(role->dressId, "common");
    EXPECT_EQ(role->bodyId, "common");
    EXPECT_FALSE(role->enableShadow);
    // A list that is present replaces the default one, even when it is empty; it is not appended
    // to "head" and "body".
    EXPECT_TRUE(Parse<WeppRoleHolder>(R"({"basicItemIds": []})")->basicItemIds.empty());

    auto item = Parse<WeppRoleDressItemHolder>(R"({"id": "a", "lockType": 3})");
    EXPECT_EQ(item->lockType, WeppLockType::Gold);
    EXPECT_EQ(Parse<WeppRoleDressItemHolder>("{}")->lockType, WeppLockType::Non);

    // The argument is put in front of each printed line, so a nested holder can be indented under
    // its parent.
    EXPECT_EQ(WeppHolderBase().Print(""), "[WeppHolderBase: id= order=-1 ]\n");
    EXPECT_EQ(WeppDressCategoryHolder().Print("\t"),
              "\t[WeppDressCategoryHolder: id= order=-1 assetPath=, AssetIsLoaded=False\n\t]\n")
        << "an empty list prints nothing";
    // Defaults are written out too: order and lockType appear although the text gave neither.
    EXPECT_EQ(Platform::Json::ToJson(*Parse<WeppRoleDressItemHolder>(R"({"id": "a", "price": 5})")),
              R"({"id":"a","order":-1,"price":5,"lockType":0})")
        << "links and maps are never written";
}

// Each shipped document, read straight from its text, gives the model its tree gives: every one
// is clean text, so the start reads none of them through a tree.
template <class T> void ExpectShippedDocumentReadsAsTheTree(const std::filesystem::path& file)
{
    // The file name goes into the trace because this helper runs for dozens of documents, and a
    // failure would not otherwise say which one it was.
    SCOPED_TRACE(file.string());
    const std::optional<std::string> text = Engine::Files::ReadAllText(file);
    ASSERT_TRUE(text.has_value());
    // Two separate models are filled from the same text, one by each reader, and then compared
    // through their JSON. A field that ToJson leaves out is therefore not compared.
    T direct;
    T tree;
    std::vector<std::string> problems;
    // A fatal failure returns from this helper only, so the caller goes on to the remaining
    // documents.
    ASSERT_TRUE(Platform::Json::detail::ReadCleanText(*text, direct));
    ASSERT_TRUE(Platform::Json::detail::ReadTextThroughTree(*text, tree, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(Platform::Json::ToJson(direct), Platform::Json::ToJson(tree));
}

TEST(WeppHolderFormat, TheShippedDocumentsReadStraightAsThroughTheTree)
{
    const std::filesystem::path assets = std::filesystem::path(HOUSE_SOURCE_DIR) / "assets";
    ExpectShippedDocumentReadsAsTheTree<ResourceManagement::ConfigData>(
        assets / "StreamingAssets/_resources/google/config/resource_config.json");
    const std::filesystem::path config = assets / "Resources/asset_config";
    ExpectShippedDocumentReadsAsTheTree<WeppAssetConfigHolder>(config / "config_asset_global.json");
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(config / "category")) {
        ExpectShippedDocumentReadsAsTheTree<WeppDressCategoryHolder>(entry.path());
        ++documents;
    }
    for (const auto& entry : std::filesystem::directory_iterator(config / "role")) {
        // The file name prefix picks the model type: dress_ for a role's dress, role_ for a role,
        // and anything else is read as a body. A new kind of document in this folder needs its own
        // branch here.
        const std::string name = entry.path().filename().string();
        if (name.starts_with("dress_"))
            ExpectShippedDocumentReadsAsTheTree<WeppRoleDressHolder>(entry.path());
        else if (name.starts_with("role_"))
            ExpectShippedDocumentReadsAsTheTree<WeppRoleHolder>(entry.path());
        else
            ExpectShippedDocumentReadsAsTheTree<WeppRoleBodyHolder>(entry.path());
        ++documents;
    }
    // Keeps the loops from passing without having checked anything, for instance when a folder is
    // empty.
    EXPECT_GT(documents, 70);
}

TEST(WeppHolderFormat, AnAssetIsAskedForWithoutTheExtensionOfItsFileName)
{
    // Only a dot after the last slash starts an extension, and only the last such dot counts:
    // "a.b/c" is left as it is, and "x/y.z.png" loses just ".png".
    const std::pair<const char*, const char*> cases[] = {{"asset_config/role.json", "asset_config/role"},
                                                         {"a.b/c", "a.b/c"},
                                                         {"plain", "plain"},
                                                         {"x/y.z.png", "x/y.z"}};
    for (const auto& [path, expected] : cases) {
        WeppAssetTextHolder holder;
        holder.assetPath = path;
        EXPECT_EQ(holder.AssetPathWithoutExtension(), expected);
    }
}

// Categories hair (items a, c, x) and top (items b, x), a scene, a role dress "common" with one scene
// listing a, b, c and a ghost, a body "common", and the roles "common" and "only".
const std::map<std::string, std::string> Documents = {
    {"cfg/global.json", R"({"id": "global",
        "categoryConfigHolders": [{"assetPath": "cfg/cat_hair.json"}, {"assetPath": "cfg/cat_top.json"}],
        "sceneConfigHolders": [{"assetPath": "cfg/scene_party.json"}],
        "roleDressConfigHolders": [{"assetPath": "cfg/dress_common.json"}],
        "roleBodyConfigHolders": [{"assetPath": "cfg/body_common.json"}],
        "roleConfigHolders": [{"assetPath": "cfg/role_common.json"}, {"assetPath": "cfg/role_only.json"}]})"},
    {"cfg/cat_hair.json", R"({"id": "hair", "isMain": true, "coverLayerId": "Head_Hair,Head_Hat",
        "itemHolders": [{"id": "a"}, {"id": "c", "coverLayerId": "Top_Coat"}, {"id": "x"}]})"},
    {"cfg/cat_top.json", R"({"id": "top", "isMain": true, "itemHolders": [{"id": "b"}, {"id": "x"}]})"},
    {"cfg/scene_party.json", R"({"id": "party", "categoryHolders": [
        {"id": "hair", "itemHolders": [{"id": "a"}, {"id": "ghost"}]}, {"id": "hair"}]})"},
    {"cfg/dress_common.json", R"({"id": "common", "sceneHolders": [{"id": "home", "itemHolders": [
        {"id": "a"}, {"id": "b", "price": 0, "lockType": 1}, {"id": "c", "price": 20, "lockType": 3},
        {"id": "ghost"}]}]})"},
    {"cfg/body_common.json", R"({"id": "common", "bodyBones": {"hip": "Bip01"}})"},
    {"cfg/role_common.json", R"({"id": "common", "enableShadow": true})"},
    {"cfg/role_only.json", R"({"id": "only"})"},
};

// Builds a configuration from the Documents table in the order that linking needs: serve the
// texts, parse the root, load the documents it refers to, then link. Tests pass changes to replace
// whole documents by path.
class WeppConfigTest : public Testing::DocumentTest {
protected:
    std::shared_ptr<WeppAssetConfigHolder> Linked(std::map<std::string, std::string> changes = {})
    {
        auto files = Documents;
        // A path already in the table has its entire text replaced, not merged; a new path adds a
        // document.
        for (auto& [path, text] : changes)
            files[path] = text;
        Serve(files);
        auto global = ResourceManagement::ResourceManager::Load<Engine::TextAsset>("cfg/global");
        EXPECT_NE(global, nullptr);
        // The check above is not fatal, so a missing root falls back to "{}" and is not
        // dereferenced.
        auto config = Parse<WeppAssetConfigHolder>(global ? global->Text() : "{}");
        config->LoadAsset();
        // The result is kept in a member and not asserted here, because some tests expect linking
        // to fail.
        m_linked = config->LinkParent(nullptr);
        return config;
    }
    // The instance lookup is static and outlives the test object, so it is cleared here; otherwise
    // a later test would still see this test's dress state.
    void TearDown() override
    {
        WeppDressStateModel::SetInstanceLookup({});
        DocumentTest::TearDown();
    }
    bool m_linked = false;
};

TEST_F(WeppConfigTest, LinkingBuildsTheMapsAndTheLookUpsFallBackToCommon)
{
    auto config = Linked();
    ASSERT_TRUE(m_linked);
    // An item id repeated across two categories is logged but does not stop linking. The plain
    // lookup then finds the first category's item, and the second stays reachable by naming its
    // category.
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::Contains("x")) << "the repeated item id alone";
    EXPECT_EQ(config->GetItemHolder("x")->ParentHolder()->id, "hair") << "the first category's x";
    EXPECT_EQ(config->GetItemHolder("top", "x")->ParentHolder()->id, "top");
    EXPECT_EQ(config->GetItemHolder("top", "a"), nullptr);

    // Item "a" gives no layer of its own and takes the category's 48, while "c" overrides it with
    // Top_Coat, 1024.
    EXPECT_EQ(static_cast<int32_t>(config->GetItemHolder("a")->CoverLayer()), 48) << "the category's layer";
    EXPECT_EQ(static_cast<int32_t>(config->GetItemHolder("c")->CoverLayer()), 1024) << "its own layer";

    Log().Clear();
    // Three ids give two results: the unknown one is logged and dropped, and the repeated one is
    // returned twice. Positions in the result therefore need not match those in the request.
    auto items = config->GetItemHolders({"a", "unknown", "a"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], items[1]);
    EXPECT_EQ(Log().Messages(Engine::LogType::Error),
              std::vector<std::string>{"[WeppAssetConfigHolder]->LoadItems: item id [unknown] NOT exists !"});

    // The document for "only" gives nothing but an id, so its dress and body come from the default
    // "common" links.
    auto* only = config->GetRoleHolder("only");
    EXPECT_EQ(only->boneItemId, "player");
    EXPECT_EQ(only->DressHolder(), config->GetRoleDressHolder("common"));
    EXPECT_EQ(only->BodyHolder()->bodyBones.at("hip"), "Bip01");
    // An unknown id gives the "common" holder, so a non-null result does not prove that the id
    // exists.
    EXPECT_EQ(config->GetRoleHolder("unknown")->id, "common");
    EXPECT_EQ(config->GetRoleDressHolder("unknown")->id, "common");

    auto* scene = config->SceneHolderDic().Find("party");
    ASSERT_NE(scene, nullptr);
    // The map and the list may differ in size: both "hair" entries stay in the list, but only the
    // first is reachable through the map.
    EXPECT_EQ((*scene)->CategoryHolderDic().Count(), 1) << "a repeated category id keeps the first";
    EXPECT_EQ((*scene)->categoryHolders.size(), 2u);
    EXPECT_EQ(config->GetItemHolder("a")->LinkedSceneItemHolder->id, "a");
    // A scene item that no category defines keeps a null link and does not stop linking, so code
    // following the link has to check it.
    EXPECT_EQ((*scene)->categoryHolders[0]->itemHolders[1]->LinkedDressItemHolder, nullptr) << "the ghost";
}

// The scene lists a, b, c and ghost. Grouping moves c ahead of b because it shares the category
// "hair" with a, and ghost drops out because no category has it.
TEST_F(WeppConfigTest, ARoleDressGroupsItsItemsByTheirCategoriesInOrder)
{
    auto config = Linked();
    auto* home = config->GetRoleDressHolder("common")->GetSceneHolder("home");
    ASSERT_NE(home, nullptr);
    std::vector<std::string> layout;
    for (const auto& [category, items] : home->CategoryItemHolderDic())
        for (auto* item : items)
            layout.push_back(category + ":" + item->id);
    EXPECT_THAT(layout, ElementsAre("hair:a", "hair:c", "top:b"));
    EXPECT_EQ(home->GetItemHolder("a")->id, "a");
    EXPECT_EQ(home->GetItemHolder("top", "a"), nullptr);
    // The link also runs the other way: a category's item knows the role dress entries that refer
    // to it.
    EXPECT_EQ(config->GetItemHolder("b")->LinkedRoleDressItemHolders().size(), 1u);
}

TEST_F(WeppConfigTest, OwnershipCountsFreeBoughtAndTemporarilyUnlockedItems)
{
    auto state = std::make_shared<WeppDressStateModel>();
    // The lambda holds its own shared pointer, which keeps the state alive until TearDown clears
    // the lookup.
    WeppDressStateModel::SetInstanceLookup([state] { return state; });
    auto config = Linked();
    auto* dress = config->GetRoleDressHolder("common");
    const WeppRoleDressItemList items = dress->GetSceneHolder("home")->AllItemHolders(); // a, b (RV), c (20), ghost

    // Turns a missing list into an empty one, so it cannot tell the two apart; the checks for "no
    // list" below use has_value() instead.
    auto ids = [](const std::optional<WeppRoleDressItemList>& list) {
        std::vector<std::string> out;
        for (auto* item : list.value_or(WeppRoleDressItemList{}))
            out.push_back(item->id);
        return out;
    };
    // "a" and "ghost" give neither price nor lock and count as owned. "b" costs 0 but has a lock,
    // so it is in both lists. "c" costs 20 and is not owned until something unlocks it.
    EXPECT_THAT(ids(WeppRoleDressHolder::GetOwnedItemHoldersInList(&items, state.get(), false)),
                ElementsAre("a", "b", "ghost"));
    EXPECT_THAT(ids(WeppRoleDressHolder::GetUnOwnedItemHoldersInList(&items, state.get(), false)),
                ElementsAre("b", "c"))
        << "free with a lock: both owned and unowned";

    // With the last argument true, a temporarily unlocked item is in both lists: "c" is owned but
    // still listed as unowned. With false it leaves the unowned list. The two lists are therefore
    // not complements of each other.
    state->TempUnlockItem("c");
    EXPECT_THAT(ids(WeppRoleDressHolder::GetOwnedItemHoldersInList(&items, state.get(), true)),
                ElementsAre("a", "b", "c", "ghost"));
    EXPECT_THAT(ids(WeppRoleDressHolder::GetUnOwnedItemHoldersInList(&items, state.get(), true)),
                ElementsAre("b", "c"));
    EXPECT_THAT(ids(WeppRoleDressHolder::GetUnOwnedItemHoldersInList(&items, state.get(), false)), ElementsAre("b"));
    // A purchase, unlike a temporary unlock, takes "c" out of the unowned list even when the flag
    // is true.
    state->PurchaseItem("c", false);
    EXPECT_THAT(ids(dress->GetUnOwnedItemHolders("home", true)), ElementsAre("b"));
    // No scene ids or a null list give no value at all, which is different from an empty list, so
    // callers have to test before reading.
    EXPECT_FALSE(dress->GetUnOwnedItemHolders(std::vector<std::string>{}, true).has_value());
    EXPECT_FALSE(WeppRoleDressHolder::GetOwnedItemHoldersInList(nullptr, state.get(), true).has_value());
}

TEST_F(WeppConfigTest, ASuitOfMainCategoriesTakesOneItemOfEachInSomeOrder)
{
    auto config = Linked();
    auto* dress = config->GetRoleDressHolder("common");
    // Fixed seeds make each draw repeatable while still trying several outcomes. Both categories
    // are main ones, so a suit has two items: "a" or "c" from hair, and "b", the scene's only item
    // from top.
    for (int seed = 0; seed < 8; ++seed) {
        Engine::Random::InitState(seed);
        auto suit = dress->GetRandomSuitItemIds("home", false);
        ASSERT_EQ(suit.size(), 2u);
        // The order of the suit is not fixed, so the test first finds where the hair item is and
        // then expects "b" in the other place.
        const bool hairFirst = suit[0] == "a" || suit[0] == "c";
        EXPECT_EQ(suit[hairFirst ? 1 : 0], "b");
    }
    // For an unknown scene the id version gives an empty list and the holder version gives no
    // value; callers have to handle each in its own way.
    EXPECT_TRUE(dress->GetRandomSuitItemIds("unknown", false).empty());
    EXPECT_FALSE(dress->GetRandomSuitItemHolders("unknown", false).has_value());
    EXPECT_THAT(config->GetRandomSuitCategoryIds({"top", "hair"}), ElementsAre("top", "hair"));
    EXPECT_EQ(WeppAssetConfigHolder().GetRandomItemHolder(), nullptr);
}

TEST_F(WeppConfigTest, AMissingDocumentOrARepeatedIdStopsLinking)
{
    // Each entry replaces one document: a repeated category id, an item id repeated within one
    // category, a repeated scene id, a repeated role id, and a body that does not parse. An item
    // id shared by two categories is not among them, since that only logs.
    const std::map<std::string, std::string> faults[] = {
        {{"cfg/cat_top.json", R"({"id": "hair"})"}},
        {{"cfg/cat_top.json", R"({"id": "top", "itemHolders": [{"id": "b"}, {"id": "b"}]})"}},
        {{"cfg/dress_common.json", R"({"id": "common", "sceneHolders": [{"id": "home"}, {"id": "home"}]})"}},
        {{"cfg/role_only.json", R"({"id": "common"})"}},
        {{"cfg/body_common.json", "not json"}},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.begin()->second);
        Log().Clear();
        Linked(fault);
        EXPECT_FALSE(m_linked);
        EXPECT_TRUE(Log().ContainsAny("linking STOPPED"));
        // Gives each fault a freshly set up fixture. The calls stay paired: gtest's own SetUp
        // comes before the first pass, and its TearDown closes the SetUp made at the end of the
        // last one.
        TearDown();
        SetUp();
    }
}

TEST_F(WeppConfigTest, DocumentFilesStayUnderTheirRootFolder)
{
    auto config = Linked();
    const auto root = (DataDir() / "tools").string();
    // Writes the referenced documents below the given root, each at its own asset path, so
    // cfg/role_only.json ends up in tools/cfg.
    config->SaveSubConfigs(root, true);
    EXPECT_TRUE(Engine::Files::Exists(DataDir() / "tools/cfg/role_only.json"));

    WeppRoleConfigHolder fresh;
    fresh.assetPath = "cfg/role_only.json";
    fresh.LoadFromFile(root);
    ASSERT_NE(fresh.AssetEntity(), nullptr);
    EXPECT_EQ(fresh.AssetEntity()->id, "only");

    // Covers a path that starts with "..", an absolute path, and one that goes into cfg and then
    // climbs two levels, ending one above the root. Each is refused with an error and leaves the
    // holder without an entity.
    for (const char* path : {"../outside.json", "/tmp/absolute.json", "cfg/../../up.json"}) {
        SCOPED_TRACE(path);
        WeppRoleConfigHolder escaping;
        escaping.assetPath = path;
        escaping.LoadFromFile(root);
        EXPECT_EQ(escaping.AssetEntity(), nullptr);
        EXPECT_TRUE(Log().ContainsAny(std::string("asset path [") + path + "] NOT allowed!"));
    }
    // With nothing loaded there is nothing to write: the call returns false and no file is
    // created.
    WeppRoleConfigHolder empty;
    empty.assetPath = "cfg/never.json";
    EXPECT_FALSE(empty.SaveToFile(root, false));
    EXPECT_FALSE(Engine::Files::Exists(DataDir() / "tools/cfg/never.json"));
}

// Uses the row directly, without the model. Bea's empty list is written out as [], so it survives
// being saved, while Cleo, who was never updated, gives null.
TEST(WeppDressState, TheRowHoldsTheWornListsAfterTheLockableMembers)
{
    WeppDressStateData data;
    data.AddPurchaseItem("veil");
    data.UpdateRoleDressItems("Wepp|Anna", {"body", "head"});
    data.UpdateRoleDressItems("Wepp|Bea", {});
    EXPECT_EQ(Platform::Json::ToJson(data),
              R"({"purchasedItemIds":["veil"],"roleDressItemIds":{"Wepp|Anna":["body","head"],"Wepp|Bea":[]}})");
    EXPECT_EQ(data.GetRoleDressItems("Wepp|Cleo"), nullptr);
    EXPECT_EQ(data.GetStateName(), "weppDressState");
    WeppDressStateData copy = data.Clone();
    EXPECT_TRUE(copy.IsItemPurchased("veil"));
    // The number counts role keys, not items: Anna and Bea make two, even though Bea wears
    // nothing.
    EXPECT_EQ(copy.ToLogString(), "WeppDressStateData, roleDressItemIds [2]");
}

} // namespace
