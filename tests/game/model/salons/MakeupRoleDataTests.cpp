// The make-up choice record: its defaults before a mission, reloading from the main role, which
// categories it takes, the boy's hair colour on beard and moustache, and every change mirrored
// into the main role's make-up list and worn ids.

#include "game/model/salons/MakeupRoleData.h"

#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRoleDB.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

using C = Quorvane::WeppMakeupCategory;

// Gives each test an engine plus helpers that put a mission in place and read back the main role's
// lists. The tests compare two sides: what the record answers, and what ends up in the role's
// makeupData and dressupData.
class MakeupRoleDataTest : public Testing::EngineTest {
protected:
    void TearDown() override
    {
        // The controller is one shared instance that outlives the fixture, so the mission at index
        // 0 is taken out here; otherwise the next test would begin with this test's role as its
        // main character.
        MissionController::GetInstance().PutMissionData(0, nullptr);
        EngineTest::TearDown();
    }
    // A current mission whose main character is the role.
    GameRoleDB& StartMission(GameRoleID roleId, std::vector<GameCharacterMakeupData> makeup = {},
                             std::vector<std::string> worn = {})
    {
        auto mission = std::make_shared<MissionData>();
        // The asked role goes in first and the other of the pair second, because the first player
        // is taken as the main role below. Asking for Mark gives Mark, then Wepp.
        for (GameRoleID id : {roleId, roleId == GameRoleID::Wepp ? GameRoleID::Mark : GameRoleID::Wepp}) {
            MissionPlayerData player;
            player.m_playerDB = std::make_shared<GameRoleDB>(id, "Anna");
            mission->m_players.push_back(player);
        }
        GameRoleDB& main = *mission->m_players.front().m_playerDB;
        main.makeupData = std::move(makeup);
        main.dressupData = std::move(worn);
        // The mission must be in place at index 0 before that index is selected. The local pointer
        // ends with this function, so the returned reference is good only while the mission is
        // held elsewhere; do not use it after another mission replaces this one.
        MissionController::GetInstance().PutMissionData(0, mission);
        MissionController::GetInstance().OnSelectMissionIndex(0);
        return main;
    }
    // Turns the list into plain pairs in stored order, so a test can check position and duplicates
    // as well as values.
    static std::vector<std::pair<C, int>> Entries(const GameRoleDB& role)
    {
        std::vector<std::pair<C, int>> entries;
        for (const auto& entry : role.makeupData)
            entries.emplace_back(entry.m_CurMakeupCategory, entry.m_Index);
        return entries;
    }
    static Quorvane::WeppMakeupItemData Item(C category, int index)
    {
        Quorvane::WeppMakeupItemData item;
        item.Category = category;
        item.m_Index = index;
        return item;
    }
};

TEST_F(MakeupRoleDataTest, BeforeAMissionTheDefaultsHoldAndTheMissionsChoicesReplaceThem)
{
    MakeupRoleData record;
    // A fresh record starts the three colour categories here at 0, their first choice, while the
    // others start at -1, meaning nothing is chosen.
    const std::pair<C, int> defaults[] = {{C::Eyecolor, 0},  {C::GirlHairColor, 0}, {C::BoySkinColor, 0},
                                          {C::Lipstick, -1}, {C::Beards, -1},       {C::Hair, -1}};
    for (const auto& [category, index] : defaults)
        EXPECT_EQ(record.GetTextureIndex(category), index) << Quorvane::ToString(category);
    EXPECT_EQ(record.ShowRecordCategory().size(), 20u);

    StartMission(GameRoleID::Wepp);
    // Reloading replaces the record and does not merge into it: with an empty make-up list, even
    // Eyecolor, which stood at 0 a moment ago, must now read -1.
    record.InitMakeupRoleData();
    for (C category : record.ShowRecordCategory())
        EXPECT_EQ(record.GetTextureIndex(category), -1) << Quorvane::ToString(category);

    StartMission(GameRoleID::Wepp, {{C::Lipstick, 2}, {C::Cheek, 1}, {C::Lipstick, 5}});
    record.InitMakeupRoleData();
    EXPECT_EQ(record.GetTextureIndex(C::Lipstick), 5) << "a later entry wins";
    EXPECT_EQ(record.GetTextureIndex(C::Cheek), 1);
    EXPECT_TRUE(record.ContainsData(C::Cheek, 1));
    EXPECT_FALSE(record.ContainsData(C::Eyeline, -1)) << "nothing recorded is no match for -1";
}

