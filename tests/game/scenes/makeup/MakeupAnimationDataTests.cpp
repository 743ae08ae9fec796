// The salons' face animation source: standby twice then a pose, never one pose twice in a row,
// nothing while the eyes are shut, the standby while switching is held, the two genders' sets, and
// the character playing them from the salons' controllers.

#include "game/scenes/makeup/MakeupAnimationData.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Eq;

namespace {

// Pulls clips straight from the source to check their order, then lets a character pull them from
// the same source while the engine steps. The source decides what comes next from a running count,
// the eye state and the switching flag, so the tests set those and read the clip names that
// result. Poses are chosen at random, so the sequence tests seed the generator first. The
// character tests also start some clips directly, and those do not pass through the source's
// count.
std::string Name(const std::shared_ptr<Quorvane::QzAnimationData>& data) { return data ? data->AnimName : "none"; }

TEST(MakeupAnimationData, ANewSourceAnswersStandbyTwiceThenAPoseAndNeverThePoseTwiceRunning)
{
    // Were poses drawn independently from the four, 39 neighbouring pairs per seed would almost
    // surely hold a repeat, so 40 rounds make the check meaningful.
    for (int seed : {1, 7, 42}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        MakeupAnimationData source(true);
        std::string lastPose;
        for (int round = 0; round < 40; ++round) {
            EXPECT_EQ(Name(source.GetNextAnimData()), "face_standby");
            EXPECT_EQ(Name(source.GetNextAnimData()), "face_standby");
            const std::string pose = Name(source.GetNextAnimData());
            EXPECT_THAT(pose, AnyOf(Eq("face_see"), Eq("face_look"), Eq("face_hi"), Eq("face_sing")));
            EXPECT_NE(pose, lastPose) << "round " << round;
            // The count still reads 2 after the pose, so handing out a pose must not reset it at
            // that moment.
            EXPECT_EQ(source.PlaysNum, 2);
            lastPose = pose;
        }
    }
}

TEST(MakeupAnimationData, ShutEyesAnswerNothingAndAHoldAnswersTheStandbyBothKeepingTheCount)
{
    Engine::Random::InitState(3);
    MakeupAnimationData source(true);
    source.GetNextAnimData();
    ASSERT_EQ(source.PlaysNum, 1);

    // Both flags are set together to show which wins: shut eyes give null even though a hold alone
    // would give the standby.
    source.SetClosingEyeState(true);
    source.SetEnableSwitch(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(source.GetNextAnimData(), nullptr);
    EXPECT_TRUE(source.GetEyeCloseState());

    source.SetClosingEyeState(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Name(source.GetNextAnimData()), "face_standby");
    EXPECT_EQ(source.PlaysNum, 1);

    source.SetEnableSwitch(true);
    EXPECT_FALSE(source.back);
    // One standby was counted before the pause, so this is the second and the next call must give
    // a pose.
    EXPECT_EQ(Name(source.GetNextAnimData()), "face_standby");
    EXPECT_NE(Name(source.GetNextAnimData()), "face_standby") << "the count went on where it stood";
}

TEST(MakeupAnimationData, EachGenderAnimatesItsOwnRigAndTheEyeClipsPlayOnce)
{
    // Lists the standby first and then the poses in stored order, so the matchers below also fix
    // the order of the pose list.
    auto paths = [](const MakeupAnimationData& source) {
        std::vector<std::string> out{source.m_StandbyData->AssetsPath};
        for (const auto& pose : source.m_PoseData)
            out.push_back(pose->AssetsPath);
        return out;
    };
    EXPECT_THAT(paths(MakeupAnimationData(true)),
                ElementsAre("player@face_standby", "player@face_see", "player@face_look", "player@face_hi",
                            "player@face_sing"));
    MakeupAnimationData boy(false);
    EXPECT_THAT(paths(boy), ElementsAre("player01@face_standby", "player01@face_see", "player01@face_look",
                                        "player01@face_hi", "player01@face_sing"));
    for (const auto& [clip, name] :
         {std::pair{boy.CA_Makeup_CloseEyes, "face_close_eye"}, std::pair{boy.CA_Makeup_OpenEyes, "face_open_eye"}}) {
        EXPECT_EQ(clip->AnimName, name);
        EXPECT_EQ(clip->Audio, "");
        EXPECT_EQ(clip->mWrapMode, Engine::WrapMode::Once);
    }

    boy.SetGirlAnim();
    EXPECT_EQ(boy.m_StandbyData->AssetsPath, "player@face_standby");
    EXPECT_EQ(boy.m_PoseData.size(), 4u) << "the old list is dropped";
}

class MakeupFaceTest : public Testing::EngineTest {
protected:
    // A character on the gender's make-up controller with a new source, as the salons set it up.
    void SetUpFace(bool isGirl)
    {
        role = Engine::SceneObject::Create("Role");
        role->AddComponent<Engine::Animator>();
        anim = role->AddComponent<Quorvane::QzCharacterAnimation>();
        anim->SetAnimatorController(isGirl ? "MakeupGirlCharacterController" : "MakeupBoyCharacterController");
        // Records clips as they start, whether the test played them or the character fetched them
        // from the source.
        anim->m_OnPlayAnimation = [this](std::shared_ptr<Quorvane::QzAnimationData> d) {
            played.push_back(d->AnimName);
        };
        source = std::make_shared<MakeupAnimationData>(isGirl);
        anim->SetAnimationData(source);
        // This standby is played directly and is not counted by the source, which then adds its
        // own two: three standbys come before the first pose.
        anim->Play(source->m_StandbyData);
        anim->SetAutoSwithEnable(true);
    }

    Engine::SceneObject* role = nullptr;
    Quorvane::QzCharacterAnimation* anim = nullptr;
    // Shared with the character, so a test can change the eye state while clips are being fetched.
    std::shared_ptr<MakeupAnimationData> source;
    std::vector<std::string> played;
};

TEST_F(MakeupFaceTest, TheCharacterIdlesThreeTimesThenPosesAndHoldsStillWhileTheEyesAreShut)
{
    for (bool isGirl : {true, false}) {
        SCOPED_TRACE(isGirl ? "girl" : "boy");
        Engine::Random::InitState(5);
        played.clear();
        SetUpFace(isGirl);
        // 390 steps are enough for three standbys to finish and a pose to start, but not for a
        // fifth clip.
        Step(60 * 6 + 30);
        ASSERT_EQ(played.size(), 4u) << ::testing::PrintToString(played);
        EXPECT_THAT(std::vector(played.begin(), played.begin() + 3), ::testing::Each(Eq("face_standby")));
        EXPECT_THAT(played[3], AnyOf(Eq("face_see"), Eq("face_look"), Eq("face_hi"), Eq("face_sing")));

        // The eye state is set before the clip is played, so that when the closing clip ends the
        // source already answers nothing.
        source->SetClosingEyeState(true);
        anim->Play(source->CA_Makeup_CloseEyes);
        Step(60 * 4);
        EXPECT_EQ(played.back(), "face_close_eye") << "nothing new starts while the eyes are shut";
        source->SetClosingEyeState(false);
        anim->Play(source->CA_Makeup_OpenEyes);
        // Long enough for the opening clip to end and one fetched clip to follow; after a pose
        // that is a standby.
        Step(40);
        EXPECT_THAT(played, ::testing::ElementsAreArray({played[0], played[1], played[2], played[3],
                                                         std::string("face_close_eye"), std::string("face_open_eye"),
                                                         std::string("face_standby")}));
        EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "Animation lost"));
        EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "null"));
        // The old character goes before the next gender is set up, since its callback writes to
        // the same list.
        Engine::Object::Destroy(role);
        Step();
    }
}

} // namespace
