// The make-up catalogue: the salon bar's categories for each gender with their paint settings, the
// item table's runs and paths, and the ids and dress ids other parts build from a category.

#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/HairColorData.h"

#include "engine/render/Texture2D.h"
#include "studio/core/WeppLoad.h"
#include "tests/studio/characters/ShippedRoleSupport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using Quorvane::WeppMakeupCategory;
using Quorvane::WeppMakeupPaintLayer;
using ::testing::ElementsAre;
using Testing::ShippedRoleTest;

namespace {

using C = WeppMakeupCategory;

// The bar a salon builds from the category list: the main character's gender, without the hair,
// the glasses and the girl's hair colour, which the hair salon shows.
std::vector<C> Bar(GameMakeupData& data, bool isGirl)
{
    // Keeps the order of the catalogue, which is the order the tests expect. None is ruled out
    // explicitly because the gender comparison gives a yes or no for it too and would place it in
    // one of the two bars.
    std::vector<C> bar;
    for (const auto& entry : data.GetCategoryList())
        if (entry->Category != C::None && GameMakeupData::IsGirlMakeupItem(entry->Category) == isGirl &&
            entry->Category != C::Hair && entry->Category != C::Accessories && entry->Category != C::GirlHairColor)
            bar.push_back(entry->Category);
    return bar;
}

TEST(GameMakeupData, TheBarShowsTheCategoriesOfTheMainCharactersGender)
{
    GameMakeupData data;
    // ElementsAre checks the order as well as the members, so moving a category within the
    // catalogue fails here.
    EXPECT_THAT(Bar(data, true), ElementsAre(C::Eyeshadow, C::Eyeline, C::Lipstick, C::Cheek, C::Painting));
    EXPECT_THAT(Bar(data, false), ElementsAre(C::Hair_Boy, C::Beards, C::Moustache, C::Painting_Boy));
    // Five girl and four boy categories, plus the three that Bar leaves out, make 12.
    EXPECT_EQ(data.GetCategoryList().size(), 12u);
}

TEST(GameMakeupData, PaintedCategoriesCarryTheirMaskBrushAndCanvasLayer)
{
    GameMakeupData data;
    // The layer says which canvas a category paints on, and layerId tells apart the paints that
    // share a canvas.
    struct Case {
        C category;
        const char* mask;
        float brush;
        int layerId;
        WeppMakeupPaintLayer layer;
    };
    // No two rows share both canvas and id: eyeshadow and eyeline are both on Head_Layer2 with ids
    // 0 and 1, and cheek and the girl's painting are both on Head with ids 0 and 1. The two
    // painting categories have an empty mask path.
    const Case cases[] = {
        {C::Eyeshadow, "Role/girl_basic/common/textures/Eyeshadow_mask", 40, 0, WeppMakeupPaintLayer::Head_Layer2},
        {C::Eyeline, "Role/girl_basic/common/textures/girl_eyeline_mask", 32, 1, WeppMakeupPaintLayer::Head_Layer2},
        {C::Lipstick, "Role/girl_basic/common/textures/lipstick_mask", 40, 0, WeppMakeupPaintLayer::Head_Layer1},
        {C::Cheek, "Role/girl_basic/common/textures/cheek_mask", 32, 0, WeppMakeupPaintLayer::Head},
        {C::Painting, "", 40, 1, WeppMakeupPaintLayer::Head},
        {C::Painting_Boy, "", 40, 1, WeppMakeupPaintLayer::Head_Layer1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Quorvane::ToString(c.category));
        auto entry = data.GetCategoryData(c.category);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_ItemPrefabsPath, "prefabs/Makeup_Item");
        EXPECT_EQ(entry->PaintLayer, c.layer);
        // PaintData is held through a base pointer. The cast gives null for another kind of paint
        // data as well as for none, so it must be checked before the fields are read.
        auto paint = std::dynamic_pointer_cast<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>(entry->PaintData);
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->paintMaskPath, c.mask);
        EXPECT_EQ(paint->paintBrushPath, "brush/brush");
        // The brush is square, so one number in the table serves for both sides.
        EXPECT_EQ(paint->BrushSize.x, c.brush);
        EXPECT_EQ(paint->BrushSize.y, c.brush);
        EXPECT_EQ(paint->paintLayerId, c.layerId);
        EXPECT_FALSE(paint->paintBlendColor);
        EXPECT_TRUE(paint->faceToCameraWhenPaint);
    }
    // Worn categories have a catalogue entry but no paint data, so a null here is a normal state
    // that readers of PaintData have to allow for. These six and the six painted ones above
    // account for the 12 entries.
    for (C worn : {C::Hair, C::GirlHairColor, C::Accessories, C::Hair_Boy, C::Beards, C::Moustache})
        EXPECT_EQ(data.GetCategoryData(worn)->PaintData, nullptr) << Quorvane::ToString(worn);

    // The boy's hair colour is not in the catalogue, so looking it up gives null; its record is
    // built by GetHairColorDataByGender instead.
    EXPECT_EQ(data.GetCategoryData(C::BoyHairColor), nullptr);
    auto colour = GameMakeupData::GetHairColorDataByGender(C::BoyHairColor);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->m_ItemPrefabsPath, "prefabs/HairColor");
    EXPECT_EQ(colour->m_IconNormalPath, "Sprite/Category/icon_hair");
    // The first record is still held by colour, so the second cannot reuse its address, and
    // different pointers do mean different records. A change to one does not reach the next
    // caller.
    EXPECT_NE(colour, GameMakeupData::GetHairColorDataByGender(C::BoyHairColor)) << "a fresh record each time";
    EXPECT_EQ(GameMakeupData::GetHairColorDataByGender(C::Hair), nullptr);

    EXPECT_EQ(data.GetMaterialProperty(WeppMakeupPaintLayer::Head_Layer1), "_LayerTex1");
    EXPECT_EQ(data.GetMaterialProperty(WeppMakeupPaintLayer::Head_Layer2), "_LayerTex2");
    // A layer without a texture property gives an empty name rather than an error.
    EXPECT_EQ(data.GetMaterialProperty(WeppMakeupPaintLayer::EyeLine), "");
}

