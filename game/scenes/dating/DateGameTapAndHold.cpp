/*
 * Starts one endless alpha tween on the graphic of its own scene object.
 */
#include "game/scenes/dating/DateGameTapAndHold.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameTapAndHold, Engine::Component> s_type("DateGameTapAndHold");

} // namespace

void DateGameTapAndHold::Start()
{
    Engine::Graphic* graphic = GetSceneObject()->GetComponent<Engine::Graphic>();
    // An object without a graphic simply stays still; otherwise one full breath takes a second.
    if (!graphic)
        return;
    Platform::Tween::AlphaTo(graphic, LowAlpha, HalfBreath).SetLoopPingPong();
}

} // namespace Game
