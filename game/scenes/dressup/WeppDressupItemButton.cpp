/*
 * Creates item buttons, draws their worn, locked and new states, and turns a tap into dressing or
 * undressing the current character. Both Create overloads end in Made, which runs InitInfo and
 * Init to choose between a suit's achievement lock and the ordinary state label. A tap has to pass
 * the label and then the achievement lock before the character's dress is asked to add or remove
 * the item. The dress calls back into OnDressChanged, whose signal makes each listening item
 * button read its worn state from the character again. The character, not the button, therefore
 * decides what shows as selected.
 */
#include "game/scenes/dressup/WeppDressupItemButton.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/cupid/CupidTypes.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/dressup/GameDressupSignals.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/dressup/WeppDressupRewards.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameButtonStateControl.h"
#include "game/shell/GameCenterRecordModel.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSkinnedMeshEffect.h"
#include "studio/resources/WeppDressState.h"
#include "studio/resources/WeppRoleHolders.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

const Engine::TypeRegistrar<WeppDressupItemButton, Engine::Component, Quorvane::WeppScrollDragButton>
    s_type("WeppDressupItemButton", [](Engine::TypeBuilder<WeppDressupItemButton>& t) {
        Quorvane::WeppUIDragButton::DescribeDragFields(t);
        t.Field("m_Icon", &WeppDressupItemButton::m_Icon)
            .Field("m_Select", &WeppDressupItemButton::m_Select)
            .Field("m_unSelect", &WeppDressupItemButton::m_unSelect)
            .Field("m_AchievementLock", &WeppDressupItemButton::m_AchievementLock)
            .Field("m_RewardEffect", &WeppDressupItemButton::m_RewardEffect)
            .Field("m_newFlag", &WeppDressupItemButton::m_newFlag)
            .Field("m_GoldLabel", &WeppDressupItemButton::m_GoldLabel)
            .Field("m_GoldTarget", &WeppDressupItemButton::m_GoldTarget)
            .Field("m_ButtonState", &WeppDressupItemButton::m_ButtonState)
            .Field("price", &WeppDressupItemButton::price);
    });

// The boy's accessories sparkle when they go on.
constexpr std::array<const char*, 4> SparkleHolders{"boy_necklace", "boy_earring", "boy_glasses", "boy_hat"};

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

// Reads the object's own active flag; a missing object counts as not shown. Selected, IsNewItem
// and the achievement check in OnClick all rest on this, so the displayed marks double as state.
bool Shown(const Engine::Ref<Engine::SceneObject>& object)
{
    const Engine::SceneObject* o = object.Get();
    return o && o->ActiveSelf();
}

// Gives an empty string when the holder or its parent is missing, so callers need no null checks
// of their own.
std::string ParentId(const Quorvane::WeppHolderBase* holder)
{
    const Quorvane::WeppHolderBase* parent = holder ? holder->ParentHolder() : nullptr;
    return parent ? parent->id : std::string();
}

} // namespace

// Shared end of both Create overloads; the source name serves only the error texts. A null item is
// logged by InitInfo, but the button is still returned, holding no item.
WeppDressupItemButton* WeppDressupItemButton::Made(Engine::SceneObject* object, Quorvane::WeppRoleDressItemHolder* item,
                                                   const std::string& from)
{
    if (!object) {
        Engine::Debug::LogError("WeppDressupItemButton->Create: nothing to copy from [" + from + "]");
        return nullptr;
    }
    auto* button = object->GetComponent<WeppDressupItemButton>();
    if (!button) {
        Engine::Debug::LogError("WeppDressupItemButton->Create: [" + from + "] holds no item button");
        // The copy already hangs under the parent, so it has to be destroyed or it would stay
        // there as an object nobody owns.
        Engine::Object::Destroy(object);
        return nullptr;
    }
    button->InitInfo(item);
    return button;
}

WeppDressupItemButton* WeppDressupItemButton::Create(const std::string& templatePath,
                                                     Quorvane::WeppRoleDressItemHolder* item, Engine::Transform* parent)
{
    return Made(Quorvane::WeppLoad::Instantiate(templatePath, parent, Quorvane::WeppLoad::TransStayOption::Non), item,
                templatePath);
}

WeppDressupItemButton* WeppDressupItemButton::Create(const WeppDressupItemButton& original,
                                                     Quorvane::WeppRoleDressItemHolder* item, Engine::Transform* parent)
{
    return Made(Engine::Instantiate(*original.GetSceneObject(), parent, false), item,
                original.GetSceneObject()->Name());
}

// Joins the item's parent id, its linked item's parent id and a number with underscores. Orders
// count from zero and the key from one, so order 4 is formatted as 5. Without a linked item the
// middle part is empty and two underscores stand side by side.
std::string WeppDressupItemButton::AnalyticsKey(const Quorvane::WeppRoleDressItemHolder& item)
{
    return ParentId(&item) + "_" + ParentId(item.LinkedDressItemHolder) + "_" + FormatD3(item.order + 1);
}

void WeppDressupItemButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppScrollDragButton::DeclareInjections(in);
    in(gameCenterRecordModel)(gameGlobalData)(hideMissionPopupSignal)(itemClickSignal)(roleControl)(dressItemClickSignal)(dressStateModel);
}

void WeppDressupItemButton::AddListeners()
{
    WeppScrollDragButton::AddListeners();
    // The clicked button is ignored: each listener checks its own item, so a button whose item
    // came off through a tap elsewhere is redrawn too.
    if (dressItemClickSignal)
        m_itemConnection = dressItemClickSignal->AddListener(*this, [this](WeppDressupItemButton*) { ChangeStatus(); });
}

void WeppDressupItemButton::RemoveListeners()
{
    m_itemConnection.Disconnect();
    WeppScrollDragButton::RemoveListeners();
}

Quorvane::WeppRoleEntity* WeppDressupItemButton::CurRole() const
{
    return roleControl ? roleControl->CurRole.Get() : nullptr;
}

void WeppDressupItemButton::InitInfo(Quorvane::WeppRoleDressItemHolder* item)
{
    // Stored even when null, which leaves the button without an item; Init and the dressing part
    // of OnClick then stop early.
    m_DressItemData = item;
    if (!item) {
        Engine::Debug::LogError("WeppDressupItemButton->InitInfo: no item");
        return;
    }
    GetSceneObject()->SetName(item->id);
    // Replaces the value set in the template, and has to come before Init, because
    // InitStateControl passes this field on to the label.
    price = item->price;
    Init();
}

void WeppDressupItemButton::Init()
{
    if (!m_DressItemData)
        return;
    // The icon belongs to the linked item; without a link the image is left as it is.
    if (Engine::Image* icon = m_Icon.Get(); icon && m_DressItemData->LinkedDressItemHolder)
        m_DressItemData->LinkedDressItemHolder->LoadIconImage(icon, true);
    ChangeStatus();
    // The text may stand anywhere in the id: one like "girl_suit_2" gets the achievement lock,
    // while "girl_top_2" gets the state label.
    if (m_DressItemData->id.find("suit") != std::string::npos)
        InitAcievementLock();
    else
        InitStateControl();
    FreshNewFlag();
}

const std::string& WeppDressupItemButton::DressItemId() const
{
    // The function returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return m_DressItemData ? m_DressItemData->id : none;
}

// Worn state is asked of the character each time and never kept here. With no current character or
// no dress the item shows as not worn.
void WeppDressupItemButton::ChangeStatus()
{
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    const bool worn = dress && m_DressItemData && dress->ItemIsDressed(m_DressItemData->id);
    SetActive(m_Select, worn);
    SetActive(m_unSelect, !worn);
}

bool WeppDressupItemButton::Selected() const { return Shown(m_Select); }

// A suit opens by being received as a reward, not through the label. Once received it loses its
// lock, and the reward effect shows only while the reward is unread.
void WeppDressupItemButton::InitAcievementLock()
{
    const std::string& id = DressItemId();
    if (WeppDressupRewards::IsReceived(gameCenterRecordModel.get(), id)) {
        SetActive(m_AchievementLock, false);
        SetActive(m_RewardEffect, WeppDressupRewards::IsUnread(gameCenterRecordModel.get(), id));
    } else {
        SetActive(m_AchievementLock, true);
    }
    if (auto* label = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true))
        label->GetSceneObject()->SetActive(false);
    // With the label hidden and its reference cleared, OnClick passes its first check and reaches
    // the achievement lock.
    m_ButtonState = {};
}

void WeppDressupItemButton::InitStateControl()
{
    // Always the button's own label: a copy of a suit's button comes with its label hidden.
    m_ButtonState = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true);
    GameButtonStateControl* label = m_ButtonState.Get();
    if (!label || !m_DressItemData)
        return;
    label->GetSceneObject()->SetActive(true);
    Quorvane::WeppLockableItemData data;
    data.itemId = m_DressItemData->id;
    data.price = price;
    data.lockType = m_DressItemData->lockType;
    data.flurryKey = AnalyticsKey(*m_DressItemData);
    // The shared model stands in when none was injected, so the label gets a state source either
    // way.
    label->InitState(data, dressStateModel ? dressStateModel : Quorvane::WeppDressStateModel::Instance());
    Engine::Ref<WeppDressupItemButton> self(this);
    // On release the whole tap runs again, now past the label check, so the item goes on without a
    // second tap.
    label->OnReleased = [self] {
        if (self)
            self->OnClick();
    };
}

// Only the label counts here. A suit has none, so it reads as not locked even while its
// achievement lock shows.
bool WeppDressupItemButton::IsLocked() const
{
    const GameButtonStateControl* label = m_ButtonState.Get();
    return label && !label->IsPurchased();
}

