#pragma once

// The pose cycle of the cover shoot's posing character, asked for the next clip each time one
// ends. Girls pose through the three poses and then stand once; boys stand between poses.

#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <vector>

namespace Game {

class GameGlobalData;

class CoverShootAnimData : public Quorvane::ISceneAnimationData {
public:
    CoverShootAnimData();

    // The next clip for the current shoot type; null for a type without poses (the character
    // keeps its last clip).
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;
    // Advances the pose index (0, 1, 2, 0, ...) and returns it.
    int GetNextIndex();
    // The game's global data, fetched from the root on first need.
    std::shared_ptr<GameGlobalData> GetGlobalData();

    // The source of the global data; the studio root's by default. Tests install their own.
    using GlobalDataSource = std::shared_ptr<GameGlobalData> (*)();
    static inline GlobalDataSource s_globalDataSource = nullptr;

    std::shared_ptr<GameGlobalData> _globalData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> _standbyData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_JudgesData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_FansData;
    std::shared_ptr<Quorvane::QzAnimationData> _fansTypeStandbyData;
    int _counter = 0;
    int _returnIndex = -1;
};

} // namespace Game
