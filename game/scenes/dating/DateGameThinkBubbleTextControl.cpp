/*
 * Cycles a text through a fixed table of dots in an endless coroutine, which ends by itself once
 * its component is gone.
 */
#include "game/scenes/dating/DateGameThinkBubbleTextControl.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameThinkBubbleTextControl, Engine::Component>
    s_type("DateGameThinkBubbleTextControl", [](Engine::TypeBuilder<DateGameThinkBubbleTextControl>& t) {
        t.Field("m_thinkBubblePopupText", &DateGameThinkBubbleTextControl::m_thinkBubblePopupText)
            .Field("_IntervalTime", &DateGameThinkBubbleTextControl::_IntervalTime);
    });

} // namespace

Engine::Routine DateGameThinkBubbleTextControl::Anim(Engine::Ref<DateGameThinkBubbleTextControl> self)
{
    // The reference is tested again after every wait, and the modulo wraps step 3 to 0, so a full
    // cycle at 0.2 seconds takes 0.8 seconds.
    for (size_t step = 0; self; step = (step + 1) % Dots.size()) {
        if (self->m_thinkBubblePopupText)
            self->m_thinkBubblePopupText->SetText(Dots[step]);
        co_yield Engine::WaitForSeconds{self->_IntervalTime};
    }
}

} // namespace Game
