// Writes the placeholder make-up and hair salon icons until real art replaces them:
//   makeup_art_tool <output folder>
// into two folders below it, one a bundle: "makeup_hair_art" holds the boy's hair colour icons
// ("Sprite/hair/color_001"), whose file names repeat the girl's ("Sprite/girl_color/color_001")
// and so cannot share a bundle with them, "makeup_art" everything else.
// Walks the make-up catalogue itself, so every path it names is written: the category icons (a
// rounded tile of the category's colour with a white dot), every item icon (the kind's shape on a
// pale disc, in its category's colour lighter or darker by item, with the item's number below),
// the hat icons' colour materials, and the colour panel's icons for every hair style: the girl's
// as a material of the hair colour ("sprite/girl_haircolor/girl_hair_<style>_mat_001_color_<colour
// + 1>"), the boy's as a sprite ("sprite/boy_haircolor/hair_color_<style>_<colour + 1>"). Pictures
// are PNG, y up, 32 x 32 for the category tiles and 96 x 96 for the items; materials are UI
// materials carrying only a colour.

#include "app/tools/ArtCanvas.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/HairColorData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;
using C = Quorvane::WeppMakeupCategory;

constexpr int Side = 32;
// The item icons fill most of the 120-unit icon slot of an item button or a gift, shown at their
// own size.
constexpr int ItemSide = 96;

