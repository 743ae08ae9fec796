/*
 * Runs Animator state machines built from JSON or in code and checks their states, transitions,
 * parameters, behaviours, events and poses. SetUp gives each test a fresh controller, parsed from
 * ControllerJson, and an animator on a Role object. Most tests then set parameters or request a
 * state, call Update with a chosen time and read the current state; a few let Step drive the
 * frames instead. Requests and parameter changes show up in the state only at an Update, so the
 * order of these calls matters throughout.
 */
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Global because the animator makes its own behaviour instances, which have no link to the test;
// SetUp clears it so that calls from an earlier test do not leak in.
std::vector<std::string> g_calls;

// Logs entries and exits under its label. The default "kiss" differs from the "K" in the JSON, so
// the log also shows whether the field was read.
class KissBehaviour : public StateMachineBehaviour {
public:
    std::string label = "kiss";
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override
    {
        g_calls.push_back(label + " enter " + s.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override
    {
        g_calls.push_back(label + " exit " + s.name);
    }
};
// The constructor of this namespace-scope object registers the type before the tests run. The type
// name and the field name have to match "type" and "fields" in ControllerJson.
const TypeRegistrar<KissBehaviour, StateMachineBehaviour> s_kiss("TestKissBehaviour", [](auto& t) {
    t.Field("label", &KissBehaviour::label);
});

class EventReceiver : public Component {
public:
    std::vector<std::string> heard;
    void OpenComplete() { heard.push_back("open"); }
    void Say(const std::string& text) { heard.push_back(text); }
};

// A transition's duration is a fraction of the source state's length: 0.25 of idle's 2 s makes a
// 0.5 s fade. The kiss state plays its 1 s clip at speed 2 and so takes 0.5 s. The smile and pose
// states have no clip and state their own length. No transition leads out of either of them.
const nlohmann::json ControllerJson = nlohmann::json::parse(R"({
    "parameters": [{"name": "kiss", "type": "Trigger"}, {"name": "happy", "type": "Bool"},
                   {"name": "Blend", "type": "Float"}, {"name": "level", "type": "Int", "default": 2}],
    "clips": [{"name": "idle_clip", "length": 2, "wrapMode": "Loop"},
              {"name": "kiss_clip", "length": 1, "events": [{"time": 0.5, "functionName": "Say", "stringParameter": "mwah"}]}],
    "layers": [{"name": "Base Layer", "defaultState": "idle",
        "states": [{"name": "idle", "clip": "idle_clip", "tag": "calm"},
                   {"name": "kiss", "clip": "kiss_clip", "speed": 2,
                    "behaviours": [{"type": "TestKissBehaviour", "fields": {"label": "K"}}]},
                   {"name": "smile", "length": 0.5},
                   {"name": "pose", "length": 1}],
        "transitions": [{"from": "idle", "to": "kiss", "conditions": [{"parameter": "kiss", "mode": "If"}], "duration": 0.25},
                        {"from": "kiss", "to": "idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
                        {"from": "idle", "to": "smile", "conditions": [{"parameter": "happy", "mode": "If"},
                                                                        {"parameter": "Blend", "mode": "Greater", "threshold": 0.5}],
                         "duration": 0},
                        {"from": "idle", "to": "pose", "conditions": [{"parameter": "level", "mode": "Equals", "threshold": 3}],
                         "duration": 0}]}]})");

class AnimatorTest : public Testing::EngineTest {
protected:
    std::shared_ptr<AnimatorController> m_controller;
    Animator* animator = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls.clear();
        m_controller = AnimatorController::FromJson(ControllerJson, "couple", "test");
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null controller.
        ASSERT_NE(m_controller, nullptr);
        animator = SceneObject::Create("Role")->AddComponent<Animator>();
        animator->SetRuntimeController(m_controller);
    }
    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorTest, ATriggerMovesToTheNextStateAfterTheTransitionAndRunsTheBehaviour)
{
    // A zero update enters the default state without advancing any time.
    animator->Update(0);
    EXPECT_EQ(Current(), "idle");
    animator->SetTrigger("kiss");
    // This call only starts the fade; its 0.1 s counts neither towards the fade nor towards kiss.
    // That is why the next 0.5 s alone ends the fade and brings kiss to exactly 1.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "idle") << "the source stays current during the fade";
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "kiss");
    EXPECT_FALSE(animator->GetBool("kiss")) << "the transition consumed the trigger";
    // Entering is reported when the fade starts, while idle is still the current state.
    EXPECT_THAT(g_calls, ElementsAre("K enter kiss"));

