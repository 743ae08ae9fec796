/*
 * Builds the make-up catalogue and answers questions about its categories. The constructor fills
 * the category list with icons, paint layers and brush data, while the much larger item table
 * waits for the first GetItemList call. Items carry an index that mostly starts at 0, and their
 * asset names are made from that index plus an offset, usually 1. The remaining methods map a
 * category to layout numbers, names, ids or a yes or no without touching the stored lists. Several
 * of them compare enum values as numbers, so the order of the categories matters.
 */
#include "game/model/salons/GameMakeupData.h"

#include "engine/core/Debug.h"
#include "game/model/salons/HairColorData.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace Game {
namespace {

using Category = Quorvane::WeppMakeupCategory;
using Quorvane::WeppMakeupItemData;
using Quorvane::WeppMakeupItemList;
using Quorvane::WeppMakeupPaintLayer;

// A path or id with its numbers put in by a printf pattern ("%03d").
template <class... Numbers> std::string Format(const char* pattern, Numbers... numbers)
{
    // A result of 160 characters or more is cut to 159, and it is terminated either way. The
    // arguments must fit the pattern, which here means an int for each %d: "girl_cheek_%03d" with
    // 7 gives "girl_cheek_007".
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, numbers...);
    return buffer;
}

bool OneOf(Category category, std::initializer_list<Category> set)
{
    return std::find(set.begin(), set.end(), category) != set.end();
}

// A new item is made on each call, so lists never share items even when they are built from the
// same source.
std::shared_ptr<WeppMakeupItemData> Item(Category category, int index, std::vector<std::string> icons,
                                         std::string texture, std::string id)
{
    auto item = std::make_shared<WeppMakeupItemData>();
    item->m_Index = index;
    item->Category = category;
    item->m_IconPaths = std::move(icons);
    item->m_TexturePath = std::move(texture);
    item->m_id = std::move(id);
    return item;
}

// A run of items numbered from 0; the patterns take the number plus `offset`. A null texture
// pattern leaves the texture empty.
void AddIndexes(WeppMakeupItemList& list, Category category, std::initializer_list<int> indexes, int offset,
                const char* icon, const char* texture, const char* id)
{
    // The numbers may have gaps. With offset 1, index 6 gives 007 and a following index 8 gives
    // 009.
    for (int index : indexes) {
        // The offset goes into the names alone; the item keeps the plain index. Index 0 with
        // offset 1 is item 0 with assets named 001.
        const int n = index + offset;
        list.push_back(Item(category, index, {Format(icon, n)}, texture ? Format(texture, n) : std::string(),
                            id ? Format(id, n) : std::string()));
    }
}

// Appends to whatever the list holds, so several runs can follow one another in one list, each
// counting from 0 again. A count of 0 adds nothing.
void AddRun(WeppMakeupItemList& list, Category category, int count, int offset, const char* icon, const char* texture,
            const char* id)
{
    for (int index = 0; index < count; ++index)
        AddIndexes(list, category, {index}, offset, icon, texture, id);
}

// One item per entry of a hair colour list, numbered by the entry's colour number.
WeppMakeupItemList ColourItems(Category category, const std::vector<HairPaintingData>& entries, bool boy)
{
    WeppMakeupItemList list;
    for (const HairPaintingData& entry : entries) {
        // The colour's own number, not its place in the list, becomes the item's index.
        const int n = entry.index;
        // Boys share the plain hair icons except for colour 7, which has an icon of its own: 3
        // gives "Sprite/hair/color_003" and 7 gives "Sprite/hair/color_007_boy". Girls' icons come
        // from another folder.
        std::string icon = boy ? Format(n == 7 ? "Sprite/hair/color_%03d_boy" : "Sprite/hair/color_%03d", n)
                               : Format("Sprite/girl_color/color_%03d", n);
        list.push_back(Item(category, n, {std::move(icon)}, {}, Format(boy ? "color_%03d_boy" : "color_%03d_girl", n)));
    }
    return list;
}

} // namespace

