/*
 * Builds the names, resource paths, ids and layout numbers the nail salon uses for a category and
 * an item number. One table gives each category its name, its description and its button; the
 * description is the piece most sprite, texture and key strings are made from. Names and
 * descriptions are read through the shared enum tables, so RegisterTables has to run before any
 * such read. Models, colliders and nail ids spell out their own words, so a changed description
 * does not reach them.
 */
#include "game/model/salons/NailCategory.h"

#include "engine/core/Debug.h"
#include "studio/ui/QzEnum.h"

#include <array>
#include <cstdio>
#include <optional>

namespace Game {

namespace {

struct CategoryRow {
    NailCategory category;
    const char* name;
    const char* desc;
    const char* buttonTemplate;
};

// The name is what GetNailCategoryName parses, the description what paths contain, and they can
// differ: Polish is "nailcolor" and Bracelets is "accessories". Renaming a description therefore
// moves the sprites, textures and video keys of that category. The array size must equal the
// number of rows, since a spare row would hold null strings that RegisterTables turns into
// std::string.
constexpr std::array<CategoryRow, 7> Rows = {{
    {NailCategory::Shape, "Shape", "shape", "UI/button/NailShapeButton"},
    {NailCategory::Polish, "Polish", "nailcolor", "UI/button/NailPolishButton"},
    {NailCategory::Pattern, "Pattern", "pattern", "UI/button/NailPatternButton"},
    {NailCategory::Ring, "Ring", "ring", "UI/button/NailringButton"},
    {NailCategory::Bracelets, "Bracelets", "accessories", "UI/button/NailAccessoryButton"},
    {NailCategory::Sticker, "Sticker", "sticker", "UI/button/NailPolishButton"},
    {NailCategory::Rhinestone, "Rhinestone", "rhinestones", "UI/button/NailRhinestoneButton"},
}};

// Null for a value without a row; ToString then prints the number and GetItemButtonTemplateName
// gives the general button.
const CategoryRow* FindRow(NailCategory category)
{
    for (const CategoryRow& row : Rows)
        if (row.category == category)
            return &row;
    return nullptr;
}

// The names and descriptions are registered with the enum tables on first use, so that names
// parse and descriptions read the same way as every other described enum.
void RegisterTables()
{
    // The static's initialiser runs once, even if several threads arrive together, so later calls
    // cost only a check.
    static const bool registered = [] {
        std::vector<std::pair<NailCategory, std::string>> names;
        std::vector<std::pair<NailCategory, Quorvane::EnumDesc>> descs;
        for (const CategoryRow& row : Rows) {
            names.emplace_back(row.category, row.name);
            descs.emplace_back(row.category, Quorvane::EnumDesc{row.desc});
        }
        Engine::EnumNames<NailCategory>::Set(std::move(names));
        Quorvane::EnumDescTable<NailCategory>::Set(std::move(descs));
        return true;
    }();
    (void)registered;
}

// The width is a minimum: 7 at width 3 gives "007", and 1234 stays "1234". The buffer has room for
// any int at the widths of 2 and 3 used here.
std::string Padded(int number, int width)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, number);
    return buffer;
}

std::string D3(int number) { return Padded(number, 3); }

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string ToString(NailCategory category)
{
    const CategoryRow* row = FindRow(category);
    return row ? row->name : std::to_string(static_cast<int32_t>(category));
}

std::string NailCategoryExtensions::GetDesc(NailCategory category)
{
    // The description table is empty of these entries until this has run, so it must stay ahead of
    // the read.
    RegisterTables();
    return Quorvane::QzEnum::Get(category, 0);
}

// The prefix is lowered together with the description, so Polish gives "nailsalon_nailcolor".
std::string NailCategoryExtensions::GetName(NailCategory category) { return Lower("NailSalon_" + GetDesc(category)); }

std::string NailCategoryExtensions::GetCategorySpritePath(NailCategory category, bool selected)
{
    return "UI/nail_category/ico_" + GetDesc(category) + (selected ? "_focus" : "_normal");
}

// Bracelets item 3 gives "UI/nail_item/accessories/accessories_003": the description is both
// folder and file prefix.
std::string NailCategoryExtensions::GetItemSpritePath(NailCategory category, int index)
{
    const std::string desc = GetDesc(category);
    return "UI/nail_item/" + desc + "/" + desc + "_" + D3(index);
}

std::string NailCategoryExtensions::GetItemToolPath(NailCategory category, int index)
{
    const std::string desc = GetDesc(category);
    return "UI/nail_item/" + desc + "/" + desc + "_brush_" + D3(index);
}

std::string NailCategoryExtensions::GetTexturePath(NailCategory category, int index)
{
    const std::string desc = GetDesc(category);
    return "nail/" + desc + "/" + desc + "_" + D3(index);
}

// Starts with the same text as GetName, here written in small letters already; Polish 7 gives
// "nailsalon_nailcolor_007".
std::string NailCategoryExtensions::GetRVKey(NailCategory category, int index)
{
    return "nailsalon_" + GetDesc(category) + "_" + D3(index);
}

