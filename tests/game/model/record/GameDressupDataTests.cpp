// Dress-up categories and holder keys, the body material rules after dressing, and the random
// outfit's draw over a category.

#include "game/model/dressup/GameDressupData.h"
#include "game/model/record/GameCreateRoleTool.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "studio/resources/WeppDressHolders.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "tests/game/model/record/CharacterTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A key is the role's prefix followed by the category's suffix. The last rows pin the fall-backs:
// role 150 takes the girl prefix, while None and category 23 add no suffix, so the key ends in its
// underscore, as in "boy_".
TEST(GameDressupData, HolderKeysJoinTheRolePrefixAndTheCategorySuffix)
{
    const std::tuple<GameRoleID, EDressupCategory, const char*> cases[] = {
        {GameRoleID::Wepp, EDressupCategory::Coat, "girl_outfit"},
        {GameRoleID::Cupid, EDressupCategory::Bow, "cupid_weapon"},
        {GameRoleID::Mark, EDressupCategory::None, "boy_"},
        {GameRoleID::Mark, EDressupCategory::Tops, "boy_top"},
        {static_cast<GameRoleID>(150), EDressupCategory::Suit2, "girl_suit2"},
        {GameRoleID::Wepp, static_cast<EDressupCategory>(23), "girl_"},
    };
    for (const auto& [role, category, key] : cases)
        EXPECT_EQ(GameDressupData::GetHolderKeyByRoleIdAndCategory(role, category), key);
}

// Indexes 0 to 4 each have their own category, and 9, past those, comes back as Tops. The names
// checked at the end are a second mapping, apart from the holder suffixes: Coat gives "tops" here
// but "outfit" in a holder key, so the two cannot be swapped.
TEST(GameDressupData, ColourTasksFallOnTheCategoriesOfTheirIndex)
{
    const std::pair<int, EDressupCategory> cases[] = {{0, EDressupCategory::Tops},  {1, EDressupCategory::Bottom},
                                                      {2, EDressupCategory::Shoes}, {3, EDressupCategory::Socks},
                                                      {4, EDressupCategory::Dress}, {9, EDressupCategory::Tops}};
    for (const auto& [index, category] : cases)
        EXPECT_EQ(GameDressupData::GetDressUPCategory(index, true), category) << index;
    EXPECT_EQ(GameDressupData::GetMaxRandomCount(true), 4);
    EXPECT_EQ(GameDressupData::GetMaxRandomCount(false), 2);
    EXPECT_EQ(GameDressupData::GetDressUPCategoryName("Earring"), "earrings");
    EXPECT_EQ(GameDressupData::GetDressUPCategoryName("Coat"), "tops");
}

// The material names of the renderer's slots, "-" for an empty slot.
std::vector<std::string> Names(const Engine::SkinnedMeshRenderer& renderer)
{
    std::vector<std::string> names;
    for (const auto& material : renderer.SharedMaterials())
        names.push_back(material ? material->Name() : "-");
    return names;
}

// Materials are named after their slot, skin_0 upwards, so a test can tell from the names alone
// which slot was blanked, restored or repeated.
class BodyMaterialTest : public Testing::EngineTest {
protected:
    static std::shared_ptr<Engine::Material> Named(const std::string& name)
    {
        auto material = std::make_shared<Engine::Material>("Standard");
        material->SetName(name);
        return material;
    }
    // The material count and the sub-mesh count are set independently. The girl tests vary the
    // materials over one sub-mesh, while the boy test needs two sub-meshes with a single material.
    Engine::SkinnedMeshRenderer* Body(int materials, int subMeshes = 1)
    {
        auto* renderer = Engine::SceneObject::Create("body")->AddComponent<Engine::SkinnedMeshRenderer>();
        auto mesh = Engine::Mesh::CreateQuad(1, 1);
        mesh->SetSubMeshCount(subMeshes);
        renderer->SetSharedMesh(mesh);
        std::vector<std::shared_ptr<Engine::Material>> list;
        for (int i = 0; i < materials; ++i)
            list.push_back(Named("skin_" + std::to_string(i)));
        renderer->SetSharedMaterials(list);
        return renderer;
    }
};

