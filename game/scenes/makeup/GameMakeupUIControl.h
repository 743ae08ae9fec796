#pragma once

// The make-up salon's screen: the category bar, the item grid of the chosen category and the colour
// panel of the hair, beard and moustache colours. Item buttons are named by their lock id
// ("Lipstick_002"), colour buttons too, so that a player script can tap them.
//
// The hair salon's screen derives from it and replaces the hooks marked below: when the bar moves
// down, which categories the bar shows and locks, which choices mark an item, how a dress id's
// parts give an item's number, and which grids mark their worn accessories.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "studio/characters/WeppMakeupData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GridLayoutGroup;
class Image;
class Transform;
} // namespace Engine

namespace Quorvane {
class UpdateRvStatusSignal;
class WeppRoleControl;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class BgSwitch;
class GameGlobalData;
class MakeupCategoryButton;
class MakeupCategoryClickSignal;
class MakeupItemButton;
class MakeupItemClickSignal;
class MakeupNewControl;

class GameMakeupUIControl : public Vostrel::GameView {
public:
    using Category = Quorvane::WeppMakeupCategory;

    static constexpr const char* HairColorTemplate = "prefabs/HairColor";
    static constexpr float BarDrop = 30;
    static constexpr float PanelShownX = 100;
    static constexpr float PanelHiddenX = 218;
    static constexpr float PanelSlideSeconds = 0.5f;
    static constexpr float GridOutY = -768;
    static constexpr float GridOutSeconds = 0.3f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Lowers the bar on wide screens, builds the bar (its first button is chosen) and flips the
    // background switch once.
    virtual void Init();
    void InitCategories();
    void OnCategoryClick(MakeupCategoryButton* button);
    void OnItemClickSignal(MakeupItemButton* button);
    // Slides the colour panel in while any beard, hair or moustache item is marked, else out.
    void OnItemClick();
    // Builds the category's item grid (skipping items not gained yet) and marks the chosen ones.
    void InitCategoryItems(Category category);
    void InitHairColorByCategory(Category category);
    // The chosen item numbers of the category: the choice record's, else read from the worn dress
    // ids with the category's prefix. A dress id whose part is missing or no number is skipped
    // with a logged error.
    std::vector<int> GetItemIndexs(Category category);
    // Gives a colour icon its material or sprite for the worn hair style.
    void OnUIIconSetFinished(Engine::Image* image, const std::shared_ptr<Quorvane::WeppMakeupItemData>& item);
    // The item button of that index when the category is the current one's; null otherwise.
    virtual MakeupItemButton* GetItemButton(Category category, int index) const;
    // The same over the colour buttons, for the girl's and the boy's hair colours.
    virtual MakeupItemButton* GetHairColorButton(Category category, int index) const;
    // Marks exactly the worn accessories of the category.
    virtual void SetAccessaryEnable(Category category);
    void ReFreshRv();
    // Slides the colour panel to x.
    void MoveColorPanel(float x);

    Category CurrentCategory() const { return m_curCategory; }
    MakeupCategoryButton* CurrentCategoryButton() const { return m_CurCategoryButton.Get(); }

    std::shared_ptr<MakeupCategoryClickSignal> categoryClickSignal;
    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    std::shared_ptr<Quorvane::IWeppMakeupData> MakeupData;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> refreshRvSignal;
    Engine::Ref<Quorvane::WeppRoleControl> roleControl;

    Engine::Ref<MakeupNewControl> m_MakeupControl;
    Engine::Ref<MakeupCategoryButton> m_CurCategoryButton;
    Engine::Ref<Engine::GridLayoutGroup> CategotyGridGroup;
    Engine::Ref<Engine::GridLayoutGroup> ItemGridGroup;
    Engine::Ref<Engine::Transform> ItemHairColor;
    Engine::Ref<Engine::SceneObject> m_hairColorParent;
    Engine::Ref<BgSwitch> m_switch;
    // The scroll view that holds the item grid.
    Engine::Ref<Engine::Transform> ItemScrollRect;
    std::vector<Engine::Ref<MakeupCategoryButton>> CategoryButtonList;
    Category m_curCategory = Category::None;
    std::vector<Engine::Ref<MakeupItemButton>> m_ButtonList;
    std::vector<Engine::Ref<MakeupItemButton>> m_hairButtonList;
    bool InitRoleHairColor = false;
    std::string tHairIndex;
    std::string tHairColorIndex;
    std::string tSex;

protected:
    // The bar moves down by BarDrop: on screens twice as wide as high or wider.
    virtual bool LowersCategoryBar() const;
    // Whether the bar shows the category: the main character's own, not the hair salon's three.
    virtual bool ShowsCategory(Category category, bool girl) const;
    virtual bool LocksCategory(Category category) const;
    // The chosen numbers that mark the item in the grid of `category`.
    virtual std::vector<int> ChosenIndicesFor(const Quorvane::WeppMakeupItemData& item, Category category,
                                              const std::vector<int>& chosen);
    // The item number a dress id's parts give (counted from 1): 4 x part 3 + part 4 - 5 for the
    // hats numbered by rows, part 3 for the girl's hair, part 3 - 1 for the others; nullopt when a
    // part it needs is missing or no number.
    std::optional<int> IndexFromDressParts(Category category, const std::vector<std::string>& parts) const;
    virtual bool NumbersByRows(Category category) const;
    virtual bool HasAccessaryGrid(Category category) const;
    // The worn dress ids of the current role; a test gives its own.
    virtual std::vector<std::string> RoleDressIds() const;
    bool MainRoleIsGirl() const;
    Quorvane::WeppRoleEntity* CurrentRole() const;

private:
    Engine::Routine ShowCategoryItems(Category category);

    Platform::Ioc::Connection m_categoryConnection;
    Platform::Ioc::Connection m_itemConnection;
    Platform::Ioc::Connection m_rvConnection;
};

} // namespace Game
