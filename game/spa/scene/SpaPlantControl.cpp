/*
 * Registers the component by name; Hide returns at once and changes no state.
 */
#include "game/spa/scene/SpaPlantControl.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<SpaPlantControl, Engine::Component> s_type("SpaPlantControl");
} // namespace

void SpaPlantControl::Hide() {}

} // namespace Game
