/*
 * A static registrar enters the module class under the string "GymSceneModule", along with its
 * component and module bases.
 */
#include "game/scenes/gym/GymSceneModule.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GymSceneModule, Engine::Component, Quorvane::WeppSceneModuleBase, Quorvane::WeppModuleBase>
    s_type("GymSceneModule");
} // namespace
} // namespace Game
