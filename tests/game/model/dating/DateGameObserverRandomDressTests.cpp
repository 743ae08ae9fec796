// The onlookers' outfits: the pool built from the dress categories without what the couple wears
// (and, in a gym mission, without the boy tops the gym does not suit), draws that never share a
// pooled piece, the fixed gym lists, and a category with nothing left.

#include "engine/core/Random.h"
#include "game/model/dating/DateGameObserverRandomDress.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Runs the onlookers' wardrobe against a small made-up set of items, so that each expected pool
// and outfit can be worked out by hand. Data goes from the mission record, which DateIn fills,
// through MissionController to CollectAllDress, which builds AllDress for the current scene;
// RandomDress then takes pieces out of that pool. The order therefore matters: scene first, then
// pool, then draws. The controller and the dress object are reached through static accessors, so
// each test sets its own scene and rebuilds the pool before drawing.
class OnlookerDressTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        // The provider must be in place before Init, which takes the missions from the record it
        // returns. The lambda captures the fixture, which is why TearDown clears it.
        MissionController::GetInstance().SetRecordProvider([this] { return m_record; });
        MissionController::GetInstance().Init();
        Engine::Random::InitState(3);
        // Two items per category, three boy tops of which two the gym leaves out.
        m_dress = DateGameObserverRandomDress::Instance();
        m_dress->m_categoryItems = [](const std::string& category) -> std::vector<std::string> {
            if (category == "boy_top")
                return {"boy_top_003_001", "boy_top_004_002", "boy_top_012_001"};
            // The category "boy_hair", for example, yields boy_hair_001_001 and boy_hair_002_001.
            // The worn ids handed to CollectAllDress must match this pattern to take anything out.
            return {category + "_001_001", category + "_002_001"};
        };
    }
    void TearDown() override
    {
        MissionController::GetInstance().SetRecordProvider(nullptr);
        EconomyTest::TearDown();
    }
    // The current mission plays in that dating scene.
    void DateIn(WeppSceneID scene)
    {
        // Three slots are written, with the mission in slot 0 and the other two null. The scene
        // goes in as its enum number, and the Init below makes the controller take up the new
        // record.
        m_record->SetMissionDatas(
            Platform::Json::Value::parse(R"([{"m_id":0,"dateGameMissionData":{"sceneData":{"sceneID":)" +
                                         std::to_string(static_cast<int>(scene)) + "}}},null,null]"));
        MissionController::GetInstance().Init();
    }

    std::shared_ptr<GameRecordStateModel> m_record;
    DateGameObserverRandomDress* m_dress = nullptr;
};

TEST_F(OnlookerDressTest, ThePoolLeavesOutWhatTheCoupleWearsAndEveryDrawLeavesIt)
{
    DateIn(WeppSceneID::DateGame_Park);
    m_dress->CollectAllDress({"girl_top_001_001", "boy_hair_002_001"}, {"girl_top_002_001"});
    // Counts categories, not pieces.
    EXPECT_EQ(m_dress->AllDress.size(), 8u);
    EXPECT_TRUE(m_dress->AllDress["girl_top"].empty());
    // The couple wears boy_hair_002_001, which leaves one of the two. Both girl tops are worn, one
    // in each list, so that category ends up empty.
    EXPECT_THAT(m_dress->AllDress["boy_hair"], ElementsAre("boy_hair_001_001"));
    EXPECT_EQ(m_dress->AllDress["boy_top"].size(), 3u) << "all tops outside the gym";

    const std::vector<std::string> first = m_dress->RandomDress(RoleGender::Female, false);
    EXPECT_THAT(first, ElementsAre(::testing::StartsWith("girl_bottom"), ::testing::StartsWith("girl_hair"),
                                   ::testing::StartsWith("girl_shoes")))
        << "no top is left, so none is worn";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "no girl_top is left"));
    const std::vector<std::string> second = m_dress->RandomDress(RoleGender::Female, false);
    ASSERT_EQ(second.size(), 3u);
    // Comparing by index works because both outfits list bottom, hair and shoes in the same order.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(first[i], second[i]) << "two onlookers never share a pooled piece";
    // Each category held two pieces and every draw took one, so the third finds nothing and
    // returns an empty outfit.
    EXPECT_EQ(m_dress->RandomDress(RoleGender::Female, false).size(), 0u) << "the pool is used up";
    EXPECT_TRUE(m_dress->RandomDress(RoleGender::Unknown, false).empty());
    EXPECT_TRUE(m_dress->RandomDress(RoleGender::Unknown, true).empty());
}

TEST_F(OnlookerDressTest, GymOutfitsComeFromTheFixedListsAndTheGymDropsTwoBoyTops)
{
    DateIn(WeppSceneID::DateGame_GYM);
    m_dress->CollectAllDress(std::vector<std::string>{}, std::vector<std::string>{});
    EXPECT_THAT(m_dress->AllDress["boy_top"], ElementsAre("boy_top_012_001"));

    const auto in = [](const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // Nothing is worn here, so two boy hairs are pooled: draws 0 and 1 get one each and draw 2
    // goes without. The gym pieces keep coming because they are not taken from the pool.
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> boy = m_dress->RandomDress(RoleGender::Male, true);
        if (i < 2) {
            ASSERT_EQ(boy.size(), 4u);
            EXPECT_TRUE(boy[0].starts_with("boy_hair"));
        } else {
            ASSERT_EQ(boy.size(), 3u) << "no pooled hair left";
        }
        // Index of the first gym piece: 4 - 3 = 1 when a hair precedes it, 3 - 3 = 0 when none is
        // left.
        const size_t gym = boy.size() - 3;
        EXPECT_TRUE(in(DateGameObserverRandomDress::boyTopList_gym, boy[gym]));
        EXPECT_TRUE(in(DateGameObserverRandomDress::boyBottomList_gym, boy[gym + 1]));
        EXPECT_TRUE(in(DateGameObserverRandomDress::boyShoesList_gym, boy[gym + 2]));
    }
    const std::vector<std::string> girl = m_dress->RandomDress(RoleGender::Female, true);
    ASSERT_EQ(girl.size(), 4u);
    // Girls' gym pieces come as shoes, bottom, top, the reverse of the boys' order, so the indexes
    // differ from those above.
    EXPECT_TRUE(in(DateGameObserverRandomDress::girlShoesList_gym, girl[1]));
    EXPECT_TRUE(in(DateGameObserverRandomDress::girlBottomList_gym, girl[2]));
    EXPECT_TRUE(in(DateGameObserverRandomDress::girlTopList_gym, girl[3]));

    DateIn(WeppSceneID::DateGame_Park);
    m_dress->CollectAllDress(std::vector<std::string>{}, std::vector<std::string>{});
    EXPECT_EQ(m_dress->AllDress["boy_top"].size(), 3u) << "the pool is built anew";
}

} // namespace
