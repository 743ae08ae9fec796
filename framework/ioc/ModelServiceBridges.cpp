/*
 * Forwards the data layer's calls to the sync, social and analytics services. When the target is
 * absent, a call does nothing or gives an empty result, so the models need no checks of their own.
 * Sync and analytics are injected once, while the social link is resolved again for each call.
 */
#include "framework/ioc/ModelServiceBridges.h"

#include "engine/core/Debug.h"

namespace Vostrel {

void ModelSyncBridge::SyncData()
{
    if (service)
        service->SyncData();
}

std::shared_ptr<Vostrel::ISocialNetworkService> SocialNetworkBridge::Link() const
{
    // Not cached, so a link bound after this bridge was made is still found.
    return injector ? injector->GetInstance<Vostrel::ISocialNetworkService>() : nullptr;
}

void SocialNetworkBridge::Init()
{
    if (auto link = Link())
        link->Init();
}

std::string SocialNetworkBridge::UserId() const
{
    auto link = Link();
    // An empty id can therefore mean that there is no link yet.
    return link ? link->UserId() : std::string();
}

void SocialNetworkBridge::FacebookNotificationRequest(const std::string&, const std::string& title,
                                                      const std::vector<GenericPropertyData>&,
                                                      const std::vector<std::string>& recipients)
{
    // Just the title and the number of recipients are reported; the message and the data are
    // ignored.
    Engine::Debug::Log("SocialNetworkBridge - no app-request notifications on this network link; \"" + title +
                       "\" to " + std::to_string(recipients.size()) + " recipients is not sent");
}

void AnalyticsBridge::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                  int32_t score)
{
    if (!analytics)
        return;
    analytics->LogEvent(Publishing::AnalyticsService::ANALYTICS_TARGET_DELTA_DNA, "LevelReport",
                        {{"levelConfigId", levelConfigId},
                         {"won", won},
                         {"firstTime", firstTime},
                         {"firstWin", firstWin},
                         {"score", static_cast<int64_t>(score)}},
                        false);
}

} // namespace Vostrel
