#pragma once

// The couple's kiss clips: a stand-by and a pose. After any clip the stand-by plays.

#include "studio/ui/QzAnimationData.h"

#include <memory>

namespace Game {

class GameKissAnimationData : public Quorvane::ISceneAnimationData {
public:
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override { return m_StandbyData; }

    std::shared_ptr<Quorvane::QzAnimationData> m_StandbyData;
    std::shared_ptr<Quorvane::QzAnimationData> m_PoseData;
};

} // namespace Game