// Builds the category list from one table of rows. The order of the rows is the order in which
// GetCategoryList hands the categories out.
GameMakeupData::GameMakeupData()
{
    struct Row {
        Category category;
        const char* icon;
        const char* maskTag; // null: not painted
        int layerId;
        WeppMakeupPaintLayer layer;
    };
    // The mask tag has three forms. Null gives the category no paint data, an empty text gives
    // paint data without a mask, and any other text names the mask texture.
    const Row rows[] = {
        {Category::Eyeshadow, "Sprite/Category/icon_eyeshadows_girls", "Eyeshadow", 0,
         WeppMakeupPaintLayer::Head_Layer2},
        {Category::Eyeline, "Sprite/Category/icon_eye liners_girls", "girl_eyeline", 1,
         WeppMakeupPaintLayer::Head_Layer2},
        {Category::Lipstick, "Sprite/Category/icon_lipsticks_girls", "lipstick", 0, WeppMakeupPaintLayer::Head_Layer1},
        {Category::Cheek, "Sprite/Category/icon_blushes_girls", "cheek", 0, WeppMakeupPaintLayer::Head},
        {Category::Hair, "Sprite/Category/icon_hair", nullptr, 0, WeppMakeupPaintLayer::Head},
        {Category::Painting, "Sprite/Category/icon_tattoos", "", 1, WeppMakeupPaintLayer::Head},
        {Category::GirlHairColor, "Sprite/Category/icon_color", nullptr, 0, WeppMakeupPaintLayer::Head},
        {Category::Accessories, "Sprite/UI/icon_Accessories", nullptr, 0, WeppMakeupPaintLayer::Head},
        {Category::Hair_Boy, "Sprite/Category/icon_hair", nullptr, 0, WeppMakeupPaintLayer::Head},
        {Category::Beards, "Sprite/Category/icon_beards_boys", nullptr, 0, WeppMakeupPaintLayer::Head},
        {Category::Moustache, "Sprite/Category/icon_moustache_boys", nullptr, 0, WeppMakeupPaintLayer::Head},
        {Category::Painting_Boy, "Sprite/Category/icon_tattoos_boys", "", 1, WeppMakeupPaintLayer::Head_Layer1},
    };
    for (const Row& row : rows) {
        auto data = std::make_shared<Quorvane::WeppMakeupCategoryData>();
        data->Category = row.category;
        data->m_IconNormalPath = row.icon;
        data->m_ItemPrefabsPath = "prefabs/Makeup_Item";
        data->PaintLayer = row.layer;
        // The boy's tattoos take the brush of the girl's face painting.
        const Category brush = row.category == Category::Painting_Boy ? Category::Painting : row.category;
        // The test is for null, so the empty tags of the two painting categories pass it. Tattoos
        // get a 40 by 40 brush this way; asking with their own category would give 32 by 32.
        if (row.maskTag)
            data->PaintData = CreatePaintData_PaintTexture(row.maskTag, GetPaintSize(brush), row.layerId, false, true);
        m_CategoryList.push_back(std::move(data));
    }
}

// The caller gets its own vector and may reorder it, but the entries still point to the
// catalogue's category objects.
std::vector<GameMakeupData::CategoryPtr> GameMakeupData::GetCategoryList() { return m_CategoryList; }

// Returns null for a category without a row in the constructor. Eyebrow and Eyelash, for example,
// have items in the table but no category data, so the result must be checked.
GameMakeupData::CategoryPtr GameMakeupData::GetCategoryData(Category category)
{
    for (const auto& data : m_CategoryList)
        if (data && data->Category == category)
            return data;
    return nullptr;
}

// Null means that no list is stored under this category. GirlHat is such a case, since its items
// sit in the Accessories list. The pointer leads into the table itself and holds as long as that
// table does.
const WeppMakeupItemList* GameMakeupData::GetItemList(Category category)
{
    if (!m_ItemDatas)
        BuildItemTable();
    auto it = m_ItemDatas->find(category);
    return it == m_ItemDatas->end() ? nullptr : &it->second;
}

