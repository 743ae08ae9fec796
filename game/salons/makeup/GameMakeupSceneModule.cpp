#include "game/salons/makeup/GameMakeupSceneModule.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMakeupSceneModule, Engine::Component, Quorvane::WeppMakeupSceneModule,
                            Quorvane::WeppSceneModuleBase, Quorvane::WeppModuleBase>
    s_type("GameMakeupSceneModule");
} // namespace
} // namespace Game
