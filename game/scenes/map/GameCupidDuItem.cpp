/*
 * Builds and runs a panel button with two roles, chosen by its data: with m_giftData set it acts
 * as a dress item, without it and with a box label it acts as a gift box. The Create overloads
 * copy a template, store the data and then set up the matching label, in that order, because the
 * label setup reads what was stored. Taps end in OnClick, which does nothing until m_enableClick
 * is set and then branches on the role. SetHolder followed by FreshHolder turns a box into a dress
 * item in two steps. The static hooks and s_cupidControl are shared by all buttons.
 */
#include "game/scenes/map/GameCupidDuItem.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/scenes/map/GameBoxLockState.h"
#include "game/shell/GameButtonStateControl.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSprite.h"
#include "studio/resources/WeppDressHolders.h"
#include "studio/resources/WeppDressState.h"

namespace Game {
namespace {

using Quorvane::WeppLoad;

const Engine::TypeRegistrar<GameCupidDuItem, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("GameCupidDuItem", [](Engine::TypeBuilder<GameCupidDuItem>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_icon", &GameCupidDuItem::m_icon)
            .Field("m_select", &GameCupidDuItem::m_select)
            .Field("m_particle", &GameCupidDuItem::m_particle)
            .Field("m_newFlag", &GameCupidDuItem::m_newFlag)
            .Field("m_buttonStateControl", &GameCupidDuItem::m_buttonStateControl)
            .Field("m_boxLockState", &GameCupidDuItem::m_boxLockState)
            .Field("m_explosion", &GameCupidDuItem::m_explosion)
            .Field("m_index", &GameCupidDuItem::m_index);
    });

// A null object is skipped, so callers can pass optional scene parts straight from Ref::Get().
void SetActive(Engine::SceneObject* go, bool active)
{
    if (go)
        go->SetActive(active);
}

// Switches the scene object that carries the component, and with it the whole label; an empty Ref
// is skipped.
template <class T> void SetActive(const Engine::Ref<T>& component, bool active)
{
    if (T* c = component.Get())
        c->GetSceneObject()->SetActive(active);
}

// "{0}_{1}_{2:D3}" of the holder's parent, the linked dress item's parent and the holder's place.
std::string DressFlurryKey(const Quorvane::WeppRoleDressItemHolder& holder)
{
    // Missing parents leave an empty part but keep both underscores. With parent ids "a" and "b"
    // and order 4 the key is "a_b_005"; without a linked item it is "a__005".
    const Quorvane::WeppHolderBase* parent = holder.ParentHolder();
    const Quorvane::WeppHolderBase* linkedParent =
        holder.LinkedDressItemHolder ? holder.LinkedDressItemHolder->ParentHolder() : nullptr;
    return (parent ? parent->id : std::string()) + "_" + (linkedParent ? linkedParent->id : std::string()) + "_" +
           FormatD3(holder.order + 1);
}

} // namespace

CupidLevelControl& GameCupidDuItem::CupidControl()
{
    return s_cupidControl ? *s_cupidControl : CupidLevelControl::GetInstance();
}

// Turns a fresh copy into its item. A null copy passes through silently; a copy without the
// component is logged and destroyed, so a bad template leaves no stray object under the parent.
GameCupidDuItem* GameCupidDuItem::ItemOf(Engine::SceneObject* go)
{
    if (!go)
        return nullptr;
    if (auto* item = go->GetComponent<GameCupidDuItem>())
        return item;
    Engine::Debug::LogError("GameCupidDuItem->Create: [" + go->Name() + "] has no GameCupidDuItem");
    Engine::Object::Destroy(go);
    return nullptr;
}

// InitInfo has to run first, since InitStateControl decides from m_giftData which label to show.
// With a null gift InitInfo changes nothing and the box label is the one switched on.
GameCupidDuItem* GameCupidDuItem::Create(const std::string& templatePath, CupidGiftPtr gift, Engine::Transform* parent)
{
    GameCupidDuItem* item = ItemOf(WeppLoad::Instantiate(templatePath, parent, WeppLoad::TransStayOption::Non));
    if (item) {
        item->InitInfo(std::move(gift));
        item->InitStateControl();
    }
    return item;
}

GameCupidDuItem* GameCupidDuItem::Create(Engine::SceneObject* original, CupidGiftPtr gift, Engine::Transform* parent)
{
    if (!original)
        return nullptr;
    GameCupidDuItem* item = ItemOf(Engine::Instantiate(*original, parent, false));
    if (item) {
        item->InitInfo(std::move(gift));
        item->InitStateControl();
    }
    return item;
}

GameCupidDuItem* GameCupidDuItem::Create(const std::string& templatePath, Engine::Transform* parent, int index)
{
    GameCupidDuItem* item = ItemOf(WeppLoad::Instantiate(templatePath, parent, WeppLoad::TransStayOption::Non));
    if (item) {
        // Each new box goes to the front, so boxes created as 0, 1, 2 end up in the order 2, 1, 0.
        item->GetTransform().SetAsFirstSibling();
        item->InitInfo(index);
        item->InitBoxStateControl(index);
    }
    return item;
}

GameCupidDuItem* GameCupidDuItem::Create(Engine::SceneObject* original, Engine::Transform* parent, int index)
{
    if (!original)
        return nullptr;
    GameCupidDuItem* item = ItemOf(Engine::Instantiate(*original, parent, false));
    if (item) {
        item->GetTransform().SetAsFirstSibling();
        item->InitInfo(index);
        item->InitBoxStateControl(index);
    }
    return item;
}

void GameCupidDuItem::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(dressupItemBtnClickSignal)(cupidDuItemClickSignal)(dressStateModel);
}

