#pragma once

// How scenes build characters. The tool makes a role entity through the role control, puts the
// look's outfit on and, once the outfit has loaded, applies the look's saved make-up (changed
// textures, hair colours and items painted into the head material's two overlay layers) and its
// appearance options. It also holds the fix-ups that depend on what a character wears (hair under
// a hat, a necklace over a top, the cupid's costume and brows), the colour entry points, and the
// random outfit of a generated role. One persistent component, reached through Instance().

#include "engine/scene/Component.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/record/HomeData.h"
#include "game/model/roles/RoleUtils.h"
#include "studio/characters/WeppRoleIds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Quorvane {
class IWeppMakeupData;
class WeppAssetConfigHolder;
class WeppDressCategoryHolder;
class WeppDressItemHolder;
class WeppMakeupPaintKit;
class WeppRoleControl;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class GameGlobalData;
class GameRoleStateModel;

// The hair colour table's recolouring of a character's worn hair, brows, beard and moustache by a
// colour number: the game's table (HairColorData), or a test's.
class IGameHairColor {
public:
    virtual ~IGameHairColor() = default;
    virtual void SetHairMaterial(Quorvane::WeppRoleEntity* entity, int index) = 0;
    virtual void SetHairMaterialInMakeUp(Quorvane::WeppRoleEntity* entity, int index) = 0;
    virtual void SetBeardMaterial(Quorvane::WeppRoleEntity* entity, int index) = 0;
    virtual void SetMoustacheMaterial(Quorvane::WeppRoleEntity* entity, int index) = 0;
};

class GameCreateRoleTool : public Engine::Component {
public:
    using RemoveTest = std::function<bool(const Quorvane::WeppDressItemHolder&)>;

    static constexpr int PaintSide = 512;

    ~GameCreateRoleTool() override;

    // The live tool, or a new one on its own object "GameCreateRoleTool" that survives scene loads.
    static GameCreateRoleTool* Instance();
    // Takes the services from the studio root; the ones already set stay.
    void InitCommonModule();
    // The studio root's role control, or null while none is bound.
    static Quorvane::WeppRoleControl* RootRoleControl();

    // A test's hair colour table in place of the game's (HairColorData).
    static inline IGameHairColor* HairColor = nullptr;
    // The table the colour entry points recolour with: the test's, else the game's.
    static IGameHairColor& HairColorTable();

    Engine::Ref<Quorvane::WeppRoleControl> _roleControl;
    std::shared_ptr<GameGlobalData> _gameGlobalData;
    std::shared_ptr<GameRoleStateModel> _gameRoleState;
    std::shared_ptr<Quorvane::IWeppMakeupData> _makeupData;

    // Building a role.
    // A temporary role of the record's id name and name under the parent; its outfit, make-up and
    // appearance follow when its dress has loaded. Null when the role control makes none.
    Quorvane::WeppRoleEntity* CreateRoleEntity(Engine::Transform* parent, const GameRoleDB& record,
                                               bool recordDressItems);
    // Puts the record's outfit on, then its make-up and appearance options.
    void SetRoleEntity(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record);
    void SetDressData(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record, std::function<void()> action);
    void SetMakeupDate(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record);
    // Each entry by its category; painted entries go into the head material's "_LayerTex1"
    // (every layer but Head_Layer2) or "_LayerTex2", one kit each for the whole pass.
    void SetAllMakeupData(Quorvane::WeppRoleEntity* entity, const std::vector<GameCharacterMakeupData>& makeupData);
    void SetHomeData(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record);
    void SetAllHomeData(Quorvane::WeppRoleEntity* entity, const std::vector<GameCharacterHomeData>& homeData);
    void SetHomeData(Quorvane::WeppRoleEntity* entity, const GameCharacterHomeData& homeData);
    void SetHomeData(Quorvane::WeppRoleEntity* entity, HomeCategory category, int index);
    // The option's texture becomes the main texture of the renderer's own material.
    static void SetHomeChangeTexture(Engine::SkinnedMeshRenderer* renderer, HomeCategory category, int index);

