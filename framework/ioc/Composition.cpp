/*
 * Connects the upper layers to the lower ones at start-up: two context factories go in by name,
 * then the optional services, the resource manager hooks and the hair color source are installed.
 */
#include "framework/ioc/Composition.h"

#include "framework/ioc/MainContext.h"
#include "game/salons/HairColorData.h"
#include "game/shell/GameContext.h"
#include "publishing/sdk/OptionalServices.h"
#include "studio/resources/WeppAssetModule.h"

namespace Vostrel::Composition {

void Register()
{
    // Has to run before BaseContext::Create is asked for either name, which would otherwise give
    // an empty context.
    BaseContext::RegisterFactory("MainContext",
                                 [](Engine::Component& view) { return std::make_unique<MainContext>(view); });
    BaseContext::RegisterFactory("GameContext",
                                 [](Engine::Component& view) { return std::make_unique<Game::GameContext>(view); });
    Publishing::RegisterOptionalServices();
    Quorvane::InstallResourceManagerHooks();
    Game::HairColorData::InstallHairColorSource();
}

} // namespace Vostrel::Composition
