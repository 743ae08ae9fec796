#pragma once

// The application's module that brings up inversion of control (stage 1). When the modules start
// it makes the root context ("MainContext", which makes every framework binding), then the
// persistent "GameRoot" object with the game-level context under the application object, and at
// the end of that frame it sends StartSignal through the root context, which runs the start
// command chain once. Views reach the contexts through this module.

#include "framework/core/TaskFactory.h"
#include "framework/kernel/BaseContext.h"
#include "framework/kernel/ModuleContainer.h"
#include "platform/ioc/View.h"

#include <memory>

namespace Vostrel {

class GameRoot;

class IocRoot : public Vostrel::TaskFactory, public IModule, public Platform::Ioc::IContextView {
public:
    static constexpr const char* Tag = "IocRoot";

    // A task that ends at its first step.
    std::shared_ptr<ITask> GetInitializer(IModuleContainer& moduleContainer) override;
    void StartModule() override;
    void StopModule() override {}
    void Terminate() override {}
    void UpdateModule(float) override {}
    int Stage() const override { return 1; }

    // Null before StartModule.
    Vostrel::GameRoot* GameRoot() const { return _gameRoot.Get(); }
    BaseContext* MainContext() const { return _mainContext.get(); }

    Platform::Ioc::Context* context() const override { return _mainContext.get(); }
    void SetContext(Platform::Ioc::Context*) override {}
    bool requiresContext() const override { return m_requiresContext; }
    void SetRequiresContext(bool value) override { m_requiresContext = value; }
    bool registeredWithContext() const override { return m_registeredWithContext; }
    void SetRegisteredWithContext(bool value) override { m_registeredWithContext = value; }
    bool autoRegisterWithContext() const override { return false; }
    bool enabled() const override { return Enabled(); }

    // Sends the root context's OnDestroySignal and takes it out of the root.
    void OnDestroy() override;

private:
    static Engine::Routine SendStartSignalAtEndOfFrame(Engine::Ref<IocRoot> self);

    Engine::Ref<Vostrel::GameRoot> _gameRoot;
    std::unique_ptr<BaseContext> _mainContext;
    IModuleContainer* _moduleContainer = nullptr;
    bool m_requiresContext = false;
    bool m_registeredWithContext = false;
};

} // namespace Vostrel
