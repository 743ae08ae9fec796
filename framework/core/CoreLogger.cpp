/*
 * Keeps the logger's single state and carries each line from the public calls to an output of the
 * current provider. The log forms find a module by name, by number or by default and meet in
 * Write, which asks Admits and then calls the output stored for the level. State() builds the
 * state and installs the console provider before anyone reads it. Modules sit in a fixed array
 * whose slots never move, so the name dictionary can hold plain pointers into it. The framework's
 * own module numbers are cached outside that state, so Reset has to clear both.
 */
#include "framework/core/CoreLogger.h"

#include "framework/core/DictionaryMappers.h"
#include "framework/core/KestroLoggerProvider.h"

#include <memory>
#include <string>

namespace Vostrel {
namespace {

// Indexes into `outputs` and LevelSeverity, not severity numbers; the order must match that table,
// and LevelCount sizes both arrays.
enum Level { Trace, Info, Debug, Notice, Warning, Error, Critical, LevelCount };

// `namesToModules` points into this object's own `modules`, so a copy would still refer to the
// original's slots. Slot 0 is the default module, and slots from `numModules` on are blank.
struct LoggerState {
    bool enabled = false;
    CoreLogger::ILoggerProvider* provider = nullptr;
    std::array<CoreLogger::Output, LevelCount> outputs;
    int numModules = 0;
    std::array<CoreLogger::Module, CoreLogger::MaxModules> modules;
    DefaultingDictionary<std::string, CoreLogger::Module*> namesToModules;

