// The hair colour table: colour numbers by gender, the cupid's colour number from its worn ids,
// and recolouring a renderer's materials with an entry.

#include "game/model/record/GameRoleDB.h"
#include "game/model/salons/HairColorData.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppColor.h"
#include "tests/game/model/record/CharacterTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

TEST(HairColorData, ColourNumbersFollowTheListOfTheGender)
{
    const auto& data = HairColorData::Instance();
    // The position in the list is the order of choice and the value is the colour number. Both
    // genders have the numbers 1 to 9 once each; the boy's list is the girl's with 7 moved to the
    // front.
    EXPECT_THAT(data.GetHairIndexByHairColor(RoleGender::Female), ::testing::ElementsAre(1, 8, 2, 6, 7, 5, 9, 3, 4));
    EXPECT_THAT(data.GetHairIndexByHairColor(RoleGender::Male), ::testing::ElementsAre(7, 1, 8, 2, 6, 5, 9, 3, 4));
    // There is no separate list for an unknown gender: it gets the boy's.
    EXPECT_EQ(data.GetHairIndexByHairColor(RoleGender::Unknown), data.GetHairIndexByHairColor(RoleGender::Male));
    EXPECT_EQ(data.CupidPaintingDatas().size(), 7u);
    EXPECT_EQ(data.ParticleColors.size(), 21u);

    // Random looks draw their hair colours from this table, and the create-role tool recolours with it.
    const GameRoleDB::RandomSources sources = GameRoleDB::GameSources();
    // Asserted first, because calling an empty function object would throw.
    ASSERT_TRUE(sources.hairColorIndexes);
    EXPECT_EQ(sources.hairColorIndexes(RoleGender::Female), data.GetHairIndexByHairColor(RoleGender::Female));
    // The addresses are compared, so the tool must use this very table and not an equal copy that
    // could drift from it.
    EXPECT_EQ(&GameCreateRoleTool::HairColorTable(), &data);
}

TEST(HairColorData, TheCupidsColourNumberComesFromItsHairOrSuit)
{
    // The number is the one right after the item's kind: cupid_suit_007_001 gives 7, not 1. With
    // the suit listed before the hair, the suit's number is taken. A number that cannot be read
    // gives 0, while wearing neither hair nor suit gives 1, so 0 and the default are different
    // results.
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
    hair->SetSharedMaterials(
        {std::make_shared<Engine::Material>("Standard"), std::make_shared<Engine::Material>("Standard")});
    const auto& data = HairColorData::Instance();
    // The 6 is a colour number and not a position; in the girl's order it stands fourth.
    const HairPaintingData* entry = data.FindEntry(data.GirlPaintingDatas(), 6);
    ASSERT_NE(entry, nullptr);
    HairColorData::SetOtherMaterial(hair, entry);
    for (const auto& material : hair->SharedMaterials()) {
        const Engine::Color hue = material->GetColor("_Hue");
        // At full strength the largest channel is 1, and for hues between 180 and 300 that channel
        // is blue. The alpha of _Hue works as a switch: 1 replaces the hue and 0 keeps the natural
        // one.
        EXPECT_NEAR(hue.b, 1.0f, 1e-4f) << "hue 249 is a blue";
        EXPECT_FLOAT_EQ(hue.a, 1.0f);
        EXPECT_FLOAT_EQ(material->GetFloat("_SaturMin"), 1.805f);
        EXPECT_FLOAT_EQ(material->GetFloat("_LightAdd"), -0.11f);
    }
    HairColorData::SetOtherMaterial(hair, data.FindEntry(data.GirlPaintingDatas(), 1));
    EXPECT_FLOAT_EQ(hair->SharedMaterials()[0]->GetColor("_Hue").a, 0.0f) << "colour 1 keeps the natural hue";
    // An unknown number gives null, and SetOtherMaterial accepts a null entry, so a lookup result
    // can be passed straight on. The two calls below have no expectation of their own; returning
    // normally is what they check.
    EXPECT_EQ(data.FindEntry(data.BoyPaintingDatas(), 42), nullptr);
    HairColorData::SetOtherMaterial(nullptr, entry);
    HairColorData::SetOtherMaterial(hair, nullptr);
}

