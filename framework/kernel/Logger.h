#pragma once

// The engine-console logger that commands, models and views receive by injection: a tag and a
// message per line (or a message alone), written to the engine console as "<tag>: <message>" on its plain, warning or
// error channel. The root context binds the default one.

#include <memory>
#include <string_view>

namespace Vostrel {

class ILogger {
public:
    virtual ~ILogger() = default;
    // A line without a tag.
    virtual void Log(std::string_view message) = 0;
    virtual void Log(std::string_view tag, std::string_view message) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message) = 0;
    virtual void LogError(std::string_view tag, std::string_view message) = 0;
};

class EngineLogger final : public ILogger {
public:
    // The shared default logger.
    static const std::shared_ptr<EngineLogger>& Default();

    void Log(std::string_view message) override;
    void Log(std::string_view tag, std::string_view message) override;
    void LogWarning(std::string_view tag, std::string_view message) override;
    void LogError(std::string_view tag, std::string_view message) override;
};

} // namespace Vostrel
