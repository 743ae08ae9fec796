/*
 * Turns a tap on a lockable item into a popup, a video request or a purchase. Work offers the tap
 * to the skip popup first and goes to WorkProcess only when the popup does not take it; the
 * popup's answer returns later through OnSkipAnswered. An unlock reported through onTempUnlocked
 * ends in OnItemRvReleased, which buys, refreshes the label and notifies the item. InitState has
 * to come first, because it sets that callback.
 */
#include "game/scenes/covershoot/ButtonStateControl.h"

#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/kernel/KernelServices.h"
#include "game/shell/GameDebugSkipRVPopup.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"

namespace Game {
namespace {

using Quorvane::IWeppLockableStateControl;
using Quorvane::WeppLockableStateControl;

const Engine::TypeRegistrar<ButtonStateControl, Engine::Component, WeppLockableStateControl, IWeppLockableStateControl>
    s_type("ButtonStateControl",
           [](Engine::TypeBuilder<ButtonStateControl>& t) { WeppLockableStateControl::DescribeLabelFields(t); });

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

void ButtonStateControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppLockableStateControl::DeclareInjections(in);
    in(modalityManager);
}

void ButtonStateControl::InitState(const Quorvane::WeppLockableItemData& data,
                                   std::shared_ptr<Quorvane::IWeppLockStateModel> model)
{
    WeppLockableStateControl::InitState(data, std::move(model));
    // The callback holds a bare this, so it may only be called while the control lives.
    onTempUnlocked = [this] { OnItemRvReleased(); };
}

void ButtonStateControl::Work()
{
    if (!ShowSkipRVPopup())
        WorkProcess();
}

bool ButtonStateControl::IsSkipPopupOpen() const { return m_WatchRVConfirmPopup.Get() != nullptr; }

bool ButtonStateControl::ShowSkipRVPopup()
{
    return GameDebugSkipRVPopup::ShowFor(
        *this, IsSkipRVPopupEnabled(), modalityManager.get(), m_WatchRVConfirmPopup,
        [this](bool skip) { OnSkipAnswered(skip); }, "ButtonStateControl");
}

bool ButtonStateControl::IsSkipRVPopupEnabled() const
{
    return Quorvane::WeppDebugSettingsData::Instance().IsSkipRVPopupEnabled();
}

void ButtonStateControl::OnSkipAnswered(bool skip)
{
    if (skip)
        OnRvReleased();
    else
        WorkProcess();
}

void ButtonStateControl::WorkProcess()
{
    if (IsLocked()) {
        if (CurLabelState() == LabelState::Level)
            PlayLevelAniamtion();
        // The request goes out at once; it does not wait for the level label's clip to end.
        TryUnlock();
        return;
    }
    if (!IsPurchased())
        Purchase();
}

void ButtonStateControl::PlayLevelAniamtion()
{
    if (Engine::SceneObject* label = LevelLabel())
        if (auto* animation = label->GetComponent<Engine::Animation>(); animation && animation->Clip())
            animation->Play();
    // Touch goes off for 0.35 seconds even when the label has no clip, since the switch stands
    // outside the check.
    SetTouch(false);
    Platform::Tween::DelayedCall(
        LevelAnimationTouchOff, [] { SetTouch(true); }, GetSceneObject());
}

bool ButtonStateControl::Purchase()
{
    // The model stays untouched unless the label shows a price and both the model and the item
    // data are set.
    if (CurLabelState() != LabelState::Price || !m_StateModel || !m_StateData)
        return false;
    m_StateModel->PurchaseItem(m_StateData->itemId);
    return true;
}

void ButtonStateControl::OnItemRvReleased()
{
    if (OnRvReleasedAction)
        OnRvReleasedAction();
    // Purchase does not refresh the label, so UpdateState follows it. OnReleased runs last because
    // an item may set it to its own click: ContestFilterItemView does, and its click applies the
    // filter only once IsPurchased is true.
    Purchase();
    UpdateState();
    Quorvane::WeppLoad::Instantiate(ReleasedParticlePath, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Local);
    if (OnReleased)
        OnReleased();
}

} // namespace Game
