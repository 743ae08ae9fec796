/*
 * Turns roles and categories into holder keys, and uses the ids a character wears to decide which
 * materials its body gets. ReplaceDoubleMaterials is the entry point and splits by role: girls
 * have their body slots restored and then blanked again from fixed item lists, while others have
 * the body item's materials rebuilt according to the top they wear. The overloads taking an entity
 * only gather the renderer, ids and body item, then hand over to the ones working on plain parts.
 * No state is kept between calls apart from constant tables; the result lives in the renderers.
 */
#include "game/model/dressup/GameDressupData.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/resources/WeppDressItemLoader.h"

#include <algorithm>
#include <set>

namespace Game {
namespace {

// Looked for as a substring of a material's name, so a name with extra text around it still counts
// as blanked.
constexpr const char* NullMaterialMark = "girl_null";

// Lists are written as a prefix followed by the numbers that continue it.
struct IdRun {
    const char* prefix;
    std::vector<const char*> numbers;
};

// A run of "girl_top_" with "020" and "017" gives "girl_top_020" and "girl_top_017". Being a set,
// the result absorbs ids that the runs repeat.
std::set<std::string> Expand(std::initializer_list<IdRun> runs)
{
    std::set<std::string> ids;
    for (const auto& run : runs)
        for (const char* number : run.numbers)
            ids.insert(std::string(run.prefix) + number);
    return ids;
}

// The body slot each list blanks, in the order the lists are tested.
const std::vector<std::pair<int, std::set<std::string>>>& GirlBodyLists()
{
    // An id may stand in several lists and then blanks several slots: "girl_dress_008" is in those
    // of 3, 2 and 1, "girl_bottom_004" in those of 2 and 4. Slot 0 must stay out of the lists,
    // because RecoverGirlBody uses its material to restore the others.
    static const std::vector<std::pair<int, std::set<std::string>>> lists{
        {3, Expand({{"girl_top_", {"020", "017", "009", "002", "021", "013", "006", "022", "010"}},
                    {"girl_dress_", {"015", "002"}},
                    {"girl_top_", {"007", "019"}},
                    {"girl_dress_", {"008", "003"}}})},
        {2,
         Expand({{"girl_bottom_", {"002", "003", "006", "007", "011", "016", "018", "019", "020", "021", "022", "023"}},
                 {"girl_dress_", {"011"}},
                 {"girl_bottom_", {"004", "005", "008", "009", "010", "014", "015", "001"}},
                 {"girl_dress_",
                  {"008", "003", "023", "007", "013", "009", "014", "016", "017", "018", "019", "020", "021"}}})},
        {4, Expand({{"girl_bottom_", {"004", "005", "008", "009", "010", "014", "015", "001"}}})},
        {1, Expand({{"girl_dress_", {"023"}},
                    {"girl_top_", {"018", "008", "004"}},
                    {"girl_dress_", {"006", "005", "004", "001"}},
                    {"girl_top_", {"013", "006", "022", "010"}},
                    {"girl_dress_", {"015", "002"}},
                    {"girl_top_", {"007", "019"}},
                    {"girl_dress_",
                     {"008", "003", "023", "007", "013", "009", "014", "016", "017", "018", "020", "021"}}})},
    };
    return lists;
}

const std::vector<std::string>& BoyCoatExceptions()
{
    static const std::vector<std::string> ids{"boy_top_009"};
    return ids;
}

// Worn ids of a holder category: the key followed by "_" starts the id.
std::vector<std::string> IdsOfCategory(const std::string& holderKey, const std::vector<std::string>& wornIds)
{
    std::vector<std::string> ids;
    // The added underscore keeps similar categories apart: "girl_suit" becomes "girl_suit_", which
    // does not match an id starting with "girl_suit1_".
    const std::string prefix = holderKey + "_";
    for (const auto& id : wornIds)
        if (id.starts_with(prefix))
            ids.push_back(id);
    return ids;
}

Quorvane::WeppRoleDress* DressOf(Quorvane::WeppRoleEntity* entity)
{
    // An entity whose scene object is gone is treated like a null one, so callers have a single
    // null case to handle.
    return entity && entity->GetSceneObject() ? entity->Dress() : nullptr;
}

Engine::SkinnedMeshRenderer* BodyOf(Quorvane::WeppRoleEntity* entity)
{
    Quorvane::WeppRoleBody* body = entity && entity->GetSceneObject() ? entity->Body() : nullptr;
    return body ? body->GetRenderer(WeppRoleRendererID::Body) : nullptr;
}

std::vector<std::string> WornIdsOf(Quorvane::WeppRoleEntity* entity)
{
    Quorvane::WeppRoleDress* dress = DressOf(entity);
    return dress ? dress->GetAllDressIds() : std::vector<std::string>{};
}

// Member names and holder suffixes, by value.
struct CategoryNames {
    const char* name;
    const char* suffix;
};
// Indexed directly by the enum's value, so the rows must keep the enum's order: Bow is 14 and has
// to be row 14. Name and suffix can differ, as in Coat with "outfit" or Bow with "weapon".
constexpr CategoryNames Categories[] = {
    {"None", ""},
    {"Bottom", "bottom"},
    {"Coat", "outfit"},
    {"Hat", "hat"},
    {"Necklace", "necklace"},
    {"Shoes", "shoes"},
    {"Tops", "top"},
    {"Bracelet", "bracelet"},
    {"Glasses", "glasses"},
    {"Moustache", "moustache"},
    {"Beards", "beards"},
    {"Socks", "socks"},
    {"Earring", "earring"},
    {"Wings", "wings"},
    {"Bow", "weapon"},
    {"Suit", "suit"},
    {"Hair", "hair"},
    {"Suit1", "suit1"},
    {"Cloud", "cloud"},
    {"Ornament", "ornament"},
    {"Tie", "tie"},
    {"Dress", "dress"},
    {"Suit2", "suit2"},
};

const CategoryNames* CategoryEntry(EDressupCategory category)
{
    // The signed value lets a negative cast be rejected along with those past the last row; 0 to
    // 22 are accepted.
    const auto value = static_cast<int32_t>(category);
    if (value < 0 || value >= static_cast<int32_t>(std::size(Categories)))
        return nullptr;
    return &Categories[value];
}

} // namespace

std::string ToString(EDressupCategory category)
{
    const auto* entry = CategoryEntry(category);
    return entry ? entry->name : std::to_string(static_cast<int32_t>(category));
}

std::string GameDressupData::GetPrefix(GameRoleID roleId)
{
    if (roleId == GameRoleID::Cupid)
        return "cupid";
    if (roleId == GameRoleID::Mark)
        return "boy";
    // Every role other than Cupid and Mark ends up here.
    return "girl";
}

std::string GameDressupData::GetSuffix(EDressupCategory category)
{
    const auto* entry = CategoryEntry(category);
    return entry ? entry->suffix : "";
}

std::string GameDressupData::GetHolderKeyByRoleIdAndCategory(GameRoleID roleId, EDressupCategory category)
{
    // Tops for a girl gives "girl_top". None, or a value outside the enum, has an empty suffix and
    // leaves just "girl_".
    return GetPrefix(roleId) + "_" + GetSuffix(category);
}

void GameDressupData::ReplaceDoubleMaterials(GameRoleID roleId, Engine::SkinnedMeshRenderer* bodyRenderer,
                                             const std::vector<std::string>& wornIds,
                                             const Quorvane::WeppDressItemModelSet* boyBody)
{
    if (RoleUtils::IsGirl(roleId)) {
        CheckGirlBodyMaterial(bodyRenderer, wornIds);
        return;
    }
    // The top's key is built from the role's own prefix, so for Mark it is "boy_top". The answer
    // matters only when there is a body item to change.
    const bool single = CheckCoatType(GetHolderKeyByRoleIdAndCategory(roleId, EDressupCategory::Tops), wornIds);
    if (boyBody)
        ModifyModelMatrial(*boyBody, single);
}

void GameDressupData::ReplaceDoubleMaterials(Quorvane::WeppRoleEntity* entity, GameRoleID roleId)
{
    Quorvane::WeppRoleDress* dress = DressOf(entity);
    if (!dress) {
        Engine::Debug::LogWarning("GameDressupData->ReplaceDoubleMaterials: role entity NOT exists!");
        return;
    }
    // The item is held in a local for the whole call, since only its raw pointer is passed on.
    const auto boyBody = dress->GetDressItem("boy_body");
    ReplaceDoubleMaterials(roleId, BodyOf(entity), dress->GetAllDressIds(), boyBody.get());
}

void GameDressupData::CheckGirlBodyMaterial(Quorvane::WeppRoleEntity* entity)
{
    CheckGirlBodyMaterial(BodyOf(entity), WornIdsOf(entity));
}

void GameDressupData::CheckGirlBodyMaterial(Engine::SkinnedMeshRenderer* bodyRenderer,
                                            const std::vector<std::string>& wornIds)
{
    if (!bodyRenderer) {
        Engine::Debug::LogWarning("GameDressupData->CheckGirlBodyMaterial: body renderer NOT exists!");
        return;
    }
    // Restoring comes first, so slots blanked for items since taken off show the body again.
    // Without it, blanks would pile up from one outfit to the next.
    RecoverGirlBody(bodyRenderer);
    for (const auto& id : wornIds) {
        // Shorter ids would make the unsigned subtraction below wrap around.
        if (id.size() < 4)
            continue;
        // The lists hold ids without their last four characters, so those are cut whatever they
        // are: "girl_top_020_001" becomes "girl_top_020", which blanks slot 3.
        const std::string item = id.substr(0, id.size() - 4);
        // There is no early exit, because one item may blank more than one slot.
        for (const auto& [slot, ids] : GirlBodyLists())
            if (ids.count(item))
                SetGirlBodyTexture(bodyRenderer, slot);
    }
}

void GameDressupData::RecoverGirlBody(Engine::SkinnedMeshRenderer* bodyRenderer)
{
    if (!bodyRenderer)
        return;
    auto materials = bodyRenderer->SharedMaterials();
    if (materials.empty())
        return;
    // The edits are made on a local list, which reaches the renderer only through the call after
    // the loop.
    for (auto& material : materials)
        if (material && material->Name().find(NullMaterialMark) != std::string::npos)
            material = materials[0];
    bodyRenderer->SetSharedMaterials(std::move(materials));
}

void GameDressupData::SetGirlBodyTexture(Engine::SkinnedMeshRenderer* bodyRenderer, int slot)
{
    if (!bodyRenderer)
        return;
    auto materials = bodyRenderer->SharedMaterials();
    // The highest slot in the lists is 4, hence the need for at least five materials. The negative
    // test must come before the cast, which would turn -1 into a huge index.
    if (materials.size() <= 4 || slot < 0 || static_cast<size_t>(slot) >= materials.size())
        return;
    // Loaded before the list is touched, so a failed load leaves the renderer as it was.
    auto blank = Engine::Resources::Load<Engine::Material>(NullBodyMaterialPath);
    if (!blank) {
        Engine::Debug::LogError("GameDressupData->SetGirlBodyTexture: material [" + std::string(NullBodyMaterialPath) +
                                "] NOT exists!");
        return;
    }
    materials[static_cast<size_t>(slot)] = std::move(blank);
    bodyRenderer->SetSharedMaterials(std::move(materials));
}

bool GameDressupData::CheckCoatType(const std::string& holderKey, const std::vector<std::string>& wornIds)
{
    const auto ids = IdsOfCategory(holderKey, wornIds);
    // An exception outweighs any other item of the category. For "boy_top", wearing
    // "boy_top_009_001" gives false and "boy_top_003_001" gives true; wearing no top also gives
    // false. The substring search makes the id's ending irrelevant.
    for (const auto& id : ids)
        for (const auto& exception : BoyCoatExceptions())
            if (id.find(exception) != std::string::npos)
                return false;
    return !ids.empty();
}

bool GameDressupData::CheckCoatType(const std::string& holderKey, Quorvane::WeppRoleEntity* entity)
{
    return CheckCoatType(holderKey, WornIdsOf(entity));
}

void GameDressupData::ModifyModelMatrial(const Quorvane::WeppDressItemModelSet& item, bool single)
{
    for (const auto& handle : item.ItemRenderers) {
        auto* renderer = dynamic_cast<Engine::SkinnedMeshRenderer*>(handle.Get());
        if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials()[0])
            continue;
        // Working on a copy keeps other users of the shared material unaffected. Slot 0 is the
        // only source, so whatever the other slots held is replaced.
        const auto copy = Engine::Material::Copy(*renderer->SharedMaterials()[0]);
        const auto& mesh = renderer->SharedMesh();
        const int subMeshes = mesh ? mesh->SubMeshCount() : 0;
        // A missing mesh counts as zero sub-meshes and so also gets a single material.
        if (subMeshes < 2 || single) {
            renderer->SetSharedMaterials({copy});
            continue;
        }
        std::vector<std::shared_ptr<Engine::Material>> materials{copy};
        // Each further sub-mesh gets a copy of its own: with three sub-meshes the list ends up as
        // the first copy plus two more.
        for (int i = 1; i < subMeshes; ++i)
            materials.push_back(Engine::Material::Copy(*copy));
        renderer->SetSharedMaterials(std::move(materials));
    }
}

