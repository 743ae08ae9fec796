#pragma once

// One shared routine runner, visible in every context, for objects that are not scene components:
// their routines run on a RoutineRunnerBehaviour that the runner adds to the view object of the
// context that made it, and end when that object is destroyed.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual Engine::RoutineHandle StartCoroutine(Engine::Routine method) = 0;
    virtual void StopCoroutine(const Engine::RoutineHandle& routine) = 0;
};

// The component the routines run on.
class RoutineRunnerBehaviour : public Engine::Component {};

class RoutineRunner : public IRoutineRunner {
public:
    void DeclareInjections(Platform::Ioc::Injections& in);
    // Adds the behaviour to the context view's object.
    void PostConstruct();

    // A done handle, with an error line, when the behaviour is gone.
    Engine::RoutineHandle StartCoroutine(Engine::Routine method) override;
    void StopCoroutine(const Engine::RoutineHandle& routine) override;

    Engine::Ref<Engine::SceneObject> contextView;
    Engine::Ref<RoutineRunnerBehaviour> mb;
};

} // namespace Vostrel
