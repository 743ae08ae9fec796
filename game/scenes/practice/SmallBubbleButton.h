#pragma once

// One small bubble of a practice burst. It bobs where it was put; a tap sends it to the HUD star
// icon ("statesIcon"), where it hands its gold to the score bar and goes. Without the icon a
// tapped bubble stays put, no longer tappable, and pays nothing.

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/core/Event.h"
#include "framework/kernel/GameView.h"

#include <memory>

namespace Game {

class GoldFlyToScoreBarFinishSignal;

class SmallBubbleButton : public Vostrel::GameView, public Engine::IPointerClickHandler {
public:
    static constexpr const char* TargetName = "statesIcon";
    static constexpr float FlyTime = 0.4f;
    static constexpr float ShrinkTime = 0.8f;
    static constexpr float ArrivalScale = 0.48f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // The gold, the icon at its native size, the bob, and the HUD icon as the target.
    void initButton(std::shared_ptr<Engine::Sprite> sprite, int gold);
    // Bobs 20 up and back from the current height, or dips 10 first (one chance in two).
    void AutoMove();
    void FlyToTarget() { StartToTarget(); }
    void StartToTarget();
    void GoldDestorySelf();
    // Rises by moveValue a frame while it can move.
    Engine::Routine Move();

    std::shared_ptr<GoldFlyToScoreBarFinishSignal> goldFlyToScoreBarFinishSignal;

    // Set in the template.
    Engine::Ref<Engine::Image> icon;

    int value = 5;
    Engine::Ref<Engine::SceneObject> starIcon;
    bool isCanMove = true;
    float moveValue = 1.2f;
    Vostrel::Event<bool> OnButtonClick;
};

} // namespace Game
