#pragma once

// The base of every game scene's controller. It ties the scene to its scene module, runs the
// scene's set-up and tear-down hooks in a fixed order, starts play when the scene switch reports
// the load finished (the game's first scene starts itself one frame after its set-up), routes
// studio button taps to handlers by id or by key, and takes the back key.

#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppSignals.h"

#include <memory>
#include <string>

namespace Quorvane {

class WeppGlobalData;
class WeppMainController;
class WeppSceneModuleBase;

class WeppGenericSceneBase : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Start() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }

    // Before the scene unloads: PlayEnd, cleanUI, cleanCharacter, cleanScene.
    virtual void Clear();
    virtual void initCharacter() {}
    virtual void cleanCharacter() {}
    virtual void initScene();
    virtual void cleanScene() {}
    virtual void initUI() {}
    virtual void cleanUI() {}
    virtual void PlayStart() {}
    virtual void PlayEnd() {}
    virtual void OnLoadingStart(Game::WeppSceneID /*nextSceneId*/) {}
    // Half a centimetre of finger travel before a drag starts, then PlayStart.
    virtual void OnLoadingFinished();
    // Always consumes the key; enters BackSceneID, or runs the default back action without one.
    virtual bool OnBackButtonPress();
    virtual void OnBackButtonClick();
    virtual void OnButtonClickWithButtonId(IWeppUIButton* button, Game::WeppUIButtonID buttonId);
    virtual void OnButtonClickWithButtonName(IWeppUIButton* /*button*/, const std::string& /*buttonName*/) {}

    Game::WeppSceneID SceneID() const { return m_SceneID; }

    // Configured with the scene.
    Game::WeppSceneID BackSceneID = Game::WeppSceneID::None;

    std::shared_ptr<WeppGlobalData> GlobalData;
    std::shared_ptr<WeppSceneLoadingFinishSignal> loadFinishedSignal;
    std::shared_ptr<WeppSceneLoadingStartSignal> loadStartSignal;
    Vostrel::BackButtonService* backButtonService = nullptr;
    std::shared_ptr<WeppUIButtonClickSignal> uiButtonClickSignal;
    Engine::Ref<WeppSceneModuleBase> sceneModule;

protected:
    void OnUIButtonClick(IWeppUIButton* button);
    // Unloads unused assets two frame ends from now.
    Engine::Routine ClearLoadAssets();
    // The drag threshold in pixels for a screen of `dpi` dots per inch; a 0-dpi screen (unknown)
    // keeps `current`.
    static int DragThresholdFor(float dpi, int current);

    WeppMainController* m_MainController = nullptr;
    Game::WeppSceneID m_SceneID = Game::WeppSceneID::None;

private:
    // The scene module takes this controller; the scene id comes from its record.
    void RegisterInModule(bool lastChance);
    static Engine::Routine FinishLoadingAtEndOfFrame(Engine::Ref<WeppGenericSceneBase> self);

    Platform::Ioc::Connection m_clickConnection;
    Platform::Ioc::Connection m_finishConnection;
    Platform::Ioc::Connection m_startConnection;
};

} // namespace Quorvane
