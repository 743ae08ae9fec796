// Writes the placeholder icons of the gym's and the kiss scene's action bubbles until real art
// replaces them:
//   gym_kiss_art_tool <output folder>
// Under the folder, UI/Practice/: "gym_dumbbell", "gym_hoop", "gym_bicycle", "gym_bodybuilding01"
// .. "gym_bodybuilding03", "kiss_air", "kiss_hand", "kiss_pillow", 130 x 130 PNG with alpha, each a
// simple coloured shape of its exercise or kiss.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

// Each picture made here is a square of this many pixels a side, and shape fractions are scaled by
// it, so 0.5 lands on pixel 65.
constexpr int Size = 130;
constexpr float S = static_cast<float>(Size);

// Shapes in units of the picture (0 to 1 both ways, y up).
struct Shape {
    enum Kind { Box, Ellipse, Ring } kind;
    // What the four numbers mean depends on the kind. A Box has left, bottom, right and top; an
    // Ellipse or Ring has the centre x and y, then the two radii.
    float a, b, c, d;
};

// The result is the union of the shapes in one colour, so their order does not matter and overlaps
// leave no seam.
Painter Draw(Color32 colour, std::vector<Shape> shapes)
{
    // The list is captured by value because the painter is called after Draw has returned and its
    // parameter is gone.
    return [colour, shapes](float x, float y) -> Color32 {
        for (const Shape& s : shapes) {
            bool inside = false;
            switch (s.kind) {
            case Shape::Box:
                inside = InBox(x, y, s.a * S, s.b * S, s.c * S, s.d * S);
                break;
            case Shape::Ellipse:
                inside = InEllipse(x, y, s.a * S, s.b * S, s.c * S, s.d * S);
                break;
            case Shape::Ring:
                // A ring is the outer ellipse less one whose radii are 8 pixels smaller. A bicycle
                // wheel of 0.19 has an outer radius of 24.7 pixels and an inner one of 16.7. The 8
                // is in pixels, not a fraction, so it does not scale with Size.
                inside = InEllipse(x, y, s.a * S, s.b * S, s.c * S, s.d * S) &&
                         !InEllipse(x, y, s.a * S, s.b * S, s.c * S - 8, s.d * S - 8);
                break;
            }
            if (inside)
                return colour;
        }
        return Clear;
    };
}

// A heart: two lobes and a point below them.
Painter Heart(Color32 colour, float cx, float cy, float r)
{
    // Pixels are moved to the heart's centre and divided by its size, then tested against the
    // curve (x² + y² - 1)³ = x²y³. At px 0 and py -1 both sides are 0, which is the lower tip; the
    // centre gives -1 and is filled.
    return [colour, cx, cy, r](float x, float y) -> Color32 {
        const float px = (x - cx * S) / (r * S);
        const float py = (y - cy * S) / (r * S);
        const float q = px * px + py * py - 1;
        return q * q * q - px * px * py * py * py <= 0 ? colour : Clear;
    };
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count exits with 2, apart from the 1 used when the writer reports a
    // failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: gym_kiss_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "Practice";
    Writer art("gym_kiss_art_tool");
    const Color32 blue{70, 140, 230, 255};
    const Color32 orange{245, 150, 50, 255};
    const Color32 green{80, 190, 110, 255};
    const Color32 pink{240, 90, 150, 255};
    art.Png(folder / "gym_dumbbell.png", Size, Size,
            Draw(blue, {{Shape::Box, 0.25f, 0.46f, 0.75f, 0.54f},
                        {Shape::Box, 0.14f, 0.3f, 0.26f, 0.7f},
                        {Shape::Box, 0.74f, 0.3f, 0.86f, 0.7f}}));
    art.Png(folder / "gym_hoop.png", Size, Size,
            Draw(orange, {{Shape::Ring, 0.5f, 0.5f, 0.4f, 0.16f}, {Shape::Ellipse, 0.5f, 0.78f, 0.09f, 0.09f}}));
    art.Png(folder / "gym_bicycle.png", Size, Size,
            Draw(green, {{Shape::Ring, 0.27f, 0.35f, 0.19f, 0.19f},
                         {Shape::Ring, 0.73f, 0.35f, 0.19f, 0.19f},
                         {Shape::Box, 0.27f, 0.52f, 0.73f, 0.58f}}));
    for (int i = 1; i <= 3; ++i) {
        // A figure with its arms at three heights.
        const float arms = 0.42f + 0.12f * static_cast<float>(i);
        // The arm bar starts at 0.54, 0.66 and 0.78 for i of 1, 2 and 3, and the blue is shaded by
        // 0.85, 1.0 and 1.15. The third bar crosses the head, which spans 0.7 to 0.9, and merges
        // with it.
        art.Png(folder / ("gym_bodybuilding0" + std::to_string(i) + ".png"), Size, Size,
                Draw(Shade(blue, 0.7f + 0.15f * static_cast<float>(i)), {{Shape::Ellipse, 0.5f, 0.8f, 0.1f, 0.1f},
                                                                         {Shape::Box, 0.42f, 0.3f, 0.58f, 0.68f},
                                                                         {Shape::Box, 0.16f, arms, 0.84f, arms + 0.07f},
                                                                         {Shape::Box, 0.42f, 0.08f, 0.48f, 0.3f},
                                                                         {Shape::Box, 0.52f, 0.08f, 0.58f, 0.3f}}));
    }
    art.Png(folder / "kiss_air.png", Size, Size, Heart(pink, 0.5f, 0.5f, 0.36f));
    // The palm is an ellipse and the four boxes are fingers; each box starts inside the palm's
    // height so that they join.
    art.Png(folder / "kiss_hand.png", Size, Size,
            Draw(Shade(pink, 0.85f), {{Shape::Ellipse, 0.5f, 0.42f, 0.26f, 0.3f},
                                      {Shape::Box, 0.3f, 0.5f, 0.38f, 0.86f},
                                      {Shape::Box, 0.42f, 0.5f, 0.5f, 0.9f},
                                      {Shape::Box, 0.54f, 0.5f, 0.62f, 0.88f},
                                      {Shape::Box, 0.66f, 0.45f, 0.73f, 0.78f}}));
    art.Png(folder / "kiss_pillow.png", Size, Size,
            Draw(Shade(pink, 1.1f), {{Shape::Box, 0.18f, 0.3f, 0.82f, 0.7f},
                                     {Shape::Ellipse, 0.18f, 0.5f, 0.08f, 0.2f},
                                     {Shape::Ellipse, 0.82f, 0.5f, 0.08f, 0.2f}}));
    return art.Ok() ? 0 : 1;
}
