#pragma once

// Dress-up categories and the keys of their holders ("girl_top", "boy_shoes", "cupid_hair"), the
// random dress-up category of colour tasks, and the body material rules applied after dressing: a
// girl's body slots under certain items are blanked with the null material, and a boy's body is
// drawn with one material while he wears a top other than the coat exception.

#include "game/model/roles/RoleUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
}
namespace Quorvane {
class WeppDressItemModelSet;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

enum class EDressupCategory : int32_t {
    None = 0,
    Bottom = 1,
    Coat = 2,
    Hat = 3,
    Necklace = 4,
    Shoes = 5,
    Tops = 6,
    Bracelet = 7,
    Glasses = 8,
    Moustache = 9,
    Beards = 10,
    Socks = 11,
    Earring = 12,
    Wings = 13,
    Bow = 14,
    Suit = 15,
    Hair = 16,
    Suit1 = 17,
    Cloud = 18,
    Ornament = 19,
    Tie = 20,
    Dress = 21,
    Suit2 = 22,
};

// The member's name ("Tops"); the number as text outside the enumeration.
std::string ToString(EDressupCategory category);

class GameDressupData {
public:
    static constexpr const char* NullBodyMaterialPath = "Role/girl_basic/material_extend/girl_null";

    static std::string GetPrefix(GameRoleID roleId);
    static std::string GetSuffix(EDressupCategory category);
    static std::string GetHolderKeyByRoleIdAndCategory(GameRoleID roleId, EDressupCategory category);

    // The material rules over a dressed character's parts: its body renderer, the ids it wears and
    // its "boy_body" item (null when it has none). Girls get CheckGirlBodyMaterial; others get the
    // body item's materials made single or per sub-mesh by their top.
    static void ReplaceDoubleMaterials(GameRoleID roleId, Engine::SkinnedMeshRenderer* bodyRenderer,
                                       const std::vector<std::string>& wornIds,
                                       const Quorvane::WeppDressItemModelSet* boyBody);
    static void CheckGirlBodyMaterial(Engine::SkinnedMeshRenderer* bodyRenderer,
                                      const std::vector<std::string>& wornIds);
    // The same rules over a built character: its body renderer, its worn ids and its dress item
    // "boy_body". Nothing for a null or gone character.
    static void ReplaceDoubleMaterials(Quorvane::WeppRoleEntity* entity, GameRoleID roleId);
    static void CheckGirlBodyMaterial(Quorvane::WeppRoleEntity* entity);
    // Every blanked slot takes slot 0's material again.
    static void RecoverGirlBody(Engine::SkinnedMeshRenderer* bodyRenderer);
    // Only a body of more than 4 materials is blanked.
    static void SetGirlBodyTexture(Engine::SkinnedMeshRenderer* bodyRenderer, int slot);
    // False when a worn item of the holder category is a coat exception; else whether any is worn.
    static bool CheckCoatType(const std::string& holderKey, const std::vector<std::string>& wornIds);
    static bool CheckCoatType(const std::string& holderKey, Quorvane::WeppRoleEntity* entity);
    static void ModifyModelMatrial(const Quorvane::WeppDressItemModelSet& item, bool single);
    // Whether any worn id belongs to the holder category.
    static bool CheckDressupByCategory(const std::string& holderKey, const std::vector<std::string>& wornIds);
    static bool CheckDressupByCategory(const std::string& holderKey, Quorvane::WeppRoleEntity* entity);

    static int GetMaxRandomCount(bool isGirl) { return isGirl ? 4 : 2; }
    static EDressupCategory GetDressUPCategory(int index, bool isGirl);
    static std::string GetDressUPCategoryName(const std::string& categoryName);
};

} // namespace Game
