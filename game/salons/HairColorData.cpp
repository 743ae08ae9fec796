/*
 * Keeps the hair colour tables and turns one entry into shader values on a renderer's materials. A
 * colour is named by its number, not by its position in a list: callers get the numbers from
 * GetHairIndexByHairColor or GetHairColorID, look the entry up with FindEntry and pass it to
 * SetOtherMaterial. The tables are filled once in the constructor and are only read afterwards.
 * InstallHairColorSource connects the role database to the same tables.
 */
#include "game/salons/HairColorData.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/shell/GameRoleDB.h"

#include <charconv>
#include <cmath>

namespace Game {
namespace {

// The arrays follow the shader order that SetOtherMaterial relies on: saturation is min, ratio,
// add; light is max, ratio, add.
HairPaintingData Entry(bool replaceHue, float hue, std::array<float, 3> saturation, std::array<float, 3> light,
                       int index)
{
    return {replaceHue, hue, saturation, light, index};
}

// The colour of a hue (0 to 1) at full saturation and value.
Engine::Color HueColor(float hue, float alpha)
{
    // Dropping the whole part wraps the hue, so 1 gives the same red as 0. The result is split
    // into six sectors, with f the position inside one.
    const float h = (hue - std::floor(hue)) * 6.0f;
    // The remainder matters for a tiny negative hue, whose wrapped value can round up to 1 and
    // give sector 6; it then becomes 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    switch (sector) {
    case 0:
        return {1, f, 0, alpha};
    case 1:
        return {1 - f, 1, 0, alpha};
    case 2:
        return {0, 1, f, alpha};
    case 3:
        return {0, 1 - f, 1, alpha};
    case 4:
        return {f, 0, 1, alpha};
    default:
        return {1, 0, 1 - f, alpha};
    }
}

} // namespace

HairColorData& HairColorData::Instance()
{
    static HairColorData data;
    return data;
}

// List order and colour number are independent: the second girls' entry has number 8. Reordering a
// list changes only the order in which numbers are returned, while changing a number alters what
// stored looks refer to. The same number may also have different settings in each list, as 7 does
// for girls, boys and the cupid.
HairColorData::HairColorData()
    : ParticleColors{"973D00", "CD2A06", "8A5500", "816131", "5B7F13", "166E1B", "0CD606",
                     "06D1B7", "065F76", "0250BC", "081ACF", "4603CF", "501BF4", "C90DE7",
                     "790759", "BF1038", "DD072E", "d9d636", "cac9de", "491800", "000000"},
      girlaintingDatas{
          Entry(false, 0, {1.1f, 1, 0.1f}, {2, 2, 3}, 1),
          Entry(true, 16, {1.17f, 0.3f, 0.44f}, {0.19f, 0.25f, 0.01f}, 8),
          Entry(true, 10, {1.27f, 0.82f, 0.11f}, {0.22f, 0.64f, 0.12f}, 2),
          Entry(true, 249, {1.805f, 0.27f, 0.05f}, {-0.26f, 0.31f, -0.11f}, 6),
          Entry(true, 328, {1.22f, 0.71f, 0.1f}, {1.2f, 0.72f, 0.27f}, 7),
          Entry(true, 31, {2, 0.5f, 0.05f}, {1.17f, 0.9f, 0.08f}, 5),
          Entry(true, 48, {1.28f, 0.13f, -0.05f}, {0, 0.76f, 0.18f}, 9),
          Entry(true, 281, {1.67f, 0.71f, 0.1f}, {2, 2, 3}, 3),
          Entry(true, 194, {1.1f, 1, 0.1f}, {2, 2, 2.83f}, 4),
      },
      boyPaintDatas{
          Entry(true, 50, {0, 0.45f, 0.1f}, {1.2f, 0.72f, 0.27f}, 7),
          Entry(false, 0, {1.1f, 1, 0.1f}, {2, 2, 3}, 1),
          Entry(true, 16, {1.17f, 0.3f, 0.44f}, {0.19f, 0.25f, 0.01f}, 8),
          Entry(true, 10, {1.27f, 0.82f, 0.11f}, {0.22f, 0.64f, 0.12f}, 2),
          Entry(true, 249, {1.805f, 0.4f, 0.05f}, {-0.26f, 0.23f, -0.1f}, 6),
          Entry(true, 31, {2, 0.5f, 0.05f}, {0.95f, 0.95f, 0.08f}, 5),
          Entry(true, 48, {1.28f, 0.13f, -0.05f}, {0, 0.76f, 0.18f}, 9),
          Entry(true, 281, {1.67f, 0.55f, 0.1f}, {2, 2, 3}, 3),
          Entry(true, 194, {1.1f, 0.6f, 0.1f}, {2, 2, 2.83f}, 4),
      },
      cupidBlowDatas{
          Entry(false, 0, {0.1f, 0.5f, 0.05f}, {0.9f, 0.5f, 0.5f}, 1),
          Entry(true, 36, {1.1f, 0.99f, 0.33f}, {0.06f, 0.75f, 0.38f}, 2),
          Entry(true, 36, {1.1f, 0.99f, 0.33f}, {0.06f, 0.75f, 0.38f}, 3),
          Entry(true, 31, {1.1f, 1.12f, 0.08f}, {0.17f, 0.78f, 0.15f}, 4),
          Entry(true, 31, {1.1f, 0.15f, 0.44f}, {2, 2, 3}, 5),
          Entry(true, 31, {1.1f, 0.12f, 0.68f}, {2, 2, 3}, 6),
          Entry(true, 31, {1.1f, 0.76f, 0.9f}, {2, 2, 3}, 7),
      }
{
}

