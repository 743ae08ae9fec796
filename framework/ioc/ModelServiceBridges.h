#pragma once

// Bridges from the data layer's service contracts (framework/data/ModelServices.h) to the
// services that answer them in the layers above: the server sync, the social-network link and
// analytics. The root context binds each bridge under its contract.

#include "framework/data/ModelServices.h"
#include "online/social/SocialNetworkService.h"
#include "online/sync/SyncService.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/AnalyticsService.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

class ModelSyncBridge : public Data::ISyncService {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(service); }
    void SyncData() override;

    std::shared_ptr<Vostrel::ISyncService> service;
};

// The network link is bound by the start chain, so it is looked up when it is asked for.
class SocialNetworkBridge : public Data::ISocialNetworkService {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(injector); }
    void Init() override;
    std::string UserId() const override;
    // The link has no app-request notifications yet: the request is logged and dropped.
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::vector<GenericPropertyData>& data,
                                     const std::vector<std::string>& recipients) override;

    Platform::Ioc::IInjector* injector = nullptr;

private:
    std::shared_ptr<Vostrel::ISocialNetworkService> Link() const;
};

// A finished level as the analytics event "LevelReport" to the default target.
class AnalyticsBridge : public Data::IGameAnalytics {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(analytics); }
    void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int32_t score) override;

    std::shared_ptr<Publishing::AnalyticsService> analytics;
};

} // namespace Vostrel
