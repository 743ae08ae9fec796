/*
 * Brings up the studio layer and then serves as its access point. Start publishes the instance and
 * launches a routine that waits for the application's start-up, adds the global modules, starts
 * the game and begins counting play time. Static calls that need the controller test Instance()
 * first, so they can be made before it exists. The running scene switch is held at file level
 * instead of in the controller. Routines hold the controller as a Ref and test it after each wait,
 * because it may be gone by then.
 */
#include "studio/core/WeppMainController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/kernel/GameApplication.h"
#include "platform/gestures/GestureInput.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppFingerGestureController.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppHudFPS.h"
#include "studio/core/WeppPluginManager.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSceneSwitch.h"
#include "studio/core/WeppStartModule.h"
#include "studio/core/WeppWait.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppMainController, Engine::Component>
    s_type("WeppMainController", [](Engine::TypeBuilder<WeppMainController>& t) {
        t.Field("adsControl", &WeppMainController::adsControl)
            .Field("m_ScreenMask", &WeppMainController::m_ScreenMask)
            .Field("pluginManager", &WeppMainController::pluginManager)
            .Field("m_GestureInput", &WeppMainController::m_GestureInput)
            .Field("m_FingerControl", &WeppMainController::m_FingerControl);
    });
const Engine::TypeRegistrar<WeppAdsControl, Engine::Component> s_ads("WeppAdsControl");

// The scene switch in progress, if there is one. EnterScene starts a new switch only while this is
// empty.
Engine::Ref<WeppSceneSwitchControl> s_sceneSwitchControl;

} // namespace

WeppSceneSwitchControl* WeppMainController::SceneSwitchControl() { return s_sceneSwitchControl.Get(); }

void WeppMainController::SetSceneSwitchControl(WeppSceneSwitchControl* control) { s_sceneSwitchControl = control; }

WeppAdsControl* WeppMainController::AdsControl() { return Instance() ? Instance()->adsControl.Get() : nullptr; }

WeppPluginManager* WeppMainController::PluginManager()
{
    return Instance() ? Instance()->pluginManager.Get() : nullptr;
}

WeppFingerGestureController* WeppMainController::FingerControl()
{
    return Instance() ? Instance()->m_FingerControl.Get() : nullptr;
}

Engine::Camera* WeppMainController::UICamera()
{
    WeppMainController* self = Instance();
    if (!self)
        return nullptr;
    // The tag search runs only while the held reference is empty, so later calls reuse the camera
    // found or the one given to SetUICamera. If nothing carries the tag, the result is null and
    // the next call searches again.
    if (!self->m_UICamera)
        if (Engine::SceneObject* tagged = Engine::SceneObject::FindWithTag("UICamera"))
            self->m_UICamera = tagged->GetComponent<Engine::Camera>();
    return self->m_UICamera.Get();
}

void WeppMainController::SetUICamera(Engine::Camera* camera)
{
    if (WeppMainController* self = Instance())
        self->m_UICamera = camera;
}

Engine::SceneObject* WeppMainController::Canvas_UI()
{
    WeppMainController* self = Instance();
    if (!self)
        return nullptr;
    // Cached like the UI camera: found by tag on first need, or set from outside beforehand.
    if (!self->m_CanvasUI)
        self->m_CanvasUI = Engine::SceneObject::FindWithTag("Canvas_UI");
    return self->m_CanvasUI.Get();
}

void WeppMainController::SetCanvas_UI(Engine::SceneObject* canvas)
{
    if (WeppMainController* self = Instance())
        self->m_CanvasUI = canvas;
}

void WeppMainController::ShowPopup(const std::string& name, Vostrel::IModalMaskType maskType, Game::WeppAudioID audioID)
{
    // Played before the modal stack is checked, so the sound is heard even when the popup cannot
    // be shown.
    WeppAudio::PlaySound(audioID, false);
    WeppMainController* self = Instance();
    if (!self || !self->popManager) {
        Engine::Debug::LogError("WeppMainController->ShowPopup: no modal stack; [" + name + "] is not shown");
        return;
    }
    self->popManager->Add(std::make_shared<Vostrel::AppModalHandle>(name, maskType), true, false);
}

bool WeppMainController::isPopupShowing()
{
    WeppMainController* self = Instance();
    return self && self->popManager && self->popManager->IsModalPresent();
}

void WeppMainController::EnterScene(Game::WeppSceneID id)
{
    Engine::Debug::LogError("EnterScene is " + Game::ToString(id));
    // Tested before the id, so a request made during a switch is dropped without a look at the
    // scene table.
    if (s_sceneSwitchControl)
        return;
    WeppMainController* self = Instance();
    WeppStartModule* start = self ? self->StartModule() : nullptr;
    // The table belongs to the start module, so no scene can be entered before InitGlobalModules
    // has stored that module.
    if (!start || !start->GetSceneModuleData(id)) {
        Engine::Debug::LogError("WeppMainController->EnterScene: scene [" + Game::ToString(id) +
                                "] is not in the scene table; staying in the open scene");
        return;
    }
    s_sceneSwitchControl = WeppSceneSwitchControl::Create(id, "");
}

void WeppMainController::CleanResources()
{
    // The routine runs on the controller, so without one nothing is unloaded.
    if (WeppMainController* self = Instance())
        self->StartRoutine(WeppWait::WaitForFrame(1, [] { Engine::Resources::UnloadUnusedAssets(); }));
}

