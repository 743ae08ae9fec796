#pragma once

// What a 3D speaker of a story dialog plays whenever a clip ends: the idle clip, or with poses on
// two idle clips then one talking clip, over and over.

#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <vector>

namespace Game {

class StoryAnimationData : public Quorvane::ISceneAnimationData {
public:
    StoryAnimationData();

    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;
    void SetPoseEnable(bool enable) { m_PoseEnable = enable; }

    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_basicData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
    int random_count = 2;
    bool m_PoseEnable = false;
};

} // namespace Game
