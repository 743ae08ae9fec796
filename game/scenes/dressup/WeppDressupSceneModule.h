#pragma once

// The dress-up scene's module, named in the scene table. Over the base's signals it binds the
// category and item click signals, and over the base's data one dress-up data, for as long as the
// scene is open; they go again before the base's clean-up.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class WeppDressupSceneModule : public Quorvane::WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
};

} // namespace Game
