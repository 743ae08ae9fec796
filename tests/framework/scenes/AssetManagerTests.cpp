#include "engine/resources/AssetBundle.h"
#include "framework/scenes/AssetManager.h"
#include "tests/framework/core/FrameworkTest.h"
#include "tests/framework/kernel/NullServiceResolver.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

using namespace Vostrel;

namespace {

// One loopback server standing in for both the catalog and the bundle server. Bundles "b1" to
// "b5" each hold the text asset "x".
class AssetManagerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Vostrel::CoreLogger::SetEnabled(true);
        std::filesystem::create_directories(DataDir() / "bundle");
        std::ofstream(DataDir() / "bundle" / "x.json") << R"({"from": "bundle"})";
        m_server.Get("/api/assetcatalogs", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(catalog, "application/json");
        });
        m_server.Get(R"(/(b\d)\.kestro3d)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            requested.push_back("http://127.0.0.1:" + std::to_string(m_port) + req.path);
            Engine::AssetBundleBuilder::Plan plan;
            plan.name = req.matches[1];
            plan.root = DataDir() / "bundle";
            plan.assets = {"x.json"};
            auto bytes = Engine::AssetBundleBuilder::Build(plan).value();
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
        assets = Engine::SceneObject::Create("Assets")->AddComponent<AssetManager>();
        assets->assetServerAddress = {"127.0.0.1", m_port};
        assets->bundleServerAddress = {"127.0.0.1", m_port};
    }
    void TearDown() override
    {
        m_server.stop();
        m_thread.join();
        FrameworkTest::TearDown();
    }
    void StartCatalog()
    {
        assets->GetInitializer(resolver)->Start(-1);
        StepUntil([this] { return assets->CatalogReady(); });
    }
    void StepUntil(const std::function<bool()>& done)
    {
        for (int frames = 0; !done() && frames < 2000000; ++frames) {
            Step();
            std::this_thread::yield();
        }
    }
    std::vector<std::string> Requested()
    {
        std::lock_guard lock(m_mutex);
        return requested;
    }
    std::string Url(const std::string& bundle) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + bundle + ".kestro3d";
    }
    std::shared_ptr<void> Load(const std::string& path)
    {
        auto task = assets->LoadResource<Engine::TextAsset>(path);
        task->Start(-1);
        StepUntil([&] { return task->State() == TaskState::Done; });
        return task->Result();
    }

    std::string catalog = R"([{"assetbundle_set":[{"path":"b1","asset_set":[{"path":"ui/x","name":"x"}]}]}])";
    std::vector<std::string> requested;
    Testing::NullServiceResolver resolver;
    AssetManager* assets = nullptr;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
};

TEST_F(AssetManagerTest, AnAssetOfTheCatalogComesFromItsBundle)
{
    StartCatalog();
    auto asset = std::static_pointer_cast<Engine::TextAsset>(Load("ui/x"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Text(), R"({"from": "bundle"})");
    EXPECT_THAT(Requested(), testing::ElementsAre(Url("b1")));
    // Now in memory, the immediate look-up takes it from the bundle without a download.
    EXPECT_NE(assets->GetResource<Engine::TextAsset>("ui/x"), nullptr);
    EXPECT_EQ(Requested().size(), 1u);
}

TEST_F(AssetManagerTest, AnObjectForACatalogFallsBackToBuiltInResources)
{
    catalog = R"({"assetbundle_set": []})";
    StartCatalog();
    EXPECT_EQ(
        logger.Matching("warning|AssetManager|response is not a json array - no catalog will be available").size(), 1u);
    EXPECT_NE(Load("Framework/Config/gameConfig"), nullptr);
    EXPECT_EQ(logger.Matching("warning|AssetManager|unable to find asset bundle for asset Framework/Config/gameConfig")
                  .size(),
              1u);
    EXPECT_TRUE(Requested().empty());
}

TEST_F(AssetManagerTest, ALoadBeforeTheCatalogWaitsForIt)
{
    auto task = assets->LoadResource<Engine::TextAsset>("ui/x");
    task->Start(-1);
    Step(3);
    EXPECT_NE(task->State(), TaskState::Done);
    StartCatalog();
    StepUntil([&] { return task->State() == TaskState::Done; });
    EXPECT_NE(task->Result(), nullptr);
}

TEST_F(AssetManagerTest, TheFifthBundleEvictsTheLeastRequestedOneAndTheFourthNone)
{
    auto cache = [this](std::vector<std::string> names) {
        Engine::RoutineHandle running = assets->StartCoroutine(assets->GetBundleCacher(names));
        StepUntil([&] { return running.IsDone(); });
    };
    cache({"b1", "b2", "b3"});
    Step(60);
    for (const char* busy : {"b2", "b3"})
        assets->GetBundle(busy, 0);
    cache({"b4"});
    EXPECT_EQ(assets->CachedCount(), 4u);
    Step(60);
    assets->GetBundle("b4", 0);
    cache({"b5"});
    EXPECT_EQ(assets->CachedCount(), 4u);
    EXPECT_FALSE(assets->IsCached("b1"));
    EXPECT_TRUE(assets->IsCached("b5"));
}

TEST_F(AssetManagerTest, ConcurrentRequestsShareOneDownloadAndUnsafeNamesAreRefused)
{
    int handed = 0;
    for (int i = 0; i < 3; ++i)
        assets->GetBundle(
            "b1", [&](std::shared_ptr<Engine::AssetBundle> bundle) { handed += bundle != nullptr; }, 0);
    bool refused = false;
    assets->GetBundle(
        "../b1", [&](std::shared_ptr<Engine::AssetBundle> bundle) { refused = bundle == nullptr; }, 0);
    StepUntil([&] { return handed == 3; });
    EXPECT_EQ(handed, 3);
    EXPECT_TRUE(refused);
    EXPECT_EQ(Requested().size(), 1u);
}

} // namespace
