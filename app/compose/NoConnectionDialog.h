#pragma once

// The network check's message box on the framework's general dialog: the title and message, one
// "OK" button that only closes it, no close button; overriding, not closed by a tap outside, not
// stacked.

#include "framework/kernel/KernelServices.h"
#include "online/sync/NetworkCheck.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel {

class NoConnectionDialog : public Server::INoConnectionDialog {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(generalDialog); }
    void Show(const std::string& title, const std::string& message) override;

    IGeneralDialogService* generalDialog = nullptr;
};

} // namespace Vostrel