    animator->Update(0.5f); // the fade is a quarter of idle's 2 s
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "kiss");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f) << "0.5 s at speed 2";

    animator->Update(0.05f); // exit time 1 reached: back to idle at once
    EXPECT_EQ(Current(), "idle");
    EXPECT_THAT(g_calls, ElementsAre("K enter kiss", "K exit kiss"));
}

TEST_F(AnimatorTest, FramesDriveTheAnimatorAndItsAnimationEvents)
{
    auto* receiver = animator->GetSceneObject()->AddComponent<EventReceiver>();
    AnimationEvents::Register<EventReceiver>("Say", &EventReceiver::Say);
    // Enters idle first, so the trigger is set on a running state machine.
    Step();
    animator->SetTrigger("kiss");
    // One second covers the 0.5 s fade, during which kiss already plays at double speed and passes
    // its event after about 0.25 s. Kiss then exits to idle, and the consumed trigger does not
    // start it again.
    Step(60);
    EXPECT_THAT(receiver->heard, ElementsAre("mwah")) << "kiss_clip's event at 0.5 s fired once";
    EXPECT_EQ(Current(), "idle");
}

TEST_F(AnimatorTest, ConditionsOverBoolsFloatsAndIntsPickTheTransition)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*set)(Animator&);
        const char* state;
    };
    const Case cases[] = {
        {"bool alone is not enough", [](Animator& a) { a.SetBool("happy", true); }, "idle"},
        {"bool and float",
         [](Animator& a) {
             a.SetBool("happy", true);
             a.SetFloat("Blend", 0.75f);
         },
         "smile"},
        {"float at the threshold",
         [](Animator& a) {
             a.SetBool("happy", true);
             // Greater is strict: 0.5 against a threshold of 0.5 does not pass, so idle stays.
             a.SetFloat("Blend", 0.5f);
         },
         "idle"},
        {"int equals", [](Animator& a) { a.SetInteger("level", 3); }, "pose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the animator to its default state and parameter values. Without it the case
        // after "smile" would start in smile, which has no way out.
        animator->Rebind();
        animator->Update(0);
        c.set(*animator);
        animator->Update(0.01f);
        EXPECT_EQ(Current(), c.state);
    }
    // Unlike a trigger, an Int keeps its value after the transition that tested it.
    EXPECT_EQ(animator->GetInteger("level"), 3);
}

TEST_F(AnimatorTest, PlayAndCrossFadeTakeEffectAtTheNextUpdate)
{
    animator->Update(0.3f);
    // The last argument is a normalized start time, here the middle of pose.
    animator->Play("pose", 0, 0.5f);
    EXPECT_EQ(Current(), "idle");
    animator->Update(0);
    EXPECT_EQ(Current(), "pose");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // A state can be named by layer and state joined with a dot, or by the state alone as above.
    animator->Play("Base Layer.pose"); // already playing and no time given: goes on
    animator->Update(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);

    // The fade of 0.1 is relative to pose's length, while 0.2 is the normalized time at which kiss
    // starts.
    animator->CrossFade("kiss", 0.1f, 0, 0.2f);
    animator->Update(0);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    animator->Update(0.1f); // a tenth of pose's 1 s
    EXPECT_EQ(Current(), "kiss");

    // Cleared so that only a warning from the next call can satisfy the check.
    Log().Clear();
    animator->Play("missing");
    EXPECT_TRUE(Log().Contains(LogType::Warning, "could not find state 'missing'"));
}

