#pragma once

// The guide overlay: it dims the screen, lifts target objects above the dimming and points at them
// with a tapping hand. A player who taps ten times while guides are not over skips the guides
// for good.

#include "framework/kernel/GameView.h"
#include "game/shell/GameStartModule.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/ui/QzGuide.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Image;
}

namespace Game {

class GuideManager : public Vostrel::GameView {
public:
    static constexpr int SkipTouches = 10;
    static constexpr float MaskAlpha = 0.5f;
    static constexpr float MaskFadeTime = 0.3f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Shows or hides the mask and the guide panel.
    void SetGuideEnable(bool enable);
    // Lifts the target above the mask, fades the mask in and taps at the target; a target already
    // lifted is left as it is.
    void ShowGuide(Engine::SceneObject* target, bool mirror);
    // Stops the hand, returns every lifted target and clears the mask.
    void HideGuide();
    void RecoveGuideTarget();
    // Hides everything and marks the guides skipped in the record.
    void SkipGuide();
    Quorvane::QzGuideManager* GuideHand() const { return guideHand.Get(); }
    int TouchTime() const { return touchtime; }

    Engine::Ref<Engine::Image> mMask;
    Engine::Ref<Engine::SceneObject> guidePanel;
    Engine::Ref<Quorvane::QzGuideManager> guideHand;
    std::shared_ptr<GameGlobalData> globalData;
    std::shared_ptr<Quorvane::DownEventSignal> m_DownSingal;
    int touchtime = 0;

private:
    void OnFingerDown();
    void SetMaskAlpha(float alpha);

    // Each lifted target with its former parent, in lifting order.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::SceneObject>>> recordGuideTargetParent;
    Engine::RoutineHandle m_maskFade;
    Platform::Ioc::Connection m_downConnection;
};

} // namespace Game
