/*
 * Checks small helpers around engine types: adding event trigger listeners, listing the overrides
 * of an animator controller, and reading an engine curve through the ICurve interface. The fixture
 * tests build their engine objects in code, call the helper, and look at the resulting entries,
 * text or pairs. The curve test needs no engine fixture.
 */
#include "framework/core/EngineExtensions.h"
#include "framework/core/KestroCurve.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

class EngineExtensionsTest : public Testing::EngineTest {};

TEST_F(EngineExtensionsTest, EachTriggerListenerAddsAnEntry)
{
    auto* trigger = Engine::SceneObject::Create("Button")->AddComponent<Engine::EventTrigger>();
    std::vector<std::string> calls;
    EventTriggerExtensions::AddTriggertListener(*trigger, Engine::EventTriggerType::PointerClick,
                                                [&calls](Engine::BaseEventData&) { calls.push_back("first"); });
    EventTriggerExtensions::AddTriggertListener(*trigger, Engine::EventTriggerType::PointerClick,
                                                [&calls](Engine::BaseEventData&) { calls.push_back("second"); });
    // The second listener gets its own entry although the event type is the same; both then fire
    // in the order they were added.
    EXPECT_EQ(trigger->Triggers().size(), 2u);
    Engine::PointerEventData click;
    trigger->OnPointerClick(click);
    EXPECT_THAT(calls, ::testing::ElementsAre("first", "second"));
}

TEST_F(EngineExtensionsTest, OverrideDumpAndActivePairs)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto walk = Engine::AnimationClip::Create("Walk", 1);
    auto run = Engine::AnimationClip::Create("Run", 1);
    auto idle = Engine::AnimationClip::Create("Idle", 1);
    controller->Clips() = {walk, run, idle};
    Engine::AnimatorControllerLayer layer;
    // Gives the layer one state per clip, tied to it by name, so the controller uses all three
    // clips.
    for (const char* clip : {"Walk", "Run", "Idle"}) {
        Engine::AnimatorState state;
        state.name = clip;
        state.clipName = clip;
        layer.states.push_back(state);
    }
    controller->Layers().push_back(layer);
    Engine::AnimatorOverrideController overrides(controller);
    // Every clip of the base controller is listed in order, with null where no override is set.
    EXPECT_EQ(AnimatorOverrideControllerExtensions::GetDump(overrides), "Walk => null\nRun => null\nIdle => null\n");
    overrides.SetOverride("Walk", Engine::AnimationClip::Create("Sneak", 1));
    // Replacing a clip with itself changes nothing, so GetActivePairs must leave it out, along
    // with Idle, which has no override. Only Walk remains.
    overrides.SetOverride("Run", run);
    auto active = AnimatorOverrideControllerExtensions::GetActivePairs(overrides);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].first, walk);
    EXPECT_EQ(active[0].second->Name(), "Sneak");
    // An override controller without a base has no clips to list and gives empty text.
    EXPECT_EQ(AnimatorOverrideControllerExtensions::GetDump(Engine::AnimatorOverrideController()), "");
}

TEST(KestroCurve, AnswersTheCurveAtTheRatio)
{
    Engine::AnimationCurveBinding curve;
    // The keys run from 0 to 10 over one unit, so a quarter of the way gives 2.5. A ratio beyond
    // the last key stays at that key's value, 10.
    curve.keys = {{0.0f, 0.0f}, {1.0f, 10.0f}};
    Animation::KestroCurve kestro(curve);
    const Animation::ICurve& asCurve = kestro;
    EXPECT_FLOAT_EQ(asCurve.Get(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(asCurve.Get(2.0f), 10.0f);
}

} // namespace
