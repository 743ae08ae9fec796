#pragma once

// The engine console: plain, warning and error lines (and exceptions, which are errors with a
// type name). One handler receives every line that passes the filter; the default one prints plain
// lines to stdout and the rest to stderr. Tests install a LogCapture to read what was logged.
// Safe to call from any thread: the handler is called under a lock.

#include "engine/core/Math.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Numbered as game code stores them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

using LogHandler = std::function<void(const LogEntry&)>;

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
// Logs "<what>" of an exception as an exception line; `context` prefixes it when given.
void LogException(const std::exception& e, std::string_view context = {});
void LogException(std::exception_ptr e, std::string_view context = {});
void Write(LogEntry entry);

// Replaces the handler and returns the previous one, so a new handler can forward to it.
LogHandler SetHandler(LogHandler handler);
LogHandler DefaultHandler();

// Lines less severe than the filter are dropped: Log lets everything through, Warning lets
// warnings, assertions, errors and exceptions through.
void SetFilterLogType(LogType filter);
LogType FilterLogType();

// Text of the current exception, for catch (...) blocks: its what() or "unknown exception".
std::string DescribeCurrentException();

// Lines for the debug view, shown for `duration` seconds of real time (0: this frame). There is
// no view in a headless run: tools and tests read them. A new runtime starts with none.
void DrawLine(Vector3 start, Vector3 end, Color color = Color::White(), float duration = 0);
void DrawRay(Vector3 start, Vector3 direction, Color color = Color::White(), float duration = 0);
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    double until = 0; // real time at which the line goes
};
// The lines still shown.
std::vector<DebugLine> Lines();
void ClearLines();
} // namespace Debug

// Collects every line logged while it lives; by default the lines are not printed.
class LogCapture {
public:
    enum class Echo { No, Yes };
    explicit LogCapture(Echo echo = Echo::No);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    std::vector<std::string> Messages(LogType type) const;
    // True when some line of that type contains `text`.
    bool Contains(LogType type, std::string_view text) const;
    bool ContainsAny(std::string_view text) const;
    size_t Count(LogType type) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    LogHandler m_previous;
    Echo m_echo;
};

} // namespace Engine
