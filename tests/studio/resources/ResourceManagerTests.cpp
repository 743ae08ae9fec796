// The resource configuration, load requests and holders, bundle reference counts and the facade.

#include "engine/core/Application.h"
#include "engine/core/WorkAhead.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/studio/resources/ResourceTestSupport.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <thread>

using namespace Quorvane::ResourceManagement;
using ::testing::ElementsAre;

namespace {

// Takes the static ResourceManager from configuration text to loaded assets, and also tests the
// pieces below it (requests, holders, locations) directly. Each test starts from a reset manager
// with a package folder of its own. Control usually runs Init, then a location, then a bundle,
// then an asset, and each stage relies on the one before. Asynchronous requests move only when
// ticked, by MoveNext or by the fixture's Drive, so a test can stop one halfway. Much of the
// refused input is recognised by the exact text of an error message, so rewording a message breaks
// tests here.
class ResourceManagerTest : public Testing::ResourceTest {};

// A fixed request for the generic pieces: finishes after `ticks` ticks, failing when asked.
class ScriptedRequest final : public LoadRequest {
public:
    ScriptedRequest(int ticks, bool fails) : m_left(ticks), m_fails(fails) {}
    // Stays at a quarter even after the last tick, so a full progress reported for a finished
    // group does not come from this value.
    float RequestProgress() override { return 0.25f; }
    // The tick that brings the count to zero is the finishing one: 2 gives one unfinished tick and
    // then the finishing tick, while 1 finishes at once.
    bool LoadTick() override { return --m_left <= 0; }
    // A false here becomes the error text "load finish [failed]." that the group test reads back.
    bool LoadFinish() override { return !m_fails; }
    void Abort() override { aborted = true; }
    bool aborted = false;

private:
    int m_left;
    bool m_fails;
};

TEST_F(ResourceManagerTest, IndexingKeepsTheFirstOfEveryIdAndResolvesDependencies)
{
    // One text holds all the collisions: location x comes twice, bundle a stands in both x and y,
    // and the sprite ui/icon and the scene Room are each named by two bundles. The texture ui/icon
    // does not collide with the sprite, because the type is part of the key.
    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [
        {"Id": "x", "AssetBundleDatas": [
            {"Id": "a", "ResourceDatas": [{"Path": "ui/icon", "Type": "Engine.Texture2D"},
                                          {"Path": "ui/icon", "Type": "Engine.Sprite"}],
             "Dependencies": ["missing", "b"]},
            {"Id": "b", "Dependencies": null, "SceneDatas": [{"SceneName": "Room"}]}]},
        {"Id": "x", "AssetBundleDatas": [{"Id": "fresh"}]},
        {"Id": "y", "Location": 1, "AssetBundleDatas": [
            {"Id": "a", "ResourceDatas": [{"Path": "only/here", "Type": "Engine.Texture2D"}]},
            {"Id": "c", "ResourceDatas": [{"Path": "ui/icon", "Type": "Engine.Sprite"}],
             "SceneDatas": [{"SceneName": "Room"}]}]}]})"));

    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "ConfigData->InitData: location [x] duplicated !"));
    EXPECT_EQ(ResourceManager::GetAssetBundleData("fresh"), nullptr) << "the repeated location's bundles are skipped";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "ConfigData->InitData: asset bundle [a] duplicated !"));
    // This path stands only in y's copy of a. Null shows that a duplicate bundle is dropped with
    // its resources and not merged into the first one.
    EXPECT_EQ(ResourceManager::GetResourceData("only/here", ResourceType::Of<Engine::Texture2D>()), nullptr);
    // Location 1 in the text reads as Server, and y itself is indexed although one of its bundles
    // was refused.
    EXPECT_EQ(ResourceManager::GetLocationData("y")->Location, LocationType::Server);

    auto* texture = ResourceManager::GetResourceData("ui/icon", ResourceType::Of<Engine::Texture2D>());
    auto* sprite = ResourceManager::GetResourceData("ui/icon", ResourceType::Of<Engine::Sprite>());
    ASSERT_TRUE(texture && sprite);
    EXPECT_NE(texture, sprite) << "one path, two types, two keys";
    EXPECT_EQ(texture->InAssetBundle->Id, "a");
    EXPECT_EQ(ResourceManager::GetSceneData("Room")->InAssetBundle->Id, "b");
    EXPECT_EQ(sprite->InAssetBundle->Id, "a");
    // The (c) in this message and in the scene message names the bundle whose entry was dropped,
    // not the one that keeps the key.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "ConfigData->InitData: resource [Engine.Sprite|ui/icon(c)] duplicated !"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "ConfigData->InitData: scene [Room(c)] duplicated !"));

    auto* a = ResourceManager::GetAssetBundleData("a");
    ASSERT_TRUE(a->DependencyDatas.has_value());
    // Two ids go in and one comes out: an unknown dependency is logged and left out, not kept as a
    // null entry. Bundle b stands after a in the text, so resolving cannot depend on the order of
    // the bundles.
    ASSERT_EQ(a->DependencyDatas->size(), 1u);
    EXPECT_EQ(a->DependencyDatas->front()->Id, "b");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "ConfigData->GetDependencyDatas: can NOT found dependency data [missing] for asset "
                               "bundle [a]!"));
    EXPECT_FALSE(ResourceManager::GetAssetBundleData("b")->DependencyDatas.has_value()) << "null stays no list";
    // Both id lists repeat the text as written and not the index: the second x, the second a and
    // the skipped fresh are all in them. Code that loads from these lists must cope with an id
    // that comes twice or has no data behind it.
    EXPECT_THAT(ResourceManager::GetAllLocationIds(), ElementsAre("x", "x", "y"));
    EXPECT_THAT(ResourceManager::GetAllAssetBundleIds(), ElementsAre("a", "b", "fresh", "a", "c"));
}

