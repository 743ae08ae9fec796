#pragma once

// Analytics leaves the game on two roads. Named events with their parameters go through
// AnalyticsService to the plug-in layer's analytics (always with the DeltaDNA mask); the four
// structured reports go through an IMirlAnalyticsProvider to the game server. AnalyticsService is
// also the models' analytics (framework/data/ModelServices.h): the root context binds it under
// both, so a finished match becomes a server level report.

#include "framework/data/ModelServices.h"
#include "platform/ioc/InjectionBinder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Vostrel::Publishing {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// A parameter's value as the console shows it ("True"/"False" for flags).
std::string AnalyticsValueText(const AnalyticsValue& value);

// Bit values of a target mask.
struct AnalyticsTargets {
    static constexpr int64_t ANALYTICS_TARGET_FLURRY = 1;
    static constexpr int64_t ANALYTICS_TARGET_QV_ANALYTICS = 2;
    static constexpr int64_t ANALYTICS_TARGET_DELTA_DNA = 4;
    static constexpr int64_t ANALYTICS_VOVE_INTERNAL_TARGETS = 3;
};

// The server reports. The level report is the models' one (Data::IGameAnalytics).
class IMirlAnalyticsProvider : public Data::IGameAnalytics {
public:
    virtual void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                              bool lifeUsed, bool iapBuy, int32_t reviveCounter, int32_t popupType) = 0;
    virtual void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                              int32_t duration, const std::string& completedStatus) = 0;
    virtual void CustomReport(const std::string& endPoint, const std::string& data) = 0;
};

class IAnalyticsService : public IMirlAnalyticsProvider {
public:
    virtual int64_t Targets() const = 0;
    virtual void SetTargets(int64_t targets) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParams& eventParams, bool timed) = 0;
    virtual void LogEvent(int64_t targets, const std::string& eventName, const AnalyticsParams& eventParams,
                          bool timed) = 0;
    virtual void EndLogEvent(const std::string& eventName, const AnalyticsParams& eventParams) = 0;
};

// Where AnalyticsService hands its events: the plug-in layer's analytics unless another is set.
class IAnalyticsEventSink {
public:
    virtual ~IAnalyticsEventSink() = default;
    virtual void LogEvent(int64_t targets, const std::string& eventName, const AnalyticsParams& eventParams,
                          bool timed) = 0;
    virtual void EndLogEvent(const std::string&, const AnalyticsParams&) {}
};

// Writes one console line per call and does nothing else.
class NullAnalyticsProvider : public IAnalyticsService {
public:
    int64_t Targets() const override { return targets; }
    void SetTargets(int64_t value) override { targets = value; }
    void LogEvent(const std::string& eventName, const AnalyticsParams&, bool) override;
    void LogEvent(int64_t, const std::string& eventName, const AnalyticsParams&, bool) override;
    void EndLogEvent(const std::string& eventName, const AnalyticsParams&) override;
    void ReviveReport(const std::string& levelConfigId, bool, bool, bool, bool, bool, int32_t, int32_t) override;
    void LevelReport(const std::string& levelConfigId, bool, bool, bool, int32_t) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string&, int32_t,
                      const std::string&) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

    int64_t targets = 0;
};

class AnalyticsService : public IAnalyticsService {
public:
    static constexpr int64_t ANALYTICS_TARGET_DELTA_DNA = AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(mirlAnalytics); }

    int64_t Targets() const override { return m_targets; }
    void SetTargets(int64_t targets) override { m_targets = targets; }
    // Both forms send with the DeltaDNA mask; the targets given and Targets() are not consulted.
    void LogEvent(const std::string& eventName, const AnalyticsParams& eventParams, bool timed) override;
    void LogEvent(int64_t targets, const std::string& eventName, const AnalyticsParams& eventParams,
                  bool timed) override;
    void EndLogEvent(const std::string& eventName, const AnalyticsParams& eventParams) override;
    // The reports go unchanged to the server reports; without them they are dropped with a warning.
    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool iapBuy, int32_t reviveCounter, int32_t popupType) override;
    void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int32_t score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                      int32_t duration, const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

    std::shared_ptr<IMirlAnalyticsProvider> mirlAnalytics;
    // Null: the plug-in layer's analytics.
    std::shared_ptr<IAnalyticsEventSink> sink;

private:
    IMirlAnalyticsProvider* Reports(const char* report);
    // Whether the plug-in layer has an implementation here (on Android and in the editor); a
    // desktop player has no publisher SDK, and its events are dropped with one line.
    bool PluginReachable();

    bool m_toldUnreachable = false;
    int64_t m_targets = AnalyticsTargets::ANALYTICS_TARGET_FLURRY;
};

// Generic events: each gets the default parameter "game_time" (whole minutes of real time since
// start-up, at most MAX_REPORT_MINUTES); additional parameters of the same name replace it.
class AnalyticsEvents {
public:
    enum class GeneralAnalyticsEvents { AdShow = 2 };
    static constexpr int MAX_REPORT_MINUTES = 300;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(analyticsService); }

    // "ad_show" for AdShow; empty for a value outside the enumeration.
    static std::string ToName(GeneralAnalyticsEvents event);
    static int GamePlayMinutes();

    void ReportGenericEvent(GeneralAnalyticsEvents event);
    void ReportGenericEvent(const std::string& eventName);
    // Also writes each parameter to the console.
    void ReportGenericEvent(const std::string& eventName, const AnalyticsParams& additionalEventParams);

    std::shared_ptr<IAnalyticsService> analyticsService;

private:
    void ResetDefaultParams();
    void Send(const std::string& eventName);

    AnalyticsParams m_eventParams; // reused for every event
};

} // namespace Vostrel::Publishing
