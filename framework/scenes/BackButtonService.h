#pragma once

// The back key (key code 27, which the device's back key produces), shared by every screen that
// may want it. Each release is offered first to the publisher SDK, then to the listeners from the
// most recently added down, until one takes it. The service never runs the default action by
// itself: the listener at the bottom of the stack does. The start chain adds the service to the
// "GameRoot" object and binds it in the root context; as a view of the root context it receives
// the SDK's back key.
//
// Listeners that are engine objects are held by handle: a destroyed one is dropped when a press
// meets it.

#include "framework/kernel/GameView.h"
#include "framework/kernel/KernelServices.h"
#include "framework/scenes/SdkBackKey.h"

#include <memory>
#include <vector>

namespace Vostrel {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    // True when the listener handled the press.
    virtual bool HandleBackButtonPress() = 0;
};

class BackButtonService : public MainView, public IBackButtonService {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;

    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }

    // On top of the stack; a listener already there is added again.
    void AddListener(IBackButtonListener* listener) override;
    // Its first occurrence.
    void RemoveListener(IBackButtonListener* listener) override;
    // Quits the application.
    void DefaultBackButtonAction() override;

    // One press: the SDK first, then the listeners top-down. Listeners added meanwhile are first
    // called at the next press.
    void HandleBackPress();
    size_t ListenerCount() const { return m_listeners.size(); }

    void Update() override;

    // The publisher SDK's back key; without it the SDK never consumes a press.
    std::shared_ptr<ISdkBackKey> sdkBackKey;

private:
    struct Entry {
        IBackButtonListener* listener = nullptr;
        Engine::Ref<Engine::Object> life;
        bool watched = false;
        bool Alive() const { return listener && (!watched || life); }
    };
    std::vector<Entry> m_listeners;
};

} // namespace Vostrel
