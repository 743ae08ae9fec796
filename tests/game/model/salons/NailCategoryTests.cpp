/*
 * Checks the lookups that turn a nail category and an index into ranges, button templates, grid
 * layouts, asset paths and ids. Most of them are static functions on the category, so the tests
 * are tables of inputs and expected answers with no engine fixture. An item joins a category with
 * two numbers, and its id, key and paths are built from those. Bad names and character codes
 * answer with an empty string or 0 and log an error, which a log capture counts. The last test
 * covers the saved state and a temporary unlock.
 */
#include "game/model/salons/NailCategory.h"
#include "game/model/salons/NailItemData.h"
#include "game/model/salons/NailStateData.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace {

using Game::NailCategory;
using Game::NailCategoryExtensions;
using Game::NailItemData;

TEST(NailCategoryTest, RangesTemplatesAndGridsPerCategory)
{
    struct Row {
        NailCategory category;
        int start;
        int count;
        const char* button;
        int gridTop;
    };
    // Shape is the one row that starts at 2, and Ring the one with a deeper top padding, 32
    // against 25. The last row casts a plain number to the category and still gets a usable range,
    // template and grid.
    const Row rows[] = {
        {NailCategory::Shape, 2, 6, "UI/button/NailShapeButton", 25},
        {NailCategory::Polish, 1, 24, "UI/button/NailPolishButton", 25},
        {NailCategory::Pattern, 1, 16, "UI/button/NailPatternButton", 25},
        {NailCategory::Ring, 1, 12, "UI/button/NailringButton", 32},
        {NailCategory::Bracelets, 1, 12, "UI/button/NailAccessoryButton", 25},
        {NailCategory::Sticker, 1, 12, "UI/button/NailPolishButton", 25},
        {NailCategory::Rhinestone, 1, 12, "UI/button/NailRhinestoneButton", 25},
        {static_cast<NailCategory>(9), 1, 12, "UI/button/NailItemButton", 25},
    };
    for (const Row& row : rows) {
        // Every row runs through the same checks, so the trace adds the category's number to a
        // failure and shows which row broke.
        SCOPED_TRACE(static_cast<int>(row.category));
        EXPECT_EQ(NailCategoryExtensions::GetStartIndex(row.category), row.start);
        EXPECT_EQ(NailCategoryExtensions::GetCount(row.category), row.count);
        EXPECT_EQ(NailCategoryExtensions::GetItemButtonTemplateName(row.category), row.button);
        const Quorvane::GridInfo grid = NailCategoryExtensions::GetGridInfo(row.category);
        EXPECT_EQ(grid.padding.top, row.gridTop);
        EXPECT_EQ(grid.padding.bottom, 25);
        EXPECT_EQ(grid.cellSize.x, 150.0f);
        EXPECT_EQ(grid.spacing.y, 15.0f);
        // No category here has an order of its own; an empty array is the expected answer, not a
        // failed lookup.
        EXPECT_TRUE(NailCategoryExtensions::GetSortArray(row.category).empty());
    }
}

