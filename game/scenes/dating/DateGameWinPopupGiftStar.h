#pragma once

// One star of the win popup's time gift: made from its template under a parent, it flies along a
// curve into the gift box, clicks there, shrinks away and is gone two seconds later. The curve
// helper is shared with the hearts the popup flies into the experience bar.

#include "engine/core/Math.h"
#include "framework/kernel/GameView.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class DateGameWinPopupGiftStar : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "WinPopupStar";
    static constexpr const char* ArriveSound = "sound_effect/button_click_09";
    static constexpr float ShrinkTime = 0.2f;
    static constexpr float DestroyDelay = 2.0f;

    // A star under the parent at its zero local position; null (logged) without the template.
    static DateGameWinPopupGiftStar* Creat(Engine::Transform* parent);
    // Flies to the target's position in `time` along a curve bent towards the world point
    // `middle`; `callback` runs on arrival, after the click. A missing target ends where it is.
    void Fly(Engine::Transform* target, float time, Engine::Vector3 middle, std::function<void()> callback);

    // Moves `object` from its world position to `end` along a cubic curve whose two control
    // points are both `middle`.
    static Platform::Tween::TweenHandle FlyOnCurve(Engine::SceneObject* object, Engine::Vector3 end,
                                                   Engine::Vector3 middle, float time);
    // A uniformly random world point on the segment between two marks; the other's when one is
    // missing, the origin when both are.
    static Engine::Vector3 RandomPointBetween(const Engine::Transform* a, const Engine::Transform* b);
};

} // namespace Game