// Dresses whole characters, so that the setters have to find the right renderers through the worn
// item ids.
class WornHairColorTest : public Testing::CharacterTest {
protected:
    Quorvane::WeppRoleEntity* Wearing(const std::string& roleId, std::vector<std::string> ids)
    {
        Quorvane::WeppRoleEntity* entity = Make(roleId, "Anna", false);
        entity->Dress()->AddDressItem(ids, Quorvane::WeppRoleDress::AddListAction{});
        return entity;
    }
    // Looks the material up again on each call, which matters because a setter may put another
    // material on the renderer. The item must be worn, as the renderer is used without a null
    // check.
    std::shared_ptr<Engine::Material> MaterialOn(Quorvane::WeppRoleEntity* entity, const std::string& itemId)
    {
        return RendererOf(entity, itemId)->SharedMaterial();
    }
    // A reference to the one shared table, not a copy.
    HairColorData& data = HairColorData::Instance();
};

TEST_F(WornHairColorTest, AColourNumberRecoloursTheBrowsAndTheHairWhenItReplacesTheHue)
{
    Quorvane::WeppRoleEntity* anna = Wearing("Wepp", {"girl_hair_001", "brow"});
    // Entry 8 replaces the hue, so brows and hair both take its values. 1.17 is its _SaturMin.
    data.SetHairMaterial(anna, 8);
    EXPECT_FLOAT_EQ(MaterialOn(anna, "brow")->GetFloat("_SaturMin"), 1.17f);
    EXPECT_FLOAT_EQ(MaterialOn(anna, "girl_hair_001")->GetFloat("_SaturMin"), 1.17f);

    // Entry 1 has a hue alpha of 0. The brows take it, but the hair is passed over and still shows
    // the 1.17 of colour 8, so the hair's look depends on the colours set before.
    data.SetHairMaterial(anna, 1);
    EXPECT_FLOAT_EQ(MaterialOn(anna, "brow")->GetColor("_Hue").a, 0.0f) << "the brows take the natural colour";
    EXPECT_FLOAT_EQ(MaterialOn(anna, "girl_hair_001")->GetFloat("_SaturMin"), 1.17f) << "the hair keeps its hue";

    data.SetHairMaterial(anna, 42);
    EXPECT_FLOAT_EQ(MaterialOn(anna, "brow")->GetColor("_Hue").a, 0.0f) << "no entry: nothing changes";
    Quorvane::WeppRoleEntity* bald = Wearing("Wepp", {"brow"});
    data.SetHairMaterial(bald, 8);
    // The property is absent, not zero, because nothing was written. Brows are recoloured along
    // with a hair, so without one even a valid number leaves them alone.
    EXPECT_FALSE(MaterialOn(bald, "brow")->HasProperty("_SaturMin")) << "no hair worn: nothing changes";
}

TEST_F(WornHairColorTest, InTheMakeupSceneTheHairGetsItsConfiguredMaterialBackFirst)
{
    // Registers the material that the item's configuration resolves to. The renderer is then given
    // a different one, so that the names show whether the configured one came back.
    materials["role/girl_hair_001"] = MaterialOf("configured");
    Quorvane::WeppRoleEntity* anna = Wearing("Wepp", {"girl_hair_001", "brow"});
    RendererOf(anna, "girl_hair_001")->SetSharedMaterial(MaterialOf("worn"));

    data.SetHairMaterialInMakeUp(anna, 6);
    // Matched by part of the name, since a material made from the resource need not have exactly
    // the same name.
    EXPECT_THAT(MaterialOn(anna, "girl_hair_001")->Name(), ::testing::HasSubstr("configured"));
    EXPECT_FLOAT_EQ(MaterialOn(anna, "girl_hair_001")->GetFloat("_SaturMin"), 1.805f);
    // The colour must go to a material of the character's own. Written to the resource, it would
    // show on each later character that loads the same hair.
    EXPECT_FLOAT_EQ(materials["role/girl_hair_001"]->GetFloat("_SaturMin"), 0) << "the resource itself is kept";
}