TEST(GameMakeupData, TheItemTableNumbersEachRunAndBuildsItsPaths)
{
    GameMakeupData data;
    // The key is the list asked for and category is what the item itself says, which can differ.
    // Likewise position is the place in the list, while index is the number the item carries.
    struct Case {
        C key;
        size_t position;
        int index;
        C category;
        const char* icon;
        const char* texture;
        const char* id;
    };
    // Numbering depends on the list. Cheek index 0 is number 001, but girl's hair index 0 is 000.
    // Colour lists carry colour numbers: position 1 of the girl's hair colours is number 8. In
    // Accessories the index restarts with each kind of item: position 6 is glasses index 0, and
    // position 23 is earring index 4. Worn items and colours have no texture path.
    const Case cases[] = {
        {C::Cheek, 0, 0, C::Cheek, "Sprite/cheek/cheek_01", "Role/girl_cheek/common/textures/girl_cheek_001",
         "girl_cheek_001"},
        {C::Lipstick, 19, 19, C::Lipstick, "Sprite/lipstick/lipstick20",
         "Role/girl_lipstick/common/textures/girl_lipstick_020", "girl_lipstick_020"},
        {C::Eyelash, 11, 11, C::Eyelash, "Sprite/eyelash/eyelash12",
         "Role/girl_eyelash/common/textures/girl_eyelash_012", "girl_eyelash_012"},
        {C::Hair, 0, 0, C::Hair, "Sprite/girl_hair/girls_hairs_000", "", "girls_hairs_000"},
        {C::Hair, 22, 22, C::Hair, "Sprite/girl_hair/girls_hairs_022", "", "girls_hairs_022"},
        {C::Hair_Boy, 6, 6, C::Hair_Boy, "Sprite/boys_hairs/Hairs_007", "", "boy_hair_007"},
        {C::Hair_Boy, 7, 8, C::Hair_Boy, "Sprite/boys_hairs/Hairs_009", "", "boy_hair_009"},
        {C::Accessories, 0, 0, C::GirlHat, "role/girl_hat/common/icons/girl_hat_001", "", "girl_hat_001"},
        {C::Accessories, 6, 0, C::Accessories, "role/girl_glasses/common/icons/girl_glasses_001", "",
         "girl_glasses_001"},
        {C::Accessories, 23, 4, C::GirlEarring, "role/girl_earring/common/icons/girl_earring_005", "",
         "girl_earring_005"},
        {C::Painting_Boy, 7, 7, C::Painting_Boy, "Sprite/tattoo/tattoo_008",
         "Role/boy_tattoo/common/textures/boy_tattoo_008", "boy_tattoo_008"},
        {C::GirlHairColor, 1, 8, C::GirlHairColor, "Sprite/girl_color/color_008", "", "color_008_girl"},
        {C::BoyHairColor, 0, 7, C::BoyHairColor, "Sprite/hair/color_007_boy", "", "color_007_boy"},
        {C::BoyBeardColor, 1, 1, C::BoyBeardColor, "Sprite/hair/color_001", "", "color_001_boy"},
        {C::GirlSkinColor, 5, 5, C::GirlSkinColor, "Sprite/skin/skincolor_006", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Quorvane::ToString(c.key)) + " #" + std::to_string(c.position));
        const auto* list = data.GetItemList(c.key);
        // The list may be null and the position past its end, so both are asserted before the item
        // is read.
        ASSERT_NE(list, nullptr);
        ASSERT_LT(c.position, list->size());
        const auto& item = *(*list)[c.position];
        EXPECT_EQ(item.m_Index, c.index);
        EXPECT_EQ(item.Category, c.category);
        EXPECT_THAT(item.m_IconPaths, ElementsAre(c.icon));
        EXPECT_EQ(item.m_TexturePath, c.texture);
        EXPECT_EQ(item.m_id, c.id);
    }
    // Numbers 000 to 022 make 23 hairs.
    EXPECT_EQ(data.GetItemList(C::Hair)->size(), 23u);
    EXPECT_EQ(data.GetItemList(C::Hair_Boy)->size(), 10u);
    // Index 7 is left out of the boy's hairs, so position and index agree up to 6 and part after
    // it: position 7 carries index 8 and the id boy_hair_009. Code that uses one for the other
    // picks the wrong hair from there on.
    for (const auto& item : *data.GetItemList(C::Hair_Boy)) {
        EXPECT_NE(item->m_Index, 7);
        EXPECT_NE(item->m_id, "boy_hair_008");
    }
    EXPECT_EQ(data.GetItemList(C::Accessories)->size(), 24u);
    // Girl's hats are found inside the Accessories list and have no list of their own, so asking
    // with the category that such an item carries gives null.
    EXPECT_EQ(data.GetItemList(C::GirlHat), nullptr);
    // Compared with the colour table instead of a fixed number, so adding a boy's colour there
    // must lengthen this list too.
    EXPECT_EQ(data.GetItemList(C::BoyMoustacheColor)->size(), HairColorData::Instance().BoyPaintingDatas().size());

    // Position 9 is a variant of hat 003, so a position in this list is not a hat number. This
    // item has two icon paths, where the items in the table above have one each.
    const auto& hat = *(*data.GetItemList(C::BoyHat))[9];
    EXPECT_THAT(hat.m_IconPaths,
                ElementsAre("Sprite/girl_hat/boy_hat_003", "Sprite/girl_hat/girl_hat_003_mat_001_color_002"));
    EXPECT_EQ(data.GetItemList(C::BoyHat)->size(), 28u);
}

