/*
 * A static registrar enters the module class under the string "KissSceneModule", along with its
 * component and module bases.
 */
#include "game/scenes/kiss/KissSceneModule.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<KissSceneModule, Engine::Component, Quorvane::WeppSceneModuleBase, Quorvane::WeppModuleBase>
    s_type("KissSceneModule");
} // namespace
} // namespace Game
