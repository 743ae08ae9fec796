#pragma once

// Base of every view component that takes part in injection. When it wakes a view registers with
// one of the two contexts of the IoC root module: a GameView with the game-level context of
// "GameRoot", a MainView with the root context. The context fills the injected members, and the
// view then runs OnRegister once (its listeners, then its tag). When it is destroyed a registered
// view leaves the game-level context and removes its listeners.
//
// Derived views override AddListeners/RemoveListeners (calling the base's first), OnRegister and
// OnUnRegister, and declare their own injections in DeclareInjections after GameView's. A derived
// Awake, Start or OnDestroy calls GameView's.

#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/Logger.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/View.h"

#include <functional>
#include <memory>
#include <string>

namespace Vostrel::Data {
class GameStateModel;
}

namespace Vostrel {

class GameView : public Platform::Ioc::View {
public:
    enum class ViewType { GameView = 0, MainView = 1 };

    void DeclareInjections(Platform::Ioc::Injections& in) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void RegisterView();
    // Nothing calls these; they are there for games.
    virtual void OnStartGame() {}
    virtual void OnStartScene(const std::string& /*sceneName*/) {}
    virtual void OnRegister();
    // Tag := the view's class name without namespaces.
    virtual void SetTag();
    virtual void OnUnRegister();
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void RegisterWithContextType(ViewType viewType);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    std::shared_ptr<StartSignal> startSignal;
    std::shared_ptr<StartSceneSignal> sceneStartSignal;
    std::shared_ptr<Data::GameStateModel> gameStateModel;
    std::shared_ptr<ILogger> logger;

    // The game state model is a class of the data layer: the layer that binds it installs how
    // the member is filled.
    using GameStateInjection = std::function<void(Platform::Ioc::Injections&, std::shared_ptr<Data::GameStateModel>&)>;
    static void SetGameStateInjection(GameStateInjection injection);

private:
    void FireRegisterOnce();

    bool _isRegisterFired = false;
    std::string _tag;
};

// A view of the root context.
class MainView : public GameView {
public:
    void RegisterView() override;
};

} // namespace Vostrel