std::vector<int> HairColorData::GetHairIndexByHairColor(RoleGender gender) const
{
    std::vector<int> indexes;
    for (const auto& entry : gender == RoleGender::Female ? girlaintingDatas : boyPaintDatas)
        indexes.push_back(entry.index);
    return indexes;
}

// The pointer refers into the list passed in, so it is valid only while that list lives unchanged.
// With the instance's own lists that holds for the rest of the run. If a number occurred twice,
// the first entry would win.
const HairPaintingData* HairColorData::FindEntry(const std::vector<HairPaintingData>& list, int index) const
{
    for (const auto& entry : list)
        if (entry.index == index)
            return &entry;
    return nullptr;
}

void HairColorData::SetOtherMaterial(Engine::Renderer* renderer, const HairPaintingData* entry)
{
    if (!renderer || !entry)
        return;
    // Hue 249 becomes about 0.694, which lies in sector 4 with f about 0.16, giving roughly (0.16,
    // 0, 1). Number 1 gets alpha 0; it is the one entry in each list that does not replace the
    // hue. The test goes by the number and not by replaceHue, so that pairing must be kept when
    // the tables change.
    const Engine::Color hue = HueColor(entry->hue / 359.0f, entry->index == 1 ? 0.0f : 1.0f);
    for (const auto& material : renderer->GetMaterials()) {
        if (!material)
            continue;
        material->SetColor("_Hue", hue);
        material->SetFloat("_SaturMin", entry->saturationFix[0]);
        material->SetFloat("_SaturRatio", entry->saturationFix[1]);
        material->SetFloat("_SaturAdd", entry->saturationFix[2]);
        material->SetFloat("_LightMax", entry->lightFix[0]);
        material->SetFloat("_LightRatio", entry->lightFix[1]);
        material->SetFloat("_LightAdd", entry->lightFix[2]);
    }
}

// The first id holding either mark decides, so the order of the ids matters when both a hair and
// the suit are worn.
int HairColorData::GetHairColorID(const std::vector<std::string>& dressIds)
{
    constexpr std::string_view hairMark = "cupid_hair_00";
    for (const auto& id : dressIds) {
        if (auto at = id.find(hairMark); at != std::string::npos) {
            const std::string_view rest = std::string_view(id).substr(at + hairMark.size());
            int number = 0;
            auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // The whole remainder must be a number: "cupid_hair_003" gives 3, while an empty
            // remainder or trailing text gives 0. That 0 is returned at once, without trying later
            // ids.
            return error == std::errc() && end == rest.data() + rest.size() ? number : 0;
        }
        if (id.find("cupid_suit_007") != std::string::npos)
            return 7;
    }
    return 1;
}

void HairColorData::InstallHairColorSource()
{
    // The function captures nothing and reaches the instance on each call, so installing it does
    // not build the tables yet.
    GameRoleDB::HairColorIndexSource = [](RoleGender gender) { return Instance().GetHairIndexByHairColor(gender); };
}

} // namespace Game
