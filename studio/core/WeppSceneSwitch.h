#pragma once

// A scene change: the switch object blocks touch, covers the screen, clears and unloads the open
// scene, loads "Empty", then the new scene with its scene module, waits until that scene is ready,
// may show an interstitial between the two, uncovers the screen, reports the load finished and
// destroys itself. It survives the scene loads it causes.

#include "framework/kernel/GameView.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppSignals.h"
#include "studio/core/WeppWait.h"

#include <memory>
#include <string>

namespace Quorvane {

class WeppGlobalData;
class WeppStartModule;

// Covers (in) and uncovers (out) the screen around a switch.
class WeppSceneTransitionBase : public Engine::Component {
public:
    virtual Engine::Routine TransitionInAsync() = 0;
    virtual Engine::Routine TransitionOutAsync() = 0;
    void TransitionIn(WeppWait::Action endAction)
    {
        StartRoutine(WeppWait::WaitForYield(TransitionInAsync(), std::move(endAction)));
    }
    void TransitionOut(WeppWait::Action endAction)
    {
        StartRoutine(WeppWait::WaitForYield(TransitionOutAsync(), std::move(endAction)));
    }
};

class WeppSceneSwitchControl : public Vostrel::GameView {
public:
    static constexpr const char* DEFAULT_TRANSITION_ASSET_PATH = "UI Scene Transition";

    // Made from the template at the path (the default one for an empty path) at the scene root.
    static WeppSceneSwitchControl* Create(Game::WeppSceneID id, const std::string& transitionAssetPath);
    static Game::WeppSceneID EnterSceneID() { return m_EnterSceneID; }

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Start() override;

    void SceneInitFinish(bool pValue) { m_SceneInitFinished = pValue; }
    virtual void PlayLoadScene();

    std::shared_ptr<WeppGlobalData> GlobalData;
    std::shared_ptr<WeppSceneInitFinishSignal> SceneInitFinishSignal;
    std::shared_ptr<WeppSceneLoadingFinishSignal> SceneLoadingFinishSignal;
    std::shared_ptr<WeppSceneLoadingStartSignal> SceneLoadingStartSignal;
    Engine::Ref<WeppStartModule> StartModule;

    // Configured on the template: free unused assets between the two scenes.
    bool unloadAssetsAfterLoadEmptyScene = false;

private:
    static Engine::Routine LoadScene(Engine::Ref<WeppSceneSwitchControl> self);

    static inline Game::WeppSceneID m_EnterSceneID = Game::WeppSceneID::None;
    bool m_SceneInitFinished = true;
    Engine::Ref<WeppSceneTransitionBase> m_Transition;
    Platform::Ioc::Connection m_initConnection;
};

} // namespace Quorvane