TEST_F(ResourceManagerTest, ABundleIdThatIsNoPlainNameIsRefusedWithItsResources)
{
    // The fixture stores a bundle as a file named by its id directly in the bundle folder, and an
    // id with a path separator in it does not name such a file.
    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [{"Id": "streaming", "AssetBundleDatas": [
        {"Id": "../../outside", "ResourceDatas": [{"Path": "ui/a", "Type": "Engine.Sprite"}]},
        {"Id": "sub/name", "ResourceDatas": [{"Path": "ui/b", "Type": "Engine.Sprite"}]},
        {"Id": "", "ResourceDatas": [{"Path": "ui/c", "Type": "Engine.Sprite"}]},
        {"Id": "plain", "ResourceDatas": [{"Path": "ui/d", "Type": "Engine.Sprite"}],
         "Dependencies": ["../../outside"]}]}]})"));
    // The resources go with their bundle. If they stayed indexed, they would point at a bundle
    // that a lookup by id does not know.
    for (const char* path : {"ui/a", "ui/b", "ui/c"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ResourceManager::GetResourceData(path, ResourceType::Of<Engine::Sprite>()), nullptr);
    }
    EXPECT_EQ(ResourceManager::GetAssetBundleData("../../outside"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "ConfigData->InitData: asset bundle [../../outside] is NOT a plain name, refused !"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "ConfigData->InitData: asset bundle [sub/name] is NOT a plain name, refused !"));
    auto* plain = ResourceManager::GetResourceData("ui/d", ResourceType::Of<Engine::Sprite>());
    ASSERT_NE(plain, nullptr);
    // The optional is set because a list was given, even though no id in it resolved. Only a null
    // leaves it unset, as bundle b shows in the indexing test.
    ASSERT_TRUE(plain->InAssetBundle->DependencyDatas.has_value());
    EXPECT_TRUE(plain->InAssetBundle->DependencyDatas->empty()) << "a refused bundle is no dependency";
}

TEST_F(ResourceManagerTest, TextThatIsNoConfigurationIsRefusedAndLeavesNone)
{
    // "not json" does not parse at all, while [1, 2] and 42 are valid JSON whose top level is no
    // object. The result is the same: Init gives false, and the queries can still be called and
    // answer null or an empty list.
    for (const char* text : {"", "not json", "[1, 2]", "42"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ResourceManager::Init(text));
        EXPECT_EQ(ResourceManager::Config(), nullptr);
        EXPECT_TRUE(ResourceManager::GetAllAssetBundleIds().empty());
    }
}

