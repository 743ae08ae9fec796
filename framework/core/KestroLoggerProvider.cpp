/*
 * Turns each severity into a callback that formats a line and sends it to one of three engine log
 * channels. The getters hand out copies from one table of callbacks, built on the first request;
 * the text itself is put together only when a callback runs.
 */
#include "framework/core/KestroLoggerProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/core/NumberFormat.h"

namespace Vostrel {
namespace {

enum class Channel { Plain, Warning, Error };

// The word is moved into the callback, which therefore stays valid after this call.
CoreLogger::Output MakeOutput(std::string word, Channel channel)
{
    return [word = std::move(word), channel](const std::string& module, const std::string& message) {
        std::string line = KestroLoggerProvider::FormatLine(word, module, message);
        switch (channel) {
        case Channel::Plain:
            Engine::Debug::Log(line);
            break;
        case Channel::Warning:
            Engine::Debug::LogWarning(line);
            break;
        case Channel::Error:
            Engine::Debug::LogError(line);
            break;
        }
    };
}

// The order of the entries must match the numbers the getters pass, from 0 for Trace to 6 for
// Critical.
const CoreLogger::Output& Shared(int level)
{
    static const CoreLogger::Output outputs[] = {
        MakeOutput("Trace", Channel::Plain),     MakeOutput("Info", Channel::Plain),
        MakeOutput("Debug", Channel::Plain),     MakeOutput("Notice", Channel::Plain),
        MakeOutput("Warning", Channel::Warning), MakeOutput("Error", Channel::Error),
        MakeOutput("Critical", Channel::Error),
    };
    return outputs[level];
}

} // namespace

std::string KestroLoggerProvider::FormatLine(std::string_view word, std::string_view module, std::string_view message)
{
    // The time is read as the line is written: at 12.5 a warning starts with 12.5:Warning: and the
    // padding.
    std::string line = NumberFormat::ToText(Engine::Time::GameTime());
    line.push_back(':');
    line += word;
    line += ":                  ";
    line += module;
    line.push_back(':');
    line += message;
    return line;
}

CoreLogger::Output KestroLoggerProvider::LogTrace() { return Shared(0); }
CoreLogger::Output KestroLoggerProvider::LogInfo() { return Shared(1); }
CoreLogger::Output KestroLoggerProvider::LogDebug() { return Shared(2); }
CoreLogger::Output KestroLoggerProvider::LogNotice() { return Shared(3); }
CoreLogger::Output KestroLoggerProvider::LogWarning() { return Shared(4); }
CoreLogger::Output KestroLoggerProvider::LogError() { return Shared(5); }
CoreLogger::Output KestroLoggerProvider::LogCritical() { return Shared(6); }

} // namespace Vostrel
