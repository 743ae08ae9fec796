#pragma once

// A stepped engine with a fresh module logger (lines recorded as "word|module|message"), fresh
// application statics, and stand-ins for the services and contexts that the layers above the
// kernel provide: a scene manager that records its switches, null services, and root and game
// contexts whose start signal marks the IoC services ready.

#include "framework/core/EnumerableAction.h"
#include "framework/kernel/BaseContext.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/Module.h"
#include "tests/framework/core/FrameworkTest.h"

#include <string>
#include <vector>

namespace Testing {

class RecordingSceneManager : public Vostrel::ISceneManager {
public:
    static inline std::vector<std::string> s_switches;
    std::shared_ptr<Vostrel::ITask> GetInitializer(Vostrel::IServiceResolver& resolver) override
    {
        return Vostrel::ReadyInitializer(resolver);
    }
    void SwitchScene(const std::string& sceneName, const PreloadActions&) override { s_switches.push_back(sceneName); }
    void SwitchScene(const std::string& sceneName) override { s_switches.push_back(sceneName); }
    Vostrel::Event<const std::string&>& SceneRequested() override { return m_other; }
    Vostrel::Event<const std::string&>& SceneLoadStarted() override { return m_started; }
    Vostrel::Event<const std::string&>& SceneLoaded() override { return m_loaded; }
    Vostrel::Event<const std::string&>& TransitionOutStarted() override { return m_other; }
    Vostrel::Event<const std::string&>& TransitionOutEnded() override { return m_other; }
    Vostrel::Event<const std::string&>& TransitionInStarted() override { return m_other; }
    Vostrel::Event<const std::string&>& TransitionInEnded() override { return m_other; }
    std::shared_ptr<Vostrel::ITask> GetAdditiveLoader(const std::string&, Vostrel::SceneTransition*,
                                                      std::vector<Engine::Ref<Engine::SceneObject>>) override
    {
        return nullptr;
    }
    std::vector<std::shared_ptr<Vostrel::ITask>>& LoadActions() override { return m_actions; }
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }

private:
    Vostrel::Event<const std::string&> m_started;
    Vostrel::Event<const std::string&> m_loaded;
    Vostrel::Event<const std::string&> m_other;
    std::vector<std::shared_ptr<Vostrel::ITask>> m_actions;
};

// A root context whose start signal marks the application's IoC services ready, as the start
// chain does at its end.
class ReadyContext : public Vostrel::BaseContext {
public:
    explicit ReadyContext(Engine::Component& view);
    static inline int s_starts = 0;
};

// A module at a stage whose initialiser takes `seconds` of game time.
class StageModule : public Vostrel::Module {
public:
    float seconds = 0;
    static inline std::vector<std::string> s_events;
    void StartModule() override { s_events.push_back(GetSceneObject()->Name() + ".start"); }

protected:
    Engine::Routine ModuleInitializer() override;
};
// Modules are one per class, so each stage of an application gets a class of its own.
template <int N> class StageModuleOf : public StageModule {
};

class KernelTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An application object with modules on children named after their stages ("stage 0", ...),
    // and the IoC root module on the object itself when asked.
    Vostrel::GameApplication* MakeApplication(std::vector<int> moduleStages = {}, bool withIocRoot = false);
    // Steps until InitDone was raised, at most `frames` frames; whether it was.
    bool StepUntilInitDone(int frames = 600);
    // Every engine-console and module-logger line that contains `text`.
    bool LogHas(const std::string& text) const;

    bool m_initDone = false;
};

} // namespace Testing
