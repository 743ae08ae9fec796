#include "engine/core/Debug.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <typeinfo>

namespace Engine {
namespace {

std::recursive_mutex& LogMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

void PrintEntry(const LogEntry& entry)
{
    switch (entry.type) {
    case LogType::Log:
        std::fprintf(stdout, "%s\n", entry.message.c_str());
        std::fflush(stdout);
        break;
    case LogType::Warning:
        std::fprintf(stderr, "Warning: %s\n", entry.message.c_str());
        break;
    default:
        std::fprintf(stderr, "Error: %s\n", entry.message.c_str());
        break;
    }
}

struct LogState {
    LogHandler handler = PrintEntry;
    LogType filter = LogType::Log;
};

LogState& State()
{
    static LogState state;
    return state;
}

int Severity(LogType type)
{
    switch (type) {
    case LogType::Log:
        return 0;
    case LogType::Warning:
        return 1;
    default:
        return 2;
    }
}

std::vector<Debug::DebugLine>& DrawnLines()
{
    static std::vector<Debug::DebugLine> lines;
    return lines;
}

} // namespace

namespace Debug {

void DrawLine(Vector3 start, Vector3 end, Color color, float duration)
{
    std::lock_guard lock(LogMutex());
    const double now = Time::UnscaledTimeAsDouble();
    auto& lines = DrawnLines();
    std::erase_if(lines, [now](const DebugLine& line) { return line.until < now; });
    lines.push_back({start, end, color, now + std::max(0.0f, duration)});
}

void DrawRay(Vector3 start, Vector3 direction, Color color, float duration)
{
    DrawLine(start, start + direction, color, duration);
}

std::vector<DebugLine> Lines()
{
    std::lock_guard lock(LogMutex());
    const double now = Time::UnscaledTimeAsDouble();
    std::vector<DebugLine> shown;
    for (const DebugLine& line : DrawnLines())
        if (line.until >= now)
            shown.push_back(line);
    return shown;
}

void ClearLines()
{
    std::lock_guard lock(LogMutex());
    DrawnLines().clear();
}

void Write(LogEntry entry)
{
    std::lock_guard lock(LogMutex());
    auto& state = State();
    if (Severity(entry.type) < Severity(state.filter))
        return;
    if (state.handler) {
        // A handler that throws must not take the caller down with it.
        try {
            state.handler(entry);
        } catch (...) {
            PrintEntry(entry);
        }
    }
}

void Log(std::string_view message) { Write({LogType::Log, std::string(message), {}}); }
void LogWarning(std::string_view message) { Write({LogType::Warning, std::string(message), {}}); }
void LogError(std::string_view message) { Write({LogType::Error, std::string(message), {}}); }

void LogException(const std::exception& e, std::string_view context)
{
    std::string text = context.empty() ? std::string() : std::string(context) + ": ";
    text += e.what();
    Write({LogType::Exception, text, typeid(e).name()});
}

void LogException(std::exception_ptr e, std::string_view context)
{
    if (!e)
        return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        std::string text = context.empty() ? std::string() : std::string(context) + ": ";
        Write({LogType::Exception, text + "unknown exception", {}});
    }
}

LogHandler SetHandler(LogHandler handler)
{
    std::lock_guard lock(LogMutex());
    auto previous = std::move(State().handler);
    State().handler = std::move(handler);
    return previous;
}

LogHandler DefaultHandler() { return PrintEntry; }

void SetFilterLogType(LogType filter)
{
    std::lock_guard lock(LogMutex());
    State().filter = filter;
}

LogType FilterLogType()
{
    std::lock_guard lock(LogMutex());
    return State().filter;
}

std::string DescribeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Debug

LogCapture::LogCapture(Echo echo) : m_echo(echo)
{
    m_previous = Debug::SetHandler([this](const LogEntry& entry) {
        m_entries.push_back(entry);
        if (m_echo == Echo::Yes && m_previous)
            m_previous(entry);
    });
}

LogCapture::~LogCapture() { Debug::SetHandler(std::move(m_previous)); }

std::vector<std::string> LogCapture::Messages(LogType type) const
{
    std::vector<std::string> out;
    for (const auto& e : m_entries)
        if (e.type == type)
            out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(LogType type, std::string_view text) const
{
    for (const auto& e : m_entries)
        if (e.type == type && e.message.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::ContainsAny(std::string_view text) const
{
    for (const auto& e : m_entries)
        if (e.message.find(text) != std::string::npos)
            return true;
    return false;
}

size_t LogCapture::Count(LogType type) const
{
    size_t n = 0;
    for (const auto& e : m_entries)
        n += e.type == type ? 1 : 0;
    return n;
}

} // namespace Engine
