/*
 * Registers the scene module under its name, together with the base types it is listed with.
 */
#include "game/map/scene/GameMapSceneModule.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMapSceneModule, Engine::Component, Quorvane::WeppSceneModuleBase,
                            Quorvane::WeppModuleBase>
    s_type("GameMapSceneModule");
} // namespace
} // namespace Game
