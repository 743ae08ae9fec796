/*
 * Turns a hair colour number into material settings on what a character wears. A caller passes a
 * number, the number is looked up in the girls', boys' or cupid's entry list, and the entry's hue,
 * saturation and light values are written to the materials of the worn item whose id contains a
 * given word. One shared instance holds the lists, which are filled at construction and not
 * changed afterwards, so pointers to entries stay good. Girls' or boys' list is chosen by the
 * current role in the global data, not by the character passed in. A lookup that fails yields
 * null, and the setters then do nothing.
 */
#include "game/model/salons/HairColorData.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRoleDB.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppColor.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetHolders.h"
#include "studio/resources/WeppDressHolders.h"

#include <charconv>
#include <cmath>

namespace Game {
namespace {

// The two arrays have different meanings at position 0: for saturation it is a minimum, for light
// a maximum. Both then continue with ratio and add.
HairPaintingData Entry(bool replaceHue, float hue, std::array<float, 3> saturation, std::array<float, 3> light,
                       int index)
{
    return {replaceHue, hue, saturation, light, index};
}

// The colour of a hue (0 to 1) at full saturation and value.
Engine::Color HueColor(float hue, float alpha)
{
    // The hue circle is cut into six sectors, with f the position inside one. For hue 249, 249 /
    // 359 * 6 is about 4.16, so sector 4 with f about 0.16 gives {0.16, 0, 1}, a blue with a
    // little red. Taking off the floor first wraps 1.0 to 0, so hue 359 is the same red as hue 0.
    const float h = (hue - std::floor(hue)) * 6.0f;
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

// A character without a scene object counts as having no dress, so callers have a single null to
// test.
Quorvane::WeppRoleDress* DressOf(Quorvane::WeppRoleEntity* entity)
{
    return entity && entity->GetSceneObject() ? entity->Dress() : nullptr;
}

// The first worn item whose id contains the word, or null.
std::shared_ptr<Quorvane::WeppDressItemModelSet> WornItem(Quorvane::WeppRoleEntity* entity, std::string_view word)
{
    Quorvane::WeppRoleDress* dress = DressOf(entity);
    if (!dress)
        return nullptr;
    // Only the first matching id is tried, in the order the dress lists them. If its item turns
    // out null, later matches are not looked at.
    for (const auto& id : dress->GetAllDressIds())
        if (id.find(word) != std::string::npos)
            return dress->GetDressItem(id);
    return nullptr;
}

// Only the first renderer of an item is ever recoloured. The result can be null, so callers must
// test it.
Engine::Renderer* FirstRenderer(const std::shared_ptr<Quorvane::WeppDressItemModelSet>& item)
{
    return item && !item->ItemRenderers.empty() ? item->ItemRenderers.front().Get() : nullptr;
}

Engine::Renderer* WornRenderer(Quorvane::WeppRoleEntity* entity, std::string_view word)
{
    return FirstRenderer(WornItem(entity, word));
}

Engine::Color ReplaceHue(Engine::Color color, const HairPaintingData& entry)
{
    // The entry's hue runs from 0 to 359, and dividing by 359 brings it to the 0 to 1 range, the
    // same scale SetOtherMaterial uses for HueColor.
    return Quorvane::WeppColorBlend::ReplaceHue(
        color, entry.hue / 359.0f,
        Engine::Vector3(entry.saturationFix[0], entry.saturationFix[1], entry.saturationFix[2]),
        Engine::Vector3(entry.lightFix[0], entry.lightFix[1], entry.lightFix[2]));
}

// Writes the six numbers but not "_Hue", which the two callers work out differently and set
// themselves.
void SetShaderValues(Engine::Material& material, const HairPaintingData& entry)
{
    material.SetFloat("_SaturMin", entry.saturationFix[0]);
    material.SetFloat("_SaturRatio", entry.saturationFix[1]);
    material.SetFloat("_SaturAdd", entry.saturationFix[2]);
    material.SetFloat("_LightMax", entry.lightFix[0]);
    material.SetFloat("_LightRatio", entry.lightFix[1]);
    material.SetFloat("_LightAdd", entry.lightFix[2]);
}

// The hair item's configured material: its first model's first material path without the
// extension.
std::shared_ptr<Engine::Material> ConfiguredMaterial(const Quorvane::WeppDressItemModelSet& item)
{
    const Quorvane::WeppDressItemHolder* holder = item.ItemHolder();
    if (!holder || holder->modelHolders.empty() || !holder->modelHolders.front() ||
        holder->modelHolders.front()->materialHolders.empty() || !holder->modelHolders.front()->materialHolders.front())
        return nullptr;
    // The last four characters are cut off as the extension, so "hair.mat" loads "hair". This
    // relies on a three-letter extension. The length test keeps size() - 4 from wrapping round on
    // a shorter path.
    const std::string& path = holder->modelHolders.front()->materialHolders.front()->assetPath;
    if (path.size() < 4)
        return nullptr;
    return Quorvane::WeppLoad::LoadAsset<Engine::Material>(path.substr(0, path.size() - 4));
}

} // namespace

HairColorData& HairColorData::Instance()
{
    static HairColorData data;
    return data;
}

// List order and colour number are separate things: the order is what GetHairIndexByHairColor
// hands out (girls 1, 8, 2, 6, 7, 5, 9, 3, 4; boys 7, 1, 8, 2, 6, 5, 9, 3, 4), while FindEntry
// goes by the last argument of each entry. Entries can be reordered freely as far as lookup goes,
// but their numbers must stay unique in a list because the first match wins. Number 1 is the entry
// that does not replace the hue.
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

// Any gender other than Female gets the boys' numbers.
std::vector<int> HairColorData::GetHairIndexByHairColor(RoleGender gender) const
{
    std::vector<int> indexes;
    for (const auto& entry : gender == RoleGender::Female ? girlaintingDatas : boyPaintDatas)
        indexes.push_back(entry.index);
    return indexes;
}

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
    // Number 1 is written with alpha 0 and the others with alpha 1. Its hue of 0 would otherwise
    // give a full red.
    const Engine::Color hue = HueColor(entry->hue / 359.0f, entry->index == 1 ? 0.0f : 1.0f);
    for (const auto& material : renderer->GetMaterials()) {
        if (!material)
            continue;
        material->SetColor("_Hue", hue);
        SetShaderValues(*material, *entry);
    }
}

const std::vector<HairPaintingData>& HairColorData::CurrentList() const
{
    auto global = Quorvane::WeppRoot::GetInstance<GameGlobalData>();
    // Without global data the girls' list is used.
    return !global || global->CurRoleIsGirl() ? girlaintingDatas : boyPaintDatas;
}

void HairColorData::SetHairMaterial(Quorvane::WeppRoleEntity* entity, int index)
{
    Engine::Renderer* hair = WornRenderer(entity, "_hair_");
    // The entry is looked up only when hair is worn, so a character without hair keeps its brows
    // unchanged too.
    const HairPaintingData* entry = hair ? FindEntry(CurrentList(), index) : nullptr;
    if (!entry)
        return;
    // The brows take the entry even for number 1, whose replaceHue is false; the hair is then left
    // as it is.
    SetOtherMaterial(WornRenderer(entity, "brow"), entry);
    if (entry->replaceHue)
        SetOtherMaterial(hair, entry);
}

void HairColorData::SetHairMaterialInMakeUp(Quorvane::WeppRoleEntity* entity, int index)
{
    auto hairItem = WornItem(entity, "_hair_");
    Engine::Renderer* hair = FirstRenderer(hairItem);
    const HairPaintingData* entry = hair ? FindEntry(CurrentList(), index) : nullptr;
    if (!entry)
        return;
    // This has to come before the colour values are set, because they go onto the materials the
    // renderer holds at that moment and a later swap would drop them. For number 1 it is the only
    // step that touches the hair. hairItem cannot be null here, since the renderer was found
    // through it.
    if (auto material = ConfiguredMaterial(*hairItem))
        hair->SetSharedMaterial(material);
    SetOtherMaterial(WornRenderer(entity, "brow"), entry);
    // Here a missing global data object means no beard or moustache, in line with CurrentList
    // falling back to the girls' list.
    auto global = Quorvane::WeppRoot::GetInstance<GameGlobalData>();
    if (global && !global->CurRoleIsGirl()) {
        SetOtherMaterial(WornRenderer(entity, "beards"), entry);
        SetOtherMaterial(WornRenderer(entity, "moustache"), entry);
    }
    if (entry->replaceHue)
        SetOtherMaterial(hair, entry);
}

// Unlike the hair methods this does not need worn hair. A missing beard or an unknown number
// reaches SetOtherMaterial as null and ends there.
void HairColorData::SetBeardMaterial(Quorvane::WeppRoleEntity* entity, int index)
{
    SetOtherMaterial(WornRenderer(entity, "beards"), FindEntry(CurrentList(), index));
}

void HairColorData::SetMoustacheMaterial(Quorvane::WeppRoleEntity* entity, int index)
{
    SetOtherMaterial(WornRenderer(entity, "moustache"), FindEntry(CurrentList(), index));
}

void HairColorData::SetCupidBlowMaterial(Quorvane::WeppRoleEntity* entity) const
{
    Quorvane::WeppRoleDress* dress = DressOf(entity);
    if (!dress)
        return;
    // Worn "cupid_hair_003" gives number 3 and so the third cupid entry. An id that does not parse
    // gives 0, which no cupid entry has, so the brow keeps its look.
    SetCupidBrowMaterial(WornRenderer(entity, "cupid_eyebrow"),
                         FindEntry(cupidBlowDatas, GetHairColorID(dress->GetAllDressIds())));
}

// Recolours pixels instead of shader values and does not look at replaceHue, so number 1 is
// applied like the rest. The source is the texture the material holds now, so a second call starts
// from pixels that are already recoloured.
void HairColorData::SetHairMaterial(Engine::Renderer* renderer, const HairPaintingData* entry)
{
    auto material = renderer && entry ? renderer->GetMaterial() : nullptr;
    auto texture = material ? std::dynamic_pointer_cast<Engine::Texture2D>(material->MainTexture()) : nullptr;
    if (!texture)
        return;
    std::vector<Engine::Color> pixels = texture->GetPixels();
    for (Engine::Color& pixel : pixels) {
        // The alpha is put back after the hue change, so transparent parts of the texture keep
        // their shape.
        const float alpha = pixel.a;
        pixel = ReplaceHue(pixel, *entry);
        pixel.a = alpha;
    }
    auto recoloured =
        std::make_shared<Engine::Texture2D>(texture->Width(), texture->Height(), Engine::TextureFormat::ARGB32, false);
    recoloured->SetPixels(pixels);
    recoloured->Apply();
    material->SetMainTexture(recoloured);
}

void HairColorData::SetCupidBrowMaterial(Engine::Renderer* renderer, const HairPaintingData* entry)
{
    if (!renderer || !entry)
        return;
    for (const auto& material : renderer->GetMaterials()) {
        if (!material)
            continue;
        // The hue starts from the material's own "_Color" instead of a pure hue as in
        // SetOtherMaterial. "_Color" is read but not written, so repeating the call does not pile
        // up changes.
        Engine::Color hue = ReplaceHue(material->GetColor("_Color"), *entry);
        hue.a = entry->index == 1 ? 0.0f : 1.0f;
        material->SetColor("_Hue", hue);
        SetShaderValues(*material, *entry);
    }
}

int HairColorData::GetHairColorID(const std::vector<std::string>& dressIds)
{
    constexpr std::string_view hairMark = "cupid_hair_00";
    // The first id that matches either test decides, so a suit listed before the hair gives 7
    // whatever the hair is.
    for (const auto& id : dressIds) {
        if (auto at = id.find(hairMark); at != std::string::npos) {
            const std::string_view rest = std::string_view(id).substr(at + hairMark.size());
            int number = 0;
            auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // The whole rest of the id must be a number: "cupid_hair_005" leaves "5" and gives 5,
            // while "cupid_hair_005_a" leaves "5_a" and gives 0. "cupid_hair_010" lacks the "00"
            // of the mark and is passed over.
            return error == std::errc() && end == rest.data() + rest.size() ? number : 0;
        }
        if (id.find("cupid_suit_007") != std::string::npos)
            return 7;
    }
    return 1;
}

} // namespace Game
