#pragma once

// Layout facts of the cover-edit categories: item counts, the list grid, the item template and
// the icon and picture paths.

#include "game/model/covershoot/CoverShootTypes.h"
#include "studio/ui/QzKit.h"

#include <string>

namespace Game {

class CoverCategoryExtensions {
public:
    static int GetCounts(CoverEditCategory category);
    static Quorvane::GridInfo GetGridInfo(CoverEditCategory category);
    static std::string GetItemPrefabsName(CoverEditCategory category);
    static bool needNativeSize(CoverEditCategory category);
    // "<prefix>_<index>": icon/_2, icon/Sticker_3, icon/style_0, icon/cover_1.
    static std::string GetItemSpritePath(CoverEditCategory category, int index);
    // "<prefix>_<index>": Pic/_2, Pic/style_0, Pic/cover_1.
    static std::string GetItemPicPath(CoverEditCategory category, int index);
};

} // namespace Game
