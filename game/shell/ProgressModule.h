#pragma once

// The reward flow's vocabulary: the signals that carry stars from a finished step to the gold score
// bar, the bar's completion to the scene, and the finished-star popup's end; the small progress
// holder; and the global module that binds them all for the life of the game, so that scenes, HUD
// views and popups meet without knowing each other.

#include "engine/core/Math.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppModuleBase.h"

#include <vector>

namespace Game {

// Star count, total value shared among the stars, spawn position.
class GenerateStarSingal : public Platform::Ioc::Signal<int, int, Engine::Vector3> {};
// The share of one star that reached the HUD star icon.
class GoldFlyToScoreBarFinishSignal : public Platform::Ioc::Signal<int> {};
class GoldScoreBarResetSignal : public Platform::Ioc::Signal<> {};
// The bar's fill first reached 1.
class GoldSocreBarCompleteSignal : public Platform::Ioc::Signal<> {};
class FinishedStarCompleteSignal : public Platform::Ioc::Signal<> {};
// Cuts the finished-star popup short.
class EndSceneSignal : public Platform::Ioc::Signal<WeppSceneID> {};
// Percentage 0 to 100, at the end of each fill animation of a star bar.
class ProgressBarSignal : public Platform::Ioc::Signal<int> {};

class ProgressData {
public:
    std::vector<WeppSceneID> mStarSceneIDs;
    int originStar = -1;

    // A copy: changing it leaves the stored list as it is.
    std::vector<WeppSceneID> SceneFinishStar() const { return mStarSceneIDs; }
    // Appends the id unless the list holds it already.
    void AddSceneFinishStar(WeppSceneID sceneId);
    void CleanSceneFinishStar() { mStarSceneIDs.clear(); }
};

class ProgressModule : public Quorvane::WeppModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
};

} // namespace Game
