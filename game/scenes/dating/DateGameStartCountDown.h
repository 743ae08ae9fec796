#pragma once

// The count-down played before a level starts: each number in turn pops in at double size with a
// click, shrinks to normal in half a second and stays `_Time` seconds before it hides.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Game {

class DateGameStartCountDown : public Engine::Component {
public:
    static constexpr float PopTime = 0.5f;
    static constexpr const char* PopSound = "sound_effect/button_click_20";

    // Ends at once without numbers. Start it on a live component (StartRoutine).
    static Engine::Routine Anim(Engine::Ref<DateGameStartCountDown> self);

    std::vector<Engine::Ref<Engine::SceneObject>> m_CountDownItems;
    float _Time = 1.0f;
};

} // namespace Game
