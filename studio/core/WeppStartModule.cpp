/*
 * A table of scene records drives everything here: a scene id is looked up, its module is added to
 * the main container and the module is remembered as the current one. Loading adds the module
 * before the scene, and a failed module stops the scene load. Leaving goes through
 * ClearCurrSceneAsync, which still needs the module, and then through an unload that opens the
 * empty scene and removes the module. The async forms do the same work as routines that yield
 * until the engine's operation is done.
 */
#include "studio/core/WeppStartModule.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "publishing/sdk/PauseGameMusicSignal.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGenericSceneBase.h"
#include "studio/core/WeppModuleContainer.h"
#include "studio/core/WeppSignals.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppSceneModuleBase, Engine::Component, WeppModuleBase>
    s_sceneModule("WeppSceneModuleBase");
const Engine::TypeRegistrar<WeppLocalizationModule, Engine::Component, WeppModuleBase>
    s_localization("WeppLocalizationModule");

} // namespace

WeppGenericSceneBase* WeppSceneModuleBase::SceneManager() const
{
    // The cast is unchecked; it holds because SetSceneManager accepts only this type.
    return static_cast<WeppGenericSceneBase*>(m_SceneManager.Get());
}

void WeppSceneModuleBase::SetSceneManager(WeppGenericSceneBase* sceneManager) { m_SceneManager = sceneManager; }

void WeppStartModule::InitSignals()
{
    WeppModuleBase::InitSignals();
    Bind<WeppPopupShowSignal>();
    Bind<WeppPopupClosedSignal>();
    Bind<WeppRemovePopupSignal>();
    Bind<WeppSceneLoadingFinishSignal>();
    Bind<WeppSceneInitFinishSignal>();
    Bind<WeppSceneLoadingStartSignal>();
    BindCommand<Vostrel::Publishing::PauseGameMusicSignal, WeppAudioMuteCommand>();
}

void WeppStartModule::CleanSignals()
{
    // Signals are unbound before the base class cleans up, the reverse of InitSignals, where the
    // base class goes first.
    Unbind<WeppPopupShowSignal>();
    Unbind<WeppPopupClosedSignal>();
    Unbind<WeppRemovePopupSignal>();
    Unbind<WeppSceneLoadingFinishSignal>();
    Unbind<WeppSceneInitFinishSignal>();
    Unbind<WeppSceneLoadingStartSignal>();
    WeppModuleBase::CleanSignals();
}

void WeppStartModule::InitDatas()
{
    WeppModuleBase::InitDatas();
    InitSceneModuleDatas();
}

void WeppStartModule::CleanDatas() { WeppModuleBase::CleanDatas(); }

void WeppStartModule::InitSubModules()
{
    WeppModuleBase::InitSubModules();
    BindSubModule<WeppLocalizationModule>("", "");
}

void WeppStartModule::CleanSubModules()
{
    WeppModuleBase::CleanSubModules();
    UnbindSubModule<WeppLocalizationModule>("");
}

void WeppStartModule::AddSceneModuleData(const WeppSceneModuleData& data)
{
    // A repeated id is refused rather than replaced, so registration order matters: the first
    // record for a scene wins, and the first in the table is the one StartGame uses.
    if (GetSceneModuleData(data.sceneId)) {
        Engine::Debug::LogError(Platform::Ioc::SimpleTypeName(typeid(*this)) + "->AddSceneModuleData: scene [" +
                                Game::ToString(data.sceneId) + "] is in the table already; the first record stays");
        return;
    }
    m_ConfigDataDic.push_back(data);
}

// The result points into the table, not at a copy, so it is good only while that record stays in
// place.
const WeppSceneModuleData* WeppStartModule::GetSceneModuleData(Game::WeppSceneID sceneId) const
{
    for (const auto& record : m_ConfigDataDic)
        if (record.sceneId == sceneId)
            return &record;
    return nullptr;
}

bool WeppStartModule::GetSceneWaitInit(Game::WeppSceneID sceneId) const
{
    const WeppSceneModuleData* record = GetSceneModuleData(sceneId);
    // A scene without a record counts as one that needs no waiting.
    return record && record->waitInit;
}

