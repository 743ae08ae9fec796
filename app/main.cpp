// The game's main job: runs the engine headless on the bootstrap scene for a number of frames,
// stepped at the target frame rate (simulated time by default, paced to the wall clock with
// --realtime), and reports what ran. The bootstrap scene starts the application. Its log shows
// warnings, errors and the start-up's milestones as they come, whatever the build's log filter;
// --verbose shows every line. The summary gives each scene's frame times. The exit code is non-zero when the start-up
// failed or a step of the player script could not be played.

#include "app/compose/Composition.h"
#include "app/compose/RunSummary.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WorkAhead.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbInitializer.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/IocRoot.h"
#include "online/sync/NetworkCheck.h"
#include "online/sync/ServerProtocol.h"
#include "platform/json/JsonMapping.h"
#include "publishing/views/DiagnosticOverlays.h"
#include "studio/resources/ResourceManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

struct Options {
    std::filesystem::path data = "data";
    std::filesystem::path assets = HOUSE_ASSETS_DIR;
    std::filesystem::path builtAssets = HOUSE_GENERATED_ASSETS_DIR;
    int frames = 300;
    bool realtime = false;
    bool verbose = false;
    // Run as a development build: the start-up puts up the development overlay, and the
    // developer's buttons of the scenes show.
    bool debug = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    // The game server to log in to and sync with.
    std::optional<std::string> server;
};

constexpr int ScriptRandomSeed = 20261231;

void PrintUsage()
{
    std::printf("Usage: game [--data DIR] [--frames N] [--realtime] [--screenshot FILE] [--script FILE] [--verbose]\n"
                "            [--assets DIR] [--built-assets DIR] [--server URL] [--debug] [--help]\n"
                "  --data DIR    persistent data folder (default ./data)\n"
                "  --frames N    frames to run, 1 to 1000000 (default 300)\n"
                "  --realtime    pace frames to the wall clock instead of simulating them\n"
                "  --screenshot FILE  save what the screen shows after the last frame, as PNG\n"
                "  --script FILE play a player script of input steps, one a frame from the start (the\n"
                "                game's random helper then starts from a fixed seed)\n"
                "  --verbose     show the whole start-up log, not only warnings, errors and milestones\n"
                "  --assets DIR  the shipped files: scenes, templates, tables (default: the source tree's)\n"
                "  --built-assets DIR  what the build makes beside them: the shipped database and the\n"
                "                package data (default: the build's)\n"
                "  --server URL  log in to the game server at URL (https, or http on 127.0.0.1) and keep\n"
                "                the player's rows in step with it\n"
                "  --debug       run as a development build: the development overlay and the scenes'\n"
                "                developer buttons show\n"
                "  --help        show this text\n");
}

std::optional<int> ParseCount(const std::string& text)
{
    if (text.empty() || text.size() > 7)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    int value = std::stoi(text);
    if (value < 1 || value > 1000000)
        return std::nullopt;
    return value;
}

// Returns the options, or an exit code when the program should stop at once.
std::variant<Options, int> ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        }
        if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--data") {
            auto dir = value();
            if (!dir || dir->empty()) {
                std::fprintf(stderr, "game: --data needs a folder\n");
                return 2;
            }
            options.data = *dir;
        } else if (arg == "--assets" || arg == "--built-assets") {
            auto dir = value();
            if (!dir || dir->empty()) {
                std::fprintf(stderr, "game: %s needs a folder\n", arg.c_str());
                return 2;
            }
            (arg == "--assets" ? options.assets : options.builtAssets) = *dir;
        } else if (arg == "--screenshot") {
            auto file = value();
            if (!file || file->empty()) {
                std::fprintf(stderr, "game: --screenshot needs a file name\n");
                return 2;
            }
            options.screenshot = *file;
        } else if (arg == "--script") {
            auto file = value();
            if (!file || file->empty()) {
                std::fprintf(stderr, "game: --script needs a file name\n");
                return 2;
            }
            options.script = *file;
        } else if (arg == "--server") {
            auto url = value();
            if (!url || !Vostrel::Server::IsAllowedServerAddress(*url)) {
                std::fprintf(stderr, "game: --server needs an https address, or http on 127.0.0.1, got '%s'\n",
                             url ? url->c_str() : "");
                return 2;
            }
            options.server = *url;
        } else if (arg == "--frames") {
            auto text = value();
            auto count = text ? ParseCount(*text) : std::nullopt;
            if (!count) {
                std::fprintf(stderr, "game: --frames needs a whole number from 1 to 1000000, got '%s'\n",
                             text ? text->c_str() : "");
                return 2;
            }
            options.frames = *count;
        } else {
            std::fprintf(stderr, "game: unknown option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    return options;
}

// Simulated time runs far faster than a server answers: with a server, the frames wait a little
// for each transfer in flight, so that a fast server's answers land at the same frames on every
// run. A transfer slower than that is left to run beside the frames and finishes on one of them.
void WaitForTransfers() { Engine::WebRequest::WaitForFastTransfers(std::chrono::milliseconds(20)); }

// Plain lines that mark the start-up's stages: the database opened, the IoC root started, the
// start chain done, the application's start-up done, the opening scene loaded.
constexpr std::array<const char*, 6> MilestoneTexts = {
    "GameDB connection: ",         "IocRoot:StartModule",
    "MIRL Initialisation is done", "GameApplication succesfully finished Init!",
    "---- START FIRST SCENE: ",    "FirstSceneLoadedCommand - Scene name"};

bool IsMilestone(const std::string& message)
{
    for (const char* text : MilestoneTexts)
        if (message.find(text) != std::string::npos)
            return true;
    return false;
}

// How many error and warning lines the run logged, shown or not, for the summary.
struct LogCounts {
    int errors = 0;
    int warnings = 0;
};

// Both loggers end in the engine console (the framework's CoreLogger writes through it), so one
// handler filters them: plain lines pass only when verbose or when they mark a stage. It counts
// the errors (asserts and exceptions among them) and warnings into `counts`.
void FilterLog(bool verbose, LogCounts& counts)
{
    auto print = std::make_shared<Engine::LogHandler>();
    *print = Engine::Debug::SetHandler([verbose, print, &counts](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Warning)
            ++counts.warnings;
        else if (entry.type != Engine::LogType::Log)
            ++counts.errors;
        if (verbose || entry.type != Engine::LogType::Log || IsMilestone(entry.message))
            (*print)(entry);
    });
}

