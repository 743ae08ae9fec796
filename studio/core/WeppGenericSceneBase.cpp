/*
 * Drives a scene from registration to tear-down through virtual hooks that a derived scene fills
 * in. OnRegister makes a first, silent attempt to reach the scene module and Start a last one,
 * because the scene id used by Start comes from that module's record. Start then runs the init
 * hooks, while PlayStart waits for OnLoadingFinished, called by the load-finished signal or by a
 * routine when no scene was current yet. Clear runs the clean hooks in the reverse order of the
 * init hooks.
 */
#include "studio/core/WeppGenericSceneBase.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSceneModule.h"
#include "studio/core/WeppStartModule.h"

namespace Quorvane {

void WeppGenericSceneBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(GlobalData)(loadFinishedSignal)(loadStartSignal)(backButtonService)(uiButtonClickSignal)(sceneModule);
}

void WeppGenericSceneBase::OnRegister()
{
    GameView::OnRegister();
    RegisterInModule(false);
}

void WeppGenericSceneBase::RegisterInModule(bool lastChance)
{
    // An injected module wins. Otherwise it is looked up through the main controller's start
    // module, and a null at either step leaves it empty.
    if (!sceneModule)
        if (WeppMainController* controller = WeppMainController::Instance())
            if (WeppStartModule* start = controller->StartModule())
                sceneModule = start->CurrSceneModule();
    // The first attempt fails quietly because Start tries again; until one succeeds m_SceneID
    // stays None.
    if (!sceneModule) {
        if (lastChance)
            Engine::Debug::LogWarning(Platform::Ioc::SimpleTypeName(typeid(*this)) +
                                      ": no scene module; the scene runs without the studio's scene table");
        return;
    }
    sceneModule->SetSceneManager(this);
    if (const WeppSceneModuleData* record = sceneModule->Data())
        m_SceneID = record->sceneId;
}

void WeppGenericSceneBase::AddListeners()
{
    GameView::AddListeners();
    SubscribeToBackButtonEvent();
    if (uiButtonClickSignal)
        m_clickConnection =
            uiButtonClickSignal->AddListener(*this, [this](IWeppUIButton* button) { OnUIButtonClick(button); });
    if (loadFinishedSignal)
        m_finishConnection = loadFinishedSignal->AddListener(*this, [this]() { OnLoadingFinished(); });
    if (loadStartSignal)
        m_startConnection =
            loadStartSignal->AddListener(*this, [this](Game::WeppSceneID next) { OnLoadingStart(next); });
}

void WeppGenericSceneBase::RemoveListeners()
{
    // The back button service was given this object itself, so it has to be told to let go before
    // the scene is destroyed. The base class comes last, the reverse of AddListeners.
    UnSubscribeFromBackButtonEvent();
    m_clickConnection.Disconnect();
    m_finishConnection.Disconnect();
    m_startConnection.Disconnect();
    GameView::RemoveListeners();
}

void WeppGenericSceneBase::SubscribeToBackButtonEvent()
{
    if (backButtonService)
        backButtonService->AddListener(this);
}

void WeppGenericSceneBase::UnSubscribeFromBackButtonEvent()
{
    if (backButtonService)
        backButtonService->RemoveListener(this);
}

void WeppGenericSceneBase::Start()
{
    GameView::Start();
    // A scene open before the studio layer started meets its scene module only now.
    if (!sceneModule)
        RegisterInModule(true);
    initScene();
    initCharacter();
    initUI();
    // None as the current scene means that no switch has recorded one, so this scene records
    // itself and arranges its own finish call. The front scene becomes None, and play starts even
    // if m_SceneID is still None.
    if (GlobalData && GlobalData->CurSceneID() == Game::WeppSceneID::None) {
        GlobalData->SetCurSceneID(m_SceneID);
        StartRoutine(FinishLoadingAtEndOfFrame(Engine::Ref<WeppGenericSceneBase>(this)));
    }
}

// Static, with a Ref passed by value, so that the suspended routine holds a reference it can test
// instead of a bare this. If the scene is destroyed during the wait, nothing is called.
Engine::Routine WeppGenericSceneBase::FinishLoadingAtEndOfFrame(Engine::Ref<WeppGenericSceneBase> self)
{
    co_yield Engine::WaitForEndOfFrame{};
    if (self)
        self->OnLoadingFinished();
}

void WeppGenericSceneBase::initScene() { m_MainController = WeppMainController::Instance(); }

void WeppGenericSceneBase::Clear()
{
    PlayEnd();
    cleanUI();
    cleanCharacter();
    cleanScene();
}

int WeppGenericSceneBase::DragThresholdFor(float dpi, int current)
{
    if (dpi <= 0)
        return current;
    // Dots per inch divided by 2.54 gives dots per centimetre. At 320 dpi this is 160 / 2.54 =
    // 62.99, which the cast cuts to 62.
    return static_cast<int>(dpi * 0.5f / 2.54f);
}

void WeppGenericSceneBase::OnLoadingFinished()
{
    // Without an event system only the threshold is skipped. An override must call this base
    // version, or call PlayStart itself, for play to begin.
    if (Engine::EventSystem* events = Engine::EventSystem::Current())
        events->SetPixelDragThreshold(DragThresholdFor(Engine::Screen::Dpi(), events->PixelDragThreshold()));
    PlayStart();
}

bool WeppGenericSceneBase::OnBackButtonPress()
{
    Engine::Debug::LogError("Scene OnBackButtonPress");
    WeppMainController* controller = WeppMainController::Instance();
    // While touch is off, or below while a popup shows, the key is swallowed with no action, so it
    // cannot leave the scene at that moment.
    if (controller && !controller->TouchEnable())
        return true;
    Engine::Debug::LogError("Scene OnBackButtonPress11111");
    if (WeppMainController::isPopupShowing())
        return true;
    Engine::Debug::LogError("Scene OnBackButtonPress22222");
    if (BackSceneID != Game::WeppSceneID::None)
        OnBackButtonClick();
    else if (backButtonService)
        backButtonService->DefaultBackButtonAction();
    return true;
}

// Reached from both the back key and the Common_Back button, so an override changes both.
void WeppGenericSceneBase::OnBackButtonClick() { WeppMainController::EnterScene(BackSceneID); }

void WeppGenericSceneBase::OnUIButtonClick(IWeppUIButton* button)
{
    if (!button)
        return;
    if (button->UseButtonID())
        OnButtonClickWithButtonId(button, button->ButtonID());
    else
        OnButtonClickWithButtonName(button, button->ButtonKey());
}

// An override that handles further ids has to pass Common_Back on to this version to keep the back
// button working.
void WeppGenericSceneBase::OnButtonClickWithButtonId(IWeppUIButton*, Game::WeppUIButtonID buttonId)
{
    if (buttonId == Game::WeppUIButtonID::Common_Back)
        OnBackButtonClick();
}

Engine::Routine WeppGenericSceneBase::ClearLoadAssets()
{
    co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    // What counts as unused is judged here, so references released during the two waits no longer
    // hold their assets.
    Engine::Resources::UnloadUnusedAssets();
}

} // namespace Quorvane
