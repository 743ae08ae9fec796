#include "engine/core/Application.h"

#include "engine/core/Debug.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

#ifdef NDEBUG
constexpr bool kCompiledDebug = false;
#else
constexpr bool kCompiledDebug = true;
#endif

struct ApplicationState {
    std::string dataPath;
    std::string assetsPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool debugBuild = kCompiledDebug;
    std::optional<SystemLanguage> language;
    std::optional<std::string> deviceModel;
    std::optional<std::string> operatingSystem;
    std::optional<int> memoryMegabytes;
    std::string productName = "Game";
    std::string version = "1.0.0";
    std::string identifier;
    int targetFrameRate = 30;
    bool quitRequested = false;
    std::function<void()> quitHandler;
    // Folders whose creation failed, so each failure is logged once.
    std::set<std::string> failedFolders;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

// Absolute, normalised, without a trailing separator. Falls back to the text as given when the
// working directory cannot be read.
std::string NormaliseFolder(std::string_view text)
{
    std::error_code error;
    fs::path path = fs::absolute(fs::path(text), error);
    if (error)
        path = fs::path(text);
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path.string();
}

const std::string& EnsureFolder(const std::string& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return folder;
    fs::create_directories(folder, error);
    if (error && State().failedFolders.insert(folder).second)
        Debug::LogError("Application: cannot create the folder '" + folder + "': " + error.message());
    return folder;
}

// FNV-1a, so that the cache folder of a data folder keeps its name from run to run.
uint64_t StableHash(std::string_view text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string ReadFirstLine(const char* path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    return line;
}

std::string DetectDeviceModel()
{
    std::string model = ReadFirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string OsReleaseName()
{
    std::ifstream in("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string DetectOperatingSystem()
{
    std::string text = "Linux";
    utsname names{};
    if (uname(&names) == 0)
        text += std::string(" ") + names.release;
    if (std::string distribution = OsReleaseName(); !distribution.empty())
        text += " (" + distribution + ")";
    return text;
}

int DetectMemoryMegabytes()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<int>(static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / (1024 * 1024));
}

SystemLanguage DetectLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

} // namespace

std::string RuntimePlatformName(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::OSXEditor:
        return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    }
    return std::to_string(static_cast<int>(platform));
}

std::string SystemLanguageName(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Unknown:
        return "Unknown";
    case SystemLanguage::Arabic:
        return "Arabic";
    case SystemLanguage::Chinese:
        return "Chinese";
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
        return "ChineseTraditional";
    case SystemLanguage::Dutch:
        return "Dutch";
    case SystemLanguage::English:
        return "English";
    case SystemLanguage::French:
        return "French";
    case SystemLanguage::German:
        return "German";
    case SystemLanguage::Italian:
        return "Italian";
    case SystemLanguage::Japanese:
        return "Japanese";
    case SystemLanguage::Korean:
        return "Korean";
    case SystemLanguage::Polish:
        return "Polish";
    case SystemLanguage::Portuguese:
        return "Portuguese";
    case SystemLanguage::Russian:
        return "Russian";
    case SystemLanguage::Spanish:
        return "Spanish";
    case SystemLanguage::Turkish:
        return "Turkish";
    }
    return std::to_string(static_cast<int>(language));
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale)
{
    if (locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX")
        return SystemLanguage::English;
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code == "zh") {
        const std::string_view region = locale.substr(code.size());
        if (region.rfind("_TW", 0) == 0 || region.rfind("_HK", 0) == 0 || region.rfind("_MO", 0) == 0)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    struct Pair {
        std::string_view code;
        SystemLanguage language;
    };
    static constexpr Pair kCodes[] = {
        {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},   {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},  {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},  {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian}, {"es", SystemLanguage::Spanish},
        {"tr", SystemLanguage::Turkish},
    };
    for (const Pair& pair : kCodes) {
        if (pair.code == code)
            return pair.language;
    }
    return SystemLanguage::Unknown;
}

std::string Application::PersistentDataPath()
{
    ApplicationState& state = State();
    if (state.dataPath.empty())
        state.dataPath = NormaliseFolder("data");
    return EnsureFolder(state.dataPath);
}

void Application::SetPersistentDataPath(std::string_view path)
{
    State().dataPath = NormaliseFolder(path.empty() ? std::string_view("data") : path);
}

std::string Application::AssetsPath()
{
    ApplicationState& state = State();
    if (state.assetsPath.empty())
        state.assetsPath = NormaliseFolder("assets");
    return state.assetsPath;
}

void Application::SetAssetsPath(std::string_view path)
{
    State().assetsPath = NormaliseFolder(path.empty() ? std::string_view("assets") : path);
}

std::string Application::StreamingAssetsPath() { return (fs::path(AssetsPath()) / "StreamingAssets").string(); }

std::string Application::TemporaryCachePath()
{
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    if (error)
        temp = "/tmp";
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(StableHash(PersistentDataPath())));
    return EnsureFolder((temp / "engine-cache" / name).string());
}

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

bool Application::IsEditor()
{
    const RuntimePlatform platform = State().platform;
    return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor ||
           platform == RuntimePlatform::LinuxEditor;
}

bool Application::IsMobilePlatform()
{
    const RuntimePlatform platform = State().platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

bool Application::IsDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool debugBuild) { State().debugBuild = debugBuild; }

SystemLanguage Application::Language()
{
    auto& language = State().language;
    if (!language)
        language = DetectLanguage();
    return *language;
}
void Application::SetLanguage(SystemLanguage language) { State().language = language; }

std::string Application::DeviceModel()
{
    auto& model = State().deviceModel;
    if (!model)
        model = DetectDeviceModel();
    return *model;
}
void Application::SetDeviceModel(std::string_view model) { State().deviceModel = std::string(model); }

std::string Application::OperatingSystem()
{
    auto& text = State().operatingSystem;
    if (!text)
        text = DetectOperatingSystem();
    return *text;
}
void Application::SetOperatingSystem(std::string_view text) { State().operatingSystem = std::string(text); }

int Application::SystemMemorySize()
{
    auto& megabytes = State().memoryMegabytes;
    if (!megabytes)
        megabytes = DetectMemoryMegabytes();
    return *megabytes;
}
void Application::SetSystemMemorySize(int megabytes) { State().memoryMegabytes = megabytes; }

std::string Application::ProductName() { return State().productName; }
void Application::SetProductName(std::string_view name) { State().productName = std::string(name); }
std::string Application::Version() { return State().version; }
void Application::SetVersion(std::string_view version) { State().version = std::string(version); }
std::string Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string_view identifier) { State().identifier = std::string(identifier); }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void Application::Quit()
{
    ApplicationState& state = State();
    if (state.quitRequested)
        return;
    state.quitRequested = true;
    if (!state.quitHandler)
        return;
    // Moved out first, so a handler that quits again or installs another one cannot recurse.
    std::function<void()> handler = std::move(state.quitHandler);
    state.quitHandler = nullptr;
    try {
        handler();
    } catch (...) {
        Debug::LogError("Application: the quit handler failed: " + Debug::DescribeCurrentException());
    }
}

bool Application::IsQuitRequested() { return State().quitRequested; }
void Application::SetQuitHandler(std::function<void()> handler) { State().quitHandler = std::move(handler); }

void Application::Reset() { State() = ApplicationState{}; }

} // namespace Engine