std::string D3(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", n);
    return buffer;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

// The colour of hue `degrees` at the given saturation and full value.
Color32 Hue(float degrees, float saturation = 0.6f)
{
    auto channel = [degrees, saturation](float n) {
        const float k = std::fmod(n + degrees / 60.0f, 6.0f);
        return Byte(1.0f - saturation * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 255};
}

// Each category its own hue, spread around the wheel.
Color32 CategoryColour(C category) { return Hue(static_cast<float>(static_cast<int>(category)) * 47.0f); }

Painter Tile(Color32 colour)
{
    return [colour](float x, float y) {
        if (!InEllipse(x, y, Side / 2.0f, Side / 2.0f, Side / 2.0f - 1.0f, Side / 2.0f - 1.0f))
            return Clear;
        return InEllipse(x, y, Side / 2.0f, Side / 2.0f, 5, 5) ? Color32{255, 255, 255, 255} : colour;
    };
}

// An item's icon, ItemSide wide: a pale disc with the kind's shape in the item's colour (a
// lipstick, a round pan of shadow or blush, else a blob of the colour) and the item's number small
// below it, so that choices read apart.
Painter ItemIcon(C category, Color32 colour, int number)
{
    const std::string text = number >= 0 ? std::to_string(number) : std::string();
    return [category, colour, text](float x, float y) -> Color32 {
        const float half = ItemSide / 2.0f;
        if (!InEllipse(x, y, half, half, half - 1.0f, half - 1.0f))
            return Clear;
        if (!text.empty() && OnNumber(x, y - 10.0f, text, 2.0f, ItemSide, 14))
            return Shade(colour, 0.6f);
        switch (category) {
        case C::Lipstick: {
            // The case, then the bullet with its slanted tip.
            if (InBox(x, y, 36, 28, 60, 50))
                return {70, 60, 70, 255};
            if (InBox(x, y, 40, 50, 56, 78) && y <= 78 - (x - 40) * 0.6f)
                return colour;
            break;
        }
        case C::Eyeshadow:
        case C::Cheek:
            if (InEllipse(x, y, half, 54, 24, 24))
                return InEllipse(x, y, half, 54, 20, 20) ? colour : Color32{200, 200, 205, 255};
            break;
        default:
            if (InEllipse(x, y, half, 54, 24, 22))
                return colour;
            break;
        }
        return {255, 250, 252, 235};
    };
}

// The last number in an id or path ("girls_hairs_012" gives 12, "color_007_boy" 7); -1 without one.
int LastNumber(const std::string& text)
{
    const size_t end = text.find_last_of("0123456789");
    if (end == std::string::npos)
        return -1;
    const size_t start = text.find_last_not_of("0123456789", end);
    return std::stoi(text.substr(start == std::string::npos ? 0 : start + 1, end - start));
}

bool WriteMaterial(const fs::path& file, Color32 colour)
{
    const nlohmann::json material = {
        {"shader", "UI/Default"},
        {"colors", {{"_Color", {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f}}}}};
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file);
    out << material.dump(2) << '\n';
    if (!out) {
        std::fprintf(stderr, "makeup_art_tool: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// The colour a hair colour entry stands for: its hue, or a natural brown for the entry that
// keeps the hair's own colour.
Color32 HairColour(const Game::HairPaintingData& entry)
{
    return entry.replaceHue ? Hue(entry.hue, 0.7f) : Color32{120, 80, 50, 255};
}

} // namespace

// The file of a resource path: its bundle's folder, the path, the extension.
fs::path FileOf(const fs::path& root, const std::string& path, const char* extension)
{
    const char* bundle = path.starts_with("Sprite/hair/") ? "makeup_hair_art" : "makeup_art";
    return root / bundle / (path + extension);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeup_art_tool OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    Writer art("makeup_art_tool");
    bool ok = true;
    Game::GameMakeupData data;
    const Game::HairColorData& colours = Game::HairColorData::Instance();

    for (const auto& category : data.GetCategoryList())
        art.Png(FileOf(root, category->m_IconNormalPath, ".png"), Side, Side, Tile(CategoryColour(category->Category)));
    // The category buttons' backgrounds, found by name: the chosen one in a strong pink.
    art.Png(root / "makeup_art/btn_item_focus.png", Side, Side, Tile(Color32(255, 140, 190, 255)));
    art.Png(root / "makeup_art/btn_item_normal.png", Side, Side, Tile(Color32(252, 228, 240, 255)));
    for (int value = 0; value <= static_cast<int>(C::GirlEarring); ++value) {
        const auto category = static_cast<C>(value);
        if (const auto panel = Game::GameMakeupData::GetHairColorDataByGender(category))
            art.Png(FileOf(root, panel->m_IconNormalPath, ".png"), Side, Side, Tile(CategoryColour(C::Hair)));
        const Quorvane::WeppMakeupItemList* items = data.GetItemList(category);
        if (!items)
            continue;
        const bool hairColour = category == C::GirlHairColor || category == C::BoyHairColor ||
                                category == C::BoyBeardColor || category == C::BoyMoustacheColor;
        for (const auto& item : *items) {
            const std::vector<std::string>& icons = item->m_IconPaths;
            if (icons.empty())
                continue;
            Color32 colour =
                Shade(CategoryColour(item->Category), 0.7f + 0.05f * static_cast<float>(item->m_Index % 8));
            if (hairColour)
                if (const auto* entry = colours.FindEntry(category == C::GirlHairColor ? colours.GirlPaintingDatas()
                                                                                       : colours.BoyPaintingDatas(),
                                                          item->m_Index))
                    colour = HairColour(*entry);
            art.Png(FileOf(root, icons.front(), ".png"), ItemSide, ItemSide,
                    ItemIcon(category, colour, LastNumber(icons.front())));
            // A second icon path names the icon's material: a colour of its own per number.
            if (icons.size() > 1)
                ok = WriteMaterial(FileOf(root, icons[1], ".mat"),
                                   Hue(static_cast<float>(LastNumber(icons[1])) * 90.0f)) &&
                     ok;
        }
    }

    // The colour panel's icons for every hair style of the catalogue, numbered as the style's id.
    for (const auto& style : *data.GetItemList(C::Hair))
        for (const auto& entry : colours.GirlPaintingDatas())
            ok = WriteMaterial(FileOf(root,
                                      "sprite/girl_haircolor/girl_hair_" + D3(LastNumber(style->m_id)) +
                                          "_mat_001_color_" + D3(entry.index + 1),
                                      ".mat"),
                               HairColour(entry)) &&
                 ok;
    for (const auto& style : *data.GetItemList(C::Hair_Boy))
        for (const auto& entry : colours.BoyPaintingDatas())
            art.Png(FileOf(root,
                           "sprite/boy_haircolor/hair_color_" + D3(LastNumber(style->m_id)) + "_" + D3(entry.index + 1),
                           ".png"),
                    ItemSide, ItemSide, ItemIcon(C::BoyHairColor, HairColour(entry), LastNumber(style->m_id)));
    return art.Ok() && ok ? 0 : 1;
}