// The start reads the configuration file twice: the same text keeps the configuration read
// from it, so that what points into it stays valid; other text replaces it.
TEST_F(ResourceManagerTest, TheSameConfigurationTextAgainKeepsTheConfiguration)
{
    const std::string one = R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "A"}]}]})";
    ASSERT_TRUE(ResourceManager::Init(one));
    const ConfigData* config = ResourceManager::Config();
    AssetBundleData* bundle = ResourceManager::GetAssetBundleData("A");
    ASSERT_NE(bundle, nullptr);
    // A copy of the string, so the texts have to be matched by their characters and not by their
    // address.
    ASSERT_TRUE(ResourceManager::Init(std::string(one)));
    EXPECT_EQ(ResourceManager::Config(), config);
    EXPECT_EQ(ResourceManager::GetAssetBundleData("A"), bundle);

    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "B"}]}]})"));
    EXPECT_EQ(ResourceManager::GetAssetBundleData("A"), nullptr);
    ASSERT_NE(ResourceManager::GetAssetBundleData("B"), nullptr);
    EXPECT_FALSE(ResourceManager::Init("not json"));
    // Two other texts have come in between, so this one has to be parsed afresh. If it still
    // counted as the text in use, Init would return early and A would not be found.
    ASSERT_TRUE(ResourceManager::Init(one));
    EXPECT_NE(ResourceManager::GetAssetBundleData("A"), nullptr) << "read again after other text";
}

// A configuration read ahead is the one its first use finds, with what indexing it found logged
// then, by the thread that uses it; the helper logs nothing. A later text replaces it as Init would.
TEST_F(ResourceManagerTest, AConfigurationReadAheadIsTakenAtItsFirstUse)
{
    // The repeated location s is a fault that only indexing finds. It gives a message to wait for,
    // which makes the moment of logging visible.
    const std::string text = R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "A"}]},
                                                   {"Id": "s", "AssetBundleDatas": [{"Id": "B"}]}]})";
    ResourceManager::InitAhead(text);
    // Lets the helper finish first. Otherwise the silence checked next could just mean that the
    // text had not been read yet.
    Engine::FinishWorkAhead();
    EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "duplicated")) << "nothing logged before the first use";
    // This lookup is the first use. It takes over what the helper read, and the message about the
    // repeated location may appear only from here on.
    AssetBundleData* bundle = ResourceManager::GetAssetBundleData("A");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(ResourceManager::GetAssetBundleData("B"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "ConfigData->InitData: location [s] duplicated !"));
    const ConfigData* config = ResourceManager::Config();
    ASSERT_TRUE(ResourceManager::Init(text));
    EXPECT_EQ(ResourceManager::Config(), config) << "the same text keeps what was read ahead";
    EXPECT_EQ(ResourceManager::GetAssetBundleData("A"), bundle);

    // Not taken yet: a later text replaces it, whether read ahead or read at once.
    ResourceManager::InitAhead(R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "C"}]}]})");
    // Two texts follow each other with no wait between them. Whichever is read first, only D may
    // be seen.
    ResourceManager::InitAhead(R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "D"}]}]})");
    EXPECT_EQ(ResourceManager::GetAssetBundleData("C"), nullptr);
    EXPECT_NE(ResourceManager::GetAssetBundleData("D"), nullptr);
    ResourceManager::InitAhead(R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "E"}]}]})");
    // Init counts as a later text even though nothing has used E yet, so what was read ahead for E
    // is dropped.
    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [{"Id": "F"}]}]})"));
    EXPECT_EQ(ResourceManager::GetAssetBundleData("E"), nullptr);
    EXPECT_NE(ResourceManager::GetAssetBundleData("F"), nullptr);

    // Text the helper cannot read without a fault to report is read at the first use, as Init
    // reads it: refused, or read with the faulty member left as it was.
    ResourceManager::InitAhead("not json");
    // Config is itself the first use here, so it reads the text, is refused and answers null.
    EXPECT_EQ(ResourceManager::Config(), nullptr);
    EXPECT_FALSE(ResourceManager::Init("not json"));
    // The top level is an object, so the text is accepted, unlike a bare 42. Only LocationDatas
    // has the wrong kind of value, and it stays an empty list.
    ResourceManager::InitAhead(R"({"LocationDatas": 7})");
    ASSERT_NE(ResourceManager::Config(), nullptr);
    EXPECT_TRUE(ResourceManager::Config()->LocationDatas.empty());
}

