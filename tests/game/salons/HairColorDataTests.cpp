// The hair colour table: colour numbers by gender, the cupid's colour number from its worn ids,
// and recolouring a renderer's materials with an entry.

#include "game/salons/HairColorData.h"
#include "game/shell/GameRoleDB.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

TEST(HairColorData, ColourNumbersFollowTheListOfTheGender)
{
    const auto& data = HairColorData::Instance();
    // Each gender's list holds the numbers 1 to 9 once, in display order. The two differ only in
    // where 7 stands: fifth for the girl, first for the boy.
    EXPECT_THAT(data.GetHairIndexByHairColor(RoleGender::Female), ::testing::ElementsAre(1, 8, 2, 6, 7, 5, 9, 3, 4));
    EXPECT_THAT(data.GetHairIndexByHairColor(RoleGender::Male), ::testing::ElementsAre(7, 1, 8, 2, 6, 5, 9, 3, 4));
    // A role of unknown gender gets the boy's list, not an empty one.
    EXPECT_EQ(data.GetHairIndexByHairColor(RoleGender::Unknown), data.GetHairIndexByHairColor(RoleGender::Male));
    EXPECT_EQ(data.CupidPaintingDatas().size(), 7u);
    EXPECT_EQ(data.ParticleColors.size(), 21u);

    HairColorData::InstallHairColorSource();
    ASSERT_TRUE(GameRoleDB::HairColorIndexSource);
    EXPECT_EQ(GameRoleDB::HairColorIndexSource(RoleGender::Female).size(), 9u);
    // The source is a static hook on GameRoleDB, so it is emptied again to keep later tests from
    // finding it installed.
    GameRoleDB::HairColorIndexSource = nullptr;
}

TEST(HairColorData, TheCupidsColourNumberComesFromItsHairOrSuit)
{
    // The number is read right after the hair or suit prefix, so suit_007_001 gives 7 and not 1.
    // An unreadable number gives 0, while having neither hair nor suit gives 1. In the fourth case
    // the suit's 7 is used over the hair's 2.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"cupid_top_001", "cupid_hair_003"}, 3},  {{"cupid_suit_007_001"}, 7}, {{"cupid_hair_00x"}, 0},
        {{"cupid_suit_007", "cupid_hair_002"}, 7}, {{"cupid_top_001"}, 1},      {{}, 1},
    };
    for (const auto& [ids, number] : cases)
        EXPECT_EQ(HairColorData::GetHairColorID(ids), number) << ::testing::PrintToString(ids);
}

class HairMaterialTest : public Testing::EngineTest {};

TEST_F(HairMaterialTest, AnEntrySetsTheHueAndTheShaderFixesOfEveryMaterial)
{
    auto* hair = Engine::SceneObject::Create("hair")->AddComponent<Engine::SkinnedMeshRenderer>();
    // Two materials, so the loop below shows that every slot is recoloured, not just the first.
    hair->SetSharedMaterials(
        {std::make_shared<Engine::Material>("Standard"), std::make_shared<Engine::Material>("Standard")});
    const auto& data = HairColorData::Instance();
    // The search goes by colour number, not by position; a number the list lacks, such as 42
    // below, gives null.
    const HairPaintingData* entry = data.FindEntry(data.GirlPaintingDatas(), 6);
    ASSERT_NE(entry, nullptr);
    HairColorData::SetOtherMaterial(hair, entry);
    for (const auto& material : hair->SharedMaterials()) {
        const Engine::Color hue = material->GetColor("_Hue");
        EXPECT_NEAR(hue.b, 1.0f, 1e-4f) << "hue 249 is a blue";
        EXPECT_FLOAT_EQ(hue.a, 1.0f);
        EXPECT_FLOAT_EQ(material->GetFloat("_SaturMin"), 1.805f);
        EXPECT_FLOAT_EQ(material->GetFloat("_LightAdd"), -0.11f);
    }
    // Applied on top of colour 6, so the hue's alpha must be set back from 1 to 0, not just left
    // alone.
    HairColorData::SetOtherMaterial(hair, data.FindEntry(data.GirlPaintingDatas(), 1));
    EXPECT_FLOAT_EQ(hair->SharedMaterials()[0]->GetColor("_Hue").a, 0.0f) << "colour 1 keeps the natural hue";
    EXPECT_EQ(data.FindEntry(data.BoyPaintingDatas(), 42), nullptr);
    // Nothing is asserted here: the calls only have to return. A missing renderer or entry is
    // accepted, so a null from FindEntry can be passed straight on.
    HairColorData::SetOtherMaterial(nullptr, entry);
    HairColorData::SetOtherMaterial(hair, nullptr);
}

} // namespace