void GameMakeupData::BuildItemTable()
{
    // Starting from a new map matters because the runs append: filling an existing table again
    // would double its items.
    m_ItemDatas = std::make_unique<std::map<Category, WeppMakeupItemList>>();
    auto& table = *m_ItemDatas;
    // Here the list's key and the category of its items are the same. Where they differ, as with
    // the accessories, AddRun is called directly.
    auto add = [&table](Category key, int count, int offset, const char* icon, const char* texture, const char* id) {
        AddRun(table[key], key, count, offset, icon, texture, id);
    };
    // Icon and texture names pad their numbers differently, so each pattern must follow its own
    // files. Item 0 has the icon "cheek_01" and the texture "girl_cheek_001"; item 9 has
    // "cheek_10" and "girl_cheek_010".
    add(Category::Cheek, 10, 1, "Sprite/cheek/cheek_%02d", "Role/girl_cheek/common/textures/girl_cheek_%03d",
        "girl_cheek_%03d");
    add(Category::Lipstick, 20, 1, "Sprite/lipstick/lipstick%02d",
        "Role/girl_lipstick/common/textures/girl_lipstick_%03d", "girl_lipstick_%03d");
    add(Category::Painting, 10, 1, "Sprite/girl_paiting/painting_%03d",
        "Role/girl_painting/common/textures/girl_painting_%03d", "girl_painting_%03d");
    add(Category::Eyebrow, 16, 1, "Sprite/eyebrow/eyebrow_%03d", "Role/girl_eyebrow/common/textures/girl_eyebrow_%03d",
        "girl_eyebrow_%03d");
    add(Category::Eyecolor, 8, 1, "Sprite/eyecolor/coloreye_%03d", "Role/girl_eye/common/textures/girl_eye_%03d",
        "girl_eye_%03d");
    add(Category::Eyelash, 12, 1, "Sprite/eyelash/eyelash%02d", "Role/girl_eyelash/common/textures/girl_eyelash_%03d",
        "girl_eyelash_%03d");
    add(Category::Eyeline, 10, 1, "Sprite/girl_eyeline/eyeline_%03d",
        "Role/girl_eyeline/common/textures/girl_eyeline_%03d", "girl_eyeline_%03d");
    add(Category::Eyeshadow, 10, 1, "Sprite/girl_eyeshadow/eyeshadow_%03d",
        "Role/girl_eyeshadow/common/textures/girl_eyeshadow_%03d", "girl_eyeshadow_%03d");
    std::stable_sort(table[Category::Eyeshadow].begin(), table[Category::Eyeshadow].end(),
                     [](const auto& a, const auto& b) { return a->m_Index < b->m_Index; });
    // Offset 0 makes the girl's hair count its assets from 000, so the 23 styles run from 000 to
    // 022. They have no texture path.
    add(Category::Hair, 23, 0, "Sprite/girl_hair/girls_hairs_%03d", nullptr, "girls_hairs_%03d");

    // The girl's accessories: hats, glasses, necklaces and earrings, each run with its own category.
    auto& accessories = table[Category::Accessories];
    // The index starts at 0 again in each of the four runs, so an item in this list is identified
    // by category and index together. After the six hats, the entry at position 6 is the first
    // pair of glasses, again with index 0.
    AddRun(accessories, Category::GirlHat, 6, 1, "role/girl_hat/common/icons/girl_hat_%03d", nullptr, "girl_hat_%03d");
    AddRun(accessories, Category::Accessories, 8, 1, "role/girl_glasses/common/icons/girl_glasses_%03d", nullptr,
           "girl_glasses_%03d");
    AddRun(accessories, Category::GirlNecklace, 5, 1, "role/girl_necklace/common/icons/girl_necklace_%03d", nullptr,
           "girl_necklace_%03d");
    AddRun(accessories, Category::GirlEarring, 5, 1, "role/girl_earring/common/icons/girl_earring_%03d", nullptr,
           "girl_earring_%03d");

    add(Category::Beards, 8, 1, "Sprite/boys_beards/beards_%03d", nullptr, "beards_%03d");
    add(Category::Moustache, 8, 1, "Sprite/boys_moustache/boy_moustache_%03d", nullptr, "boy_moustache_%03d");
    // The icons are the same as for the girl's eye colours, but the textures and ids are the boy's
    // own.
    add(Category::Eyecolor_Boy, 8, 1, "Sprite/eyecolor/coloreye_%03d", "Role/boy_eye/common/textures/boy_eye_%03d",
        "boy_eye_%03d");
    // The boy's hair has no style 7.
    AddIndexes(table[Category::Hair_Boy], Category::Hair_Boy, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}, 1,
               "Sprite/boys_hairs/Hairs_%03d", nullptr, "boy_hair_%03d");
    add(Category::Painting_Boy, 8, 1, "Sprite/tattoo/tattoo_%03d", "Role/boy_tattoo/common/textures/boy_tattoo_%03d",
        "boy_tattoo_%03d");
    // The empty texture pattern formats to an empty path, which gives the same result as the null
    // used in other runs.
    add(Category::Accessories_Boy, 8, 1, "Sprite/boys_accessories/boy_accessory_%03d", "", "boy_accessory_%03d");
    add(Category::boy_eyebrow, 8, 1, "Sprite/boy_brow/boy_brow_%03d", "Role/boy_brow/common/textures/boy_brow_%03d",
        "boy_brow_%03d");

    // The colour items follow the lists of HairColorData, so their number is not fixed here.
    const HairColorData& colours = HairColorData::Instance();
    table[Category::GirlHairColor] = ColourItems(Category::GirlHairColor, colours.GirlPaintingDatas(), false);
    // Hair, beard and moustache use the same boy colours, but each category gets its own items,
    // marked with that category.
    for (Category key : {Category::BoyHairColor, Category::BoyBeardColor, Category::BoyMoustacheColor})
        table[key] = ColourItems(key, colours.BoyPaintingDatas(), true);

    // Seven hats in four colours each.
    auto& hats = table[Category::BoyHat];
    // Each run of four indexes is one hat. Index 13 is hat 13 / 4 + 1 = 4 in colour 13 % 4 + 1 =
    // 2, with the icons "boy_hat_004" and "girl_hat_004_mat_001_color_002". The first icon shows
    // the hat and the second the colour, so their order matters.
    for (int index = 0; index < 28; ++index) {
        const int hat = index / 4 + 1;
        hats.push_back(Item(Category::BoyHat, index,
                            {Format("Sprite/girl_hat/boy_hat_%03d", hat),
                             Format("Sprite/girl_hat/girl_hat_%03d_mat_001_color_%03d", hat, index % 4 + 1)},
                            {}, {}));
    }
    // Skin colours have neither texture nor id, so such an item is known by its category and
    // index. Both genders use the same six icons.
    add(Category::GirlSkinColor, 6, 1, "Sprite/skin/skincolor_%03d", nullptr, nullptr);
    add(Category::BoySkinColor, 6, 1, "Sprite/skin/skincolor_%03d", nullptr, nullptr);
}