TEST_F(ResourceManagerTest, PathsJoinAsTheLayoutSays)
{
    // A separator goes in front of each part even when the root already ends in one, so a root is
    // best passed without its final slash.
    EXPECT_EQ(ResourceSettings::CombinePath("root/", {"a", "b"}), "root//a/b") << "no part is trimmed";
    const std::string package = (DataDir() / "package").string();
    EXPECT_EQ(ResourceStreamingLocation::RuntimeConfigFullFileUri(),
              "file://" + package + "/_resources/google/config/resource_config.json");
    EXPECT_EQ(ResourceStreamingLocation::RuntimeAssetBundleFullRootPath(), package + "/_resources/google/assetbundle");

    ResourceManager::SetPlatformDirectory("");
    // The path is still returned when the directory counts as not set. The call does not fail, so
    // the error in the log is what tells of it.
    EXPECT_EQ(ResourceStreamingLocation::RuntimeAssetBundleFullRootPath(), package + "/_resources//assetbundle");
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error, "ResourceManager->PlatformDirectory: platform directory NOT be set !"));
}

TEST_F(ResourceManagerTest, AGroupRunsItsRequestsInTurnAndCollectsTheirErrors)
{
    std::vector<std::shared_ptr<ScriptedRequest>> members = {std::make_shared<ScriptedRequest>(2, false),
                                                             std::make_shared<ScriptedRequest>(1, true),
                                                             std::make_shared<ScriptedRequest>(1, false)};
    GroupLoadRequest<int> group({0, 1, 2}, [&](const int& i) -> std::shared_ptr<LoadRequest> { return members[i]; });
    // Starts at one because the MoveNext that returns false is a tick too, but never enters the
    // loop body. Four calls return true (2 + 1 + 1) and the fifth returns false, which gives 5.
    int ticks = 1;
    while (group.MoveNext())
        ++ticks;
    EXPECT_EQ(ticks, 5) << "two ticks, one, one, then the tick after the last";
    // The failure of the middle member does not stop the group: the third still gets its tick, and
    // the text carries the 1 of the failed member together with its own message.
    EXPECT_EQ(group.Error(), "1: error [load finish [failed].].\n");
    EXPECT_EQ(group.Progress(), 1.0f);

    // A provider may return null for something that needs no work, as LoadAssetBundleAsync does
    // for a bundle already loaded. The group passes over such items within one tick and logs them,
    // but does not count them as its own errors.
    GroupLoadRequest<int> skipped({0, 1}, [](const int&) { return std::shared_ptr<LoadRequest>(); });
    // Asked before any tick: with nothing to wait for, the progress is already full and does not
    // start at zero.
    EXPECT_EQ(skipped.RequestProgress(), 1.0f);
    EXPECT_FALSE(skipped.MoveNext()) << "nothing provided: finished at the first tick";
    EXPECT_FALSE(skipped.HasError());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "get null request from provider [1], maybe already loaded"));
}

TEST_F(ResourceManagerTest, AFinishedRequestCallsANewListenerAtOnceAndATickRunsTheListenersAgain)
{
    ScriptedRequest request(1, false);
    int heard = 0;
    request.AddOnCompleted([&](LoadRequest&) { ++heard; });
    EXPECT_FALSE(request.MoveNext());
    // The request has finished, so the listener runs inside this call (1 + 10 = 11) and is not
    // kept; the 0 returned goes with that.
    EXPECT_EQ(request.AddOnCompleted([&](LoadRequest&) { heard += 10; }), 0u);
    EXPECT_EQ(heard, 11);
    // Ticking a finished request is not without effect: the stored listener runs again and takes
    // 11 to 12. Had the second one been kept too, the sum would be 22. Listeners must therefore
    // bear being called more than once.
    EXPECT_FALSE(request.MoveNext());
    EXPECT_EQ(heard, 12) << "only the stored listener";
}

