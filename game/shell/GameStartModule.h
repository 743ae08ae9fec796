#pragma once

// The game's side of the studio layer: its start module (scene table, global data, audio table),
// its global data, its scene controller base and its audio-id table.

#include "game/model/record/GameGlobalData.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppStartModule.h"

#include <map>
#include <vector>

namespace Vostrel {
class InventoryStateModel;
}

namespace Game {

// The framework's inventory model, under the name the game binds it by.
using LocalInventoryStateModel = Vostrel::InventoryStateModel;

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

// The game's start module: binds the game's signals and models, fills the scene table and adds
// the asset, progress and bonus sub-modules. Its global data is one object bound under both the
// studio's and the game's type.
class GameStartModule : public Quorvane::WeppStartModule {
public:
    void InitSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    // The story dialog service: the live one, or one made from its resource; kept under this
    // module's object and bound as a value.
    void InitObjects() override;
    void InitSubModules() override;
    void CleanSubModules() override;
    void InitSceneModuleDatas() override;
    // The cover page's scene module, multi-touch off, then the roles.
    void StartGame() override;
    // Asks for the asset configuration holder, then makes sure the global data exists.
    void InitRole();
};

} // namespace Game
