/*
 * Drives the start-up of an application and its splash screen frame by frame, and judges them by
 * log lines, existing objects and recorded scene switches. The first fixture makes a Boot object;
 * pre-inits and a splash must be placed before GameInitializer is added, because adding that
 * component wakes it and start-up begins there and then. The second fixture runs a splash with no
 * initializer, fills its segments and queue by hand, and samples the shown sprite after every
 * frame. Times are game time at 60 frames a second, so `4 * 60` frames stand for four seconds.
 */
#include "framework/kernel/GameInitializer.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/SplashScreen.h"
#include "tests/framework/kernel/KernelTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Reports its result inside Init, or `frames` frames later.
class PreInit : public Engine::Component, public IApplicationPreInit {
public:
    // Both fields are read when Init runs or later, which is why AddPreInit may set them on a
    // component that already exists.
    bool result = true;
    int frames = 0;
    Event<bool>& Done() override { return m_done; }
    void Init() override
    {
        if (frames == 0)
            m_done.Fire(result);
        else
            StartRoutine(Later(this));
    }
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }

private:
    // The pointer is copied into the coroutine frame, and the routine runs on that same component.
    // The result is read after the wait, so the value held at that moment is the one reported.
    static Engine::Routine Later(PreInit* self)
    {
        co_yield Engine::WaitForFrames{self->frames};
        self->m_done.Fire(self->result);
    }
    Event<bool> m_done;
};

// Used as queue work that keeps a splash busy for a known time. The argument is taken by value, so
// it lives on in the coroutine frame after the lambda that made the routine has returned.
Engine::Routine WaitSeconds(float seconds) { co_yield Engine::WaitForSeconds{seconds}; }

// Each call makes a new sprite and texture, and Run tells sprites apart by name. Height sets the
// size in the world: 400 pixels come out as 4 units in the camera test, so the default 100 is 1
// unit.
std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name, int height = 100)
{
    auto sprite = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(50, height));
    sprite->SetName(name);
    return sprite;
}

class GameInitializerTest : public Testing::KernelTest {
protected:
    Engine::SceneObject* m_boot = nullptr;

    void SetUp() override
    {
        KernelTest::SetUp();
        m_boot = Engine::SceneObject::Create("Boot");
    }
    PreInit* AddPreInit(bool result, int frames)
    {
        auto* component = m_boot->AddComponent<PreInit>();
        component->result = result;
        component->frames = frames;
        return component;
    }
    // The renderer goes on before the splash, so it is already there when SplashScreen is added
    // and wakes.
    SplashScreen* AddSplash()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Splash");
        object->GetTransform().SetParent(&m_boot->GetTransform(), false);
        object->AddComponent<Engine::SpriteRenderer>();
        return object->AddComponent<SplashScreen>();
    }
    GameInitializer* AddInitializer() { return m_boot->AddComponent<GameInitializer>(); }
    bool AssertedTwice() const { return LogHas("GameApplication initialization called twice!"); }
};

TEST_F(GameInitializerTest, WithoutPreInitOrSplashTheStartUpBeginsInTheWakeAndEndsInTheOpeningScene)
{
    AddInitializer();
    EXPECT_NE(Engine::FindObjectOfType<TaskQueue>(), nullptr); // Init's first step ran in the wake
    EXPECT_FALSE(AssertedTwice());
    ASSERT_TRUE(StepUntilInitDone());
    EXPECT_THAT(Testing::RecordingSceneManager::s_switches, ElementsAre("MainMenu"));
}

TEST_F(GameInitializerTest, AnApplicationAlreadyInTheSceneIsStartedAndTheAssertionFails)
{
    // Placed first, so the initializer meets an existing application. Its IocRoot brings the root
    // context whose start signal marks the IoC services ready. The failed assertion is only
    // logged: start-up goes on with the placed object.
    GameApplication* placed = MakeApplication({}, true);
    AddInitializer();
    EXPECT_TRUE(AssertedTwice());
    ASSERT_TRUE(StepUntilInitDone());
    EXPECT_EQ(GameApplication::Instance(), placed);
}

