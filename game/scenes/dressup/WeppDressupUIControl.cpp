/*
 * Answers a category tap by refilling the item grid, and an item tap by taking the hand hint away.
 * Init builds the category column and sends its first button through the category signal, which
 * comes back to OnCategoryClick as a tap would. That starts UpdateItemList, which moves, clears,
 * fills and sizes the grid, while InitCategoryItems chooses the items and makes their buttons.
 * Touch and scrolling are off until that routine ends. The listeners have to be connected before
 * Init, or the first list is not filled.
 */
#include "game/scenes/dressup/WeppDressupUIControl.h"

#include "game/scenes/dressup/WeppDressupRewards.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dressup/GameDressupSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dressup/WeppDressupCategoryButton.h"
#include "game/scenes/dressup/WeppDressupItemButton.h"
#include "game/shell/GameCenterRecordModel.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/WeppScrollControl.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

using Kind = EDressupCategory;

const Engine::TypeRegistrar<WeppDressupUIControl, Engine::Component, Vostrel::GameView>
    s_type("WeppDressupUIControl", [](Engine::TypeBuilder<WeppDressupUIControl>& t) {
        t.Field("m_CategoryScroll", &WeppDressupUIControl::m_CategoryScroll)
            .Field("m_ItemScroll", &WeppDressupUIControl::m_ItemScroll)
            .Field("m_itemGroup", &WeppDressupUIControl::m_itemGroup)
            .Field("m_drag", &WeppDressupUIControl::m_drag);
    });

// The categories whose buttons wait for a rewarded video.
bool IsVideoLocked(bool girl, Kind category)
{
    if (girl)
        return category == Kind::Bottom || category == Kind::Hat || category == Kind::Socks;
    return category == Kind::Bottom;
}

} // namespace

void WeppDressupUIControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(categoryClickSignal)(itemClickSignal)(roleControl)(gameGlobalData)(dressupData)(gameCenterRecordModel)(recordStateModel);
}

void WeppDressupUIControl::AddListeners()
{
    GameView::AddListeners();
    if (categoryClickSignal)
        m_categoryConnection = categoryClickSignal->AddListener(
            *this, [this](WeppDressupCategoryButton* button) { OnCategoryClick(button); });
    if (itemClickSignal)
        m_itemConnection = itemClickSignal->AddListener(*this, [this](WeppDressupItemButton*) { OnItemClick(); });
}

void WeppDressupUIControl::RemoveListeners()
{
    // A list still sliding when the scene goes would leave the whole game without touch.
    StopRoutine(m_listRoutine);
    // Touch is given back only when this screen holds it, so leaving with no slide running does
    // not switch on touch that something else has switched off.
    if (m_touchHeld)
        SetTouch(true);
    m_touchHeld = false;
    m_categoryConnection.Disconnect();
    m_itemConnection.Disconnect();
    GameView::RemoveListeners();
}

void WeppDressupUIControl::OnSceneLoadingFinished() { WeppDressupRewards::SceneLoaded(gameCenterRecordModel.get()); }

void WeppDressupUIControl::SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

// Without global data the character counts as Wepp, which then decides the layout, the locks and
// the item keys.
GameRoleID WeppDressupUIControl::CurRoleId() const
{
    return gameGlobalData ? gameGlobalData->CurGameRoleId() : GameRoleID::Wepp;
}

void WeppDressupUIControl::Init(const std::vector<GameDressCategory>& categories)
{
    if (Engine::SceneObject* drag = m_drag.Get())
        drag->SetActive(true);
    InitCategories(categories);
}

std::optional<GameDressCategory> WeppDressupUIControl::InitCategories(const std::vector<GameDressCategory>& categories)
{
    Engine::Transform* column = m_CategoryScroll.Get();
    if (!column) {
        Engine::Debug::LogError("WeppDressupUIControl->InitCategories: no category column");
        return std::nullopt;
    }
    const GameRoleID role = CurRoleId();
    const bool girl = RoleUtils::IsGirl(role);
    Engine::Vector3 position = column->LocalPosition();
    position.y = girl ? -30.0f : -80.0f;
    column->SetLocalPosition(position);
    if (auto* grid = column->GetSceneObject().GetComponent<Engine::GridLayoutGroup>(); grid && girl)
        grid->SetCellSize({120, 110});
    // m_buttonList holds the category buttons, while m_ButtonList, which differs only by its
    // capital, holds the item buttons.
    m_buttonList.clear();
    for (const GameDressCategory& category : categories) {
        WeppDressupCategoryButton* button = WeppDressupCategoryButton::Create(role, category, column);
        if (!button)
            continue;
        button->InitLockState(IsVideoLocked(girl, category.m_category));
        m_buttonList.emplace_back(button);
    }
    // The first button that could be made is chosen by sending the click signal, so its list is
    // filled by the same path as a real tap.
    if (!m_buttonList.empty() && categoryClickSignal)
        categoryClickSignal->Dispatch(m_buttonList.front().Get());
    if (categories.empty())
        return std::nullopt;
    return categories.front();
}

