/*
 * Runs scene switches frame by frame through the full scene manager, the lighter
 * KestroSceneManager, the scene controller and the transitions, and checks what they report and in
 * which order. Record writes a manager's events into the list that also receives the engine's own
 * level loads, so framework and engine steps can be compared in one sequence. Tests usually step
 * once so the old scene's controller can start, make a request, and then step through the frames
 * the work needs. The back key tests start an application with the back button service instead of
 * a scene manager.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EnumerableAction.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/KestroSceneManager.h"
#include "framework/scenes/SceneManager.h"
#include "tests/framework/scenes/ScenesTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

// An exit that finishes only when told.
class HeldExit : public SceneExit {
public:
    void Finish() { _done = true; }
};

// A load action that runs for two frames.
class TwoFrameLoadAction : public Engine::Component, public ISceneLoadAction {
public:
    RoutineFactory Action() override
    {
        return [] { return TwoFrames(); };
    }
    // Stays 0 even when the action has finished, yet the loader running it must still end at a
    // progress of 1.
    float Progress() const override { return 0; }
    std::string ActionName() const override { return "two frames"; }

private:
    // The routine is static and takes no arguments, so it holds nothing of the component while it
    // is suspended.
    static Engine::Routine TwoFrames()
    {
        co_yield nullptr;
        co_yield nullptr;
    }
};

class SceneManagerTest : public Testing::ScenesTest {
protected:
    void SetUp() override
    {
        ScenesTest::SetUp();
        StartApplication<SceneManager>();
        manager = app->GetComponent<SceneManager>();
        Engine::SceneObject* templ = Child(*app->GetSceneObject(), "Fade");
        // The transition serves as a template: it stays inactive, and a switch that uses it works
        // on a clone named "Fade(Clone)".
        templ->SetActive(false);
        transition = templ->AddComponent<SceneFadeOutIn>();
        // Loaded before the controller is created, because a normal load replaces the objects of
        // the current scene.
        Engine::SceneManager::LoadScene("Empty");
        controller = Engine::SceneObject::Create("Old Scene")->AddComponent<SceneController>();
        controller->sceneName = "Old Scene";
        // Subscribed after the Empty scene has loaded, so that events starts out without that
        // load. These entries begin with "load", the framework's with "loaded" or another stage
        // name.
        app->ApplicationEvents().LevelLoaded().Subscribe(
            [this](int index) { events.push_back("load " + Engine::SceneManager::SceneNameAt(index)); });
    }
    void Record(ISceneManager& scenes)
    {
        auto add = [this](const char* what) {
            // The returned handler outlives add, so it copies what. The pointer stays valid
            // because Record passes string literals.
            return [this, what](const std::string& name) { events.push_back(std::string(what) + " " + name); };
        };
        scenes.SceneRequested().Subscribe(add("requested"));
        scenes.SceneLoadStarted().Subscribe(add("started"));
        scenes.SceneLoaded().Subscribe(add("loaded"));
        scenes.TransitionOutStarted().Subscribe(add("out started"));
        scenes.TransitionOutEnded().Subscribe(add("out ended"));
        scenes.TransitionInStarted().Subscribe(add("in started"));
        scenes.TransitionInEnded().Subscribe(add("in ended"));
    }
    std::vector<std::string> Without(const std::string& prefix) const
    {
        std::vector<std::string> kept;
        // rfind with position 0 matches at the start of the text alone. Without("started")
        // therefore drops "started Map" but keeps "out started Old Scene".
        for (const auto& event : events)
            if (event.rfind(prefix, 0) != 0)
                kept.push_back(event);
        return kept;
    }

    SceneManager* manager = nullptr;
    SceneFadeOutIn* transition = nullptr;
    SceneController* controller = nullptr;
    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, ASwitchWithTheDefaultTransitionReportsEveryStageInOrder)
{
    manager->defaultSceneTransition = transition;
    Record(*manager);
    Step();
    manager->SwitchScene("Map");
    Step(300);
    EXPECT_THAT(Without("started"),
                testing::ElementsAre("requested Map", "out started Old Scene", "out ended Old Scene", "load Map",
                                     "in started <Unknown>", "loaded Map", "in ended <Unknown>"));
    // The injected copy destroyed itself after its in stage.
    EXPECT_EQ(Engine::SceneObject::Find("Fade(Clone)"), nullptr);
}

TEST_F(SceneManagerTest, AMappedNameLoadsItsSceneAndNoTransitionRaisesNoStageEvents)
{
    manager->sceneMapping = {{"Menu", "Map"}};
    // Awake has already run by the time the test changes the mapping, so it is called again for
    // the new entries to take effect.
    manager->Awake();
    Record(*manager);
    Step();
    manager->SwitchScene("Menu");
    Step(10);
    // Even the requested event carries the mapped name Map, not Menu. With no transition set, the
    // out and in events are missing altogether.
    EXPECT_THAT(events, testing::ElementsAre("requested Map", "load Map", "started Map", "loaded Map"));
}

TEST_F(SceneManagerTest, ARequestForThePendingSceneEndsAtOnce)
{
    Record(*manager);
    Step();
    manager->SwitchScene("Map");
    EXPECT_EQ(manager->PendingLoad(), "Map");
    // The second request finds Map pending and ends inside the call, with its own loaded event,
    // before any scene has loaded. The first request goes on and reports later, which makes two
    // loaded events in all.
    manager->SwitchScene("Map");
    EXPECT_THAT(events, testing::ElementsAre("requested Map", "requested Map", "loaded Map"));
    Step(10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "loaded Map"), 2);
    EXPECT_EQ(manager->PendingLoad(), std::nullopt);
}

TEST_F(SceneManagerTest, AnOldSceneThatNeverFinishesIsClosedAfterTheUnloadTimeout)
{
    controller->GetSceneObject()->AddComponent<HeldExit>();
    Step();
    manager->SwitchScene("Map");
    // The exit is never finished, so a timeout alone can close the old scene. At 60 frames a
    // second it is still there after 4 seconds and gone after 6, which puts the timeout in
    // between.
    Step(60 * 4);
    EXPECT_TRUE(Engine::SceneObject::Find("Old Scene"));
    Step(60 * 2);
    EXPECT_FALSE(Engine::SceneObject::Find("Old Scene"));
    EXPECT_FALSE(
        logger.Matching("warning|SceneManager|scene Old Scene received SceneClosing without being ready!").empty());
}

TEST_F(SceneManagerTest, ALoadThatTimesOutLeavesThePendingSlotEmpty)
{
    controller->GetSceneObject()->AddComponent<HeldExit>();
    Step();
    auto task = manager->GetLoader("Map", nullptr, {});
    // Starts with a value the test does not expect, so a callback that never came would fail the
    // check.
    TaskEnding ending = TaskEnding::Done;
    task->Start([&](TaskEnding e) { ending = e; }, 1);
    // 90 frames are 1.5 seconds: past the task's limit of 1 second, but too early for the unload
    // timeout to close the old scene.
    Step(90);
    EXPECT_EQ(ending, TaskEnding::Timeout);
    // If the slot still held Map, the next request for it would be taken as already pending and
    // would end without loading.
    EXPECT_EQ(manager->PendingLoad(), std::nullopt);
}

TEST_F(SceneManagerTest, AnAdditiveLoadIsReleasedAfterTheWatermarkAndRemovesItsRemovals)
{
    Engine::Ref<Engine::SceneObject> removal(Engine::SceneObject::Create("Loading Screen"));
    // Kept across loads, so its end can be put down to the list of removals. The old scene must
    // stay, since the load is additive.
    Runtime().DontDestroyOnLoad(removal.Get());
    auto task = manager->GetAdditiveLoader("Map", nullptr, {removal});
    TaskEnding ending = TaskEnding::Cancelled;
    task->Start([&](TaskEnding e) { ending = e; }, -1);
    Step(120);
    EXPECT_EQ(ending, TaskEnding::Done);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Map"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("Old Scene"), nullptr);
    EXPECT_FALSE(removal);
}

TEST_F(SceneManagerTest, AProxyLoadReportsItsProgressAndWhatTheLoadTook)
{
    // The progress lines read below are logged at debug level, so the threshold is lowered to let
    // them through.
    CoreLogger::SetThreshold("SceneManager", CoreLogger::Severity::Trace);
    Engine::SceneObject* object = Engine::SceneObject::Create("Loader");
    object->AddComponent<TwoFrameLoadAction>();
    auto* loader = object->AddComponent<SceneLoader>();
    loader->realScene = "Map";
    Step(200);
    EXPECT_EQ(loader->Progress(), 1.0f);
    // One finished step out of two gives 1/2, printed as 0.500000.
    EXPECT_THAT(logger.lines, testing::Contains("info|SceneManager|progress is 0.500000 (1/2)"));
    const auto waiting = logger.Matching("debug|SceneManager|progress is ");
    // Each holds for an empty list, so without this check the test would pass with no progress
    // line logged at all.
    ASSERT_FALSE(waiting.empty());
    EXPECT_THAT(
        waiting,
        testing::Each(testing::MatchesRegex(
            R"(debug\|SceneManager\|progress is [0-9.]+ \(1/2\); loading progress is [0-9.]+; yielding\.\.\.)")));
    // ElementsAre with a single matcher also requires that the line was logged just once. Times
    // and frame counts vary between runs and are matched by pattern.
    EXPECT_THAT(logger.Matching("debug|SceneManager|done proxy-loading of scene Map"),
                testing::ElementsAre(testing::MatchesRegex(
                    R"(.*Map: took [0-9.]+ seconds real-time, [0-9.]+ game time, [0-9]+ frames)")));
}

TEST_F(SceneManagerTest, TheControllerGatesItsStartOnEveryEntry)
{
    class Gate : public SceneEntry {
    public:
        // _done is not open to the test itself, so a small subclass sets it.
        void Open() { _done = true; }
    };
    auto* gate = controller->GetSceneObject()->AddComponent<Gate>();
    int started = 0;
    controller->SceneStarted().Subscribe([&] { ++started; });
    Step(5);
    EXPECT_EQ(started, 0);
    // The controller is already waiting for this gate, which sits on its own object, and adding it
    // again is refused.
    EXPECT_FALSE(controller->AddEntry(gate));
    EXPECT_EQ(controller->GetResource<Engine::TextAsset>("x"), nullptr);
    gate->Open();
    Step(2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(controller->ReadyToRun());
    EXPECT_EQ(SceneController::Current(), controller);
}

TEST_F(SceneManagerTest, TheLightManagerRaisesItsLoadEventsAndRefusesUnknownScenes)
{
    KestroSceneManager light;
    Record(light);
    light.SwitchScene("NoSuchScene");
    // An unknown scene is turned down before the requested event, so nothing is recorded.
    EXPECT_TRUE(events.empty());
    light.SwitchScene("Map");
    Step(10);
    // The started event comes before the engine's load here, while the full manager reports it
    // after the load.
    EXPECT_THAT(events, testing::ElementsAre("requested Map", "started Map", "load Map", "loaded Map"));
    EXPECT_EQ(light.PendingLoad(), std::nullopt);

    auto additive = light.GetAdditiveLoader("Empty", nullptr, {});
    additive->Start(-1);
    Step(10);
    EXPECT_EQ(additive->State(), TaskState::Done);
}

TEST_F(SceneManagerTest, TransitionProgressRisesAndFallsWithItsStages)
{
    // With durations of 1 second, the elapsed time equals the progress of the out stage, and 1
    // minus it that of the in stage.
    transition->transitionOutMinimalDuration = 1;
    transition->transitionInMinimalDuration = 1;
    transition->GetSceneObject()->SetActive(true);
    struct Case {
        float elapsed;
        float out;
        float in;
    };
    // Elapsed times outside the stage are clamped: -1 counts as 0 and 2 as 1. At 0.25 the out
    // stage stands at 0.25 and the in stage at 0.75.
    for (Case c : {Case{-1, 0, 1}, Case{0, 0, 1}, Case{0.25f, 0.25f, 0.75f}, Case{2, 1, 0}}) {
        transition->HandleOut(c.elapsed);
        EXPECT_FLOAT_EQ(transition->Progress(), c.out) << c.elapsed;
        transition->HandleIn(c.elapsed);
        EXPECT_FLOAT_EQ(transition->Progress(), c.in) << c.elapsed;
    }
    transition->fadeOut = false;
    RoutineFactory exit = transition->ExitSequence();
    // The routine runs up to its first yield inside this call, so the stage is already Out without
    // a Step. With fadeOut off the overlay is fully opaque at once.
    Engine::RoutineHandle running = app->StartCoroutine(exit);
    EXPECT_EQ(transition->CurrentStage(), SceneTransition::Stage::Out);
    EXPECT_FLOAT_EQ(transition->OverlayAlpha(), 1);
    // A new scene arriving during the out stage cuts it off without its end event.
    int outEnded = 0;
    transition->EndTransitionOut().Subscribe([&](SceneTransition*) { ++outEnded; });
    transition->HandleLevelLoaded(1);
    EXPECT_EQ(transition->CurrentStage(), SceneTransition::Stage::In);
    EXPECT_EQ(outEnded, 0);
}

TEST_F(SceneManagerTest, TheShaderTransitionBlendsTheOldPictureOnTheNamedCameraOrTheMainOne)
{
    auto camera = [](const char* name, const char* tag) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Engine::Camera>();
    };
    Engine::Camera* main = camera("Main Camera", "MainCamera");
    Engine::Camera* ui = camera("UICamera", "Untagged");
    // A child camera's copy survives the load on its own.
    ui->GetTransform().SetParent(&Engine::SceneObject::Create("UI Root")->GetTransform(), false);
    // Counts the camera copies by their name ending; the copies are expected to exist only between
    // the exit sequence and the new scene.
    auto clones = [] {
        int count = 0;
        for (Engine::Camera* each : Engine::Camera::AllCameras())
            count += each->GetSceneObject()->Name().ends_with("_clone") ? 1 : 0;
        return count;
    };
    struct Case {
        const char* targetName;
        Engine::Camera* expected;
    };
    // A target name that matches no camera falls back to the one tagged MainCamera. "UI" finds the
    // camera called "UICamera", so the full object name is not needed.
    for (Case c : {Case{"<unknown>", main}, Case{"UI", ui}}) {
        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Shader");
        auto* effect = object->AddComponent<ShaderSceneTransition>();
        effect->material = std::make_shared<Engine::Material>("Unlit/Texture");
        effect->targetCameraName = c.targetName;
        effect->transitionInMinimalDuration = 1;
        app->StartCoroutine(effect->ExitSequence());
        // Both cameras are copied, whichever of them is the target. The UI camera is a child, so
        // its copy must be made a root object before it can be kept across the load; otherwise the
        // engine logs the message checked next.
        EXPECT_EQ(clones(), 2) << c.targetName;
        EXPECT_FALSE(Log().ContainsAny("DontDestroyOnLoad only works for root objects"));
        ASSERT_NE(effect->OldSceneTexture(), nullptr);

        // Stands in for a real load: the transition is told that a level arrived, and the
        // following Step lets the destroyed copies disappear.
        effect->HandleLevelLoaded(1);
        Step();
        EXPECT_EQ(clones(), 0);
        ASSERT_EQ(effect->ShaderProcessors().size(), 1u);
        auto& [on, processor] = *effect->ShaderProcessors().begin();
        EXPECT_EQ(on, c.expected) << c.targetName;
        ASSERT_TRUE(processor && processor->material);
        // The processor works on its own copy of the material, so the values it sets each frame do
        // not change the one assigned to the transition.
        EXPECT_NE(processor->material, effect->material);
        // The cast brings both pointers to the base type, so they can be compared.
        EXPECT_EQ(processor->material->GetTexture("_tex1").get(),
                  static_cast<Engine::Texture*>(effect->OldSceneTexture().get()));
        EXPECT_FLOAT_EQ(processor->material->GetFloat("_endTime"), 1);
        // 30 frames are half a second of the 1 second stage. The tolerance of 0.05 allows for
        // three frames, which covers the Step already taken.
        Step(30);
        EXPECT_NEAR(processor->material->GetFloat("_now"), 0.5f, 0.05f);
        // processor refers to an entry inside the effect's map, and the effect is destroyed during
        // the next frames, so a separate Ref is needed to look at the outcome. The 40 further
        // frames take the stage past its end.
        Engine::Ref<ShaderProcessor> kept = processor.Get();
        Step(40);
        EXPECT_FALSE(kept);
        EXPECT_FALSE(object);
    }
}

TEST_F(SceneManagerTest, TheShaderTransitionWithoutAMaterialDoesNothing)
{
    Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    auto* effect = Engine::SceneObject::Create("Shader")->AddComponent<ShaderSceneTransition>();
    app->StartCoroutine(effect->ExitSequence());
    effect->HandleLevelLoaded(1);
    Step();
    // A count of one shows that the exit sequence made no copy of the camera.
    EXPECT_EQ(Engine::Camera::AllCameras().size(), 1u);
    EXPECT_EQ(effect->OldSceneTexture(), nullptr);
    EXPECT_TRUE(effect->ShaderProcessors().empty());
}

// The application's back-button service is a real one here.
class SceneBackKeyTest : public Testing::ScenesTest {
protected:
    void SetUp() override
    {
        ScenesTest::SetUp();
        StartApplication<BackButtonService>();
        service = dynamic_cast<BackButtonService*>(app->BackButtonService());
        ASSERT_NE(service, nullptr);
    }
    BackButtonService* service = nullptr;
};

TEST_F(SceneBackKeyTest, ARunningSceneTakesTheBackKeyForTheDefaultActionUntilItsExitPhase)
{
    // Nothing in the loop takes back a quit request, so the case that expects none has to run
    // first.
    for (bool handles : {false, true}) {
        auto* controller = Engine::SceneObject::Create("Scene")->AddComponent<SceneController>();
        controller->handleBackButton = handles;
        Step(3);
        ASSERT_TRUE(controller->ReadyToRun());
        EXPECT_EQ(service->ListenerCount(), handles ? 1u : 0u);
        service->HandleBackPress();
        EXPECT_EQ(Engine::Application::IsQuitRequested(), handles);
        // The listener must be gone once the exit phase has run, while the controller's object
        // still exists.
        controller->PrepareToUnload();
        Step(3);
        EXPECT_TRUE(controller->ReadyToUnload());
        EXPECT_EQ(service->ListenerCount(), 0u);
        // Destroyed so that the next pass has just its own controller to listen for the key.
        Engine::Object::Destroy(controller->GetSceneObject());
        Step();
    }
}

} // namespace
