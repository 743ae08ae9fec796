/*
 * Works out a spot to point at some time after a category click and leaves it in m_Target. A
 * guided click stores its button and starts a wait, replacing a running one; when the wait ends,
 * the history in _category picks the spot. Item clicks fill that history: a category not yet in it
 * leads to an item button, one already in it to the button of a category still unused. The button
 * lists come from the GameMakeupUIControl that init finds.
 */
#include "game/scenes/makeup/MakeupGuideControl.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupItemButton.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Game {
namespace {

using Quorvane::WeppMakeupCategory;

const Engine::TypeRegistrar<MakeupGuideControl, Engine::Component>
    s_type("MakeupGuideControl",
           [](Engine::TypeBuilder<MakeupGuideControl>& t) { t.Field("m_UICamera", &MakeupGuideControl::m_UICamera); });

// A click on one of these three categories changes nothing, so a wait already running for an
// earlier category goes on.
bool IsGuided(WeppMakeupCategory category)
{
    return category != WeppMakeupCategory::Accessories && category != WeppMakeupCategory::Hair &&
           category != WeppMakeupCategory::GirlHairColor;
}

} // namespace

void MakeupGuideControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    MakeupTouchGuide::DeclareInjections(in);
    in(m_ItemBtnClickSignal);
}

void MakeupGuideControl::AddListeners()
{
    MakeupTouchGuide::AddListeners();
    if (m_ItemBtnClickSignal)
        m_itemConnection =
            m_ItemBtnClickSignal->AddListener(*this, [this](MakeupItemButton* button) { OnItemClick(button); });
}

void MakeupGuideControl::RemoveListeners()
{
    MakeupTouchGuide::RemoveListeners();
    m_itemConnection.Disconnect();
}

void MakeupGuideControl::getMakeupCategoryButton(MakeupCategoryButton* button)
{
    if (!button || !button->CategoryData() || !IsGuided(button->CategoryData()->Category))
        return;
    init();
    _CurMakeupCategoryButton = button;
    // One is cleared as it is read, so later guided clicks use LaterWait unless it is set again.
    StartWait(std::exchange(One, false));
}

void MakeupGuideControl::OnItemClick(MakeupItemButton* button)
{
    // The click is only recorded; a running wait is not restarted, but it sees the new entry when
    // it ends.
    if (button && button->MakeupItemData())
        SetCategory(button->MakeupItemData()->Category);
}

void MakeupGuideControl::StopFinger()
{
    StopRoutine(hand);
    hand = {};
}

bool MakeupGuideControl::HasCategory(WeppMakeupCategory category) const
{
    return std::find(_category.begin(), _category.end(), category) != _category.end();
}

void MakeupGuideControl::SetCategory(WeppMakeupCategory category)
{
    if (!HasCategory(category))
        _category.push_back(category);
}

void MakeupGuideControl::init()
{
    if (!_GameMakeupUIControl) {
        _GameMakeupUIControl = GetComponentInParent<GameMakeupUIControl>();
        if (!_GameMakeupUIControl)
            _GameMakeupUIControl = Engine::FindObjectOfType<GameMakeupUIControl>();
        if (!_GameMakeupUIControl) {
            Engine::Debug::LogError("MakeupGuideControl: no GameMakeupUIControl in the scene");
            return;
        }
    }
    // Filled while empty and then kept, whereas GetItem takes the item list afresh each time.
    if (categoryDataList.empty())
        categoryDataList = _GameMakeupUIControl->CategoryButtonList;
}

void MakeupGuideControl::StartWait(bool isInit)
{
    StopFinger();
    // The old target is dropped at once, so m_Target stays empty until the new wait ends.
    m_Target.reset();
    hand = StartRoutine(Wait(isInit), "Wait");
}

Engine::Routine MakeupGuideControl::Wait(bool isInit)
{
    co_yield Engine::WaitForSeconds{isInit ? FirstWait : LaterWait};
    const MakeupCategoryButton* button = _CurMakeupCategoryButton.Get();
    if (button && button->CategoryData())
        m_Target = GetPosition(button->CategoryData()->Category);
}

std::optional<Engine::Vector3> MakeupGuideControl::GetPosition(WeppMakeupCategory category)
{
    // Lipstick, clicked for the first time, leads to an item; once one of its items was clicked,
    // the next wait for Lipstick leads to another category.
    if (!HasCategory(category))
        return GetItem();
    return GetCategory();
}

std::optional<Engine::Vector3> MakeupGuideControl::GetItem()
{
    init();
    if (!_GameMakeupUIControl)
        return std::nullopt;
    itemDataList = _GameMakeupUIControl->m_ButtonList;
    if (!_ScrollRectTrans)
        _ScrollRectTrans = _GameMakeupUIControl->ItemScrollRect;
    // Without the scroll view every unselected item counts as visible.
    const float top = _ScrollRectTrans ? _ScrollRectTrans->Position().y : std::numeric_limits<float>::infinity();
    const MakeupItemButton* first = nullptr;
    for (const auto& ref : itemDataList) {
        const MakeupItemButton* item = ref.Get();
        if (!item)
            continue;
        // The first live item is the fallback when each one is selected or too high up, so a list
        // with a live item always gives a position.
        if (!first)
            first = item;
        // The gap is measured downwards from the scroll view: with the view at height 4 and an
        // item at 1 it is 3, and the item is taken if 3 exceeds ItemBelowScrollTop and it is not
        // selected.
        if (!item->Seleted() && top - item->GetTransform().Position().y > ItemBelowScrollTop)
            return item->GetTransform().Position();
    }
    if (!first)
        return std::nullopt;
    return first->GetTransform().Position();
}

Engine::Vector3 MakeupGuideControl::GetCategory()
{
    const Engine::Camera* camera = m_UICamera.Get();
    if (!camera) {
        Engine::Debug::LogError("MakeupGuideControl: m_UICamera is not set");
        return {};
    }
    for (const auto& ref : categoryDataList) {
        const MakeupCategoryButton* button = ref.Get();
        if (!button || !button->CategoryData() || HasCategory(button->CategoryData()->Category))
            continue;
        const Engine::Vector3 position = button->GetTransform().Position();
        // Only the horizontal place is tested, in viewport units where 0 is the left edge and 1
        // the right, so a button outside the limits is passed over for the next unused one.
        const float x = camera->WorldToViewportPoint(position).x;
        if (x >= ScreenMin && x <= ScreenMax)
            return position - Engine::Vector3{0, CategoryDrop, 0};
    }
    return {};
}

} // namespace Game