TEST_F(MakeupRoleDataTest, ChoicesAreMirroredIntoTheMainRolesMakeupList)
{
    MakeupRoleData record;
    record.SetData(C::Lipstick, 3);
    EXPECT_EQ(record.GetTextureIndex(C::Lipstick), 3) << "without a mission the record still changes";

    // The reload drops the Lipstick 3 set before the mission, so the main role begins with Cheek 1
    // alone.
    GameRoleDB& anna = StartMission(GameRoleID::Wepp, {{C::Cheek, 1}});
    record.InitMakeupRoleData();
    record.SetData(C::Cheek, 4);
    record.SetData(C::Lipstick, 2);
    record.SetData(C::Beards, 2);
    record.SetData(C::Hair, 6);
    // Cheek changes from 1 to 4 in its own place and Lipstick, not listed before, is added at the
    // end. Beards and Hair add no entry here.
    EXPECT_THAT(Entries(anna), ElementsAre(std::pair{C::Cheek, 4}, std::pair{C::Lipstick, 2}));
    EXPECT_EQ(record.GetTextureIndex(C::Beards), -1) << "beards live in the worn ids";

    // Despite its name this call does not empty the list: Cheek goes and Lipstick stays, both in
    // the record and in the role.
    record.RemoveAll();
    EXPECT_THAT(Entries(anna), ElementsAre(std::pair{C::Lipstick, 2}));
    EXPECT_EQ(record.GetTextureIndex(C::Cheek), -1);
    EXPECT_THAT(record.GetGameCharacterMakeUpDataList(), ::testing::SizeIs(1));
}

TEST_F(MakeupRoleDataTest, ABoysHairColourColoursBeardAndMoustacheAlike)
{
    GameRoleDB& bob = StartMission(GameRoleID::Mark);
    MakeupRoleData record;
    const auto colour = Item(C::BoyHairColor, 4);
    // One call writes three entries, in the order hair, moustache, beard, so a boy's facial hair
    // follows his hair colour.
    record.SetData(colour, C::BoyHairColor);
    for (C category : {C::BoyHairColor, C::BoyMoustacheColor, C::BoyBeardColor})
        EXPECT_EQ(record.GetTextureIndex(category), 4) << Quorvane::ToString(category);
    EXPECT_THAT(Entries(bob), ElementsAre(std::pair{C::BoyHairColor, 4}, std::pair{C::BoyMoustacheColor, 4},
                                          std::pair{C::BoyBeardColor, 4}));

    // The second argument decides where the choice is stored, not the item's own category. Colour
    // 2 therefore reaches the beard alone, and the hair keeps 4, which is why the item with colour
    // 4 still matches below.
    record.SetData(Item(C::BoyHairColor, 2), C::BoyBeardColor);
    EXPECT_EQ(record.GetTextureIndex(C::BoyBeardColor), 2);
    EXPECT_EQ(record.GetTextureIndex(C::BoyHairColor), 4);
    EXPECT_TRUE(record.ContainsData(&colour));
    EXPECT_FALSE(record.ContainsData(nullptr));
}

TEST_F(MakeupRoleDataTest, RemovingABeardTakesOnlyTheLaterBeardId)
{
    GameRoleDB& bob = StartMission(GameRoleID::Mark, {{C::Painting_Boy, 1}, {C::Painting_Boy, 3}},
                                   {"boy_beards_001", "boy_hair_002_001", "boy_beards_004", "boy_moustache_002"});
    MakeupRoleData record;
    // Two ids begin with boy_beards; the call drops 004, the later one, and keeps 001. The hair
    // and moustache ids around them keep their order.
    record.Remove(C::Beards);
    EXPECT_THAT(bob.dressupData, ElementsAre("boy_beards_001", "boy_hair_002_001", "boy_moustache_002"));
    record.Remove(C::Painting_Boy);
    EXPECT_THAT(Entries(bob), ElementsAre(std::pair{C::Painting_Boy, 1})) << "one entry at most";
    record.Remove(C::Moustache);
    // The first call took the only moustache id, so this one finds nothing and must leave the
    // remaining ids as they are.
    record.Remove(C::Moustache);
    EXPECT_THAT(bob.dressupData, ElementsAre("boy_beards_001", "boy_hair_002_001"));
}

} // namespace
