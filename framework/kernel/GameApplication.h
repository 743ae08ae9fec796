#pragma once

// The one application object of the running game: a component that survives scene loads and that
// the rest of the framework reaches through GameApplication::Instance(). It is the kernel's frame
// dispatcher, routine factory and task factory; it owns the service resolver, the module
// container, the application events and the framework configuration, and it runs the start-up.
//
// Start-up (Init): ten groups of tasks on a task queue of the object, one after the other:
// create the resolver and container, hand the object's service components to the resolver,
// resolve the configuration, modality, back-button and dialog services, read the logger
// configuration, initialise the modules of stages below 0, resolve the asset and scene managers,
// initialise the modules of stage 0, then of stages 1 and above, read the logger configuration
// again, and mark the start-up done. Then the modules start, the IoC services are waited for and
// InitDone is raised. A service whose resolution finds no provider keeps its working initial
// service. Past `initTimeout` seconds the start-up warns once a frame and goes on.
//
// Framework configurations are JSON text resources "Config/<id>" in four folders, most specific
// first: "<Platform>/LocalFramework", "LocalFramework", "<Platform>/Framework", "Framework".
// They are merged top level only (the most specific wins) and cached for the run.
// Messages go to the logger module GameApplication. Main thread only.

#include "engine/resources/Resources.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/DataElement.h"
#include "framework/core/Event.h"
#include "framework/core/TaskFactory.h"
#include "framework/core/TaskQueue.h"
#include "framework/kernel/KernelServices.h"
#include "framework/kernel/ModuleContainer.h"
#include "framework/kernel/ServiceResolver.h"

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

// The six application life-cycle events, relayed.
class IApplicationEvents {
public:
    virtual ~IApplicationEvents() = default;
    virtual Event<>& GainedFocus() = 0;
    virtual Event<>& LostFocus() = 0;
    virtual Event<>& Paused() = 0;
    // Seconds the pause lasted.
    virtual Event<float>& Resumed() = 0;
    virtual Event<>& Quit() = 0;
    // The build index of the loaded scene.
    virtual Event<int>& LevelLoaded() = 0;
};

// A closing sequence of a scene: each call makes a new routine.
class ISceneExit {
public:
    virtual ~ISceneExit() = default;
    virtual RoutineFactory ExitSequence() = 0;
};

// What a scene offers the scene manager; the application object answers as a scene that is
// always ready to unload.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual std::string SceneName() const = 0;
    virtual IDispatcher* Dispatcher() = 0;
    virtual bool AddExit(ISceneExit* exit) = 0;
    virtual void PrepareToUnload() = 0;
    virtual bool ReadyToUnload() const = 0;
    virtual void OnSceneClosing() = 0;
    virtual ITaskFactory* TaskFactory() = 0;
    virtual ICoroutineFactory* CoroutineFactory() = 0;
};

class IGameApplication {
public:
    virtual ~IGameApplication() = default;
    virtual IAssetManager* AssetManager() const = 0;
    virtual ILocalNotificationServices* NotificationServices() const = 0;
    virtual ISceneManager* SceneManager() const = 0;
    virtual IGeneralDialogService* GeneralDialog() const = 0;
    virtual IBackButtonService* BackButtonService() const = 0;
    virtual ITaskFactory* TaskFactory() = 0;
    virtual IModalityManager* ModalityManager() const = 0;
    virtual IApplicationEvents& ApplicationEvents() = 0;
    virtual IConfigurationService* Configuration() const = 0;
    virtual IDispatcher* Dispatcher() = 0;
    virtual Vostrel::ServiceResolver* ServiceResolver() const = 0;
    virtual Vostrel::ModuleContainer* ModuleContainer() const = 0;
    virtual ICoroutineFactory* CoroutineFactory() = 0;
    virtual bool IocServicesInitDone() const = 0;
    virtual void SetIocServicesInitDone(bool done) = 0;
    virtual const Vostrel::PopupResultHandler& PopupResultHandler() = 0;
};

