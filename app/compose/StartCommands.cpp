/*
 * Runs the steps of application start-up as commands. LoadBindingsCommand adds the configured
 * bindings and fills the gaps with null providers, SetupVoveCommand starts the publishing core,
 * InitCommand prepares local services and connects to the server, and StartCommand starts the game
 * state and makes the main controller. Steps that wait on a promise retain themselves and are
 * released when it resolves, which lets the chain go on. A missing service or resource is mostly
 * logged and passed over, so that start-up continues.
 */
#include "app/compose/StartCommands.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/QvPlayerPrefs.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/GameRoot.h"
#include "framework/kernel/IocRoot.h"
#include "framework/kernel/MirlSettingsData.h"
#include "framework/scenes/BackButtonService.h"
#include "platform/ioc/RuntimeBindings.h"
#include "platform/json/JsonMapping.h"
#include "publishing/sdk/OptionalServices.h"

#include <limits>

namespace Vostrel {

// ---- LoadBindingsCommand ----

void LoadBindingsCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(gameDB)(mirlConfigModel)(injectionBinder);
}

void LoadBindingsCommand::Execute()
{
    CoreLogger::LogDebug(Tag, "Execute");
    if (!injectionBinder) {
        Engine::Debug::LogError("LoadBindingsCommand - no injection binder; no bindings loaded");
        return;
    }
    const std::vector<BindingData> bindings =
        mirlConfigModel ? mirlConfigModel->GetBindings() : std::vector<BindingData>{};
    // Each binding is loaded as its own one-element array, so one that fails is logged and the
    // rest are still tried.
    for (const BindingData& binding : bindings) {
        const std::string json = Platform::Json::ToJson(std::vector<BindingData>{binding});
        Platform::Ioc::RuntimeBindingResult result = Platform::Ioc::LoadRuntimeBindings(*injectionBinder, json);
        if (result.Ok()) {
            Engine::Debug::Log("BindingLoading - Successfully binded: " + binding.ToString());
            continue;
        }
        Engine::Debug::Log("BindingLoading - did not load binding: " + binding.ToString());
        // A failure without a binder error leaves only the log line above.
        if (result.HasBinderError())
            Engine::Debug::LogWarning(result.ErrorText());
    }
    // Must follow the loop, because HasBinding can tell which services configuration left out only
    // once its bindings are in.
    LoadNullBindings();
}

// Binds S for T as one instance visible across contexts, unless T already has a binding. It uses
// injectionBinder unchecked, so it may run only after Execute has tested it.
template <class T, class S> void LoadBindingsCommand::LoadNullProvider()
{
    if (injectionBinder->HasBinding<T>())
        return;
    Engine::Debug::Log("LoadBindingsCommand - no provider for " + Platform::Ioc::SimpleTypeName<T>() +
                       " loaded from mirl_config json bindings, loading null provider " +
                       Platform::Ioc::SimpleTypeName<S>());
    injectionBinder->Bind<T>().template To<S>().ToSingleton().CrossContext();
}

void LoadBindingsCommand::LoadNullBindings()
{
    Publishing::ForEachOptionalService([this]<class T, class S>() { LoadNullProvider<T, S>(); });
}

// ---- SetupVoveCommand ----

void SetupVoveCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameCommand::DeclareInjections(in);
    in(voveCoreInitializer);
}

void SetupVoveCommand::Execute()
{
    Logger().Log(Tag(), "Execute");
    if (!voveCoreInitializer) {
        Logger().LogError(Tag(), "no publishing core initializer; the start chain goes on without it");
        return;
    }
    Platform::Promise<> ready = voveCoreInitializer->Init();
    ready.Then(ReleaseCallback());
    Retain();
}

// ---- InitCommand ----

void InitCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameCommand::DeclareInjections(in);
    in(initDoneSignal)(gameDB)(modelSync)(socialSync)(socialService)(socialServiceEvents)(sceneManagerEvents);
    in(socialNetworkService)(notificationService)(generalParamsConfigModel)(configurationService)(injectionBinder);
}

bool InitCommand::ShowsDebugCanvas(const std::string& server, const std::string& serverDev, bool debugBuild,
                                   bool debugEnabled)
{
    // Two missing parameters would compare equal, so "N/A" never counts as a server. With both
    // missing, only a debug build with debugging enabled shows the canvas.
    static constexpr const char* Missing = "N/A";
    const bool sameServer = server != Missing && serverDev != Missing && server == serverDev;
    return sameServer || (debugBuild && debugEnabled);
}

