// Character clips by request: on-demand clips swapped into the stance state, timing by start time
// and animator speed, play lists, the scene's standby, looping sounds and missing clips.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::AnimationClip;
using Engine::WrapMode;

namespace {

// Plays clips on a small hand-built role and checks which clip started, which finished and in
// which frame. The controller made here gives a few clips a state of their own; other clips must
// be loaded by path and put into an existing state. The fixture wraps it in an override
// controller, records the play and finish callbacks by name, and sets a looping standby as the
// clip to fall back to. Tests then send requests, step frames of 1/60 s and compare the two
// records with the animator's state.
std::shared_ptr<Engine::AnimatorController> RoleController()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // (state and clip name, clip length)
    for (auto [name, length] : {std::pair{"play", 1.0f}, {"du_wave", 4.0f}, {"du_jump", 1.0f}, {"du_sit", 0.5f}}) {
        controller->Clips().push_back(AnimationClip::Create(name, length));
        // State and clip share one name, so for built-in clips the state read from the animator is
        // also the name of the clip.
        layer.states.push_back({name, "", name, 1.0f, 1.0f, {}, {}});
    }
    controller->Layers().push_back(layer);
    return controller;
}

// Puts the arguments that tests vary most first; the constructor takes them in another order, with
// the sound second and the path last. An empty path means the clip is expected to be in the
// controller.
std::shared_ptr<QzAnimationData> Request(const char* name, WrapMode mode = WrapMode::Once, float start = 0,
                                         const char* path = "", const char* audio = "")
{
    return std::make_shared<QzAnimationData>(name, audio, mode, start, path);
}

