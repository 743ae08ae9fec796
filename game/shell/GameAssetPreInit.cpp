/*
 * Brings the resource system up in order: configuration, then locations, then asset bundles. The
 * helper singleton holds the state flags and builds the group requests, while the component
 * sequences them, moves the bar and fires m_done. Control enters through Init or, as a task,
 * through GetInitializer, and both run InitAsync. LoadDressConfig is a separate path that
 * InitAsync does not take; it talks to the asset control through a pair of signals.
 */
#include "game/shell/GameAssetPreInit.h"

#include "engine/core/FilesAhead.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "framework/core/TaskInterfaces.h"
#include "framework/kernel/ServiceResolver.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressState.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Game {
namespace {

using Quorvane::ResourceManagement::GroupLoadRequest;
using Quorvane::ResourceManagement::LoadRequest;
using Quorvane::ResourceManagement::ResourceManager;
namespace ResourceDebug = Quorvane::ResourceManagement::ResourceDebug;

const Engine::TypeRegistrar<GameAssetPreInitSample, Engine::Component>
    s_type("GameAssetPreInitSample", [](Engine::TypeBuilder<GameAssetPreInitSample>& t) {
        t.Field("_loadingBar", &GameAssetPreInitSample::_loadingBar);
        t.Field("_loadingInfo", &GameAssetPreInitSample::_loadingInfo);
    });

const char* const HelperName = "GameAssetHelperSample";
const char* const PreInitName = "GameAssetPreInitSample";

// Wraps a request in a routine of its own, so that RunLoadRequest can start it and poll its
// progress meanwhile.
Engine::Routine DriveRequest(std::shared_ptr<LoadRequest> request) { co_yield request; }

// Aborts the web request when the routine ends or is abandoned.
struct DisposeOnExit {
    std::shared_ptr<Engine::WebRequest> request;
    ~DisposeOnExit()
    {
        if (request)
            request->Dispose();
    }
};

} // namespace

// The flags live as long as the process. A second InitAsync therefore skips the configuration
// read, but still builds and runs both group loads again.
GameAssetHelperSample& GameAssetHelperSample::Instance()
{
    static GameAssetHelperSample instance;
    return instance;
}

