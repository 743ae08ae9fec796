// The nail salon's icons the game ships: every tab icon in both states and every item icon and
// brush tool of the categories the salon lists, put into an image as the salon's buttons do.

#include "game/model/salons/NailCategory.h"
#include "game/model/salons/NailItemData.h"
#include "game/scenes/nails/NailUIControl.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "studio/core/WeppSprite.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace {

using Game::NailCategory;
using Game::NailCategoryExtensions;
using Game::NailItemData;
using Game::NailUIControl;
using Testing::ShippedRoleTest;

// The sprite an image shows after the salon's call puts `path` into it; null, with the error
// logged, when the path is not shipped.
std::shared_ptr<Engine::Sprite> Shown(const std::string& path)
{
    Engine::Image* image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    Quorvane::WeppSprite::SetSprite(*image, path, false);
    return image->GetSprite();
}

TEST_F(ShippedRoleTest, EveryTabItemAndBrushIconOfTheNailSalonLoads)
{
    std::set<std::string> paths;
    for (NailCategory category : NailUIControl::CategoryOrder) {
        for (bool selected : {false, true})
            paths.insert(NailCategoryExtensions::GetCategorySpritePath(category, selected));
        for (int index = NailCategoryExtensions::GetStartIndex(category);
             index <= NailCategoryExtensions::GetCount(category); ++index) {
            const NailItemData item(category, index, index);
            paths.insert(item.GetIconPath());
            if (category == NailCategory::Polish)
                paths.insert(item.GetToolPath());
        }
    }
    // 6 tabs twice; 5 shapes, 24 polishes with their brushes, 16 patterns, 12 each of the rest.
    ASSERT_EQ(paths.size(), 12u + 5u + 24u * 2u + 16u + 12u * 3u);
    for (const std::string& path : paths) {
        auto sprite = Shown(path);
        EXPECT_TRUE(sprite && sprite->GetTexture()) << path;
    }
    EXPECT_FALSE(Log().ContainsAny("not sprite"));
}

// A tab reads as selected: its tile changes from the category's tint to white.
TEST_F(ShippedRoleTest, ANailTabsSelectedIconDiffersFromItsNormalOne)
{
    for (NailCategory category : NailUIControl::CategoryOrder) {
        SCOPED_TRACE(NailCategoryExtensions::GetDesc(category));
        auto normal = Shown(NailCategoryExtensions::GetCategorySpritePath(category, false));
        auto selected = Shown(NailCategoryExtensions::GetCategorySpritePath(category, true));
        ASSERT_TRUE(normal && normal->GetTexture() && selected && selected->GetTexture());
        const Engine::Color rim = normal->GetTexture()->GetPixel(6, 32),
                            selectedRim = selected->GetTexture()->GetPixel(6, 32);
        EXPECT_EQ(selectedRim.r, 1.0f);
        EXPECT_LT(std::fmin(rim.r, std::fmin(rim.g, rim.b)), 0.9f) << "a tint, not white";
    }
}

// A polish's icon shows the colour its texture paints: the middle of the icon and of the texture
// match.
TEST_F(ShippedRoleTest, APolishIconIsInThePolishsColour)
{
    for (int index = 1; index <= NailCategoryExtensions::GetCount(NailCategory::Polish); ++index) {
        SCOPED_TRACE(index);
        auto icon = Shown(NailItemData(NailCategory::Polish, index, index).GetIconPath());
        auto texture = Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(
            NailCategoryExtensions::GetTexturePath(NailCategory::Polish, index));
        ASSERT_TRUE(icon && icon->GetTexture() && texture);
        const Engine::Color a = icon->GetTexture()->GetPixel(32, 32), b = texture->GetPixel(16, 16);
        EXPECT_NEAR(a.r, b.r, 0.02f);
        EXPECT_NEAR(a.g, b.g, 0.02f);
        EXPECT_NEAR(a.b, b.b, 0.02f);
    }
}

} // namespace
