/*
 * Builds the root context: its constructor takes the application object and runs StartIoc, which
 * fills the injection and command binders one area at a time. Signals are bound as shared
 * instances, so a dispatch in one context reaches listeners in another, and many are also tied to
 * the commands that answer them. Services are bound under an interface, their own type or both,
 * depending on what their users ask for. Objects that already exist, such as the application's
 * managers and the opened database, are bound as values. When one of those is absent its binding
 * is left out and the remaining steps still run.
 */
#include "app/compose/MainContext.h"

#include "app/compose/DebugServiceBridges.h"
#include "app/compose/IsoCountryTable.h"
#include "app/compose/LifeCycleCommands.h"
#include "app/compose/MirlConfigModel.h"
#include "app/compose/NetworkConnectionCheck.h"
#include "app/compose/NoConnectionDialog.h"
#include "app/compose/SceneManagerEvents.h"
#include "app/compose/SdkBackKeyBridge.h"
#include "app/compose/ShopCommands.h"
#include "app/compose/SocialImageCache.h"
#include "app/compose/StartCommands.h"
#include "engine/core/Debug.h"
#include "framework/data/ConfigurationService.h"
#include "framework/data/GameDbInitializer.h"
#include "framework/data/GameStateModel.h"
#include "framework/data/ModelBindings.h"
#include "framework/data/SyncSignals.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "framework/scenes/ModalityManager.h"
#include "framework/scenes/ObjectPool.h"
#include "framework/scenes/TestSuite.h"
#include "framework/scenes/Widgets.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "online/liveops/EnergySystemService.h"
#include "online/liveops/EventSystemService.h"
#include "online/liveops/RemoteImageService.h"
#include "online/liveops/RequestsManager.h"
#include "online/liveops/RewardService.h"
#include "online/liveops/TickerService.h"
#include "online/social/SocialBindings.h"
#include "online/sync/ConnectionHandler.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/NetworkCheck.h"
#include "online/views/SocialButtonViews.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/AndroidPermissionWrapper.h"
#include "publishing/sdk/Audience.h"
#include "publishing/sdk/DoubleUpMysteryBoxCommand.h"
#include "publishing/sdk/MirlAnalyticsProvider.h"
#include "publishing/sdk/MultiplayerSignals.h"
#include "publishing/sdk/NotificationService.h"
#include "publishing/sdk/PauseGameMusicSignal.h"
#include "publishing/sdk/PopupHandle.h"
#include "publishing/sdk/ShowSessionStartCommand.h"