class QzCharacterAnimationTest : public Testing::EngineTest {
protected:
    // The order matters. The animator gets its controller before the clip table is built from it,
    // and the callbacks and standby are in place before a test plays anything.
    void SetUp() override
    {
        EngineTest::SetUp();
        role = Engine::SceneObject::Create("Role");
        auto* body = Engine::SceneObject::Create("Body");
        // The animator sits on a child of the object that carries the animation component, which
        // therefore has to look below itself to find it.
        body->GetTransform().SetParent(&role->GetTransform());
        animator = body->AddComponent<Engine::Animator>();
        // The wrapper is what lets a loaded clip take the place of a built-in one; a plain
        // controller has no such slot, as the test of missing clips shows.
        animator->SetRuntimeController(std::make_shared<Engine::AnimatorOverrideController>(RoleController()));
        anim = role->AddComponent<QzCharacterAnimation>();
        anim->UpdateClipDict();
        // The callbacks capture the fixture, so the two name lists must live as long as the
        // character can still report.
        anim->m_OnPlayAnimation = [this](std::shared_ptr<QzAnimationData> d) { played.push_back(d->AnimName); };
        anim->m_OnFinishAnimation = [this](std::shared_ptr<QzAnimationData> d) { finished.push_back(d->AnimName); };
        standby = std::make_shared<QzSceneAnimationData>();
        // This clip is not among the controller's clips. It has to come from its path when the
        // standby first plays.
        standby->SetStanbyData(Request("du_standby", WrapMode::Loop, 0, "player@du_standby"));
        anim->SetAnimationData(standby);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    Engine::SceneObject* role = nullptr;
    Engine::Animator* animator = nullptr;
    QzCharacterAnimation* anim = nullptr;
    std::shared_ptr<QzSceneAnimationData> standby;
    std::vector<std::string> played, finished;
};

TEST_F(QzCharacterAnimationTest, AHalfStartedClipAtDoubleSpeedEndsAfterOneSecondAndTheStandbyLoadsIntoPlay)
{
    EXPECT_EQ(anim->animator(), animator);
    // The speed is set before Play, so it counts in the playing time: half of the 4 s clip is 2 s,
    // which double speed turns into 1 s.
    animator->SetSpeed(2);
    anim->Play(Request("du_wave", WrapMode::Once, 0.5f));
    EXPECT_FLOAT_EQ(anim->GetAnimatinClipLength(*Request("du_wave", WrapMode::Once, 0.5f)), 1.0f);
    Step();
    EXPECT_EQ(State(), "du_wave");
    // One frame at double speed is 2/60 s of a 4 s clip, about 0.0083 of its length, added to the
    // start at 0.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 2.0f / 60 / 4, 1e-4);

    // With the step above this makes 59 frames, one short of the end. The next frame must report
    // the finish and start the standby at once, without an idle frame between them.
    Step(58);
    EXPECT_TRUE(finished.empty());
    Step(1);
    EXPECT_EQ(finished, std::vector<std::string>{"du_wave"});
    EXPECT_EQ(played, (std::vector<std::string>{"du_wave", "du_standby"}));
    EXPECT_EQ(State(), "play");
    ASSERT_NE(anim->CurPlayingClip(), nullptr);
    EXPECT_EQ(anim->CurPlayingClip()->Name(), "du_standby");
    // The loaded standby has no state of its own, so its clip name maps to the state it was
    // swapped into. The animator reports play while the current clip is du_standby.
    EXPECT_EQ(anim->GetStateName("du_standby"), "play");
    EXPECT_EQ(anim->CurrAnimData()->AnimName, "du_standby");
    // The standby loops: it never finishes.
    Step(600);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(QzCharacterAnimationTest, MissingClipsAreLoggedAndLeaveThePreviousClipPlaying)
{
    anim->PlayList({Request("du_wave"), Request("du_jump")});
    Step();
    // The request fails, but it still counts as a new Play: the rest of the list is dropped
    // although du_wave keeps running.
    anim->Play(Request("du_cry", WrapMode::Once, 0, "player@du_cry"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "AddOverrideClip null : player@du_cry"));
    EXPECT_TRUE(anim->PlayAnimationList().empty());
    // Only 61 of the 240 frames of du_wave have passed, so the state seen here is the old clip
    // still playing, not a later one.
    Step(60);
    EXPECT_EQ(State(), "du_wave");

    // Without an override controller a clip that is not built in is simply lost.
    animator->SetRuntimeController(RoleController());
    // The clip table does not follow the animator by itself here; it is rebuilt after the
    // controller has been replaced.
    anim->UpdateClipDict();
    anim->Play("du_wave");
    Step();
    // The same path loads for the standby in other tests. Here it fails because the plain
    // controller offers no way to put the clip in.
    anim->Play(Request("du_standby", WrapMode::Once, 0, "player@du_standby"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Animation lost : du_standby"));
    Step(60);
    EXPECT_EQ(State(), "du_wave");
    EXPECT_TRUE(finished.empty());
}

TEST_F(QzCharacterAnimationTest, APlayListRunsInOrderThenFallsBackToTheStandby)
{
    anim->PlayList({Request("du_jump"), Request("du_sit"), Request("du_jump")});
    // The lengths are 1 s, 0.5 s and 1 s. The 150 frames leave none to spare, so each clip must
    // start in the very frame in which the one before it ends.
    Step(60 + 30 + 60);
    EXPECT_EQ(played, (std::vector<std::string>{"du_jump", "du_sit", "du_jump", "du_standby"}));
    EXPECT_EQ(finished, (std::vector<std::string>{"du_jump", "du_sit", "du_jump"}));

    played.clear();
    anim->PlayList({Request("du_jump"), Request("du_sit")});
    // The first clip of the list has already started when this request replaces it, so du_jump is
    // in the record while du_sit never starts.
    anim->Play(Request("du_wave"));
    EXPECT_TRUE(anim->PlayAnimationList().empty());
    Step(4 * 60);
    EXPECT_EQ(played, (std::vector<std::string>{"du_jump", "du_wave", "du_standby"}));
}

TEST_F(QzCharacterAnimationTest, WithoutAutoSwitchNothingFollowsButTheFinishIsStillReported)
{
    anim->SetAutoSwithEnable(false);
    anim->Play("du_jump");
    // Two seconds for a 1 s clip leaves plenty of time for a standby to start, so the single entry
    // shows that none was chosen.
    Step(120);
    EXPECT_EQ(played, std::vector<std::string>{"du_jump"});
    EXPECT_EQ(finished, std::vector<std::string>{"du_jump"});
    EXPECT_EQ(anim->CurrAnimData(), nullptr);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(QzCharacterAnimationTest, ALoopingClipReplaysItsSoundEachLengthAndNeverFinishes)
{
    anim->Play(Request("du_jump", WrapMode::Loop, 0, "", "general_button"));
    // The fixture adds no audio source, so finding one on the role shows that playing a clip with
    // a sound provides it.
    auto* source = role->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Each pass covers 60 frames, one length of the clip. The sound must be running at the start
    // of the clip, silent at the middle and running again exactly when the clip wraps.
    for (int loop = 0; loop < 3; ++loop) {
        SCOPED_TRACE(loop);
        EXPECT_TRUE(source->IsPlaying());
        Step(30); // the 0.2 s sound is over half-way through the 1 s clip
        EXPECT_FALSE(source->IsPlaying());
        Step(30);
    }
    EXPECT_TRUE(finished.empty());
}

TEST_F(QzCharacterAnimationTest, StartPlayEndsWithItsClipAndInactiveCharactersIgnorePlay)
{
    // The waiter lives on its own object, so what it sees is the end of the clip through the
    // yielded routine and not through the character's callbacks.
    struct Waiter : Engine::Component {
        bool done = false;
        Engine::Routine Run(QzCharacterAnimation* anim)
        {
            co_yield anim->StartPlay("du_sit");
            done = true;
        }
    };
    auto* waiter = Engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Run(anim));
    Step(29);
    EXPECT_FALSE(waiter->done);
    Step(2); // the clip ends at frame 30; its waiter resumes on the next frame's step
    EXPECT_TRUE(waiter->done);

    played.clear();
    // Both ways of starting a clip are tried while the role is inactive; the record was emptied
    // first, so a single entry would show that one got through.
    role->SetActive(false);
    anim->Play("du_jump");
    anim->SwitchAnimation();
    EXPECT_TRUE(played.empty());
}

TEST_F(QzCharacterAnimationTest, ControllersLoadAsOwnCopiesAndCleaningEmptiesTheClipTable)
{
    auto shipped = RoleController();
    // The loader hands out the controller only when both the requested type and the path match;
    // anything else gets null, as for an asset that does not exist.
    WeppLoad::SetAssetLoader([&](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        return kind == typeid(Engine::RuntimeAnimatorController) && path == "Roles/girl" ? shipped : nullptr;
    });
    anim->SetAnimatorController("Roles/none");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "RuntimeAnimatorController is null : Roles/none"));
    anim->SetAnimatorController("Roles/girl");
    // The loader refers to a local by reference, so it is removed as soon as the load is done and
    // cannot outlive that local.
    WeppLoad::SetAssetLoader(nullptr);
    ASSERT_NE(animator->RuntimeController(), nullptr);
    // The animator must hold another object than the one loaded, so that clips swapped in for one
    // character do not change the controller others would load.
    EXPECT_NE(animator->RuntimeController(), shipped);
    EXPECT_NE(anim->GetAnimationClip("du_wave"), nullptr);

    anim->CleanAnimatorController();
    EXPECT_EQ(animator->RuntimeController(), nullptr);
    EXPECT_EQ(anim->GetAnimationClip("du_wave"), nullptr);
}

} // namespace
