// The asset control's configuration requests, asset holders' loads and the dress item loader.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "tests/studio/resources/ResourceTestSupport.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;

namespace {

// Two triangle lists over the same three vertices make two sub-meshes. The trimming test depends
// on that number: an item with three materials ends up with two on each renderer.
const char* Mesh = R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [[0,1,2],[0,2,1]]})";
// Two children carry a renderer for the same mesh, so material counts come in pairs, one for each
// child. The child name Top is what the item "kept" lists in targetSmrs; Extra is the one that
// gets pruned.
const char* Shirt = R"({"name": "Shirt", "children": [
    {"name": "Top", "components": [{"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "role/shirt_mesh"}}]},
    {"name": "Extra", "components": [{"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "role/shirt_mesh"}}]}]})";

// Keys are full file names, while the tests ask for documents without the extension
// ("cfg/global"). The items differ in one respect each: "shirt" trims its three materials, "wide"
// has the same three without trimming, "pair" has two models and no icon, and "kept" names a
// target renderer plus role/gone.mat, which has no entry here and so fails to load.
const std::map<std::string, std::string> TextFiles = {
    {"cfg/global.json", R"({"categoryConfigHolders": [{"assetPath": "cfg/cat_wear.json"}]})"},
    {"cfg/cat_wear.json", R"({"id": "wear", "itemHolders": [
        {"id": "shirt", "spriteHolders": [{"assetPath": "ui/shirt_icon.png", "materialHolder": {"assetPath": "role/m1.mat"}}],
         "modelHolders": [{"assetPath": "role/shirt.prefab", "trimMaterials": true,
            "materialHolders": [{"assetPath": "role/m1.mat"}, {"assetPath": "role/m2.mat"}, {"assetPath": "role/m3.mat"}]}]},
        {"id": "wide", "modelHolders": [{"assetPath": "role/shirt.prefab",
            "materialHolders": [{"assetPath": "role/m1.mat"}, {"assetPath": "role/m2.mat"}, {"assetPath": "role/m3.mat"}]}]},
        {"id": "pair", "modelHolders": [{"assetPath": "role/shirt.prefab"}, {"assetPath": "role/shirt.prefab"}]},
        {"id": "kept", "modelHolders": [{"assetPath": "role/shirt.prefab", "targetSmrs": ["Top"],
            "materialHolders": [{"assetPath": "role/m1.mat"}, {"assetPath": "role/gone.mat"}]}]}]})"},
    {"cfg/broken.json", "{not json"},
    {"role/shirt.prefab", Shirt},
    {"role/shirt_mesh.mesh", Mesh},
    {"role/m1.mat", R"({"shader": "Standard"})"},
    {"role/m2.mat", R"({"shader": "Standard"})"},
    {"role/m3.mat", R"({"shader": "Standard"})"},
};

std::map<std::string, std::string> Files()
{
    // Works on a copy because the shared table is const and the icon is binary data that has to be
    // encoded at run time.
    auto files = TextFiles;
    // Four pixels fill the 2 by 2 image encoded next; the count and the two dimensions have to
    // change together.
    const std::vector<Engine::Color32> pixels(4, Engine::Color32{255, 0, 0, 255});
    const auto png = Engine::ImageCodec::EncodePng(2, 2, pixels);
    files["ui/shirt_icon.png"] = std::string(png.begin(), png.end());
    return files;
}

// Wires one control to four signals that the loaders made by Loader() share. A loader's request
// travels over request to the control and the answer comes back over requestFinish, while
// loadSignal and loadFinish do the same for the configuration. No configuration is loaded here, so
// tests on this fixture begin with a control that is not ready.
class WeppAssetControlTest : public Testing::DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Serve(Files());
        auto* object = Engine::SceneObject::Create("Assets");
        control = object->AddComponent<WeppAssetControl>();
        // The signals are handed over before AddListeners, so the control has them when it starts
        // listening.
        control->dressLoadConfigHolderSignal = loadSignal;
        control->dressLoadConfigHolderFinishSignal = loadFinish;
        control->dressRequestItemHolderSignal = request;
        control->dressRequestItemHolderFinishSignal = requestFinish;
        control->AddListeners();
        // Records each answer in order, which lets a test check how many answers came as well as
        // their values. Capturing this works because the signal is a member of the same fixture
        // object.
        loadFinish->AddListener([this](bool ready) { answers.push_back(ready); });
    }
    // Gives the new loader the control's own request signals, so several loaders hear the same
    // finish signal and have to tell their answers apart by request id. The name also matters: it
    // appears in the loader's log lines, as in "[Dress<WeppDressItemLoader>]".
    WeppDressItemLoader* Loader(const std::string& name)
    {
        auto* loader = Engine::SceneObject::Create(name)->AddComponent<WeppDressItemLoader>();
        loader->dressRequestItemHolderSignal = request;
        loader->dressRequestItemHolderFinishSignal = requestFinish;
        loader->dressHolderControl = control;
        loader->AddListeners();
        return loader;
    }

    std::shared_ptr<WeppAssetLoadConfigHolderSignal> loadSignal = std::make_shared<WeppAssetLoadConfigHolderSignal>();
    std::shared_ptr<WeppAssetLoadConfigHolderFinishSignal> loadFinish =
        std::make_shared<WeppAssetLoadConfigHolderFinishSignal>();
    std::shared_ptr<WeppAssetRequestDressItemHolderSignal> request =
        std::make_shared<WeppAssetRequestDressItemHolderSignal>();
    std::shared_ptr<WeppAssetRequestDressItemHolderFinishSignal> requestFinish =
        std::make_shared<WeppAssetRequestDressItemHolderFinishSignal>();
    // Created in SetUp as a component of the "Assets" object; the fixture only points at it and
    // does not delete it.
    WeppAssetControl* control = nullptr;
    std::vector<bool> answers;
};

// The served cfg/global lists no roles, so a role found here cannot have come from it. That is how
// the test tells that an empty path leads to another document.
TEST_F(WeppAssetControlTest, TheFirstRequestWithNoPathReadsTheShippedConfiguration)
{
    loadSignal->Dispatch("");
    EXPECT_THAT(answers, ElementsAre(true)) << "answered inside the call";
    ASSERT_TRUE(control->ConfigIsReady());
    EXPECT_NE(control->ConfigHolder()->GetRoleHolder("Wepp"), nullptr);
    // The address is kept to show that the second request leaves the very same holder in place,
    // not an equal one read again.
    auto* holder = control->ConfigHolder().get();
    // If this path were read, the answer would be false, as the next test shows; a second true
    // therefore means the request was answered from the ready state.
    loadSignal->Dispatch("cfg/broken");
    EXPECT_THAT(answers, ElementsAre(true, true)) << "once ready, nothing is read again";
    EXPECT_EQ(control->ConfigHolder().get(), holder);
}

// Covers two ways to fail, a document that is absent and one that does not parse. Neither may
// leave a half-built holder behind or block later requests: ConfigHolder() stays null until the
// third request succeeds.
TEST_F(WeppAssetControlTest, AFailedRequestAnswersFalseAndALaterOneTriesAgain)
{
    loadSignal->Dispatch("cfg/missing");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "GLOBAL CONFIG LOAD FAILED: config data NOT exists in path: [cfg/missing]."));
    loadSignal->Dispatch("cfg/broken");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "GLOBAL CONFIG LOAD FAILED: config data parse failed!"));
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error, "[Assets<WeppAssetControl>]->OnConfigHolderLoadFinish: FAILED !"));
    EXPECT_FALSE(control->ConfigIsReady());
    EXPECT_EQ(control->ConfigHolder(), nullptr);
    loadSignal->Dispatch("cfg/global");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_NE(control->ConfigHolder()->GetItemHolder("shirt"), nullptr);
}