namespace Vostrel {

MainContext::MainContext(Engine::Component& contextView) : BaseContext(contextView)
{
    // This must come before StartIoc: BindFramework, BindModelSync and BindOwn read the pointer
    // while they bind, and would skip the application's services, the database and the object pool
    // if it were still null.
    _container = GameApplication::Instance();
    StartIoc();
}

// Runs during construction, so whatever these steps read directly, such as the application's
// managers and the game database, has to exist before the context is made.
void MainContext::StartIoc()
{
    BindLifeCycle();
    BindSceneManager();
    BindFramework();
    ModelBindings::BindMatch(GetInjectionBinder());
    BindServices();
    ModelBindings::BindStore(GetInjectionBinder());
    BindModels();
    BindServerLink();
    ModelBindings::BindRestrictions(GetInjectionBinder());
    BindAnalytics();
    BindEnergySystem();
    BindTickerService();
    BindEventSystem();
    BindRemoteImagesAndRequests();
    BindTeams();
    BindOwn();
    BindPublishingInterface();
}

void MainContext::BindLifeCycle()
{
    auto& injection = GetInjectionBinder();
    auto& commands = GetCommandBinder();
    // Views of every context receive the start signal, so it is shared like the other signals.
    injection.Bind<StartSignal>().ToSingleton().CrossContext();
    // The order is part of the start-up contract: bindings are loaded first, then the SDK set-up,
    // then initialisation, then the start itself. InSequence keeps the commands in that order and
    // Once limits the chain to a single start.
    commands.Bind<StartSignal>()
        .To<LoadBindingsCommand>()
        .To<SetupVoveCommand>()
        .To<InitCommand>()
        .To<StartCommand>()
        .Once()
        .InSequence();
    injection.Bind<InitDoneSignal>().ToSingleton().CrossContext();
    // There is no Once here, so the command stays bound after a dispatch, unlike the start chain.
    commands.Bind<InitDoneSignal>().To<InitDoneCommand>();
    injection.Bind<OnApplicationPauseSignal>().ToSingleton().CrossContext();
    commands.Bind<OnApplicationPauseSignal>().To<OnApplicationPauseCommand>();
    injection.Bind<OnDestroySignal>().ToSingleton().CrossContext();
    injection.Bind<StartSceneSignal>().ToSingleton().CrossContext();
    // StartSceneCommand takes the scene name and the shared GameStateModel through its
    // constructor. The name comes with the signal and the model from BindStateModels.
    commands.Bind<StartSceneSignal>().To<StartSceneCommand>();
}

void MainContext::BindSceneManager()
{
    auto& injection = GetInjectionBinder();
    // A Bind with no To makes the bound type its own implementation. The signals here use that
    // form, and ToSingleton matters for them: a sender and a listener given different instances
    // would not hear each other.
    injection.Bind<SceneManagerEvents>().ToSingleton().CrossContext();
    injection.Bind<SceneLoadedSignal>().ToSingleton().CrossContext();
    injection.Bind<FirstSceneLoadedSignal>().ToSingleton().CrossContext();
    // This chain holds until the game context is made. The factory in Composition.cpp then unbinds
    // it and binds FirstSceneLoadedCommand with a different session start in the game context, so
    // a change to the commands listed here may be needed there as well.
    GetCommandBinder()
        .Bind<FirstSceneLoadedSignal>()
        .To<FirstSceneLoadedCommand>()
        .To<Publishing::ShowSessionStartCommand>()
        .Once();
    injection.Bind<GamePausedSignal>().ToSingleton().CrossContext();
    injection.Bind<GameResumedSignal>().ToSingleton().CrossContext();
    injection.Bind<GameQuitSignal>().ToSingleton().CrossContext();
    injection.Bind<FocusLostSignal>().ToSingleton().CrossContext();
    injection.Bind<FocusGainedSignal>().ToSingleton().CrossContext();
}

void MainContext::BindFramework()
{
    auto& injection = GetInjectionBinder();
    // Without the application object the six services below stay unbound, an error is logged and
    // binding goes on. Code that needs one of them has to cope with its absence.
    if (!_container) {
        Engine::Debug::LogError("MainContext - no application object; its services are not bound");
    } else {
        // ToValue hands out objects the application already has, so every context works with the
        // same managers rather than making its own.
        injection.Bind<ICoroutineFactory>().ToValue(_container->CoroutineFactory()).CrossContext();
        injection.Bind<ITaskFactory>().ToValue(_container->TaskFactory()).CrossContext();
        injection.Bind<IModalityManager>().ToValue(_container->ModalityManager()).CrossContext();
        injection.Bind<ISceneManager>().ToValue(_container->SceneManager()).CrossContext();
        injection.Bind<IAssetManager>().ToValue(_container->AssetManager()).CrossContext();
        injection.Bind<IGeneralDialogService>().ToValue(_container->GeneralDialog()).CrossContext();
    }
    // The injector is itself injectable so that code can look services up at call time. The debug
    // bridges depend on this: with a null injector, BoundServices::Bound finds nothing and they
    // act as if no service were bound.
    injection.Bind<Platform::Ioc::IInjector>().ToValue(&GetInjector()).CrossContext();
    injection.Bind<SoundManagerReadySignal>().ToSingleton().CrossContext();
    injection.Bind<SoundManager>().ToSingleton().CrossContext();
    injection.Bind<ExampleRequestOpenShopSignal>().ToSingleton().CrossContext();
    // The signal and its command are separate bindings: the first lets views obtain and dispatch
    // the signal, the second decides what answers it. The settings request below is set up the
    // same way.
    GetCommandBinder().Bind<ExampleRequestOpenShopSignal>().To<ExampleShopButtonCommand>();
    // The settings.
    injection.Bind<RequestOpenSettingsSignal>().ToSingleton().CrossContext();
    GetCommandBinder().Bind<RequestOpenSettingsSignal>().To<OpenSettingCommand>();
}

void MainContext::BindServices()
{
    BindSocialService();
    auto& injection = GetInjectionBinder();
    BindRewardService();
    ModelBindings::BindMysteryBox(injection, GetCommandBinder());
    // The signal's command lives in the publishing layer, so it is tied here, beside the mystery
    // box's other bindings.
    GetCommandBinder().Bind<DoubleUpMysteryBoxSignal>().To<Publishing::DoubleUpMysteryBoxCommand>();
    // The social network's signals; the network link itself is bound by the start chain.
    ModelBindings::BindSocialNetworkSignals(injection);
    // Users ask for the interface and receive the one shared RoutineRunner, so the implementation
    // can be replaced here without touching them.
    injection.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
    ModelBindings::BindServiceModels(injection);
    injection.Bind<Data::ConfigurationService>().ToSingleton().CrossContext();
    injection.Bind<Publishing::NotificationClickedSignal>().ToSingleton().CrossContext();
    injection.Bind<Publishing::NotificationsReceivedSignal>().ToSingleton().CrossContext();
    injection.Bind<Publishing::IAndroidPermissionWrapper>()
        .To<Publishing::VoveAndroidPermissionsWrapper>()
        .ToSingleton()
        .CrossContext();
}

void MainContext::BindSocialService()
{
    // The social signals with their commands, the sign-in relay, and the social link (also the
    // debug panel's player switch).
    SocialBindings::BindSocialService(GetInjectionBinder(), GetCommandBinder());
    SocialBindings::BindSocialLink(GetInjectionBinder());
    ModelBindings::BindSocialSignals(GetInjectionBinder());
    // The multiplayer buttons' requests: no command answers them in this game, but bound, the
    // buttons can be placed in any scene.
    auto& injection = GetInjectionBinder();
    injection.Bind<Views::RequestMultiplayerMatchSignal>().ToSingleton().CrossContext();
    injection.Bind<Publishing::RequestMultiplayerQuickMatchSignal>().ToSingleton().CrossContext();
    injection.Bind<Publishing::RequestMultiplayerInviteSignal>().ToSingleton().CrossContext();
    injection.Bind<Publishing::RequestMultiplayerWaitingRoomSignal>().ToSingleton().CrossContext();
}

void MainContext::BindTeams()
{
    // The team models, the country (named by the game's built-in table) and the team services.
    ModelBindings::BindTeamModels(GetInjectionBinder());
    // The table answers an unknown country code with an empty optional instead of a name, so its
    // users must allow for a country that has none.
    GetInjectionBinder().Bind<ICountryTable>().To<IsoCountryTable>().ToSingleton().CrossContext();
    SocialBindings::BindTeams(GetInjectionBinder());
}

void MainContext::BindModels()
{
    BindModelEvents();
    BindModelSync();
    BindConfigsModels();
    BindStateModels();
}

void MainContext::BindModelEvents()
{
    auto& injection = GetInjectionBinder();
    injection.Bind<Data::SyncStatesSignal>().ToSingleton().CrossContext();
    injection.Bind<Data::SyncConfigsSignal>().ToSingleton().CrossContext();
    injection.Bind<Data::SyncSharedStateSignal>().ToSingleton().CrossContext();
    ModelBindings::BindModelEvents(injection);
}

void MainContext::BindModelSync()
{
    auto& injection = GetInjectionBinder();
    // Each step of this lookup may come up null: the application, its module container, the
    // database module, and then the opened database. All four cases end in the same logged error.
    Vostrel::ModuleContainer* modules = _container ? _container->ModuleContainer() : nullptr;
    GameDbInitializer* database = modules ? modules->Get<GameDbInitializer>() : nullptr;
    // The database is read once, at this moment. If it were opened after the context is built,
    // nothing here would bind it later.
    if (database && database->GameDB())
        injection.Bind<Data::IGameDB>().ToValue(database->GameDB()).CrossContext();
    else
        Engine::Debug::LogError("MainContext - no opened game database; IGameDB is not bound");
    // The server sync and the signals it raises while it connects.
    injection.Bind<ModelSyncStartSignal>().ToSingleton().CrossContext();
    injection.Bind<ModelSyncCompletedSignal>().ToSingleton().CrossContext();
    injection.Bind<ConnectionDisconnectedSignal>().ToSingleton().CrossContext();
    // Two keys lead to one shared ModelSyncService, so code that asks for the interface and code
    // that asks for the class see the same sync state.
    injection.Bind<Data::ISyncService, ModelSyncService>().To<ModelSyncService>().ToSingleton().CrossContext();
    ModelBindings::BindModelSync(injection);
}

void MainContext::BindServerLink()
{
    auto& injection = GetInjectionBinder();
    // Each component that talks to the game server gets a handler of its own.
    injection.Bind<Server::ConnectionHandler>().CrossContext();
    injection.Bind<Server::ServerResponseSignal>().ToSingleton().CrossContext();
    injection.Bind<Server::NetworkConnectionChangedSignal>().ToSingleton().CrossContext();
    // The dialog is bound by interface, which keeps the server link free of any dependency on the
    // implementation kept beside this context.
    injection.Bind<Server::INoConnectionDialog>().To<NoConnectionDialog>().ToSingleton().CrossContext();
    // The check is bound under its own type because NetworkCheckBridge looks it up by that type.
    // If that key went away, the debug panel would report no connection even while online.
    injection.Bind<Server::NetworkCheck>().ToSingleton().CrossContext();
    injection.Bind<Publishing::IConnectionCheck>().To<NetworkConnectionCheck>().ToSingleton().CrossContext();
}

void MainContext::BindConfigsModels()
{
    GetInjectionBinder().Bind<MirlConfigModel>().ToSingleton().CrossContext();
    ModelBindings::BindConfigsModels(GetInjectionBinder());
}

void MainContext::BindStateModels()
{
    // One shared model is needed here: StartSceneCommand writes the started scene into it, and
    // other users must read the same instance to see that scene.
    GetInjectionBinder().Bind<Data::GameStateModel>().ToSingleton().CrossContext();
    ModelBindings::BindStateModels(GetInjectionBinder());
}

void MainContext::BindAnalytics()
{
    auto& injection = GetInjectionBinder();
    // The server reports first: the service takes them when it is made.
    injection.Bind<Publishing::IMirlAnalyticsProvider>()
        .To<Publishing::MirlAnalyticsProvider>()
        .ToSingleton()
        .CrossContext();
    // FirstSceneLoadedCommand asks for the class itself, while users of the data layer can ask for
    // IGameAnalytics. Both keys give the same service, so events from either side go through one
    // instance.
    injection.Bind<Publishing::AnalyticsService, Data::IGameAnalytics>()
        .To<Publishing::AnalyticsService>()
        .ToSingleton()
        .CrossContext();
    ModelBindings::BindCurrencyCommands(GetCommandBinder());
}

// The live-ops services, each beside its models and signals.
void MainContext::BindEnergySystem()
{
    ModelBindings::BindEnergyModels(GetInjectionBinder());
    // The service's own type is the key that EnergySystemBridge looks up, so the debug panel's
    // buttons act on the same energy the game uses.
    GetInjectionBinder().Bind<EnergySystemService>().ToSingleton().CrossContext();
}

// The timed events beside their signals; their failed requests go to the model sync's handling.
void MainContext::BindEventSystem()
{
    auto& injection = GetInjectionBinder();
    ModelBindings::BindEventSignals(injection);
    // EventSystemService is written against this interface's contract for failed requests; binding
    // it here is what joins the events to the sync layer's handling.
    injection.Bind<IServerErrorHandler>().To<ModelSyncErrorHandler>().ToSingleton().CrossContext();
    // EventSystemBridge receives this instance by injection rather than looking it up, so the
    // binding has to be in place before the bridge is made.
    injection.Bind<EventSystemService>().ToSingleton().CrossContext();
}

// The picture cache (the social side's friends' photos go through it too) and the player
// requests, which the events and the social side share.
void MainContext::BindRemoteImagesAndRequests()
{
    auto& injection = GetInjectionBinder();
    injection.Bind<RemoteImageService>().ToSingleton().CrossContext();
    // The social side sees only the ISocialImageCache interface; SocialImageCache stands between
    // it and the shared picture service.
    injection.Bind<ISocialImageCache>().To<SocialImageCache>().ToSingleton().CrossContext();
    injection.Bind<RequestsManager>().ToSingleton().CrossContext();
}

// The countdowns beside their completion signal.
void MainContext::BindTickerService()
{
    GetInjectionBinder().Bind<TimerLoopCompleteSignal>().ToSingleton().CrossContext();
    GetInjectionBinder().Bind<TickerService>().ToSingleton().CrossContext();
}

// The reward service beside its models; it answers the models' reward contract (the mystery box).
void MainContext::BindRewardService()
{
    auto& injection = GetInjectionBinder();
    ModelBindings::BindRewardModels(injection);
    // As with the sync service, the interface and the class lead to one instance, so a reward
    // given through the models' contract and one given directly share the same service.
    injection.Bind<Data::IRewardService, RewardService>().To<RewardService>().ToSingleton().CrossContext();
}

void MainContext::BindOwn()
{
    auto& injection = GetInjectionBinder();
    injection.Bind<InnerPopUpHideHudElementsSignal>().ToSingleton().CrossContext();
    injection.Bind<ModalOpenedSignal>().ToSingleton().CrossContext();
    injection.Bind<ModalClosedSignal>().ToSingleton().CrossContext();
    ObjectPool* pool = nullptr;
    // The cast tells whether the container really is a GameApplication, which is where the pool
    // component is looked for. A null container casts to null, so it needs no test of its own.
    if (auto* app = dynamic_cast<GameApplication*>(_container))
        pool = app->GetComponent<ObjectPool>();
    // A missing pool is left unbound without a log line, unlike the application object and the
    // database, which report an error.
    if (pool)
        injection.Bind<ObjectPool>().ToValue(pool).CrossContext();
    // The logger is cast to the interface first, so the value handed to ToValue has the same type
    // as the key.
    injection.Bind<ILogger>().ToValue(std::static_pointer_cast<ILogger>(EngineLogger::Default())).CrossContext();
    // ToSingleton is left out on purpose of the binding's meaning: each request gets a fresh
    // suite, so results from one run do not carry over into another. TestCase below is bound the
    // same way.
    injection.Bind<TestSuite>().CrossContext();
    // The scene buttons of the shell report a mission's start to the map and dating halves.
    injection.Bind<Game::IGameMissionStartReport>().To<Game::DateGameMissionStartReport>().ToSingleton().CrossContext();
    injection.Bind<TestCase>().CrossContext();
    // The injector and the timed events' service are already bound by this point, and the bridges
    // need both.
    BindDebugServices(injection);
    ModelBindings::BindCollectGameElements(injection, GetCommandBinder());
}

void MainContext::BindPublishingInterface()
{
    using namespace Publishing;
    auto& injection = GetInjectionBinder();
    auto& commands = GetCommandBinder();
    injection.Bind<VoveSessionStartSignal>().ToSingleton().CrossContext();
    // This is the same command that ends the first-scene chain, but without Once, so a session
    // start can be requested again later.
    commands.Bind<VoveSessionStartSignal>().To<ShowSessionStartCommand>();
    injection.Bind<RequestAppShelfSignal>().ToSingleton().CrossContext();
    commands.Bind<RequestAppShelfSignal>().To<ShowAppShelfCommand>();
    injection.Bind<RequestRewardedAdsSignal>().ToSingleton().CrossContext();
    // Showing an ad and handling its result are two separate signals with a command each, so the
    // result can be dispatched later, when the ad has ended.
    commands.Bind<RequestRewardedAdsSignal>().To<ShowRewardedAdsCommand>();
    injection.Bind<RewardedAdResultSignal>().ToSingleton().CrossContext();
    commands.Bind<RewardedAdResultSignal>().To<RewardedAdResultHandlerCommand>();
    injection.Bind<RequestBannersSignal>().ToSingleton().CrossContext();
    commands.Bind<RequestBannersSignal>().To<ShowBannersCommand>();
    injection.Bind<RequestInterstitialSignal>().ToSingleton().CrossContext();
    // The command answers the request, while the end of the ad is announced on
    // InterstitialDoneSignal, bound further down. PublishingBridge listens there for its answer.
    commands.Bind<RequestInterstitialSignal>().To<ShowInterstitialCommand>();
    injection.Bind<IAudience>().To<VoveAudienceProvider>().ToSingleton().CrossContext();
    // This method ties no command to the restart signal or to the notices that follow it. They are
    // shared so that listeners anywhere can attach to the instance that is dispatched.
    injection.Bind<VoveRestartAppSignal>().ToSingleton().CrossContext();
    injection.Bind<RewardedAdReadySignal>().ToSingleton().CrossContext();
    injection.Bind<RewardedAdWillShowSignal>().ToSingleton().CrossContext();
    injection.Bind<RewardedAdClosedSignal>().ToSingleton().CrossContext();
    injection.Bind<BannerAdsShownSignal>().ToSingleton().CrossContext();
    injection.Bind<BannerAdsHiddenSignal>().ToSingleton().CrossContext();
    injection.Bind<BannerAdsWillDisplaySignal>().ToSingleton().CrossContext();
    injection.Bind<BannerAdsClosedSignal>().ToSingleton().CrossContext();
    injection.Bind<PauseGameMusicSignal>().ToSingleton().CrossContext();
    injection.Bind<InterstitialShownSignal>().ToSingleton().CrossContext();
    injection.Bind<InterstitialDoneSignal>().ToSingleton().CrossContext();
    injection.Bind<LocationLoadedSignal>().ToSingleton().CrossContext();
    injection.Bind<LocationShownSignal>().ToSingleton().CrossContext();
    injection.Bind<LocationClosedSignal>().ToSingleton().CrossContext();
    // There is no ToSingleton here, so each requester gets a popup handle of its own and does not
    // share its state with other popups.
    injection.Bind<IPopupHandle>().To<PopupHandle>().CrossContext();
    // The back-button service offers each press to the SDK's core services first.
    injection.Bind<ISdkBackKey>().To<SdkBackKeyBridge>().CrossContext();
}

} // namespace Vostrel