// Only the two extra head layers have a property name here. For any other layer, Head included,
// the result is empty and the caller has to deal with that.
std::string GameMakeupData::GetMaterialProperty(WeppMakeupPaintLayer layer)
{
    if (layer == WeppMakeupPaintLayer::Head_Layer1)
        return "_LayerTex1";
    if (layer == WeppMakeupPaintLayer::Head_Layer2)
        return "_LayerTex2";
    return {};
}

// The brush is square, 40 for the listed categories and 32 for the rest. Painting_Boy is not
// listed, which is why the constructor asks with Painting instead.
Engine::Vector2 GameMakeupData::GetPaintSize(Category category) const
{
    const float size = OneOf(category, {Category::Eyelash, Category::Eyeshadow, Category::Lipgloss, Category::Lipstick,
                                        Category::Painting})
                           ? 40.0f
                           : 32.0f;
    return {size, size};
}

// Makes a new object on each call, so one category's brush settings can be changed without
// touching another's.
std::shared_ptr<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>
GameMakeupData::CreatePaintData_PaintTexture(const std::string& maskTag, Engine::Vector2 brushSize, int paintLayerId,
                                             bool blendColor, bool faceToCamera) const
{
    auto data = std::make_shared<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>();
    data->paintBrushPath = "brush/brush";
    // The tag "lipstick" becomes "Role/girl_basic/common/textures/lipstick_mask". An empty tag has
    // to stay an empty path, or it would turn into a path ending in a bare "_mask".
    data->paintMaskPath = maskTag.empty() ? std::string() : "Role/girl_basic/common/textures/" + maskTag + "_mask";
    data->BrushSize = brushSize;
    data->paintLayerId = paintLayerId;
    data->paintBlendColor = blendColor;
    data->faceToCameraWhenPaint = faceToCamera;
    return data;
}