TEST(NailCategoryTest, PathsAndNamesComeFromTheDescription)
{
    struct Row {
        std::string got;
        const char* want;
    };
    using E = NailCategoryExtensions;
    // Numbers are padded to three digits, but shape models and colliders use two, after a letter
    // made from the last argument: 1 gives a and 6 gives f, so (Shape, 5, 6) is nail_f_05. Ring
    // and bracelet models use that last argument as their number and ignore the one before it. An
    // empty string means the category has no such model or id. Bracelets are called accessories in
    // GetName but bracelets in their model path and id.
    const Row rows[] = {
        {E::GetName(NailCategory::Polish), "nailsalon_nailcolor"},
        {E::GetName(NailCategory::Bracelets), "nailsalon_accessories"},
        {E::GetCategorySpritePath(NailCategory::Rhinestone, true), "UI/nail_category/ico_rhinestones_focus"},
        {E::GetCategorySpritePath(NailCategory::Shape, false), "UI/nail_category/ico_shape_normal"},
        {E::GetItemSpritePath(NailCategory::Ring, 12), "UI/nail_item/ring/ring_012"},
        {E::GetItemToolPath(NailCategory::Pattern, 3), "UI/nail_item/pattern/pattern_brush_003"},
        {E::GetTexturePath(NailCategory::Polish, 0), "nail/nailcolor/nailcolor_000"},
        {E::GetRVKey(NailCategory::Rhinestone, 4), "nailsalon_rhinestones_004"},
        {E::GetModelPath(NailCategory::Shape, 3, 1), "nail/shape/nail_a_03"},
        {E::GetModelPath(NailCategory::Shape, 5, 6), "nail/shape/nail_f_05"},
        {E::GetModelPath(NailCategory::Ring, 3, 7), "nail/ring/models/ring_007"},
        {E::GetModelPath(NailCategory::Bracelets, 0, 2), "nail/bracelets/models/bracelets_002"},
        {E::GetModelPath(NailCategory::Polish, 1, 2), ""},
        {E::GetColliderPath(NailCategory::Pattern, 2, 3), "nail/collide/nail_c_02"},
        {E::GetNailId(NailCategory::Rhinestone, 2), "rhinestones_002"},
        {E::GetNailId(NailCategory::Bracelets, 11), "bracelets_011"},
        {E::GetNailId(NailCategory::Shape, 2), ""},
        {E::GetNailId(NailCategory::Sticker, 2), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.want);
}

TEST(NailCategoryTest, ItemsCarryIdsKeysAndPaths)
{
    // The arguments after the category are the texture index and then the place in the list. Both
    // are 5 here, so this item cannot show which one feeds which string; the shape below, with 2
    // and 1, does.
    const NailItemData polish(NailCategory::Polish, 5, 5);
    EXPECT_EQ(polish.id, "Polish_005");
    EXPECT_EQ(polish.key, "Nail Salon_Polish_005");
    EXPECT_EQ(polish.GetIconPath(), "UI/nail_item/nailcolor/nailcolor_005");
    EXPECT_EQ(polish.GetToolPath(), "UI/nail_item/nailcolor/nailcolor_brush_005");
    EXPECT_EQ(NailCategoryExtensions::GetTexturePath(polish.category, polish.texture_index),
              "nail/nailcolor/nailcolor_005");
    EXPECT_EQ(NailCategoryExtensions::GetNailId(polish.category, polish.texture_index), "nailcolor_005");

    // The key follows the place in the list, the id the texture.
    const NailItemData shape(NailCategory::Shape, 2, 1);
    EXPECT_EQ(shape.id, "Shape_002");
    EXPECT_EQ(shape.key, "Nail Salon_Shape_001");
    // GetKey builds the key for the place it is given, here 14, and not for the item's own place,
    // 1.
    EXPECT_EQ(shape.GetKey(14), "Nail Salon_Shape_014");

    // The id uses the member name, the mission id the plural description.
    const NailItemData stone(NailCategory::Rhinestone, 3, 3);
    EXPECT_EQ(stone.id, "Rhinestone_003");
    EXPECT_EQ(NailCategoryExtensions::GetNailId(stone.category, 3), "rhinestones_003");
}

TEST(NailCategoryTest, CategoryNamesAndCharacterCodesLogAndAnswerEmptyOnBadInput)
{
    // The capture has to exist before the first lookup, since the counts below cover the whole
    // test.
    Engine::LogCapture log;
    using E = NailCategoryExtensions;
    EXPECT_EQ(E::GetNailCategoryName("Shape"), "nail");
    EXPECT_EQ(E::GetNailCategoryName("Polish"), "nail");
    EXPECT_EQ(E::GetNailCategoryName("Pattern"), "patterns");
    EXPECT_EQ(E::GetNailCategoryName("Ring"), "rings");
    EXPECT_EQ(E::GetNailCategoryName("Rhinestone"), "rhinestones");
    // Sticker is a known name with no category name of its own: it answers empty without logging.
    // An empty answer alone therefore does not mean the input was bad; the log tells the two
    // apart.
    EXPECT_EQ(E::GetNailCategoryName("Sticker"), "");
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // Names are matched by case, so the lower-case form of a valid name is unknown and logs an
    // error.
    EXPECT_EQ(E::GetNailCategoryName("polish"), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "No nail category is named 'polish'."));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

    EXPECT_EQ(E::Asc("a"), 97);
    EXPECT_EQ(E::Chr(102), "f");
    // Asc takes exactly one character. Both the empty string and a longer one give 0 and log.
    EXPECT_EQ(E::Asc(""), 0);
    EXPECT_EQ(E::Asc("ab"), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Character is not valid."));
    // 256 is one past the largest byte value and -1 one below the smallest, so these two calls
    // probe both ends of the range.
    EXPECT_EQ(E::Chr(256), "");
    EXPECT_EQ(E::Chr(-1), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ASCII Code is not valid."));
    // Five errors in all: one for the unknown name, two from Asc and two from Chr. A bad input
    // that logged twice, or not at all, would change the sum.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 5u);
}

TEST(NailCategoryTest, StateRowIsNamedAndStartsEmpty)
{
    const Game::NailStateData data;
    EXPECT_EQ(data.GetStateName(), "nailStateData");
    Game::NailStateModel model;
    // The unlock is made on one model only; the object Create returns below starts with no
    // purchased ids.
    model.TempUnlockItem("Polish_003");
    EXPECT_TRUE(model.IsTempUnlocked("Polish_003"));
    EXPECT_TRUE(data.Create().PurchasedItemIds().empty());
}

} // namespace
