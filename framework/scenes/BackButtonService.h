#pragma once

// The back-button service as a component: the start chain adds it to the "GameRoot" object and
// binds it in the root context. What the back key does comes with the scene subsystem itself.

#include "engine/scene/Component.h"
#include "framework/kernel/KernelServices.h"

namespace Vostrel {

class BackButtonService : public Engine::Component, public IBackButtonService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
};

} // namespace Vostrel
