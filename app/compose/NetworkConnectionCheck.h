#pragma once

// The publishing views' connection check answered by the game's network check: online while its
// probes answer, and its own no-connection popup.

#include "online/sync/NetworkCheck.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/views/ConnectionCheck.h"

#include <memory>

namespace Vostrel {

class NetworkConnectionCheck : public Publishing::IConnectionCheck {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(networkCheck); }
    bool HasInternetConnection() override { return networkCheck && networkCheck->HasInternetConnection(); }
    void ShowNoConnectionPopup() override
    {
        if (networkCheck)
            networkCheck->ShowNoConnectionPopup();
    }

    std::shared_ptr<Server::NetworkCheck> networkCheck;
};

} // namespace Vostrel
