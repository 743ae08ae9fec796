#pragma once

// The console provider of CoreLogger: one engine console line per admitted line, in the form
// "<game time>:<Word>:" + 18 spaces + "<module>:<message>". Trace, Info, Debug and Notice lines go
// to the plain channel, Warning lines to the warning channel, Error and Critical to the error
// channel. The outputs are shared callbacks made once per process.

#include "framework/core/CoreLogger.h"

namespace Vostrel {

class KestroLoggerProvider : public CoreLogger::ILoggerProvider {
public:
    CoreLogger::Output LogTrace() override;
    CoreLogger::Output LogInfo() override;
    CoreLogger::Output LogDebug() override;
    CoreLogger::Output LogNotice() override;
    CoreLogger::Output LogWarning() override;
    CoreLogger::Output LogError() override;
    CoreLogger::Output LogCritical() override;

    // The console line for a severity word, at the current game time.
    static std::string FormatLine(std::string_view word, std::string_view module, std::string_view message);
};

} // namespace Vostrel