void WeppDressupUIControl::OnCategoryClick(WeppDressupCategoryButton* button)
{
    if (!button)
        return;
    m_Category = button->Category();
    // One list routine runs at a time; two would clear and fill the same grid in turn. When a
    // slide is cut short here, touch stays off and the new routine takes over the duty of
    // switching it on again.
    StopRoutine(m_listRoutine);
    m_listRoutine =
        StartRoutine(UpdateItemList(Engine::Ref<WeppDressupUIControl>(this), button->CategoryData()), "UpdateItemList");
}

void WeppDressupUIControl::SetScrolling(bool enable)
{
    Quorvane::WeppScrollControl* scroll = m_ItemScroll.Get();
    if (Engine::ScrollRect* rect = scroll ? scroll->ScrollRect() : nullptr)
        rect->SetEnabled(enable);
}

Engine::Routine WeppDressupUIControl::UpdateItemList(Engine::Ref<WeppDressupUIControl> self, GameDressCategory category)
{
    self->SetTouch(false);
    // Tells RemoveListeners that touch must be switched on again if the routine never reaches its
    // end.
    self->m_touchHeld = true;
    self->SetScrolling(false);
    Engine::SceneObject* group = self->m_itemGroup ? self->m_itemGroup->GetSceneObject() : nullptr;
    // The grid comes back to where it stood once it is filled again.
    const float shownY = group ? group->GetTransform().LocalPosition().y : 0.0f;
    if (group)
        Platform::Tween::MoveLocalY(group, ListSlideY, ListSlideSeconds).SetEase(Platform::Tween::Ease::Linear);
    co_yield Engine::WaitForSeconds{ListSlideSeconds};
    if (!self)
        co_return;
    if (Quorvane::WeppScrollControl* scroll = self->m_ItemScroll.Get())
        scroll->Clear();
    self->m_ButtonList.clear();
    co_yield Engine::WaitForNextFrame{};
    if (!self)
        co_return;
    const int count = self->InitCategoryItems(category);
    co_yield Engine::WaitForNextFrame{};
    if (!self)
        co_return;
    self->SizeGrid(count);
    // The group is looked up again, since the plain pointer taken before the waits may no longer
    // be valid. Only y is put back, and in one step, without a tween.
    if (Engine::SceneObject* shown = self->m_itemGroup ? self->m_itemGroup->GetSceneObject() : nullptr) {
        Engine::Vector3 position = shown->GetTransform().LocalPosition();
        position.y = shownY;
        shown->GetTransform().SetLocalPosition(position);
    }
    // The scroll measures its content after SizeGrid has set the new height, so the two calls must
    // keep this order.
    if (Quorvane::WeppScrollControl* scroll = self->m_ItemScroll.Get())
        scroll->InitSize();
    self->SetScrolling(true);
    self->SetTouch(true);
    self->m_touchHeld = false;
}