TEST_F(GameInitializerTest, PreInitReportsAreWaitedForAndOneFailureQuits)
{
    struct Case {
        const char* name;
        bool firstResult;
        int firstFrames;
        bool started;
    };
    // In both cases the second pre-init succeeds a frame later. In the first, the early false must
    // be remembered until then: no task queue, a quit request and one error line. In the second,
    // both reports are true, so the queue appears and no error is logged.
    const Case cases[] = {{"a failure, then a success a frame later", false, 0, false},
                          {"one inside its Init, one a frame later", true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test body, so each pass redoes what SetUp does only once. The
        // failing case comes first, and its quit request would otherwise still stand when the
        // second case checks that there is none.
        Restart();
        GameApplication::ResetStatics();
        Engine::Application::Reset();
        m_boot = Engine::SceneObject::Create("Boot");
        AddPreInit(c.firstResult, c.firstFrames);
        AddPreInit(true, 1);
        AddInitializer();
        EXPECT_EQ(Engine::FindObjectOfType<TaskQueue>(), nullptr); // nothing started before the second report
        Step(2);
        EXPECT_EQ(Engine::FindObjectOfType<TaskQueue>() != nullptr, c.started);
        EXPECT_EQ(Engine::Application::IsQuitRequested(), !c.started);
        EXPECT_EQ(logger.Matching("error|Init|failed to start the application").size(), c.started ? 0u : 1u);
        // Keeps the failing case's error line out of the next case's count, which must be 0.
        logger.lines.clear();
    }
}

TEST_F(GameInitializerTest, WithASplashTheStartUpRunsOnItsQueueAndTheSwitchWaitsForItsEnd)
{
    SplashScreen* splash = AddSplash();
    bool splashDone = false;
    splash->Done().Subscribe([&]() { splashDone = true; });
    AddInitializer();
    // The start-up is already queued when AddInitializer returns, before any frame has run.
    EXPECT_EQ(splash->Count(), 1);
    ASSERT_TRUE(StepUntilInitDone());
    // InitDone marks the end of the start-up, not of the splash, which gets two more frames to
    // raise Done and let the switch happen.
    Step(2);
    EXPECT_TRUE(splashDone);
    EXPECT_THAT(Testing::RecordingSceneManager::s_switches, ElementsAre("MainMenu"));
    EXPECT_EQ(logger.Matching("info|Splash|starting task...Build Game Application").size(), 1u);
    // The message names the application object by one of two names. The counts are added because
    // either name will do, but just one such line may appear.
    EXPECT_EQ(logger.Matching("debug|Default|GameApplication.Instance == App").size() +
                  logger.Matching("debug|Default|GameApplication.Instance == Vostrel_Application").size(),
              1u);
}

TEST_F(GameInitializerTest, APreInitThatReportsAfterTheSplashEndedStillSwitches)
{
    SplashScreen* splash = AddSplash();
    // Five frames outlast the two steps below, so the splash is over before the report comes. The
    // start-up must then run without queueing on it, and must not wait for an end that has already
    // passed.
    AddPreInit(true, 5);
    AddInitializer();
    Step(2); // the splash starts with no task, ends at once
    EXPECT_TRUE(LogHas("finished with 0 sprites and 0 tasks"));
    ASSERT_TRUE(StepUntilInitDone());
    Step();
    EXPECT_EQ(splash->Count(), 0);
    EXPECT_THAT(Testing::RecordingSceneManager::s_switches, ElementsAre("MainMenu"));
}

class SplashScreenTest : public Testing::KernelTest {
protected:
    Engine::SceneObject* parent = nullptr;
    SplashScreen* m_splash = nullptr;
    // These two lists grow together: entry i of m_shownAt is the game time at which entry i of
    // m_shown appeared.
    std::vector<std::string> m_shown;
    std::vector<float> m_shownAt;

    void SetUp() override
    {
        KernelTest::SetUp();
        // Each pass captures the screen; a small one keeps the captures cheap.
        Engine::Screen::SetResolution(64, 96);
        parent = Engine::SceneObject::Create("Initializer");
        Engine::SceneObject* object = Engine::SceneObject::Create("Splash");
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        object->AddComponent<Engine::SpriteRenderer>();
        m_splash = object->AddComponent<SplashScreen>();
    }
    // Segments and tasks have to be added before the first step, since a splash that starts with
    // an empty queue ends at once.
    void AddSegment(std::shared_ptr<Engine::Sprite> sprite, float delay)
    {
        m_splash->segments.push_back({sprite, delay});
    }
    // Steps, recording each newly shown sprite and when it appeared.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            auto* renderer = m_splash->Renderer();
            // Either a missing renderer or a missing sprite gives an empty name, which is not
            // recorded.
            std::string name = renderer && renderer->GetSprite() ? renderer->GetSprite()->Name() : "";
            // Compares with the last entry only: frames showing first, first, second, first give
            // three entries. A sprite shown by two segments in a row counts once.
            if (!name.empty() && (m_shown.empty() || m_shown.back() != name)) {
                m_shown.push_back(name);
                m_shownAt.push_back(Engine::Time::GameTime());
            }
        }
    }
};