// A needs B and B needs nothing, so loading A has to bring B along. W lies in a server location
// and has no file behind it, as its test expects no load to happen.
const char* TwoBundles = R"({"LocationDatas": [
    {"Id": "streaming", "Location": 0, "AssetBundleDatas": [
        {"Id": "A", "Dependencies": ["B"], "ResourceDatas": [{"Path": "role/hats/hat", "Type": "Engine.TextAsset"}]},
        {"Id": "B", "ResourceDatas": [{"Path": "role/base", "Type": "Engine.TextAsset"}]}]},
    {"Id": "web", "Location": 1, "AssetBundleDatas": [{"Id": "W"}]}]})";

// Starts each test with the files of A and B written, the configuration read and the streaming
// location loaded, but with no bundle loaded. The web location is left alone, so a test that needs
// it has to load it.
class BundleCountTest : public ResourceManagerTest {
protected:
    void SetUp() override
    {
        ResourceManagerTest::SetUp();
        Bundle("A", {{"hat.json", "hat"}});
        Bundle("B", {{"base.json", "base"}});
        ASSERT_TRUE(ResourceManager::Init(TwoBundles));
        ASSERT_TRUE(ResourceManager::LoadLocation("streaming")->IsLoaded());
    }
    // Zero also stands for a bundle with no loaded holder. Where that difference matters, the
    // tests ask for the holder itself.
    static int Count(const std::string& id)
    {
        auto holder = ResourceManager::GetLoadedAssetBundleHolder(id);
        return holder ? holder->ReferenceCount() : 0;
    }
    // Neither way reports a failure, which shows only in the counts and holders afterwards. A null
    // request, as for a bundle already loaded, is fine because Drive returns at once.
    void Load(const std::string& id, bool async)
    {
        if (async)
            Drive(ResourceManager::LoadAssetBundleAsync(id));
        else
            ResourceManager::LoadAssetBundle(id);
    }
};

TEST_F(BundleCountTest, ReferenceCountsFollowTheLoadsAndUnloads)
{
    struct Case {
        const char* name;
        bool bFirst;
        bool asyncA;
        // The counts b and a are taken once A is loaded; the last one is B's count after a single
        // unload of A.
        int b, a, bAfterUnloadingA;
    };
    // Over frames, A leaves two references on a B that was not loaded; at once it leaves one. With
    // B loaded beforehand both ways end at 2. Unloading A gives back one in every row, so B stays
    // loaded with 2 - 1 = 1, except in the second row, where 1 - 1 = 0 unloads it.
    const Case cases[] = {
        {"A over frames", false, true, 2, 1, 1},
        {"A at once", false, false, 1, 1, 0},
        {"B first, A at once", true, false, 2, 1, 1},
        {"B first, A over frames", true, true, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bFirst)
            Load("B", false);
        Load("A", c.asyncA);
        EXPECT_EQ(Count("B"), c.b);
        EXPECT_EQ(Count("A"), c.a);
        ResourceManager::UnloadAssetBundle("A");
        EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder("A"), nullptr);
        EXPECT_EQ(Count("B"), c.bAfterUnloadingA);
        // In three of the four rows B still holds a reference here. Each unload takes one away, so
        // the loop ends, and the next row starts with nothing loaded.
        while (ResourceManager::GetLoadedAssetBundleHolder("B"))
            ResourceManager::UnloadAssetBundle("B");
    }
}

TEST_F(BundleCountTest, ABundleThatFailsToLoadKeepsNoReferenceOnItsDependency)
{
    // Only the file goes. The configuration still names A and its dependency, so the load starts
    // and fails at the missing file.
    std::filesystem::remove(BundleFolder() / "A");
    Load("B", false);
    for (bool async : {true, false}) {
        SCOPED_TRACE(async);
        Load("A", async);
        EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder("A"), nullptr);
        // The one reference is B's own, from the direct load above. A reference kept by the failed
        // A would show as 2 in the first round and 3 in the second.
        EXPECT_EQ(Count("B"), 1);
    }
}

