// The asset pre-initialisation: the progress bar's course over the configuration, the locations
// and the bundles, bundle errors on the info text, the failed start on a configuration that cannot
// be read, and later runs in the same process (after a success, after a restart, after a failed
// read).

#include "game/shell/GameAssetPreInit.h"

#include "engine/scene/SceneObject.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace Game;
namespace RM = Quorvane::ResourceManagement;

namespace {

// Runs the pre-initialisation component frame by frame against a package folder in the test's data
// directory. SetUp points the resource manager at that folder and starts from a fresh helper;
// ShipConfig writes the configuration there, so a test that leaves it out gets the failed read.
// Run builds a new component and bar each time, but the helper and the resource manager carry over
// between runs of one test. The repeated-run tests depend on that carried state.
class GameAssetPreInitTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RM::ResourceManager::Reset();
        // The helper is shared through Instance, so an IsInited left by an earlier test would
        // spoil the test that expects it to be false.
        GameAssetHelperSample::Instance() = GameAssetHelperSample();
        m_package = DataDir() / "package";
        RM::ResourceStreamingLocation::SetPackageDataPath(m_package.string());
    }
    void TearDown() override
    {
        RM::ResourceManager::Reset();
        GameAssetHelperSample::Instance() = GameAssetHelperSample();
        EngineTest::TearDown();
    }
    void ShipConfig(const std::string& text)
    {
        std::filesystem::path file = m_package / "_resources" / "google" / "config" / "resource_config.json";
        // An ofstream makes no folders: without these the write would fail silently and the test
        // would see a missing configuration.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // run reads it.
        std::ofstream(file) << text;
    }
    // Runs a pre-initialisation with a bar to its report (at most 3000 frames); the bar's fill at
    // every frame end where it changed.
    std::optional<bool> Run(std::vector<float>& fills, Engine::Text* info = nullptr)
    {
        auto* object = Engine::SceneObject::Create("PreInit");
        auto* preInit = object->AddComponent<GameAssetPreInitSample>();
        auto* bar = Engine::SceneObject::Create("Bar")->AddComponent<Engine::Image>();
        preInit->_loadingBar = bar;
        preInit->_loadingInfo = info;
        std::optional<bool> done;
        // Subscribed before Init, so a report made during Init itself is not missed.
        preInit->Done().Subscribe([&done](bool ok) { done = ok; });
        preInit->Init();
        // "!done" asks whether a report came, not what it said: a report of false ends the loop
        // too. Without a report the result stays empty, which equals neither true nor false.
        for (int i = 0; i < 3000 && !done; ++i) {
            if (fills.empty() || fills.back() != bar->FillAmount())
                fills.push_back(bar->FillAmount());
            Step();
        }
        // The loop ends before sampling the frame that reported, so the last fill is added here.
        // The list is therefore never empty, though its last two entries may be equal.
        fills.push_back(bar->FillAmount());
        return done;
    }

    std::filesystem::path m_package;
};

TEST_F(GameAssetPreInitTest, TheBarPassesTheConfigurationThenTheLocationsThenTheBundles)
{
    ShipConfig(R"({"LocationDatas": [{"Id": "local", "AssetBundleDatas": []}]})");
    std::vector<float> fills;
    EXPECT_EQ(Run(fills), true);
    EXPECT_TRUE(GameAssetHelperSample::Instance().IsInited);
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.front(), 0.0f);
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never goes back";
}

TEST_F(GameAssetPreInitTest, AConfigurationThatCannotBeReadFailsTheStart)
{
    std::vector<float> fills;
    EXPECT_EQ(Run(fills), false);
    EXPECT_FALSE(GameAssetHelperSample::Instance().IsInited);
    EXPECT_FLOAT_EQ(fills.back(), 0.0f);
}

TEST_F(GameAssetPreInitTest, BundlesThatFailToLoadAreShownAndTheStartGoesOn)
{
    ShipConfig(R"({"LocationDatas": [{"Id": "local", "AssetBundleDatas": [{"Id": "gone"}, {"Id": "lost"}]}]})");
    auto* info = Engine::SceneObject::Create("Info")->AddComponent<Engine::Text>();
    std::vector<float> fills;
    EXPECT_EQ(Run(fills, info), true);
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_THAT(info->GetText(), ::testing::StartsWith("0: error ["));
    EXPECT_THAT(info->GetText(), ::testing::HasSubstr("\n1: error ["));
    EXPECT_TRUE(info->GetText().ends_with("\n")) << "the group's errors, then a line break";
}

TEST_F(GameAssetPreInitTest, ASecondRunInTheSameProcessReportsDoneAgain)
{
    ShipConfig(
        R"({"LocationDatas": [{"Id": "local", "AssetBundleDatas": [{"Id": "a"}, {"Id": "b", "Dependencies": ["a"]}]}]})");
    std::vector<float> first;
    ASSERT_EQ(Run(first), true);
    std::vector<float> second;
    EXPECT_EQ(Run(second), true) << "same runtime";
    Restart();
    // Set again after the restart, as in SetUp, so that the third run reads the same shipped
    // configuration.
    RM::ResourceStreamingLocation::SetPackageDataPath(m_package.string());
    std::vector<float> third;
    EXPECT_EQ(Run(third), true) << "after a restart";
    EXPECT_FLOAT_EQ(third.back(), 1.0f);
}

TEST_F(GameAssetPreInitTest, AFailedReadIsTriedAgainByTheNextRun)
{
    std::vector<float> first;
    ASSERT_EQ(Run(first), false);
    // Only the file changes between the runs; the helper is not reset, so a remembered failure
    // would show here.
    ShipConfig(R"({"LocationDatas": [{"Id": "local", "AssetBundleDatas": []}]})");
    std::vector<float> second;
    EXPECT_EQ(Run(second), true);
    EXPECT_TRUE(GameAssetHelperSample::Instance().IsInited);
    EXPECT_FLOAT_EQ(second.back(), 1.0f);
}

} // namespace