void GameCupidDuItem::AddListeners()
{
    WeppUINormalButton::AddListeners();
    // The callback captures this, so the connection is kept for RemoveListeners to cut. Each
    // dispatch makes the item work out its worn mark again.
    if (dressupItemBtnClickSignal)
        m_dressConnection = dressupItemBtnClickSignal->AddListener(*this, [this] { ChangeStatus(); });
}

void GameCupidDuItem::RemoveListeners()
{
    m_dressConnection.Disconnect();
    WeppUINormalButton::RemoveListeners();
}

// Falls back to the shared instance when nothing was injected, so the labels can be set up either
// way.
std::shared_ptr<Quorvane::WeppDressStateModel> GameCupidDuItem::DressStateModel() const
{
    return dressStateModel ? dressStateModel : Quorvane::WeppDressStateModel::Instance();
}

void GameCupidDuItem::InitInfo(CupidGiftPtr gift)
{
    if (!gift)
        return;
    m_giftData = std::move(gift);
    GetSceneObject()->SetName(m_giftData->GetID());
    Init();
}

// Dropping the gift is what makes IsGiftBox true, given a box label. The slot number becomes both
// the object's name and m_index.
void GameCupidDuItem::InitInfo(int index)
{
    m_giftData.reset();
    GetSceneObject()->SetName(std::to_string(index));
    m_index = index;
    SetActive(m_select.Get(), false);
    if (Engine::Image* icon = m_icon.Get())
        Quorvane::WeppSprite::SetSprite(*icon, BoxSprite, false);
    HideNewFlag();
}

// Gives the icon its image before SetNativeSize, which takes the size from the current sprite. The
// worn mark is refreshed with or without an icon, and the particle starts switched off.
void GameCupidDuItem::Init()
{
    if (Engine::Image* icon = m_icon.Get()) {
        if (m_giftData)
            m_giftData->LoadIconImage(*icon);
        ChangeStatus();
        icon->SetNativeSize();
    } else {
        ChangeStatus();
    }
    SetParticleActive(false);
    FreshNewFlag();
}

