// The dress-up scene's pose tables: the girl's and the boy's entries, the standby answer, the
// switch flag and the random pose that never repeats the previous one.

#include "game/model/dressup/AnimationConfig.h"
#include "game/model/dressup/GameDressupAnimationData.h"
#include "game/model/dressup/GameDressupSignals.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

using namespace Game;

namespace {

// Lists the poses by file, because the part before the '@' also shows whose model they belong to.
std::vector<std::string> Clips(const GameDressupAnimationData& data)
{
    std::vector<std::string> clips;
    for (const auto& pose : data.m_PoseData)
        clips.push_back(pose->AssetsPath);
    return clips;
}

TEST(GameDressupAnimationData, TheGirlAndTheBoyHaveTheirOwnStandbyAndPoses)
{
    const GameDressupAnimationData girl(true);
    EXPECT_EQ(girl.m_StandbyData.get(), AnimationConfig::DU_STANDBY_PLAYER.get());
    EXPECT_THAT(Clips(girl), ::testing::ElementsAre("player@du_pose01", "player@du_pose02", "player@du_pose03",
                                                    "player@du_top", "player@du_bottom"));
    GameDressupAnimationData boy(false);
    // Asking for the next animation gives the standby entry and not a pose. The call is repeated
    // below and must answer the same.
    EXPECT_EQ(boy.GetNextAnimData().get(), AnimationConfig::DU_STANDBY_PLAYER01.get());
    EXPECT_EQ(boy.GetNextAnimData()->AnimName, "du_standby");
    EXPECT_THAT(Clips(boy), ::testing::ElementsAre("player01@du_ok", "player01@du_shoes", "player01@du_top"));
    for (const auto& pose : girl.m_PoseData) {
        EXPECT_EQ(pose->mWrapMode, Engine::WrapMode::Once);
        EXPECT_EQ(pose->normalizedTime, 0.0f);
        EXPECT_EQ(pose->Audio, "");
    }
    EXPECT_EQ(boy.m_PlayCount, 2);
    EXPECT_EQ(boy.m_LastIndex, -1);
    // The flag is the reverse of the argument: disabling the switch sets m_IsBack, and enabling it
    // clears it.
    boy.SetEnableSwitch(false);
    EXPECT_TRUE(boy.m_IsBack);
    boy.SetEnableSwitch(true);
    EXPECT_FALSE(boy.m_IsBack);
}

TEST(GameDressupAnimationData, ARandomPoseNeverRepeatsThePreviousOneAndCoversTheTable)
{
    // A fixed seed makes the draws the same on each run, so the coverage check at the end can't
    // fail by chance now and then.
    Engine::Random::InitState(7);
    for (bool isGirl : {true, false}) {
        GameDressupAnimationData data(isGirl);
        std::set<int> seen;
        // The first draw has no predecessor, as m_LastIndex starts at -1, so it may be any pose.
        int previous = data.getRandomIndex();
        for (int i = 0; i < 200; ++i) {
            const int index = data.getRandomIndex();
            // After pose 2 of the boy's three, for example, the next draw must be 0 or 1. This
            // rule needs a table of at least two poses.
            ASSERT_NE(index, previous);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(data.m_PoseData.size()));
            EXPECT_EQ(data.m_LastIndex, index);
            seen.insert(index);
            previous = index;
        }
        // All five of the girl's poses and all three of the boy's must turn up within 200 draws.
        EXPECT_EQ(seen.size(), data.m_PoseData.size());
    }
}

} // namespace