// Despite the name, the choice is made by category: the four hair colour categories get data and
// any other gets null. The data is new on each call and is not added to the category list. For
// GirlHairColor it differs from the listed entry in icon and item prefab.
GameMakeupData::CategoryPtr GameMakeupData::GetHairColorDataByGender(Category category)
{
    if (!OneOf(category,
               {Category::GirlHairColor, Category::BoyHairColor, Category::BoyBeardColor, Category::BoyMoustacheColor}))
        return nullptr;
    auto data = std::make_shared<Quorvane::WeppMakeupCategoryData>();
    data->Category = category;
    data->m_IconNormalPath = "Sprite/Category/icon_hair";
    data->PaintLayer = WeppMakeupPaintLayer::Head;
    data->m_ItemPrefabsPath = "prefabs/HairColor";
    return data;
}

Quorvane::GridInfo GameMakeupData::GetGridInfo(Category category)
{
    Quorvane::GridInfo info;
    info.padding.top = 25;
    info.padding.bottom = 25;
    // With the spacing below, the step from one row to the next is 135 + 30 = 165 for beards, 125
    // + 24 = 149 for lipsticks and 125 + 30 = 155 for the others.
    info.cellSize = category == Category::Beards ? Engine::Vector2(168, 135) : Engine::Vector2(168, 125);
    info.spacing = category == Category::Lipstick ? Engine::Vector2(0, 24) : Engine::Vector2(0, 30);
    return info;
}

// The index plays no part, so all items of a category share one background. The groups do not
// overlap, so the order of the tests is free; categories in none of them get the default info.
MakeupItemBGInfo GameMakeupData::GetSelectBGinfo(Category category, int /*index*/)
{
    if (OneOf(category, {Category::Eyebrow, Category::Cheek, Category::boy_eyebrow}))
        return {160, 140, -2, 9};
    if (OneOf(category, {Category::Lipgloss, Category::Lipstick})) {
        MakeupItemBGInfo info(168, 80, 0, 4);
        // Lipgloss and lipstick are the only ones given a lock position of their own here.
        info.lockstatePostion = {0, 55};
        return info;
    }
    if (OneOf(category, {Category::Beards, Category::Painting, Category::Hair, Category::Painting_Boy,
                         Category::Hair_Boy, Category::Moustache}))
        return {147, 156, 0, 3.58f};
    if (OneOf(category, {Category::Accessories, Category::Accessories_Boy}))
        return {160, 150, -2, 4};
    return {};
}

// Works by exclusion: a category counts as painted unless it lies in the range below or in the
// list after it.
bool GameMakeupData::IsPaintingType(Category category)
{
    const int value = static_cast<int>(category);
    // Relies on the enum order. A category inserted between GirlHairColor and GirlEarring is
    // treated as not painted without being named here.
    if (value >= static_cast<int>(Category::GirlHairColor) && value <= static_cast<int>(Category::GirlEarring))
        return false;
    return !OneOf(category, {Category::Beards, Category::Accessories, Category::Hair, Category::Hair_Boy,
                             Category::Accessories_Boy, Category::Moustache, Category::girl_bracelet,
                             Category::girl_headdress, Category::boy_earring, Category::boy_necklace});
}

bool GameMakeupData::ShouldRecord(Category category)
{
    return category == Category::Painting || category == Category::Painting_Boy;
}

// Also works by exclusion, so a category missing from this list counts as the girl's.
// CheckGirlMakeUpItem does the opposite and names what it accepts.
bool GameMakeupData::IsGirlMakeupItem(Category category)
{
    return !OneOf(category, {Category::Beards, Category::Eyecolor_Boy, Category::Cheek_Boy, Category::Painting_Boy,
                             Category::Hair_Boy, Category::Accessories_Boy, Category::Moustache, Category::boy_earring,
                             Category::boy_necklace, Category::boy_eyebrow, Category::BoyHairColor, Category::BoyHat,
                             Category::BoySkinColor});
}

