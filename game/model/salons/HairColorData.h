#pragma once

// The hair colour settings: colour entries for girls, boys and the cupid that drive the hair
// shader, the colour numbers that looks and dress ids store, and the recolouring of a renderer
// with an entry. One instance, made on first use.

#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/roles/RoleUtils.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
}
namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

struct HairPaintingData {
    bool replaceHue = true;
    float hue = 0;                                  // degrees, 0 to 359
    std::array<float, 3> saturationFix{0, 1, 0.1f}; // min, ratio, add
    std::array<float, 3> lightFix{2, 0.5f, 3};      // max, ratio, add
    int index = 0;                                  // the colour number looks and items use
};

class HairColorData : public IGameHairColor {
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

    // The character operations. Each stops quietly when the worn item, its first renderer or
    // the colour entry is missing; girls' or boys' entries by whether the current role of the
    // game's global data is a girl.
    // The worn brow ("brow") with the entry, and the worn hair ("_hair_") when it replaces the hue.
    void SetHairMaterial(Quorvane::WeppRoleEntity* entity, int index) override;
    // As SetHairMaterial, the hair first given back its configured material; for a boy the beard
    // and moustache are recoloured too.
    void SetHairMaterialInMakeUp(Quorvane::WeppRoleEntity* entity, int index) override;
    void SetBeardMaterial(Quorvane::WeppRoleEntity* entity, int index) override;
    void SetMoustacheMaterial(Quorvane::WeppRoleEntity* entity, int index) override;
    // The worn "cupid_eyebrow" with the cupid entry of the colour number of its worn ids.
    void SetCupidBlowMaterial(Quorvane::WeppRoleEntity* entity) const;

    // The texture form: every pixel of the renderer's main texture with its hue replaced (alpha
    // kept) in a new 32-bit texture of that size, which becomes the main texture.
    static void SetHairMaterial(Engine::Renderer* renderer, const HairPaintingData* entry);
    // "_Hue" from each material's "_Color" with the hue replaced, and the six shader values.
    static void SetCupidBrowMaterial(Engine::Renderer* renderer, const HairPaintingData* entry);

private:
    HairColorData();
    // The list of the global data's current role: girls' or boys'.
    const std::vector<HairPaintingData>& CurrentList() const;

    std::vector<HairPaintingData> girlaintingDatas;
    std::vector<HairPaintingData> boyPaintDatas;
    std::vector<HairPaintingData> cupidBlowDatas;
};

} // namespace Game
