#pragma once

// The small commands the root context binds to the life-cycle and scene signals.
//   FirstSceneLoadedCommand   logs the first scene and reports the loading time to analytics
//                             (event "loadingTime"), except on desktop players;
//   StartSceneCommand         records the started scene in the game state;
//   OnApplicationPauseCommand writes a marker line;
//   OnTimerLoopCompleteCommand does nothing.

#include "framework/data/GameStateModel.h"
#include "framework/kernel/GameCommand.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/AppInfo.h"

#include <string>

namespace Vostrel {

class FirstSceneLoadedCommand : public GameCommand {
public:
    enum class PlatformType { IOS_MOBILE = 0, IOS_TABLET = 1, ANDROID = 2, ANDROID_MOBILE = 3, ANDROID_TABLET = 4 };

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Execute() override;
    void ReportLoadingTime();
    PlatformType Platform() const { return PlatformType::ANDROID; }

    std::string sceneName;
    std::shared_ptr<Publishing::AnalyticsService> analyticsService;
    std::shared_ptr<Publishing::IAppInfo> appInfoService;
};

class StartSceneCommand : public Platform::Ioc::Command {
public:
    using InjectConstructor = Platform::Ioc::ConstructorArgs<std::string, std::shared_ptr<Data::GameStateModel>>;
    StartSceneCommand(std::string sceneName, std::shared_ptr<Data::GameStateModel> gameStateModel)
        : m_sceneName(std::move(sceneName)), m_gameStateModel(std::move(gameStateModel))
    {
    }
    void Execute() override;

private:
    std::string m_sceneName;
    std::shared_ptr<Data::GameStateModel> m_gameStateModel;
};

class OnApplicationPauseCommand : public Platform::Ioc::Command {
public:
    void Execute() override;
};

class OnTimerLoopCompleteCommand : public Platform::Ioc::Command {
public:
    void Execute() override {}
};

} // namespace Vostrel
