/*
 * Registers the guide component and describes its camera reference to the type registry under the
 * member's own name.
 */
#include "game/salons/makeup/MakeupGuideControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<MakeupGuideControl, Engine::Component>
    s_type("MakeupGuideControl",
           [](Engine::TypeBuilder<MakeupGuideControl>& t) { t.Field("m_UICamera", &MakeupGuideControl::m_UICamera); });
} // namespace

void MakeupGuideControl::StopFinger() {}

} // namespace Game