TEST(GameMakeupData, DressIdsAndTaskIdsOfACategoryAndIndex)
{
    // The {0} is part of the returned text and is left for the caller to fill in. Colour numbers
    // are used as they are, 3 giving 003, and so is the beard's number. Boy's hats go through
    // their variants, so 9 gives boy_hat_003. The two painted categories give an empty id, since
    // they are not worn.
    const std::tuple<C, int, const char*> dressIds[] = {
        {C::GirlHairColor, 3, "girl_hair_{0}_003"},
        {C::BoyHairColor, 7, "boy_hair_{0}_007"},
        {C::BoyHat, 9, "boy_hat_003"},
        {C::BoyHat, 0, "boy_hat_001"},
        {C::Beards, 2, "boy_beards_002"},
        {C::Accessories_Boy, 1, "boy_necklace_001"},
        {C::Eyeshadow, 4, ""},
        {C::Lipstick, 0, ""},
    };
    for (const auto& [category, index, id] : dressIds)
        EXPECT_EQ(GameMakeupData::GetDressId(category, index), id) << Quorvane::ToString(category) << " " << index;

    // Here the beard's number is the index plus one: 1 gives 002, where the dress id above needs 2
    // for the same number. Girl's hair and the hair colours are not shifted. The hair ids also
    // differ from the item table's, girl_hairs_005 against girls_hairs_005, so the two kinds of id
    // cannot be exchanged.
    const std::tuple<C, int, const char*> taskIds[] = {
        {C::Cheek, 0, "girl_cheek_001"},        {C::Lipstick, 2, "girl_lipstick_003"},
        {C::Hair, 5, "girl_hairs_005"},         {C::Hair_Boy, 8, "boy_hairs_009"},
        {C::Beards, 1, "boy_beards_002"},       {C::GirlHairColor, 8, "color_008_girl"},
        {C::BoyHairColor, 4, "color_004_boy"},  {C::Eyecolor, 1, ""},
        {C::Painting_Boy, 0, "boy_tattoo_001"}, {C::Moustache, 3, "boy_moustache_004"},
    };
    for (const auto& [category, index, id] : taskIds)
        EXPECT_EQ(GameMakeupData::GetMakeupItemId(category, index), id) << Quorvane::ToString(category) << " " << index;
}

