/*
 * Builds a nail item's id and payout key, and passes its icon, tool and new-item questions on to
 * the category functions and the cupid levels.
 */
#include "game/model/salons/NailItemData.h"

#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/cupid/CupidTypes.h"

namespace Game {

// The id carries the texture index but the key carries the place in the list: shape texture 2 in
// place 1 gives "Shape_002" and "Nail Salon_Shape_001". GetKey reads the category member, so key
// must stay declared after category.
NailItemData::NailItemData(NailCategory category, int textureIndex, int sortIndex)
    : id(ToString(category) + "_" + FormatD3(textureIndex)), category(category), texture_index(textureIndex),
      sort_index(sortIndex), key(GetKey(sortIndex))
{
}

std::string NailItemData::GetIconPath() const
{
    return NailCategoryExtensions::GetItemSpritePath(category, texture_index);
}

std::string NailItemData::GetToolPath() const
{
    return NailCategoryExtensions::GetItemToolPath(category, texture_index);
}

std::string NailItemData::GetKey(int index) const { return "Nail Salon_" + ToString(category) + "_" + FormatD3(index); }

bool NailItemData::HasNewItem() const { return CupidLevelControl::GetInstance().CheckIsNewItem(id); }

} // namespace Game
