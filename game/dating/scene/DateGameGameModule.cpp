/*
 * A namespace-scope constant hands DateGameGameModule, its listed types and its name to
 * TypeRegistrar during static initialisation.
 */
#include "game/dating/scene/DateGameGameModule.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<DateGameGameModule, Engine::Component, Quorvane::WeppSceneModuleBase,
                            Quorvane::WeppModuleBase>
    s_type("DateGameGameModule");
} // namespace
} // namespace Game
