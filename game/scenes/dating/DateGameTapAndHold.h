#pragma once

// The "tap and hold" hint: once started, its picture or text breathes between full alpha and 0.7,
// half a second each way, for as long as it lives.

#include "engine/scene/Component.h"

namespace Game {

class DateGameTapAndHold : public Engine::Component {
public:
    static constexpr float LowAlpha = 0.7f;
    static constexpr float HalfBreath = 0.5f;

    void Start() override;
};

} // namespace Game