TEST_F(BodyMaterialTest, AGirlsItemsBlankTheirBodySlotsUntilTheyAreTakenOff)
{
    auto* body = Body(5);
    // The last argument is the boy's body item, which a girl's call can leave null.
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Wepp, body, {"girl_bottom_004_001"}, nullptr);
    EXPECT_THAT(Names(*body), ::testing::ElementsAre("skin_0", "skin_1", "girl_null", "skin_3", "girl_null"));
    // The last group of an id is the colour. Going from 004_001 to 004_003 keeps the same item on,
    // so slots 2 and 4 must stay blanked.
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Wepp, body, {"girl_bottom_004_003"}, nullptr);
    EXPECT_THAT(Names(*body), ::testing::ElementsAre("skin_0", "skin_1", "girl_null", "skin_3", "girl_null"))
        << "every colour of the item";
    // With nothing worn, the blanked slots are filled from slot 0. They become skin_0, not the
    // skin_2 and skin_4 they held at first, so the rule does not remember what it replaced.
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Wepp, body, {}, nullptr);
    EXPECT_THAT(Names(*body), ::testing::ElementsAre("skin_0", "skin_1", "skin_0", "skin_3", "skin_0"));

    // Each row pairs the worn items with the slots expected to be blank. Several items give one
    // combined set, as in the fourth row, and items without a rule, as in the last, give the empty
    // set.
    const std::pair<std::vector<std::string>, std::set<int>> cases[] = {
        {{"girl_top_020_001"}, {3}},
        {{"girl_dress_008_002"}, {1, 2, 3}},
        {{"girl_dress_023_001"}, {1, 2}},
        {{"girl_top_018_001", "girl_bottom_011_001"}, {1, 2}},
        {{"girl_top_001_001", "girl_hair_002_001"}, {}},
    };
    for (const auto& [worn, blanked] : cases) {
        SCOPED_TRACE(worn.front());
        // A new body for each row keeps the blanks of one row from showing up in the next.
        auto* fresh = Body(5);
        GameDressupData::CheckGirlBodyMaterial(fresh, worn);
        const auto names = Names(*fresh);
        // Each slot is compared in both directions, so a slot blanked without a rule fails as
        // surely as one that was missed.
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(names[static_cast<size_t>(slot)] == "girl_null", blanked.count(slot) > 0) << slot;
    }
}

TEST_F(BodyMaterialTest, ABodyOfFourMaterialsOrFewerIsNeverBlanked)
{
    auto* body = Body(4);
    // On five materials this dress blanks slots 1, 2 and 3. Those slots exist here too, so it is
    // the count of four that holds the rule back, not a missing slot.
    GameDressupData::CheckGirlBodyMaterial(body, {"girl_dress_008_001"});
    EXPECT_THAT(Names(*body), ::testing::ElementsAre("skin_0", "skin_1", "skin_2", "skin_3"));
    // A null body has to be accepted quietly; the test passes if the call returns.
    GameDressupData::CheckGirlBodyMaterial(nullptr, {"girl_dress_008_001"});
}

TEST_F(BodyMaterialTest, ABoysBodyIsDrawnWithOneMaterialUnderAnyTopButTheCoatException)
{
    // The number is the count of materials expected afterwards. Two means one for each sub-mesh,
    // one means a single material for the whole body. The last row shows that the exception wins
    // even when an ordinary top is listed after it.
    const std::pair<std::vector<std::string>, size_t> cases[] = {
        {{"boy_body", "boy_top_009_001"}, 2},
        {{"boy_body", "boy_bottom_001_001"}, 2},
        {{"boy_body", "boy_top_002_001"}, 1},
        {{"boy_body", "boy_top_009_001", "boy_top_002_001"}, 2},
    };
    for (const auto& [worn, materials] : cases) {
        SCOPED_TRACE(worn.back());
        // The body starts with one material for two sub-meshes, so a count of 2 can only come from
        // the call filling the second slot.
        auto* renderer = Body(1, 2);
        // The item set is put together by hand around the renderer, so the rule can be tested
        // without loading a dress item.
        Quorvane::WeppDressItemModelSet boyBody(nullptr);
        boyBody.ItemRenderers.push_back(renderer);
        GameDressupData::ReplaceDoubleMaterials(GameRoleID::Mark, nullptr, worn, &boyBody);
        ASSERT_EQ(renderer->SharedMaterials().size(), materials);
        // The added slot repeats the body's own first material.
        for (const auto& material : renderer->SharedMaterials())
            EXPECT_EQ(material->Name(), "skin_0");
    }
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Mark, nullptr, {"boy_top_002_001"}, nullptr);
}

