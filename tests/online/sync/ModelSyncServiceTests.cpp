// The editor's configuration upload: only from the upload scene inside the editor.

#include "online/sync/ModelSyncService.h"
#include "online/sync/UploadConfig.h"

#include "engine/core/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct HatConfig : Vostrel::Data::IConfigData {
    std::string name = "O'Hat";
    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return "hat"; }
    template <class V> void Fields(V& v) { v("name", name); }
};

// A record that travels as a blob, to a server table it names itself.
struct WardrobeConfig : HatConfig {
    bool blob = true;
    bool IsBlob() const { return blob; }
    std::string GetServerTableName() const { return "Wardrobe"; }
};

class RecordingSync : public Vostrel::ModelSyncService {
public:
    std::vector<std::pair<std::string, std::string>> sent;

protected:
    Engine::Routine SendUploadConfig(const std::string& serverTableName, const std::string& body) override
    {
        sent.emplace_back(serverTableName, body);
        return Engine::Routine();
    }
};

// A runtime over a shipped folder of its own that holds an "UploadConfigs" scene.
class ModelSyncServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto assets = m_folder.Path() / "assets";
        std::filesystem::create_directories(assets / "Scenes");
        std::ofstream(assets / "Scenes" / "BuildList.json") << R"({"scenes": ["Start", "UploadConfigs"]})";
        std::ofstream(assets / "Scenes" / "Start.json") << R"({"objects": []})";
        std::ofstream(assets / "Scenes" / "UploadConfigs.json") << R"({"objects": []})";
        m_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{m_folder.Path() / "data", assets});
    }
    void TearDown() override { m_runtime.reset(); }

    void Upload(RecordingSync& sync)
    {
        Engine::Routine routine = sync.UploadConfig(HatConfig{});
        routine.RunToEnd();
    }

    Testing::TempFolder m_folder;
    Engine::LogCapture m_log;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

TEST_F(ModelSyncServiceTest, UploadsOnlyFromTheUploadSceneInTheEditor)
{
    RecordingSync sync;
    Engine::SceneManager::LoadScene("UploadConfigs");
    Upload(sync); // not the editor
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    Engine::SceneManager::LoadScene("Start");
    Upload(sync); // not the upload scene
    EXPECT_TRUE(sync.sent.empty());
    EXPECT_EQ(m_log.Messages(Engine::LogType::Error).size(), 2u);
    EXPECT_TRUE(
        m_log.Contains(Engine::LogType::Error, "Uploading is only allowed from upload scene & in kestro editor"));

    Engine::SceneManager::LoadScene("UploadConfigs");
    Upload(sync);
    ASSERT_EQ(sync.sent.size(), 1u);
    EXPECT_EQ(sync.sent[0].first, "Item");
    EXPECT_EQ(sync.sent[0].second, R"([{"name":"O'Hat","id":"hat"}])");
}

TEST_F(ModelSyncServiceTest, ARecordThatSaysItIsABlobGoesAsBase64ToTheTableItNames)
{
    using Vostrel::ModelSyncService;
    WardrobeConfig blob;
    EXPECT_EQ(ModelSyncService::GetServerTableName(blob), "Wardrobe");
    const std::string encoded = ModelSyncService::Base64Encode(R"({"name":"O'Hat"})");
    EXPECT_EQ(ModelSyncService::UploadBody(blob), R"([{"data":")" + encoded + R"(","id":"hat"}])");
    // What goes up comes back as the record when it is received.
    auto sent = Platform::Json::Parse(ModelSyncService::UploadBody(blob));
    ASSERT_TRUE(sent);
    EXPECT_EQ(ModelSyncService::PostReceive((*sent)[0]).dump(), R"({"name":"O'Hat"})");

    blob.blob = false;
    EXPECT_EQ(ModelSyncService::UploadBody(blob), R"([{"name":"O'Hat","id":"hat"}])");
    EXPECT_FALSE(ModelSyncService::IsBlobObject(HatConfig{}));
}

} // namespace

namespace {

class HatConfigModel : public Vostrel::Data::ConfigModel<HatConfig> {
public:
    void Fill(int count) { _configs.assign(static_cast<size_t>(count), HatConfig{}); }
};

TEST_F(ModelSyncServiceTest, TheUploadViewStartsOneUploadPerItem)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    Engine::SceneManager::LoadScene("UploadConfigs");
    auto sync = std::make_shared<RecordingSync>();
    auto* view = Engine::SceneObject::Create("Upload")->AddComponent<Vostrel::UploadConfig>();
    view->modelSyncService = sync;
    HatConfigModel model;
    model.Fill(3);

    view->UploadConfigModel(model);
    m_runtime->StepFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(sync->sent.size(), 3u);
}

} // namespace

namespace {

template <class T> std::shared_ptr<T> BindShared(Platform::Ioc::InjectionBinder& binder)
{
    auto value = std::make_shared<T>();
    binder.Bind<T>().ToValue(value);
    return value;
}

TEST_F(ModelSyncServiceTest, TheUploadViewIsGivenTheDatabaseTheModelsTheSyncAndItsBinder)
{
    using namespace Vostrel;
    Platform::Ioc::InjectionBinder binder;
    binder.Bind<Data::IGameDB>().ToValue(std::shared_ptr<Data::IGameDB>());
    auto items = BindShared<ItemConfigModel>(binder);
    auto achievements = BindShared<AchievementsConfigModel>(binder);
    auto leaderboards = BindShared<LeaderboardConfigModel>(binder);
    auto parameters = BindShared<GeneralParameterConfigModel>(binder);
    auto categories = BindShared<CategoryConfigModel>(binder);
    auto texts = BindShared<TextConfigModel>(binder);
    auto sync = BindShared<ModelSyncService>(binder);
    auto ranks = BindShared<RankConfigModel>(binder);
    auto* view = Engine::SceneObject::Create("Upload")->AddComponent<UploadConfig>();

    binder.InjectInto(*view);
    EXPECT_EQ(view->itemConfigModel, items);
    EXPECT_EQ(view->achievementsConfigModel, achievements);
    EXPECT_EQ(view->leaderboardConfigModel, leaderboards);
    EXPECT_EQ(view->generalParametersConfigModel, parameters);
    EXPECT_EQ(view->categoryConfigModel, categories);
    EXPECT_EQ(view->textConfigModel, texts);
    EXPECT_EQ(view->modelSyncService, sync);
    EXPECT_EQ(view->rankConfigModel, ranks);
    EXPECT_EQ(view->injectionBinder, &binder);
}

} // namespace
