#pragma once

// Easing curves for tweens: each maps the linear progress t of a cycle (0 to 1) onto the share of
// the way from the start value to the end value. Every curve gives exactly 0 at t = 0 and exactly 1
// at t = 1; back and elastic curves overshoot in between, bounce curves stay inside.

#include <string_view>

namespace Platform::Tween {

enum class Ease {
    // The library's default ease, resolved through DefaultEase() when a tween starts.
    Default,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Goes out and comes back to the start: 0 at both ends, 1 at the middle.
    Spring,
};

// The ease that Ease::Default stands for; OutQuad unless changed.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

// The eased share for linear progress t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// "InOutSine" and the like; Linear for an unknown name.
Ease EaseFromName(std::string_view name);

} // namespace Platform::Tween
