#pragma once

// The saved description of one character's look: its role, make-up choices, worn dress ids and
// appearance options, with the random generation of a whole look and of a body size. Stored in
// the mission records and the role state row as JSON by member name.

#include "game/model/dressup/GameDressupData.h"
#include "game/model/record/HomeData.h"
#include "game/model/roles/RoleUtils.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/resources/WeppDressCoverLayer.h"

#include <functional>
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

enum class RoleBodySize : int32_t { None = 0, Size1 = 1, Size2 = 2 };

// One make-up choice: a category and the item's number in it. "ID" is written, never read.
struct GameCharacterMakeupData {
    Quorvane::WeppMakeupCategory m_CurMakeupCategory = Quorvane::WeppMakeupCategory::None;
    int m_Index = 0;

    GameCharacterMakeupData() = default;
    GameCharacterMakeupData(Quorvane::WeppMakeupCategory category, int index)
        : m_CurMakeupCategory(category), m_Index(index)
    {
    }
    // "{category name}_{index, three digits at least}", for example "Eyebrow_003".
    std::string ID() const;

    template <class V> void Fields(V& v)
    {
        v("m_CurMakeupCategory", m_CurMakeupCategory)("m_Index", m_Index);
        v.WriteOnly("ID", ID());
    }
};

class GameRoleDB {
public:
    GameRoleID roleID = GameRoleID::Wepp;
    std::string roleName = "ChangleWepp";
    std::string name = "Wepp";
    std::vector<GameCharacterMakeupData> makeupData;
    std::vector<std::string> dressupData;
    std::vector<GameCharacterHomeData> homeData;

    GameRoleDB() = default;
    GameRoleDB(GameRoleID id, std::string roleNameText) : roleID(id), name(std::move(roleNameText)) {}

    template <class V> void Fields(V& v)
    {
        v("roleID", roleID)("roleName", roleName)("name", name)("makeupData", makeupData)("dressupData", dressupData)(
            "homeData", homeData);
    }

    const std::vector<std::string>& GetDressUpData() const { return dressupData; }
    // The ID of the category's first entry, or "".
    std::string GetCurMakeupIDByCategory(Quorvane::WeppMakeupCategory category) const;
    // The first worn id containing the category's member name in lower case, or "".
    std::string GetCurDressupIDByCategory(EDressupCategory category) const;
    std::string GetCurNailIDByCategory(int /*nailCategory*/) const { return {}; }
    // Sets the index of the category's entry, appending one when there is none.
    void AddMakeupData(Quorvane::WeppMakeupCategory category, int index);
    void AddHomeData(HomeCategory category, int index);

    // What a random look draws from, so that a look can be drawn outside a running game.
    struct RandomSources {
        int createMissionCount = 1;
        // The hair colour numbers of a gender, in table order.
        std::function<std::vector<int>(RoleGender)> hairColorIndexes;
        // The random outfit of a gender: top, bottom, shoes and hair ids.
        std::function<std::vector<std::string>(RoleGender)> randomDress;
    };
    // The running game's sources: the saved record, the hair colour table and the configured dress
    // categories. A missing source is logged and its part of the look left out.
    static RandomSources GameSources();

    static GameRoleDB RandomRoleDB(GameRoleID role);
    static GameRoleDB RandomRoleDB(GameRoleID role, const RandomSources& sources);
    static std::string RandomRoleName(GameRoleID role);
    static RoleBodySize RandomBodySize();
    // The body blend shape a size sets: its index and weight.
    static std::pair<int, float> BodySizeBlendShape(bool isGirl, RoleBodySize size);
    // The worn model sets of a character on a cover layer, in worn order.
    using DressItemsOnLayer = std::function<std::vector<const Quorvane::WeppDressItemModelSet*>(WeppDressCoverLayer)>;
    // Sets the size's blend shape on the body renderer and on every skinned renderer of the items
    // worn on the underwear, pants, dress and stocking layers, in that order.
    static void SetRoleBodySize(bool isGirl, Engine::SkinnedMeshRenderer* body, const DressItemsOnLayer& itemsOnLayer,
                                RoleBodySize size);
    static void SetDressBlendShape(WeppDressCoverLayer layer, const DressItemsOnLayer& itemsOnLayer, int index,
                                   float weight);
    // The same on a built character: its Body renderer and the items its dress holds on each
    // layer. Nothing for a null or gone character.
    static void SetRoleBodySize(bool isGirl, Quorvane::WeppRoleEntity* entity, RoleBodySize size);
    static void SetDressBlendShape(WeppDressCoverLayer layer, Quorvane::WeppRoleEntity* entity, int index,
                                   float weight);

    static const std::vector<std::string>& BoyNames();
    static const std::vector<std::string>& GirlNames();
};

} // namespace Game
