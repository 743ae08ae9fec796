// The game's global data (role tables, screen check, make-up record of the current look, coin
// buckets) and its sound table.

#include "game/model/record/GameGlobalData.h"
#include "game/shell/GameStartModule.h"

#include "engine/render/Screen.h"
#include "studio/characters/WeppMakeupData.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using Quorvane::WeppMakeupCategory;

namespace {

// Checks the game's global tables against literal expected values, with the current look supplied
// by the fixture. GameGlobalData finds that look through a static source function, so SetUp points
// it at the fixture's own record and TearDown takes it away again. The make-up cases write through
// the data object and then read the look itself. The coin, screen and sound checks don't use the
// look.
class GameGlobalDataTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        data.Init();
        // The lambda hands out the address of a fixture member, so it may be called only while
        // this fixture lives. Edits made through data land directly in look, where the cases
        // inspect them.
        GameGlobalData::CurMainRoleSource = [this] { return &look; };
    }
    void TearDown() override
    {
        // The source is static and outlives the fixture. Left in place, it would give a later test
        // a pointer into a destroyed object.
        GameGlobalData::CurMainRoleSource = nullptr;
        EngineTest::TearDown();
    }
    static Quorvane::WeppMakeupItemData Item(WeppMakeupCategory category, int index)
    {
        Quorvane::WeppMakeupItemData item;
        item.Category = category;
        item.m_Index = index;
        return item;
    }
    GameGlobalData data;
    GameRoleDB look{GameRoleID::Mark, "Dan"};
};

TEST(GameGlobalData, CoinsFallIntoBucketsOfFifty)
{
    // The upper bound belongs to its bucket: 50 is still in "0_50", while 51 opens "51_100". The
    // last bucket of fifty ends at 25000, and from 25001 on there is a single open label.
    const std::pair<int, const char*> cases[] = {{0, "0_50"},       {50, "0_50"},       {51, "51_100"},
                                                 {100, "51_100"},   {101, "101_150"},   {25000, "24951_25000"},
                                                 {25001, "25000+"}, {1000000, "25000+"}};
    for (const auto& [coins, label] : cases)
        EXPECT_EQ(GameGlobalData::GetCoinsBallance(coins), label) << coins;
}

TEST(GameGlobalData, AWideScreenIsAtLeastTwiceAsWideAsHigh)
{
    // The limit is inclusive: 2160 is exactly 2 x 1080 and counts as wide, 2159 doesn't. The
    // portrait row shows that the order of width and height matters.
    const std::tuple<int, int, bool> cases[] = {
        {2340, 1080, true}, {2160, 1080, true}, {1920, 1080, false}, {2159, 1080, false}, {1080, 1920, false}};
    // The resolution is global to the engine, so it is put back after the loop for the tests that
    // follow.
    const auto saved = Engine::Screen::CurrentResolution();
    for (const auto& [width, height, wide] : cases) {
        Engine::Screen::SetResolution(width, height);
        EXPECT_EQ(GameGlobalData::IsIphoneX(), wide) << width << " x " << height;
    }
    Engine::Screen::SetResolution(saved.width, saved.height);
}

TEST_F(GameGlobalDataTest, MainRolesHaveTheirConfigurationIds)
{
    EXPECT_EQ(data.GetRoleConfigID(GameRoleID::Cupid), "Cupid");
    ASSERT_EQ(data.MainRoleNames().size(), 3u);
    EXPECT_EQ(data.MainRoleNames()[1], std::make_pair(GameRoleID::Mark, std::string("Mark")));
    // 7 has no row in the role table. The lookup then returns an empty optional and logs an error
    // naming the id.
    EXPECT_EQ(data.GetRoleConfigID(static_cast<GameRoleID>(7)), std::nullopt);
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error, "GameGlobalData->GetRoleConfigID: role id [7] NOT configured! "));
    EXPECT_EQ(data.CurRoleID(), GameRoleID::Mark);
    EXPECT_FALSE(data.CurRoleIsGirl());
    EXPECT_TRUE(data.isInHairSalon());
}

