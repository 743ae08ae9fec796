#pragma once

// One heart of the stream a flirting couple sends to the flirt meter: it appears at half size at
// its start, grows and eases out towards the meter's head, plays a click there and vanishes; the
// level keeps hidden hearts to reuse them.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Game {

class DateGameHeartFlyControl : public Engine::Component {
public:
    static constexpr const char* ArriveSound = "sound_effect/button_click_23";
    static constexpr float StartScale = 0.5f;
    static constexpr float HideDelay = 1.3f;

    // Seconds from start to end.
    float _FlyTime = 1.0f;

    // Places the heart at start, shows it and flies it to end (world positions).
    void Play(Engine::Vector3 start, Engine::Vector3 end);
    // Cancels the flight and hides the heart.
    void StopAnim();
    // True between Play and the heart's hiding.
    bool IsFlying() const { return m_flying; }

private:
    bool m_flying = false;
};

} // namespace Game
