#pragma once

// The dress-up scene's screen: the column of category buttons of the current character and, for
// the chosen category, the two-column grid of its item buttons. Choosing a category slides the grid
// out, clears it, fills it with the category's won items (and, for the accessories, the character's
// other accessory kinds) and slides it back; touch is off meanwhile. Before the game's first task
// is done, a hand hint points at the first item until the first item is used.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/dressup/WeppDressupData.h"
#include "studio/resources/WeppRoleHolders.h"

#include <memory>
#include <vector>

namespace Engine {
class GridLayoutGroup;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppRoleControl;
class WeppScrollControl;
} // namespace Quorvane

namespace Game {

class GameCenterRecordModel;
class GameGlobalData;
class GameRecordStateModel;
class WeppDressupCategoryBtnClickSignal;
class WeppDressupCategoryButton;
class WeppDressupItemBtnClickSignal;
class WeppDressupItemButton;

class WeppDressupUIControl : public Vostrel::GameView {
public:
    static constexpr const char* HandTipPath = "HandTip";
    static constexpr float ListSlideY = -768;
    static constexpr float ListSlideSeconds = 0.3f;
    static constexpr Engine::Vector2 GridSpacing{0, -32};
    static constexpr Engine::Vector3 HandTipPosition{30, -30, 0};

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Shows the drag hint and builds the category column, whose first button is chosen.
    void Init(const std::vector<GameDressCategory>& categories);
    // The first category of the list, or none; nothing is built without a category column.
    std::optional<GameDressCategory> InitCategories(const std::vector<GameDressCategory>& categories);
    void OnCategoryClick(WeppDressupCategoryButton* button);
    // Fills the grid with the category's item buttons; their number.
    int InitCategoryItems(const GameDressCategory& category);
    // The other accessory kinds shown with the boy's glasses and the girl's hats.
    Quorvane::WeppRoleDressItemList AdditionDressCategory(const GameDressCategory& category) const;
    void OnItemClick();
    // The scene has loaded: unread rewards stop asking for the suit category to open by itself.
    void OnSceneLoadingFinished();
    // Two items a row: the grid's height fits the rows of `count` items.
    void SizeGrid(int count);
    void HideDrag();
    bool ShowHand() const { return true; }

    EDressupCategory Category() const { return m_Category; }
    bool ListLoading() const { return !m_listRoutine.IsDone(); }
    Engine::SceneObject* HandTip() const { return tip.Get(); }
    const std::vector<Engine::Ref<WeppDressupCategoryButton>>& CategoryButtons() const { return m_buttonList; }
    const std::vector<Engine::Ref<WeppDressupItemButton>>& ItemButtons() const { return m_ButtonList; }
    WeppDressupCategoryButton* CategoryButton(EDressupCategory category) const;
    WeppDressupItemButton* ItemButton(const std::string& itemId) const;

    std::shared_ptr<WeppDressupCategoryBtnClickSignal> categoryClickSignal;
    std::shared_ptr<WeppDressupItemBtnClickSignal> itemClickSignal;
    std::shared_ptr<Quorvane::WeppRoleControl> roleControl;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<WeppDressupData> dressupData;
    std::shared_ptr<GameCenterRecordModel> gameCenterRecordModel;
    std::shared_ptr<GameRecordStateModel> recordStateModel;

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_CategoryScroll;
    Engine::Ref<Quorvane::WeppScrollControl> m_ItemScroll;
    Engine::Ref<Engine::GridLayoutGroup> m_itemGroup;
    Engine::Ref<Engine::SceneObject> m_drag;
    bool needCreateTip = true;

protected:
    // Touch input of the whole game, through the main controller.
    virtual void SetTouch(bool enable);

private:
    static Engine::Routine UpdateItemList(Engine::Ref<WeppDressupUIControl> self, GameDressCategory category);
    GameRoleID CurRoleId() const;
    void SetScrolling(bool enable);

    std::vector<Engine::Ref<WeppDressupCategoryButton>> m_buttonList;
    std::vector<Engine::Ref<WeppDressupItemButton>> m_ButtonList;
    Quorvane::WeppCategoryItemMap m_CategoryItemDic;
    EDressupCategory m_Category = EDressupCategory::None;
    Engine::Ref<Engine::SceneObject> tip;
    Engine::RoutineHandle m_listRoutine;
    // Touch is off while the list slides.
    bool m_touchHeld = false;
    Platform::Ioc::Connection m_categoryConnection;
    Platform::Ioc::Connection m_itemConnection;
};

} // namespace Game