// Gives the name stem of the dress-up part that a category changes. Hair and hair colour share one
// stem, because a colour is a variant of the hair. An empty result means that there is no such
// part, and GetDressId relies on that.
std::string GameMakeupData::MakeupCategory2DressUpCategory(Category category)
{
    switch (category) {
    case Category::Beards:
        return "boy_beards";
    // Accessories stands for the glasses alone, just as in the item table, where hats, necklaces
    // and earrings carry their own categories.
    case Category::Accessories:
        return "girl_glasses";
    case Category::Hair:
    case Category::GirlHairColor:
        return "girl_hair";
    case Category::Hair_Boy:
    case Category::BoyHairColor:
        return "boy_hair";
    case Category::Accessories_Boy:
        return "boy_necklace";
    case Category::Moustache:
        return "boy_moustache";
    case Category::GirlHat:
        return "girl_hat";
    case Category::BoyHat:
        return "boy_hat";
    case Category::GirlNecklace:
        return "girl_necklace";
    case Category::GirlEarring:
        return "girl_earring";
    default:
        return {};
    }
}

bool GameMakeupData::MakeupRVCategory(Category category)
{
    return OneOf(category, {Category::Eyecolor, Category::Lipgloss, Category::Lipstick, Category::Painting,
                            Category::Beards, Category::Eyecolor_Boy, Category::Painting_Boy, Category::Accessories_Boy,
                            Category::GirlHairColor, Category::BoyHairColor});
}

std::string GameMakeupData::GetDressId(Category category, int index)
{
    const std::string prefix = MakeupCategory2DressUpCategory(category);
    // A category without a dress-up part gets an empty id instead of one made of a bare number.
    if (prefix.empty())
        return prefix;
    // The "{0}" is literal text that stays in the result as a place to fill in later.
    // GirlHairColor with index 3 gives "girl_hair_{0}_003".
    if (category == Category::GirlHairColor || category == Category::BoyHairColor)
        return prefix + "_{0}_" + Format("%03d", index);
    // For the boy's hats the index is counted from 1 here, unlike the indexes in the item table. 1
    // to 4 give hat 1, 5 gives hat 2 and 28 gives hat 7. Other categories use the index as it is,
    // so Beards with 5 gives "boy_beards_005".
    const int number = category == Category::BoyHat ? (index - 1) / 4 + 1 : index;
    return prefix + "_" + Format("%03d", number);
}

// These are the highest values with a case of their own in GetRandomCategory: 5 is Cheek for a
// girl and 2 is Moustache for a boy. A case added there needs this number changed too.
int GameMakeupData::GetRandomMaxCount(bool isGirl) { return isGirl ? 5 : 2; }

// Cases 3 to 5 do not look at isGirl, so a boy's value has to stay within 0 to 2 to give a boy's
// category. A value outside 0 to 5, negative ones included, falls back to Lipstick or
// Painting_Boy.
GameMakeupData::Category GameMakeupData::GetRandomCategory(int value, bool isGirl)
{
    switch (value) {
    case 0:
        return isGirl ? Category::Lipstick : Category::Hair_Boy;
    case 1:
        return isGirl ? Category::Painting : Category::Beards;
    case 2:
        return isGirl ? Category::Eyeshadow : Category::Moustache;
    case 3:
        return Category::Hair;
    case 4:
        return Category::Eyeline;
    case 5:
        return Category::Cheek;
    default:
        return isGirl ? Category::Lipstick : Category::Painting_Boy;
    }
}

