// Writes the placeholder sprites of the dress-up scene until real art replaces them:
//   dressup_art_tool <output folder>
// Under the folder: the category icons under Sprite/UI/ ("icon_tops", "icon_bottoms", "icon_shoes",
// "icon_skirts", "icon_socks", "icon_coat", "icon_Accessories"; a simple outline of the kind of
// clothes each), the boy's scene background "dressup-boy" (a soft blue wall over a floor) and, under
// role/icons/, an icon for each item the characters' dress-up lists and the cupid's dress panel show
// (the kind's shape in the item's colour), PNG with alpha.

#include "app/tools/ArtCanvas.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int IconSize = 100;

// A round badge behind a shape: the shape in the icon's colour on a pale disc.
Painter Icon(Color32 colour, std::function<bool(float x, float y)> shape)
{
    return [colour, shape](float x, float y) -> Color32 {
        const float half = IconSize * 0.5f;
        if (!InEllipse(x, y, half, half, half, half))
            return Clear;
        return shape(x, y) ? colour : Color32{255, 250, 252, 235};
    };
}

bool Top(float x, float y) { return InBox(x, y, 32, 20, 68, 70) || InBox(x, y, 18, 50, 82, 70); }
bool Bottoms(float x, float y)
{
    return InBox(x, y, 30, 62, 70, 78) || InBox(x, y, 30, 18, 47, 64) || InBox(x, y, 53, 18, 70, 64);
}
bool Shoe(float x, float y) { return InBox(x, y, 22, 28, 44, 60) || InEllipse(x, y, 52, 34, 28, 10); }
bool Skirt(float x, float y) { return y >= 22 && y <= 72 && std::abs(x - 50) <= 14 + (72 - y) * 0.4f; }
bool Sock(float x, float y) { return InBox(x, y, 40, 34, 56, 80) || InEllipse(x, y, 46, 30, 16, 9); }
bool Coat(float x, float y)
{
    return (InBox(x, y, 26, 16, 74, 72) && std::abs(x - 50) > 3) || InBox(x, y, 14, 44, 86, 72);
}
bool Accessory(float x, float y)
{
    const float r = (x - 50) * (x - 50) + (y - 50) * (y - 50);
    return r >= 18 * 18 && r <= 26 * 26;
}

bool Dress(float x, float y) { return InBox(x, y, 38, 56, 62, 80) || Skirt(x, y - 4); }
bool Hat(float x, float y) { return InBox(x, y, 34, 44, 66, 74) || InBox(x, y, 20, 40, 80, 48); }

// The cupid's things: a bow with its arrow, a pair of wings, a quiver, a telescope, a head of hair.
bool Bow(float x, float y)
{
    const float r = (x - 56) * (x - 56) + (y - 50) * (y - 50);
    return (x <= 56 && r >= 22 * 22 && r <= 28 * 28) || InBox(x, y, 55, 22, 58, 78) || InBox(x, y, 24, 48, 80, 52) ||
           (x >= 72 && x <= 82 && std::abs(y - 50) <= 82 - x);
}
bool Wings(float x, float y) { return InEllipse(x, y, 32, 54, 18, 24) || InEllipse(x, y, 68, 54, 18, 24); }
bool Quiver(float x, float y)
{
    return InBox(x, y, 38, 18, 62, 68) || InBox(x, y, 42, 68, 46, 84) || InBox(x, y, 54, 68, 58, 84);
}
bool Telescope(float x, float y)
{
    const float along = (x + y) * 0.7071f, across = (x - y) * 0.7071f;
    return along >= 30 && along <= 112 && std::abs(across) <= 6 + (along - 30) * 0.1f;
}
bool Hair(float x, float y) { return InEllipse(x, y, 50, 56, 28, 24) && y >= 40; }

// The colours of the clothes (the cloth materials of the dress models): the plain cloth for an id
// of one number, else by its last number red, blue, pink and white; an accessory's by its number
// (gold, silver, red, black).
const Color32 Cloth = {140, 90, 190, 255};
const Color32 ClothColours[4] = {{205, 45, 55, 255}, {55, 95, 205, 255}, {240, 140, 185, 255}, {235, 235, 230, 255}};
const Color32 AccessoryColours[4] = {{215, 180, 50, 255}, {205, 210, 220, 255}, {190, 25, 40, 255}, {30, 30, 35, 255}};

struct ItemIcon {
    const char* id;
    bool (*shape)(float x, float y);
    Color32 colour;
};

Color32 Colour(int number) { return ClothColours[(number - 1) % 4]; }
Color32 Metal(int number) { return AccessoryColours[(number - 1) % 4]; }

