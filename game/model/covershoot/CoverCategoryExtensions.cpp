/*
 * Keeps the layout and resource names of each cover editing category in one table row, and answers
 * every query by picking the row through Layout and reading from it. A category's values therefore
 * change in one place, and a new category needs both a row and a case in the switch.
 */
#include "game/model/covershoot/CoverCategoryExtensions.h"

namespace Game {
namespace {

// The rows are filled by position, so reordering or inserting a member means changing every
// initialiser below.
struct CategoryLayout {
    int count;
    Engine::RectOffset padding; // left, right, top, bottom
    Engine::Vector2 cellSize;
    Engine::Vector2 spacing;
    const char* prefabName;
    bool nativeSize;
    const char* spritePrefix;
    const char* picPrefix;
};

// The reference stays valid after the call because the rows are static; each is built once.
const CategoryLayout& Layout(CoverEditCategory category)
{
    static const CategoryLayout bg{6,     {40, 0, 50, 50}, {122, 86}, {0, 60}, "normale_clickbutton",
                                   false, "icon/",         "Pic/"};
    static const CategoryLayout sticker{15,   {34, 0, 30, 30}, {134, 120}, {0, 50}, "sticker_button",
                                        true, "icon/Sticker",  "Pic/"};
    static const CategoryLayout dec{6,     {-4, 0, 40, 40}, {200, 220}, {0, 10}, "normale_clickbutton",
                                    false, "icon/style",    "Pic/style"};
    static const CategoryLayout cover{6,     {-4, 0, 40, 40}, {200, 220}, {0, 10}, "normale_clickbutton",
                                      false, "icon/cover",    "Pic/cover"};
    // Used for a value that matches no case: a count of 0 and an empty prefab name, but still a
    // usable grid and path prefixes.
    static const CategoryLayout other{0, {0, 0, 25, 25}, {200, 60}, {0, 40}, "", false, "icon/", "Pic/"};
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a category added without a case.
    switch (category) {
    case CoverEditCategory::BG:
        return bg;
    case CoverEditCategory::Sticker:
        return sticker;
    case CoverEditCategory::Dec:
        return dec;
    case CoverEditCategory::Cover:
        return cover;
    }
    return other;
}

} // namespace

int CoverCategoryExtensions::GetCounts(CoverEditCategory category) { return Layout(category).count; }

Quorvane::GridInfo CoverCategoryExtensions::GetGridInfo(CoverEditCategory category)
{
    const CategoryLayout& layout = Layout(category);
    Quorvane::GridInfo info;
    info.padding = layout.padding;
    info.cellSize = layout.cellSize;
    info.spacing = layout.spacing;
    return info;
}

std::string CoverCategoryExtensions::GetItemPrefabsName(CoverEditCategory category)
{
    return Layout(category).prefabName;
}

bool CoverCategoryExtensions::needNativeSize(CoverEditCategory category) { return Layout(category).nativeSize; }

std::string CoverCategoryExtensions::GetItemSpritePath(CoverEditCategory category, int index)
{
    // The underscore is added here, so prefixes are stored without it: Sticker with index 3 gives
    // "icon/Sticker_3". The index is not checked against the category's count.
    return std::string(Layout(category).spritePrefix) + "_" + std::to_string(index);
}

std::string CoverCategoryExtensions::GetItemPicPath(CoverEditCategory category, int index)
{
    return std::string(Layout(category).picPrefix) + "_" + std::to_string(index);
}

} // namespace Game
