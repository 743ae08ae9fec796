/*
 * Builds category buttons from a template and keeps their selection, reward, lock and new marks
 * current. Create copies the template and hands the category to InitInfo; InitLockState is a
 * separate call, which InitInfo does not make. A tap in OnClick either goes to the lock label or
 * is dispatched as a category click carrying this button. The selection changes only when that
 * signal comes back through OnCategoryClick, so the buttons agree without knowing each other. Item
 * clicks arrive on a second signal and touch only the new mark.
 */
#include "game/scenes/dressup/WeppDressupCategoryButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dressup/GameDressupSignals.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/dressup/WeppDressupRewards.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameButtonStateControl.h"
#include "game/shell/GameCenterRecordModel.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/core/WeppSprite.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressHolders.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<WeppDressupCategoryButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("WeppDressupCategoryButton", [](Engine::TypeBuilder<WeppDressupCategoryButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_CategoryIcon", &WeppDressupCategoryButton::m_CategoryIcon)
            .Field("m_CategoryBG", &WeppDressupCategoryButton::m_CategoryBG)
            .Field("m_CategoryActive", &WeppDressupCategoryButton::m_CategoryActive)
            .Field("m_RewardTip", &WeppDressupCategoryButton::m_RewardTip)
            .Field("m_newFlag", &WeppDressupCategoryButton::m_newFlag)
            .Field("m_ButtonState", &WeppDressupCategoryButton::m_ButtonState);
    });

// An empty reference is skipped, so a template may leave out a mark.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

} // namespace

WeppDressupCategoryButton* WeppDressupCategoryButton::Create(GameRoleID roleId, const GameDressCategory& category,
                                                             Engine::Transform* parent)
{
    auto* button = Quorvane::WeppLoad::Instantiate<WeppDressupCategoryButton>(TemplatePath, parent,
                                                                              Quorvane::WeppLoad::TransStayOption::Non);
    if (!button) {
        Engine::Debug::LogError(std::string("WeppDressupCategoryButton->Create: no category button in [") +
                                TemplatePath + "]");
        return nullptr;
    }
    button->InitInfo(roleId, category);
    return button;
}

void WeppDressupCategoryButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(categoryClickSignal)(gameCenterRecordModel)(hideMissionPopupSignal)(gameGlobalData)(itemClickSignal)(dressupData)(rvStateModel);
}

void WeppDressupCategoryButton::AddListeners()
{
    WeppUINormalButton::AddListeners();
    if (categoryClickSignal)
        m_categoryConnection = categoryClickSignal->AddListener(
            *this, [this](WeppDressupCategoryButton* button) { OnCategoryClick(button); });
    if (itemClickSignal)
        m_itemConnection = itemClickSignal->AddListener(*this, [this](const std::string&) { OnItemClick(); });
}

void WeppDressupCategoryButton::RemoveListeners()
{
    m_categoryConnection.Disconnect();
    m_itemConnection.Disconnect();
    WeppUINormalButton::RemoveListeners();
}

// This stops touches only. The lock label's OnReleased calls OnClick directly and does not pass
// through this check.
bool WeppDressupCategoryButton::IsTouchEnabled() const { return !m_IsSelect && WeppUINormalButton::IsTouchEnabled(); }

// The game's current role wins over the role the button was built for; m_roleId serves only when
// no global data was injected.
GameRoleID WeppDressupCategoryButton::CurRole() const
{
    return gameGlobalData ? gameGlobalData->CurGameRoleId() : m_roleId;
}

// The category has to be stored before ChangeStatus and FreshNewFlag run, because both read it
// through Category(). The selection is left as it was.
void WeppDressupCategoryButton::InitInfo(GameRoleID roleId, const GameDressCategory& category)
{
    m_roleId = roleId;
    m_DressupCategoryData = category;
    GetSceneObject()->SetName(GameDressupData::GetHolderKeyByRoleIdAndCategory(roleId, category.m_category));
    if (Engine::Image* icon = m_CategoryIcon.Get())
        Quorvane::WeppSprite::SetSpriteWithRealPath(*icon, category.m_iconPath, true);
    ChangeStatus();
    FreshNewFlag();
}