const ItemIcon ItemIcons[] = {
    {"girl_top_001", Top, Cloth},
    {"girl_top_002_001", Top, Colour(1)},
    {"girl_top_002_002", Top, Colour(2)},
    {"girl_top_002_004", Top, Colour(4)},
    {"girl_top_003_001", Top, Colour(1)},
    {"girl_top_003_003", Top, Colour(3)},
    {"girl_bottom_001", Bottoms, Cloth},
    {"girl_bottom_004_001", Skirt, Colour(1)},
    {"girl_bottom_001_001", Bottoms, Colour(1)},
    {"girl_bottom_002_001", Bottoms, Colour(1)},
    {"girl_bottom_003_001", Bottoms, Colour(1)},
    {"girl_shoes_001", Shoe, Cloth},
    {"girl_shoes_003_001", Shoe, Colour(1)},
    {"girl_shoes_003_002", Shoe, Colour(2)},
    {"girl_shoes_004_001", Shoe, Colour(1)},
    {"girl_shoes_004_003", Shoe, Colour(3)},
    {"girl_dress_001", Dress, Cloth},
    {"girl_dress_002_001", Dress, Colour(1)},
    {"girl_dress_002_002", Dress, Colour(2)},
    {"girl_dress_003_001", Dress, Colour(1)},
    {"girl_socks_001_001", Sock, Colour(1)},
    {"girl_socks_001_002", Sock, Colour(2)},
    {"boy_top_001", Top, Cloth},
    {"boy_top_009_001", Coat, Colour(1)},
    {"boy_top_012_001", Top, Colour(1)},
    {"boy_top_012_002", Top, Colour(2)},
    {"boy_top_008_001", Coat, Colour(1)},
    {"boy_bottom_001", Bottoms, Cloth},
    {"boy_bottom_004_001", Bottoms, Colour(1)},
    {"boy_bottom_004_002", Bottoms, Colour(2)},
    {"boy_bottom_012_001", Bottoms, Colour(1)},
    {"boy_shoes_001", Shoe, Cloth},
    {"boy_shoes_001_001", Shoe, Colour(1)},
    {"boy_shoes_001_003", Shoe, Colour(3)},
    {"boy_shoes_005_001", Shoe, Colour(1)},
    {"boy_shoes_005_002", Shoe, Colour(2)},
    {"boy_hat_001", Hat, Metal(1)},
    {"boy_hat_002", Hat, Metal(2)},
    {"boy_hat_003", Hat, Metal(3)},
    {"boy_necklace_001", Accessory, Metal(1)},
    {"boy_necklace_002", Accessory, Metal(2)},
    {"cupid_suit_001", Top, {250, 250, 250, 255}},
    {"cupid_hair_001", Hair, Metal(1)},
    {"cupid_wings_001", Wings, {245, 245, 255, 255}},
    {"cupid_ornament_001", Accessory, Metal(3)},
    {"cupid_weapon_quiver", Quiver, {150, 95, 55, 255}},
    {"cupid_weapon_telescope", Telescope, Metal(2)},
    {"cupid_weapon_001", Bow, Colour(1)},
    {"cupid_weapon_002", Bow, Colour(2)},
    {"cupid_weapon_003", Bow, Colour(3)},
    {"cupid_weapon_004", Bow, Metal(1)},
    {"cupid_weapon_005", Bow, Metal(2)},
    {"cupid_weapon_006", Bow, Metal(3)},
    {"cupid_weapon_007", Bow, Metal(4)},
    {"cupid_weapon_008", Bow, Cloth},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dressup_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path icons = folder / "Sprite" / "UI";
    Writer art("dressup_art_tool");
    art.Png(icons / "icon_tops.png", IconSize, IconSize, Icon({235, 95, 150, 255}, Top));
    art.Png(icons / "icon_bottoms.png", IconSize, IconSize, Icon({90, 120, 220, 255}, Bottoms));
    art.Png(icons / "icon_shoes.png", IconSize, IconSize, Icon({200, 70, 90, 255}, Shoe));
    art.Png(icons / "icon_skirts.png", IconSize, IconSize, Icon({245, 140, 60, 255}, Skirt));
    art.Png(icons / "icon_socks.png", IconSize, IconSize, Icon({120, 190, 110, 255}, Sock));
    art.Png(icons / "icon_coat.png", IconSize, IconSize, Icon({110, 90, 70, 255}, Coat));
    art.Png(icons / "icon_Accessories.png", IconSize, IconSize, Icon({220, 180, 50, 255}, Accessory));
    art.Png(folder / "dressup-boy.png", 270, 480, [](float, float y) -> Color32 {
        if (y < 120)
            return {205, 210, 225, 255};
        const auto shade = static_cast<uint8_t>(215 + y * 0.06f);
        return {170, 200, shade, 255};
    });
    for (const ItemIcon& item : ItemIcons)
        art.Png(folder / "role" / "icons" / (std::string(item.id) + ".png"), IconSize, IconSize,
                Icon(item.colour, item.shape));
    return art.Ok() ? 0 : 1;
}
