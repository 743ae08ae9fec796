/*
 * Turns a make-up category into its text name by using the enum value as an index into a fixed
 * table.
 */
#include "studio/characters/WeppMakeupData.h"

#include <array>

namespace Quorvane {

std::string ToString(WeppMakeupCategory category)
{
    // The order must follow the enum's values 0 to 35: value 7 gives "Lipstick". A new category
    // needs its name at its own position.
    static constexpr std::array<const char*, 36> Names = {
        "None",         "Eyebrow",         "Eyecolor",      "Eyelash",           "Eyeline",          "Eyeshadow",
        "Lipgloss",     "Lipstick",        "Cheek",         "Painting",          "ForeheadPainting", "Grease",
        "Beards",       "Accessories",     "Hair",          "Eyecolor_Boy",      "Cheek_Boy",        "Painting_Boy",
        "Hair_Boy",     "Accessories_Boy", "Moustache",     "girl_bracelet",     "girl_headdress",   "boy_earring",
        "boy_necklace", "boy_eyebrow",     "GirlHairColor", "BoyHairColor",      "GirlHat",          "BoyHat",
        "BoySkinColor", "GirlSkinColor",   "BoyBeardColor", "BoyMoustacheColor", "GirlNecklace",     "GirlEarring",
    };
    const auto index = static_cast<int32_t>(category);
    // The signed index lets negative values be caught too, so -1 gives "-1" and 36 gives "36"
    // instead of reading outside the table.
    if (index < 0 || index >= static_cast<int32_t>(Names.size()))
        return std::to_string(index);
    return Names[static_cast<size_t>(index)];
}

} // namespace Quorvane
