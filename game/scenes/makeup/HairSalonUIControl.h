#pragma once

// The hair salon's screen, the make-up salon's twin: the bar holds the hair, the hair colours and
// the accessories for either gender, none locked; it moves down on notched screens. In the
// accessories grid each item is marked by the choices of its own kind (glasses, hats, necklaces,
// earrings); only the boy's girl hats read their dress ids as plain numbers.

#include "game/scenes/makeup/GameMakeupUIControl.h"

namespace Game {

class HairSalonUIControl : public GameMakeupUIControl {
protected:
    bool LowersCategoryBar() const override;
    bool ShowsCategory(Category category, bool girl) const override;
    bool LocksCategory(Category /*category*/) const override { return false; }
    std::vector<int> ChosenIndicesFor(const Quorvane::WeppMakeupItemData& item, Category category,
                                      const std::vector<int>& chosen) override;
    bool NumbersByRows(Category category) const override { return category == Category::BoyHat; }
    bool HasAccessaryGrid(Category category) const override { return category == Category::Accessories_Boy; }
};

} // namespace Game
