#pragma once

// The modal stack: the one service that decides which modal is on screen. It keeps at most one
// current modal, a background stack of modals a newer one pushed back (its last element is the
// top), and a first-in first-out queue of modals waiting for a free screen. It drives one shared
// mask on the application's canvas (ModalsCanvas) and closes a modal when the player taps the
// mask, when the modal asked for that.
//
// Add with a modal current, by its flags: neither queues the handle; isOverriding or isStacking
// alone moves the current modal to the background and stacks it; both stack it visible. A closed
// current modal gives way to the stack's top, else the queue's head, else the mask is hidden. The
// mask is shown only when a modal opens on an empty stack and asks for it. Close handling may
// run re-entrantly inside Add and inside a handle's Open (a view that fails to load). Main
// thread only.

#include "framework/kernel/KernelServices.h"
#include "framework/kernel/Module.h"
#include "platform/ioc/Signal.h"

#include <deque>
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vostrel {

// Sent with a modal view's id (its object's name) when it has opened and when it has closed.
class ModalOpenedSignal : public Platform::Ioc::Signal<std::string> {};
class ModalClosedSignal : public Platform::Ioc::Signal<std::string> {};

class IModalsCanvas {
public:
    virtual ~IModalsCanvas() = default;
    virtual Event<>& MaskClickEvent() = 0;
    virtual void ShowMask() = 0;
    virtual void HideMask() = 0;
};

// On the application's canvas object: the shared mask; a tap on it raises MaskClickEvent when the
// mask carries an event trigger.
class ModalsCanvas : public Engine::Component, public IModalsCanvas {
public:
    void Awake() override;
    Event<>& MaskClickEvent() override { return m_maskClickEvent; }
    void ShowMask() override;
    void HideMask() override;

    Engine::Ref<Engine::SceneObject> mask;

private:
    Event<> m_maskClickEvent;
};

class ModalityManager : public TarnService, public IModalityManager {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override
    {
        return TarnService::GetInitializer(resolver);
    }
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override;
    bool IsModalPresent() const override { return _current != nullptr; }
    std::string ModalName() const override { return _current ? _current->Name() : std::string(); }
    // Opened modals that are dropped close at once and are destroyed through their handles;
    // queued ones report their close once each. Then the current modal is asked to close.
    void CloseAllModals() override;

    // The object every opened modal is placed under; null until the service has started.
    Engine::SceneObject* ModalsParent() const { return _modalsParent.Get(); }

protected:
    Engine::Routine InitService(IServiceResolver& resolver) override;

private:
    void Open(const std::shared_ptr<IModalHandle>& handle);
    void OnCloseComplete(IModalHandle* handle);
    void OnMaskClickEvent();
    void Unsubscribe(IModalHandle* handle);
    void ShowMask();
    void HideMask();

    std::deque<std::shared_ptr<IModalHandle>> _queueModals;
    std::vector<std::shared_ptr<IModalHandle>> _sustainedModals;
    std::shared_ptr<IModalHandle> _current;
    IModalsCanvas* _modalsCanvas = nullptr;
    Engine::Ref<Engine::Component> m_canvasComponent;
    Engine::Ref<Engine::SceneObject> _modalsParent;
    std::vector<std::pair<IModalHandle*, int>> m_subscriptions;
};

} // namespace Vostrel
