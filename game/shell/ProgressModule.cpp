/*
 * Binds the reward signals and the progress holder on top of what the base module sets up, and
 * unbinds them in the matching clean-up methods. The Bind and Unbind lists mirror each other, so a
 * type added to one belongs in the other as well.
 */
#include "game/shell/ProgressModule.h"

#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Game {
namespace {
const Engine::TypeRegistrar<ProgressModule, Engine::Component, Quorvane::WeppModuleBase> s_type("ProgressModule");
} // namespace

void ProgressData::AddSceneFinishStar(WeppSceneID sceneId)
{
    // The list stays in order of first finish: adding A, B, A leaves A, B.
    if (std::find(mStarSceneIDs.begin(), mStarSceneIDs.end(), sceneId) == mStarSceneIDs.end())
        mStarSceneIDs.push_back(sceneId);
}

void ProgressModule::InitSignals()
{
    WeppModuleBase::InitSignals();
    Bind<GoldScoreBarResetSignal>();
    Bind<GenerateStarSingal>();
    Bind<GoldFlyToScoreBarFinishSignal>();
    Bind<EndSceneSignal>();
    Bind<FinishedStarCompleteSignal>();
    Bind<ProgressBarSignal>();
    Bind<GoldSocreBarCompleteSignal>();
}

void ProgressModule::CleanSignals()
{
    WeppModuleBase::CleanSignals();
    Unbind<GoldScoreBarResetSignal>();
    Unbind<GenerateStarSingal>();
    Unbind<GoldFlyToScoreBarFinishSignal>();
    Unbind<EndSceneSignal>();
    Unbind<FinishedStarCompleteSignal>();
    Unbind<ProgressBarSignal>();
    Unbind<GoldSocreBarCompleteSignal>();
}

void ProgressModule::InitDatas()
{
    WeppModuleBase::InitDatas();
    Bind<ProgressData>();
}

void ProgressModule::CleanDatas()
{
    WeppModuleBase::CleanDatas();
    Unbind<ProgressData>();
}

} // namespace Game
