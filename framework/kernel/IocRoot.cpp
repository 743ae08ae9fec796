/*
 * Starts the contexts in a fixed order and defers the start signal through a coroutine.
 * StartModule makes the root context, then the game object whose Init makes the child context, and
 * finally queues the signal; OnDestroy releases the root context.
 */
#include "framework/kernel/IocRoot.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/EnumerableAction.h"
#include "framework/kernel/GameRoot.h"

namespace Vostrel {
namespace {
const Engine::TypeRegistrar<IocRoot, Engine::Component, IModule, Platform::Ioc::IContextView> s_type("IocRoot");
} // namespace

std::shared_ptr<ITask> IocRoot::GetInitializer(IModuleContainer& moduleContainer)
{
    _moduleContainer = &moduleContainer;
    return FromEnumerableAction(RoutineFactory(&EnumerableAction::NullAction));
}

void IocRoot::StartModule()
{
    CoreLogger::LogDebug(Tag, "StartModule");
    _mainContext = BaseContext::Create("MainContext", *this);
    Engine::SceneObject* object = Engine::SceneObject::Create(GameRoot::ObjectName);
    _gameRoot = object->AddComponent<Vostrel::GameRoot>();
    _gameRoot->Init(GetSceneObject());
    StartRoutine(SendStartSignalAtEndOfFrame(Engine::Ref<IocRoot>(this)), "SendStartSignal");
}

// Static with a Ref instead of `this`, so resuming after the component is destroyed finds an empty
// reference. The context is tested too, since OnDestroy resets it.
Engine::Routine IocRoot::SendStartSignalAtEndOfFrame(Engine::Ref<IocRoot> self)
{
    co_yield Engine::WaitForEndOfFrame{};
    if (self && self->_mainContext)
        self->_mainContext->SendStartSignal();
}

void IocRoot::OnDestroy()
{
    // Null when StartModule never ran or the context was already released.
    if (!_mainContext)
        return;
    _mainContext->SendOnDestroySignal();
    if (Platform::Ioc::Context* root = Platform::Ioc::Context::FirstContext())
        root->RemoveContext(*_mainContext);
    _mainContext.reset();
}

} // namespace Vostrel
