#pragma once

// The game's side of the studio layer: its start module (scene table, global data, audio table),
// its global data, its scene controller base and its audio-id table.

#include "game/shell/GameGlobalData.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGenericSceneBase.h"
#include "studio/core/WeppStartModule.h"

#include <map>
#include <vector>

namespace Game {

// The game's sound table (one asset path per sound id) and each scene's background music.
class GameAudioData : public Quorvane::WeppAudioBaseData {
public:
    void InitAudioDatas() override;
    void InitSceneBgMusics();
    // One of the scene's music ids, or of the default list for a scene without its own.
    WeppAudioID GetSceneBgMusicID(WeppSceneID sceneId) const;

private:
    std::map<WeppSceneID, std::vector<WeppAudioID>> m_SceneBgMusics;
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
