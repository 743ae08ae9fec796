#pragma once

// The hair salon's paint control: the make-up salon's, with the girl's hats, necklaces and
// earrings worn side by side with the accessories (several marked at once, each worn as the dress
// item of number index + 1 and taken off with the hair fitted again), and painting that leaves the
// guide alone.

#include "game/scenes/makeup/MakeupNewControl.h"

namespace Game {

class HairSalonNewControl : public MakeupNewControl {
protected:
    bool KeepsEarlierMarks(Category category) const override;
    bool WearsNextDressId(Category category) const override;
    bool TakesOffWithHairMorph(Category category) const override;
    bool StopsGuideOnPaint() const override { return false; }
};

} // namespace Game
