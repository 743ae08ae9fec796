#pragma once

// The component of the game's first scene that brings the application up. When the scene wakes
// it finds or creates the application object, lets the pre-initialisation components on its own
// object (and its active children) run, then starts the application's non-blocking start-up and,
// once that is through, switches to `openingScene` through the scene manager.
//
// With a SplashScreen below it, the start-up is queued on the splash (itself a task queue), which
// shows its sprites while the queue holds a task. The scene switch then waits until both the
// start-up has finished and the splash is done, whichever comes last; both are subscribed before
// anything can raise them, so a pre-initialisation that reports late still switches.

#include "engine/scene/Component.h"
#include "framework/core/Event.h"
#include "framework/kernel/KernelServices.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

// A component that must finish its work before the application starts; it reports through Done
// (true for success), in its Init call or in a later frame.
class IApplicationPreInit : public IService {
public:
    virtual Event<bool>& Done() = 0;
    virtual void Init() = 0;
};

class GameInitializer : public Engine::Component {
public:
    // Runs the pre-initialisation components and reports once, with false when any failed.
    class ServiceInitializer {
    public:
        ServiceInitializer() = default;
        ServiceInitializer& Run(const std::vector<IApplicationPreInit*>& services,
                                std::function<void(bool)> doneHandler);
        Event<bool>& Done() { return m_done; }

    private:
        void Report(bool result);

        Event<bool> m_done;
        bool _currentResult = true;
        int _numServices = 0;
        int _servicesDone = 0;
        bool m_starting = false;
    };

    // Set in the scene.
    std::string openingScene = "MainMenu";

    void Awake() override;

private:
    std::unique_ptr<ServiceInitializer> m_serviceInitializer;
};

// Records of the game's identity; nothing reads them.
struct GameIdentity {
    std::string title;
};
struct GameProperties {
    std::string leaderboardId;
};

} // namespace Vostrel
