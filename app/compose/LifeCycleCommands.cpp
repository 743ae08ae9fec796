/*
 * Implements the scene and pause commands, the main one being the first scene's report, which logs
 * the scene name and sends the loading time to analytics on platforms other than the desktop
 * players.
 */
#include "app/compose/LifeCycleCommands.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Vostrel {

void FirstSceneLoadedCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameCommand::DeclareInjections(in);
    in(sceneName)(analyticsService)(appInfoService);
}

void FirstSceneLoadedCommand::Execute()
{
    Logger().Log("FirstSceneLoadedCommand - Scene name :" + sceneName);
    const auto platform = Engine::Application::Platform();
    // Desktop players leave here, after the scene name is logged but before the loading time is
    // measured or sent.
    if (platform == Engine::RuntimePlatform::OSXPlayer || platform == Engine::RuntimePlatform::WindowsPlayer)
        return;
    ReportLoadingTime();
}

void FirstSceneLoadedCommand::ReportLoadingTime()
{
    // The cast drops the fraction: 12.9 seconds since startup is reported as 12.
    const auto seconds = static_cast<int64_t>(Engine::Time::RealtimeSinceStartupAsDouble());
    Logger().Log(Tag(), "ReportLoadingTime - " + std::to_string(seconds) + "s");
    Publishing::AnalyticsParams params;
    // Without an app info service the event still goes out, with an empty version.
    params["clientVersion"] = appInfoService ? appInfoService->BundleVersion() : std::string();
    params["loadingTime"] = seconds;
    params["platform"] = std::string("ANDROID");
    if (analyticsService)
        analyticsService->LogEvent(Publishing::AnalyticsService::ANALYTICS_TARGET_DELTA_DNA, "loadingTime", params,
                                   false);
}

void StartSceneCommand::Execute()
{
    // Without a game state model the scene name is simply not recorded.
    if (m_gameStateModel)
        m_gameStateModel->StartScene(m_sceneName);
}

void OnApplicationPauseCommand::Execute() { Engine::Debug::Log("OnApplicationPauseCommand -------------------->"); }

} // namespace Vostrel
