#pragma once

// The hair colour settings: colour entries for girls, boys and the cupid that drive the hair
// shader, the colour numbers that looks and dress ids store, and the recolouring of a renderer
// with an entry. One instance, made on first use.

#include "game/shell/RoleUtils.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Game {

struct HairPaintingData {
    bool replaceHue = true;
    float hue = 0;                                  // degrees, 0 to 359
    std::array<float, 3> saturationFix{0, 1, 0.1f}; // min, ratio, add
    std::array<float, 3> lightFix{2, 0.5f, 3};      // max, ratio, add
    int index = 0;                                  // the colour number looks and items use
};

class HairColorData {
public:
    static HairColorData& Instance();

    const std::vector<HairPaintingData>& GirlPaintingDatas() const { return girlaintingDatas; }
    const std::vector<HairPaintingData>& BoyPaintingDatas() const { return boyPaintDatas; }
    const std::vector<HairPaintingData>& CupidPaintingDatas() const { return cupidBlowDatas; }
    const std::vector<std::string> ParticleColors;

    // The colour numbers of the girls' list for Female and of the boys' otherwise, in list order.
    std::vector<int> GetHairIndexByHairColor(RoleGender gender) const;
    // The entry of that colour number in the gender's list, or null.
    const HairPaintingData* FindEntry(const std::vector<HairPaintingData>& list, int index) const;
    const void* GetPaintData(int /*textureIndex*/) const { return nullptr; }

    // Sets the hue, saturation and light values of every material of the renderer; nothing for a
    // null renderer or entry.
    static void SetOtherMaterial(Engine::Renderer* renderer, const HairPaintingData* entry);
    // The cupid's colour number from its worn ids: "cupid_hair_00N" gives N (0 when it does not
    // parse), "cupid_suit_007" gives 7, otherwise 1.
    static int GetHairColorID(const std::vector<std::string>& dressIds);

    // Lets random looks draw hair colours from this table.
    static void InstallHairColorSource();

private:
    HairColorData();

    std::vector<HairPaintingData> girlaintingDatas;
    std::vector<HairPaintingData> boyPaintDatas;
    std::vector<HairPaintingData> cupidBlowDatas;
};

} // namespace Game