void WeppDressupUIControl::SizeGrid(int count)
{
    Engine::GridLayoutGroup* grid = m_itemGroup.Get();
    if (!grid)
        return;
    grid->SetSpacing(GridSpacing);
    grid->SetEnabled(true);
    // Rounds up to whole rows of two: five items give (5 + 1) / 2 = 3 rows, and four give 2.
    const int rows = (count + 1) / 2;
    // The spacing is negative, so neighbouring rows overlap by 32 and each row adds the cell
    // height less 32. The leading 32 makes up for the first row, which overlaps nothing. With
    // cells 232 high, three rows need 32 + 200 * 3 = 632, and an empty list leaves 32.
    const float height = std::abs(GridSpacing.y) + (grid->CellSize().y + GridSpacing.y) * static_cast<float>(rows);
    if (auto* rect = grid->GetSceneObject()->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// Merges the category's own items with the extra accessory kinds, drops those not gained yet and
// makes a button for each one left. The result counts the buttons really made, which can be fewer
// than the items, and the caller sizes the grid by it.
int WeppDressupUIControl::InitCategoryItems(const GameDressCategory& category)
{
    Quorvane::WeppRoleEntity* role = roleControl ? roleControl->CurRole.Get() : nullptr;
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    // Without dress-up data the scene id falls back to "common". Data that has no id for the scene
    // gives no holder instead, and so an empty list.
    const std::optional<std::string> sceneId =
        dressupData ? dressupData->GetSceneID(WeppSceneID::DressUp) : std::optional<std::string>("common");
    const Quorvane::WeppRoleDressSceneHolder* holder =
        dress && sceneId ? dress->GetDressSceneHolder(*sceneId) : nullptr;
    // Stored before AdditionDressCategory is called, because that method looks up its extra kinds
    // in this map.
    m_CategoryItemDic = holder ? holder->CategoryItemHolderDic() : Quorvane::WeppCategoryItemMap();
    m_ButtonList.clear();
    const std::string key = GameDressupData::GetHolderKeyByRoleIdAndCategory(CurRoleId(), category.m_category);
    // The accessories show the other kinds even when the character has no item of the category's own.
    const Quorvane::WeppRoleDressItemList* own = m_CategoryItemDic.Find(key);
    Quorvane::WeppRoleDressItemList items = own ? *own : Quorvane::WeppRoleDressItemList();
    for (Quorvane::WeppRoleDressItemHolder* extra : AdditionDressCategory(category))
        items.push_back(extra);
    if (items.empty())
        return 0;
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    Engine::Transform* parent = m_itemGroup ? &m_itemGroup->GetTransform() : &GetTransform();
    int count = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Quorvane::WeppRoleDressItemHolder* item = items[i];
        if (!item)
            continue;
        // An item the mission asks for is free.
        item->lockType = mission && mission->CheckIsDressed(item->id) ? Quorvane::WeppLockType::Non
                                                                      : cupid.GetItemLockType(item->id);
        if (!cupid.CheckItemIsGain(item->id))
            continue;
        // The order is the place in the merged list, not among the buttons shown. If the second of
        // three items is not gained, the buttons carry orders 0 and 2, and analytics keys built
        // from them end in 001 and 003. It is set before Create, so the button is made from an
        // item that already has its place.
        item->order = static_cast<int32_t>(i);
        // The template path is used only until a first button exists; after that each new button
        // is copied from the last one made. Create sets the copy up for its own item.
        WeppDressupItemButton* previous = m_ButtonList.empty() ? nullptr : m_ButtonList.back().Get();
        WeppDressupItemButton* button =
            previous ? WeppDressupItemButton::Create(*previous, item, parent)
                     : WeppDressupItemButton::Create(WeppDressupItemButton::TemplatePath, item, parent);
        if (!button)
            continue;
        m_ButtonList.emplace_back(button);
        ++count;
    }
    const bool firstTaskDone = recordStateModel && recordStateModel->IsFirstTaskComplete();
    // The hint hangs under the first item button. needCreateTip stays true until an item click
    // removes a hint, so choosing another category before that makes a hint for the new list as
    // well.
    if (!firstTaskDone && needCreateTip && !m_ButtonList.empty() && m_ButtonList.front())
        if (Engine::SceneObject* hand = Quorvane::WeppLoad::Instantiate(
                HandTipPath, &m_ButtonList.front()->GetTransform(), Quorvane::WeppLoad::TransStayOption::Non)) {
            hand->GetTransform().SetLocalPosition(HandTipPosition);
            tip = hand;
        }
    if (Quorvane::WeppScrollControl* scroll = m_ItemScroll.Get()) {
        scroll->InitSize();
        scroll->SetGridEnable(true);
    }
    return count;
}

// Adds the extra kinds in the order listed here, skipping a kind the character has no items of.
// For the boy's glasses the grid shows glasses, hats, necklaces, then earrings. Other categories
// get an empty list. It reads m_CategoryItemDic, so it gives nothing before InitCategoryItems has
// filled that map.
Quorvane::WeppRoleDressItemList WeppDressupUIControl::AdditionDressCategory(const GameDressCategory& category) const
{
    const GameRoleID role = CurRoleId();
    std::vector<Kind> kinds;
    if (!RoleUtils::IsGirl(role) && category.m_category == Kind::Glasses)
        kinds = {Kind::Hat, Kind::Necklace, Kind::Earring};
    else if (RoleUtils::IsGirl(role) && category.m_category == Kind::Hat)
        kinds = {Kind::Glasses, Kind::Necklace, Kind::Earring};
    Quorvane::WeppRoleDressItemList items;
    for (Kind kind : kinds)
        if (const auto* list = m_CategoryItemDic.Find(GameDressupData::GetHolderKeyByRoleIdAndCategory(role, kind)))
            items.insert(items.end(), list->begin(), list->end());
    return items;
}

void WeppDressupUIControl::OnItemClick()
{
    // Hints end for good only when one was really on show; a click without a hint leaves
    // needCreateTip as it was.
    if (Engine::SceneObject* hand = tip.Get()) {
        Engine::Object::Destroy(hand);
        needCreateTip = false;
    }
    tip = nullptr;
}

void WeppDressupUIControl::HideDrag()
{
    if (Engine::SceneObject* drag = m_drag.Get())
        drag->SetActive(false);
}

WeppDressupCategoryButton* WeppDressupUIControl::CategoryButton(EDressupCategory category) const
{
    // The list holds references, and one whose button has been destroyed tests false, so it is
    // skipped instead of being read.
    for (const auto& button : m_buttonList)
        if (button && button->Category() == category)
            return button.Get();
    return nullptr;
}

WeppDressupItemButton* WeppDressupUIControl::ItemButton(const std::string& itemId) const
{
    for (const auto& button : m_ButtonList)
        if (button && button->DressItemId() == itemId)
            return button.Get();
    return nullptr;
}

} // namespace Game