// Only shapes have a model per finger, so fingerIndex is ignored for bracelets and rings. Shape 2
// on finger 3 gives "nail/shape/nail_b_03". Categories without a model give an empty path, which
// callers must expect.
std::string NailCategoryExtensions::GetModelPath(NailCategory category, int fingerIndex, int textureIndex)
{
    switch (category) {
    case NailCategory::Bracelets:
        return "nail/bracelets/models/bracelets_" + D3(textureIndex);
    case NailCategory::Ring:
        return "nail/ring/models/ring_" + D3(textureIndex);
    case NailCategory::Shape:
        return "nail/shape/nail_" + GetShapeLetter(textureIndex) + "_" + Padded(fingerIndex, 2);
    default:
        return {};
    }
}

// The category is ignored and textureIndex is read as a shape number, so callers must pass the
// number of the nail's shape and not of a polish or pattern.
std::string NailCategoryExtensions::GetColliderPath(NailCategory, int fingerIndex, int textureIndex)
{
    return "nail/collide/nail_" + GetShapeLetter(textureIndex) + "_" + Padded(fingerIndex, 2);
}

std::string NailCategoryExtensions::GetItemButtonTemplateName(NailCategory category)
{
    const CategoryRow* row = FindRow(category);
    return row ? row->buttonTemplate : "UI/button/NailItemButton";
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
    // Covers rings, bracelets, stickers and rhinestones, and also any value outside the enum.
    default:
        return 12;
    }
}

// Shapes begin at 2, which GetShapeLetter turns into "b", so letter "a" is not the first shape
// offered.
int NailCategoryExtensions::GetStartIndex(NailCategory category) { return category == NailCategory::Shape ? 2 : 1; }

std::vector<int> NailCategoryExtensions::GetSortArray(NailCategory) { return {}; }

Quorvane::GridInfo NailCategoryExtensions::GetGridInfo(NailCategory category)
{
    Quorvane::GridInfo info;
    info.padding.left = 0;
    info.padding.right = 0;
    // Rings get 7 units more room at the top than the other categories.
    info.padding.top = category == NailCategory::Ring ? 32 : 25;
    info.padding.bottom = 25;
    info.cellSize = {150.0f, 150.0f};
    info.spacing = {0.0f, 15.0f};
    return info;
}

// Bracelets use "bracelets_" here although their description is "accessories", so this cannot be
// replaced by GetDesc. Shape and Sticker have no id and give an empty string.
std::string NailCategoryExtensions::GetNailId(NailCategory category, int index)
{
    switch (category) {
    case NailCategory::Polish:
        return "nailcolor_" + D3(index);
    case NailCategory::Pattern:
        return "pattern_" + D3(index);
    case NailCategory::Ring:
        return "ring_" + D3(index);
    case NailCategory::Bracelets:
        return "bracelets_" + D3(index);
    case NailCategory::Rhinestone:
        return "rhinestones_" + D3(index);
    default:
        return {};
    }
}

std::string NailCategoryExtensions::GetNailCategoryName(const std::string& categoryName)
{
    RegisterTables();
    // Expects the name column of the table, such as "Polish", and not the description "nailcolor".
    const std::optional<NailCategory> category = Engine::EnumNames<NailCategory>::Parse(categoryName);
    if (!category) {
        Engine::Debug::LogError("No nail category is named '" + categoryName + "'.");
        return {};
    }
    switch (*category) {
    case NailCategory::Shape:
    case NailCategory::Polish:
        return "nail";
    case NailCategory::Pattern:
        return "patterns";
    case NailCategory::Ring:
        return "rings";
    case NailCategory::Bracelets:
        return "bracelets";
    case NailCategory::Rhinestone:
        return "rhinestones";
    // A sticker ends here: a known name with no display word, so the result is empty but nothing
    // is logged, unlike an unknown name.
    default:
        return {};
    }
}

// 97 is the code of "a", so 1 gives "a", 2 gives "b" and 26 gives "z". Larger numbers run on into
// other characters, and from 160 the code passes 255, so Chr logs an error and gives an empty
// string.
std::string NailCategoryExtensions::GetShapeLetter(int textureIndex) { return Chr(textureIndex + 96); }

int NailCategoryExtensions::Asc(const std::string& character)
{
    if (character.size() != 1) {
        Engine::Debug::LogError("Character is not valid.");
        return 0;
    }
    // The cast keeps bytes above 127 positive where char is signed, so the result stays within 0
    // to 255, the range Chr accepts.
    return static_cast<unsigned char>(character[0]);
}

std::string NailCategoryExtensions::Chr(int code)
{
    if (code < 0 || code > 255) {
        Engine::Debug::LogError("ASCII Code is not valid.");
        return {};
    }
    // Built with a count, so code 0 gives a string of one zero character and not an empty one.
    return std::string(1, static_cast<char>(code));
}

} // namespace Game