bool WeppStartModule::LoadSceneModule(Game::WeppSceneID sceneId)
{
    const WeppSceneModuleData* record = GetSceneModuleData(sceneId);
    if (!record) {
        Engine::Debug::LogError(Platform::Ioc::SimpleTypeName(typeid(*this)) +
                                "->AddSceneModule: can NOT found scene module for scene [" + Game::ToString(sceneId) +
                                "]!");
        return false;
    }
    WeppModuleContainer* container = MainContainer();
    WeppSceneModuleBase* module =
        container ? container->AddModule<WeppSceneModuleBase>(record->moduleType, record->moduleAssetPath, "")
                  : nullptr;
    // This overwrites the only reference kept here to the previous module, so
    // UnloadCurrSceneModule should run first. A missing record returns earlier and leaves the old
    // reference alone, while a failed AddModule clears it.
    m_CurrSceneModule = module;
    if (!module)
        return false;
    // ClearCurrSceneAsync reads this record back to learn which scene to unload.
    module->SetData(*record);
    return true;
}

bool WeppStartModule::UnloadCurrSceneModule()
{
    if (!m_CurrSceneModule)
        return false;
    if (WeppModuleContainer* container = MainContainer())
        container->RemoveModule<WeppSceneModuleBase>("");
    // The reference is dropped even when there is no container to remove the module from, so a
    // second call returns false.
    m_CurrSceneModule.Reset();
    return true;
}

void WeppStartModule::LoadScene(Game::WeppSceneID sceneId)
{
    // Success proves that the record exists, which is why the second lookup is used without a null
    // check.
    if (LoadSceneModule(sceneId))
        Engine::SceneManager::LoadScene(GetSceneModuleData(sceneId)->sceneName);
}

Engine::Routine WeppStartModule::LoadSceneAsync(Game::WeppSceneID sceneId)
{
    if (!LoadSceneModule(sceneId))
        co_return;
    // If the engine returns no operation, the routine ends without waiting.
    if (auto operation = Engine::SceneManager::LoadSceneAsync(GetSceneModuleData(sceneId)->sceneName))
        while (!operation->IsDone())
            co_yield nullptr;
}

void WeppStartModule::UnloadCurrScene()
{
    Engine::SceneManager::LoadScene(EMPTY_SCENE_NAME);
    UnloadCurrSceneModule();
}

Engine::Routine WeppStartModule::UnloadCurrSceneAsync()
{
    if (auto operation = Engine::SceneManager::LoadSceneAsync(EMPTY_SCENE_NAME))
        while (!operation->IsDone())
            co_yield nullptr;
    // The module is removed only once the empty scene has loaded, so the old scene's objects can
    // still use it while they are being replaced.
    UnloadCurrSceneModule();
}

Engine::Routine WeppStartModule::ClearCurrSceneAsync()
{
    WeppSceneModuleBase* module = m_CurrSceneModule.Get();
    if (!module)
        co_return;
    // The scene clears itself while its objects still exist, before any unload begins. The module
    // stays in place; UnloadCurrSceneAsync or UnloadCurrScene removes it later.
    if (WeppGenericSceneBase* scene = module->SceneManager())
        scene->Clear();
    const WeppSceneModuleData* record = module->Data();
    // The engine keeps its last loaded scene: that one goes when "Empty" replaces it.
    if (!record || !Engine::SceneManager::GetSceneByName(record->sceneName) || Engine::SceneManager::SceneCount() < 2)
        co_return;
    if (auto operation = Engine::SceneManager::UnloadSceneAsync(record->sceneName))
        while (!operation->IsDone())
            co_yield nullptr;
}

void WeppStartModule::StartGame()
{
    if (m_ConfigDataDic.empty()) {
        Engine::Debug::LogError(Platform::Ioc::SimpleTypeName(typeid(*this)) + "->StartGame: the scene table is empty");
        return;
    }
    const WeppSceneModuleData& first = m_ConfigDataDic.front();
    // Only the module of the first record is added here; unlike LoadScene, this does not ask the
    // engine to open the scene.
    LoadSceneModule(first.sceneId);
    Engine::Debug::Log("---- START FIRST SCENE: [" + Game::ToString(first.sceneId) + "<" + first.sceneName +
                       ">] --------------------------");
}

} // namespace Quorvane
