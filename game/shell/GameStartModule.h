#pragma once

// The game's side of the studio layer: its start module (scene table, global data, audio table),
// its global data, its scene controller base and its audio-id table.

#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGenericSceneBase.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppStartModule.h"

namespace Game {

class GameGlobalData : public Quorvane::WeppGlobalData {
public:
    void Init() override { WeppGlobalData::Init(); }
    // Ends the unlocks that a rewarded video gave for the moment: the released button keys.
    void ClearRvRelease() override;
    static bool IsSafeArea() { return false; }
};

class GameAudioData : public Quorvane::WeppAudioBaseData {
public:
    void InitAudioDatas() override;
};

class GameStartModule : public Quorvane::WeppStartModule {
public:
    void InitDatas() override;
    void CleanDatas() override;
    void InitSubModules() override;
    void CleanSubModules() override;
    void InitSceneModuleDatas() override;
    void StartGame() override { WeppStartModule::StartGame(); }
};

class GameGenericSceneBase : public Quorvane::WeppGenericSceneBase {
public:
    void OnLoadingFinished() override { WeppGenericSceneBase::OnLoadingFinished(); }
    void PlayEnd() override { WeppGenericSceneBase::PlayEnd(); }
};

} // namespace Game