    LoggerState() { Init(); }
    void Init()
    {
        enabled = false;
        provider = nullptr;
        outputs = {};
        modules = {};
        modules[0].Name = CoreLogger::DefaultModuleName;
        modules[0].Threshold = 0;
        numModules = 1;
        // Names without an entry resolve to slot 0, which lets ByName dereference without a null
        // check. The explicit entry below is still needed: RegisterModule uses Find, and "Default"
        // must be found there to keep number 0.
        namesToModules = DefaultingDictionary<std::string, CoreLogger::Module*>(&modules[0]);
        namesToModules.Set(modules[0].Name, &modules[0]);
    }
    CoreLogger::Module& DefaultModule() { return modules[0]; }
    // Numbers the registry never handed out read as the default module.
    CoreLogger::Module& ByNumber(int number)
    {
        return number >= 0 && number < numModules ? modules[static_cast<size_t>(number)] : modules[0];
    }
    // An unregistered name yields the default module itself, so changing the result would change
    // the threshold of all unregistered names.
    CoreLogger::Module& ByName(std::string_view name) { return *namesToModules.Get(std::string(name)); }
};

// The state holds only a raw pointer to its provider; a function static lives until the program
// ends, so that pointer stays valid.
KestroLoggerProvider& ConsoleProvider()
{
    static KestroLoggerProvider provider;
    return provider;
}

void Install(LoggerState& state, CoreLogger::ILoggerProvider* provider)
{
    // Set before the outputs are requested: on first use, a provider that logs from one of these
    // calls would otherwise find no provider in State() and start Install again.
    state.provider = provider;
    state.outputs[Trace] = provider->LogTrace();
    state.outputs[Info] = provider->LogInfo();
    state.outputs[Debug] = provider->LogDebug();
    state.outputs[Notice] = provider->LogNotice();
    state.outputs[Warning] = provider->LogWarning();
    state.outputs[Error] = provider->LogError();
    state.outputs[Critical] = provider->LogCritical();
}

LoggerState& State()
{
    static LoggerState state;
    if (!state.provider)
        Install(state, &ConsoleProvider());
    return state;
}

// Until `filled` is set the numbers are 0, which is the default module's number.
struct ModuleNumbers {
    bool filled = false;
    int sceneManager = 0, socialServices = 0, assetManager = 0, gameApplication = 0, tasks = 0, inputSystem = 0;
};

ModuleNumbers& FrameworkModules()
{
    static ModuleNumbers numbers;
    return numbers;
}

// Severity levels by their index, with the threshold that admits them and whether they need Enabled.
constexpr int LevelSeverity[LevelCount] = {100, 200, 300, 400, 500, 600, 700};

// With a threshold of 300 and `enabled` set, Info (200) is dropped and Debug (300) passes; without
// `enabled` both are dropped, while Warning (500) still passes.
bool Admits(const LoggerState& state, Level level, const CoreLogger::Module& module)
{
    if (level == Trace)
        return true;
    if ((level == Info || level == Debug) && !state.enabled)
        return false;
    return module.Threshold <= LevelSeverity[level];
}

// `name` is passed apart from `module` because an unregistered name borrows the default module's
// threshold but must appear in the line as the caller wrote it.
void Write(Level level, const CoreLogger::Module& module, const std::string& name, std::string_view message)
{
    LoggerState& state = State();
    if (!Admits(state, level, module))
        return;
    const CoreLogger::Output& output = state.outputs[level];
    // A provider may leave a severity without an output; calling an empty std::function would
    // throw std::bad_function_call.
    if (output)
        output(name, std::string(message));
}

void WriteByName(Level level, std::string_view module, std::string_view message)
{
    LoggerState& state = State();
    Write(level, state.ByName(module), std::string(module), message);
}

// Unlike the form by name, an unknown number leaves no trace in the line: with 7 modules
// registered, number 50 is written as "Default".
void WriteByNumber(Level level, int module, std::string_view message)
{
    const CoreLogger::Module& target = State().ByNumber(module);
    Write(level, target, target.Name, message);
}

void WriteDefault(Level level, std::string_view message)
{
    CoreLogger::Module& target = State().DefaultModule();
    Write(level, target, target.Name, message);
}

} // namespace

// The match is case-sensitive: "warning" gives 100, which as a threshold admits every severity.
int CoreLogger::ParseSeverity(std::string_view severity)
{
    if (severity == "Trace")
        return Severity::Trace;
    if (severity == "Info")
        return Severity::Info;
    if (severity == "Debug")
        return Severity::Debug;
    if (severity == "Notice")
        return Severity::Notice;
    if (severity == "Warning")
        return Severity::Warning;
    if (severity == "Error")
        return Severity::Error;
    if (severity == "Critical")
        return Severity::Critical;
    return Severity::Trace;
}

bool CoreLogger::Enabled() { return State().enabled; }
void CoreLogger::SetEnabled(bool enabled) { State().enabled = enabled; }

CoreLogger::ILoggerProvider* CoreLogger::Provider() { return State().provider; }

void CoreLogger::SetProvider(ILoggerProvider* provider)
{
    LoggerState& state = State();
    // Installing the current provider again does nothing, so outputs it has changed since then are
    // not picked up.
    if (provider && provider != state.provider)
        Install(state, provider);
}

// `Lvl` is the Level index, and each use defines the three overloads: by name, by number and for
// the default module.
#define VOSTREL_LOGGER_FORMS(Name, Lvl)                                                                                \
    void CoreLogger::Name(std::string_view module, std::string_view message) { WriteByName(Lvl, module, message); }    \
    void CoreLogger::Name(int module, std::string_view message) { WriteByNumber(Lvl, module, message); }               \
    void CoreLogger::Name(std::string_view message) { WriteDefault(Lvl, message); }

VOSTREL_LOGGER_FORMS(LogTrace, Trace)
VOSTREL_LOGGER_FORMS(LogInfo, Info)
VOSTREL_LOGGER_FORMS(LogDebug, Debug)
VOSTREL_LOGGER_FORMS(LogNotice, Notice)
VOSTREL_LOGGER_FORMS(LogWarning, Warning)
VOSTREL_LOGGER_FORMS(LogError, Error)
VOSTREL_LOGGER_FORMS(LogCritical, Critical)
#undef VOSTREL_LOGGER_FORMS

namespace {
// Only three levels come out: 700 becomes Error, 550 Warning and 400 Debug, so that last line also
// needs Enabled.
Level LevelOf(int severity)
{
    if (severity >= CoreLogger::Severity::Error)
        return Error;
    if (severity >= CoreLogger::Severity::Warning)
        return Warning;
    return Debug;
}
} // namespace

bool CoreLogger::Writes(int severity, std::string_view module)
{
    LoggerState& state = State();
    // A severity between two levels counts as the higher one: 450 is tested as Warning, 601 as
    // Critical.
    const Level level = severity <= Severity::Trace     ? Trace
                        : severity <= Severity::Info    ? Info
                        : severity <= Severity::Debug   ? Debug
                        : severity <= Severity::Notice  ? Notice
                        : severity <= Severity::Warning ? Warning
                        : severity <= Severity::Error   ? Error
                                                        : Critical;
    return Admits(state, level, state.ByName(module)) && state.outputs[level];
}

void CoreLogger::Log(int severity, std::string_view module, std::string_view message)
{
    WriteByName(LevelOf(severity), module, message);
}

void CoreLogger::Log(int severity, int module, std::string_view message)
{
    WriteByNumber(LevelOf(severity), module, message);
}

void CoreLogger::Log(std::string_view module, const std::exception& exception)
{
    WriteByName(Error, module, exception.what());
}

void CoreLogger::Log(int module, const std::exception& exception) { WriteByNumber(Error, module, exception.what()); }

int CoreLogger::RegisterModule(std::string_view moduleName)
{
    LoggerState& state = State();
    std::string name(moduleName);
    // Slots are contiguous, so the distance from the first slot is the module's number.
    if (Module* const* found = state.namesToModules.Find(name))
        return static_cast<int>(*found - state.modules.data());
    // The count includes "Default", so 99 further modules fit, numbered 1 to 99.
    if (state.numModules >= MaxModules) {
        LogWarning("Logger", "unable to register module " + name + " - too many modules already!");
        return 0;
    }
    int number = state.numModules;
    // "Logger" is only looked up, never registered by this call, so logging here does not lead
    // back into RegisterModule.
    LogDebug("Logger", "module " + name + " registered as " + std::to_string(number));
    Module& module = state.modules[static_cast<size_t>(number)];
    module.Name = name;
    // Copied once: changing the default threshold later leaves this module's own value as it is.
    module.Threshold = state.DefaultModule().Threshold;
    state.namesToModules.Set(name, &module);
    ++state.numModules;
    return number;
}

int CoreLogger::RegisterModule(std::string_view moduleName, int defaultThreshold)
{
    LoggerState& state = State();
    int before = state.numModules;
    int number = RegisterModule(moduleName);
    // The count grows only for a new module. A known name keeps its threshold, and the 0 returned
    // by a full registry does not overwrite the default module's.
    if (state.numModules > before)
        state.modules[static_cast<size_t>(number)].Threshold = defaultThreshold;
    return number;
}

std::vector<std::string> CoreLogger::Modules()
{
    LoggerState& state = State();
    std::vector<std::string> names;
    for (int i = 0; i < state.numModules; ++i)
        names.push_back(state.modules[static_cast<size_t>(i)].Name);
    return names;
}

int CoreLogger::GetThreshold(int module) { return State().ByNumber(module).Threshold; }
int CoreLogger::GetThreshold(std::string_view moduleName) { return State().ByName(moduleName).Threshold; }

void CoreLogger::SetThreshold(int moduleIndex, int threshold) { State().ByNumber(moduleIndex).Threshold = threshold; }

void CoreLogger::SetThreshold(std::string_view moduleName, int threshold)
{
    // Registering first gives a new name its own slot while one is free; ByName would return the
    // default module instead.
    int number = RegisterModule(moduleName);
    State().ByNumber(number).Threshold = threshold;
}

void CoreLogger::SetThreshold(int threshold) { State().DefaultModule().Threshold = threshold; }

// Numbers that callers kept from RegisterModule no longer hold afterwards: they may read as the
// default module or as whichever module takes the slot next. The previous provider is dropped, not
// deleted.
void CoreLogger::Reset()
{
    LoggerState& state = State();
    state.Init();
    Install(state, &ConsoleProvider());
    // The cached numbers refer to slots just cleared; with `filled` false, the next LoggerModules
    // call registers the six names again.
    FrameworkModules() = ModuleNumbers{};
}

namespace {
// Asking for one number registers all six, so their relative order does not depend on which is
// asked for first. In a fresh registry they get 1 to 6.
ModuleNumbers& FilledModules()
{
    ModuleNumbers& numbers = FrameworkModules();
    if (!numbers.filled) {
        // Set before registering, since RegisterModule writes a line: an output that asks for one
        // of these numbers then gets the value so far instead of starting the registration again.
        numbers.filled = true;
        numbers.sceneManager = CoreLogger::RegisterModule("SceneManager");
        numbers.socialServices = CoreLogger::RegisterModule("SocialServices");
        numbers.assetManager = CoreLogger::RegisterModule("AssetManager");
        numbers.gameApplication = CoreLogger::RegisterModule("GameApplication");
        numbers.tasks = CoreLogger::RegisterModule("Tasks");
        numbers.inputSystem = CoreLogger::RegisterModule("InputSystem");
    }
    return numbers;
}
} // namespace

int LoggerModules::SceneManager() { return FilledModules().sceneManager; }
int LoggerModules::SocialServices() { return FilledModules().socialServices; }
int LoggerModules::AssetManager() { return FilledModules().assetManager; }
int LoggerModules::GameApplication() { return FilledModules().gameApplication; }
int LoggerModules::Tasks() { return FilledModules().tasks; }
int LoggerModules::InputSystem() { return FilledModules().inputSystem; }
void LoggerModules::Register() { FilledModules(); }

void Debugger::Assert(bool condition, std::string_view log)
{
    if (condition)
        return;
    // Written before the throw, so the text can reach the log even if a caller swallows the
    // exception.
    CoreLogger::LogError(log);
    throw AssertionError(std::string(log));
}

} // namespace Vostrel