// Without a dress label this returns before touching the box label. Otherwise exactly one of the
// two is switched on, by whether there is a gift. A gift without a holder stops after that switch,
// with no state given to the label.
void GameCupidDuItem::InitStateControl()
{
    if (!m_buttonStateControl)
        m_buttonStateControl = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true);
    GameButtonStateControl* control = m_buttonStateControl.Get();
    if (!control)
        return;
    control->GetSceneObject()->SetActive(m_giftData != nullptr);
    SetActive(m_boxLockState, m_giftData == nullptr);
    const Quorvane::WeppRoleDressItemHolder* holder = m_giftData ? m_giftData->GetItemHolder() : nullptr;
    if (!holder)
        return;
    Quorvane::WeppLockableItemData data;
    data.itemId = m_giftData->GetID();
    data.price = holder->price;
    data.lockType = CupidControl().GetItemLockType(data.itemId);
    data.flurryKey = DressFlurryKey(*holder);
    control->GetSceneObject()->SetActive(true);
    control->InitState(data, DressStateModel());
    // The label's release runs the same OnClick as a tap on the button, so m_enableClick holds for
    // both.
    control->OnReleased = [this] { OnClick(); };
}

// The slot number stands in for an item id until a tap draws a real one: slot 2 gets item id "2"
// and key "2_2_002". The dress label is hidden even when the box label turns out to be absent.
void GameCupidDuItem::InitBoxStateControl(int index)
{
    SetActive(m_buttonStateControl, false);
    GameBoxLockState* box = m_boxLockState.Get();
    if (!box) {
        Engine::Debug::LogError("GameCupidDuItem->InitBoxStateControl: the box [" + std::to_string(index) +
                                "] has no box label");
        return;
    }
    box->GetSceneObject()->SetActive(true);
    box->InitUI(index);
    const std::string slot = std::to_string(index);
    Quorvane::WeppLockableItemData data;
    data.itemId = slot;
    data.lockType = Quorvane::WeppLockType::RV;
    data.flurryKey = slot + "_" + slot + "_" + FormatD3(index);
    box->InitState(data, DressStateModel());
}

// Changes data and no visuals, yet the item stops being a gift box at once: with a gift set and
// clicks enabled, the next tap goes to OnRandomGetHolder until FreshHolder clears the flag.
void GameCupidDuItem::SetHolder(CupidGiftPtr gift)
{
    m_playOpenAnim = true;
    m_giftData = std::move(gift);
}

void GameCupidDuItem::FreshHolder()
{
    m_playOpenAnim = false;
    // InitInfo takes its gift by value, so handing it the member it then assigns to is fine. A
    // null gift makes it return early, which is why the new mark and the labels are also set here.
    InitInfo(m_giftData);
    FreshNewFlag();
    SetActive(m_boxLockState, m_giftData == nullptr);
    SetActive(m_buttonStateControl, false);
}

// With clicks disabled the worn mark goes off. With clicks enabled and no gift it stays as it is.
// Otherwise OnCheckItemDressed decides, and an unset hook counts as not worn.
void GameCupidDuItem::ChangeStatus()
{
    Engine::SceneObject* select = m_select.Get();
    if (!select || (m_enableClick && !m_giftData))
        return;
    select->SetActive(m_enableClick && m_giftData && OnCheckItemDressed && OnCheckItemDressed(m_giftData->GetID()));
}

void GameCupidDuItem::FreshNewFlag()
{
    SetActive(m_newFlag.Get(), m_giftData && CupidControl().CheckIsNewItem(m_giftData->GetID()));
}

void GameCupidDuItem::HideNewFlag() { SetActive(m_newFlag.Get(), false); }

void GameCupidDuItem::PlayEffect()
{
    Engine::SceneObject* burst = m_explosion.Get();
    if (!burst)
        return;
    // Switching off first makes the next line a real activation even if an earlier burst left the
    // object on. Clear then drops particles still alive, so a repeated call starts from an empty
    // system.
    burst->SetActive(false);
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<Engine::ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
}

void GameCupidDuItem::SetParticleActive(bool active) { SetActive(m_particle.Get(), active); }

