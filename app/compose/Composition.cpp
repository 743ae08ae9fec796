#include "app/compose/Composition.h"

#include "app/compose/LifeCycleCommands.h"
#include "app/compose/MainContext.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/model/dating/DateGameZelSynchronize.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/salons/HairColorData.h"
#include "game/scenes/dating/DateGameSceneManagers.h"
#include "game/scenes/map/MissionPopup.h"
#include "game/shell/ChallengCharacterImageGraber.h"
#include "game/shell/GameAgeGateRecord.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameCoverSceneManage.h"
#include "game/shell/GameStartModule.h"
#include "publishing/sdk/OptionalServices.h"
#include "studio/core/WeppPublishing.h"
#include "studio/resources/ResourceManagerHooks.h"

namespace Vostrel::Composition {
namespace {

// In the game, the first scene load's session start waits until play has started, as every other
// session start does: the root context's binding gives way to one in the game context. The game
// context cannot name the first-scene command itself, so the composition root rebinds it.
void BindGameSessionStart(Platform::Ioc::Context& game)
{
    if (Platform::Ioc::Context* root = Platform::Ioc::Context::FirstContext(); root && root != &game)
        root->GetCommandBinder().Unbind<FirstSceneLoadedSignal>();
    game.GetCommandBinder()
        .Bind<FirstSceneLoadedSignal>()
        .To<FirstSceneLoadedCommand>()
        .To<Quorvane::WeppSessionStartCommand>()
        .Once();
}

} // namespace

void Register()
{
    BaseContext::RegisterFactory("MainContext",
                                 [](Engine::Component& view) { return std::make_unique<MainContext>(view); });
    BaseContext::RegisterFactory("GameContext", [](Engine::Component& view) {
        auto context = std::make_unique<Game::GameContext>(view);
        BindGameSessionStart(*context);
        return context;
    });
    Publishing::RegisterOptionalServices();
    Quorvane::InstallResourceManagerHooks();
    Game::HairColorData::InstallHairColorSource();
    // The scenes' finished tasks reach the map's missions, whose records earn the cupid level.
    Game::IGameMissionControl::Install(std::make_shared<Game::MissionControllerControl>());
    // The role queries of the global data read the current mission's main character.
    Game::GameGlobalData::CurMainRoleSource = []() -> Game::GameRoleDB* {
        const Game::MissionData* mission = Game::MissionController::GetInstance().GetCurMissionData();
        return mission ? mission->GetMainEntity() : nullptr;
    };
    Game::ICupidExperience::Install(std::make_shared<Game::CupidLevelExperience>());
    // New missions come from the mission factory; the records' portraits from the shell's grabber,
    // and their finished tasks count towards the dating achievement.
    Game::MissionFactory::Install();
    Game::MissionServices::captureCharacter = [](const Game::GameRoleDB& role, bool isGirl,
                                                 Game::MissionServices::PortraitCallback done) {
        if (auto* grabber = Game::ChallengCharacterImageGraber::Instance())
            grabber->StartGrab(role, isGirl ? Game::RoleGender::Female : Game::RoleGender::Male, std::move(done));
        else if (done)
            done(nullptr);
    };
    Game::MissionServices::countFinishedTask = [] { Game::GameCenterData::Instance().DatingDynamo(); };
    // The game start module's data step ends with the dating level table.
    Game::GameStartModule::SetUpperDataStep([] { Game::DateGameZelSynchronize::Load(); });
    // The map's mission card names each dating location's sketch from the dating scene table.
    Game::MissionPopup::SceneSketchPath = [](Game::WeppSceneID scene) {
        for (const Game::DateGameSceneData& data : Game::DateGameSceneDB::Instance().Data())
            if (data.sceneID == scene)
                return data.sketchPath;
        return std::string();
    };
    // The age gate keeps the chosen age in the game record.
    Vostrel::Publishing::IAgeGateRecord::Install(std::make_shared<Game::GameAgeGateRecord>());
    Game::GameCoverSceneManage::SetDebugLevelPopup([] { Game::MissionDifficultTestPopup::Show(); });
    // The card shows the dating level's difficulty while the developer's override is on.
    Game::MissionPopup::DifficultyOverrideOn = [] { return Game::MissionFactory::Debug_OpenMissionDufficult; };
}

} // namespace Vostrel::Composition
