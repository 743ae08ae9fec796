#include "game/salons/makeup/MakeupGuideControl.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<MakeupGuideControl, Engine::Component> s_type("MakeupGuideControl");
} // namespace

void MakeupGuideControl::StopFinger() {}

} // namespace Game
