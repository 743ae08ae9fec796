// Writes the placeholder nail salon textures until real art replaces them:
//   nail_art_tool <output folder>
// Under the folder: nail/nailcolor/nailcolor_000 (the bare nail, a pale pink) and nailcolor_001 to
// nailcolor_024 (polish colours around the colour wheel, glossier towards the tip); nail/pattern/
// pattern_001 to pattern_016 (stripes, dots, checks and hearts in turn, in a colour each, on a clear
// ground); nail/rhinestones/rhinestones_001 to rhinestones_012 (a few sparkling stones on a clear
// ground); brush/nail_brush (a white disc with a soft edge, the painting brush); the tab and item
// icons under UI/, with UI/nail_category/bg_normal and bg_focus, the backgrounds of a tab and of
// the chosen tab, and state_finger and state_hand, the state button's faces (one finger: choose a
// nail; a whole hand: back to the hand). All PNG with alpha, y up, small: they stand in for the
// look, not the detail.

#include "app/tools/ArtCanvas.h"
#include "game/model/salons/NailCategory.h"
#include "game/model/salons/NailItemData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;
using Game::NailCategory;
using Game::NailCategoryExtensions;

constexpr int Side = 32;
constexpr int IconSide = 64;
constexpr Color32 White{255, 255, 255, 255};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

// A saturated colour at `turn` (0..1) around the wheel.
Color32 Wheel(float turn)
{
    auto channel = [turn](float offset) {
        const float t = std::fmod(turn + offset, 1.0f) * 6.0f;
        return Byte(std::clamp(std::fabs(t - 3.0f) - 1.0f, 0.0f, 1.0f) * 0.75f + 0.2f);
    };
    return {channel(0.0f), channel(2.0f / 3.0f), channel(1.0f / 3.0f), 255};
}

std::string D3(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", n);
    return buffer;
}

// The polish colour of a texture index from 1: around the wheel in 24 steps.
Color32 PolishColour(int n) { return Wheel(static_cast<float>(n - 1) / 24.0f); }

Painter Polish(Color32 colour)
{
    return [colour](float, float y) { return Shade(colour, 0.85f + 0.3f * y / Side); };
}

Painter Pattern(int n)
{
    const Color32 ink = Wheel(static_cast<float>(n) * 0.37f);
    return [n, ink](float x, float y) {
        bool on = false;
        switch ((n - 1) % 4) {
        case 0: // stripes
            on = static_cast<int>((x + y) / 4.0f) % 2 == 0;
            break;
        case 1: // dots
            on = InEllipse(std::fmod(x, 8.0f), std::fmod(y, 8.0f), 4.0f, 4.0f, 2.2f, 2.2f);
            break;
        case 2: // checks
            on = (static_cast<int>(x / 8.0f) + static_cast<int>(y / 8.0f)) % 2 == 0;
            break;
        default: { // a heart
            const float dx = (x - 16.0f) / 10.0f, dy = (y - 14.0f) / 10.0f;
            const float a = dx * dx + dy * dy - 1.0f;
            on = a * a * a - dx * dx * dy * dy * dy < 0.0f;
            break;
        }
        }
        return on ? ink : Clear;
    };
}

Painter Stones(int n)
{
    const Color32 glint = Shade(Wheel(static_cast<float>(n) * 0.21f), 1.3f);
    return [n, glint](float x, float y) {
        for (int s = 0; s < 3; ++s) {
            const float cx = 8.0f + 8.0f * static_cast<float>(s), cy = 10.0f + 6.0f * static_cast<float>((s + n) % 3);
            if (InEllipse(x, y, cx, cy, 3.5f, 3.5f))
                return InEllipse(x, y, cx - 1.0f, cy + 1.0f, 1.2f, 1.2f) ? Color32{255, 255, 255, 255} : glint;
        }
        return Clear;
    };
}

// Each category its own tint, spread around the wheel and darkened so white reads on it.
Color32 Tint(NailCategory category) { return Shade(Wheel(static_cast<float>(category) * 0.29f + 0.9f), 0.8f); }

