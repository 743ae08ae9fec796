#pragma once

// The studio's entry to the DeltaDNA events (the dating mini-game's mission and level events):
// every event goes to the framework's analytics service, with a console line while the debug
// switch for analytics logs is on.

#include "publishing/sdk/AnalyticsService.h"

#include <memory>
#include <string>

namespace Quorvane {

class WeppFlurry {
public:
    static void LogEventDeltaDNA(const std::string& eventName, const Vostrel::Publishing::AnalyticsParams& eventParams);
    static void LogEventDeltaDNA(const std::string& eventName);

    // The debug line of one event: the frame number, the name and each parameter.
    static std::string DebugLine(int64_t frame, const std::string& eventName,
                                 const Vostrel::Publishing::AnalyticsParams& eventParams);

    // A service that takes the events in place of the framework context's; null (the default)
    // sends them to the context's analytics service.
    static std::shared_ptr<Vostrel::Publishing::IAnalyticsService>& Service();
};

} // namespace Quorvane
