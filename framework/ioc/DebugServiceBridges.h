#pragma once

// What the debug panel asks of the server-sync and publishing layers, answered until those layers
// offer the services themselves: the network check's fake switch (development builds only), the
// player switch and the platform's address handler, each reporting what it was asked on the
// engine console. The root context binds each under its contract.

#include "framework/scenes/DebugPanel.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel {

class NetworkCheckBridge : public IDebugNetworkCheck {
public:
    bool FakeNoNetworkConnection() const override { return m_fake; }
    // Refused with an error outside development builds.
    void SetFakeNoConnection(bool fake) override;
    bool HasInternetConnection() override { return !m_fake; }

private:
    bool m_fake = false;
};

class SocialSyncBridge : public IDebugSocialSync {
public:
    void SwitchUser(const std::string& playerId) override;
};

class UrlOpenerBridge : public IDebugUrlOpener {
public:
    void Open(const std::string& url) override;
};

// Binds the three bridges, one shared instance each, for every context.
void BindDebugServices(Platform::Ioc::InjectionBinder& injection);

} // namespace Vostrel
