#pragma once

// A button of the dress-up scene's category column: the category's icon, an active or normal
// background, a reward tip on the coat category, a "new" mark while the category holds new items
// and, for categories behind a rewarded video, the lock label. Every category button hears every
// category click and shows itself selected exactly when the click was its own; the selected one
// takes no taps. A tap first closes the mission popup; a locked category offers its video instead
// and, once it is watched, the tap runs again.

#include "engine/scene/Object.h"
#include "game/model/dressup/WeppDressupData.h"
#include "game/model/roles/RoleUtils.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Game {

class CategoryRVStateModel;
class GameButtonStateControl;
class GameCenterRecordModel;
class GameGlobalData;
class HideMissionPopupSignal;
class OnItemClickSignal;
class WeppDressupCategoryBtnClickSignal;

class WeppDressupCategoryButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr const char* TemplatePath = "prefabs/Dressup_Category";

    // A copy of the template under the parent, set up for the role's category; null (logged) when
    // the template is missing or holds no category button.
    static WeppDressupCategoryButton* Create(GameRoleID roleId, const GameDressCategory& category,
                                             Engine::Transform* parent);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    bool IsTouchEnabled() const override;
    void OnClick() override;

    // Keeps the category, names the object by the role's holder key ("girl_top"), shows the icon
    // and the marks.
    void InitInfo(GameRoleID roleId, const GameDressCategory& category);
    void ChangeStatus();
    // With needRV the label locks the category behind a rewarded video; without it the label goes.
    void InitLockState(bool needRV);
    void FreshNewFlag();
    void OnCategoryClick(WeppDressupCategoryButton* button);
    // Once no item of the category is new, its new mark is cleared.
    void OnItemClick();
    bool IsNewFlag() const;
    bool IsSelect() const { return m_IsSelect; }
    // Not usable yet: its lock label shows.
    bool IsLocked() const;
    const GameDressCategory& CategoryData() const { return m_DressupCategoryData; }
    EDressupCategory Category() const { return m_DressupCategoryData.m_category; }
    GameButtonStateControl* ButtonState() const { return m_ButtonState.Get(); }

    std::shared_ptr<WeppDressupCategoryBtnClickSignal> categoryClickSignal;
    std::shared_ptr<GameCenterRecordModel> gameCenterRecordModel;
    std::shared_ptr<HideMissionPopupSignal> hideMissionPopupSignal;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<OnItemClickSignal> itemClickSignal;
    std::shared_ptr<WeppDressupData> dressupData;
    std::shared_ptr<CategoryRVStateModel> rvStateModel;

    // Set in the template.
    Engine::Ref<Engine::Image> m_CategoryIcon;
    Engine::Ref<Engine::SceneObject> m_CategoryBG;
    Engine::Ref<Engine::SceneObject> m_CategoryActive;
    Engine::Ref<Engine::SceneObject> m_RewardTip;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    Engine::Ref<GameButtonStateControl> m_ButtonState;

private:
    GameRoleID CurRole() const;

    GameDressCategory m_DressupCategoryData;
    GameRoleID m_roleId = GameRoleID::Wepp;
    bool m_IsSelect = false;
    Platform::Ioc::Connection m_categoryConnection;
    Platform::Ioc::Connection m_itemConnection;
};

} // namespace Game
