#pragma once

// Connects a view that owns a close button to the back-button service: while listening, a back
// press closes the owner (when it is showed) whenever the owner holds the back key, and goes on
// to the next listener otherwise. Listening starts at the chosen point of the component's life
// (on registration, when it first runs, or one frame after) and ends when it is destroyed.

#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"

#include <cstdint>

namespace Quorvane {

// A view with a close button.
class IBackButtonOwner {
public:
    virtual ~IBackButtonOwner() = default;
    virtual bool IsShowed() const = 0;
    // Whether the view wants the back key now.
    virtual bool IsBackButtonHeld() const = 0;
    virtual void TriggerCloseButton() = 0;
};

class BackButtonListenHelper : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    enum class ListenStartPoint : int32_t { OnRegister = 0, OnStart = 1, AfterStart = 2 };

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override;

    void RegisterListener(ListenStartPoint startPoint);
    void UnRegisterListener();
    // The owner on this component's object, looked up once; may be null.
    IBackButtonOwner* Owner();
    bool IsBackButtonHeld();
    void TriggerCloseButton();

    ListenStartPoint _listenStartPoint = ListenStartPoint::OnRegister;
    bool _isListening = false;
    Vostrel::BackButtonService* BackButtonService = nullptr;

private:
    IBackButtonOwner* _owner = nullptr;
    bool m_ownerLookedUp = false;
};

} // namespace Quorvane
