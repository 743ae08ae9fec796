#include "app/compose/Composition.h"

#include "app/compose/LifeCycleCommands.h"
#include "app/compose/MainContext.h"
#include "game/model/missions/MissionData.h"
#include "game/scenes/dating/DateGameSceneManagers.h"
#include "game/shell/ChallengCharacterImageGraber.h"
#include "game/shell/GameAgeGateRecord.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameCoverSceneManage.h"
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
    // The mission records' portraits come from the shell's grabber, and their finished tasks count
    // towards the dating achievement.
    Game::MissionServices::captureCharacter = [](const Game::GameRoleDB& role, bool isGirl,
                                                 Game::MissionServices::PortraitCallback done) {
        if (auto* grabber = Game::ChallengCharacterImageGraber::Instance())
            grabber->StartGrab(role, isGirl ? Game::RoleGender::Female : Game::RoleGender::Male, std::move(done));
        else if (done)
            done(nullptr);
    };
    Game::MissionServices::countFinishedTask = [] { Game::GameCenterData::Instance().DatingDynamo(); };
    // The age gate keeps the chosen age in the game record.
    Vostrel::Publishing::IAgeGateRecord::Install(std::make_shared<Game::GameAgeGateRecord>());
    Game::GameCoverSceneManage::SetDebugLevelPopup([] { Game::MissionDifficultTestPopup::Show(); });
}

} // namespace Vostrel::Composition
