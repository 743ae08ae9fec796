#pragma once

// What the running application knows about itself and its machine: its folders, the platform it
// runs on, build flags, device facts, frame pacing and quitting. A static facade over one state;
// the runtime fills it in at start-up (data folder, product name, quit handler) and tests reset
// it. Main thread only.
//
// Folders are absolute and carry no trailing separator. The data folder and the temporary cache
// folder are created the first time they are asked for; a folder that cannot be created is
// logged once and still returned, so that the file operation that follows reports the failure.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Numbered as game code compares them.
enum class RuntimePlatform : int {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

// The member name of a platform ("LinuxPlayer"); the number as text for a value with no member.
std::string RuntimePlatformName(RuntimePlatform platform);

// The operating system's interface language, as far as the game tells languages apart.
enum class SystemLanguage : int {
    Unknown = 0,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
};

std::string SystemLanguageName(SystemLanguage language);
// Maps a POSIX locale text ("fr_FR.UTF-8", "zh_TW", "C") to a language; "C" and "POSIX" read as
// English, anything unrecognised as Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

class Application {
public:
    // The writable per-application data folder. Default: "data" under the working directory.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string_view path);
    // The read-only folder of shipped files. Default: "assets" under the working directory.
    static std::string AssetsPath();
    static void SetAssetsPath(std::string_view path);
    // Files shipped to be read as plain files at run time: AssetsPath() + "/StreamingAssets".
    static std::string StreamingAssetsPath();
    // A scratch folder under the system's temporary folder, one per data folder, so that two
    // runtimes with different data folders never share cached files.
    static std::string TemporaryCachePath();

    static RuntimePlatform Platform();
    // Tests stand in for other platforms with this; the editor and mobile flags follow it.
    static void SetPlatform(RuntimePlatform platform);
    static std::string PlatformName() { return RuntimePlatformName(Platform()); }
    static bool IsEditor();
    static bool IsMobilePlatform();
    // True while the runtime plays (always, for this engine); kept for code that asks.
    static bool IsPlaying() { return true; }
    // Debug builds are those compiled without NDEBUG, unless a test overrides it.
    static bool IsDebugBuild();
    static void SetDebugBuild(bool debugBuild);

    // Device facts, read from the machine once; tests may set them.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static std::string DeviceModel();
    static void SetDeviceModel(std::string_view model);
    static std::string OperatingSystem();
    static void SetOperatingSystem(std::string_view text);
    // Physical memory in megabytes.
    static int SystemMemorySize();
    static void SetSystemMemorySize(int megabytes);

    static std::string ProductName();
    static void SetProductName(std::string_view name);
    static std::string Version();
    static void SetVersion(std::string_view version);
    static std::string Identifier();
    static void SetIdentifier(std::string_view identifier);

    // Frames per second the paced driver aims for. Default 30; -1 (or any value <= 0) runs
    // frames back to back.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the application to end. The first call marks the request and calls the quit handler
    // the runtime installed, once; later calls change nothing. A throwing handler is logged.
    static void Quit();
    static bool IsQuitRequested();
    static void SetQuitHandler(std::function<void()> handler);

    // Everything back to its start-up value, for a fresh runtime in tests.
    static void Reset();
};

} // namespace Engine