TEST_F(BundleCountTest, HolderRequestsAreSharedWhilePendingAndAnUnloadAbortsThem)
{
    auto first = ResourceManager::LoadAssetBundleAsync("B");
    ASSERT_NE(first, nullptr);
    // Callers who ask while a load is pending share one request, so ticking it serves them all.
    EXPECT_EQ(ResourceManager::LoadAssetBundleAsync("B"), first);
    auto holder = first->Holder();
    // A load at once does not overtake the pending request: it is refused with an error, and the
    // holder stays unloaded.
    EXPECT_FALSE(holder->Load());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "AssetBundleHolder->Load: async request is loading. "));

    ResourceManager::UnloadAssetBundle("B");
    Drive(first);
    EXPECT_FALSE(holder->IsLoaded()) << "the aborted request's completion is ignored";
    EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder("B"), nullptr);
    // The holder taken from the aborted request is the one that becomes loaded here, so an abort
    // does not use it up.
    Drive(ResourceManager::LoadAssetBundleAsync("B"));
    EXPECT_TRUE(holder->IsLoaded());
    EXPECT_EQ(ResourceManager::LoadAssetBundleAsync("B"), nullptr) << "nothing to do once loaded";
}

TEST_F(BundleCountTest, AQuitInMidLoadLeavesNoHolderOrRequestAlive)
{
    // Quits before any tick, during the dependency's load, and later in the load.
    for (int ticks : {0, 1, 3}) {
        SCOPED_TRACE(ticks);
        // The Reset that ends a round drops the configuration and the loaded locations, so every
        // round sets them up again. The bundle files stay on disk.
        ASSERT_TRUE(ResourceManager::Init(TwoBundles));
        ASSERT_TRUE(ResourceManager::LoadLocation("streaming")->IsLoaded());
        auto request = ResourceManager::LoadAssetBundleAsync("A");
        ASSERT_NE(request, nullptr);
        for (int i = 0; i < ticks; ++i) {
            // The load must still be running after each of these ticks. If it had finished, the
            // quit would not fall in the middle of it and the round would show nothing.
            ASSERT_TRUE(request->MoveNext());
            Step();
        }
        // Weak pointers watch the objects without keeping them alive. The test's own strong
        // pointer is dropped before the restart for the same reason.
        std::weak_ptr<AssetBundleLoadRequest> pending = request;
        std::weak_ptr<AssetBundleHolder> holder = request->Holder();
        ASSERT_TRUE(request->Holder()->Dependencies().has_value());
        std::weak_ptr<AssetBundleHolder> dependency = request->Holder()->Dependencies()->front();
        // Makes sure that B's holder existed at this point, since a pointer that was empty from
        // the start would also count as expired at the end.
        ASSERT_FALSE(dependency.expired());
        request.reset();
        Restart();
        ResourceManager::Reset();
        EXPECT_TRUE(pending.expired());
        EXPECT_TRUE(holder.expired());
        EXPECT_TRUE(dependency.expired());
    }
}

TEST_F(BundleCountTest, AServerBundleIsNeverLoadedAtOnce)
{
    ASSERT_TRUE(ResourceManager::LoadLocation("web")->IsLoaded());
    auto holder = ResourceManager::LoadAssetBundle("W");
    // A holder comes back although nothing was loaded, so callers have to ask IsLoaded and not
    // just test for null.
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->IsLoaded());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "AssetBundleHolder->Load: synchronous load is NOT supported. "));
}

// Packs are not delivered here, so an on-demand bundle request ends with the pack's error; its
// listener names the resource path it would have read.
TEST_F(ResourceManagerTest, AnOnDemandBundleRequestEndsWithThePacksErrorAndNamesItsPath)
{
    auto location = std::make_shared<ODRLocationHolder>("pack");
    // Built by hand, without a configuration. The nullopt means that there is no dependency list,
    // so the request is for this one bundle alone.
    auto holder = std::make_shared<AssetBundleHolder>("hats", std::nullopt, location);
    auto request = location->LoadAssetBundleAsync(holder);
    Drive(request);
    EXPECT_EQ(request->Error(), "this platform NOT be supported.");
    // The listener runs for a failed request too: the line says done True while the request holds
    // an error.
    EXPECT_THAT(Log().Messages(Engine::LogType::Error),
                testing::Contains(
                    "ODRLocationHolder->LoadAssetBundleAsync: request finish: name hats, same True, done True, path "
                    "res://hats"));
}

