/*
 * Sends game events and server reports, each by its own route. Events go to a bound sink if there
 * is one, otherwise to the publisher plugin where the platform has it; reports go to a separate
 * provider and are dropped with a warning when none is bound. AnalyticsEvents sits on top: it
 * rebuilds one shared parameter map for each event, stamps it with the play time and passes it to
 * the analytics service. The null provider only writes log lines.
 */
#include "publishing/sdk/AnalyticsService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "publishing/sdk/ApplicationExtensions.h"
#include "publishing/sdk/QvPServices.h"

#include <algorithm>

namespace Vostrel::Publishing {

using Engine::Debug::Log;

std::string AnalyticsValueText(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool case has to come before the numeric one, since to_string(true) would give
            // "1" rather than "True". The branches are chosen at compile time because to_string
            // does not accept a string.
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else
                return std::to_string(v);
        },
        value);
}

// ---- NullAnalyticsProvider ----

void NullAnalyticsProvider::LogEvent(const std::string& eventName, const AnalyticsParams&, bool)
{
    // Parameters and the timed flag are left unnamed because only the event name is logged.
    Log("NullAnalyticsProvider - LogEvent : " + eventName);
}

void NullAnalyticsProvider::LogEvent(int64_t, const std::string& eventName, const AnalyticsParams&, bool)
{
    Log("NullAnalyticsProvider - LogEvent : " + eventName);
}

void NullAnalyticsProvider::EndLogEvent(const std::string& eventName, const AnalyticsParams&)
{
    Log("NullAnalyticsProvider - EndLogEvent : " + eventName);
}

void NullAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool, bool, bool, bool, bool, int32_t,
                                         int32_t)
{
    Log("NullAnalyticsProvider - ReviveReport : " + levelConfigId);
}

void NullAnalyticsProvider::LevelReport(const std::string& levelConfigId, bool, bool, bool, int32_t)
{
    Log("NullAnalyticsProvider - LevelReport : " + levelConfigId);
}

void NullAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string&,
                                         int32_t, const std::string&)
{
    Log("NullAnalyticsProvider - CinemaReport : " + seriesId + "," + episodeId);
}

void NullAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data)
{
    Log("NullAnalyticsProvider - CustomReport : " + endPoint + "," + data);
}

// ---- AnalyticsService ----

bool AnalyticsService::PluginReachable()
{
    // Android reaches the SDK; without a device (the editor, the Linux player) its editor
    // implementation answers. The macOS and Windows players have neither.
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    // A mobile platform other than Android fails both tests: it is not Android, and being mobile
    // rules out the second.
    if (platform == Engine::RuntimePlatform::Android ||
        (!Engine::Application::IsMobilePlatform() && !ApplicationExtensions::IsStandalone(platform)))
        return true;
    // Asked for every event that has no sink, so the notice is logged once per service rather than
    // each time.
    if (!m_toldUnreachable) {
        m_toldUnreachable = true;
        Engine::Debug::Log("AnalyticsService: no publisher SDK on this platform; analytics events are not sent");
    }
    return false;
}

void AnalyticsService::LogEvent(const std::string& eventName, const AnalyticsParams& eventParams, bool timed)
{
    // A bound sink wins on any platform; the plugin check is not even made then, so its notice
    // does not appear.
    if (sink)
        sink->LogEvent(ANALYTICS_TARGET_DELTA_DNA, eventName, eventParams, timed);
    else if (PluginReachable())
        QvPlugins::QvPAnalytics::LogEvent(ANALYTICS_TARGET_DELTA_DNA, eventName, eventParams, timed, false);
}

void AnalyticsService::LogEvent(int64_t, const std::string& eventName, const AnalyticsParams& eventParams, bool timed)
{
    // The caller's target is not passed on: the overload above uses its own fixed one.
    LogEvent(eventName, eventParams, timed);
}