TEST(GameCreateRoleTool, TheBoysRandomTopLeavesTheSuitTopsOutAndTheCategoryUnchanged)
{
    Quorvane::WeppDressCategoryHolder tops;
    // Items 003 and 004 are the ones the filter has to drop, which leaves 001 and 005 to draw
    // from.
    for (const char* id : {"boy_top_001_001", "boy_top_003_001", "boy_top_004_002", "boy_top_005_001"}) {
        auto item = std::make_shared<Quorvane::WeppDressItemHolder>();
        item->id = id;
        tops.itemHolders.push_back(item);
    }
    std::set<std::string> drawn;
    // The set drops repeats. If both ids are equally likely, the chance that 200 draws miss one of
    // them is about 2 in 2 to the power of 200, so the exact match below is stable.
    for (int run = 0; run < 200; ++run)
        drawn.insert(GameCreateRoleTool::GetRandomDress(tops, GameCreateRoleTool::RemoveBoySuit));
    EXPECT_THAT(drawn, ::testing::ElementsAre("boy_top_001_001", "boy_top_005_001"));
    // The filter may only narrow the draw. The holder that was passed in must keep its four items
    // in their places, or later draws and look-ups would find items gone.
    ASSERT_EQ(tops.itemHolders.size(), 4u);
    EXPECT_EQ(tops.itemHolders[1]->id, "boy_top_003_001");

    Quorvane::WeppDressCategoryHolder empty;
    // An empty category gives an empty id, and an empty filter is accepted.
    EXPECT_EQ(GameCreateRoleTool::GetRandomDress(empty, {}), "");
    EXPECT_THAT(GameCreateRoleTool::GetRandomDressData(RoleGender::Male, nullptr), ::testing::Each(""));
}

// Runs the same material rules through a whole role entity, using the overload that finds the worn
// items by itself.
class DressedBodyMaterialTest : public Testing::CharacterTest {};

TEST_F(DressedBodyMaterialTest, AGirlInABlankingBottomHasHerSlotsBlankedUntilItComesOff)
{
    Quorvane::WeppRoleEntity* anna = Make("Wepp", "Anna", false);
    Engine::SkinnedMeshRenderer* body = anna->Body()->GetRenderer(WeppRoleRendererID::Body);
    ASSERT_NE(body, nullptr);
    std::vector<std::shared_ptr<Engine::Material>> skin;
    // Five materials are needed here, because a body of four or fewer is never blanked.
    for (int i = 0; i < 5; ++i)
        skin.push_back(MaterialOf("skin_" + std::to_string(i)));
    body->SetSharedMaterials(skin);

    anna->Dress()->AddDressItem("girl_bottom_004_001", nullptr);
    // The rule is run by hand after each change of clothes, once with the item on and once with it
    // off.
    GameDressupData::ReplaceDoubleMaterials(anna, GameRoleID::Wepp);
    EXPECT_THAT(Names(*body),
                ElementsAre("skin_0", "skin_1", HasSubstr("girl_null"), "skin_3", HasSubstr("girl_null")));
    anna->Dress()->RemoveDressItem("girl_bottom_004_001", nullptr);
    GameDressupData::ReplaceDoubleMaterials(anna, GameRoleID::Wepp);
    EXPECT_THAT(Names(*body), ElementsAre("skin_0", "skin_1", "skin_0", "skin_3", "skin_0"));
    EXPECT_FALSE(GameDressupData::CheckDressupByCategory("girl_bottom", anna));
}

TEST_F(DressedBodyMaterialTest, ABoysBodyItemKeepsOneMaterialPerSubMeshOnlyUnderTheCoatException)
{
    Quorvane::WeppRoleEntity* bob = Make("Mark", "Bob", false);
    bob->Dress()->AddDressItem({"boy_body", "boy_top_009_001"}, Quorvane::WeppRoleDress::AddListAction{});
    Engine::SkinnedMeshRenderer* boyBody = RendererOf(bob, "boy_body");
    // With two sub-meshes, one material per sub-mesh and one material in all give different
    // counts.
    auto mesh = Engine::Mesh::CreateQuad(1, 1);
    mesh->SetSubMeshCount(2);
    boyBody->SetSharedMesh(mesh);

    GameDressupData::ReplaceDoubleMaterials(bob, GameRoleID::Mark);
    EXPECT_EQ(boyBody->SharedMaterials().size(), 2u) << "the coat exception";
    // The second top is added while 009_001 is still worn, so both are on when the coat type is
    // checked.
    bob->Dress()->AddDressItem("boy_top_001_001", nullptr);
    EXPECT_FALSE(GameDressupData::CheckCoatType("boy_top", bob)) << "the exception wins while it is worn";
    bob->Dress()->RemoveDressItem("boy_top_009_001", nullptr);
    // Only now that the exception is off does the list shrink from two materials to one.
    GameDressupData::ReplaceDoubleMaterials(bob, GameRoleID::Mark);
    EXPECT_EQ(boyBody->SharedMaterials().size(), 1u) << "any other top";
}

} // namespace
