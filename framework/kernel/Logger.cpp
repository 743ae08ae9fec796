/*
 * Forwards each log call to the engine console channel of the same severity, joining tag and
 * message on the way.
 */
#include "framework/kernel/Logger.h"

#include "engine/core/Debug.h"

#include <string>

namespace Vostrel {
namespace {

// The tag "Shop" with the message "open" gives "Shop: open"; an empty tag still leaves the leading
// ": ".
std::string Line(std::string_view tag, std::string_view message)
{
    std::string line(tag);
    line += ": ";
    line += message;
    return line;
}

} // namespace

const std::shared_ptr<EngineLogger>& EngineLogger::Default()
{
    // Built on the first call; later calls share this one instance.
    static const std::shared_ptr<EngineLogger> logger = std::make_shared<EngineLogger>();
    return logger;
}

void EngineLogger::Log(std::string_view message) { Engine::Debug::Log(message); }

void EngineLogger::Log(std::string_view tag, std::string_view message) { Engine::Debug::Log(Line(tag, message)); }

void EngineLogger::LogWarning(std::string_view tag, std::string_view message)
{
    Engine::Debug::LogWarning(Line(tag, message));
}

void EngineLogger::LogError(std::string_view tag, std::string_view message)
{
    Engine::Debug::LogError(Line(tag, message));
}

} // namespace Vostrel
