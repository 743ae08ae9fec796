/*
 * Registers the scene components with the engine and implements what they do. The registrars run
 * during static initialization and name the components, their fields and the methods that scene
 * data binds. A toggle click changes the sound manager or the settings model, then Init reads that
 * state back and hands it to Show, so no toggle keeps a copy of its own. A missing reference or
 * injected service skips its step or falls back to a default.
 */
#include "framework/scenes/Widgets.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/EngineExtensions.h"

#include <cmath>
#include <sstream>

namespace Vostrel {
namespace {

// The three members are declared in ToggleButtonView, so &Toggle::_label is a pointer to a member
// of that base; the casts turn it into one of the concrete toggle being registered.
template <class Toggle> void RegisterToggle(Engine::TypeBuilder<Toggle>& t)
{
    using Text = Engine::Ref<Engine::Text>;
    using Icon = Engine::Ref<Engine::Image>;
    t.Field("_label", static_cast<Text Toggle::*>(&Toggle::_label))
        .Field("_OnIcon", static_cast<Icon Toggle::*>(&Toggle::_OnIcon))
        .Field("_OffIcon", static_cast<Icon Toggle::*>(&Toggle::_OffIcon));
}
// The bound pointer names a virtual method, so a call through it runs the override of the toggle
// that was clicked. The sound and vibration registrars therefore add fields only.
const Engine::TypeRegistrar<MusicToggleButtonView, Engine::Component>
    s_music("MusicToggleButtonView", [](Engine::TypeBuilder<MusicToggleButtonView>& t) {
        RegisterToggle(t);
        // Every toggle shares it.
        Engine::UIEventMethods::Register("OnClick", &ToggleButtonView::OnClick);
    });
const Engine::TypeRegistrar<SoundToggleButtonView, Engine::Component> s_sound("SoundToggleButtonView",
                                                                              RegisterToggle<SoundToggleButtonView>);
const Engine::TypeRegistrar<VibrationToggleButtonView, Engine::Component>
    s_vibration("VibrationToggleButtonView", RegisterToggle<VibrationToggleButtonView>);
const Engine::TypeRegistrar<OpenSettingsButtonView, Engine::Component> s_settings("OpenSettingsButtonView", [](auto&) {
    Engine::UIEventMethods::Register("OnClick", &OpenSettingsButtonView::OnClick);
});
const Engine::TypeRegistrar<InnerPopUpOpenClose, Engine::Component>
    s_inner("InnerPopUpOpenClose", [](Engine::TypeBuilder<InnerPopUpOpenClose>& t) {
        t.Field("mask", &InnerPopUpOpenClose::mask).Field("hideHudElements", &InnerPopUpOpenClose::hideHudElements);
        Engine::UIEventMethods::Register("OpenPanel", &InnerPopUpOpenClose::OpenPanel);
        Engine::UIEventMethods::Register("ClosePanel", &InnerPopUpOpenClose::ClosePanel);
    });
const Engine::TypeRegistrar<GestureController, Engine::Component>
    s_gestures("GestureController", [](Engine::TypeBuilder<GestureController>& t) {
        t.Field("dragThreshold", &GestureController::dragThreshold);
    });
const Engine::TypeRegistrar<SceneCamera, Engine::Component>
    s_camera("SceneCamera", [](Engine::TypeBuilder<SceneCamera>& t) {
        t.Field("background", &SceneCamera::background)
            .Field("orthographicSize", &SceneCamera::orthographicSize)
            .Field("normal", &SceneCamera::normal);
    });
const Engine::TypeRegistrar<CameraMovementData, Engine::Component>
    s_movement("CameraMovementData", [](Engine::TypeBuilder<CameraMovementData>& t) {
        t.Field("allowHorizontalMove", &CameraMovementData::allowHorizontalMove)
            .Field("allowVerticalMove", &CameraMovementData::allowVerticalMove);
    });
const Engine::TypeRegistrar<ButtonClickSound, Engine::Component> s_click("ButtonClickSound");
const Engine::TypeRegistrar<ButtonClickBasicSound, Engine::Component> s_basicClick("ButtonClickBasicSound");
const Engine::TypeRegistrar<DebugCanvas, Engine::Component>
    s_debugCanvas("DebugCanvas", [](Engine::TypeBuilder<DebugCanvas>& t) {
        t.Field("debugPanel", &DebugCanvas::debugPanel).Field("playerIdInput", &DebugCanvas::playerIdInput);
        Engine::UIEventMethods::Register("ToggleDebugPanel", &DebugCanvas::ToggleDebugPanel);
        Engine::UIEventMethods::Register("SelectPlayerId", &DebugCanvas::SelectPlayerId);
    });

// Without a sound manager nothing plays. Without a mapping the click comes from a
// default-constructed SoundMapping, so there is still a sound to ask for.
void PlayClick(const std::shared_ptr<SoundManager>& sounds, SoundLayer layer = SoundLayer::Main)
{
    if (!sounds)
        return;
    auto mapping = SoundMapping::Map();
    sounds->PlaySound(mapping ? mapping->GeneralButtonClick : SoundMapping().GeneralButtonClick, layer, false);
}

// A click hook on the object's button, else on its event trigger.
template <class Hook> void HookClick(Hook& hook)
{
    // A button wins over an event trigger, so an object with both is hooked once; with neither,
    // nothing is hooked. The listeners capture the hook by reference and must not run after it is
    // destroyed.
    if (auto* button = hook.template GetComponent<Engine::Button>())
        button->OnClick().AddListener([&hook] { hook.DoOnClick(); });
    else if (auto* trigger = hook.template GetComponent<Engine::EventTrigger>())
        EventTriggerExtensions::AddTriggertListener(*trigger, Engine::EventTriggerType::PointerClick,
                                                    [&hook](Engine::BaseEventData&) { hook.DoOnClick(); });
}

} // namespace

void ToggleButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(soundManager);
}

