#pragma once

// Do-nothing dialog, back-button and modality services: the application's services until real
// ones register. Each is activated at once.

#include "framework/kernel/KernelServices.h"

namespace Vostrel {

class NullGeneralDialogService : public IGeneralDialogService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    // Shows nothing and answers no handle.
    std::shared_ptr<IModalHandle> Show(std::shared_ptr<GeneralDialogData>, bool, bool, bool) override
    {
        return nullptr;
    }
};

class NullBackButtonService : public IBackButtonService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
};

class NullModalityManager : public IModalityManager {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    // Shows nothing; logs what it was asked to show.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override;
    // Without a real stack the screen counts as covered.
    bool IsModalPresent() const override { return true; }
    std::string ModalName() const override { return "NullModal"; }
    void CloseAllModals() override {}
};

} // namespace Vostrel