// Starts each test with the served cfg/global already loaded, so item ids such as "shirt" can be
// resolved at once. As a result, answers already holds one true before the test body runs.
class WeppDressItemLoaderTest : public WeppAssetControlTest {
protected:
    void SetUp() override
    {
        WeppAssetControlTest::SetUp();
        loadSignal->Dispatch("cfg/global");
        // A fatal failure in SetUp makes gtest skip the test body, which uses ConfigHolder()
        // without checking it for null.
        ASSERT_TRUE(control->ConfigIsReady());
    }
    // Reads the names through the raw pointers, so it has to be called while the instances are
    // still alive. The order of the list is kept.
    static std::vector<std::string> Names(const std::vector<Engine::SceneObject*>& objects)
    {
        std::vector<std::string> names;
        for (auto* object : objects)
            names.push_back(object->Name());
        return names;
    }
};

// Follows a request all the way round: ids are resolved to holders, the control answers, and the
// loader creates the models before LoadItemDict returns. No frame is stepped in between.
TEST_F(WeppDressItemLoaderTest, ItemsInstantiateEveryModelNamedByItemAndIndexInsideTheCall)
{
    auto* loader = Loader("Dress");
    WeppDressItemInstances got;
    bool answered = false;
    // The map is copied out because the callback only receives a reference, and the flag separates
    // "never called" from "called with nothing".
    loader->LoadItemDict(std::vector<std::string>{"pair", "shirt"}, [&](const WeppDressItemInstances& instances) {
        answered = true;
        got = instances;
    });
    ASSERT_TRUE(answered);
    // The result is keyed by holder pointer, so lookups have to go through the same configuration
    // object that resolved the ids.
    auto* config = control->ConfigHolder().get();
    // Names are the item id, an underscore and the model's index: two model holders in "pair" give
    // pair_0 and pair_1.
    EXPECT_THAT(Names(got.at(config->GetItemHolder("pair"))), ElementsAre("pair_0", "pair_1"));
    ASSERT_EQ(got.at(config->GetItemHolder("shirt")).size(), 1u);
    EXPECT_EQ(got.at(config->GetItemHolder("shirt"))[0]->GetTransform().Parent(),
              &loader->GetSceneObject()->GetTransform());
    EXPECT_FALSE(config->GetItemHolder("shirt")->AssetIsLoaded()) << "the holder drops its assets after instancing";
    EXPECT_FALSE(loader->HasProcessingRequest());
}

