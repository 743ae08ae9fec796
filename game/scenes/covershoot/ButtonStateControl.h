#pragma once

// The lock label of the cover shoot's filter and sticker items (and of judge buttons). Over the
// studio lock control it answers a tap on a locked item: the debug popup that offers to skip the
// video when the debug settings ask for it, else the video itself; a priced item is bought. When
// a video (or the skip) has unlocked the item it buys it from the state model, refreshes the label,
// plays the "particle_getfree" effect on the control and runs OnReleased, which the item sets to its
// own tap so that the unlocked item is applied at once.
//
// Not the item buttons of the other scenes: those use GameButtonStateControl.

#include "studio/ui/WeppLockableStateControl.h"

#include <functional>
#include <memory>

namespace Vostrel {
class IModalityManager;
}

namespace Game {

class GameDebugSkipRVPopup;

class ButtonStateControl : public Quorvane::WeppLockableStateControl {
public:
    static constexpr const char* ReleasedParticlePath = "particle_getfree";
    // How long touch stays off while the level label plays its clip.
    static constexpr float LevelAnimationTouchOff = 0.35f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // The base's InitState; a video unlock then runs OnItemRvReleased.
    void InitState(const Quorvane::WeppLockableItemData& data,
                   std::shared_ptr<Quorvane::IWeppLockStateModel> model) override;
    // Buys a priced item from the state model; false in every other state. The label is not
    // refreshed here.
    bool Purchase() override;

    // A tap on the item: the skip popup, else WorkProcess.
    void Work();
    // Opens the debug popup that offers to skip the video; true when the tap is taken (a popup is
    // open already, or one opened now). False with the debug setting off, for an unlocked item, or
    // without a shown get-free label, and when the popup cannot be opened.
    bool ShowSkipRVPopup();
    // A locked item asks for its video (a level lock plays its label first); a priced one is bought.
    void WorkProcess();
    // Plays the level label's clip and turns touch off for LevelAnimationTouchOff seconds.
    void PlayLevelAniamtion();
    void OnItemRvReleased();

    // Whether the skip popup is open now.
    bool IsSkipPopupOpen() const;

    std::shared_ptr<Vostrel::IModalityManager> modalityManager;
    std::function<void()> OnReleased = [] {};
    std::function<void()> OnRvReleasedAction = [] {};
    Engine::Ref<GameDebugSkipRVPopup> m_WatchRVConfirmPopup;

protected:
    // The debug setting that turns the skip popup on.
    virtual bool IsSkipRVPopupEnabled() const;

private:
    void OnSkipAnswered(bool skip);
};

} // namespace Game
