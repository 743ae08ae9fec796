#pragma once

// The framework's root context, made by the IoC root module. Its constructor binds, in one fixed
// order, the framework's signals, commands, services and models (StartIoc); most are visible in
// every context, so the game-level context and the studio layer see them too. Configured bindings
// and null providers for the optional services are added later by the start chain.

#include "framework/kernel/BaseContext.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {

class MainContext : public BaseContext {
public:
    explicit MainContext(Engine::Component& contextView);

    IGameApplication* Container() const { return _container; }

private:
    void StartIoc();
    void BindLifeCycle();
    void BindSceneManager();
    void BindFramework();
    void BindServices();
    void BindSocialService();
    void BindTeams();
    void BindModels();
    void BindModelEvents();
    void BindModelSync();
    void BindServerLink();
    void BindConfigsModels();
    void BindStateModels();
    void BindAnalytics();
    void BindOwn();
    void BindEnergySystem();
    void BindEventSystem();
    void BindRemoteImagesAndRequests();
    void BindRewardService();
    void BindTickerService();
    void BindPublishingInterface();

    IGameApplication* _container = nullptr;
};

} // namespace Vostrel