TEST(GameMakeupData, CategoryQuestionsByGenderRoleAndKind)
{
    // Walks the enumeration by value up to GirlEarring; a category added after that one would not
    // be covered. The cupid is refused each of them, and for Wepp the answer must be the same as
    // that of CheckGirlMakeUpItem.
    for (int value = 0; value <= static_cast<int>(C::GirlEarring); ++value) {
        const auto category = static_cast<C>(value);
        EXPECT_FALSE(GameMakeupData::CheckAvaliableMakeupItemByRoleId(category, GameRoleID::Cupid));
        EXPECT_EQ(GameMakeupData::CheckAvaliableMakeupItemByRoleId(category, GameRoleID::Wepp),
                  GameMakeupData::CheckGirlMakeUpItem(category));
    }
    // The comparison in the loop would also hold if both functions were wrong in the same way, so
    // some answers are pinned directly.
    EXPECT_TRUE(GameMakeupData::CheckAvaliableMakeupItemByRoleId(C::GirlHairColor, GameRoleID::Wepp));
    EXPECT_FALSE(GameMakeupData::CheckAvaliableMakeupItemByRoleId(C::Eyebrow, GameRoleID::Wepp));
    EXPECT_TRUE(GameMakeupData::CheckAvaliableMakeupItemByRoleId(C::BoyMoustacheColor, GameRoleID::Mark));
    EXPECT_FALSE(GameMakeupData::CheckAvaliableMakeupItemByRoleId(C::Lipstick, GameRoleID::Mark));

    EXPECT_TRUE(GameMakeupData::IsPaintingType(C::boy_eyebrow));
    EXPECT_FALSE(GameMakeupData::IsPaintingType(C::Moustache));
    EXPECT_FALSE(GameMakeupData::IsPaintingType(C::BoyMoustacheColor));
    // The result is fixed by the arguments, despite the name. Number 1 gives Beards; 9, beyond the
    // four categories of the boy's bar, gives Painting_Boy. It does not wrap round, since 9 modulo
    // 4 is 1 and would give Beards again.
    EXPECT_EQ(GameMakeupData::GetRandomCategory(1, false), C::Beards);
    EXPECT_EQ(GameMakeupData::GetRandomCategory(9, false), C::Painting_Boy);
    EXPECT_EQ(GameMakeupData::GetSelectBGinfo(C::Lipstick, 0).lockstatePostion.y, 55);
    EXPECT_EQ(GameMakeupData::GetSelectBGinfo(C::Cheek, 0).lockstatePostion.y, 28);
    // The record is returned by value, so there is no null to test; for Eyeline it comes back with
    // init false.
    EXPECT_FALSE(GameMakeupData::GetSelectBGinfo(C::Eyeline, 0).init);
    EXPECT_EQ(GameMakeupData::GetGridInfo(C::Beards).cellSize.y, 135);
    EXPECT_EQ(GameMakeupData::GetGridInfo(C::Lipstick).spacing.y, 24);
}

// These names need the engine log, which the plain tests above do not have.
class MakeupCategoryNameTest : public Testing::EngineTest {};

TEST_F(MakeupCategoryNameTest, ANameThatIsNoCategoryIsLoggedAndReadsAsLipsticks)
{
    EXPECT_EQ(GameMakeupData::GetMakeUpCategoryName("Painting_Boy"), "tattoos");
    EXPECT_EQ(GameMakeupData::GetMakeUpCategoryName("Eyeline"), "eye liners");
    // Eyebrow is a known category that reads as lipsticks without a message, while Glitter below
    // gives the same text with an error. The returned text alone does not tell the two apart, so
    // the error count is checked between the calls.
    EXPECT_EQ(GameMakeupData::GetMakeUpCategoryName("Eyebrow"), "lipsticks");
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(GameMakeupData::GetMakeUpCategoryName("Glitter"), "lipsticks");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Glitter"));
}

TEST_F(ShippedRoleTest, EveryItemPatternAndPaintMaskOfTheCatalogueIsShipped)
{
    GameMakeupData data;
    std::vector<std::string> paths;
    // Worn categories have no paint data, so the cast gives null and they are passed over. The
    // brush is collected for each painted category, the mask where one is set.
    for (const auto& entry : data.GetCategoryList())
        if (auto paint =
                std::dynamic_pointer_cast<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>(entry->PaintData)) {
            paths.push_back(paint->paintBrushPath);
            if (!paint->paintMaskPath.empty())
                paths.push_back(paint->paintMaskPath);
        }
    // Some categories have no item list, and worn items have no texture path; both are skipped,
    // because an empty path names nothing to load.
    for (int value = 0; value <= static_cast<int>(C::GirlEarring); ++value)
        if (const auto* items = data.GetItemList(static_cast<C>(value)))
            for (const auto& item : *items)
                if (!item->m_TexturePath.empty())
                    paths.push_back(item->m_TexturePath);
    // Guards against an empty pass: if the lists came back null, the loop below would have nothing
    // to load and would succeed.
    EXPECT_GT(paths.size(), 100u);
    for (const std::string& path : paths)
        EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path), nullptr) << path;
}

} // namespace
