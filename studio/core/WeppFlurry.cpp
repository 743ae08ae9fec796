/*
 * Builds an optional debug line for an event and passes the event to one analytics service: the
 * one set through Service() if there is one, otherwise the framework context's. With neither, the
 * event is lost and a warning names it.
 */
#include "studio/core/WeppFlurry.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppRoot.h"

namespace Quorvane {

using Vostrel::Publishing::AnalyticsParams;

// Returned by reference so that a caller can assign the override or reset it to null.
std::shared_ptr<Vostrel::Publishing::IAnalyticsService>& WeppFlurry::Service()
{
    static std::shared_ptr<Vostrel::Publishing::IAnalyticsService> service;
    return service;
}

// For frame 12, event "a" and no parameters the line ends in "[12] event - [a]: params: { }]".
std::string WeppFlurry::DebugLine(int64_t frame, const std::string& eventName, const AnalyticsParams& eventParams)
{
    std::string line =
        "WeppFlurry->LogEventDeltaDNA: [" + std::to_string(frame) + "] event - [" + eventName + "]: params: {";
    for (const auto& [key, value] : eventParams)
        line = line + " <" + key + " - " + Vostrel::Publishing::AnalyticsValueText(value) + ">";
    return line + " }]";
}

void WeppFlurry::LogEventDeltaDNA(const std::string& eventName, const AnalyticsParams& eventParams)
{
    if (WeppDebugSettingsData::Instance().IsFlurryLogEnabled())
        Engine::Debug::LogError(DebugLine(Engine::Time::FrameCount(), eventName, eventParams));
    // Asked of the framework context at each event, so that a restarted context's service is used.
    std::shared_ptr<Vostrel::Publishing::IAnalyticsService> service = Service();
    // The fallback goes into the local copy only, so Service() stays null and the next event asks
    // again.
    if (!service)
        service = WeppRoot::GetInstance<Vostrel::Publishing::AnalyticsService>();
    if (service)
        service->LogEvent(Vostrel::Publishing::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, eventName, eventParams,
                          false);
    else
        Engine::Debug::LogWarning("WeppFlurry: no analytics service; " + eventName + " is dropped");
}

void WeppFlurry::LogEventDeltaDNA(const std::string& eventName) { LogEventDeltaDNA(eventName, {}); }

} // namespace Quorvane