std::string GameMakeupData::GetMakeUpCategoryName(const std::string& name)
{
    Category category = Category::None;
    bool found = false;
    // Turns the text back into a category by comparing it with the name of each enum value from 0
    // up to GirlEarring. Categories numbered after GirlEarring are not found, and the match must
    // be exact, including case.
    for (int value = 0; value <= static_cast<int>(Category::GirlEarring) && !found; ++value)
        if (Quorvane::ToString(static_cast<Category>(value)) == name) {
            category = static_cast<Category>(value);
            found = true;
        }
    // An unknown name is logged but does not stop the method: it goes on with None and ends in the
    // default, "lipsticks". Categories without a case of their own end there as well, so the
    // result alone does not show a failed lookup.
    if (!found)
        Engine::Debug::LogError("GameMakeupData->GetMakeUpCategoryName: [" + name + "] is no make-up category");
    switch (category) {
    case Category::Eyeline:
        return "eye liners";
    case Category::Eyeshadow:
        return "eyeshadows";
    case Category::Cheek:
        return "blushes";
    case Category::Painting:
        return "paintings";
    case Category::Beards:
        return "beards";
    case Category::Painting_Boy:
        return "tattoos";
    case Category::Hair_Boy:
        return "hair";
    case Category::Moustache:
        return "moustache";
    default:
        return "lipsticks";
    }
}

// Builds the id from the pattern alone, without looking into the item table. An index beyond the
// last item therefore still gives a well-formed id, and a category without a pattern gives an
// empty one.
std::string GameMakeupData::GetMakeupItemId(Category category, int index)
{
    const char* pattern = nullptr;
    // Most ids count from 1 while indexes count from 0, so Cheek with index 0 gives
    // "girl_cheek_001". The girl's hair and the hair colours undo this below because their index
    // already is the asset number.
    int n = index + 1;
    switch (category) {
    case Category::Eyebrow:
        pattern = "girl_eyebrow_%03d";
        break;
    case Category::Eyeline:
        pattern = "girl_eyeline_%03d";
        break;
    case Category::Eyeshadow:
        pattern = "girl_eyeshadow_%03d";
        break;
    case Category::Lipstick:
        pattern = "girl_lipstick_%03d";
        break;
    case Category::Cheek:
        pattern = "girl_cheek_%03d";
        break;
    case Category::Painting:
        pattern = "girl_painting_%03d";
        break;
    case Category::Beards:
        pattern = "boy_beards_%03d";
        break;
    case Category::Painting_Boy:
        pattern = "boy_tattoo_%03d";
        break;
    case Category::Hair_Boy:
        pattern = "boy_hairs_%03d";
        break;
    case Category::Moustache:
        pattern = "boy_moustache_%03d";
        break;
    case Category::Hair:
        pattern = "girl_hairs_%03d";
        n = index;
        break;
    // The index is the colour number itself, so 3 gives "color_003_girl", the same id that
    // ColourItems writes into the item.
    case Category::GirlHairColor:
        pattern = "color_%03d_girl";
        n = index;
        break;
    case Category::BoyHairColor:
        pattern = "color_%03d_boy";
        n = index;
        break;
    default:
        return {};
    }
    return Format(pattern, n);
}

// Accepts the enum range from Eyeline to Painting plus the girl's hair and hair colour. A category
// inserted into that range is accepted without being named here.
bool GameMakeupData::CheckGirlMakeUpItem(Category category)
{
    const int value = static_cast<int>(category);
    return (value >= static_cast<int>(Category::Eyeline) && value <= static_cast<int>(Category::Painting)) ||
           category == Category::Hair || category == Category::GirlHairColor;
}

// Names each category it accepts, so the enum order does not matter. Hats, skin colours and
// accessories of the boy are refused.
bool GameMakeupData::CheckBoyMakeUpItem(Category category)
{
    return OneOf(category, {Category::Beards, Category::Painting_Boy, Category::Hair_Boy, Category::Moustache,
                            Category::BoyHairColor, Category::BoyBeardColor, Category::BoyMoustacheColor});
}

// Compares with the two exact role ids and not with the ranges of RoleUtils. A role id of 50 is a
// girl for RoleUtils::IsGirl but gets false here for any category, and so does Cupid.
bool GameMakeupData::CheckAvaliableMakeupItemByRoleId(Category category, GameRoleID roleId)
{
    if (roleId == GameRoleID::Wepp)
        return CheckGirlMakeUpItem(category);
    if (roleId == GameRoleID::Mark)
        return CheckBoyMakeUpItem(category);
    return false;
}

} // namespace Game
