#pragma once

// Analytics events: a name, parameters and the targets (bit flags) that receive it. The service
// hands each event to the analytics provider bound in the context; nothing is reported back. It is
// also the models' analytics (framework/data/ModelServices.h): the root context binds it under both.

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

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(int64_t targets, const std::string& eventName, const AnalyticsParams& eventParams,
                          bool timed) = 0;
};

class NullAnalyticsProvider : public IAnalyticsService {
public:
    void LogEvent(int64_t, const std::string&, const AnalyticsParams&, bool) override {}
};

class AnalyticsService : public Data::IGameAnalytics {
public:
    static constexpr int64_t ANALYTICS_TARGET_DELTA_DNA = 4;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(provider); }

    // Hands the event to the provider; without one the event is dropped.
    void LogEvent(int64_t targets, const std::string& eventName, const AnalyticsParams& eventParams, bool timed);
    // A finished level, as the event "LevelReport" to the default target.
    void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int32_t score) override;

    std::shared_ptr<IAnalyticsService> provider;
};

} // namespace Vostrel::Publishing
