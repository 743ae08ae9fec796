// Writes the placeholder spa face textures until real art replaces them:
//   spa_art_tool <output folder>
// Under the folder, Role/girl_spa/common/textures/: the two pimple stamps (girl_pimple_001, a red
// bump; girl_pimple_002, a whitehead) and the six problems the spa steps remove, each drawn over the
// whole head texture on a clear ground: girl_cleanser_002 (grey grime around the cleanser points),
// girl_mask_004 (a dull cast over the face), girl_noseStrip_001 (blackheads on the nose),
// steam_001 (shiny pores on the forehead and cheeks), girl_pouch_001 (dark bags at the eye-bag
// points) and girl_concealer (dark spots at the concealer points). The spots are drawn at the
// spa data's own points, so a tool that reaches a point finds the problem it treats there. PNG
// with alpha, y up; x and y across a picture are the head's texture coordinates.

#include "app/tools/ArtCanvas.h"
#include "game/model/spa/SpaData.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;
using Game::SpaData;

constexpr int FaceSide = 128;
constexpr int StampSide = 32;
const fs::path Folder = "Role/girl_spa/common/textures";

// The colour inside a soft disc of radius r (in picture units) around one of the points, else
// clear; its alpha fades over the outer third.
Color32 NearPoints(float u, float v, std::span<const Engine::Vector2> points, float r, Color32 colour)
{
    for (Engine::Vector2 p : points) {
        const float d = std::hypot(u - p.x, v - p.y) / r;
        if (d < 1.0f) {
            const float fade = d < 0.66f ? 1.0f : (1.0f - d) * 3.0f;
            return {colour.r, colour.g, colour.b, static_cast<uint8_t>(static_cast<float>(colour.a) * fade)};
        }
    }
    return Clear;
}

// A painter over the head texture, given u and v in 0..1.
Painter Face(Color32 (*paint)(float u, float v))
{
    return [paint](float x, float y) { return paint(x / FaceSide, y / FaceSide); };
}

Color32 Grime(float u, float v) { return NearPoints(u, v, SpaData::CleanserPoints, 0.12f, {120, 110, 100, 150}); }

Color32 Dull(float u, float v)
{
    return InEllipse(u, v, 0.5f, 0.5f, 0.42f, 0.45f) ? Color32{170, 150, 120, 110} : Clear;
}

Color32 Blackheads(float u, float v)
{
    if (!InEllipse(u, v, 0.5f, 0.46f, 0.07f, 0.06f))
        return Clear;
    // A dot every few texels across the nose.
    const bool dot = std::fmod(u * FaceSide, 4.0f) < 1.5f && std::fmod(v * FaceSide, 4.0f) < 1.5f;
    return dot ? Color32{40, 30, 30, 230} : Clear;
}

Color32 Pores(float u, float v)
{
    const bool zone = InEllipse(u, v, 0.5f, 0.74f, 0.3f, 0.08f) || InEllipse(u, v, 0.28f, 0.44f, 0.1f, 0.08f) ||
                      InEllipse(u, v, 0.72f, 0.44f, 0.1f, 0.08f);
    return zone ? Color32{250, 170, 160, 120} : Clear;
}

Color32 EyeBags(float u, float v) { return NearPoints(u, v, SpaData::PouchPoints, 0.08f, {110, 80, 110, 190}); }

Color32 DarkSpots(float u, float v) { return NearPoints(u, v, SpaData::ConcealerPoints, 0.035f, {150, 90, 70, 220}); }

Color32 Bump(float x, float y)
{
    const float d = std::hypot(x - StampSide / 2.0f, y - StampSide / 2.0f) / (StampSide / 2.0f);
    if (d >= 1.0f)
        return Clear;
    return Shade({220, 70, 70, 255}, 1.2f - 0.4f * d);
}

Color32 Whitehead(float x, float y)
{
    const float d = std::hypot(x - StampSide / 2.0f, y - StampSide / 2.0f) / (StampSide / 2.0f);
    if (d >= 1.0f)
        return Clear;
    return d < 0.4f ? Color32{250, 245, 210, 255} : Color32{230, 120, 110, 255};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: spa_art_tool OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path root = fs::path(argv[1]) / Folder;
    Writer art("spa_art_tool");
    art.Png(root / "girl_pimple_001.png", StampSide, StampSide, Bump);
    art.Png(root / "girl_pimple_002.png", StampSide, StampSide, Whitehead);
    const struct {
        const char* name;
        Color32 (*paint)(float, float);
    } problems[] = {
        {"girl_cleanser_002", Grime}, {"girl_mask_004", Dull},     {"girl_noseStrip_001", Blackheads},
        {"steam_001", Pores},         {"girl_pouch_001", EyeBags}, {"girl_concealer", DarkSpots},
    };
    for (const auto& problem : problems)
        art.Png(root / (std::string(problem.name) + ".png"), FaceSide, FaceSide, Face(problem.paint));
    return art.Ok() ? 0 : 1;
}
