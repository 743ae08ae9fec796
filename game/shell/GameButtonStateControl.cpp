/*
 * Turns a tap on a locked item button into either the debug skip popup or a video request, and
 * answers a successful unlock with a refreshed label, an effect and the owner's callback. Both the
 * popup's yes and the base control's unlock callback lead to that answer. The bonus variant adds a
 * marker whose active state decides whether a bonus can still be collected, and announces a
 * collected one through the signal that the counter view listens to.
 */
#include "game/shell/GameButtonStateControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/SceneGraphExtensions.h"
#include "game/shell/GameDebugSkipRVPopup.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"

#include <algorithm>

namespace Game {
namespace {

using Quorvane::IWeppLockableStateControl;
using Quorvane::WeppLockableStateControl;

const Engine::TypeRegistrar<GameButtonStateControl, Engine::Component, WeppLockableStateControl,
                            IWeppLockableStateControl>
    s_control("GameButtonStateControl", [](Engine::TypeBuilder<GameButtonStateControl>& t) {
        WeppLockableStateControl::DescribeLabelFields(t);
        t.Field("PlayParticle", &GameButtonStateControl::PlayParticle);
    });
const Engine::TypeRegistrar<GameBounsButtonStateControl, Engine::Component, GameButtonStateControl,
                            WeppLockableStateControl, IWeppLockableStateControl>
    s_bonus("GameBounsButtonStateControl", [](Engine::TypeBuilder<GameBounsButtonStateControl>& t) {
        WeppLockableStateControl::DescribeLabelFields(t);
        // Naming an inherited member yields a pointer to a member of the base class, so it is cast
        // to the derived type that this builder describes.
        t.Field("PlayParticle", static_cast<bool GameBounsButtonStateControl::*>(&GameButtonStateControl::PlayParticle))
            .Field("m_BounsObj", &GameBounsButtonStateControl::m_BounsObj);
    });

} // namespace

void GameButtonStateControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppLockableStateControl::DeclareInjections(in);
    in(modalityManager)(gameGlobalData);
}

void GameButtonStateControl::InitState(const Quorvane::WeppLockableItemData& data,
                                       std::shared_ptr<Quorvane::IWeppLockStateModel> model)
{
    WeppLockableStateControl::InitState(data, std::move(model));
    // Capturing this is enough, as the callback is stored in the control itself and goes away with
    // it.
    onTempUnlocked = [this] { PlayReleasedEffect(); };
}

void GameButtonStateControl::Work()
{
    // The popup is asked first, because true means that it has taken the tap and its answer will
    // unlock the item or ask for the video later. Calling TryUnlock as well would ask for the
    // video behind the open popup.
    if (!ShowSkipRVPopup() && IsLocked())
        TryUnlock();
}

bool GameButtonStateControl::ShowSkipRVPopup()
{
    return GameDebugSkipRVPopup::ShowFor(
        *this, IsSkipRVPopupEnabled(), modalityManager.get(), m_WatchRVConfirmPopup,
        [this](bool skip) { skip ? OnRvReleased() : TryUnlock(); }, "GameButtonStateControl");
}

bool GameButtonStateControl::IsSkipRVPopupEnabled() const
{
    return Quorvane::WeppDebugSettingsData::Instance().IsSkipRVPopupEnabled();
}

void GameButtonStateControl::PlayReleasedEffect()
{
    // The label is refreshed before OnReleased, so the owner's callback finds the button already
    // updated. An empty OnReleased is skipped, since calling an empty std::function throws.
    UpdateState();
    if (PlayParticle)
        PlayEffect();
    if (OnReleased)
        OnReleased();
}

void GameButtonStateControl::TempUnlockWithOtherRV()
{
    if (IsPurchased() || !m_StateModel || !m_StateData)
        return;
    m_StateModel->TempUnlockItem(m_StateData->itemId);
    UpdateState();
    PlayEffect();
}

void GameButtonStateControl::PlayEffect()
{
    Quorvane::WeppLoad::Instantiate(ReleasedParticlePath, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Local);
    Quorvane::WeppAudio::PlaySound(ReleasedSoundName, false);
}

void GameBounsButtonStateControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameButtonStateControl::DeclareInjections(in);
    in(generateBounsSingal)(recordStateModel);
}

void GameBounsButtonStateControl::InitState(const Quorvane::WeppLockableItemData& data,
                                            std::shared_ptr<Quorvane::IWeppLockStateModel> model)
{
    // The base goes first because IsBonusCollected looks the item up through m_StateData, which
    // belongs to the base control.
    GameButtonStateControl::InitState(data, std::move(model));
    if (Engine::SceneObject* marker = m_BounsObj.Get())
        marker->SetActive(data.lockType != Quorvane::WeppLockType::Non && !IsBonusCollected());
}

bool GameBounsButtonStateControl::IsBonusCollected() const
{
    // Without a record or item data the bonus counts as uncollected, so a locked item still shows
    // its marker.
    if (!recordStateModel || !m_StateData)
        return false;
    const std::vector<std::string>& collected = recordStateModel->BounsItemList();
    return std::find(collected.begin(), collected.end(), m_StateData->itemId) != collected.end();
}

void GameBounsButtonStateControl::OnBounsWork()
{
    // The active marker is the guard against collecting twice: the first call hides it, and a
    // second call returns here before the item could join the list again.
    Engine::SceneObject* marker = m_BounsObj.Get();
    if (!marker || !marker->ActiveSelf() || !m_StateData)
        return;
    if (recordStateModel) {
        std::vector<std::string> collected = recordStateModel->BounsItemList();
        collected.push_back(m_StateData->itemId);
        recordStateModel->SetBounsItemList(std::move(collected));
    }
    marker->SetActive(false);
    if (generateBounsSingal)
        generateBounsSingal->Dispatch(marker->GetTransform().Position());
}

void GameBounsButtonStateControl::ShowEffect()
{
    if (!m_StateData || m_StateData->lockType == Quorvane::WeppLockType::Non)
        return;
    if (Engine::Transform* light = Vostrel::TransformExtensions::FindNode(GetTransform(), "light", true))
        light->GetSceneObject().SetActive(true);
}

} // namespace Game
