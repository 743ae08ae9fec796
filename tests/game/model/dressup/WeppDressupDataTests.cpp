/*
 * Checks the dress-up data from category to pose: which categories the girl and the boy are
 * offered, how a row is found, and which animation a category asks for. WeppDressupData holds one
 * list of GameDressCategory rows per gender and searches each separately, so a category may exist
 * for one and be missing for the other. A row then picks its pose from the AnimationConfig
 * catalogue by category and gender. The data object also carries voiced poses of its own and names
 * the holder a scene uses. The tests share no state and build their data afresh.
 */
#include "game/model/dressup/WeppDressupData.h"

#include "game/model/dressup/AnimationConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Game;
using Category = EDressupCategory;

namespace {

// Flattens each row into one string, such as "Tops icon_tops Sprite/UI/icon_tops", so a single
// comparison covers content, order and length.
std::vector<std::string> Icons(const std::vector<GameDressCategory>& rows)
{
    std::vector<std::string> paths;
    for (const auto& row : rows)
        paths.push_back(ToString(row.m_category) + " " + row.m_iconName + " " + row.m_iconPath);
    return paths;
}

TEST(WeppDressupData, ListsTheGirlsAndTheBoysCategoriesInButtonOrder)
{
    const WeppDressupData data;
    // Name and path are separate values and need not match: the girl's Bottom row has the name
    // icon_bottom but the path ends in icon_bottoms.
    EXPECT_EQ(
        Icons(data.m_GirlCategories),
        (std::vector<std::string>{"Tops icon_tops Sprite/UI/icon_tops", "Bottom icon_bottom Sprite/UI/icon_bottoms",
                                  "Shoes icon_shoes Sprite/UI/icon_shoes", "Dress icon_skirts Sprite/UI/icon_skirts",
                                  "Socks icon_socks Sprite/UI/icon_socks"}));
    EXPECT_EQ(Icons(data.m_BoyCategories),
              (std::vector<std::string>{
                  "Tops icon_coat Sprite/UI/icon_coat", "Bottom icon_bottoms Sprite/UI/icon_bottoms",
                  "Shoes icon_shoes Sprite/UI/icon_shoes", "Glasses icon_Accessories Sprite/UI/icon_Accessories"}));
    // Comparing addresses shows that Categories returns the stored list itself and not a copy.
    EXPECT_EQ(&data.Categories(true), &data.m_GirlCategories);
    EXPECT_EQ(&data.Categories(false), &data.m_BoyCategories);
}

TEST(WeppDressupData, FindsARowOnlyInItsOwnList)
{
    const WeppDressupData data;
    // GetCategoryData searches the girl's list and GetBoyCategoryData the boy's. Glasses is in the
    // boy's alone and Socks in the girl's alone, so each search must return nullptr for the
    // other's category. Callers have to check for that before using the row.
    EXPECT_EQ(data.GetCategoryData(Category::Glasses), nullptr);
    ASSERT_NE(data.GetBoyCategoryData(Category::Glasses), nullptr);
    EXPECT_EQ(data.GetBoyCategoryData(Category::Glasses)->m_iconName, "icon_Accessories");
    EXPECT_EQ(data.GetBoyCategoryData(Category::Socks), nullptr);
    ASSERT_NE(data.GetCategoryData(Category::Socks), nullptr);
    EXPECT_EQ(data.GetCategoryData(Category::Shoes)->m_iconPath, "Sprite/UI/icon_shoes");
}

TEST(WeppDressupData, DressesOnlyTheDressUpSceneFromTheCommonHolder)
{
    const WeppDressupData data;
    EXPECT_EQ(data.GetSceneID(WeppSceneID::DressUp), "common");
    // A scene without a holder gives nullopt, so a caller can tell it from a scene that has one.
    EXPECT_EQ(data.GetSceneID(WeppSceneID::Makeup), std::nullopt);
    EXPECT_EQ(data.GetSceneID(WeppSceneID::None), std::nullopt);
}

TEST(WeppDressupData, PosesCarryTheirVoicesAndPlayOnce)
{
    const WeppDressupData data;
    struct Case {
        // Refers to the member inside data, which outlives the loop, so no pointer is copied.
        const std::shared_ptr<Quorvane::QzAnimationData>& pose;
        const char* clip;
        const char* voice;
    };
    // The standby is the one pose without a voice. Clip and voice are compared separately and as
    // written, since du_buttom goes with a voice file spelled du_bottom.
    for (const Case& c : {Case{data.CA_Dressup_Standby, "com_standby", ""},
                          Case{data.CA_Dressup_Pose1, "du_pose01", "voice/player@du_pose01"},
                          Case{data.CA_Dressup_Pose2, "du_pose02", "voice/player@du_pose02"},
                          Case{data.CA_Dressup_Pose3, "du_pose03", "voice/player@du_pose03"},
                          Case{data.CA_Dressup_top, "du_top", "voice/player@du_top"},
                          Case{data.CA_Dressup_buttom, "du_buttom", "voice/player@du_bottom"}}) {
        SCOPED_TRACE(c.clip);
        ASSERT_NE(c.pose, nullptr);
        EXPECT_EQ(c.pose->AnimName, c.clip);
        EXPECT_EQ(c.pose->Audio, c.voice);
        EXPECT_EQ(c.pose->mWrapMode, Engine::WrapMode::Once);
    }
}

TEST(GameDressCategory, ChoosesThePoseByCategoryAndGender)
{
    struct Case {
        Category category;
        const AnimationConfig::Entry& girl;
        const AnimationConfig::Entry& boy;
    };
    // Several categories share a pose, and the grouping differs by gender. Hat, Earring and
    // Glasses give the girl her third pose but the boy his top pose, and Bottom and Shoes give her
    // the bottom pose but him the shoes pose. Socks and None fall back to standby for both.
    const Case cases[] = {
        {Category::Coat, AnimationConfig::DU_TOP_PLAYER, AnimationConfig::DU_TOP_PLAYER01},
        {Category::Tops, AnimationConfig::DU_TOP_PLAYER, AnimationConfig::DU_TOP_PLAYER01},
        {Category::Dress, AnimationConfig::DU_TOP_PLAYER, AnimationConfig::DU_TOP_PLAYER01},
        {Category::Hat, AnimationConfig::DU_POSE03_PLAYER, AnimationConfig::DU_TOP_PLAYER01},
        {Category::Earring, AnimationConfig::DU_POSE03_PLAYER, AnimationConfig::DU_TOP_PLAYER01},
        {Category::Glasses, AnimationConfig::DU_POSE03_PLAYER, AnimationConfig::DU_TOP_PLAYER01},
        {Category::Bottom, AnimationConfig::DU_BOTTOM_PLAYER, AnimationConfig::DU_SHOES_PLAYER01},
        {Category::Shoes, AnimationConfig::DU_BOTTOM_PLAYER, AnimationConfig::DU_SHOES_PLAYER01},
        {Category::Socks, AnimationConfig::DU_STANDBY_PLAYER, AnimationConfig::DU_STANDBY_PLAYER01},
        {Category::None, AnimationConfig::DU_STANDBY_PLAYER, AnimationConfig::DU_STANDBY_PLAYER01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.category));
        const GameDressCategory row(c.category, "", "");
        // Entries compare by pointer, so the row must return the catalogue's own entry and not an
        // equal copy.
        EXPECT_EQ(row.GetAnimData(true), c.girl);
        EXPECT_EQ(row.GetAnimData(false), c.boy);
    }
}

} // namespace