TEST_F(AnimatorTest, ParameterMistakesWarnAndChangeNothing)
{
    animator->SetFloat("nope", 1);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "parameter 'nope' does not exist"));
    // The value 1 must not be converted to true: a setter of the wrong type leaves the parameter
    // alone.
    animator->SetFloat("happy", 1);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "SetFloat of parameter 'happy', a Bool"));
    EXPECT_FALSE(animator->GetBool("happy"));
    EXPECT_EQ(animator->GetInteger("level"), 2) << "defaults come from the controller";
}

TEST_F(AnimatorTest, ExitTimesOnALoopingStateFireOncePerLoop)
{
    // The layer names no default state, so its first state, a, is the one entered. With a 1 s loop
    // and exit time 0.5, the exit points lie at 0.5, 1.5, 2.5 and so on.
    auto looping = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "go", "type": "Bool"}],
        "clips": [{"name": "spin", "length": 1, "wrapMode": "Loop"}],
        "layers": [{"states": [{"name": "a", "clip": "spin"}, {"name": "b", "length": 10}],
                    "transitions": [{"from": "a", "to": "b", "hasExitTime": true, "exitTime": 0.5, "duration": 0,
                                     "conditions": [{"parameter": "go", "mode": "If"}]}]}]})"),
                                                "loop", "test");
    ASSERT_NE(looping, nullptr);
    animator->SetRuntimeController(looping);
    animator->Update(0);
    animator->SetBool("go", true);
    animator->Update(0.3f);
    EXPECT_EQ(Current(), "a") << "before the exit point";
    // Off while the time goes from 0.3 to 0.6, so the exit point at 0.5 is passed without effect
    // and is not made up for later.
    animator->SetBool("go", false);
    animator->Update(0.3f); // passes 0.5 with the condition off
    animator->SetBool("go", true);
    animator->Update(0.3f); // 0.9: no exit point passed
    EXPECT_EQ(Current(), "a");
    // From 0.9 to 1.6, with the condition on this time.
    animator->Update(0.7f); // passes 1.5
    EXPECT_EQ(Current(), "b");
}

TEST_F(AnimatorTest, EachAnimatorKeepsItsOwnStateAndBehaviours)
{
    auto* other = SceneObject::Create("Other")->AddComponent<Animator>();
    // Both animators share one controller object, so any state stored in it would show up in the
    // other animator.
    other->SetRuntimeController(m_controller);
    animator->Update(0);
    other->Update(0);
    animator->SetTrigger("kiss");
    animator->Update(0.01f); // starts the fade
    animator->Update(0.5f);
    other->Update(0.5f);
    EXPECT_EQ(Current(), "kiss");
    EXPECT_EQ(other->GetCurrentAnimatorStateInfo(0).name, "idle");
    ASSERT_NE(animator->GetBehaviour<KissBehaviour>(), nullptr);
    EXPECT_NE(animator->GetBehaviour<KissBehaviour>(), other->GetBehaviour<KissBehaviour>());
    EXPECT_EQ(animator->GetBehaviour<KissBehaviour>()->label, "K") << "fields come from the controller";

    // Clips()[1] is kiss_clip, which holds the single event; clearing it in the copy must leave
    // the original's event in place.
    auto copy = std::dynamic_pointer_cast<AnimatorController>(m_controller->Clone());
    copy->Clips()[1]->ClearEvents();
    EXPECT_EQ(m_controller->Clips()[1]->Events().size(), 1u) << "a copy's clips are its own";
}

