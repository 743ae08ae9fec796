#pragma once

// The body regions a dress item covers, as bit flags: two items overlap when their layers share a
// bit. Configuration names a layer by member names joined by commas, or by its number.

#include <cstdint>
#include <string_view>

namespace Game {

enum class WeppDressCoverLayer : int32_t {
    None = 0x0,
    Head_Skin = 0x1,
    Head_Eyeball = 0x2,
    Head_Eyebrow = 0x4,
    Head_Eyelash = 0x8,
    Head_Hair = 0x10,
    Head_Hat = 0x20,
    Head_Glasses = 0x40,
    Head_Earring = 0x80,
    Top_Skin = 0x100,
    Top_Underwear = 0x200,
    Top_Coat = 0x400,
    Top_Necklace = 0x800,
    Top_Bracelet = 0x1000,
    Top_Gloves = 0x2000,
    Bottom_Skin = 0x4000,
    Bottom_Underwear = 0x8000,
    Bottom_Stocking = 0x10000,
    Bottom_Pants = 0x20000,
    Bottom_Shoes = 0x40000,
    Top_Backpack = 0x80000,
    Other_Prop = 0x100000,
    Beard = 0x200000,
    Moustache = 0x400000,
    Bow = 0x800000,
    Cloud = 0x1000000,
    Wings = 0x2000000,
    Tie = 0x4000000,
    Cupid_Extend = 0x8000000,
    Body = 0x4100,
    Dress = 0x20200,
    Spa_Hat = 0x30,
    Other_Prop_Glasses = 0x100040,
    CupidSuit1 = 0x20210,
    CupidSuit2 = 0x20200,
};

constexpr WeppDressCoverLayer operator|(WeppDressCoverLayer a, WeppDressCoverLayer b)
{
    return static_cast<WeppDressCoverLayer>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr WeppDressCoverLayer operator&(WeppDressCoverLayer a, WeppDressCoverLayer b)
{
    return static_cast<WeppDressCoverLayer>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool Overlaps(WeppDressCoverLayer a, WeppDressCoverLayer b) { return (a & b) != WeppDressCoverLayer::None; }

// Case-sensitive: member names joined by commas (blanks around them allowed), or a decimal number.
// On failure `layer` becomes None and the answer is false.
bool TryParseCoverLayer(std::string_view text, WeppDressCoverLayer& layer);

} // namespace Game