void ToggleButtonView::OnRegister()
{
    MainView::OnRegister();
    Init();
}

void ToggleButtonView::Show(bool on, const char* onText, const char* offText)
{
    if (Engine::Text* label = _label.Get())
        label->SetText(on ? onText : offText);
    if (Engine::Image* icon = _OnIcon.Get())
        icon->SetEnabled(on);
    if (Engine::Image* icon = _OffIcon.Get())
        icon->SetEnabled(!on);
}

// A missing sound manager shows as off, the same as a muted layer.
void SoundLayerToggleView::Init() { Show(soundManager && !soundManager->IsLayerMuted(m_layer), m_onText, m_offText); }

void SoundLayerToggleView::OnClick()
{
    if (!soundManager)
        return;
    if (soundManager->IsLayerMuted(m_layer)) {
        soundManager->UnMuteSoundLayer(m_layer);
        PlayClick(soundManager, m_layer);
    } else {
        soundManager->MuteSoundLayer(m_layer);
    }
    // Reads the mute back from the manager, so the label follows the stored state.
    Init();
}

void VibrationToggleButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    ToggleButtonView::DeclareInjections(in);
    in(settingsStateModel);
}

void VibrationToggleButtonView::Init()
{
    Show(settingsStateModel && settingsStateModel->VibrationOn(), "VIBRATE ON", "VIBRATE OFF");
}

void VibrationToggleButtonView::OnClick()
{
    // The click goes to the main layer before the flip, and plays even without a settings model.
    PlayClick(soundManager);
    if (settingsStateModel)
        settingsStateModel->ToogleVibration();
    Init();
}

void OpenSettingsButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(openSettingsSignal)(soundManager);
}

void OpenSettingsButtonView::OnClick()
{
    PlayClick(soundManager);
    if (openSettingsSignal)
        openSettingsSignal->Dispatch();
}

void InnerPopUpOpenClose::Awake()
{
    // Stays null when the object has no animator; Toggle then handles only the mask and the
    // signal.
    _animator = GetComponent<Engine::Animator>();
    Platform::Ioc::View::Awake();
}

void InnerPopUpOpenClose::Toggle(const char* trigger, bool open)
{
    if (_animator)
        _animator->SetTrigger(trigger);
    if (Engine::SceneObject* shown = mask.Get())
        shown->SetActive(open);
    // Opening sends true and closing sends false. A panel with hideHudElements off leaves the
    // heads-up elements alone.
    if (hideHudElements && hideHudElementsSignal)
        hideHudElementsSignal->Dispatch(open);
}

void GestureController::Start()
{
    Platform::Ioc::View::Start();
    Reset();
}