TEST_F(ResourceManagerTest, TheEditorAsksForEachPackUntilItHasBeenFetched)
{
    const std::string collected = "ResourceODRLocation->CollectUnDownloadedVirtualTags: [pack]";
    // Counts whole, equal lines, because the test is about how often a pack is asked for and not
    // only whether it is.
    auto count = [this](const std::string& line) {
        auto lines = Log().Messages(Engine::LogType::Error);
        return std::count(lines.begin(), lines.end(), line);
    };
    Drive(ResourceODRLocation::PreloadAsync({"pack"}));
    EXPECT_EQ(count(collected), 0) << "outside the editor the tags pass unchanged";

    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    Drive(ResourceODRLocation::PreloadAsync({"pack"}));
    Drive(ResourceODRLocation::PreloadAsync({"pack"}));
    EXPECT_EQ(count(collected), 2) << "a failed fetch leaves the tag to ask for again";
    EXPECT_FALSE(Log().ContainsAny("OnVirtualTagsDownloadFinish"));

    // Reported by hand, because the fetches in this test fail. From now on pack counts as fetched,
    // so the next preload collects only other, and the line for pack stays at 2.
    ResourceODRLocation::OnVirtualTagsDownloadFinish({"pack"});
    EXPECT_EQ(count("ResourceODRLocation->OnVirtualTagsDownloadFinish: [pack]"), 1);
    Drive(ResourceODRLocation::PreloadAsync({"pack", "other"}));
    EXPECT_EQ(count(collected), 2);
    EXPECT_EQ(count("ResourceODRLocation->CollectUnDownloadedVirtualTags: [other]"), 1);
}

TEST_F(BundleCountTest, AssetsComeFromTheirLoadedBundleByFileNameOnly)
{
    // Loads anew at each call, so the same lookup can be made before the bundle is loaded, while
    // it is, and after it is unloaded.
    auto hat = [] { return ResourceManager::Load<Engine::TextAsset>("role/hats/hat"); };
    EXPECT_EQ(hat(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "ResourceManager->Load: can NOT load because the asset bundle [A] not loaded."));
    EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder("A"), nullptr) << "never loaded on demand";
    // There is no request at all when the bundle is not loaded, not a request that fails, so
    // callers must test for null before they tick it.
    EXPECT_EQ(ResourceManager::LoadAsync<Engine::TextAsset>("role/hats/hat"), nullptr);

    Load("A", false);
    // The bundle holds hat.json at its root and no role/hats folder, so the asset is found by the
    // last part of its configured path.
    ASSERT_NE(hat(), nullptr);
    EXPECT_EQ(hat()->Text(), "hat");
    auto request = ResourceManager::LoadAsync<Engine::TextAsset>("role/hats/hat");
    Drive(request);
    ASSERT_NE(request->AssetAs<Engine::TextAsset>(), nullptr);
    EXPECT_EQ(request->AssetAs<Engine::TextAsset>()->Text(), "hat");

    ResourceManager::UnloadAssetBundle("A");
    // The asset found earlier is not handed out again: once its bundle has gone, the path gives
    // null.
    EXPECT_EQ(hat(), nullptr);
}

TEST_F(ResourceManagerTest, PathsTheConfigurationDoesNotNameComeFromTheBuiltInResources)
{
    // Checked first so that a null further down can only come from the manager. This test calls no
    // Init, so the fallback works without a configuration.
    ASSERT_TRUE(Engine::Resources::Exists("asset_config/config_asset_global"));
    auto text = ResourceManager::Load<Engine::TextAsset>("asset_config/config_asset_global");
    ASSERT_NE(text, nullptr);
    auto request = ResourceManager::LoadAsync<Engine::TextAsset>("asset_config/config_asset_global");
    // One tick means that the first MoveNext already finished. The asset has to be the same object
    // that the direct load gave.
    EXPECT_EQ(Drive(request), 1);
    EXPECT_EQ(request->AssetAs<Engine::TextAsset>(), text);
}

