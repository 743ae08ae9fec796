#pragma once

// Small components of the framework that scenes use as they are, and their signals:
//   RequestOpenSettingsSignal        asks for the settings popup
//   InnerPopUpHideHudElementsSignal  true hides the screen's heads-up elements, false shows them
//   MusicToggleButtonView            shows and flips the music layer's stored mute
//   SoundToggleButtonView            shows and flips the main layer's stored mute
//   VibrationToggleButtonView        shows and flips the stored vibration switch
//   OpenSettingsButtonView           plays the click and asks for the settings popup
//   InnerPopUpOpenClose              opens and closes a panel inside a screen with its animator
//   GestureController                reports one swipe per press that moves past dragThreshold
//   SceneCamera                      keeps the camera framing a background every frame
//   CameraMovementData               a record read by nobody in the framework
//   ButtonClickSound, ButtonClickBasicSound  click hooks that play nothing
//   DebugCanvas                      a development canvas with a hideable panel
// Public operations without callers in code are bound in scene data.

#include "engine/core/Math.h"
#include "framework/core/Event.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/SoundManager.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Image;
class InputField;
class Text;
} // namespace Engine

namespace Vostrel {

class RequestOpenSettingsSignal : public Platform::Ioc::Signal<> {};
class InnerPopUpHideHudElementsSignal : public Platform::Ioc::Signal<bool> {};

// The label and icons of a two-state button, refreshed once its injections are set (at its
// registration) and after every click. The label and icons are optional.
class ToggleButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    // Refreshes the label and icons from the state.
    virtual void Init() = 0;
    virtual void OnClick() = 0;

    std::shared_ptr<SoundManager> soundManager;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Image> _OnIcon;
    Engine::Ref<Engine::Image> _OffIcon;

protected:
    void Show(bool on, const char* onText, const char* offText);
};

// A toggle of one sound layer's mute. Unmuting plays the click on that layer, after the unmute,
// so it is heard; muting plays nothing.
class SoundLayerToggleView : public ToggleButtonView {
public:
    void Init() override;
    void OnClick() override;

protected:
    SoundLayerToggleView(SoundLayer layer, const char* onText, const char* offText)
        : m_layer(layer), m_onText(onText), m_offText(offText)
    {
    }

private:
    SoundLayer m_layer;
    const char* m_onText;
    const char* m_offText;
};

class MusicToggleButtonView : public SoundLayerToggleView {
public:
    MusicToggleButtonView() : SoundLayerToggleView(SoundLayer::Music, "MUSIC ON", "MUSIC OFF") {}
};

class SoundToggleButtonView : public SoundLayerToggleView {
public:
    SoundToggleButtonView() : SoundLayerToggleView(SoundLayer::Main, "SOUND ON", "SOUND OFF") {}
};

// The stored vibration switch: the click, then the flip (saved).
class VibrationToggleButtonView : public ToggleButtonView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Init() override;
    void OnClick() override;

    std::shared_ptr<SettingsStateModel> settingsStateModel;
};

class OpenSettingsButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick();

    std::shared_ptr<RequestOpenSettingsSignal> openSettingsSignal;
    std::shared_ptr<SoundManager> soundManager;
};

class InnerPopUpOpenClose : public Platform::Ioc::View {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override { in(hideHudElementsSignal); }
    void Awake() override;
    void OpenPanel() { Toggle("openPanel", true); }
    void ClosePanel() { Toggle("closePanel", false); }

    Engine::Ref<Engine::SceneObject> mask;
    bool hideHudElements = false;
    std::shared_ptr<InnerPopUpHideHudElementsSignal> hideHudElementsSignal;

private:
    void Toggle(const char* trigger, bool open);
    Engine::Animator* _animator = nullptr;
};

class GestureController : public Platform::Ioc::View {
public:
    void Start() override;
    void Update() override;
    Event<>& OnSwipeEvent() { return m_onSwipeEvent; }
    void Reset() { _isDrag = _isMouseDown = false; }
    void OnTouchBegin(Engine::Vector3 position) { _firstTouchPos = position; }
    void OnTouchMove(Engine::Vector3 position);
    void OnTouchEnd(Engine::Vector3) { _isDrag = false; }

    float dragThreshold = 0.05f;
    // Nothing in the framework fills it; a touch that ends while it is empty is ignored.
    std::vector<Engine::Vector3> touchPositions;

private:
    void ReportSwipe();
    Event<> m_onSwipeEvent;
    Engine::Vector3 _firstTouchPos;
    Engine::Vector3 _lastTouchPosition;
    bool _isDrag = false;
    bool _isMouseDown = false;
};

class SceneCamera : public GameView {
public:
    void Update() override;
    // Where the camera stands for the background: anchor - distance * rotated normal.
    Engine::Vector3 FramingPosition() const;

    Engine::Ref<Engine::SceneObject> background;
    float orthographicSize = 5;
    Engine::Vector3 normal{0, 0, 1};
};

class CameraMovementData : public Engine::Component {
public:
    bool allowHorizontalMove = false;
    bool allowVerticalMove = false;
};

class ButtonClickSound : public Platform::Ioc::View {
public:
    void Awake() override;
    void DoOnClick() {}
};

class ButtonClickBasicSound : public Engine::Component {
public:
    void Awake() override;
    void DoOnClick() {}
};

class DebugCanvas : public Platform::Ioc::View {
public:
    void Start() override;
    void ToggleDebugPanel();
    // Trims the player id input, writes it back and logs it.
    void SelectPlayerId();

    Engine::Ref<Engine::SceneObject> debugPanel;
    Engine::Ref<Engine::InputField> playerIdInput;
};

} // namespace Vostrel
