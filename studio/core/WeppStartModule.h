#pragma once

// The first studio module: binds the popup and scene-loading signals, makes the localization
// sub-module, holds the scene table (scene id to engine scene and scene-module class, in the order
// added), and loads and unloads a scene together with its scene module. The game derives its start
// module from it and fills the table in InitSceneModuleDatas.

#include "engine/routine/Routine.h"
#include "studio/core/WeppLocalizationModule.h"
#include "studio/core/WeppSceneModule.h"

#include <vector>

namespace Quorvane {

class WeppStartModule : public WeppModuleBase {
public:
    static constexpr const char* EMPTY_SCENE_NAME = "Empty";

    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitSubModules() override;
    void CleanSubModules() override;

    virtual void InitSceneModuleDatas() {}
    // Makes the scene module of the table's first scene, which is already open.
    virtual void StartGame();

    void AddSceneModuleData(const WeppSceneModuleData& data);
    const WeppSceneModuleData* GetSceneModuleData(Game::WeppSceneID sceneId) const;
    bool GetSceneWaitInit(Game::WeppSceneID sceneId) const;
    const std::vector<WeppSceneModuleData>& SceneConfigDataDic() const { return m_ConfigDataDic; }

    bool LoadSceneModule(Game::WeppSceneID sceneId);
    bool UnloadCurrSceneModule();
    // The scene module, then the engine scene in place of the open one; nothing without a record.
    void LoadScene(Game::WeppSceneID sceneId);
    Engine::Routine LoadSceneAsync(Game::WeppSceneID sceneId);
    // "Empty" in place of the open scene, then the scene module goes.
    void UnloadCurrScene();
    Engine::Routine UnloadCurrSceneAsync();
    // The open scene's Clear, then its engine scene is unloaded.
    Engine::Routine ClearCurrSceneAsync();

    WeppSceneModuleBase* CurrSceneModule() const { return m_CurrSceneModule.Get(); }

private:
    std::vector<WeppSceneModuleData> m_ConfigDataDic;
    Engine::Ref<WeppSceneModuleBase> m_CurrSceneModule;
};

} // namespace Quorvane
