/*
 * Registers the nail screen and answers a move to the photo position by running the callback
 * before returning.
 */
#include "game/salons/nails/NailUIControl.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<NailUIControl, Engine::Component> s_type("NailUIControl");
} // namespace

void NailUIControl::Init(Quorvane::WeppRoleEntity* /*role*/, QzNailControl* /*nailControl*/) {}

void NailUIControl::MoveToTakePhotoPos(std::function<void()> onFinish)
{
    // Calling an empty std::function throws, so passing no callback is allowed.
    if (onFinish)
        onFinish();
}

} // namespace Game
