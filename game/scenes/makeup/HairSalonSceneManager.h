#pragma once

// The hair salon's scene controller, the make-up salon's twin: the mission's character always takes
// the girl's face animations and place, keeps its face, hat and glasses as they are and has its
// hair and necklace fitted once the paint control has its body. Every item click is reported to
// the mission-item check; no eye closing. Visits count under "Makeup" like the make-up salon's.

#include "game/scenes/makeup/GameMakeupSceneManage.h"

namespace Game {

class HairSalonSceneManager : public GameMakeupSceneManage {
public:
    void init() override;
    void OnMakeupItemClick(MakeupItemButton* button) override;
    // The make-up salon's list, then the necklaces and the earrings.
    const std::vector<Quorvane::WeppMakeupCategory>& FarCameraCategory() override;

protected:
    bool UsesGirlSet() const override { return true; }
    void SetUpFace() override;
    bool KeepsControlOnRemove() const override { return true; }
};

} // namespace Game
