/*
 * Registers a view with a context and runs its register and unregister hooks. Awake registers
 * first and then tries the hook, and Start tries again, so a view that is registered only after
 * Awake still gets OnRegister. Contexts are reached through the application's module container.
 */
#include "framework/kernel/GameView.h"

#include "engine/core/Debug.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/GameRoot.h"
#include "framework/kernel/IocRoot.h"
#include "platform/ioc/TypeName.h"

namespace Vostrel {
namespace {

GameView::GameStateInjection& StateInjection()
{
    // A function-local static is built on first use, so a layer may install its function during
    // static initialisation.
    static GameView::GameStateInjection injection;
    return injection;
}

IocRoot* FindIocRoot(GameApplication* app)
{
    if (!app || !app->ModuleContainer())
        return nullptr;
    return app->ModuleContainer()->Get<IocRoot>();
}

} // namespace

void GameView::SetGameStateInjection(GameStateInjection injection) { StateInjection() = std::move(injection); }

void GameView::DeclareInjections(Platform::Ioc::Injections& in)
{
    View::DeclareInjections(in);
    in(startSignal)(sceneStartSignal);
    // With no function installed, gameStateModel is not declared and injection leaves it alone.
    if (const auto& injectState = StateInjection())
        injectState(in, gameStateModel);
    in(logger);
}

void GameView::Awake()
{
    RegisterView();
    View::Awake();
    FireRegisterOnce();
}

void GameView::Start()
{
    View::Start();
    FireRegisterOnce();
}

void GameView::OnDestroy()
{
    if (registeredWithContext())
        OnUnRegister();
    View::OnDestroy();
}

void GameView::FireRegisterOnce()
{
    // The flag is set before the call, so a repeated call from inside OnRegister cannot run the
    // hook twice.
    if (registeredWithContext() && !_isRegisterFired) {
        _isRegisterFired = true;
        OnRegister();
    }
}

void GameView::RegisterView() { RegisterWithContextType(ViewType::GameView); }

void MainView::RegisterView() { RegisterWithContextType(ViewType::MainView); }

void GameView::OnRegister()
{
    AddListeners();
    SetTag();
}

// typeid of the dereferenced object yields the most derived class, so a subclass gets its own
// name.
void GameView::SetTag() { _tag = Platform::Ioc::SimpleTypeName(typeid(*this)); }

void GameView::OnUnRegister()
{
    // Each step may be null during shutdown; the listeners are removed even then.
    if (IocRoot* root = FindIocRoot(GameApplication::Instance());
        root && root->GameRoot() && root->GameRoot()->context())
        root->GameRoot()->context()->RemoveView(*this);
    RemoveListeners();
}

void GameView::RegisterWithContextType(ViewType viewType)
{
    if (registeredWithContext())
        return;
    GameApplication* app = GameApplication::Instance();
    IocRoot* root = FindIocRoot(app);
    if (!root)
        return;
    switch (viewType) {
    case ViewType::MainView:
        if (Platform::Ioc::Context* context = root->context())
            context->AddView(*this);
        return;
    case ViewType::GameView:
        if (!root->GameRoot() || !root->GameRoot()->context()) {
            Engine::Debug::LogError("Error loading game context, Game Root (the bootstrap) is null");
            return;
        }
        root->GameRoot()->context()->AddView(*this);
        return;
    }
}

} // namespace Vostrel