TEST_F(AnimatorTest, AnOverrideControllerSwapsClipsByBaseName)
{
    auto overrides = std::make_shared<AnimatorOverrideController>(m_controller);
    // Counts the base controller's clips, whether or not they have a replacement.
    EXPECT_EQ(overrides->OverridesCount(), 2);
    auto longKiss = AnimationClip::Create("long_kiss", 4);
    overrides->SetOverride("kiss_clip", longKiss);
    auto pairs = overrides->GetOverrides();
    ASSERT_EQ(pairs.size(), 2u);
    // Pairs follow the order of the base clips, and a null second marks one that is not replaced.
    EXPECT_EQ(pairs[0].second, nullptr);
    EXPECT_EQ(pairs[1].first->Name(), "kiss_clip");
    EXPECT_EQ(pairs[1].second, longKiss);
    EXPECT_EQ(overrides->AnimationClips()[1], longKiss);

    animator->SetRuntimeController(overrides);
    animator->Play("kiss");
    animator->Update(0);
    // The state reports the replacement's 4 s, not divided by the state's speed of 2.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 4.0f);
    overrides->SetOverride("not_a_clip", longKiss);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "no clip named 'not_a_clip'"));
}

TEST_F(AnimatorTest, ControllerFilesAreReadAndBadOnesRefused)
{
    auto good = DataDir() / "couple.controller";
    ASSERT_TRUE(Files::WriteAllText(good, ControllerJson.dump()));
    auto loaded = AnimationAssets::LoadControllerFile(good);
    ASSERT_NE(loaded, nullptr);
    // The JSON has no name, so the controller takes it from the file name without its extension.
    EXPECT_EQ(loaded->Name(), "couple");
    EXPECT_EQ(loaded->AnimationClips().size(), 2u);

    // In order: no layers, a transition to an unknown state, a transition with neither exit time
    // nor conditions, a state whose clip is not listed, and text that does not parse.
    const char* bad[] = {
        R"({"layers": []})",
        R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "zzz", "hasExitTime": true}]}]})",
        R"({"layers": [{"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b"}]}]})",
        R"({"layers": [{"states": [{"name": "a", "clip": "none"}]}]})",
        "not json",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Each text must log exactly one error of its own, so earlier ones are removed first.
        Log().Clear();
        ASSERT_TRUE(Files::WriteAllText(DataDir() / "bad.controller", text));
        EXPECT_EQ(AnimationAssets::LoadControllerFile(DataDir() / "bad.controller"), nullptr);
        EXPECT_EQ(Log().Count(LogType::Error), 1u);
    }
}

TEST_F(AnimatorTest, TheStateClipsCurvesPoseTheObjectAndItsChildren)
{
    auto controller = std::make_shared<AnimatorController>();
    auto swing = AnimationClip::Create("swing", 2.0f, WrapMode::Loop);
    // The path names a child relative to the animator's object; the empty path used by lift means
    // that object itself.
    swing->AddCurve({"Arm", "localEulerAngles.z", {{0, 0}, {2, 90}}});
    auto lift = AnimationClip::Create("lift", 1.0f);
    lift->AddCurve({"", "localPosition.y", {{0, 0}, {1, 3}}});
    controller->Clips() = {swing, lift};
    // No default state is set, so swing, the first one pushed, starts playing.
    AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states.push_back({"swing", "", "swing", 1.0f, 1.0f, {}, {}});
    layer.states.push_back({"lift", "", "lift", 1.0f, 1.0f, {}, {}});
    controller->Layers().push_back(layer);
    SceneObject* arm = SceneObject::Create("Arm");
    arm->GetTransform().SetParent(&animator->GetTransform());
    animator->SetRuntimeController(controller);

    Step(210); // 3.5 s into a 2 s loop: 1.5 s into its second round
    // The curve reaches 90 degrees at 2 s, so 1.5 s gives 90 * 1.5 / 2 = 67.5.
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 67.5f, 0.1f);
    // Half of lift's 1 s gives half of its 3 units.
    animator->Play("lift", 0, 0.5f);
    animator->Update(0);
    EXPECT_FLOAT_EQ(animator->GetTransform().LocalPosition().y, 1.5f);
    Step(120); // a clip that does not loop holds its last pose
    EXPECT_FLOAT_EQ(animator->GetTransform().LocalPosition().y, 3.0f);
}

} // namespace
