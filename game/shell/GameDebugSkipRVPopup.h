#pragma once

// The debug yes/no popup that lockable buttons open, under the name "DebugSkipRVPopup" and without
// a mask, in place of a rewarded video when the debug settings ask for it. A click hides the popup
// with its tween; when the hiding ends the opener's handler hears the answer, then the popup's
// modal view closes. Clicks while it is not shown (hiding included) are ignored.

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "framework/kernel/GameView.h"
#include "studio/ui/WeppTweenShowOrHide.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Quorvane {
class WeppLockableStateControl;
}
namespace Vostrel {
class IModalityManager;
}

namespace Game {

class GameGlobalData;

class GameDebugSkipRVPopup : public Vostrel::GameView {
public:
    static constexpr const char* PopupName = "DebugSkipRVPopup";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    void OnButtonClicked(bool yes);

    std::shared_ptr<GameGlobalData> gameGlobalData;
    // Set in the template.
    Engine::Ref<Quorvane::WeppTweenShowOrHide> m_Entity;
    Engine::Ref<Engine::Button> m_YesButton;
    Engine::Ref<Engine::Button> m_NoButton;
    // Set by the opener.
    std::function<void(bool)> onButtonClicked;

    // The lock controls' debug skip of a rewarded video, on a tap of `control`. True when the tap
    // is taken: `watch` holds a popup already, or the popup opened now (overriding the current
    // modal) and is kept in `watch`. False unless `enabled`, the item is locked and its get-free
    // label shows, and when no modal stack, no handle or no popup component comes back; `who`
    // names the control in the logged errors. The answer clears `watch` and then reaches
    // `onAnswer` (true: skip the video), unless the control is gone by then.
    static bool ShowFor(Quorvane::WeppLockableStateControl& control, bool enabled, Vostrel::IModalityManager* modals,
                        Engine::Ref<GameDebugSkipRVPopup>& watch, std::function<void(bool)> onAnswer,
                        std::string_view who);
};

} // namespace Game