TEST_F(WornHairColorTest, BeardMoustacheAndTheCupidsBrowsTakeTheirOwnEntries)
{
    Quorvane::WeppRoleEntity* bob = Wearing("Mark", {"boy_beards_001", "boy_moustache_001"});
    // Different numbers are used so that a setter which reached the other item would show: entry 5
    // has 2.0 and entry 9 has 1.28.
    data.SetBeardMaterial(bob, 5);
    data.SetMoustacheMaterial(bob, 9);
    EXPECT_FLOAT_EQ(MaterialOn(bob, "boy_beards_001")->GetFloat("_SaturMin"), 2.0f);
    EXPECT_FLOAT_EQ(MaterialOn(bob, "boy_moustache_001")->GetFloat("_SaturMin"), 1.28f);

    Quorvane::WeppRoleEntity* cupid = Wearing("Cupid", {"cupid_hair_003", "cupid_eyebrow"});
    // The brow's own _Color is the source that the new hue is blended into, so it is set to a
    // known value before the call.
    MaterialOn(cupid, "cupid_eyebrow")->SetColor("_Color", {0.6f, 0.4f, 0.3f, 1});
    // No number is passed: it comes from the worn ids, where cupid_hair_003 gives 3.
    data.SetCupidBlowMaterial(cupid);
    auto brow = MaterialOn(cupid, "cupid_eyebrow");
    EXPECT_FLOAT_EQ(brow->GetFloat("_LightRatio"), 0.75f) << "cupid entry 3";
    // The expected colour is made with the same blend function, so this checks which hue and
    // ranges the entry supplies and not the blend itself. Hue 36 is passed as a fraction of 359,
    // about 0.1.
    const Engine::Color expected = Quorvane::WeppColorBlend::ReplaceHue({0.6f, 0.4f, 0.3f, 1}, 36 / 359.0f,
                                                                        {1.1f, 0.99f, 0.33f}, {0.06f, 0.75f, 0.38f});
    EXPECT_NEAR(brow->GetColor("_Hue").r, expected.r, 1e-5f);
    EXPECT_NEAR(brow->GetColor("_Hue").g, expected.g, 1e-5f);
    EXPECT_FLOAT_EQ(brow->GetColor("_Hue").a, 1.0f);
}

TEST_F(HairMaterialTest, TheTextureFormRecoloursEveryPixelIntoANewTextureAndKeepsItsAlpha)
{
    auto* hair = Engine::SceneObject::Create("hair")->AddComponent<Engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<Engine::Material>("Standard");
    auto original = std::make_shared<Engine::Texture2D>(2, 1);
    // One pixel is partly transparent and one opaque, so an alpha that was reset to a constant
    // would fail on one of them.
    const std::vector<Engine::Color> pixels{{0.5f, 0.4f, 0.3f, 0.25f}, {0.2f, 0.3f, 0.5f, 1.0f}};
    original->SetPixels(pixels);
    material->SetMainTexture(original);
    hair->SetSharedMaterial(material);
    const auto& data = HairColorData::Instance();
    const HairPaintingData* entry = data.FindEntry(data.GirlPaintingDatas(), 8);

    HairColorData::SetHairMaterial(hair, entry);
    auto recoloured = std::dynamic_pointer_cast<Engine::Texture2D>(hair->SharedMaterial()->MainTexture());
    ASSERT_NE(recoloured, nullptr);
    // The result must be a new texture: the original may be in use by other materials, and
    // recolouring it in place would also make a second colour start from the first one's result.
    ASSERT_NE(recoloured, original);
    EXPECT_EQ(recoloured->Width(), 2);
    EXPECT_EQ(recoloured->Format(), Engine::TextureFormat::ARGB32);
    // A channel of 8 bits cannot hold 0.25 exactly: 64 / 255 is about 0.251. The tolerance of one
    // step allows for that.
    EXPECT_NEAR(original->GetPixel(0, 0).a, 0.25f, 1.0f / 255) << "the old texture is untouched";
    for (int x = 0; x < 2; ++x) {
        // Read back from the texture and not taken from pixels, so the expected colour starts from
        // the values as they were stored.
        const Engine::Color source = original->GetPixel(x, 0);
        Engine::Color expected =
            Quorvane::WeppColorBlend::ReplaceHue(source, 16 / 359.0f, {1.17f, 0.3f, 0.44f}, {0.19f, 0.25f, 0.01f});
        const Engine::Color pixel = recoloured->GetPixel(x, 0);
        // The blend may go outside 0 to 1, which an ARGB32 channel cannot hold, so the expected
        // value is clamped before it is compared.
        EXPECT_NEAR(pixel.r, std::clamp(expected.r, 0.0f, 1.0f), 1.0f / 255);
        EXPECT_NEAR(pixel.g, std::clamp(expected.g, 0.0f, 1.0f), 1.0f / 255);
        EXPECT_NEAR(pixel.a, source.a, 1.0f / 255);
    }
    // The cast gives the null a type and so names the renderer form; SetHairMaterial also has a
    // form that takes a character and a colour number.
    HairColorData::SetHairMaterial(static_cast<Engine::Renderer*>(nullptr), entry);
}

} // namespace
