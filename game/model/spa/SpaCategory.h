#pragma once

// The spa's eight face-care steps (and the swab, the pimple step's second tool), with the tables
// keyed by a step: the shelf button's icon, the tool holder's template, the face texture of the
// problem the step removes and the paint layer that problem lies on.

#include <array>
#include <cstdint>
#include <string>

namespace Game {

enum class SpaCategory : int32_t {
    None = 0,
    Cleanser = 1,
    Mask = 2,
    Pimple = 3,
    Nosestrip = 4,
    Steam = 5,
    Pouch = 6,
    Concealer = 7,
    Perfume = 8,
    PimpleSwab = 20,
};

class SpaCategoryExtensions {
public:
    // "null" outside Cleanser to Perfume.
    static std::string GetSpriteName_Normal(SpaCategory category);
    // Empty outside Cleanser to Perfume.
    static std::string GetPlantName(SpaCategory category);
    // The problem's face texture; empty for the pimples (painted spot by spot), the perfume and
    // anything outside the table.
    static std::string GetMaskName(SpaCategory category);
    // The step value plus 300.
    static int GetPaintLayer(SpaCategory category) { return static_cast<int>(category) + 300; }
    // The step after this one; None after Perfume and for anything outside Cleanser to Concealer.
    static SpaCategory GetNext(SpaCategory category);
};

// The eight steps, Cleanser to Perfume, in value order.
std::array<SpaCategory, 8> SpaSteps();

} // namespace Game