// What went wrong in the start-up as far as the frames run show it, each with its cause where it
// is known: modules that failed, an application object without the IoC root module that ends
// the start-up, and, once that root has made the root context, a game database that was never
// bound.
std::vector<std::string> StartupProblems(bool quitEarly, bool framesRanOut)
{
    std::vector<std::string> problems;
    if (quitEarly)
        problems.push_back("the application quit before its start-up was done");
    auto* app = Engine::FindObjectOfType<Vostrel::GameApplication>(true);
    Vostrel::ModuleContainer* modules = app ? app->ModuleContainer() : nullptr;
    if (!modules) {
        // The scene that makes it may simply not have come yet: then the start-up is unfinished,
        // as in any run too short for it.
        if (!framesRanOut)
            problems.push_back("no application object was made");
        return problems;
    }
    for (Vostrel::IModule* module : modules->FailedModules()) {
        std::string problem =
            "module " + Engine::TypeRegistry::Instance().NameOf(typeid(*module)) + " failed to initialise";
        if (auto* database = dynamic_cast<Vostrel::GameDbInitializer*>(module);
            database && !database->Failure().empty())
            problem += ": " + database->Failure();
        problems.push_back(problem);
    }
    const auto appModules = app->GetSceneObject()->GetComponentsInChildren<Vostrel::IModule>(true);
    if (std::none_of(appModules.begin(), appModules.end(),
                     [](Vostrel::IModule* module) { return dynamic_cast<Vostrel::IocRoot*>(module); }))
        problems.push_back(std::string("the application object has no IocRoot module, so the start-up cannot finish "
                                       "(its template ") +
                           Vostrel::GameApplication::s_applicationResourceName +
                           " is missing, unreadable or holds none)");
    for (Vostrel::IModule* module : modules->Modules()) {
        auto* root = dynamic_cast<Vostrel::IocRoot*>(module);
        if (root && root->MainContext() &&
            !root->MainContext()->GetInjectionBinder().HasBinding<Vostrel::Data::IGameDB>())
            problems.push_back("IGameDB is not bound: the game has no database");
    }
    return problems;
}

// The studio resource manager reads the shipped resource configuration of the platform directory
// "google" from the package data folder built beside the game, whose dress bundles it serves. The
// text is parsed on a helper while the first frames run: the asset start-up, which reads it again,
// is its first use. That start-up cannot go on without it, so a configuration that cannot be read
// is an error and the start fails after it; ResourceProblem gives the problem for the summary.
struct ResourceStart {
    std::string uri;
    bool read = false;
};

std::string ResourceProblemText(const ResourceStart& start)
{
    return "the resource configuration " + start.uri +
           (start.read ? " is not a resource configuration" : " cannot be read") +
           "; the asset start-up needs it, so the game cannot start";
}

