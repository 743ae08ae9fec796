#pragma once

// One nail item: its id ("Polish_005"), category, texture index, place in its category's list
// (counted from 1) and the key it pays out under ("Nail Salon_Polish_005").

#include "game/model/salons/NailCategory.h"

#include <string>

namespace Game {

struct NailItemData {
    NailItemData(NailCategory category, int textureIndex, int sortIndex);

    std::string GetIconPath() const;
    std::string GetToolPath() const;
    // "Nail Salon_{category}_{index:D3}" of any index.
    std::string GetKey(int index) const;
    // Whether the cupid levels list the item as new.
    bool HasNewItem() const;

    std::string id;
    NailCategory category;
    int texture_index;
    int sort_index;
    std::string key;
};

} // namespace Game