void AnalyticsService::EndLogEvent(const std::string& eventName, const AnalyticsParams& eventParams)
{
    // Chooses the route the same way as LogEvent, so a timed event ends where it began as long as
    // the sink has not changed in between.
    if (sink)
        sink->EndLogEvent(eventName, eventParams);
    else if (PluginReachable())
        QvPlugins::QvPAnalytics::EndLogEvent(eventName, eventParams);
}

IMirlAnalyticsProvider* AnalyticsService::Reports(const char* report)
{
    // Returns null after the warning, and the report methods test for that before calling. The
    // text passed in completes the message, as in "the level report is dropped". The pointer stays
    // owned by mirlAnalytics and is meant for immediate use.
    if (!mirlAnalytics)
        Engine::Debug::LogWarning(std::string("AnalyticsService: no server reports bound; the ") + report +
                                  " is dropped");
    return mirlAnalytics.get();
}

void AnalyticsService::ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                                    bool videoUsed, bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                                    int32_t popupType)
{
    if (auto* reports = Reports("revive report"))
        reports->ReviveReport(levelConfigId, rvAvailable, lifeAvailable, videoUsed, lifeUsed, iapBuy, reviveCounter,
                              popupType);
}

void AnalyticsService::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                   int32_t score)
{
    if (auto* reports = Reports("level report"))
        reports->LevelReport(levelConfigId, won, firstTime, firstWin, score);
}

void AnalyticsService::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                    const std::string& actionType, int32_t duration, const std::string& completedStatus)
{
    if (auto* reports = Reports("cinema report"))
        reports->CinemaReport(seriesId, episodeId, actionType, duration, completedStatus);
}

void AnalyticsService::CustomReport(const std::string& endPoint, const std::string& data)
{
    if (auto* reports = Reports("custom report"))
        reports->CustomReport(endPoint, data);
}

// ---- AnalyticsEvents ----

std::string AnalyticsEvents::ToName(GeneralAnalyticsEvents event)
{
    // AdShow is the one event with a name here; other values give an empty string.
    return event == GeneralAnalyticsEvents::AdShow ? "ad_show" : std::string();
}

int AnalyticsEvents::GamePlayMinutes()
{
    const double minutes = Engine::Time::RealtimeSinceStartupAsDouble() / 60.0;
    // The cap is applied before the cast, so a very long session cannot overflow the int. The cast
    // then cuts off the fraction: 150 seconds is 2.5 minutes and is reported as 2, provided the
    // cap is not lower.
    return static_cast<int>(std::min<double>(minutes, MAX_REPORT_MINUTES));
}

void AnalyticsEvents::ResetDefaultParams()
{
    // The map is kept between events, so without this the extra parameters of one event would leak
    // into the next.
    m_eventParams.clear();
    m_eventParams["game_time"] = static_cast<int64_t>(GamePlayMinutes());
}

void AnalyticsEvents::Send(const std::string& eventName)
{
    // The map is handed over as it stands, so ResetDefaultParams has to run before this for each
    // event.
    if (analyticsService)
        analyticsService->LogEvent(AnalyticsTargets::ANALYTICS_TARGET_FLURRY, eventName, m_eventParams, false);
    else
        Engine::Debug::LogWarning("AnalyticsEvents: no analytics service; " + eventName + " is dropped");
}

void AnalyticsEvents::ReportGenericEvent(GeneralAnalyticsEvents event) { ReportGenericEvent(ToName(event)); }

void AnalyticsEvents::ReportGenericEvent(const std::string& eventName)
{
    ResetDefaultParams();
    Send(eventName);
}

void AnalyticsEvents::ReportGenericEvent(const std::string& eventName, const AnalyticsParams& additionalEventParams)
{
    ResetDefaultParams();
    // Added after the defaults, so a caller's own "game_time" replaces the computed one.
    for (const auto& [key, value] : additionalEventParams)
        m_eventParams[key] = value;
    Send(eventName);
    // Logs the merged set, defaults included, and does so even if Send dropped the event for want
    // of a service.
    for (const auto& [key, value] : m_eventParams)
        Log("<color=green>" + key + " :: " + AnalyticsValueText(value) + "</color>");
}

} // namespace Vostrel::Publishing