class GameApplication : public Vostrel::TaskFactory, public IGameApplication, public ISceneController {
public:
    // The class names of the services the object starts with (see ServiceDefaults).
    static constexpr const char* SceneManagerClass = "KestroSceneManager";
    static constexpr const char* AssetManagerClass = "KestroAssetManager";
    static constexpr const char* BackButtonClass = "NullBackButtonService";
    static constexpr const char* GeneralDialogClass = "NullGeneralDialogService";
    static constexpr const char* ModalityManagerClass = "NullModalityManager";
    static constexpr const char* NotificationsClass = "NullNotifications";

    GameApplication();
    ~GameApplication() override;

    // The application object once a start-up has begun (or CreateOrGet found one); null before.
    // Until the start-up's tasks are done every read warns of early access.
    static GameApplication* Instance();
    // Finds the application object in the loaded scenes, or makes one from the framework
    // resource "Vostrel_Application" (or with defaults when there is none).
    static GameApplication* CreateOrGet();
    // Makes the object and runs the whole start-up inside the call; null when not allowed.
    static GameApplication* CreateInstanceSync();
    static Event<>& InitDone();

    // The staged start-up. With `block` the whole queue runs in the first step and InitDone is
    // not raised.
    Engine::Routine Init(bool block);
    void CreateModuleContainer();
    void CreateServiceResolver();
    // Ends on the first frame at which IocServicesInitDone is true.
    Engine::Routine WaitForIocServiceProviderInit();

    // ---- configuration ----
    static Data::DataElementPtr GetConfiguration(std::string_view id);
    // A JSON document merged over the shipped ones of the configuration for the rest of the run:
    // its keys win, a later document's over an earlier one's. A command-line option of the game
    // gives one ("--server"). Cleared by ResetStatics.
    static void AddConfiguration(std::string_view id, std::string jsonText);
    void LoadLoggerConfig();
    static std::vector<std::string> FrameworkFolders();
    template <class T> static std::shared_ptr<T> LoadFrameworkResource(std::string_view name);
    // The same with the load of one path given.
    static std::shared_ptr<void>
    LoadFrameworkResource(std::string_view name, const std::function<std::shared_ptr<void>(const std::string&)>& load);
    template <class T> static std::vector<std::shared_ptr<T>> LoadCascadingFrameworkResource(std::string_view name);
    void InitSceneManager();
    const Vostrel::PopupHandleReceiver& PopupHandleReceiver();

    // ---- IGameApplication ----
    IAssetManager* AssetManager() const override { return _assetManager; }
    ILocalNotificationServices* NotificationServices() const override { return _notificationServices.get(); }
    ISceneManager* SceneManager() const override { return _sceneManager; }
    IGeneralDialogService* GeneralDialog() const override { return _generalDialogService; }
    IBackButtonService* BackButtonService() const override { return _backButtonService; }
    ITaskFactory* TaskFactory() override { return this; }
    IModalityManager* ModalityManager() const override { return _modalityManager; }
    IApplicationEvents& ApplicationEvents() override { return *_applicationEvents; }
    IConfigurationService* Configuration() const override { return _configurationService; }
    IDispatcher* Dispatcher() override { return this; }
    Vostrel::ServiceResolver* ServiceResolver() const override { return _serviceResolver.get(); }
    Vostrel::ModuleContainer* ModuleContainer() const override { return _gameModules.get(); }
    ICoroutineFactory* CoroutineFactory() override { return this; }
    bool IocServicesInitDone() const override { return _iocServicesInitDone; }
    void SetIocServicesInitDone(bool done) override { _iocServicesInitDone = done; }
    const Vostrel::PopupResultHandler& PopupResultHandler() override;

