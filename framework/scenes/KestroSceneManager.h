#pragma once

// The framework's scene manager: switches scenes by name through the engine, raising
// SceneLoadStarted when a switch begins and SceneLoaded once the engine has loaded the scene.
// Loader tasks and transitions come with the scene subsystem itself.

#include "framework/kernel/KernelServices.h"

#include <string>

namespace Vostrel {

class KestroSceneManager : public ISceneManager {
public:
    KestroSceneManager();
    ~KestroSceneManager() override;

    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    // Loads the scene at the end of this frame (at once outside a frame). An unknown scene is
    // refused with an error and nothing is raised.
    void SwitchScene(const std::string& sceneName) override;
    Event<const std::string&>& SceneLoadStarted() override { return m_loadStarted; }
    Event<const std::string&>& SceneLoaded() override { return m_loaded; }

private:
    Event<const std::string&> m_loadStarted;
    Event<const std::string&> m_loaded;
    int m_listener = 0;
    std::string m_pending;
};

} // namespace Vostrel
