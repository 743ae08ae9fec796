#pragma once

// Do-nothing dialog, back-button and modality services: the application's services until real
// ones register. Each is activated at once.

#include "framework/kernel/KernelServices.h"

namespace Vostrel {

// Base of the stand-by services: a task that ends at its first step.
class NullService {
public:
    virtual ~NullService() = default;
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) { return ReadyInitializer(resolver); }
};

class NullGeneralDialogService : public IGeneralDialogService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    // Shows nothing and answers no handle.
    std::shared_ptr<IModalHandle> Show(std::shared_ptr<GeneralDialogData>, bool, bool, bool) override
    {
        return nullptr;
    }
};

// Ignores every listener and never quits.
class NullBackButtonService : public NullService, public IBackButtonService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override
    {
        return NullService::GetInitializer(resolver);
    }
    void AddListener(IBackButtonListener*) override {}
    void RemoveListener(IBackButtonListener*) override {}
    void DefaultBackButtonAction() override {}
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
    // Without a real stack the screen counts as covered.
    bool IsModalPresent() const override { return true; }
    std::string ModalName() const override { return "NullModal"; }
    void CloseAllModals() override {}
};

} // namespace Vostrel
