// The spa data: the step tables, the point records, the cucumber places on each screen shape and
// the idle source's cycle.

#include "game/model/spa/SpaCategory.h"
#include "game/model/spa/SpaData.h"

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// For tests that place cucumber slices, set a screen size or read the engine log. The table and
// finish tests need none of this and run as plain tests.
class SpaDataTest : public Testing::EngineTest {
protected:
    void TearDown() override
    {
        // SpaData is one shared instance, so places left in it would still be there for the next
        // test.
        SpaData::Instance().m_CucumberPos.clear();
        Testing::EngineTest::TearDown();
    }
};

TEST(SpaCategory, TablesAnswerTheStepsAndFallBackOutsideThem)
{
    EXPECT_EQ(SpaCategoryExtensions::GetPlantName(SpaCategory::Cleanser), "spa_plant/cleaner");
    EXPECT_EQ(SpaCategoryExtensions::GetMaskName(SpaCategory::Pouch), "Role/girl_spa/common/textures/girl_pouch_001");
    EXPECT_EQ(SpaCategoryExtensions::GetMaskName(SpaCategory::Pimple), "");
    EXPECT_EQ(SpaCategoryExtensions::GetMaskName(SpaCategory::Perfume), "");
    // Outside the steps the tables do not fall back alike: the sprite name is the word null, while
    // the plant name is an empty string. A caller testing for a missing entry must check for the
    // right one. PimpleSwab counts as outside, yet it has a paint layer of its own, checked below.
    for (SpaCategory outside : {SpaCategory::None, SpaCategory::PimpleSwab, static_cast<SpaCategory>(9)}) {
        EXPECT_EQ(SpaCategoryExtensions::GetSpriteName_Normal(outside), "null");
        EXPECT_EQ(SpaCategoryExtensions::GetPlantName(outside), "");
        EXPECT_EQ(SpaCategoryExtensions::GetNext(outside), SpaCategory::None);
    }
    // The chain of steps ends at Perfume, whose next is None; None leads to itself, so walking on
    // past the end stays there.
    EXPECT_EQ(SpaCategoryExtensions::GetNext(SpaCategory::Concealer), SpaCategory::Perfume);
    EXPECT_EQ(SpaCategoryExtensions::GetNext(SpaCategory::Perfume), SpaCategory::None);
    EXPECT_EQ(SpaCategoryExtensions::GetPaintLayer(SpaCategory::PimpleSwab), 320);
    EXPECT_THAT(SpaData::GetCategory(),
                ElementsAre(SpaCategory::Cleanser, SpaCategory::Mask, SpaCategory::Pimple, SpaCategory::Nosestrip,
                            SpaCategory::Steam, SpaCategory::Pouch, SpaCategory::Concealer, SpaCategory::Perfume));
}

TEST(SpaItemData, EyeBagsFinishInAnyOrderAndAnIndexCountsOnce)
{
    SpaData& data = SpaData::Instance();
    // The data is shared between tests, so it is filled anew before the finished marks are
    // counted.
    data.InitSpaData();
    SpaItemData& pouch = data.m_PouchData;
    ASSERT_EQ(pouch.m_PosData.size(), 2u);
    pouch.AddFinished(1);
    // Marking index 1 again must not count as a second place: with two places and only index 1
    // done, the step is still open until index 0 is added.
    pouch.AddFinished(1);
    EXPECT_FALSE(pouch.IsAllFinished());
    EXPECT_TRUE(pouch.IsFinished(1));
    EXPECT_FALSE(pouch.IsFinished(0));
    pouch.AddFinished(0);
    EXPECT_TRUE(pouch.IsAllFinished());
    pouch.Clear();
    EXPECT_FALSE(pouch.IsFinished(1));
    EXPECT_EQ(data.m_ConcealerData.m_PosData.size(), 4u);
}

TEST(SpaData, CleanserAndWaterListsAreRefilledApart)
{
    SpaData& data = SpaData::Instance();
    data.InitCleanserData();
    // Emptying the paint list alone finishes the cleanser step, while the six nozzle places
    // remain. The next InitCleanserData refills the paint list and opens the step again.
    data.m_PaintPosList.clear();
    EXPECT_TRUE(data.IsCleaserFinished());
    EXPECT_EQ(data.m_NozzlePos.size(), 6u);
    data.InitCleanserData();
    EXPECT_FALSE(data.IsCleaserFinished());
}

