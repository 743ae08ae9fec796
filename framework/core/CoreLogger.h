#pragma once

// The framework's module logger. A line has a severity and a module; modules are registered by
// name (at most 100, "Default" is number 0) and each has a threshold that admits severities at or
// above it. Trace lines are always written; Info and Debug lines also need Enabled; Notice and
// above go by the threshold alone. Unregistered names are written under their own name with the
// default module's threshold. Admitted lines go to the current provider's output for their
// severity; the console provider (KestroLoggerProvider) is installed on first use.
// State is static and unlocked: main thread only.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

class CoreLogger {
public:
    struct Severity {
        static constexpr int Trace = 100;
        static constexpr int Info = 200;
        static constexpr int Debug = 300;
        static constexpr int Notice = 400;
        static constexpr int Warning = 500;
        static constexpr int Error = 600;
        static constexpr int Critical = 700;
    };

    struct Module {
        std::string Name;
        int Threshold = 0;
    };

    using Output = std::function<void(const std::string& module, const std::string& message)>;

    // Supplies one output per severity. The logger reads the seven outputs once, when the
    // provider is installed; a provider must outlive its installation if its outputs refer to it.
    class ILoggerProvider {
    public:
        virtual ~ILoggerProvider() = default;
        virtual Output LogTrace() = 0;
        virtual Output LogInfo() = 0;
        virtual Output LogDebug() = 0;
        virtual Output LogNotice() = 0;
        virtual Output LogWarning() = 0;
        virtual Output LogError() = 0;
        virtual Output LogCritical() = 0;
    };

    static constexpr int MaxModules = 100;
    static constexpr const char* DefaultModuleName = "Default";

    // The exact words "Trace" ... "Critical" to their numbers; any other text gives Trace (100).
    static int ParseSeverity(std::string_view severity);

    static bool Enabled();
    static void SetEnabled(bool enabled);
    // Whether a line of that severity for the module would be written now, so that callers build
    // costly texts only when they can be.
    static bool Writes(int severity, std::string_view module);

    static ILoggerProvider* Provider();
    // Installs a provider (non-owning) unless it is the current one; null is ignored.
    static void SetProvider(ILoggerProvider* provider);

    static void LogTrace(std::string_view module, std::string_view message);
    static void LogTrace(int module, std::string_view message);
    static void LogTrace(std::string_view message);
    static void LogInfo(std::string_view module, std::string_view message);
    static void LogInfo(int module, std::string_view message);
    static void LogInfo(std::string_view message);
    static void LogDebug(std::string_view module, std::string_view message);
    static void LogDebug(int module, std::string_view message);
    static void LogDebug(std::string_view message);
    static void LogNotice(std::string_view module, std::string_view message);
    static void LogNotice(int module, std::string_view message);
    static void LogNotice(std::string_view message);
    static void LogWarning(std::string_view module, std::string_view message);
    static void LogWarning(int module, std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view module, std::string_view message);
    static void LogError(int module, std::string_view message);
    static void LogError(std::string_view message);
    static void LogCritical(std::string_view module, std::string_view message);
    static void LogCritical(int module, std::string_view message);
    static void LogCritical(std::string_view message);

    // Severity 600 and up as Error, 500 and up as Warning, anything lower as Debug.
    static void Log(int severity, std::string_view module, std::string_view message);
    static void Log(int severity, int module, std::string_view message);
    // An exception as an Error line with its message.
    static void Log(std::string_view module, const std::exception& exception);
    static void Log(int module, const std::exception& exception);

    // The module's number; a name already registered keeps its number. A full registry logs a
    // warning under "Logger" and answers 0.
    static int RegisterModule(std::string_view moduleName);
    // As above; a newly added module starts at `defaultThreshold`.
    static int RegisterModule(std::string_view moduleName, int defaultThreshold);
    // The registered names in number order, "Default" first.
    static std::vector<std::string> Modules();

    static int GetThreshold(int module);
    static int GetThreshold(std::string_view moduleName);
    static void SetThreshold(int moduleIndex, int threshold);
    // Registers a name that is not registered yet.
    static void SetThreshold(std::string_view moduleName, int threshold);
    // The default module's threshold: also that of every unregistered name and the starting
    // threshold of modules registered later.
    static void SetThreshold(int threshold);

    // Back to the state of first use: disabled, only "Default" registered at threshold 0, the
    // console provider installed. For a fresh runtime and for tests.
    static void Reset();
};

// The framework's own logger modules, registered in this order on first use.
class LoggerModules {
public:
    static int SceneManager();
    static int SocialServices();
    static int AssetManager();
    static int GameApplication();
    static int Tasks();
    static int InputSystem();
    // Makes the first use happen; the application object calls it when it is created.
    static void Register();
};

class AssertionError : public std::runtime_error {
public:
    explicit AssertionError(const std::string& message) : std::runtime_error(message) {}
};

class Debugger {
public:
    // A false condition writes `log` as an Error line under "Default" and throws AssertionError.
    static void Assert(bool condition, std::string_view log);
};

} // namespace Vostrel