TEST_F(ResourceManagerTest, DependenceListsNameEveryBundleAfterWhatItNeeds)
{
    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [{"Id": "s", "AssetBundleDatas": [
        {"Id": "A", "Dependencies": ["B", "C", "gone"]}, {"Id": "B"}, {"Id": "C", "Dependencies": ["B"]}]}]})"));
    std::vector<std::string> ids;
    for (auto* data : ResourceManager::GetAssetBundleDependenceDatas(*ResourceManager::GetAssetBundleData("A")))
        ids.push_back(data->Id);
    // Each dependency is listed after its own: B first, then C's B, then C. Repeats stay in, the
    // unknown gone is left out, and A itself is not listed.
    EXPECT_THAT(ids, ElementsAre("B", "B", "C"));
}

TEST_F(ResourceManagerTest, ServerDownloadsNeedAnHttpsRootAndAPlainBundleId)
{
    struct Case {
        const char* root;
        const char* id;
        bool allowed;
    };
    // Plain http passes only when the host is the local machine, with or without a port. The fifth
    // row starts like the loopback address but is another host, so comparing a prefix would not be
    // enough. The last two rows keep a good root and fail on the id alone.
    const Case cases[] = {
        {"https://cdn.example.com/google/assetbundle", "dress_top", true},
        {"http://127.0.0.1:8080/google/assetbundle", "dress_top", true},
        {"http://localhost/x", "dress_top", true},
        {"http://cdn.example.com/x", "dress_top", false},
        {"http://127.0.0.1.example.com/x", "dress_top", false},
        {"https://cdn.example.com/x", "../secret", false},
        {"https://cdn.example.com/x", "a/b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + c.id);
        // RefusalOf returns the reason for a refusal, so an empty string means that the download
        // is allowed.
        EXPECT_EQ(ServerLocationHolder::RefusalOf(c.root, c.id).empty(), c.allowed);
    }
}

} // namespace

namespace {

TEST_F(ResourceManagerTest, AServerBundleIsUsedOnlyFromAGoodAnswerThatOpensAsABundle)
{
    Bundle("good", {{"hello.json", "hi"}});
    // A real bundle is built on disk only to get its bytes. The configuration below knows no
    // streaming location, so the bundle has to come through the server.
    auto bytes = Engine::Files::ReadAllBytes(BundleFolder() / "good").value();
    const std::string bundle(bytes.begin(), bytes.end());
    Testing::LoopbackServer server;
    auto serve = [&](const std::string& name, int status, const std::string& body) {
        // The handler runs after serve has returned, so it captures copies. References to the
        // arguments would dangle by then.
        server.Server().Get("/cdn/google/assetbundle/" + name, [=](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/octet-stream");
        });
    };
    serve("good", 200, bundle);
    // The 404 answer carries a complete bundle, so only its status can make it fail. The garbage
    // answer has a good status, so only opening it can.
    serve("missing", 404, bundle);
    serve("garbage", 200, "not a bundle");
    // The routes above are this root, the platform directory google set by the fixture,
    // assetbundle and the id. They have to match what the location holder puts together.
    ResourceManager::SetServerRootUri(server.Url("/cdn"));
    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [{"Id": "web", "Location": 1, "AssetBundleDatas": [
        {"Id": "good"}, {"Id": "missing"}, {"Id": "garbage"}]}]})"));
    ASSERT_TRUE(ResourceManager::LoadLocation("web")->IsLoaded());

    struct Case {
        const char* id;
        bool loads;
        const char* error;
    };
    const Case cases[] = {
        {"good", true, ""}, {"missing", false, "status [404]"}, {"garbage", false, "load finish [failed]."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto request = ResourceManager::LoadAssetBundleAsync(c.id);
        ASSERT_NE(request, nullptr);
        // The answer arrives in real time while frames here take almost none. The loop therefore
        // yields and allows far more ticks than Drive's 1000, with a limit so that a lost answer
        // cannot hang the test.
        for (int frames = 0; request->MoveNext() && frames < 100000; ++frames) {
            Step();
            std::this_thread::yield();
        }
        EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder(c.id) != nullptr, c.loads);
        EXPECT_THAT(request->Error(), ::testing::HasSubstr(c.error));
    }
}

} // namespace
