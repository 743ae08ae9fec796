#pragma once

// A button of the dress-up scene's item grid: one dress item of the current character, its icon, a
// worn or not-worn mark, a "new" mark and its lock (a price, level or video label; suits carry an
// achievement lock instead). A tap puts the item on the current character, or takes it off when it
// is worn, and once the change is done tells the scene and every item button through the item
// click signal. Buttons are named by their item id, so that a player script can tap them.

#include "engine/scene/Object.h"
#include "studio/ui/WeppScrollDragButton.h"

#include <memory>
#include <string>

namespace Engine {
class Animation;
class Image;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppDressStateModel;
class WeppRoleControl;
class WeppRoleDressItemHolder;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class GameButtonStateControl;
class GameCenterRecordModel;
class GameGlobalData;
class HideMissionPopupSignal;
class OnItemClickSignal;
class WeppDressupItemBtnClickSignal;

class WeppDressupItemButton : public Quorvane::WeppScrollDragButton {
public:
    static constexpr const char* TemplatePath = "prefabs/Dressup_Item";
    static constexpr const char* AchievementsPopupPath = "prefabs/ViewAchievementsPopup";

    // A copy of the template (a path, or a live button to copy) under the parent, set up for the
    // item; null (logged) when there is nothing to copy or it holds no item button.
    static WeppDressupItemButton* Create(const std::string& templatePath, Quorvane::WeppRoleDressItemHolder* item,
                                         Engine::Transform* parent);
    static WeppDressupItemButton* Create(const WeppDressupItemButton& original, Quorvane::WeppRoleDressItemHolder* item,
                                         Engine::Transform* parent);
    // "{parent holder}_{dress item's parent holder}_{order + 1:D3}", the item's analytics key.
    static std::string AnalyticsKey(const Quorvane::WeppRoleDressItemHolder& item);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

    void InitInfo(Quorvane::WeppRoleDressItemHolder* item);
    void Init();
    // The worn mark follows whether the current character wears the item.
    void ChangeStatus();
    void InitAcievementLock();
    void InitStateControl();
    void FreshNewFlag();
    // A sparkle over every skinned renderer of the worn item.
    void PlayEffect(const std::string& itemId);
    void SetSpriteSize(float width, float height);

    bool Selected() const;
    bool IsNewItem() const;
    // Not usable yet: a video, level or price lock label shows. A tap then goes to the lock's
    // unlock offer instead of the character.
    bool IsLocked() const;
    const std::string& DressItemId() const;
    Quorvane::WeppRoleDressItemHolder* DressItemData() const { return m_DressItemData; }
    GameButtonStateControl* ButtonState() const { return m_ButtonState.Get(); }

    std::shared_ptr<GameCenterRecordModel> gameCenterRecordModel;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<HideMissionPopupSignal> hideMissionPopupSignal;
    std::shared_ptr<OnItemClickSignal> itemClickSignal;
    std::shared_ptr<Quorvane::WeppRoleControl> roleControl;
    std::shared_ptr<WeppDressupItemBtnClickSignal> dressItemClickSignal;
    std::shared_ptr<Quorvane::WeppDressStateModel> dressStateModel;

    // Set in the template.
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::SceneObject> m_Select;
    Engine::Ref<Engine::SceneObject> m_unSelect;
    Engine::Ref<Engine::SceneObject> m_AchievementLock;
    Engine::Ref<Engine::SceneObject> m_RewardEffect;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    Engine::Ref<Engine::SceneObject> m_GoldLabel;
    Engine::Ref<Engine::Transform> m_GoldTarget;
    Engine::Ref<GameButtonStateControl> m_ButtonState;
    int32_t price = 0;

private:
    static WeppDressupItemButton* Made(Engine::SceneObject* object, Quorvane::WeppRoleDressItemHolder* item,
                                       const std::string& from);
    Quorvane::WeppRoleEntity* CurRole() const;
    void OnDressChanged();

    Quorvane::WeppRoleDressItemHolder* m_DressItemData = nullptr;
    Platform::Ioc::Connection m_itemConnection;
};

} // namespace Game