void WeppDressupItemButton::FreshNewFlag()
{
    SetActive(m_newFlag, m_DressItemData && CupidLevelControl::GetInstance().CheckIsNewItem(m_DressItemData->id));
}

bool WeppDressupItemButton::IsNewItem() const { return Shown(m_newFlag); }

void WeppDressupItemButton::OnClick()
{
    WeppScrollDragButton::OnClick();
    if (hideMissionPopupSignal)
        hideMissionPopupSignal->Dispatch();
    // A tap on a locked item ends here, before the new list is touched, so the item keeps its new
    // mark until it can be used.
    if (GameButtonStateControl* label = m_ButtonState.Get(); label && !label->IsPurchased()) {
        label->Work();
        return;
    }
    if (!m_DressItemData)
        return;
    // Copied because the id is still needed by the callback after this function has returned.
    const std::string id = m_DressItemData->id;
    // This comes before the dispatch because the category buttons answer the signal by looking for
    // items that are still new; the other way round, this item would still count.
    CupidLevelControl::GetInstance().RemoveNewItemList(id);
    FreshNewFlag();
    if (itemClickSignal)
        itemClickSignal->Dispatch(id);
    // The check stands after the dispatch, so a tap on a locked suit still clears its new mark and
    // reports the click, but opens the popup instead of dressing.
    if (Shown(m_AchievementLock)) {
        Engine::SceneObject* canvas = Quorvane::WeppMainController::Canvas_UI();
        if (!Quorvane::WeppLoad::Instantiate(AchievementsPopupPath, canvas ? &canvas->GetTransform() : nullptr,
                                             Quorvane::WeppLoad::TransStayOption::Non))
            Engine::Debug::LogError(std::string("WeppDressupItemButton: no popup [") + AchievementsPopupPath + "]");
        return;
    }
    // The first tap on a received suit marks its reward read and ends the effect; later taps skip
    // this.
    if (WeppDressupRewards::IsUnread(gameCenterRecordModel.get(), id)) {
        WeppDressupRewards::MarkRead(gameCenterRecordModel.get(), id);
        SetActive(m_RewardEffect, false);
    }
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    if (!dress) {
        Engine::Debug::LogError("WeppDressupItemButton->OnClick: no current character to dress");
        return;
    }
    Engine::Ref<WeppDressupItemButton> self(this);
    // The mark drawn by the last ChangeStatus decides the direction: a worn item comes off, any
    // other goes on. The callbacks hold a checked reference, since the button may be gone when
    // they run.
    if (Selected()) {
        dress->RemoveDressItem(id, [self] {
            if (self)
                self->OnDressChanged();
        });
    } else {
        // The linked item's parent decides: "boy_hat" is in the list and sparkles, "girl_top" is
        // not. An empty parent id matches nothing. The answer is worked out now, so the callback
        // needs only the flag and the id.
        const std::string parent = ParentId(m_DressItemData->LinkedDressItemHolder);
        const bool sparkle = std::find(SparkleHolders.begin(), SparkleHolders.end(), parent) != SparkleHolders.end();
        dress->AddDressItem(id, [self, id, sparkle](const Quorvane::WeppRoleDress::ModelSet&) {
            if (!self)
                return;
            if (sparkle)
                self->PlayEffect(id);
            self->OnDressChanged();
        });
    }
    // Runs once the request is made, without waiting for the dress to call back.
    if (auto* bonus = dynamic_cast<GameBounsButtonStateControl*>(m_ButtonState.Get()))
        bonus->OnBounsWork();
}

// Both directions end here. The materials are replaced before the signal goes out, so listeners
// meet the character with that step done. This button's own mark also changes through the signal,
// not by a direct call.
void WeppDressupItemButton::OnDressChanged()
{
    const GameRoleID roleId = gameGlobalData ? gameGlobalData->CurGameRoleId() : GameRoleID::Wepp;
    GameDressupData::ReplaceDoubleMaterials(CurRole(), roleId);
    if (dressItemClickSignal)
        dressItemClickSignal->Dispatch(this);
}

void WeppDressupItemButton::PlayEffect(const std::string& itemId)
{
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    // The item is looked up again on the character, as its renderers belong to the dressed model
    // and not to the holder; if it is not there, no effect plays.
    auto item = dress ? dress->GetDressItem(itemId) : nullptr;
    if (!item)
        return;
    for (const auto& renderer : item->ItemRenderers)
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get()))
            Quorvane::WeppSkinnedMeshEffect::Create(skinned);
}

// Resizes the icon's rectangle and leaves the button's own alone; without an icon or a rectangle
// nothing happens.
void WeppDressupItemButton::SetSpriteSize(float width, float height)
{
    if (Engine::Image* icon = m_Icon.Get())
        if (auto* rect = icon->GetSceneObject()->GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta({width, height});
}

} // namespace Game
