#include "framework/kernel/RoutineRunner.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/ioc/Context.h"

namespace Vostrel {
namespace {
const Engine::TypeRegistrar<RoutineRunnerBehaviour, Engine::Component> s_type("RoutineRunnerBehaviour");
} // namespace

void RoutineRunner::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(contextView, Platform::Ioc::ContextKeys::ContextView);
}

void RoutineRunner::PostConstruct()
{
    if (Engine::SceneObject* object = contextView.Get())
        mb = object->AddComponent<RoutineRunnerBehaviour>();
}

Engine::RoutineHandle RoutineRunner::StartCoroutine(Engine::Routine method)
{
    RoutineRunnerBehaviour* behaviour = mb.Get();
    if (!behaviour) {
        Engine::Debug::LogError("RoutineRunner: its behaviour is gone; the routine does not run");
        return {};
    }
    return behaviour->StartRoutine(std::move(method));
}

void RoutineRunner::StopCoroutine(const Engine::RoutineHandle& routine)
{
    if (RoutineRunnerBehaviour* behaviour = mb.Get())
        behaviour->StopRoutine(routine);
}

} // namespace Vostrel