bool GameDressupData::CheckDressupByCategory(const std::string& holderKey, const std::vector<std::string>& wornIds)
{
    // Unlike CheckCoatType, this applies no exceptions, so "boy_top_009" counts as worn here.
    return !IdsOfCategory(holderKey, wornIds).empty();
}

bool GameDressupData::CheckDressupByCategory(const std::string& holderKey, Quorvane::WeppRoleEntity* entity)
{
    // A null or gone entity yields an empty id list and therefore false.
    return CheckDressupByCategory(holderKey, WornIdsOf(entity));
}

EDressupCategory GameDressupData::GetDressUPCategory(int index, bool /*isGirl*/)
{
    switch (index) {
    case 1:
        return EDressupCategory::Bottom;
    case 2:
        return EDressupCategory::Shoes;
    case 3:
        return EDressupCategory::Socks;
    case 4:
        return EDressupCategory::Dress;
    // Index 0 lands here, as does anything outside 1 to 4, so an unexpected index still gives a
    // usable category.
    default:
        return EDressupCategory::Tops;
    }
}

std::string GameDressupData::GetDressUPCategoryName(const std::string& categoryName)
{
    // The keys are the names ToString returns, matched exactly including case. "Tops" has no row
    // because the fallback covers it; names without a row, such as "Coat", also come back as
    // "tops".
    static const std::vector<std::pair<std::string, std::string>> words{
        {"Bottom", "bottoms"},  {"Hat", "hats"},    {"Necklace", "necklaces"}, {"Shoes", "shoes"},
        {"Glasses", "glasses"}, {"Socks", "socks"}, {"Earring", "earrings"},   {"Dress", "dress"}};
    for (const auto& [member, word] : words)
        if (member == categoryName)
            return word;
    return "tops";
}

} // namespace Game
