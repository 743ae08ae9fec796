#pragma once

// The thinking dots of an onlooker's think bubble: "", ".", "..", "..." and over again, one step
// every `_IntervalTime` seconds.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>

namespace Engine {
class Text;
}

namespace Game {

class DateGameThinkBubbleTextControl : public Engine::Component {
public:
    static constexpr std::array<const char*, 4> Dots{"", ".", "..", "..."};

    // Runs until stopped or the component goes. Start it on a live component (StartRoutine).
    static Engine::Routine Anim(Engine::Ref<DateGameThinkBubbleTextControl> self);

    Engine::Ref<Engine::Text> m_thinkBubblePopupText;
    float _IntervalTime = 0.2f;
};

} // namespace Game
