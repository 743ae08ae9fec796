#pragma once

// The framework's asset manager, made with the routine factory its loads run on. Bundles and
// their cache come with the asset subsystem itself.

#include "framework/kernel/KernelServices.h"

namespace Vostrel {

class KestroAssetManager : public IAssetManager {
public:
    explicit KestroAssetManager(ICoroutineFactory* routineFactory = nullptr) : m_routineFactory(routineFactory) {}
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    ICoroutineFactory* RoutineFactory() const { return m_routineFactory.Get(); }

private:
    InterfaceRef<ICoroutineFactory> m_routineFactory;
};

} // namespace Vostrel