TEST_F(GameGlobalDataTest, ABoysHairColourItemIsFiledByTheSalonsCategory)
{
    // The item's own category stays BoyHairColor throughout; the second argument decides where it
    // is filed. Beards comes twice, so item 6 replaces item 5 and keeps its place in the list,
    // which is why the beard id still stands second.
    data.AddMakeupItem(Item(WeppMakeupCategory::BoyHairColor, 2), WeppMakeupCategory::Hair_Boy);
    data.AddMakeupItem(Item(WeppMakeupCategory::BoyHairColor, 5), WeppMakeupCategory::Beards);
    data.AddMakeupItem(Item(WeppMakeupCategory::BoyHairColor, 6), WeppMakeupCategory::Beards);
    data.AddMakeupItem(Item(WeppMakeupCategory::BoyHairColor, 4), WeppMakeupCategory::Moustache);
    data.AddMakeupItem(Item(WeppMakeupCategory::Eyebrow, 1), WeppMakeupCategory::Eyebrow);
    std::vector<std::string> ids;
    for (const auto& entry : look.makeupData)
        ids.push_back(entry.ID());
    EXPECT_THAT(
        ids, ::testing::ElementsAre("BoyHairColor_002", "BoyBeardColor_006", "BoyMoustacheColor_004", "Eyebrow_001"));
    // Removal goes by the category the item was filed under, BoyBeardColor, not by the one it came
    // with. No Lipstick entry exists, so that call changes nothing and four entries become three.
    data.RemoveMakeupItem(WeppMakeupCategory::BoyBeardColor);
    data.RemoveMakeupItem(WeppMakeupCategory::Lipstick);
    EXPECT_EQ(look.makeupData.size(), 3u);
    EXPECT_EQ(look.GetCurMakeupIDByCategory(WeppMakeupCategory::BoyBeardColor), "");

    // With no source there is no look to write to: the add ends in a warning, and the role id
    // falls back to Wepp.
    GameGlobalData::CurMainRoleSource = nullptr;
    data.AddMakeupItem(Item(WeppMakeupCategory::Eyebrow, 2), WeppMakeupCategory::Eyebrow);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "NO current role"));
    EXPECT_EQ(data.CurGameRoleId(), GameRoleID::Wepp);
}

TEST_F(GameGlobalDataTest, RoleInstanceIdsAreASet)
{
    data.AddRoleInstanceID(4);
    data.AddRoleInstanceID(4);
    data.AddRoleInstanceID(9);
    EXPECT_TRUE(data.CheckRoleInstanceIDExist(4));
    // One removal is enough although 4 was added twice, because ids aren't counted. Removing it
    // again at the end must do no harm.
    data.RemoveRoleInstanceID(4);
    EXPECT_FALSE(data.CheckRoleInstanceIDExist(4));
    EXPECT_TRUE(data.CheckRoleInstanceIDExist(9));
    data.RemoveRoleInstanceID(4);
}

TEST_F(GameGlobalDataTest, TheSoundTableAndEachScenesMusic)
{
    GameAudioData audio;
    audio.Build();
    EXPECT_EQ(audio.GetAudioName(WeppAudioID::Button_Click_08), "sound_effect/score_add_to_bar_1.25");
    EXPECT_EQ(audio.GetAudioName(WeppAudioID::bgm_cover_map_music), "bgm/map_music");
    const std::pair<WeppSceneID, WeppAudioID> cases[] = {
        {WeppSceneID::CoverPage, WeppAudioID::bgm_activites_music},
        {WeppSceneID::Makeup, WeppAudioID::bgm_activites_music},
        {WeppSceneID::Map, WeppAudioID::bgm_cover_map_music},
        {WeppSceneID::DateGame_GYM, WeppAudioID::bgm_gym_club_music},
        {WeppSceneID::DateGame_Shopping, WeppAudioID::bgm_dategame_music},
    };
    for (const auto& [scene, music] : cases)
        EXPECT_EQ(audio.GetSceneBgMusicID(scene), music) << static_cast<int>(scene);
}

} // namespace
