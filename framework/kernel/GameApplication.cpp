/*
 * Runs the life of the application kernel. The constructor sets up initial services; start-up then
 * queues tasks that look for the final services, initialize the modules in stages and set the
 * logger thresholds, after which the modules are started. Start-up either blocks until the queue
 * is drained or runs as a routine that polls between yields. Process-wide state holds the
 * instance, the start-up flags and the configuration cache, and engine callbacks are passed on as
 * events.
 */
#include "framework/kernel/GameApplication.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/DataTree.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/ServerLoggerProvider.h"
#include "framework/kernel/MirlSettingsData.h"
#include "framework/kernel/ServiceDefaults.h"
#include "platform/ioc/TypeName.h"

namespace Vostrel {
namespace {

// Shared by the static functions and independent of the life of a GameApplication. A member added
// here also needs a line in ResetStatics, or its value survives the reset.
struct Statics {
    bool earlyAccess = true;
    bool initInProgress = false;
    Event<> initDone;
    Engine::Ref<GameApplication> instance;
    std::map<std::string, Data::DataElementPtr, std::less<>> config;
    // Documents added over the shipped ones, by configuration key, newest last.
    std::map<std::string, std::vector<std::string>, std::less<>> added;
};

Statics& State()
{
    static Statics statics;
    return statics;
}

int Module() { return LoggerModules::GameApplication(); }

std::string ClassNameOf(const void* object, const std::type_info& type)
{
    return object ? Engine::TypeRegistry::Instance().NameOf(type) : std::string("null");
}

// Fires an event; a handler that throws is logged and the caller goes on.
template <class... Args> void FireSafely(const Event<Args...>& event, const char* name, Args... args)
{
    try {
        event.Fire(args...);
    } catch (...) {
        CoreLogger::LogError(Module(), std::string("a handler of ") + name +
                                           " failed: " + Engine::Debug::DescribeCurrentException());
    }
}

const Engine::TypeRegistrar<GameApplication, Engine::Component, IGameApplication, ISceneController>
    s_type("GameApplication", [](Engine::TypeBuilder<GameApplication>& t) {
        t.Field("initTimeout", &GameApplication::initTimeout)
            .Field("AllowSynchronousCreation", &GameApplication::AllowSynchronousCreation)
            .Field("synchronousCreationFallbackScene", &GameApplication::synchronousCreationFallbackScene)
            .Field("targetFrameRate", &GameApplication::targetFrameRate);
    });

// Layers below the kernel read the configuration through these.
const bool s_readers = [] {
    // The constant exists to run this lambda during static initialization; its value means
    // nothing.
    ServerLoggerProvider::SetConfigurationReader(&GameApplication::GetConfiguration);
    return true;
}();

} // namespace

// Relays the application's events to a second set handed out as IApplicationEvents. The
// subscriptions capture this relay, so it has to live as long as the application can fire; the
// application owns it in _applicationEvents.
class GameApplication::ApplicaitonEvents : public IApplicationEvents {
public:
    explicit ApplicaitonEvents(GameApplication& app)
    {
        app.GainedFocus().Subscribe([this]() { m_gainedFocus.Fire(); });
        app.LostFocus().Subscribe([this]() { m_lostFocus.Fire(); });
        app.Paused().Subscribe([this]() { m_paused.Fire(); });
        app.Resumed().Subscribe([this](float seconds) { m_resumed.Fire(seconds); });
        app.Quit().Subscribe([this]() { m_quit.Fire(); });
        app.LevelLoaded().Subscribe([this](int buildIndex) { m_levelLoaded.Fire(buildIndex); });
    }
    Event<>& GainedFocus() override { return m_gainedFocus; }
    Event<>& LostFocus() override { return m_lostFocus; }
    Event<>& Paused() override { return m_paused; }
    Event<float>& Resumed() override { return m_resumed; }
    Event<>& Quit() override { return m_quit; }
    Event<int>& LevelLoaded() override { return m_levelLoaded; }

private:
    Event<> m_gainedFocus;
    Event<> m_lostFocus;
    Event<> m_paused;
    Event<float> m_resumed;
    Event<> m_quit;
    Event<int> m_levelLoaded;
};

// Offers the static lookup as a service, so clients that resolve IConfigurationService share one
// cache with direct callers of GetConfiguration.
class GameApplication::ConfigurationServiceAdaptor : public IConfigurationService {
public:
    Data::DataElementPtr GetConfiguration(std::string_view id) override
    {
        return GameApplication::GetConfiguration(id);
    }
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
};

GameApplication::GameApplication()
{
    // Taking a raw pointer from a temporary shared_ptr works here because MakeInitial keeps an
    // owning reference in m_initialServices. A default that cannot be made, or is of another type,
    // leaves the field null.
    _assetManager = std::dynamic_pointer_cast<IAssetManager>(MakeInitial(AssetManagerClass)).get();
    _notificationServices = std::dynamic_pointer_cast<ILocalNotificationServices>(MakeInitial(NotificationsClass));
    _sceneManager = std::dynamic_pointer_cast<ISceneManager>(MakeInitial(SceneManagerClass)).get();
    _generalDialogService = std::dynamic_pointer_cast<IGeneralDialogService>(MakeInitial(GeneralDialogClass)).get();
    _backButtonService = std::dynamic_pointer_cast<IBackButtonService>(MakeInitial(BackButtonClass)).get();
    _modalityManager = std::dynamic_pointer_cast<IModalityManager>(MakeInitial(ModalityManagerClass)).get();
    // The adaptor is the initial configuration service. It stays owned here even if start-up later
    // points _configurationService at another provider.
    m_configurationAdaptor = std::make_unique<ConfigurationServiceAdaptor>();
    _configurationService = m_configurationAdaptor.get();
    CreateServiceResolver();
    _applicationEvents = std::make_unique<ApplicaitonEvents>(*this);
}

GameApplication::~GameApplication() = default;

std::shared_ptr<IService> GameApplication::MakeInitial(const char* className) const
{
    // The method is const, but the factory takes a mutable application and the list below grows,
    // hence the cast.
    auto* self = const_cast<GameApplication*>(this);
    std::shared_ptr<IService> service = ServiceDefaults::Make<IService>(className, *self);
    // This reference keeps the service alive once the constructor has reduced its own to a raw
    // pointer.
    if (service)
        self->m_initialServices.push_back(service);
    return service;
}

// ---- statics ----

GameApplication* GameApplication::Instance()
{
    Statics& state = State();
    // The warning does not block the access: the pointer is returned as it stands and can be null
    // before start-up has recorded the instance.
    if (state.earlyAccess)
        CoreLogger::LogWarning(Module(), "early access to application singleton - consider revising!");
    return state.instance.Get();
}

Event<>& GameApplication::InitDone() { return State().initDone; }

void GameApplication::ResetStatics()
{
    // Goes back to the state before the first start-up. InitDone subscribers and documents given
    // to AddConfiguration are dropped as well, so they must be registered again.
    Statics& state = State();
    state.earlyAccess = true;
    state.initInProgress = false;
    state.initDone.Clear();
    state.instance.Reset();
    state.config.clear();
    state.added.clear();
}

GameApplication* GameApplication::CreateOrGet()
{
    Statics& state = State();
    GameApplication* existing = Engine::FindObjectOfType<GameApplication>();
    // Becomes null when the scene holds no application. An object made further down is not
    // recorded here; InitRoutine does that when start-up begins.
    state.instance = existing;
    if (existing) {
        CoreLogger::LogDebug(Module(), "an instance of GameApplication has miraculously appeared...");
        return existing;
    }
    GameApplication* made = nullptr;
    // There are three outcomes: no template gives a bare object with default values, a template
    // without the component gets one added, and a failed instantiation leaves the result null.
    auto templ = LoadFrameworkResource<Engine::TemplateAsset>(s_applicationResourceName);
    if (!templ) {
        Engine::Debug::LogError(std::string("Unable to load ") + s_applicationResourceName +
                                ".prefab - creating object with defaults");
        made = Engine::SceneObject::Create()->AddComponent<GameApplication>();
    } else if (Engine::SceneObject* object = Engine::Instantiate(templ)) {
        made = object->GetComponent<GameApplication>();
        if (!made) {
            Engine::Debug::LogError(std::string(s_applicationResourceName) +
                                    " has no GameApplication component - adding one with defaults");
            made = object->AddComponent<GameApplication>();
        }
    }
    // The object has to survive scene changes, because it owns the services and modules. Without a
    // runtime the step is skipped.
    if (made && Engine::Runtime::Exists())
        Engine::Runtime::Current().DontDestroyOnLoad(made->GetSceneObject());
    return made;
}

GameApplication* GameApplication::CreateInstanceSync()
{
    Statics& state = State();
    // An instance that is already recorded is returned even while its start-up is still running,
    // so the caller cannot take its services as resolved.
    if (GameApplication* current = state.instance.Get()) {
        CoreLogger::LogError(Module(), "calling GameApplication sync init while in async init - this is a serious "
                                       "error, unless in a special debug mode!!");
        return current;
    }
    CoreLogger::LogDebug(Module(), "creating GameApplication instance synchronously");
    GameApplication* app = CreateOrGet();
    if (!app) {
        CoreLogger::LogCritical(Module(), "unable to obtain kernel instance!");
        return nullptr;
    }
    if (app->AllowSynchronousCreation) {
        try {
            // In blocking mode the routine ends without yielding, so RunToEnd completes within
            // this call. An exception is logged and the application is still returned, which means
            // a non-null result does not prove that start-up succeeded.
            Engine::Routine init = app->Init(true);
            init.RunToEnd();
        } catch (...) {
            CoreLogger::LogError(Module(), "synchronous start-up failed: " + Engine::Debug::DescribeCurrentException());
        }
        return app;
    }
    // The object made above is destroyed and the caller gets null, so it has to cope with having
    // no kernel.
    if (!app->synchronousCreationFallbackScene.empty()) {
        CoreLogger::LogDebug(Module(), "synchronous creation not allowed in this game - reverting to scene " +
                                           app->synchronousCreationFallbackScene);
        Engine::Object::Destroy(app->GetSceneObject());
        return nullptr;
    }
    CoreLogger::LogCritical(Module(), "synchrnous creation not allowed in this Game!!!");
    return nullptr;
}

// ---- creation ----

void GameApplication::CreateServiceResolver()
{
    // Called by the constructor and again by the first start-up task; the second call must keep
    // the resolver, since the module container holds a raw pointer to it.
    if (_serviceResolver)
        return;
    auto resolver = std::make_unique<Vostrel::ServiceResolver>(this, Module());
    resolver->AddServices({ServiceType::Of<ISceneManager>(), ServiceType::Of<IAssetManager>(),
                           ServiceType::Of<ILocalNotificationServices>(), ServiceType::Of<IGeneralDialogService>(),
                           ServiceType::Of<IConfigurationService>(), ServiceType::Of<IModalityManager>(),
                           ServiceType::Of<IRealtimeMultiplayerService>(), ServiceType::Of<IBackButtonService>()});
    // Five of the eight types get a default factory here. Notifications, configuration and
    // realtime multiplayer depend on providers added later. A missing factory is just noted, and
    // the resolver is still made.
    for (const char* className :
         {SceneManagerClass, AssetManagerClass, BackButtonClass, GeneralDialogClass, ModalityManagerClass})
        if (!ServiceDefaults::AddFactory(className, *resolver, *this))
            CoreLogger::LogNotice(Module(), std::string("no provider factory for ") + className + " in this build");
    _serviceResolver = std::move(resolver);
}

void GameApplication::CreateModuleContainer()
{
    // Awake and the first start-up task both call this, and the container made first is kept. It
    // takes the resolver's raw pointer, so CreateServiceResolver has to come before it.
    if (_gameModules)
        return;
    _gameModules = std::make_unique<Vostrel::ModuleContainer>(this, _serviceResolver.get());
}

void GameApplication::Awake()
{
    Vostrel::TaskFactory::Awake();
    StartDispatchLoop();
    LoggerModules::Register();
    const bool debugBuild = Engine::Application::IsDebugBuild();
    Engine::Debug::Log(std::string("Setting Mirl logging mode : Is logging enabled - ") +
                       (debugBuild ? "True" : "False"));
    // Set after the line above, so that the logging mode can still be reported before a release
    // build raises the filter to warnings.
    Engine::Debug::SetFilterLogType(debugBuild ? Engine::LogType::Log : Engine::LogType::Warning);
    // The framework switches turn the module logger on or off.
    MirlSettingsData::Instance();
    // The provider can be called after this object is gone, so it holds a Ref, which then yields
    // null, and not a bare this pointer.
    Engine::Ref<GameApplication> self(this);
    ApplicationTaskFactory::SetProvider([self]() -> ITaskFactory* { return self.Get(); });
    CreateModuleContainer();
}

// ---- start-up ----

Engine::Routine GameApplication::Init(bool block) { return InitRoutine(Engine::Ref<GameApplication>(this), block); }

// Works on a Ref, not on this, because the object can be destroyed while the routine is suspended.
// The polling loop therefore fetches the pointer anew on each pass and ends quietly when it is
// null.
Engine::Routine GameApplication::InitRoutine(Engine::Ref<GameApplication> self, bool block)
{
    GameApplication* app = self.Get();
    if (!app)
        co_return;
    Statics& state = State();
    // The last start-up task clears this flag, so a second call is refused for as long as tasks
    // are outstanding.
    if (state.initInProgress) {
        CoreLogger::LogError(Module(), "attempt to initialize kernel while already doing so!");
        co_return;
    }
    Engine::Application::SetTargetFrameRate(app->targetFrameRate);
    // Recorded before any task runs, so code called from the tasks can already reach the
    // application through Instance(), though with the early-access warning.
    state.instance = self;
    state.initInProgress = true;

    TaskQueue* queue = app->GetComponent<TaskQueue>();
    if (!queue)
        queue = app->GetSceneObject()->AddComponent<TaskQueue>();
    app->_taskQueue = queue;
    // Inactive while the tasks are added, so that the whole order stands and the start time is set
    // before the first one runs.
    queue->SetActive(false);
    app->EnqueueStartupTasks(block);
    app->m_initStartTime = Engine::Time::GameTime();
    queue->SetActive(true);

    if (block) {
        // The blocking path drains the queue here and starts the modules at once. It returns
        // without waiting for the IoC services and without firing InitDone, so blocking callers
        // must rely on the return itself.
        queue->HandleAll();
        if (app->_gameModules)
            app->_gameModules->Start();
        co_return;
    }

    while (true) {
        app = self.Get();
        if (!app)
            co_return;
        // The timeout warns but does not end the wait, and the warning repeats on each pass. With
        // a start time of 5 and a timeout of 10, passes later than 15 warn until the tasks are
        // done.
        if (Engine::Time::GameTime() - app->m_initStartTime > app->initTimeout)
            CoreLogger::LogWarning(Module(), "timeout in creating GameApplication object");
        if (app->m_startupTasksDone)
            break;
        co_yield nullptr;
    }
    if (app->_gameModules)
        app->_gameModules->Start();
    // InitDone comes last: the modules have been started by now, and this wait holds the event
    // back until _iocServicesInitDone is set.
    Engine::RoutineHandle waiting =
        app->StartRoutine(app->WaitForIocServiceProviderInit(), "WaitForIocServiceProviderInit");
    co_yield waiting;
    FireSafely(state.initDone, "InitDone");
    CoreLogger::LogDebug(Module(), "GameApplication succesfully finished Init!");
}

Engine::Routine GameApplication::WaitForIocServiceProviderInit()
{
    return WaitForIocRoutine(Engine::Ref<GameApplication>(this));
}

Engine::Routine GameApplication::WaitForIocRoutine(Engine::Ref<GameApplication> self)
{
    // A destroyed application ends the loop too, so the wait cannot go on without an owner.
    while (self && !self->_iocServicesInitDone)
        co_yield nullptr;
}

// The order of the queue carries the dependencies. Resolver and container come first, then the
// providers, then the services. Logger thresholds need the configuration service, negative module
// stages run before the asset and scene managers are resolved, and the other stages run after
// them. Moving a task changes what the later ones can rely on.
void GameApplication::EnqueueStartupTasks(bool block)
{
    Engine::Ref<GameApplication> self(this);
    auto create = _taskQueue->Enqueue(std::function<void()>([self]() {
                                          if (GameApplication* app = self.Get()) {
                                              app->CreateServiceResolver();
                                              app->CreateModuleContainer();
                                          }
                                      }),
                                      "Create Resolvers");
    // Subscribing after Enqueue misses nothing, because the queue is still inactive.
    create->Done().Subscribe([](TaskEnding ending) {
        CoreLogger::LogDebug(Module(),
                             std::string("done creating module containers: ") + TaskEndingExtensions::Name(ending));
    });

    auto providers = _taskQueue->Enqueue(std::function<void()>([self]() {
                                             GameApplication* app = self.Get();
                                             if (!app)
                                                 return;
                                             std::vector<IService*> services =
                                                 app->GetSceneObject()->GetComponentsInChildren<IService>();
                                             // Has to precede the lookups below, so that the
                                             // resolver knows the providers placed under this
                                             // object when it is asked.
                                             app->_serviceResolver->AddProviders(services);
                                         }),
                                         "Add Service Providers to Service Resolver");
    providers->Done().Subscribe([](TaskEnding ending) {
        CoreLogger::LogDebug(Module(),
                             std::string("done finding service providers: ") + TaskEndingExtensions::Name(ending));
    });

    EnqueueServiceResolution(_configurationService, block);
    EnqueueServiceResolution(_modalityManager, block);
    EnqueueServiceResolution(_backButtonService, block);
    EnqueueServiceResolution(_generalDialogService, block);
    _taskQueue->Enqueue(std::function<void()>([self]() {
                            if (GameApplication* app = self.Get())
                                app->LoadLoggerConfig();
                        }),
                        "");
    // Splits the stages into three groups around the managers. A module at stage -5 is initialized
    // here, one at 0 after the scene manager is resolved, and one at 3 in the last group.
    EnqueueInitModules(INT_MIN, -1, block);
    EnqueueServiceResolution(_assetManager, block);
    EnqueueServiceResolution(_sceneManager, block);
    EnqueueInitModules(0, 0, block);
    EnqueueInitModules(1, INT_MAX, block);
    // Applied a second time because thresholds are set for the logger modules known at the time of
    // the call, and the stages above can add modules or configuration documents.
    _taskQueue->Enqueue(std::function<void()>([self]() {
                            if (GameApplication* app = self.Get())
                                app->LoadLoggerConfig();
                        }),
                        "");
    // Must stay the last task. It ends the early-access warnings and allows a new start-up, even
    // if the application is gone, and m_startupTasksDone releases the loop in InitRoutine.
    _taskQueue->Enqueue(std::function<void()>([self]() {
                            Statics& state = State();
                            state.earlyAccess = false;
                            state.initInProgress = false;
                            if (GameApplication* app = self.Get())
                                app->m_startupTasksDone = true;
                        }),
                        "");
}

// Replaces a field's initial service with the one the resolver finds, and keeps the initial one
// when nothing is found. Blocking mode asks directly; otherwise a callback delivers the service
// and a polling task watches for it.
template <class T> void GameApplication::EnqueueServiceResolution(T*& field, bool block)
{
    Engine::Ref<GameApplication> self(this);
    // Points into the application object, so the tasks check self before writing through it.
    T** target = &field;
    if (block) {
        _taskQueue->Enqueue(std::function<void()>([self, target]() {
                                if (GameApplication* app = self.Get())
                                    if (T* service = app->_serviceResolver->template Get<T>())
                                        *target = service;
                            }),
                            "");
        return;
    }
    const std::string name = Platform::Ioc::SimpleTypeName<T>();
    // The request, its callback and the polling task all run after this function has returned, so
    // they share the flag on the heap.
    auto found = std::make_shared<bool>(false);
    // Still reads "null" in the log when no provider was found, although the field then holds its
    // initial service.
    auto providerName = std::make_shared<std::string>("null");
    _taskQueue->Enqueue(std::function<void()>([self, target, found, providerName]() {
                            GameApplication* app = self.Get();
                            if (!app) {
                                *found = true;
                                return;
                            }
                            // The callback sets the flag with or without a service, because the
                            // polling task would otherwise never finish.
                            app->_serviceResolver->template Get<T>(std::function<void(TaskEnding, T*)>(
                                [self, target, found, providerName](TaskEnding, T* service) {
                                    // Without a provider the working initial service stays.
                                    if (service && self) {
                                        *target = service;
                                        *providerName = ClassNameOf(service, typeid(*service));
                                    }
                                    *found = true;
                                }));
                        }),
                        "");
    auto polling = _taskQueue->Parallelize([found]() { return *found; }, 0.0f, "find service " + name);
    polling->Done().Subscribe([name, providerName](TaskEnding ending) {
        CoreLogger::LogDebug(Module(), "done preparing service " + name + ": " + TaskEndingExtensions::Name(ending) +
                                           "; provider is: " + *providerName);
    });
}

// Both bounds count as inclusive: the callers pass ranges ending at -1, from 0 to 0 and starting
// at 1, which cover each stage once.
void GameApplication::EnqueueInitModules(int fromStage, int toStage, bool block)
{
    Engine::Ref<GameApplication> self(this);
    if (block) {
        _taskQueue->Enqueue(std::function<void()>([self, fromStage, toStage]() {
                                if (GameApplication* app = self.Get())
                                    app->_gameModules->Init(fromStage, toStage);
                            }),
                            "");
        return;
    }
    // Set by the container's callback, or at once when the application is gone, so that the
    // polling task below can end in both cases.
    auto done = std::make_shared<bool>(false);
    _taskQueue->Enqueue(std::function<void()>([self, fromStage, toStage, done]() {
                            GameApplication* app = self.Get();
                            if (!app) {
                                *done = true;
                                return;
                            }
                            app->_gameModules->Init(fromStage, toStage, [done]() { *done = true; });
                        }),
                        "");
    _taskQueue->Parallelize([done]() { return *done; }, 0.0f, "");
}

// ---- configuration ----

std::vector<std::string> GameApplication::FrameworkFolders()
{
    const std::string platform = Engine::Application::PlatformName();
    const std::string folder = s_frameworkResourcePath;
    // Most specific first. For a platform "P" and a folder "F" the list is "P/LocalF", "LocalF",
    // "P/F", "F": local folders win over shared ones, and within each pair the platform's own
    // comes first.
    return {platform + "/Local" + folder, "Local" + folder, platform + "/" + folder, folder};
}

std::shared_ptr<void>
GameApplication::LoadFrameworkResource(std::string_view name,
                                       const std::function<std::shared_ptr<void>(const std::string&)>& load)
{
    // The first folder that has the resource ends the search, so a local copy hides the shared one
    // completely. Configurations are different: GetConfiguration merges the documents it finds.
    const std::vector<std::string> folders = FrameworkFolders();
    for (size_t i = 0; i < folders.size(); ++i) {
        if (auto resource = load(folders[i] + "/" + std::string(name)))
            return resource;
        if (i + 1 < folders.size())
            CoreLogger::LogInfo(LoggerModules::GameApplication(), "resource " + std::string(name) + " not found in " +
                                                                      folders[i] + ", looking in " + folders[i + 1] +
                                                                      "...");
    }
    CoreLogger::LogWarning(LoggerModules::GameApplication(),
                           "resource " + std::string(name) + " not found in framework paths!");
    return nullptr;
}

Data::DataElementPtr GameApplication::GetConfiguration(std::string_view id)
{
    // An empty id and the default name lead to the same key, and so to one cache entry.
    const std::string key = "Config/" + std::string(id.empty() ? std::string_view(s_defaultConfigName) : id);
    Statics& state = State();
    if (auto cached = state.config.find(key); cached != state.config.end())
        return cached->second;
    // Most specific first: the added documents, newest first, then the shipped ones.
    std::vector<std::string> texts;
    if (auto added = state.added.find(key); added != state.added.end())
        texts.assign(added->second.rbegin(), added->second.rend());
    for (const auto& text : LoadCascadingFrameworkResource<Engine::TextAsset>(key))
        texts.push_back(text->Text());
    Data::DataElementPtr merged;
    // The first document that parses is the base, and the others are merged into it in order. With
    // A added before B and one shipped document S, B is the base, then A and S follow. A document
    // that fails to parse is skipped, and the rest still count.
    for (const std::string& text : texts) {
        try {
            Data::DataElementPtr element = Data::DataElement::Parse(text);
            if (!merged)
                merged = element;
            else if (element)
                merged->Merge(element);
        } catch (const std::exception& e) {
            CoreLogger::LogError(Module(), "configuration " + key + " is no valid JSON and is left out: " + e.what());
        }
    }
    // The null result is not cached, so a configuration that is absent now is searched for again
    // on the next request.
    if (!merged)
        return Data::DataElement::Null();
    // The cache and the callers share this one element, so a change made through a returned
    // pointer shows up in later reads.
    state.config[key] = merged;
    return merged;
}

void GameApplication::AddConfiguration(std::string_view id, std::string jsonText)
{
    const std::string key = "Config/" + std::string(id.empty() ? std::string_view(s_defaultConfigName) : id);
    Statics& state = State();
    // The text is not parsed here; invalid JSON shows up as an error at the next GetConfiguration
    // for this key.
    state.added[key].push_back(std::move(jsonText));
    // Forces a new merge that includes the added text. Elements handed out earlier keep their old
    // content.
    state.config.erase(key);
}

void GameApplication::LoadLoggerConfig()
{
    Data::DataElementPtr config = GetConfiguration("logger");
    if (!config || config->IsNull())
        return;
    // Stays 0 when the configuration has no entry for the default module.
    int base = 0;
    if (config->ContainsKey(CoreLogger::DefaultModuleName))
        base = CoreLogger::ParseSeverity(Data::ToText(config->Get(CoreLogger::DefaultModuleName)));
    CoreLogger::LogDebug(Module(), "/////////////////////////// setting logger thresholds ////////////////////////");
    const size_t count = CoreLogger::Modules().size();
    // The base goes to all known modules first and the named entries follow, as the reverse order
    // would overwrite them. With a base of 2 and one module set to 4, that module ends at 4 and
    // the others at 2, whatever they had before.
    for (size_t i = 0; i < count; ++i)
        CoreLogger::SetThreshold(static_cast<int>(i), base);
    CoreLogger::SetThreshold(base);
    for (const auto& [name, value] : config->GetDataPairs())
        CoreLogger::SetThreshold(name, CoreLogger::ParseSeverity(Data::ToText(value)));
}

void GameApplication::InitSceneManager()
{
    ISceneManager* manager = _serviceResolver ? _serviceResolver->Get<ISceneManager>() : nullptr;
    if (!manager)
        return;
    _sceneManager = manager;
    manager->SceneLoadStarted().Subscribe([](const std::string&) {});
    manager->SceneLoaded().Subscribe([](const std::string&) {});
}

const PopupResultHandler& GameApplication::PopupResultHandler()
{
    // Made on the first request and kept as a member, so the returned reference is valid as long
    // as the application lives.
    if (!m_popupResultHandler)
        m_popupResultHandler = [](IModalHandle*, const PopupResult& result) {
            CoreLogger::LogDebug(Module(), "received popup result handler: " + result.ToString());
        };
    return m_popupResultHandler;
}

const PopupHandleReceiver& GameApplication::PopupHandleReceiver()
{
    if (!m_popupHandleReceiver)
        m_popupHandleReceiver = [](IModalHandle* handle) {
            // A null handle is accepted and logged as an empty text.
            CoreLogger::LogDebug(Module(), "received popup handle: " + (handle ? handle->ToString() : std::string()));
        };
    return m_popupHandleReceiver;
}

// ---- engine hooks ----

void GameApplication::OnApplicationFocus(bool focused)
{
    const std::string now = NumberFormat::ToText(Engine::Time::RealtimeSinceStartup());
    if (focused) {
        CoreLogger::LogInfo(Module(), "Game gained focus at time: " + now);
        FireSafely(m_gainedFocus, "GainedFocus");
    } else {
        CoreLogger::LogInfo(Module(), "Game lost focus at time: " + now);
        FireSafely(m_lostFocus, "LostFocus");
    }
}

void GameApplication::OnApplicationPause(bool paused)
{
    const float now = Engine::Time::RealtimeSinceStartup();
    if (paused) {
        CoreLogger::LogInfo(Module(), "Game Paused at time " + NumberFormat::ToText(now));
        // Kept for the matching resume, which reports the difference: a pause at 12 and a resume
        // at 20.5 give Resumed the value 8.5. Both times are real time since start-up, not game
        // time.
        _pauseStart = now;
        FireSafely(m_paused, "Paused");
        return;
    }
    const float lasted = now - _pauseStart;
    CoreLogger::LogInfo(Module(), "Game Resumed at time " + NumberFormat::ToText(now) + ", after " +
                                      NumberFormat::ToText(lasted) + " seconds");
    FireSafely(m_resumed, "Resumed", lasted);
    _pauseStart = 0;
}

void GameApplication::OnApplicationQuit()
{
    CoreLogger::LogInfo(Module(), "application quit!");
    // A handler that throws is logged by FireSafely, so its exception does not travel into the
    // engine's quit handling.
    FireSafely(m_quit, "Quit");
}

void GameApplication::OnLevelWasLoaded(int buildIndex) { FireSafely(m_levelLoaded, "LevelLoaded", buildIndex); }

} // namespace Vostrel
