#pragma once

// Applies the make-up salon's choices to the character: an item click paints a face layer, wears a
// dress item, changes a colour or goes back to the default item; it keeps the buttons' marks,
// records every choice (the make-up choice record, the character's make-up list, the mission's
// dress list) and gives stars for each item new in this visit. It also plays the clear effects of
// the face area the clear tool works on.
//
// Life: when it starts it collects the clear effects under `clearEffects` and finds the scene
// manager on its own object (the screen and the guide from the scene's fields, else the first of
// their kind in the scene). The scene then calls Init with the character's body and Paint for
// every saved entry. The history of items used lives for one visit.
//
// The hair salon's twin derives from it and changes the category rules through the protected
// hooks.

#include "engine/scene/Object.h"
#include "game/scenes/makeup/MakeupClearTags.h"
#include "studio/characters/WeppMakeupControl.h"
#include "studio/core/WeppIds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Quorvane {
class WeppDressItemModelSet;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class GameGlobalData;
class GameMakeupSceneManage;
class GameMakeupUIControl;
class GameRecordStateModel;
class GenerateStarSingal;
class MakeupEffectControl;
class MakeupGuideControl;
class MakeupItemButton;
class MakeupItemClickSignal;
class MakeUpParticleClearTag;
struct GameCharacterMakeupData;

class MakeupNewControl : public Quorvane::WeppMakeupControl {
public:
    using Category = Quorvane::WeppMakeupCategory;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // From the clear signal: nothing without a screen; the category's layer is cleared (with the
    // face effect), its recorded item becomes number 0 and that item's button, when shown, is
    // marked.
    void OnClear(Category category) override;
    // The clear effects of the stored face area; see the definition.
    void PlayFaceEffect() override;
    // A touch painted: the guide's hand stops; a category that swaps textures takes the dragged
    // button's item as chosen.
    void PlayPaintEffect() override;
    // Stars for the current item the first time it is used in this visit.
    void PlayPaintEndEffect() override;

    // A worn item (its button marked) is taken off; any other is applied, recorded and marked.
    virtual void OnMakeupItemClick(MakeupItemButton* button, bool showEffect);
    // Paints a painted category's item over its whole layer at once; other categories do nothing.
    void Paint(const std::shared_ptr<Quorvane::WeppMakeupItemData>& item);
    // Repaints a saved choice: its category becomes current and its item is painted.
    void Paint(const GameCharacterMakeupData& entry);
    // Records the button's item, marks it and puts on what the item wears.
    void OnItemButtonWork(MakeupItemButton* button, bool showEffect = true);
    // Moves the camera to the near or far view the item is seen from.
    void SetZoom(MakeupItemButton* button);
    // Marks the button (and takes the mark off the one it replaces) and adds its item to the
    // history.
    virtual void SetSelectButton(MakeupItemButton* button);
    // Puts on the dress item or colour the item stands for; see the table in the definition.
    virtual void AddDress(const Quorvane::WeppMakeupItemData& item);
    // Takes the button's item off, or goes back to the category's default item.
    virtual void RemoveMakeupItem(MakeupItemButton* button);
    // Whether the item is new in this visit; a new one is added.
    bool AddMakeupHistory(const Quorvane::WeppMakeupItemData& item);
    void SetCurDragButton(MakeupItemButton* button);
    void ClearTag(MakeupClearTag tag) { clearTag = tag; }
    bool IsRoleMakeuped() const { return !MakeupHistory.empty(); }

    // The eyeball's main texture becomes one of the ten eye colours, drawn at random.
    static void SetRandomEye(Quorvane::WeppRoleEntity* role);
    // A copy of the item's texture (number index + 1) on the eyebrow, or for any other category
    // on the eyeball.
    static void ChangeMakeupTexture(Quorvane::WeppRoleEntity* role, Category category, int index);
    // "{category}_{index}", the history's key of an item.
    static std::string HistoryKey(const Quorvane::WeppMakeupItemData& item);

    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<GenerateStarSingal> generateStarSingal;
    std::shared_ptr<MakeupCleanItemSignal> cleanItemSignal;
    std::shared_ptr<GameGlobalData> gameGlobalData;

    std::vector<std::string> MakeupHistory;
    Engine::Ref<MakeupItemButton> m_SelectedButton;
    Engine::Ref<MakeupItemButton> m_CurDragButton;
    Engine::Ref<MakeupItemButton> m_SelectHairButton;
    Engine::Ref<MakeupEffectControl> m_EffectControl;
    Engine::Ref<GameMakeupUIControl> m_UIControl;
    Engine::Ref<GameMakeupSceneManage> SceneManage;
    Engine::Ref<MakeupGuideControl> m_GuideControl;
    // The parent of the clear effects' particle systems.
    Engine::Ref<Engine::Transform> clearEffects;
    std::vector<Engine::Ref<MakeUpParticleClearTag>> ParticleClearTags;
    MakeupClearTag clearTag{};
    // Whether the clear sound may play in the next walk over the clear effects.
    bool one = true;
    // Accessory numbers seen from the far view.
    std::vector<int> GirlFarAccessary{4, 5, 6};
    std::vector<int> BoyFarAccessary{2, 3, 4, 5};
    // How a sound is played; the studio's audio unless a test listens.
    std::function<void(WeppAudioID)> playSound;

protected:
    // The category rules the hair salon's twin widens.
    // Marking one of these keeps the earlier marks (several can be worn).
    virtual bool KeepsEarlierMarks(Category category) const;
    // Worn as the dress item of number index + 1.
    virtual bool WearsNextDressId(Category category) const;
    // Taken off with the hair fitted again under what is left.
    virtual bool TakesOffWithHairMorph(Category category) const;
    // Whether a paint touch stops the guide's hand.
    virtual bool StopsGuideOnPaint() const { return true; }

    // The scene's character, or null.
    Quorvane::WeppRoleEntity* Role() const;
    // Marks the button as its category's choice without touching the history.
    void Mark(MakeupItemButton* button);

private:
    static bool IsColorCategory(Category category);
    // When the item's model is ready: the category's fix-ups, then the mission's dress list.
    void OnDressWorn(Category category, const std::shared_ptr<Quorvane::WeppDressItemModelSet>& models);
    void TakeOff(Category category, int index, std::function<void()> done);
    // The category's button of number 0 clicked without effects, when the screen shows it.
    void ClickDefaultItem(Category category);
    void PlaySound(WeppAudioID id) const;

    Platform::Ioc::Connection m_itemClickConnection;
    Platform::Ioc::Connection m_cleanItemConnection;
};

} // namespace Game
