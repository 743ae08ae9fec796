#pragma once

// The holder that brings each spa step's tools on screen: it slides out, swaps its tool set for
// the step's and slides back in.

#include "framework/kernel/GameView.h"

namespace Game {

class SpaPlantControl : public Vostrel::GameView {
public:
    // Shows the cover and slides to the resting place; the tools call it when their work is done.
    void Hide();
};

} // namespace Game
