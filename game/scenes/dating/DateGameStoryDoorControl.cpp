/*
 * Registers the door component and its one field by name; the behaviour itself sits inline in the
 * class.
 */
#include "game/scenes/dating/DateGameStoryDoorControl.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameStoryDoorControl, Engine::Component>
    s_type("DateGameStoryDoorControl", [](Engine::TypeBuilder<DateGameStoryDoorControl>& t) {
        t.Field("m_Door", &DateGameStoryDoorControl::m_Door);
    });

} // namespace
} // namespace Game
