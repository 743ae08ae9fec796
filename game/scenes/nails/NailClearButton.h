#pragma once

// The first button of a nail category's list: it takes the category's items off the chosen
// finger or all five nails (rings and the bracelet always come off whole) and unselects the
// category's item buttons.

#include "game/scenes/nails/NailItemButton.h"

#include <memory>

namespace Quorvane {
class NailCleanSignal;
}

namespace Game {

class NailClearButton : public NailItemButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick() override;

    std::shared_ptr<Quorvane::NailCleanSignal> cleanSignal;
};

} // namespace Game