TEST_F(SpaDataTest, CucumberPlacesFollowTheScreenShape)
{
    struct Case {
        int width, height;
        float y;
    } cases[] = {{2000, 1000, 330}, {1900, 1000, 364}, {1080, 1920, 364}};
    // Only the height of the places depends on the screen. A width to height ratio of 2.0 gives y
    // 330, while 1.9 and an upright 1080 x 1920 (about 0.56) both give 364, so the switch lies
    // above 1.9 and no higher than 2.0. The x values stay at -185 and -363.
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        SpaData& data = SpaData::Instance();
        data.InitMaskData();
        EXPECT_THAT(data.m_CucumberPos, ElementsAre(Engine::Vector3(-185, c.y, 0), Engine::Vector3(-363, c.y, 0)))
            << c.width << " x " << c.height;
    }
}

TEST_F(SpaDataTest, ATieTakesTheFirstPlaceTheSecondSliceTheRestAndAThirdTheZeroPosition)
{
    Engine::Screen::SetResolution(2000, 1000);
    SpaData& data = SpaData::Instance();
    data.InitMaskData();
    EXPECT_FALSE(data.InCucumberState());
    // -274 lies exactly between the two places, 89 from each, so the distance cannot decide and
    // the earlier place in the list wins.
    EXPECT_EQ(data.GetCucumberNearPos({-274, 330, 0}), Engine::Vector3(-185, 330, 0));
    EXPECT_TRUE(data.InCucumberState());
    // Dropped on the taken place, the second slice still gets the free one.
    EXPECT_EQ(data.GetCucumberNearPos({-185, 330, 0}), Engine::Vector3(-363, 330, 0));
    EXPECT_TRUE(data.InCucumberFinished());
    // Both places are taken by now. Either function then answers the zero position and logs the
    // same message, hence two errors below; zero is no real place.
    EXPECT_EQ(data.GetCucumberNearPos({10, 10, 0}), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(data.GetCucumberPos(), Engine::Vector3(0, 0, 0));
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ElementsAre(" GetCucumberPos null", " GetCucumberPos null"));
}

TEST_F(SpaDataTest, TheNearerPlaceWinsAndTheFirstFreeOneIsTakenInOrder)
{
    Engine::Screen::SetResolution(1080, 1920);
    SpaData& data = SpaData::Instance();
    data.InitMaskData();
    // From x -400 the second place is 37 away and the first 215, with the same height difference
    // for both, so the second is taken although the first is still free.
    EXPECT_EQ(data.GetCucumberNearPos({-400, 0, 0}), Engine::Vector3(-363, 364, 0));
    // Filling the places again frees the one just taken; without this, -185 would be the only one
    // left and the second GetCucumberPos would answer zero.
    data.InitMaskData();
    EXPECT_EQ(data.GetCucumberPos(), Engine::Vector3(-185, 364, 0));
    EXPECT_EQ(data.GetCucumberPos(), Engine::Vector3(-363, 364, 0));
}

TEST_F(SpaDataTest, TheIdleSourceSeesThenStandsByTwiceOverAndOver)
{
    // A fixed seed makes any random draw the same on every run.
    Engine::Random::InitState(7);
    SpaData& data = SpaData::Instance();
    SpaAnimationData idle;
    idle.Init();
    std::vector<std::string> clips;
    // The cycle is three clips long, one see and two standbys, so seven calls cover two full
    // rounds and the start of a third, which shows that it wraps.
    for (int i = 0; i < 7; ++i)
        clips.push_back(idle.GetNextAnimData()->AnimName);
    EXPECT_THAT(clips, ElementsAre("face_see", "face_standby", "face_standby", "face_see", "face_standby",
                                   "face_standby", "face_see"));
    EXPECT_EQ(data.CA_Face_Pain->Audio, "voice/player@face_pain");
    EXPECT_EQ(data.CA_Spa_Standby_Loop->mWrapMode, Engine::WrapMode::Loop);
    EXPECT_EQ(idle.getRandomIndex(), 0);
    EXPECT_EQ(idle.getRandomIndex(), 0);
}

} // namespace