// Whether (x, y), in a picture of IconSide centred on the middle (u, v from -1 to 1), is on the
// category's pictogram.
bool OnPictogram(NailCategory category, float x, float y)
{
    const float u = (x - IconSide / 2.0f) / (IconSide / 2.0f), v = (y - IconSide / 2.0f) / (IconSide / 2.0f);
    switch (category) {
    case NailCategory::Shape: // a nail: a tall box with a round tip
        return InBox(u, v, -0.3f, -0.55f, 0.3f, 0.25f) || InEllipse(u, v, 0.0f, 0.25f, 0.3f, 0.35f);
    case NailCategory::Polish: // a bottle: body, neck and cap
        return InBox(u, v, -0.35f, -0.6f, 0.35f, 0.05f) || InBox(u, v, -0.12f, 0.05f, 0.12f, 0.6f);
    case NailCategory::Pattern: // stripes in a disc
        return InEllipse(u, v, 0, 0, 0.6f, 0.6f) && static_cast<int>(std::floor((u + v) * 3.0f)) % 2 == 0;
    case NailCategory::Ring: // a band
        return InEllipse(u, v, 0, 0, 0.55f, 0.55f) && !InEllipse(u, v, 0, 0, 0.35f, 0.35f);
    case NailCategory::Bracelets: // a row of beads
        return InEllipse(u, v, -0.4f, 0, 0.18f, 0.18f) || InEllipse(u, v, 0, 0, 0.18f, 0.18f) ||
               InEllipse(u, v, 0.4f, 0, 0.18f, 0.18f);
    case NailCategory::Sticker: // a four-pointed star
        return std::sqrt(std::fabs(u)) + std::sqrt(std::fabs(v)) < 0.85f;
    case NailCategory::Rhinestone: // a diamond
        return std::fabs(u) / 0.45f + std::fabs(v) / 0.6f < 1.0f;
    }
    return false;
}

Painter Tab(NailCategory category, bool selected)
{
    const Color32 tint = Tint(category);
    return [category, selected, tint](float x, float y) {
        const float middle = IconSide / 2.0f;
        if (!InEllipse(x, y, middle, middle, middle - 1.0f, middle - 1.0f))
            return Clear;
        const bool on = OnPictogram(category, x, y);
        if (selected)
            return on ? tint : White;
        return on ? White : tint;
    };
}

// A tab's background: a pale card, or for the chosen tab a bright pink one with a white rim.
Painter TabBackground(bool selected)
{
    return [selected](float x, float y) {
        constexpr float Rim = 5;
        const bool rim = x < Rim || y < Rim || x >= IconSide - Rim || y >= IconSide - Rim;
        if (selected)
            return rim ? White : Color32{255, 150, 200, 255};
        return Color32{246, 226, 244, 255};
    };
}

// The state button's face, as wide as the button: a white finger, or a white hand of five, with
// pink nails on an orange card.
constexpr int StateWidth = 85;
constexpr int StateHeight = 75;

Painter StateIcon(bool wholeHand)
{
    return [wholeHand](float x, float y) {
        constexpr Color32 Card{250, 190, 115, 255};
        constexpr Color32 Nail{255, 150, 200, 255};
        // A finger: a bar with a rounded tip whose nail shows near the top.
        auto finger = [x, y](float left, float right, float top) {
            const float middle = (left + right) / 2, half = (right - left) / 2;
            if (InEllipse(x, y, middle, top - half - 2, half * 0.6f, half))
                return 2;
            return InBox(x, y, left, 10, right, top - half) || InEllipse(x, y, middle, top - half, half, half) ? 1 : 0;
        };
        int part = 0;
        if (!wholeHand) {
            part = finger(36, 50, 66);
        } else {
            if (InBox(x, y, 22, 10, 58, 36))
                part = 1;
            const float lefts[] = {22, 31, 40, 49};
            const float tops[] = {56, 64, 66, 60};
            for (int i = 0; i < 4 && part == 0; ++i)
                part = finger(lefts[i], lefts[i] + 8, tops[i]);
            if (part == 0)
                part = InBox(x, y, 58, 18, 70, 30) || InEllipse(x, y, 70, 24, 6, 6) ? 1 : 0;
        }
        return part == 2 ? Nail : part == 1 ? White : Card;
    };
}