void GestureController::Update()
{
    // Touch devices judge a swipe when a touch ends, from the first and last entries of
    // touchPositions, each axis on its own. With a threshold of 0.05, a move of 0.04 on both x and
    // y is no swipe here, while the mouse path measures a distance of about 0.057 and reports one.
    if (Engine::Application::IsMobilePlatform()) {
        for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
            if (Engine::Input::GetTouch(i).phase != Engine::TouchPhase::Ended || touchPositions.empty())
                continue;
            Engine::Vector3 first = touchPositions.front();
            Engine::Vector3 last = touchPositions.back();
            std::ostringstream positions;
            positions << "Last touch pos: " << last << " , first touch pos: " << first;
            Engine::Debug::Log(positions.str());
            if (std::abs(last.x - first.x) > dragThreshold || std::abs(last.y - first.y) > dragThreshold) {
                Engine::Debug::Log("Gesture Controller : Swipe Detected");
                ReportSwipe();
            }
        }
        return;
    }
    // The frame of the press only stores the start point; movement is measured from the next frame
    // on, while the button is held.
    if (Engine::Input::GetMouseButtonDown(0) && !_isMouseDown) {
        _firstTouchPos = Engine::Input::MousePosition();
        _isMouseDown = true;
    } else if (_isMouseDown && Engine::Input::GetMouseButton(0)) {
        OnTouchMove(Engine::Input::MousePosition());
    }
    if (Engine::Input::GetMouseButtonUp(0))
        Reset();
}

void GestureController::OnTouchMove(Engine::Vector3 position)
{
    _lastTouchPosition = position;
    // _isDrag latches at the first report, so later moves are ignored until Reset or OnTouchEnd
    // clears it. A distance equal to the threshold does not count.
    if (_isDrag || Engine::Vector3::Distance(position, _firstTouchPos) <= dragThreshold)
        return;
    _isDrag = true;
    Engine::Debug::Log("GestureController.OnBeginDrag");
    ReportSwipe();
}

void GestureController::ReportSwipe()
{
    Engine::Debug::Log("Swipe detected");
    m_onSwipeEvent.Fire();
}

Engine::Vector3 SceneCamera::FramingPosition() const
{
    Engine::SceneObject* back = background.Get();
    Engine::Vector3 anchor = back ? back->GetTransform().Position() : Engine::Vector3{};
    Engine::Vector3 direction = back ? back->GetTransform().Rotation() * normal : normal;
    auto* camera = GetComponent<Engine::Camera>();
    // The factor turns degrees into radians. Without a Camera component t is 0, so the distance is
    // 0 and the result is the anchor itself.
    const float t = camera ? std::tan(camera->FieldOfView() * 0.017453292f) : 0.0f;
    const float a = camera ? camera->Aspect() : 1.0f;
    const float h = orthographicSize;
    // For a positive t, an aspect above 1 makes the first term the larger. With size 5, aspect 2
    // and a 45 degree field of view, t is 1 and the terms are 5 and 2.5, so the distance is 5.
    const float distance = std::max(a * h * 0.5f * t, h * 0.5f * t);
    return anchor - direction * distance;
}

void SceneCamera::Update() { GetTransform().SetPosition(FramingPosition()); }

void ButtonClickSound::Awake()
{
    Platform::Ioc::View::Awake();
    HookClick(*this);
}

void ButtonClickBasicSound::Awake() { HookClick(*this); }

void DebugCanvas::Start()
{
    Platform::Ioc::View::Start();
    // The panel starts hidden whatever its state in the scene, so the first ToggleDebugPanel opens
    // it.
    if (Engine::SceneObject* panel = debugPanel.Get())
        panel->SetActive(false);
}

void DebugCanvas::ToggleDebugPanel()
{
    if (Engine::SceneObject* panel = debugPanel.Get())
        panel->SetActive(!panel->ActiveSelf());
}

void DebugCanvas::SelectPlayerId()
{
    Engine::InputField* input = playerIdInput.Get();
    if (!input)
        return;
    const std::string& raw = input->GetText();
    const size_t first = raw.find_first_not_of(" \t\r\n");
    const size_t last = raw.find_last_not_of(" \t\r\n");
    // For "  42 " first is 2 and last is 3, which gives the two characters "42". Blank input has
    // no first position and yields an empty string, which is still written back and logged.
    std::string text = first == std::string::npos ? std::string() : raw.substr(first, last - first + 1);
    input->SetText(text);
    Engine::Debug::Log("Debug - set player ID to " + text);
}

} // namespace Vostrel
