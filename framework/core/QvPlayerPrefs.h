#pragma once

// Typed access to the engine's stored settings, with a boolean kept as the integer 1 or 0. A
// failure of the store itself is written to the engine's plain log and the caller gets its default
// (reads) or nothing happens (writes, Save); any other failure passes through. Keys are used as
// given. Main thread only.

#include <string>
#include <string_view>

namespace Vostrel {

class QvPlayerPrefs {
public:
    QvPlayerPrefs() = default;

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static void SetValue(std::string_view key, int value);
    static int GetValue(std::string_view key, int defaultv);
    // Stored as 1 or 0; reads true only for a stored 1.
    static void SetValue(std::string_view key, bool value);
    static bool GetValue(std::string_view key, bool defaultv);
    static void SetValue(std::string_view key, float value);
    static float GetValue(std::string_view key, float defaultv);
    static void SetValue(std::string_view key, std::string_view value);
    static void SetValue(std::string_view key, const char* value) { SetValue(key, std::string_view(value)); }
    static std::string GetValue(std::string_view key, std::string_view defaultv);
    static std::string GetValue(std::string_view key, const char* defaultv)
    {
        return GetValue(key, std::string_view(defaultv));
    }
};

} // namespace Vostrel
