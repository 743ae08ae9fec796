/*
 * Plays a list of scene objects one after another as a count-down, in one coroutine that holds
 * only a weak hold on its component. The list order is the play order, and three items at one
 * second each take about three seconds.
 */
#include "game/scenes/dating/DateGameStartCountDown.h"

#include "engine/core/Math.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameStartCountDown, Engine::Component>
    s_type("DateGameStartCountDown", [](Engine::TypeBuilder<DateGameStartCountDown>& t) {
        t.Field("m_CountDownItems", &DateGameStartCountDown::m_CountDownItems)
            .Field("_Time", &DateGameStartCountDown::_Time);
    });

} // namespace

Engine::Routine DateGameStartCountDown::Anim(Engine::Ref<DateGameStartCountDown> self)
{
    if (!self)
        co_return;
    // The list is copied because the routine sleeps inside the loop, where a change to the member
    // or its component going away would break the iteration.
    const std::vector<Engine::Ref<Engine::SceneObject>> items = self->m_CountDownItems;
    for (const Engine::Ref<Engine::SceneObject>& item : items) {
        if (!self)
            co_return;
        if (!item)
            continue;
        item->GetTransform().SetLocalScale(Engine::Vector3::One() * 2.0f);
        item->SetActive(true);
        Quorvane::WeppAudio::PlaySound(PopSound);
        Platform::Tween::Scale(item.Get(), Engine::Vector3::One(), PopTime).SetEase(Platform::Tween::Ease::OutQuad);
        co_yield Engine::WaitForSeconds{self->_Time};
        // The item may have been destroyed during the wait, so it is tested again.
        if (item)
            item->SetActive(false);
    }
}

} // namespace Game