TEST_F(SplashScreenTest, CyclicSegmentsAlternateUntilTheQueueIsEmpty)
{
    AddSegment(MakeSprite("first"), 1.0f);
    AddSegment(MakeSprite("second"), 1.0f);
    m_splash->cyclic = true;
    // With one-second segments the sprites change at about 0, 1, 2, 3 and 4 seconds, so 4.5
    // seconds of work are enough for the four entries checked below. The fifth is left out of the
    // comparison.
    m_splash->Enqueue(RoutineFactory([]() { return WaitSeconds(4.5f); }), "work");
    bool done = false;
    m_splash->Done().Subscribe([&]() { done = true; });
    Run(6 * 60);
    EXPECT_TRUE(done);
    ASSERT_GE(m_shown.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(m_shown.begin(), m_shown.begin() + 4),
                ElementsAre("first", "second", "first", "second"));
}

TEST_F(SplashScreenTest, WithoutCyclingTheLastSegmentStaysAndPassesOutnumberSegments)
{
    AddSegment(MakeSprite("a"), 0.5f);
    AddSegment(MakeSprite("b"), 0.5f);
    AddSegment(MakeSprite("c"), 0.5f);
    // The three segments take 1.5 seconds and the work takes 4, so the splash goes on making
    // passes with "c" on screen.
    m_splash->Enqueue(RoutineFactory([]() { return WaitSeconds(4.0f); }), "work");
    Run(5 * 60);
    EXPECT_THAT(m_shown, ElementsAre("a", "b", "c"));
    ASSERT_TRUE(LogHas("done showing "));
    // The first number in the message counts passes and the second counts segments, so it must not
    // be 3 here.
    EXPECT_FALSE(LogHas("done showing 3 sprites out of 3"));
    EXPECT_TRUE(LogHas("sprites out of 3, with 1 tasks"));
}

TEST_F(SplashScreenTest, AnEffectHoldsEachSpriteForTheTransitionAndTheCameraIsMadeAndFitted)
{
    m_splash->transition.effect = std::make_shared<Engine::Material>("Unlit/Texture");
    AddSegment(MakeSprite("tall", 400), 0.5f);
    AddSegment(MakeSprite("next", 400), 0.5f);
    m_splash->Enqueue(RoutineFactory([]() { return WaitSeconds(3.0f); }), "work");
    Run(4 * 60);
    ASSERT_GE(m_shown.size(), 2u);
    // The delay of 0.5 seconds gives way to a hold of 2 seconds when an effect is set. The upper
    // bound allows three frames of slack, 2.05 seconds.
    const float held = m_shownAt[1] - m_shownAt[0];
    EXPECT_GE(held, 2.0f);
    EXPECT_LE(held, 2.0f + 3.0f / 60.0f);

    Engine::SceneObject* made = Engine::SceneObject::Find("Splash_Camera");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(m_splash->Camera(), made->GetComponent<Engine::Camera>());
    EXPECT_TRUE(m_splash->Camera()->Orthographic());
    EXPECT_FLOAT_EQ(made->GetTransform().Position().z, -1.0f);
    // The orthographic size is half the visible height, so 4 units need 2.
    EXPECT_FLOAT_EQ(m_splash->Camera()->OrthographicSize(), 2.0f); // a sprite 4 units high
    ASSERT_NE(m_splash->Processor(), nullptr);
    // The processor must work on a material of its own, so that changes made during a transition
    // don't reach the configured one.
    EXPECT_NE(m_splash->Processor()->material, m_splash->transition.effect);
}

TEST_F(SplashScreenTest, ASegmentWhoseSpriteIsShownAddsNoWait)
{
    auto same = MakeSprite("same");
    AddSegment(same, 0.5f);
    AddSegment(same, 0.5f);
    m_splash->Enqueue(RoutineFactory([]() { return WaitSeconds(1.0f); }), "work");
    Run(2 * 60);
    // After the first half second each pass costs one frame: about thirty passes, not two.
    const auto lines = logger.Matching("debug|SplashScreen|done showing ");
    ASSERT_EQ(lines.size(), 1u);
    // The text after the prefix begins with the pass count, and stoi stops at the first character
    // that is not a digit.
    const int passes = std::stoi(lines[0].substr(std::string("debug|SplashScreen|done showing ").size()));
    EXPECT_GE(passes, 25);
}

TEST_F(SplashScreenTest, WithoutAnEffectEachSpriteStaysForItsOwnDelay)
{
    AddSegment(MakeSprite("first"), 0.5f);
    AddSegment(MakeSprite("other"), 0.5f);
    m_splash->Enqueue(RoutineFactory([]() { return WaitSeconds(1.5f); }), "work");
    Run(3 * 60);
    ASSERT_GE(m_shown.size(), 2u);
    const float held = m_shownAt[1] - m_shownAt[0];
    EXPECT_GE(held, 0.5f);
    // The counterpart of the effect test: the segment's own 0.5 seconds count, again with three
    // frames of slack, and no processor is made.
    EXPECT_LE(held, 0.5f + 3.0f / 60.0f);
    EXPECT_EQ(m_splash->Processor(), nullptr);
}

} // namespace
