#pragma once

// Easing curves for tweens: each maps the linear progress t of a cycle (0 to 1) onto the share of
// the way from the start value to the end value. Every curve gives exactly 0 at t = 0 and exactly 1
// at t = 1; back and elastic curves overshoot in between, bounce curves stay inside.

#include <cmath>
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

namespace detail {
// The curves between their ends, inline: a tween evaluates its ease on every step.
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float BackOvershoot = 1.70158f;

inline float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

inline float OutElastic(float t)
{
    constexpr float period = 2.0f * Pi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * period) + 1.0f;
}

inline float InElastic(float t)
{
    constexpr float period = 2.0f * Pi / 3.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * period);
}

[[gnu::always_inline]] inline float Curve(Ease ease, float t)
{
    switch (ease) {
    case Ease::Default: // resolved by Evaluate; OutQuad, should it get here
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackOvershoot * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return t < 0.5f ? InElastic(2.0f * t) / 2.0f : (OutElastic(2.0f * t - 1.0f) + 1.0f) / 2.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Spring:
        return std::sin(t * Pi);
    }
    return t;
}
} // namespace detail

// The eased share for linear progress t; t is clamped to [0, 1]. Inline wherever it is used, so
// that a loop over many tweens keeps the curve in its body.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t)
{
    // The ends are exact for every curve, so a finished tween lands on its end value. Spring is
    // the one curve that comes back: it ends where it began.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return ease == Ease::Spring ? 0.0f : 1.0f;
    return detail::Curve(ease == Ease::Default ? DefaultEase() : ease, t);
}

// "InOutSine" and the like; Linear for an unknown name.
Ease EaseFromName(std::string_view name);

} // namespace Platform::Tween