void WeppMainController::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppModuleContainer::DeclareInjections(in);
    // The stack is injected by its interface, while the member needs the concrete class. The local
    // must be filled before the cast below reads it; a stack of another class gives null, which
    // ShowPopup and isPopupShowing both test for.
    Vostrel::IModalityManager* modalStack = nullptr;
    in(globalRecordModel)(modalStack);
    popManager = dynamic_cast<Vostrel::ModalityManager*>(modalStack);
}

void WeppMainController::Start()
{
    // Set before the base class starts, so that code run from there already finds Instance().
    s_instance = this;
    WeppModuleContainer::Start();
    if (WeppDebugSettingsData::Instance().IsFPSHudEnabled())
        GetSceneObject()->AddComponent<WeppHudFPS>()->startPos = WeppDebugSettingsData::Instance().FPSHudStartPos();
    // The start chain makes the controller just before the application finishes its start-up;
    // the studio starts once it has, at the end of that frame, before the opening scene it asked
    // for is loaded. A controller made later (the start-up long over) starts a few frames on.
    Engine::Ref<WeppMainController> self(this);
    if (Vostrel::GameApplication::Instance())
        m_initDoneSubscription = Vostrel::GameApplication::InitDone().Subscribe([self]() {
            // The callback holds a Ref, not a bare this, and does nothing if the controller has
            // gone before start-up ends.
            if (self)
                self->m_appInitDone = true;
        });
    StartRoutine(SetUpWhenStarted(self), "SetUp");
}

Engine::Routine WeppMainController::SetUpWhenStarted(Engine::Ref<WeppMainController> self)
{
    // Waits for the flag set by the InitDone callback, but for at most SetUpFallbackFrames frames.
    // If the flag is set during the second wait, the loop ends after two; if it is never set,
    // set-up goes on after ten.
    for (int frames = 0; self && !self->m_appInitDone && frames < SetUpFallbackFrames; ++frames)
        co_yield Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    Vostrel::GameApplication::InitDone().Unsubscribe(self->m_initDoneSubscription);
    self->InitGlobalModules();
    self->StartRoutine(CountPlayTime(self), "CountPlayTime");
    // Raised after InitGlobalModules, so the game's start still sees the previous count: with 4
    // stored, StartGame runs at 4 and the record then becomes 5.
    if (self->globalRecordModel)
        self->globalRecordModel->SetSessionNumber(self->globalRecordModel->SessionNumber() + 1);
}

void WeppMainController::InitGlobalModules()
{
    AddModule<WeppModuleBase>(BasicModuleType, "", "");
    // Stored before StartGame is called, because EnterScene finds the scene table through this
    // member and would refuse a scene requested during the start.
    m_StartModule = AddModule<WeppStartModule>(GameStartModuleType, GameStartModuleType, "");
    WeppAudio::SetIsOn(true);
    if (m_StartModule)
        m_StartModule->StartGame();
    else
        Engine::Debug::LogError("WeppMainController: no start module; the game does not start");
}

void WeppMainController::CleanGlobalModules() { RemoveModule<WeppModuleBase>(""); }

Engine::Routine WeppMainController::CountPlayTime(Engine::Ref<WeppMainController> self)
{
    while (self) {
        // The wait comes before the count, so a minute is added only once it has fully passed: 150
        // seconds of waiting add 2, and the unfinished half minute is not recorded.
        co_yield Engine::WaitForSeconds{60};
        if (self && self->globalRecordModel)
            self->globalRecordModel->SetGameDuration(self->globalRecordModel->GameDuration() + 1);
    }
}

bool WeppMainController::IsUITouched() const
{
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    return IsPointerOverUIObject(Engine::Vector2(pointer.x, pointer.y));
}

bool WeppMainController::IsPointerOverUIObject(Engine::Vector2 screenPosition) const
{
    Engine::EventSystem* events = Engine::EventSystem::Current();
    // Without an event system nothing can be hit, so the pointer counts as off the interface.
    if (!events)
        return false;
    Engine::PointerEventData pointer;
    pointer.position = screenPosition;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // One hit of any kind is enough; neither the order of the hits nor the objects behind them are
    // looked at.
    return !hits.empty();
}

// The mask blocks touch while it is active, hence the negation. When there is a mask, its own
// state is the answer, even if it was switched without SetTouchEnable; the flag counts only when
// there is none.
bool WeppMainController::TouchEnable() const { return m_ScreenMask ? !m_ScreenMask->ActiveSelf() : m_touchEnabled; }

void WeppMainController::SetTouchEnable(bool enable)
{
    m_touchEnabled = enable;
    if (m_ScreenMask)
        m_ScreenMask->SetActive(!enable);
}

void WeppMainController::SetFingerEnable(bool enable)
{
    if (m_GestureInput)
        m_GestureInput->SetEnabled(enable);
}

void WeppMainController::PauseGame()
{
    // A second pause must not save the scale again, since it is already 0 and ResumeGame would
    // then restore 0. Pausing at 1.5 saves 1.5; pausing again changes nothing, and resuming brings
    // back 1.5.
    if (m_IsGamePaused)
        return;
    m_CurTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    m_IsGamePaused = true;
}

void WeppMainController::ResumeGame()
{
    m_IsGamePaused = false;
    Engine::Time::SetTimeScale(m_CurTimeScale);
}

} // namespace Quorvane