ResourceStart InitResources(const std::filesystem::path& builtAssets)
{
    using namespace Quorvane::ResourceManagement;
    ResourceStreamingLocation::SetPackageDataPath((builtAssets / "StreamingAssets").string());
    ResourceManager::SetPlatformDirectory("google");
    ResourceStart start{ResourceStreamingLocation::RuntimeConfigFullFileUri()};
    const std::string prefix = "file://";
    std::optional<std::string> text;
    if (start.uri.starts_with(prefix))
        text = Engine::Files::ReadAllText(start.uri.substr(prefix.size()));
    start.read = text.has_value();
    if (text)
        ResourceManager::InitAhead(std::move(*text));
    else
        Engine::Debug::LogError("game: " + ResourceProblemText(start));
    return start;
}

// Once the start is over: a configuration that was read and is not one is logged now.
std::optional<std::string> ResourceProblem(const ResourceStart& start)
{
    if (start.read && Quorvane::ResourceManagement::ResourceManager::Config())
        return std::nullopt;
    if (start.read)
        Engine::Debug::LogError("game: " + ResourceProblemText(start));
    return ResourceProblemText(start);
}

} // namespace

int main(int argc, char** argv)
{
    auto parsed = ParseArguments(argc, argv);
    if (auto* code = std::get_if<int>(&parsed))
        return *code;
    // Before the rest of the start, which runs through much of the program for the first time.
    Engine::MapProgramAhead();
    const Options& options = std::get<Options>(parsed);
    // A scripted run starts the game's random helper from a fixed seed, so a script meets the same
    // missions, couples and onlookers on every run and can be written against them.
    if (options.script)
        Engine::Random::InitState(ScriptRandomSeed);

    std::error_code ec;
    std::filesystem::create_directories(options.data, ec);
    if (ec) {
        std::fprintf(stderr, "game: cannot create the data folder %s: %s\n", options.data.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    const std::filesystem::path dataFolder = std::filesystem::absolute(options.data).lexically_normal();

    const std::filesystem::path assetsFolder = std::filesystem::absolute(options.assets).lexically_normal();
    if (!std::filesystem::is_directory(assetsFolder, ec)) {
        std::fprintf(stderr, "game: the assets folder %s is missing\n", assetsFolder.string().c_str());
        return 1;
    }

    Vostrel::Composition::Register();
    const std::filesystem::path builtAssets = std::filesystem::absolute(options.builtAssets).lexically_normal();
    Engine::Runtime runtime({dataFolder, assetsFolder});
    // The main job plays the player's game whatever the compiler's mode (the tests' game is a
    // debug compile): the development build and its overlay only with --debug.
    Engine::Application::SetDebugBuild(options.debug);
    static LogCounts logCounts; // the console handler outlives main
    FilterLog(options.verbose, logCounts);
    // Both start work on a helper thread ahead of need: the resource configuration's parse first,
    // as the start needs it first (and the bundles' files after it), then the shipped database's
    // check.
    const ResourceStart resourceStart = InitResources(builtAssets);
    Vostrel::Data::GameDB::SetShippedFolder(builtAssets.string());
    // A first start's working database is copied into place and opened on a helper meanwhile.
    Vostrel::Data::GameDB::PlaceFirstCopyAhead();
    // The build writes the build-info file into the streaming folder built beside the game.
    Vostrel::Publishing::WeppVCSInfoDisplayer::SetInfoFolder((builtAssets / "StreamingAssets").string());
    int64_t readyFrame = -1;
    Vostrel::GameApplication::InitDone().Subscribe([&readyFrame]() { readyFrame = Engine::Time::FrameCount(); });
    std::string bootstrap = Engine::SceneManager::SceneNameAt(0);
    if (bootstrap.empty()) {
        std::fprintf(stderr, "game: the build list has no bootstrap scene\n");
        return 1;
    }
    // The application object, which build scene 1 holds, quiets a release build's console when it
    // wakes; this job filters the console itself, so it opens it again after every scene load.
    runtime.AddSceneLoadedListener([](Engine::Scene&, bool) { Engine::Debug::SetFilterLogType(Engine::LogType::Log); });
    // The server goes over the shipped connection document, which keeps the game on local data.
    // The connectivity check pings that server too, so that a server that is down while the
    // device is online reads as the server's failure, not as no internet.
    if (options.server) {
        Vostrel::GameApplication::AddConfiguration(
            "connection", Platform::Json::Value{{"server", *options.server}, {"syncType", "Continuous"}}.dump());
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(Vostrel::Server::PingAddressOf(*options.server));
    }
    Engine::SceneManager::LoadScene(0);
    Engine::Debug::SetFilterLogType(Engine::LogType::Log);

    std::shared_ptr<Engine::InputScript> script;
    if (options.script) {
        std::ifstream in(*options.script);
        if (!in) {
            std::fprintf(stderr, "game: cannot read the script %s\n", options.script->string().c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        script = Engine::InputScript::Parse(text.str(), options.script->string());
    }

    int frameRate = Engine::Application::TargetFrameRate();
    float delta = 1.0f / static_cast<float>(frameRate > 0 ? frameRate : 60);
    auto frameLength = std::chrono::duration<double>(delta);
    auto next = std::chrono::steady_clock::now();
    int ran = 0;
    Vostrel::Composition::SceneFrameTimes frameTimes;
    // What the run gets done, looked at twice a second once the start-up is done (asked before,
    // the studio root warns of an early access): a task stays done until its mission's date.
    Vostrel::Composition::RunTally tally;
    constexpr int TallyEvery = 15;
    for (; ran < options.frames && !runtime.QuitRequested(); ++ran) {
        if (script) {
            script->Advance();
            if (script->Failed())
                break;
        }
        // The frame counts for the scene it starts in; a frame that loads a scene counts for the
        // scene it leaves.
        const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        const std::string scene = active ? active->Name() : "-";
        const auto started = std::chrono::steady_clock::now();
        runtime.Step(delta);
        frameTimes.Add(scene,
                       std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        if (readyFrame >= 0 && ran % TallyEvery == 0)
            Vostrel::Composition::ObserveLiveRun(tally, scene);
        if (options.server && !options.realtime)
            WaitForTransfers();
        if (options.realtime) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
            std::this_thread::sleep_until(next);
        }
    }
    std::vector<std::string> problems =
        StartupProblems(readyFrame < 0 && runtime.QuitRequested(), readyFrame < 0 && !runtime.QuitRequested());
    if (auto resourceProblem = ResourceProblem(resourceStart))
        problems.insert(problems.begin(), *resourceProblem);
    // Read while the game still runs: the record lives in the studio root's context.
    const std::string recordLine = Vostrel::Composition::LiveGameRecordSummary();
    if (readyFrame >= 0)
        Vostrel::Composition::ObserveLiveRun(
            tally, Engine::SceneManager::GetActiveScene() ? Engine::SceneManager::GetActiveScene()->Name() : "-");
    bool captured = false;
    if (options.screenshot)
        captured = Engine::ScreenCapture::CaptureToPng(options.screenshot->string());
    runtime.Quit();

    std::printf("Data folder: %s\n", dataFolder.string().c_str());
    std::printf("Bootstrap scene: %s; active scene: %s\n", bootstrap.c_str(),
                Engine::SceneManager::GetActiveScene()->Name().c_str());
    std::printf("Frames run: %d (%.2f s of game time at %d fps)\n", ran, Engine::Time::GameTime(),
                frameRate > 0 ? frameRate : 60);
    for (const std::string& line : frameTimes.Lines())
        std::printf("%s\n", line.c_str());
    std::printf("Objects alive: %zu\n", runtime.ObjectCount());
    std::printf("Log: %d error%s, %d warning%s\n", logCounts.errors, logCounts.errors == 1 ? "" : "s",
                logCounts.warnings, logCounts.warnings == 1 ? "" : "s");
    int exitCode = 0;
    if (options.screenshot) {
        if (captured) {
            std::printf("Screenshot: %s (%dx%d)\n", std::filesystem::absolute(*options.screenshot).string().c_str(),
                        Engine::Screen::Width(), Engine::Screen::Height());
        } else {
            std::fprintf(stderr, "game: could not save the screenshot to %s\n", options.screenshot->string().c_str());
            exitCode = 1;
        }
    }
    if (!problems.empty()) {
        std::printf("Start-up: FAILED\n");
        for (const std::string& problem : problems)
            std::printf("  - %s\n", problem.c_str());
        exitCode = 1;
    } else if (readyFrame >= 0) {
        std::printf("Start-up: IoC services ready at frame %lld\n", static_cast<long long>(readyFrame));
    } else {
        std::printf("Start-up: not finished within the frames run\n");
    }
    std::printf("%s\n", recordLine.c_str());
    std::printf("%s\n", tally.Line().c_str());
    // The record line is the progress in memory; writes the database gave up on are not in it.
    if (const int lost = Vostrel::Data::GameDB::CanceledWrites(); lost > 0) {
        std::printf("Saving: FAILED, the database gave up %d write%s; the progress in %s is not saved\n", lost,
                    lost == 1 ? "" : "s", lost == 1 ? "it" : "them");
        exitCode = 1;
    }
    // A scene that cannot be built leaves the player on what was there before: the run failed.
    for (const std::string& failure : runtime.SceneLoadFailures()) {
        std::printf("Scene load: FAILED, %s\n", failure.c_str());
        exitCode = 1;
    }
    if (script) {
        if (script->Failed()) {
            std::printf("Script: FAILED at %s\n", script->Failure().c_str());
            exitCode = 1;
        } else if (script->IsFinished()) {
            std::printf("Script: finished\n");
        } else {
            // The steps after it never played: the run did not do what the script asks.
            std::printf("Script: not finished within the frames run, at %s\n", script->Pending().c_str());
            exitCode = 1;
        }
    }
    return exitCode;
}
