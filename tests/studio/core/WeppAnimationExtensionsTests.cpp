// Clips played forwards and backwards, resumed, waited for, copied and frozen at a time.

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppAnimationExtensions.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::AnimationClip;
using Engine::SceneObject;

namespace {

// A 2-second clip that moves the object's x from 0 to 4.
std::shared_ptr<AnimationClip> Slide(const std::string& name = "slide")
{
    auto clip = AnimationClip::Create(name, 2.0f);
    // Two keys give a straight line, x = 2 * seconds, and the positions expected in the tests
    // follow from it: 1.5 s gives 3.
    clip->AddCurve({"", "localPosition.x", {{0, 0}, {2, 4}}});
    return clip;
}

// An empty component that only serves to run the wait routines.
struct RoutineOwner : Engine::Component {};

// Gives each test an object whose Animation holds the clip under the name "slide". Automatic play
// is off, so the object stays still until a test plays or samples the clip, and no default clip is
// set, which the sampling test relies on.
class WeppAnimationExtensionsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        object = SceneObject::Create("Door");
        anim = object->AddComponent<Engine::Animation>();
        anim->SetPlayAutomatically(false);
        anim->AddClip(Slide(), "slide");
    }
    SceneObject* object = nullptr;
    Engine::Animation* anim = nullptr;
};

TEST_F(WeppAnimationExtensionsTest, PlayingBackwardsStartsAtTheEndAndTheWaitEndsAfterTheLength)
{
    int ended = 0;
    // The routine starts the clip itself and runs up to its first wait inside StartRoutine, so the
    // state can be checked before any frame. False plays backwards: the time starts at the clip's
    // end and the speed is negative.
    object->AddComponent<RoutineOwner>()->StartRoutine(
        WeppAnimationExtensions::WaitForPlay(anim, "slide", false, [&] { ++ended; }));
    Engine::AnimationState* state = anim->GetState("slide");
    EXPECT_FLOAT_EQ(state->Time(), 2.0f);
    EXPECT_LT(state->Speed(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying("slide"));

    // 119 of the clip's 120 frames leave 1/60 s to go, so x is 2/60, written below as 4/120.
    Step(119);
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 4.0f / 120, 1e-3);
    Step(1);
    EXPECT_EQ(ended, 1);
    // A clip played backwards ends at its start.
    EXPECT_FALSE(anim->IsPlaying("slide"));
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(WeppAnimationExtensionsTest, MissingClipsGiveZeroAndCallTheEndActionAtOnce)
{
    EXPECT_EQ(WeppAnimationExtensions::Play(*anim, "none", true), 0.0f);
    EXPECT_EQ(WeppAnimationExtensions::GetAnimState(*anim, "none"), nullptr);
    // Must return quietly for an unknown name; the log check at the end covers this call too.
    WeppAnimationExtensions::Sample(*anim, 1.0f, "none", false);
    int ended = 0;
    object->AddComponent<RoutineOwner>()->StartRoutine(
        WeppAnimationExtensions::WaitForPlay(anim, "none", true, [&] { ++ended; }));
    // No frame has been stepped, so the action ran within StartRoutine. A caller waiting on a clip
    // that does not exist is therefore not left hanging.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty());
}

TEST_F(WeppAnimationExtensionsTest, ABreakpointResumesWhereTheClipStood)
{
    WeppAnimationExtensions::Play(*anim, "slide", true);
    Step(30); // half a second of two
    // Turns the direction round but keeps the time at 0.5 s, where a plain backward play would
    // jump to 2 s. The returned length is that of the whole clip, not of the half second left to
    // play.
    const float length = WeppAnimationExtensions::PlayWithBreakpoint(*anim, "slide", false);
    EXPECT_FLOAT_EQ(length, 2.0f);
    EXPECT_NEAR(anim->GetState("slide")->Time(), 0.5f, 1e-4);
    EXPECT_LT(anim->GetState("slide")->Speed(), 0.0f);
}

TEST_F(WeppAnimationExtensionsTest, SamplePosesAtOnceAndLeavesTheClipStill)
{
    // True reads the time as a fraction of the length: 0.25 of 2 s is 0.5 s, so x is 1. False,
    // used below, reads it as seconds.
    WeppAnimationExtensions::Sample(*anim, 0.25f, "slide", true);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 1.0f);
    WeppAnimationExtensions::Sample(*anim, 1.5f, "", false);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 1.0f); // no default clip: nothing

    // An empty name means the default clip, so once one is set the same call that did nothing
    // above poses the object at 1.5 s.
    anim->SetClip(anim->GetState("slide")->Clip());
    WeppAnimationExtensions::Sample(*anim, 1.5f, "", false);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 3.0f);
    // Sampling must not leave the clip running, or these ten frames would move the object on from
    // 3.
    Step(10);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 3.0f);
}

TEST_F(WeppAnimationExtensionsTest, AddClipsCopiesOnlyTheNamedClipsTheOriginHas)
{
    auto* other = SceneObject::Create("Other")->AddComponent<Engine::Animation>();
    WeppAnimationExtensions::AddClips(*other, *anim, {"slide", "missing"});
    EXPECT_EQ(other->GetClipCount(), 1);
    ASSERT_NE(other->GetState("slide"), nullptr);
    // Both components refer to the same clip object; only the entry is copied, so a change to the
    // clip would show in both.
    EXPECT_EQ(other->GetState("slide")->Clip(), anim->GetState("slide")->Clip());
}

TEST_F(WeppAnimationExtensionsTest, AnAnimatorStateIsPosedAtOnce)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->Clips().push_back(Slide("move"));
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // The first state has no clip, so the positions below can only come from "move".
    layer.states.push_back({"empty", "", "", 1.0f, 1.0f, {}, {}});
    layer.states.push_back({"move", "", "move", 1.0f, 1.0f, {}, {}});
    controller->Layers().push_back(layer);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeController(controller);

    // Half of 2 s is 1 s, giving x = 2; the call after it passes 1.5 plain seconds, giving 3. No
    // frame is stepped between sampling and checking.
    WeppAnimationExtensions::Sample(*animator, 0.5f, "move", true);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 2.0f);
    WeppAnimationExtensions::Sample(*animator, 1.5f, "move", false);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 3.0f);
}

} // namespace
