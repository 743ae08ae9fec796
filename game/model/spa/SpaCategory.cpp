/*
 * Looks up the sprite, plant and mask names of a spa step in one constant table and gives the
 * order of the steps. The three name getters go through NamesOf, which turns a step into its table
 * row or null, and each getter supplies its own fallback for null. The enumeration values, the row
 * order and the literal bounds depend on one another and must change together.
 */
#include "game/model/spa/SpaCategory.h"

namespace Game {
namespace {

struct StepNames {
    const char* sprite;
    const char* plant;
    const char* mask;
};

// Indexed by step value - 1.
constexpr std::array<StepNames, 8> Names{{
    {"spa_category/spa_cleanser", "spa_plant/cleaner", "Role/girl_spa/common/textures/girl_cleanser_002"},
    {"spa_category/spa_mask", "spa_plant/mask", "Role/girl_spa/common/textures/girl_mask_004"},
    {"spa_category/spa_pimple", "spa_plant/pimple", ""},
    {"spa_category/spa_nosestrip", "spa_plant/nosestrip", "Role/girl_spa/common/textures/girl_noseStrip_001"},
    {"spa_category/spa_steam", "spa_plant/steam", "Role/girl_spa/common/textures/steam_001"},
    {"spa_category/spa_pouch", "spa_plant/pouch", "Role/girl_spa/common/textures/girl_pouch_001"},
    {"spa_category/spa_concealer", "spa_plant/concealer", "Role/girl_spa/common/textures/girl_concealer"},
    {"spa_category/spa_perfume", "spa_plant/perfume", ""},
}};

// Pouch (6) gives row 5; None (0) and PimpleSwab (20) fall outside the range and give null, so
// callers must test the result.
const StepNames* NamesOf(SpaCategory category)
{
    const int value = static_cast<int>(category);
    return value >= 1 && value <= 8 ? &Names[static_cast<size_t>(value - 1)] : nullptr;
}

} // namespace

std::string SpaCategoryExtensions::GetSpriteName_Normal(SpaCategory category)
{
    const StepNames* names = NamesOf(category);
    return names ? names->sprite : "null";
}

std::string SpaCategoryExtensions::GetPlantName(SpaCategory category)
{
    const StepNames* names = NamesOf(category);
    return names ? names->plant : "";
}

// An empty result does not prove the step unknown: Pimple and Perfume have rows whose mask is
// empty.
std::string SpaCategoryExtensions::GetMaskName(SpaCategory category)
{
    const StepNames* names = NamesOf(category);
    return names ? names->mask : "";
}

SpaCategory SpaCategoryExtensions::GetNext(SpaCategory category)
{
    const int value = static_cast<int>(category);
    // The bound is 7 because Perfume (8) has no successor: Concealer gives 8, while 8 itself must
    // give None rather than an unnamed 9.
    return value >= 1 && value <= 7 ? static_cast<SpaCategory>(value + 1) : SpaCategory::None;
}

std::array<SpaCategory, 8> SpaSteps()
{
    return {SpaCategory::Cleanser, SpaCategory::Mask,  SpaCategory::Pimple,    SpaCategory::Nosestrip,
            SpaCategory::Steam,    SpaCategory::Pouch, SpaCategory::Concealer, SpaCategory::Perfume};
}

} // namespace Game
