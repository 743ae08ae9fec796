#include "tests/framework/kernel/KernelTest.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/IocRoot.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/MirlSettingsData.h"
#include "framework/kernel/ServiceDefaults.h"
#include "platform/ioc/Command.h"

namespace Testing {
namespace {

class MarkReadyCommand : public Platform::Ioc::Command {
public:
    void Execute() override
    {
        ++ReadyContext::s_starts;
        // Tests that start an IocRoot alone have no application; the signal is still counted then.
        if (auto* app = Vostrel::GameApplication::Instance())
            app->SetIocServicesInitDone(true);
    }
};

class NullDialogs : public Vostrel::IGeneralDialogService {
public:
    std::shared_ptr<Vostrel::ITask> GetInitializer(Vostrel::IServiceResolver& r) override
    {
        return Vostrel::ReadyInitializer(r);
    }
    std::shared_ptr<Vostrel::IModalHandle> Show(std::shared_ptr<Vostrel::GeneralDialogData>, bool, bool, bool) override
    {
        return nullptr;
    }
};

// The variable exists only so that its initializer runs. Each name is the key under which the
// factory is stored, whatever class the factory makes.
const bool s_standIns = [] {
    using Vostrel::ICoroutineFactory;
    Vostrel::ServiceDefaults::Register<RecordingSceneManager>(
        "KestroSceneManager", [](ICoroutineFactory&) { return std::make_shared<RecordingSceneManager>(); });
    Vostrel::ServiceDefaults::Register<NullDialogs>("NullGeneralDialogService",
                                                    [](ICoroutineFactory&) { return std::make_shared<NullDialogs>(); });
    Vostrel::BaseContext::RegisterFactory("MainContext",
                                          [](Engine::Component& view) { return std::make_unique<ReadyContext>(view); });
    // A plain context is enough here, because the signals are bound across contexts by the root.
    Vostrel::BaseContext::RegisterFactory(
        "GameContext", [](Engine::Component& view) { return std::make_unique<Vostrel::BaseContext>(view); });
    return true;
}();

} // namespace

ReadyContext::ReadyContext(Engine::Component& view) : BaseContext(view)
{
    GetInjectionBinder().Bind<Vostrel::StartSignal>().ToSingleton().CrossContext();
    GetInjectionBinder().Bind<Vostrel::OnDestroySignal>().ToSingleton().CrossContext();
    // Once limits the command to the first StartSignal this context receives.
    GetCommandBinder().Bind<Vostrel::StartSignal>().To<MarkReadyCommand>().Once();
}

Engine::Routine StageModule::ModuleInitializer()
{
    s_events.push_back(GetSceneObject()->Name() + ".init");
    // With zero seconds nothing is yielded, so the routine ends in its first run, having only
    // recorded its ".init" event.
    if (seconds > 0)
        co_yield Engine::WaitForSeconds{seconds};
}

void KernelTest::SetUp()
{
    FrameworkTest::SetUp();
    Vostrel::GameApplication::ResetStatics();
    Vostrel::MirlSettingsData::ResetInstance();
    RecordingSceneManager::s_switches.clear();
    StageModule::s_events.clear();
    ReadyContext::s_starts = 0;
    // Subscribed after ResetStatics, so the reset can't drop it. The lambda holds this fixture in
    // a static event, another reason for the reset in TearDown.
    Vostrel::GameApplication::InitDone().Subscribe([this]() { m_initDone = true; });
    // The framework switches enable the module logger; tests want it on.
    Vostrel::CoreLogger::SetEnabled(true);
}

void KernelTest::TearDown()
{
    // The base goes first, so whatever it tears down can still reach the application's statics.
    FrameworkTest::TearDown();
    Vostrel::GameApplication::ResetStatics();
    Vostrel::MirlSettingsData::ResetInstance();
}

Vostrel::GameApplication* KernelTest::MakeApplication(std::vector<int> moduleStages, bool withIocRoot)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("App");
    if (withIocRoot)
        object->AddComponent<Vostrel::IocRoot>();
    // Three module classes exist, so entries after the third are ignored. The position picks the
    // class and the value sets the stage: {2, 2} gives StageModuleOf<0> and StageModuleOf<1>, both
    // at stage 2 and both named "stage 2".
    for (size_t i = 0; i < moduleStages.size() && i < 3; ++i) {
        Engine::SceneObject* child = Engine::SceneObject::Create("stage " + std::to_string(moduleStages[i]));
        child->GetTransform().SetParent(&object->GetTransform(), false);
        StageModule* module = i == 0   ? static_cast<StageModule*>(child->AddComponent<StageModuleOf<0>>())
                              : i == 1 ? static_cast<StageModule*>(child->AddComponent<StageModuleOf<1>>())
                                       : static_cast<StageModule*>(child->AddComponent<StageModuleOf<2>>());
        module->loadingStage = moduleStages[i];
    }
    // As CreateOrGet does, the application object survives scene loads.
    Runtime().DontDestroyOnLoad(object);
    // Added last, so that the IocRoot and the modules are in place when the application wakes.
    return object->AddComponent<Vostrel::GameApplication>();
}

// Returns without a further step once the flag is set, so callers step on themselves for anything
// that follows InitDone. The flag stays set for the rest of the test.
bool KernelTest::StepUntilInitDone(int frames)
{
    for (int i = 0; i < frames && !m_initDone; ++i)
        Step();
    return m_initDone;
}

bool KernelTest::LogHas(const std::string& text) const
{
    for (const auto& line : logger.lines)
        if (line.find(text) != std::string::npos)
            return true;
    // The cast is there because Log() is called from a const method; the log is only searched.
    return const_cast<KernelTest*>(this)->Log().ContainsAny(text);
}

} // namespace Testing
