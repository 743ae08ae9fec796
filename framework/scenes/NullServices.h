#pragma once

// Do-nothing dialog, back-button and modality services: the application's services until real
// ones register. Each is activated at once.

#include "framework/kernel/KernelServices.h"

namespace Vostrel {

class IBackButtonListener;

// Base of the stand-by services: a task that ends at its first step.
class NullService {
public:
    virtual ~NullService() = default;
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) { return ReadyInitializer(resolver); }
};

class NullGeneralDialogService : public IGeneralDialogService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
};

// Ignores every listener and never quits.
class NullBackButtonService : public NullService, public IBackButtonService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override
    {
        return NullService::GetInitializer(resolver);
    }
    void AddListener(IBackButtonListener*) {}
    void RemoveListener(IBackButtonListener*) {}
    void DefaultBackButtonAction() {}
};

class NullModalityManager : public NullService, public IModalityManager {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override
    {
        return NullService::GetInitializer(resolver);
    }
    // Shows nothing; logs what it was asked to show.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override;
};

} // namespace Vostrel
