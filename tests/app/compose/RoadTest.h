#pragma once

// The whole start-up road on a stepped engine: a fresh data folder, the repository's assets, a
// shipped database built from the text sources (or from edited copies of them), the module
// logger on the engine console so that every line lands in one ordered log, and fresh statics.

#include "app/compose/Composition.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/IocRoot.h"
#include "framework/kernel/MirlSettingsData.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameAssetPreInit.h"
#include "publishing/sdk/QvPCore.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

class RoadTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Vostrel::Composition::Register();
        ResetStatics();
        ShipDatabase();
        // The resource package the game ships: its configuration and bundles.
        Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(ShippedPackage());
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        ResetStatics();
        // The mission slots live in a singleton: the next test starts with them empty, whatever
        // the scenes of this one filled.
        Game::MissionController& missions = Game::MissionController::GetInstance();
        for (size_t slot = 0; slot < Game::MissionController::MISSION_MAX_COUNT; ++slot)
            missions.PutMissionData(slot, nullptr);
        Vostrel::Data::GameDB::SetShippedFolder("");
        Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath("");
    }

    // The "StreamingAssets" folder the build writes beside the game (RoadTest.cpp).
    static std::string ShippedPackage();

    // The start-up reads its files beside the frame loop, so the frames it takes vary: the tests
    // wait for what they need, and this only bounds a start-up that hangs.
    static constexpr int StartUpFrameCap = 5000;

    static void ResetStatics()
    {
        // The asset pre-initialisation reads the configuration once per process.
        Game::GameAssetHelperSample::Instance() = Game::GameAssetHelperSample();
        Quorvane::ResourceManagement::ResourceManager::Reset();
        Vostrel::CoreLogger::Reset();
        Vostrel::GameApplication::ResetStatics();
        Vostrel::MirlSettingsData::ResetInstance();
        // The cupid's items point at the dress holders of the previous run.
        Game::CupidLevelControl::GetInstance().ResetGameItemData();
        // The plug-in layer is set up once per process, on the previous run's objects.
        Vostrel::QvPlugins::QvPCore::Reset();
    }

    // Builds the shipped database from the shipped sources, with the rows of "mirl_config"
    // replaced when given.
    void ShipDatabase(const std::string& mirlConfigRows = {})
    {
        std::filesystem::path sources = DataDir() / "sources";
        std::filesystem::remove_all(sources);
        std::filesystem::copy(AssetsDir() / "DB", sources, std::filesystem::copy_options::recursive);
        if (!mirlConfigRows.empty())
            std::ofstream(sources / "rows" / "mirl_config.json") << mirlConfigRows;
        std::filesystem::path shipped = DataDir() / "shipped";
        std::string error;
        ASSERT_TRUE(Vostrel::Data::GameDbBuilder::Build(sources, shipped / "DB" / "game.db", error)) << error;
        Vostrel::Data::GameDB::SetShippedFolder(shipped.string());
    }

    // Loads the bootstrap scene. The application object (on build scene 1) lets only warnings and
    // errors through in a release build; these tests read plain lines, so the filter is opened
    // again after every scene load, as the game's main job does.
    void LoadBootstrapScene()
    {
        Runtime().AddSceneLoadedListener(
            [](Engine::Scene&, bool) { Engine::Debug::SetFilterLogType(Engine::LogType::Log); });
        Engine::SceneManager::LoadScene(0);
        Engine::Debug::SetFilterLogType(Engine::LogType::Log);
    }

    // Loads the bootstrap scene and steps until the application raised InitDone, which follows the
    // asset pre-initialisation's Done (at most `frames` frames); whether it did.
    bool RunStartUp(int frames = StartUpFrameCap)
    {
        bool done = false;
        int id = Vostrel::GameApplication::InitDone().Subscribe([&done]() { done = true; });
        LoadBootstrapScene();
        for (int i = 0; i < frames && !done; ++i)
            Step();
        Vostrel::GameApplication::InitDone().Unsubscribe(id);
        return done;
    }

    // Clears the record's mission slots and lets the mission controller make a new slot's first
    // mission; the current mission afterwards (null when none was made).
    const Game::MissionData* CreateFirstMission()
    {
        auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
        if (!record)
            return nullptr;
        record->SetMissionDatas(nullptr);
        Game::MissionController& missions = Game::MissionController::GetInstance();
        missions.Init();
        return missions.HandleCreateMission() == 0 ? missions.GetCurMissionData() : nullptr;
    }

    Vostrel::IocRoot* Root() const
    {
        auto* app = Vostrel::GameApplication::Instance();
        return app && app->ModuleContainer() ? app->ModuleContainer()->Get<Vostrel::IocRoot>() : nullptr;
    }
    Platform::Ioc::InjectionBinder& MainBinder() const { return Root()->MainContext()->GetInjectionBinder(); }

    std::vector<std::string> Lines() { return Log().Messages(Engine::LogType::Log); }
    // Every logged line (any channel) that contains `text`.
    std::vector<std::string> LinesWith(const std::string& text)
    {
        std::vector<std::string> found;
        for (const auto& entry : Log().Entries())
            if (entry.message.find(text) != std::string::npos)
                found.push_back(entry.message);
        return found;
    }
};

} // namespace Testing