    // ---- ISceneController ----
    std::string SceneName() const override { return "<Unknown>"; }
    bool AddExit(ISceneExit*) override { return false; }
    void PrepareToUnload() override {}
    bool ReadyToUnload() const override { return true; }
    void OnSceneClosing() override {}

    // The application object's own events.
    Event<>& GainedFocus() { return m_gainedFocus; }
    Event<>& LostFocus() { return m_lostFocus; }
    Event<>& Paused() { return m_paused; }
    Event<float>& Resumed() { return m_resumed; }
    Event<>& Quit() { return m_quit; }
    Event<int>& LevelLoaded() { return m_levelLoaded; }

    // Set on the application's template.
    float initTimeout = 20;
    bool AllowSynchronousCreation = true;
    std::string synchronousCreationFallbackScene;
    int targetFrameRate = 30;

    static constexpr const char* s_frameworkResourcePath = "Framework";
    static constexpr const char* s_applicationResourceName = "Vostrel_Application";
    static constexpr const char* s_defaultConfigName = "gameConfig";

    // Back to the state of a fresh process: no instance, no cached configuration, no InitDone
    // handlers. For a fresh runtime in tests and tools.
    static void ResetStatics();

    // Engine hooks.
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnLevelWasLoaded(int buildIndex) override;

private:
    class ApplicaitonEvents;
    class ConfigurationServiceAdaptor;

    static Engine::Routine InitRoutine(Engine::Ref<GameApplication> self, bool block);
    static Engine::Routine WaitForIocRoutine(Engine::Ref<GameApplication> self);
    void EnqueueStartupTasks(bool block);
    template <class T> void EnqueueServiceResolution(T*& field, bool block);
    void EnqueueInitModules(int fromStage, int toStage, bool block);
    std::shared_ptr<IService> MakeInitial(const char* className) const;

    // Initial services, kept for the run; the fields below point at them until resolution
    // finds providers.
    std::vector<std::shared_ptr<IService>> m_initialServices;
    IAssetManager* _assetManager = nullptr;
    std::shared_ptr<ILocalNotificationServices> _notificationServices;
    ISceneManager* _sceneManager = nullptr;
    IGeneralDialogService* _generalDialogService = nullptr;
    IBackButtonService* _backButtonService = nullptr;
    IModalityManager* _modalityManager = nullptr;
    std::unique_ptr<IApplicationEvents> _applicationEvents;
    std::unique_ptr<IConfigurationService> m_configurationAdaptor;
    IConfigurationService* _configurationService = nullptr;
    std::unique_ptr<Vostrel::ServiceResolver> _serviceResolver;
    ITaskQueue* _taskQueue = nullptr;

    Event<> m_gainedFocus;
    Event<> m_lostFocus;
    Event<> m_paused;
    Event<float> m_resumed;
    Event<> m_quit;
    Event<int> m_levelLoaded;
    float _pauseStart = 0;

    std::unique_ptr<Vostrel::ModuleContainer> _gameModules;
    bool _iocServicesInitDone = false;
    bool m_startupTasksDone = false;
    float m_initStartTime = 0;
    Vostrel::PopupResultHandler m_popupResultHandler;
    Vostrel::PopupHandleReceiver m_popupHandleReceiver;
};

template <class T> std::shared_ptr<T> GameApplication::LoadFrameworkResource(std::string_view name)
{
    return std::static_pointer_cast<T>(LoadFrameworkResource(
        name, [](const std::string& path) -> std::shared_ptr<void> { return Engine::Resources::Load<T>(path); }));
}

template <class T>
std::vector<std::shared_ptr<T>> GameApplication::LoadCascadingFrameworkResource(std::string_view name)
{
    std::vector<std::shared_ptr<T>> found;
    for (const std::string& folder : FrameworkFolders())
        if (auto resource = Engine::Resources::Load<T>(folder + "/" + std::string(name)))
            found.push_back(std::move(resource));
    return found;
}

} // namespace Vostrel
