#include "game/dressup/cupid/CupidTypes.h"

#include <array>
#include <cstdio>

namespace Game {

std::string FormatD3(int number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", number);
    return buffer;
}

namespace {

constexpr std::array<const char*, 7> NailNames = {"Shape",     "Polish",  "Pattern",   "Ring",
                                                  "Bracelets", "Sticker", "Rhinestone"};

} // namespace

std::string ToString(NailCategory category)
{
    const auto index = static_cast<size_t>(category);
    return index < NailNames.size() ? NailNames[index] : std::to_string(static_cast<int32_t>(category));
}

int NailCategoryExtensions::GetCount(NailCategory category)
{
    switch (category) {
    case NailCategory::Shape:
        return 6;
    case NailCategory::Polish:
        return 24;
    case NailCategory::Pattern:
        return 16;
    default:
        return 12;
    }
}

int NailCategoryExtensions::GetStartIndex(NailCategory category) { return category == NailCategory::Shape ? 2 : 1; }

NailItemData::NailItemData(NailCategory category, int textureIndex, int sortIndex)
    : id(ToString(category) + "_" + FormatD3(textureIndex)), category(category), texture_index(textureIndex),
      sort_index(sortIndex)
{
}

} // namespace Game
