#pragma once

// Content components of modal views.
//   BaseModalView  the framework view base of modal contents (a game-context view): announces its
//                  modal's opening and closing with ModalOpenedSignal and ModalClosedSignal,
//                  carrying its object's name, and takes the back key (closing its modal) from
//                  the end of the opening to the end of the closing.
//   GameModalView  a root-context view that plays "openPanel" once its modal opened and closes
//                  the modal at the end of its "closePanel" animation.
//   ViewToggle     shows one of several panels at a time.
//   GoToggle       a two-state toggle: `selected` shows while on, `unSelected` while off.

#include "engine/scene/Component.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/AppModalView.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/ModalityManager.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Vostrel {

class BaseModalView : public GameView, public IBackButtonListener {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    // Closes the modal and takes the press.
    bool HandleBackButtonPress() override;
    virtual void OnModalOpenComplete();
    virtual void OnModalCloseComplete();
    virtual std::string GetId() const;
    void CloseModalView();

    IBackButtonService* backButtonService = nullptr;
    std::shared_ptr<ModalClosedSignal> modalClosedSignal;
    std::shared_ptr<ModalOpenedSignal> modalOpenedSignal;

protected:
    AppModalView* ModalView() const { return _appModalView.Get(); }

private:
    Engine::Ref<AppModalView> _appModalView;
    int m_openSubscription = 0;
    int m_closeSubscription = 0;
};

class GameModalView : public MainView {
public:
    static constexpr const char* CLOSE_TRIGGER = "closePanel";
    static constexpr const char* OPEN_TRIGGER = "openPanel";

    void Awake() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Close();
    void OnCloseAnimationComplete();
    void OnOpenComplete();
    void OnCloseComplete() {}

private:
    Engine::Ref<AppModalView> _appModalView;
    Engine::Animator* _animator = nullptr;
    int m_openSubscription = 0;
    int m_closeSubscription = 0;
};

class ViewToggle : public Engine::Component {
public:
    void Awake() override;
    // The index must lie in `views`.
    void OpenView(int viewIndex);
    void OpenView(Engine::SceneObject* view) { ToggleView(view); }
    void ToggleView(Engine::SceneObject* view);

    std::vector<Engine::Ref<Engine::SceneObject>> views;

private:
    Engine::Ref<Engine::SceneObject> _activeView;
};

class GoToggle : public Engine::Component {
public:
    void Awake() override;
    void Start() override { SetIsOn(isOn); }
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    // Flips the toggle and raises ToggleEvent.
    void DoOnClick();
    Event<GoToggle*>& ToggleEvent() { return m_toggleEvent; }

    Engine::Ref<Engine::SceneObject> selected;
    Engine::Ref<Engine::SceneObject> unSelected;
    bool isOn = false;

private:
    Event<GoToggle*> m_toggleEvent;
    bool m_isOn = false;
};

} // namespace Vostrel
