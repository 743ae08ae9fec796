#pragma once

// The one controller of the studio layer, made by the start chain from the resource
// "WeppMainController" under the application object, so it survives every scene load. It is the
// container of every studio module, starts the game's start module, and offers the game the UI
// camera and canvas (found by the tags "UICamera" and "Canvas_UI"), a full-screen touch mask,
// popups, scene entry by id, pause and resume of game time, and the play-time and session
// counters of the global record.

#include "engine/render/Camera.h"
#include "framework/kernel/KernelServices.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/ModalityManager.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppModuleContainer.h"

#include <memory>
#include <string>

namespace Platform::Gestures {
class GestureInput;
}

namespace Quorvane {

class WeppAdsControl;
class WeppFingerGestureController;
class WeppPluginManager;
class WeppGlobalRecordModel;
class WeppSceneSwitchControl;
class WeppStartModule;

class WeppMainController : public WeppModuleContainer {
public:
    // The registered type name of the game's start module, made from the template of that name.
    static constexpr const char* GameStartModuleType = "GameStartModule";
    static constexpr const char* BasicModuleType = "WeppUIBasicModule";

    // Null until the controller first runs, and once it is gone.
    static WeppMainController* Instance() { return s_instance.Get(); }
    static WeppSceneSwitchControl* SceneSwitchControl();
    static void SetSceneSwitchControl(WeppSceneSwitchControl* control);

    static WeppAdsControl* AdsControl();
    static WeppPluginManager* PluginManager();
    static WeppFingerGestureController* FingerControl();
    static Engine::Camera* MainCamera() { return Engine::Camera::Main(); }
    static Engine::Camera* UICamera();
    static void SetUICamera(Engine::Camera* camera);
    static Engine::SceneObject* Canvas_UI();
    static void SetCanvas_UI(Engine::SceneObject* canvas);

    // Plays the sound, then puts the popup template on the modal stack, overriding, not stacking.
    static void ShowPopup(const std::string& name, Vostrel::IModalMaskType maskType, Game::WeppAudioID audioID);
    static bool isPopupShowing();
    // Starts a scene switch; dropped while one runs, and refused (logged) for an id without a
    // scene-table record.
    static void EnterScene(Game::WeppSceneID id);
    // One frame later, unused assets are unloaded.
    static void CleanResources();

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    // Whether the pointer is over an interface element, now or at a screen position.
    bool IsUITouched() const;
    bool IsPointerOverUIObject(Engine::Vector2 screenPosition) const;

    bool TouchEnable() const;
    void SetTouchEnable(bool enable);
    // Switches the gesture recognizers' global component.
    void SetFingerEnable(bool enable);
    void PauseGame();
    void ResumeGame();
    bool IsGamePaused() const { return m_IsGamePaused; }
    float CurTimeScale() const { return m_CurTimeScale; }
    WeppStartModule* StartModule() const { return m_StartModule.Get(); }

    void InitGlobalModules();
    void CleanGlobalModules();

    // Injected: the record is a bound single instance; the modal stack is the application
    // object's component, held only when it is the real one (null under the stand-in stack).
    std::shared_ptr<WeppGlobalRecordModel> globalRecordModel;
    Engine::Ref<Vostrel::ModalityManager> popManager;

    // Set on the template object.
    Engine::Ref<WeppAdsControl> adsControl;
    Engine::Ref<Engine::SceneObject> m_ScreenMask;
    Engine::Ref<WeppPluginManager> pluginManager;
    Engine::Ref<Platform::Gestures::GestureInput> m_GestureInput;
    Engine::Ref<WeppFingerGestureController> m_FingerControl;

private:
    static constexpr int SetUpFallbackFrames = 10;
    static Engine::Routine SetUpWhenStarted(Engine::Ref<WeppMainController> self);
    static Engine::Routine CountPlayTime(Engine::Ref<WeppMainController> self);

    static inline Engine::Ref<WeppMainController> s_instance;
    Engine::Ref<Engine::Camera> m_UICamera;
    Engine::Ref<Engine::SceneObject> m_CanvasUI;
    Engine::Ref<WeppStartModule> m_StartModule;
    bool m_IsGamePaused = false;
    float m_CurTimeScale = 1;
    int m_initDoneSubscription = -1;
    bool m_appInitDone = false;
    // Touch without a screen mask on the template.
    bool m_touchEnabled = true;
};

} // namespace Quorvane