void GameCupidDuItem::HideBoxStateControl() { SetActive(m_boxLockState, false); }

// The wobble loops without end, so each Shake needs an EndShake; the scale tween finishes by
// itself.
void GameCupidDuItem::Shake()
{
    Engine::SceneObject* go = GetSceneObject();
    Platform::Tween::RotateLocalZ(go, 5.0f, 0.1f).SetLoopPingPong();
    Platform::Tween::Scale(go, Engine::Vector3{0.86f, 0.86f, 0.86f}, 0.7f).SetEase(Platform::Tween::Ease::OutBack);
}

void GameCupidDuItem::EndShake(float scale, float seconds)
{
    Engine::SceneObject* go = GetSceneObject();
    // Cancelling comes first: the looping wobble would otherwise overwrite the straightened
    // angles, and a later cancel would also stop the new scale tween.
    Platform::Tween::CancelAll(go);
    go->GetTransform().SetLocalEulerAngles(Engine::Vector3{});
    Platform::Tween::Scale(go, Engine::Vector3{scale, scale, scale}, seconds).SetEase(Platform::Tween::Ease::OutBack);
}

// Drops the base class's press handling while clicks are disabled, matching the check in OnClick.
void GameCupidDuItem::OnButtonPress(bool press)
{
    if (m_enableClick)
        WeppUINormalButton::OnButtonPress(press);
}

void GameCupidDuItem::OnClick()
{
    if (!m_enableClick)
        return;
    if (IsGiftBox()) {
        OnClickGiftBox();
        return;
    }
    if (!m_giftData)
        return;
    // A copy of the id, so the signal at the end still reports the tapped item if a hook gives
    // this button another gift.
    const std::string id = m_giftData->GetID();
    m_rvButtonClick = false;
    // The id must leave the new list before FreshNewFlag, which asks that list again.
    CupidControl().RemoveNewItemList(id);
    FreshNewFlag();
    Quorvane::WeppAudio::PlaySound(id.find("weapon") != std::string::npos ? "sound_effect/button_click_16"
                                                                          : "sound_effect/button_click_01");
    if (m_playOpenAnim) {
        if (OnRandomGetHolder)
            OnRandomGetHolder(this);
    } else if (Engine::SceneObject* select = m_select.Get()) {
        // The worn state passed on is the mark's own active flag, so the mark must be up to date
        // before a tap. Without a mark object the hook is skipped, but the signal below is still
        // sent.
        if (OnClickItemAction)
            OnClickItemAction(select->ActiveSelf(), id);
    }
    if (cupidDuItemClickSignal)
        cupidDuItemClickSignal->Dispatch(id);
}

void GameCupidDuItem::OnClickGiftBox()
{
    Quorvane::WeppAdsControl* ads = Quorvane::WeppMainController::AdsControl();
    // A tap is dropped while a video request is running or once m_isClick is set, so a quick
    // second tap cannot draw another item.
    if ((ads && ads->IsRVRequesting()) || m_isClick)
        return;
    // OnClick comes here after IsGiftBox, which requires the box label, so there is no null check.
    GameBoxLockState* box = m_boxLockState.Get();
    m_isClick = true;
    box->UpdateState();
    CupidLevelControl& control = CupidControl();
    const std::string id = control.RandomCupidRVItem();
    std::shared_ptr<GameRecordStateModel> record =
        box->RecordStateModel ? box->RecordStateModel : control.RecordStateModel();
    // The drawn id is recorded before the video is asked for, so it is already there when the
    // video ends.
    if (record)
        record->SetRecordRvItemId(id);
    Quorvane::WeppLockableItemData data;
    data.itemId = id;
    data.lockType = Quorvane::WeppLockType::RV;
    data.flurryKey = id;
    // Replaces the slot's placeholder data with the drawn item. It has to precede TryUnlock, which
    // would otherwise work with the slot number as item id.
    box->InitState(data, DressStateModel());
    box->TryUnlock();
    m_rvButtonClick = true;
}

} // namespace Game
