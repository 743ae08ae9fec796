#pragma once

// Moves its object down by a notch's height on devices that report a safe-area inset; this game
// reports none, so the object stays where it is.

#include "engine/scene/Component.h"

namespace Game {

class GameFixIphoneXTip : public Engine::Component {
public:
    void SetIphoneXPosY(float dy);
};

} // namespace Game
