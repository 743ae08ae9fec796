/*
 * Starts the game from a component: Awake gets the application object, runs the pre-init
 * components under its own scene object, then has GameApplication::Init run and the scene switched
 * to openingScene. ServiceInitializer reduces the pre-init reports to one result, and a false one
 * quits the application. With a splash screen, Init is queued on the splash and the switch waits
 * for both; without one, InitDone alone triggers it. Handlers are subscribed before the pre-inits
 * start, since these can report at once.
 */
#include "framework/kernel/GameInitializer.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/SplashScreen.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<GameInitializer, Engine::Component>
    s_type("GameInitializer",
           [](Engine::TypeBuilder<GameInitializer>& t) { t.Field("openingScene", &GameInitializer::openingScene); });

void SwitchTo(const std::string& scene)
{
    GameApplication* app = GameApplication::Instance();
    ISceneManager* manager = app ? app->SceneManager() : nullptr;
    if (!manager) {
        CoreLogger::LogError("Init", "no scene manager; staying in the first scene");
        return;
    }
    manager->SwitchScene(scene);
}

void FailStart()
{
    CoreLogger::LogError("Init", "failed to start the application");
    Engine::Application::Quit();
}

std::string TextOf(const GameApplication* app)
{
    return app && app->GetSceneObject() ? app->GetSceneObject()->Name() + " (GameApplication)" : std::string();
}

std::string TextOf(const ISceneManager* manager)
{
    return manager ? Engine::TypeRegistry::Instance().NameOf(typeid(*manager)) : std::string();
}

// The splash path's switch: once the start-up has finished and the splash is done.
struct SplashSwitch {
    std::string scene;
    bool initDone = false;
    bool splashDone = false;
    bool switched = false;
    int initDoneHandler = 0;

    // Called by both handlers, in either order: if initDone comes first, that call returns at the
    // guard and the splash's call switches. `switched` turns later calls into no-ops.
    void TrySwitch()
    {
        if (switched || !initDone || !splashDone)
            return;
        switched = true;
        GameApplication::InitDone().Unsubscribe(initDoneHandler);
        GameApplication* app = GameApplication::Instance();
        CoreLogger::LogDebug("GameApplication.Instance == " + TextOf(app));
        CoreLogger::LogDebug("GameApplication.Instance.SceneManager ==" + TextOf(app ? app->SceneManager() : nullptr));
        SwitchTo(scene);
    }
};

} // namespace

GameInitializer::ServiceInitializer&
GameInitializer::ServiceInitializer::Run(const std::vector<IApplicationPreInit*>& services,
                                         std::function<void(bool)> doneHandler)
{
    m_done.Subscribe(std::move(doneHandler));
    // While this is true, Report only counts. With two components that report inside Init, the
    // first makes 1 of 1 and would otherwise end the run before the second starts.
    m_starting = true;
    for (IApplicationPreInit* service : services) {
        ++_numServices;
        // Subscribed before Init, which may report before it returns.
        service->Done().Subscribe([this](bool result) { Report(result); });
        service->Init();
    }
    m_starting = false;
    // Covers an empty list and components that all reported inside Init; otherwise the last Report
    // fires.
    if (_numServices == 0 || _servicesDone == _numServices)
        m_done.Fire(_currentResult);
    return *this;
}

// One false keeps the result false. Reports are counted, not components, so each component has to
// report exactly once.
void GameInitializer::ServiceInitializer::Report(bool result)
{
    if (!result)
        _currentResult = false;
    ++_servicesDone;
    // Reports that arrive while later components are still being started wait for those.
    if (!m_starting && _servicesDone == _numServices)
        m_done.Fire(_currentResult);
}

void GameInitializer::Awake()
{
    const std::string next = openingScene;
    SplashScreen* splash = GetComponentInChildren<SplashScreen>();
    GameApplication* app = GameApplication::CreateOrGet();
    // Read before Run, because a start-up begun there can set Instance() and would trip the
    // assertion below on a normal first start.
    const bool instancePresent = GameApplication::Instance() != nullptr;
    // Held in a member because its report handlers capture `this` and can run after Awake returns.
    m_serviceInitializer = std::make_unique<ServiceInitializer>();
    Engine::Ref<GameApplication> appRef(app);
    Engine::Ref<GameInitializer> self(this);

    std::function<void(bool)> onPreInit;
    if (!splash) {
        GameApplication::InitDone().Subscribe([next]() { SwitchTo(next); });
        onPreInit = [appRef, self](bool ok) {
            if (!ok) {
                FailStart();
                return;
            }
            // Tested here because the report can come well after Awake, when either object may be
            // gone.
            if (appRef && self)
                self->StartRoutine(appRef->Init(false), "GameApplication.Init");
        };
    } else {
        auto state = std::make_shared<SplashSwitch>();
        state->scene = next;
        state->initDoneHandler = GameApplication::InitDone().Subscribe([state]() {
            state->initDone = true;
            state->TrySwitch();
        });
        splash->Done().Subscribe([state]() {
            state->splashDone = true;
            state->TrySwitch();
        });
        Engine::Ref<SplashScreen> splashRef(splash);
        onPreInit = [appRef, splashRef](bool ok) {
            if (!ok) {
                FailStart();
                return;
            }
            if (appRef && splashRef)
                splashRef->Enqueue(
                    RoutineFactory([appRef]() { return appRef ? appRef->Init(false) : Engine::Routine(); }),
                    "Build Game Application");
        };
    }

    m_serviceInitializer->Run(GetSceneObject()->GetComponentsInChildren<IApplicationPreInit>(), onPreInit);
    try {
        Debugger::Assert(!instancePresent, "GameApplication initialization called twice!");
    } catch (const AssertionError&) {
        // The assertion wrote its error line; what was started above goes on.
    }
}

} // namespace Vostrel