// A nail of the polish's colour, glossier towards the tip.
Painter PolishIcon(Color32 colour)
{
    return [colour](float x, float y) {
        const bool nail = InBox(x, y, 16, 6, 48, 40) || InEllipse(x, y, 32, 40, 16, 18);
        if (!nail)
            return Clear;
        return InEllipse(x, y, 26, 44, 4, 7) ? White : Shade(colour, 0.8f + 0.4f * y / IconSide);
    };
}

// A brush: a dark handle, a tip of the polish's colour.
Painter BrushTool(Color32 colour)
{
    return [colour](float x, float y) {
        if (InBox(x, y, 28, 30, 36, 60))
            return Color32{70, 60, 70, 255};
        if (InBox(x, y, 26, 22, 38, 30))
            return Color32{190, 190, 200, 255};
        if (InEllipse(x, y, 32, 14, 6, 10))
            return colour;
        return Clear;
    };
}

Color32 Brush(float x, float y)
{
    const float d = std::hypot(x - 32.0f, y - 32.0f) / 32.0f;
    return {255, 255, 255, Byte((1.0f - d) * 3.0f)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: nail_art_tool OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    Writer art("nail_art_tool");
    art.Png(root / "nail/nailcolor/nailcolor_000.png", Side, Side, Polish({250, 214, 204, 255}));
    for (int n = 1; n <= 24; ++n)
        art.Png(root / ("nail/nailcolor/nailcolor_" + D3(n) + ".png"), Side, Side, Polish(PolishColour(n)));
    for (int n = 1; n <= 16; ++n)
        art.Png(root / ("nail/pattern/pattern_" + D3(n) + ".png"), Side, Side, Pattern(n));
    for (int n = 1; n <= 12; ++n)
        art.Png(root / ("nail/rhinestones/rhinestones_" + D3(n) + ".png"), Side, Side, Stones(n));
    art.Png(root / "brush/nail_brush.png", 64, 64, Brush);
    art.Png(root / "UI/nail_category/bg_normal.png", IconSide, IconSide, TabBackground(false));
    art.Png(root / "UI/nail_category/bg_focus.png", IconSide, IconSide, TabBackground(true));
    art.Png(root / "UI/nail_category/state_finger.png", StateWidth, StateHeight, StateIcon(false));
    art.Png(root / "UI/nail_category/state_hand.png", StateWidth, StateHeight, StateIcon(true));

    for (int value = static_cast<int>(NailCategory::Shape); value <= static_cast<int>(NailCategory::Rhinestone);
         ++value) {
        const auto category = static_cast<NailCategory>(value);
        for (bool selected : {false, true})
            art.Png(root / (NailCategoryExtensions::GetCategorySpritePath(category, selected) + ".png"), IconSide,
                    IconSide, Tab(category, selected));
        const bool brushButton = NailCategoryExtensions::GetItemButtonTemplateName(category) ==
                                 NailCategoryExtensions::GetItemButtonTemplateName(NailCategory::Polish);
        for (int index = NailCategoryExtensions::GetStartIndex(category);
             index <= NailCategoryExtensions::GetCount(category); ++index) {
            const Game::NailItemData item(category, index, index);
            const Color32 colour = category == NailCategory::Polish ? PolishColour(index) : Tint(category);
            art.Png(root / (item.GetIconPath() + ".png"), IconSide, IconSide,
                    category == NailCategory::Polish ? PolishIcon(colour) : Swatch(colour, index, IconSide));
            if (brushButton)
                art.Png(root / (item.GetToolPath() + ".png"), IconSide, IconSide, BrushTool(colour));
        }
    }
    return art.Ok() ? 0 : 1;
}
