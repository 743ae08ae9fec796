#pragma once

// The lock control of the game's item buttons. Over the studio lock control it plays the unlock
// effect (the "particle_getfree" particle on the button and the "sound_effect/button_click_17"
// sound) when a rewarded video has unlocked the item, then runs OnReleased, which the item
// button sets to apply the item. The bonus variant also shows a bonus marker on locked items
// whose bonus has not been collected; collecting it is saved with the record at once, so it
// cannot be collected twice after a restart.

#include "engine/core/Math.h"
#include "framework/kernel/KernelServices.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameStartModule.h"
#include "platform/ioc/Signal.h"
#include "studio/ui/WeppLockableStateControl.h"

#include <functional>
#include <memory>

namespace Game {

class GameDebugSkipRVPopup;

class GameButtonStateControl : public Quorvane::WeppLockableStateControl {
public:
    static constexpr const char* ReleasedParticlePath = "particle_getfree";
    static constexpr const char* ReleasedSoundName = "sound_effect/button_click_17";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // The base's InitState; a video unlock then plays the released effect.
    void InitState(const Quorvane::WeppLockableItemData& data,
                   std::shared_ptr<Quorvane::IWeppLockStateModel> model) override;

    // A tap on a locked item: asks for its video unless the debug skip popup took over.
    void Work();
    void WorkProcess() { TryUnlock(); }
    // Whether the debug popup that offers to skip the video takes the tap (one is open already, or
    // one opened now); its yes unlocks the item as a watched video does, its no asks for the video.
    // False with the debug setting off, for an unlocked item, without a shown get-free label, and
    // when the popup cannot be opened.
    bool ShowSkipRVPopup();
    bool IsSkipPopupOpen() const { return m_WatchRVConfirmPopup.Get() != nullptr; }
    void OnItemRvReleased() { PlayReleasedEffect(); }
    // Refreshes the label, plays the effect when PlayParticle, then runs OnReleased.
    void PlayReleasedEffect();
    // Unlocks the item for now after a video watched elsewhere: the effect plays, OnReleased does
    // not run. Nothing for a usable item or without a model.
    void TempUnlockWithOtherRV();

    std::shared_ptr<Vostrel::IModalityManager> modalityManager;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::function<void()> OnReleased = [] {};
    bool PlayParticle = true;
    Engine::Ref<GameDebugSkipRVPopup> m_WatchRVConfirmPopup;

protected:
    // The debug setting that turns the skip popup on.
    virtual bool IsSkipRVPopupEnabled() const;

private:
    void PlayEffect();
};

class GameBounsButtonStateControl : public GameButtonStateControl {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // The base's InitState; the bonus marker shows for a locked item whose bonus is uncollected.
    void InitState(const Quorvane::WeppLockableItemData& data,
                   std::shared_ptr<Quorvane::IWeppLockStateModel> model) override;
    // Collects the bonus while its marker shows: the item joins the record's bonus list (saved),
    // the marker hides and the bonus flies from the marker's position.
    void OnBounsWork();
    // Lights the "light" node below the button for a locked item.
    void ShowEffect();

    Engine::SceneObject* BounsObj() const { return m_BounsObj.Get(); }

    std::shared_ptr<GenerateBounsSingal> generateBounsSingal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    Engine::Ref<Engine::SceneObject> m_BounsObj;

private:
    bool IsBonusCollected() const;
};

} // namespace Game
