#pragma once

// The start command chain, run once and in sequence when the root context sends StartSignal:
//   LoadBindingsCommand  configured bindings from "mirl_config", then a null provider for every
//                        optional publishing and social interface left unbound;
//   SetupVoveCommand     starts the publishing SDK core and waits for it;
//   InitCommand          counts the launch, may show the debug canvas, installs the back-button
//                        service, starts notifications and waits for the server connection, then
//                        sends InitDoneSignal;
//   StartCommand         marks the game started and makes the studio's main controller under the
//                        application object.
// InitDoneCommand answers InitDoneSignal by telling the application its IoC services are ready.

#include "app/compose/MirlConfigModel.h"
#include "app/compose/SceneManagerEvents.h"
#include "framework/data/ConfigurationService.h"
#include "framework/data/GameStateModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/GameCommand.h"
#include "framework/kernel/KernelServices.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "online/social/SocialNetworkService.h"
#include "online/social/SocialSync.h"
#include "online/sync/ModelSyncService.h"
#include "publishing/sdk/NotificationService.h"
#include "publishing/sdk/VoveCoreInitializer.h"

namespace Vostrel {

class LoadBindingsCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* Tag = "LoadBindingsCommand";

    void DeclareInjections(Platform::Ioc::Injections& in);
    void Execute() override;
    // One null provider per optional interface the configuration left unbound, in the order of
    // the optional services table (publishing/sdk/OptionalServices.h).
    void LoadNullBindings();

    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<MirlConfigModel> mirlConfigModel;
    Platform::Ioc::InjectionBinder* injectionBinder = nullptr;

private:
    template <class T, class S> void LoadNullProvider();
};

class SetupVoveCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Execute() override;

    std::shared_ptr<Publishing::IVoveCoreInitializer> voveCoreInitializer;
};

class InitCommand : public GameCommand {
public:
    static constexpr const char* TimesLaunchedKey = "TimesLaunched";
    static constexpr const char* DebugCanvasPath = "Debug/DebugCanvas";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Execute() override;

    // Shown in a debug build with the debug switch on, or when both server addresses are
    // configured and equal; two missing addresses are no match.
    static bool ShowsDebugCanvas(const std::string& server, const std::string& serverDev, bool debugBuild,
                                 bool debugEnabled);

    std::shared_ptr<InitDoneSignal> initDoneSignal;
    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<ModelSyncService> modelSync;
    std::shared_ptr<SocialSync> socialSync;
    std::shared_ptr<ISocialService> socialService;
    std::shared_ptr<SocialServiceEvents> socialServiceEvents;
    std::shared_ptr<SceneManagerEvents> sceneManagerEvents;
    std::shared_ptr<Data::ISocialNetworkService> socialNetworkService;
    std::shared_ptr<Publishing::INotificationService> notificationService;
    std::shared_ptr<GeneralParameterConfigModel> generalParamsConfigModel;
    std::shared_ptr<Data::ConfigurationService> configurationService;
    Platform::Ioc::InjectionBinder* injectionBinder = nullptr;

private:
    void CountLaunch();
    void ShowDebugCanvas();
    void InstallBackButton();
    void Finish();
};

class StartCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* MainControllerPath = "WeppMainController";

    using InjectConstructor = Platform::Ioc::ConstructorArgs<std::shared_ptr<Data::GameStateModel>>;
    explicit StartCommand(std::shared_ptr<Data::GameStateModel> gameStateModel)
        : _gameStateModel(std::move(gameStateModel))
    {
    }

    void DeclareInjections(Platform::Ioc::Injections& in);
    void Execute() override;

    std::shared_ptr<SocialServiceEvents> socialServiceEvents;
    std::shared_ptr<Data::ISocialNetworkService> socialNetworkService;
    std::shared_ptr<SocialSync> socialSync;
    IGeneralDialogService* generalDialog = nullptr;
    Platform::Ioc::InjectionBinder* injectionBinder = nullptr;

private:
    std::shared_ptr<Data::GameStateModel> _gameStateModel;
};

class InitDoneCommand : public Platform::Ioc::Command {
public:
    void Execute() override;
};

} // namespace Vostrel