TEST_F(WeppDressItemLoaderTest, MaterialsAreTrimmedToTheSubMeshesAndRenderersPrunedToTheTargets)
{
    auto* loader = Loader("Dress");
    // Returns the number of materials on each surviving renderer of the item's model. It can
    // return counts straight away because LoadItemModel calls back before it returns.
    auto materialsOf = [&](const std::string& itemId) {
        std::vector<size_t> counts;
        loader->LoadItemModel(itemId, [&](Engine::SceneObject* model) {
            // Inside a lambda this assertion leaves only the lambda; a null model then gives an
            // empty list, which fails the comparison below as well.
            ASSERT_NE(model, nullptr);
            // A pruned renderer's object may still be in the hierarchy while it waits to be
            // destroyed, so such objects are skipped. Otherwise "kept" could report Extra too.
            for (auto* renderer : model->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
                if (!renderer->GetSceneObject()->IsDestroying())
                    counts.push_back(renderer->SharedMaterials().size());
        });
        return counts;
    };
    EXPECT_THAT(materialsOf("shirt"), ElementsAre(2u, 2u)) << "three materials on two sub-meshes";
    EXPECT_THAT(materialsOf("wide"), ElementsAre(3u, 3u)) << "untrimmed";
    EXPECT_THAT(materialsOf("kept"), ElementsAre(1u)) << "only the target renderer, with the material that loaded";
}

TEST_F(WeppDressItemLoaderTest, RefusedRequestsAreAnsweredAtOnceWithAnEmptyMap)
{
    auto* loader = Loader("Dress");
    int empties = 0;
    // Counts only empty maps, so an answer that carried instances would not show up here; the
    // child count at the end covers that case.
    auto count = [&](const WeppDressItemInstances& instances) { empties += instances.empty() ? 1 : 0; };
    // The log is compared as an exact list below, so earlier messages have to go first.
    Log().Clear();
    // An empty string in place of a request id tells the caller that no request was opened. The
    // callback still runs, so callers waiting on it are not left hanging.
    EXPECT_EQ(loader->LoadItemDict(std::vector<std::string>{"nothing"}, count), "");
    EXPECT_THAT(Log().Messages(Engine::LogType::Error),
                ElementsAre("[WeppAssetConfigHolder]->LoadItems: item id [nothing] NOT exists !",
                            "[Dress<WeppDressItemLoader>]->LoadItems: item holders is EMPTY !"));
    bool gotNull = false;
    loader->LoadItemModel("nothing", [&](Engine::SceneObject* model) { gotNull = model == nullptr; });
    EXPECT_TRUE(gotNull);

    // A request id still open is refused; a cancelled request's answer makes nothing.
    auto* holder = control->ConfigHolder()->GetItemHolder("shirt");
    // Takes the control off the signal, so request "r" stays open instead of being answered inside
    // the call. With the control listening, "r" would be finished by the time it is used again and
    // the second call would not be refused.
    request->RemoveAllListeners();
    EXPECT_EQ(loader->LoadItemDict(WeppDressItemHolderList{holder}, count, "r"), "r");
    EXPECT_EQ(loader->LoadItemDict(WeppDressItemHolderList{holder}, count, "r"), "");
    EXPECT_TRUE(Log().ContainsAny("request id [r] ALREADY exists!"));
    loader->CancelRequest("r");
    // Plays the control's part by hand and sends an answer for an id that was cancelled just
    // before.
    requestFinish->Dispatch(WeppDressItemHolderList{holder}, "r");
    // One empty map came from the unknown item and one from the repeated "r"; the first "r" and
    // its late answer add none.
    EXPECT_EQ(empties, 2);
    EXPECT_EQ(loader->GetSceneObject()->GetTransform().ChildCount(), 0);
}

// Both loaders listen to the same finish signal. If one took the other's answer, each would end
// with three children instead of one for "shirt" and two for "pair". The empty callback shows that
// models are created even when nobody asks for the result.
TEST_F(WeppDressItemLoaderTest, AnonymousRequestsOfTwoLoadersGetTheirOwnIdsAndAnswers)
{
    auto* first = Loader("First");
    auto* second = Loader("Second");
    const std::string a = first->LoadItemDict(std::vector<std::string>{"shirt"}, {});
    const std::string b = second->LoadItemDict(std::vector<std::string>{"pair"}, {});
    EXPECT_NE(a, b);
    // Ids are decimal numbers drawn from a counter that the two loaders share, so consecutive
    // requests differ by one.
    EXPECT_EQ(std::stoi(b), std::stoi(a) + 1);
    EXPECT_EQ(first->GetSceneObject()->GetTransform().ChildCount(), 1);
    EXPECT_EQ(second->GetSceneObject()->GetTransform().ChildCount(), 2);
}

TEST_F(WeppDressItemLoaderTest, AnIconIsShownOnAnImageAndItsSpritesAreDroppedAgain)
{
    auto* config = control->ConfigHolder().get();
    auto* image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    config->GetItemHolder("pair")->LoadIconImage(image, true);
    EXPECT_EQ(image->GetSprite(), nullptr) << "no sprite holders: the image is left alone";

    auto* shirt = config->GetItemHolder("shirt");
    shirt->LoadIconImage(image, false);
    ASSERT_NE(image->GetSprite(), nullptr);
    // Pointer equality holds because the manager gives out the same material object for "role/m1",
    // although the holder has already let go of its own reference.
    EXPECT_EQ(image->GetMaterial(), ResourceManagement::ResourceManager::Load<Engine::Material>("role/m1"));
    // Letting go reaches all three levels: the item's icon state, its sprite holder and the
    // material holder nested inside that one.
    EXPECT_FALSE(shirt->IconAssetsIsLoaded());
    EXPECT_FALSE(shirt->spriteHolders[0]->AssetIsLoaded());
    EXPECT_FALSE(shirt->spriteHolders[0]->materialHolder->AssetIsLoaded());

    auto* later = Engine::SceneObject::Create("Later")->AddComponent<Engine::Image>();
    auto handle =
        ResourceManagement::ResourceManager::AsyncHelper()->StartRoutine(shirt->LoadAsyncIconImage(later, true));
    // The frame limit turns a routine that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 20 && !handle.IsDone(); ++frame)
        Step();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(later->GetSprite(), image->GetSprite());
    EXPECT_FALSE(shirt->IconAssetsIsLoaded());
}

// AssetIsLoaded() means the load has been attempted, not that there is an asset. Code that sees
// true still has to check AssetEntity() for null, and in return a missing file cannot keep a
// waiting routine from ending.
TEST_F(WeppAssetControlTest, AMissingAssetStillMarksItsHolderLoadedAndEndsItsRoutine)
{
    WeppAssetTextureHolder missing;
    missing.assetPath = "role/none.png";
    missing.LoadAsset();
    EXPECT_TRUE(missing.AssetIsLoaded());
    EXPECT_EQ(missing.AssetEntity(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "WeppAssetTextureHolder->LoadProcess: asset load failed [role/none.png]."));

    // Side by side over frames: a loaded material, a missing one, and one loaded already.
    std::vector<std::shared_ptr<WeppAssetMaterialHolder>> holders(3);
    const char* paths[] = {"role/m1.mat", "role/gone.mat", "role/m2.mat"};
    for (size_t i = 0; i < holders.size(); ++i) {
        holders[i] = std::make_shared<WeppAssetMaterialHolder>();
        holders[i]->assetPath = paths[i];
    }
    // Loaded ahead of the routine, so the list mixes a holder with nothing left to do with one
    // that will succeed and one that will fail.
    holders[2]->LoadAsset();
    auto handle = ResourceManagement::ResourceManager::AsyncHelper()->StartRoutine(
        WeppAssetHolderBase::LoadAsyncSubHolderAssets(holders));
    int frames = 0;
    while (!handle.IsDone() && frames < 20) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(handle.IsDone());
    EXPECT_NE(holders[0]->AssetEntity(), nullptr);
    EXPECT_TRUE(holders[1]->AssetIsLoaded());
    EXPECT_EQ(holders[1]->AssetEntity(), nullptr);

    auto none = ResourceManagement::ResourceManager::AsyncHelper()->StartRoutine(
        WeppAssetHolderBase::LoadAsyncSubHolderAssets(std::vector<std::shared_ptr<WeppAssetMaterialHolder>>{}));
    // Checked without a Step(), so the routine has to finish during StartRoutine itself.
    EXPECT_TRUE(none.IsDone()) << "an empty list ends in the frame it starts";
}

} // namespace