Engine::Routine GameAssetHelperSample::Init()
{
    if (IsInited)
        co_return;
    ResourceManager::SetPlatformDirectory("google");
    const std::string uri = Quorvane::ResourceManagement::ResourceStreamingLocation::RuntimeConfigFullFileUri();
    DisposeOnExit guard{Engine::WebRequest::Get(uri)};
    std::shared_ptr<Engine::AsyncOperation> operation = guard.request->SendWebRequest();
    co_yield operation;
    const std::string error = guard.request->Error();
    if (error.empty() && guard.request->Result() == Engine::WebRequestResult::Success) {
        // Parsed where the request holds it, without a copy of the whole file as a string first.
        const std::vector<uint8_t>& data = guard.request->Data();
        // The view borrows the request's bytes, so parsing has to happen here, before the guard
        // disposes of the request. A configuration that Init rejects leaves IsInited false, just
        // like a failed download.
        IsInited = ResourceManager::Init(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    } else
        ResourceDebug::Log(std::string(HelperName) + "->Init: config load failed, uri [" + uri + "], error [" + error +
                           "]");
    ResourceDebug::Log(std::string(HelperName) + "->Init: config init finished, uri [" + uri + "], success [" +
                       (IsInited ? "True" : "False") + "]");
}

std::shared_ptr<LoadRequest> GameAssetHelperSample::LoadAllLocationsAsync()
{
    // The ids come from ResourceManager, which is why InitAsync asks for this group only once
    // IsInited is true.
    return std::make_shared<GroupLoadRequest<std::string>>(
        ResourceManager::GetAllLocationIds(),
        [](const std::string& id) -> std::shared_ptr<LoadRequest> { return ResourceManager::LoadLocationAsync(id); });
}

std::shared_ptr<LoadRequest> GameAssetHelperSample::LoadAllAssetBundlesAsync()
{
    return std::make_shared<GroupLoadRequest<std::string>>(ResourceManager::GetAllAssetBundleIds(),
                                                           [](const std::string& id) -> std::shared_ptr<LoadRequest> {
                                                               return ResourceManager::LoadAssetBundleAsync(id);
                                                           });
}

Engine::Routine GameAssetHelperSample::LoadDressConfig()
{
    if (IsDressConfigLoaded)
        co_return;
    auto control = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetControl>();
    // Leaves quietly with IsDressConfigLoaded still false, so callers have to check the flag and
    // not just wait for the routine to end.
    if (!control || !control->dressLoadConfigHolderSignal || !control->dressLoadConfigHolderFinishSignal)
        co_return;
    // Shared with the listener: if the routine is dropped while waiting, a late finish signal
    // still writes into live memory. The empty optional means no answer yet, which a plain bool
    // could not tell from failure.
    auto result = std::make_shared<std::optional<bool>>();
    // Connected before the dispatch, so an answer given during Dispatch itself is not missed.
    Platform::Ioc::Connection connection =
        control->dressLoadConfigHolderFinishSignal->AddListener([result](bool success) { *result = success; });
    control->dressLoadConfigHolderSignal->Dispatch("");
    while (!result->has_value())
        co_yield nullptr;
    connection.Disconnect();
    // A reported failure keeps the flag false, and the next call dispatches the signal again.
    IsDressConfigLoaded = result->value_or(false);
}

void GameAssetPreInitSample::Init() { StartRoutine(InitAsync()); }

std::shared_ptr<Vostrel::ITask> GameAssetPreInitSample::GetInitializer(Vostrel::IServiceResolver& resolver)
{
    Vostrel::ITaskFactory* factory = resolver.TaskFactory();
    if (!factory)
        return nullptr;
    // The lambda holds a bare this, so the component has to outlive the task. The routine ends the
    // same way on success and failure; the outcome is told through m_done alone.
    return factory->FromEnumerableAction(Vostrel::RoutineFactory([this]() { return InitAsync(); }));
}

Engine::Routine GameAssetPreInitSample::InitAsync()
{
    // The game's start reads the whole dress configuration once the modules are up: its files
    // are read ahead on a helper while the bundles and the database are opened.
    Engine::Files::ReadFolderAhead(Engine::Resources::Root() / Quorvane::WeppDressSettings::DEFAULT_CONFIG_DIRECTORY);
    UpdateLoadingProgress(0.0f);
    GameAssetHelperSample& helper = GameAssetHelperSample::Instance();
    co_yield helper.Init();
    if (!helper.IsInited) {
        ResourceDebug::Log(std::string(PreInitName) + "->InitAsync: init failed.");
        // Each completed run fires m_done once: false here, followed by the return, or true at the
        // very end.
        m_done.Fire(false);
        co_return;
    }
    ResourceDebug::Log(std::string(PreInitName) + "->InitAsync: init success.");
    UpdateLoadingProgress(0.1f);
    std::shared_ptr<LoadRequest> locations = helper.LoadAllLocationsAsync();
    // Waits until the locations are done, so the bundles are not requested before that. An error
    // in the group is logged and the start goes on.
    co_yield RunLoadRequest(locations, 0.1f, 0.6f);
    ResourceDebug::Log(std::string(PreInitName) + "->InitAsync: location load finish: error [" + locations->Error() +
                       "]");
    std::shared_ptr<LoadRequest> bundles = helper.LoadAllAssetBundlesAsync();
    co_yield RunLoadRequest(bundles, 0.7f, 0.3f);
    ResourceDebug::Log(std::string(PreInitName) + "->InitAsync: asset bundle load finish: error [" + bundles->Error() +
                       "]");
    UpdateLoadingProgress(1.0f);
    m_done.Fire(true);
}

Engine::Routine GameAssetPreInitSample::RunLoadRequest(std::shared_ptr<LoadRequest> request, float startProgress,
                                                       float stepProgress)
{
    if (!request)
        co_return;
    // Started as a separate routine because yielding the request directly would suspend this one
    // until the load ended, leaving no chance to move the bar.
    StartRoutine(DriveRequest(request));
    while (!request->IsDone()) {
        co_yield Engine::WaitForEndOfFrame{};
        UpdateLoadingProgress(request->Progress(), startProgress, stepProgress);
    }
    // Sets the exact end of the step, since the last polled progress may fall short of 1 and a
    // request that is already done skips the loop.
    UpdateLoadingProgress(startProgress + stepProgress);
    AddLoadingInfo(request->Error());
}

void GameAssetPreInitSample::UpdateLoadingProgress(float progress)
{
    if (_loadingBar)
        _loadingBar->SetFillAmount(progress);
}

void GameAssetPreInitSample::UpdateLoadingProgress(float progress, float start, float step)
{
    // Maps a step's own 0 to 1 onto its share of the bar: locations half done give 0.5 * 0.6 + 0.1
    // = 0.4, bundles half done 0.5 * 0.3 + 0.7 = 0.85.
    UpdateLoadingProgress(progress * step + start);
}

void GameAssetPreInitSample::AddLoadingInfo(const std::string& text)
{
    // A load without errors passes an empty text and adds no blank line, so RunLoadRequest can
    // call this unconditionally. Other texts are appended, which keeps the location errors visible
    // above those of the bundles.
    if (_loadingInfo && !text.empty())
        _loadingInfo->SetText(_loadingInfo->GetText() + text + "\n");
}

} // namespace Game
