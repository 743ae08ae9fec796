// The salons' face animation source: standby twice then a pose, never one pose twice in a row,
// nothing while the eyes are shut, the standby while switching is held, and the two genders' sets.

#include "game/salons/makeup/MakeupAnimationData.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Eq;

namespace {

// Draws clips from the salons' face source and reads back their names. Each test builds its own
// source, and the two that draw poses seed the engine's random generator first, so a run can be
// repeated. A count decides between standby and pose; shut eyes outrank the hold, and neither of
// them moves that count. Name turns a null answer into "none", so a failed comparison prints a
// readable value where a dereference would crash.
std::string Name(const std::shared_ptr<Quorvane::QzAnimationData>& data) { return data ? data->AnimName : "none"; }

TEST(MakeupAnimationData, ANewSourceAnswersStandbyTwiceThenAPoseAndNeverThePoseTwiceRunning)
{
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
            // The comparison reaches across the two standbys: a pose drawn in round 5 may not
            // return in round 6, though it may in round 7.
            EXPECT_NE(pose, lastPose) << "round " << round;
            // Right after a pose the count still reads 2, as the two standbys left it, so the call
            // that answers the pose does not set it back.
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

    source.SetClosingEyeState(true);
    // Both states are on together here, so the three null answers show that shut eyes win over the
    // hold.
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
    EXPECT_EQ(Name(source.GetNextAnimData()), "face_standby");
    // One standby came before the pause and one after it, which makes the two. The three held
    // answers did not count, so a pose is due.
    EXPECT_NE(Name(source.GetNextAnimData()), "face_standby") << "the count went on where it stood";
}

TEST(MakeupAnimationData, EachGenderAnimatesItsOwnRigAndTheEyeClipsPlayOnce)
{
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
    for (const auto& [clip, name] : {std::pair{boy.CA_Makeup_CloseEyes, "face_close_eye"},
                                     std::pair{boy.CA_Makeup_OpenEyes, "face_open_eye"}}) {
        EXPECT_EQ(clip->AnimName, name);
        EXPECT_EQ(clip->Audio, "");
        EXPECT_EQ(clip->mWrapMode, Engine::WrapMode::Once);
    }

    boy.SetGirlAnim();
    EXPECT_EQ(boy.m_StandbyData->AssetsPath, "player@face_standby");
    EXPECT_EQ(boy.m_PoseData.size(), 4u) << "the old list is dropped";
}

} // namespace
