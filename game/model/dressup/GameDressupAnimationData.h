#pragma once

// The dress-up scene's pose table for one character: its standby clip, the poses it strikes when
// dressed (drawn at random, never the same twice in a row), a play count and a back flag.

#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <vector>

namespace Game {

// A random index below `count` other than `last` (when there is more than one), kept in `last`;
// -1 when there is nothing to draw. Pose tables use it so that no pose comes twice running.
int RandomPoseIndex(int count, int& last);

class GameDressupAnimationData : public Quorvane::ISceneAnimationData {
public:
    explicit GameDressupAnimationData(bool isGirl);

    // The standby entry.
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override { return m_StandbyData; }
    // A pose index other than the previous result, remembered as the new previous result. The
    // tables hold three or five poses, so a draw always ends.
    int getRandomIndex();
    void SetEnableSwitch(bool on) { m_IsBack = !on; }

    std::shared_ptr<Quorvane::QzAnimationData> m_StandbyData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
    int m_PlayCount = 2;
    bool m_IsBack = false;
    int m_LastIndex = -1;
};

} // namespace Game