void WeppDressupCategoryButton::ChangeStatus()
{
    SetActive(m_CategoryActive, m_IsSelect);
    SetActive(m_CategoryBG, !m_IsSelect);
    const int unread = WeppDressupRewards::UnreadRewardCount(gameCenterRecordModel.get());
    // With three unread rewards the coat button shows its tip with a 3, while other categories
    // hide theirs. The number is written only when the tip shows.
    const bool tip = unread > 0 && Category() == EDressupCategory::Coat;
    SetActive(m_RewardTip, tip);
    if (Engine::SceneObject* reward = m_RewardTip.Get(); reward && tip)
        WeppDressupRewards::WriteCount(*reward, unread);
}

void WeppDressupCategoryButton::InitLockState(bool needRV)
{
    if (!m_ButtonState)
        m_ButtonState = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true);
    GameButtonStateControl* label = m_ButtonState.Get();
    if (!label)
        return;
    if (!needRV) {
        // Hiding the label is not enough: the reference is cleared too, so that IsLocked turns
        // false and OnClick goes straight to the category click.
        label->GetSceneObject()->SetActive(false);
        m_ButtonState = {};
        return;
    }
    Quorvane::WeppLockableItemData data;
    // The id is the category's text alone, without the role.
    data.itemId = ToString(Category());
    data.lockType = Quorvane::WeppLockType::RV;
    data.price = 0;
    label->InitState(data, rvStateModel);
    // The callback is kept by the label and runs later, so it holds a checked reference instead of
    // a bare this.
    Engine::Ref<WeppDressupCategoryButton> self(this);
    label->OnReleased = [self] {
        if (self)
            self->OnClick();
    };
}

// A button without a label counts as unlocked.
bool WeppDressupCategoryButton::IsLocked() const
{
    const GameButtonStateControl* label = m_ButtonState.Get();
    return label && !label->IsPurchased();
}

void WeppDressupCategoryButton::OnClick()
{
    if (hideMissionPopupSignal)
        hideMissionPopupSignal->Dispatch();
    // Returning here keeps a locked category from being selected. When the label releases, OnClick
    // runs again from the top and this time passes the check.
    if (GameButtonStateControl* label = m_ButtonState.Get(); label && !label->IsPurchased()) {
        label->Work();
        return;
    }
    if (categoryClickSignal)
        categoryClickSignal->Dispatch(this);
    // The cast gives null for a missing label or one of another kind, so only bonus labels do this
    // extra work.
    if (auto* bonus = dynamic_cast<GameBounsButtonStateControl*>(m_ButtonState.Get()))
        bonus->OnBounsWork();
}

// Categories are compared, not pointers, so a null button deselects every listener.
void WeppDressupCategoryButton::OnCategoryClick(WeppDressupCategoryButton* button)
{
    m_IsSelect = button && button->Category() == Category();
    ChangeStatus();
}

void WeppDressupCategoryButton::FreshNewFlag()
{
    SetActive(m_newFlag, CupidLevelControl::GetInstance().CheckIsNewCategoryDressUp(Category(), CurRole()));
}

// Runs on each category button for any item click, as the item's id is ignored. An item button
// takes its id off the new list before dispatching, so with two new items the first tap leaves one
// and the mark stays; the second tap finds none and clears it.
void WeppDressupCategoryButton::OnItemClick()
{
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    const GameRoleID role = CurRole();
    auto control = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetControl>();
    const Quorvane::WeppAssetConfigHolder* config = control ? control->ConfigHolder().get() : nullptr;
    const Quorvane::WeppDressCategoryHolder* holder =
        config ? config->GetCategoryHolder(GameDressupData::GetHolderKeyByRoleIdAndCategory(role, Category()))
               : nullptr;
    bool anyNew = false;
    if (holder)
        for (const auto& item : holder->itemHolders)
            if (item && cupid.CheckIsNewItem(item->id)) {
                anyNew = true;
                break;
            }
    if (!anyNew)
        cupid.ResetCategoryNewFlag(Category(), role);
    FreshNewFlag();
}

// Answers from the mark as last drawn by FreshNewFlag and does not ask the level control again.
bool WeppDressupCategoryButton::IsNewFlag() const
{
    const Engine::SceneObject* flag = m_newFlag.Get();
    return flag && flag->ActiveSelf();
}

} // namespace Game
