/*
 * Holds the fixed option tables for faces, skin, eyes and brows, and applies a chosen option to a
 * renderer or turns it into a texture path. Looks store a position in a table, not the value found
 * there; ItemCount and IsValidIndex define which positions exist, and the applying methods check
 * them first. Random choice goes through RandomIndex, which draws freely for most categories but
 * takes skin colours from a shared bag that is used up in order. HomeServer calls it once per
 * requested category.
 */
#include "game/model/record/HomeData.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

#include <cstdio>

namespace Game {
namespace {

// Thirty palette positions in a fixed order that never repeats a position back to back, even where
// the end meets the start again. Positions 0 to 3 come six times each, 4 four times and 5 twice,
// so the last colours are rarer. Each value must stay below the size of both skin palettes, which
// is six.
constexpr int SkinBagSequence[] = {0, 1, 2, 1, 3, 4, 0, 2, 4, 3, 0, 5, 1, 2, 3,
                                   2, 4, 0, 1, 3, 4, 0, 3, 1, 2, 3, 0, 5, 1, 2};

// Both ends are included: Numbers(1, 8) gives eight values, with 1 at index 0. The list is empty
// when first is greater than last.
std::vector<int> Numbers(int first, int last)
{
    std::vector<int> list;
    for (int i = first; i <= last; ++i)
        list.push_back(i);
    return list;
}

bool IsSkin(HomeCategory category)
{
    return category == HomeCategory::Girl_SkinColor || category == HomeCategory::Boy_SkinColor;
}

// One bag serves girls and boys for the whole run, so a draw for either moves the sequence on for
// both. Access is not locked.
std::vector<int>& SkinBag()
{
    static std::vector<int> bag;
    return bag;
}

void LogOutside(const char* op, HomeCategory category, int index)
{
    Engine::Debug::LogWarning("HomeCategoryExtend->" + std::string(op) + ": index [" + std::to_string(index) +
                              "] NOT in the table of category " + std::to_string(static_cast<int>(category)));
}

} // namespace

HomeData::HomeData()
    : _BoySkinColor{{160, 154, 154}, {145, 129, 128}, {125, 101, 88}, {112, 89, 81}, {100, 77, 61}, {88, 63, 50}},
      _GirlSkinColor{{147, 130, 130}, {140, 110, 107}, {120, 95, 82}, {100, 74, 65}, {90, 67, 51}, {70, 46, 34}},
      _EyeSize(Numbers(0, 5)), _FaceSize(Numbers(0, 5)), _NoseSize(Numbers(0, 5)), _MouthSize(Numbers(0, 5)),
      _Boy_EyeTexture(Numbers(1, 8)), _Boy_BrowTexture(Numbers(1, 8)), _Girl_EyeTexture(Numbers(1, 10)),
      _Girl_BrowTexture(Numbers(1, 10))
{
}

const std::vector<int>* HomeData::GetData(HomeCategory category) const
{
    switch (category) {
    case HomeCategory::EyeSize:
        return &_EyeSize;
    case HomeCategory::FaceSize:
        return &_FaceSize;
    case HomeCategory::NoseSize:
        return &_NoseSize;
    case HomeCategory::MouthSize:
        return &_MouthSize;
    case HomeCategory::Boy_EyeTexture:
        return &_Boy_EyeTexture;
    case HomeCategory::Girl_EyeTexture:
        return &_Girl_EyeTexture;
    case HomeCategory::Boy_BrowTexture:
        return &_Boy_BrowTexture;
    case HomeCategory::Girl_BrowTexture:
        return &_Girl_BrowTexture;
    default:
        return nullptr;
    }
}

const std::vector<Engine::Color32>* HomeData::GetColors(HomeCategory category) const
{
    if (category == HomeCategory::Girl_SkinColor)
        return &_GirlSkinColor;
    if (category == HomeCategory::Boy_SkinColor)
        return &_BoySkinColor;
    return nullptr;
}

const HomeData& HomeCategoryExtend::GetHomeData()
{
    static const HomeData data;
    return data;
}

// Palettes are tried first, then the integer tables. A category with neither counts as 0, so
// IsValidIndex rejects every index for it.
int HomeCategoryExtend::ItemCount(HomeCategory category)
{
    if (const auto* colors = GetHomeData().GetColors(category))
        return static_cast<int>(colors->size());
    const auto* list = GetHomeData().GetData(category);
    return list ? static_cast<int>(list->size()) : 0;
}

bool HomeCategoryExtend::IsValidIndex(HomeCategory category, int index)
{
    return index >= 0 && index < ItemCount(category);
}

// A result of 0 is ambiguous, because the size tables hold 0 at index 0. Callers that must tell
// the cases apart check IsValidIndex first.
int HomeCategoryExtend::GetValue(HomeCategory category, int index)
{
    const auto* list = GetHomeData().GetData(category);
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return 0;
    return (*list)[static_cast<size_t>(index)];
}

Engine::Color32 HomeCategoryExtend::GetColor(HomeCategory category, int index)
{
    const auto* colors = GetHomeData().GetColors(category);
    if (!colors || index < 0 || static_cast<size_t>(index) >= colors->size())
        return Engine::Color32(0, 0, 0, 0);
    return (*colors)[static_cast<size_t>(index)];
}

// Returns a position, not a table value: for a boy's eye texture it lies in 0 to 7, while the
// texture numbers run from 1 to 8.
int HomeCategoryExtend::RandomIndex(HomeCategory category)
{
    if (IsSkin(category))
        return GetSkinColor();
    return Engine::Random::Range(0, ItemCount(category));
}

int HomeCategoryExtend::GetSkinColor()
{
    auto& bag = SkinBag();
    // Refilling happens at the draw that finds the bag empty, so a run starts with 0, 1, 2, 1, 3,
    // 4 and the 31st draw is 0 again. There is no chance involved.
    if (bag.empty())
        bag.assign(std::begin(SkinBagSequence), std::end(SkinBagSequence));
    const int first = bag.front();
    bag.erase(bag.begin());
    return first;
}

void HomeCategoryExtend::ResetSkinColorBag() { SkinBag().clear(); }

void HomeCategoryExtend::SetRenderColor(HomeCategory category, Engine::SkinnedMeshRenderer* renderer, int index)
{
    if (!renderer) {
        Engine::Debug::LogError("HomeCategoryExtend->SetRenderColor: SkinnedMeshRenderer is null");
        return;
    }
    // The palette test is needed besides the index test, since IsValidIndex also accepts positions
    // of the integer tables, such as EyeSize with index 2.
    if (!GetHomeData().GetColors(category) || !IsValidIndex(category, index)) {
        LogOutside("SetRenderColor", category, index);
        return;
    }
    const Engine::Color color = GetColor(category, index);
    for (const auto& material : renderer->GetMaterials())
        if (material)
            material->SetColor(color);
}

// The size categories share one mesh's list of blend shapes in runs of six: mouth 0 to 5 by the
// default, face 6 to 11, nose 12 to 17, eyes 18 to 23. Making a size table longer would run into
// the next category's shapes.
int HomeCategoryExtend::ItemStartIndex(HomeCategory category)
{
    switch (category) {
    case HomeCategory::EyeSize:
        return 18;
    case HomeCategory::FaceSize:
        return 6;
    case HomeCategory::NoseSize:
        return 12;
    default:
        return 0;
    }
}

void HomeCategoryExtend::SetBlendShape(HomeCategory category, Engine::SkinnedMeshRenderer* renderer, int index)
{
    SetBlendShapeWithStartIndex(category, renderer, index, ItemStartIndex(category));
}

void HomeCategoryExtend::SetBlendShapeWithStartIndex(HomeCategory category, Engine::SkinnedMeshRenderer* renderer,
                                                     int index, int startIndex)
{
    if (!renderer) {
        Engine::Debug::LogError("HomeCategoryExtend->SetBlendShapeWithStartIndex: SkinnedMeshRenderer is null");
        return;
    }
    if (!IsValidIndex(category, index)) {
        LogOutside("SetBlendShapeWithStartIndex", category, index);
        return;
    }
    const int count = ItemCount(category);
    // Writing the whole run also clears the earlier choice, so the caller need not know it.
    // NoseSize with index 2 and start 12 sets shape 14 to 100 and shapes 12, 13, 15, 16 and 17 to
    // 0.
    for (int i = 0; i < count; ++i)
        renderer->SetBlendShapeWeight(startIndex + i, i == index ? 100.0f : 0.0f);
}

std::string HomeCategoryExtend::GetTexturePath(HomeCategory category, int index)
{
    const char* prefix = nullptr;
    // The category is settled before the index is checked, so a category without textures returns
    // empty with no log entry.
    switch (category) {
    case HomeCategory::Boy_EyeTexture:
        prefix = "Role/boy_eye/common/textures/boy_eye_";
        break;
    case HomeCategory::Girl_EyeTexture:
        prefix = "Role/girl_eye/common/textures/girl_eye_";
        break;
    case HomeCategory::Boy_BrowTexture:
        prefix = "Role/boy_brow/common/textures/boy_brow_";
        break;
    case HomeCategory::Girl_BrowTexture:
        prefix = "Role/girl_eyebrow/common/textures/girl_eyebrow_";
        break;
    default:
        return {};
    }
    if (!IsValidIndex(category, index)) {
        LogOutside("GetTexturePath", category, index);
        return {};
    }
    char number[16];
    // The file number is the table value, not the index: index 0 of Boy_EyeTexture ends in "001",
    // and index 9 of Girl_BrowTexture in "010".
    std::snprintf(number, sizeof(number), "%03d", GetValue(category, index));
    return prefix + std::string(number);
}

// Categories are not merged, so one listed twice gives two entries. Each skin category in the list
// uses up one position of the shared bag.
std::vector<GameCharacterHomeData> HomeServer::RandomHomeData(const std::vector<HomeCategory>& categories) const
{
    std::vector<GameCharacterHomeData> result;
    result.reserve(categories.size());
    for (HomeCategory category : categories)
        result.push_back({category, HomeCategoryExtend::RandomIndex(category)});
    return result;
}

} // namespace Game
