#pragma once

// The nail salon's screen: the category tabs and item list, the camera between the whole hand, the
// working view, one finger and the far view, the choice of a finger by tapping its nail, the hint
// hand over the item list and the stars for the first use of each item in a visit.

#include "framework/kernel/GameView.h"

#include <functional>

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

class QzNailControl;

class NailUIControl : public Vostrel::GameView {
public:
    // Called by the scene once the character and its nails are set up.
    void Init(Quorvane::WeppRoleEntity* role, QzNailControl* nailControl);
    // Closes the hand and moves the camera to the far view, then calls back.
    void MoveToTakePhotoPos(std::function<void()> onFinish);
};

} // namespace Game