    // Make-up pieces.
    // The texture of the category's item of that number on the body renderer's own material.
    void SetMakeupChangeTexture(Quorvane::WeppRoleEntity* entity, const GameCharacterMakeupData* data,
                                WeppRoleRendererID rendererId);
    // One stamp over the whole overlay layer: the item drawn over it, limited by the category's mask.
    void MakeupPaintTextures(Quorvane::WeppRoleEntity* entity, const GameCharacterMakeupData* data);
    // Forgets both paint kits (their textures stay on the material) and unloads unused assets.
    void ClearPaintKit();
    Quorvane::WeppMakeupPaintKit* PaintKit(bool secondLayer) const
    {
        return secondLayer ? mPaintKit_002.get() : mPaintKit_001.get();
    }

    void ChangeHairColor(Quorvane::WeppRoleEntity* entity, int index);
    void ChangeBeardColor(Quorvane::WeppRoleEntity* entity, int index);
    void ChangeMoustache(Quorvane::WeppRoleEntity* entity, int index);
    void ChangeHairColorInMakeUp(Quorvane::WeppRoleEntity* entity, int index);

    // Outfit fix-ups.
    // In the make-up scene the last hat state is applied again; elsewhere the hair's blend shape 0
    // is 100 under a worn hat and 0 otherwise.
    void SetHairMorph(Quorvane::WeppRoleEntity* entity);
    void SetHatActive(Quorvane::WeppRoleEntity* entity, bool active);
    bool HatActive() const { return m_active; }
    void SetGlassesActive(Quorvane::WeppRoleEntity* entity, bool active);
    // Every worn necklace's blend shape 0 is 100 while a top is worn, else 0.
    void SetNecklaceMorph(Quorvane::WeppRoleEntity* entity);
    // The cupid's body is hidden exactly under "cupid_suit_006".
    static void SetCupidBody(Quorvane::WeppRoleEntity* entity);
    // The cupid's brows take the hair material's hue and shader values.
    static void SetCupidBrowEffect(Quorvane::WeppRoleEntity* entity);

    // Random outfit.
    // Top, bottom, shoes and hair ids of "girl" items for girls and "boy" items otherwise, from the
    // asset control's configuration; an entry is empty when its category has no items.
    static std::vector<std::string> GetRandomDressData(RoleGender gender);
    static std::vector<std::string> GetRandomDressData(RoleGender gender,
                                                       const Quorvane::WeppAssetConfigHolder* config);
    // A uniformly drawn id of the holder "{gender}_{category}" among its items the test leaves in;
    // the holder's own list is never changed. Empty when no item is left.
    static std::string GetRandomDress(const Quorvane::WeppAssetConfigHolder* config, const std::string& gender,
                                      const std::string& category, const RemoveTest& removeTest = {});
    static std::string GetRandomDress(const Quorvane::WeppDressCategoryHolder& holder, const RemoveTest& removeTest);
    // The boy's suit tops, which a random outfit leaves out.
    static bool RemoveBoySuit(const Quorvane::WeppDressItemHolder& item);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Quorvane::IWeppMakeupData> MakeupData() const;
    Quorvane::WeppMakeupPaintKit* KitFor(Engine::SkinnedMeshRenderer* head, bool secondLayer);

    std::unique_ptr<Quorvane::WeppMakeupPaintKit> mPaintKit_001;
    std::unique_ptr<Quorvane::WeppMakeupPaintKit> mPaintKit_002;
    bool m_active = false;
};

// Sizes a UI element to its canvas when it is created: the canvas rectangle's width when
// m_Width is set (else its own), and likewise the height.
class GameSetUISize : public Engine::Component {
public:
    bool m_Width = false;
    bool m_Height = false;
    Engine::Ref<Engine::Canvas> m_Canvas;

protected:
    void Awake() override;
};

} // namespace Game