void InitCommand::Execute()
{
    Logger().Log(Tag(), "Execute");
    CountLaunch();
    ShowDebugCanvas();
    InstallBackButton();
    if (notificationService)
        notificationService->Initialize();
    // Retained before either path below, because both end in Finish, which releases.
    Retain();
    if (!modelSync) {
        Logger().LogError(Tag(), "no model sync service; going on without a server connection");
        Finish();
        return;
    }
    // The command binder keeps the retained command alive; the promise only refers to it.
    std::weak_ptr<InitCommand> weak = std::static_pointer_cast<InitCommand>(shared_from_this());
    modelSync->TryConnectToServer().Then([weak]() {
        auto self = weak.lock();
        if (!self)
            return;
        // The social network starts only after the connection attempt resolves, and before the
        // init-done signal goes out.
        if (self->socialNetworkService)
            self->socialNetworkService->Init();
        self->Finish();
    });
}

void InitCommand::CountLaunch()
{
    // The count stops at the largest int rather than wrapping round.
    const int launches = QvPlayerPrefs::GetValue(TimesLaunchedKey, 0);
    QvPlayerPrefs::SetValue(TimesLaunchedKey, launches < std::numeric_limits<int>::max() ? launches + 1 : launches);
    // Saved at once, so a run that ends abruptly later is still counted.
    QvPlayerPrefs::Save();
}

void InitCommand::ShowDebugCanvas()
{
    const std::string server = configurationService ? configurationService->GetServerUrl() : "N/A";
    const std::string serverDev = configurationService ? configurationService->GetConfigParam("serverDev") : "N/A";
    if (!ShowsDebugCanvas(server, serverDev, Engine::Application::IsDebugBuild(),
                          MirlSettingsData::Instance().IsDebugEnabled()))
        return;
    auto canvas = Engine::Resources::Load<Engine::TemplateAsset>(DebugCanvasPath);
    if (!canvas) {
        Logger().LogError(Tag(), std::string("no resource ") + DebugCanvasPath + "; the debug canvas is not shown");
        return;
    }
    // Kept across scene loads, since the copy would otherwise go with the scene it was made in.
    if (Engine::SceneObject* copy = Engine::Instantiate(canvas))
        Engine::Runtime::Current().DontDestroyOnLoad(copy);
}

void InitCommand::InstallBackButton()
{
    GameApplication* app = GameApplication::Instance();
    IocRoot* root = app && app->ModuleContainer() ? app->ModuleContainer()->Get<IocRoot>() : nullptr;
    if (!root || !root->GameRoot() || !injectionBinder) {
        Logger().LogError(Tag(), "no GameRoot; the back-button service is not installed");
        return;
    }
    // The component belongs to GameRoot's scene object; the binding holds only a pointer to it and
    // must not be used once that object is gone.
    BackButtonService* service = root->GameRoot()->GetSceneObject()->AddComponent<BackButtonService>();
    injectionBinder->Bind<IBackButtonService>().ToValue(static_cast<IBackButtonService*>(service)).CrossContext();
}

void InitCommand::Finish()
{
    Engine::Debug::Log("InitCommand: MIRL Initialisation is done");
    // Dispatched while the command is still retained; the release comes last, so the chain moves
    // on only after the signal is sent.
    if (initDoneSignal)
        initDoneSignal->Dispatch();
    Release();
}

// ---- StartCommand ----

void StartCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(socialServiceEvents)(socialNetworkService)(socialSync)(generalDialog)(injectionBinder);
}

void StartCommand::Execute()
{
    if (_gameStateModel)
        _gameStateModel->StartGame();
    GameApplication* app = GameApplication::Instance();
    // The controller is placed under the application's transform, and a missing resource is logged
    // without stopping the command.
    auto controller = Engine::Resources::Load<Engine::TemplateAsset>(MainControllerPath);
    if (!controller)
        Engine::Debug::LogError(std::string("StartCommand - no resource ") + MainControllerPath +
                                "; the main controller is not made");
    else if (app)
        Engine::Instantiate(controller, &app->GetTransform());
    // The service is looked up among the live objects rather than injected, and bound here under
    // its concrete type, beside the interface binding that InitCommand makes.
    if (BackButtonService* service = Engine::FindObjectOfType<BackButtonService>(); service && injectionBinder)
        injectionBinder->Bind<BackButtonService>().ToValue(service).CrossContext();
}

// ---- InitDoneCommand ----

void InitDoneCommand::Execute()
{
    // Raises a flag on the application; without an application there is nothing to mark.
    if (GameApplication* app = GameApplication::Instance())
        app->SetIocServicesInitDone(true);
}

} // namespace Vostrel
