/*
 * Keeps the process-wide default ease and turns ease names into enum values by searching a fixed
 * table.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <utility>

namespace Platform::Tween {
namespace {

Ease s_defaultEase = Ease::OutQuad;

// An ease added to the enum needs an entry here and a larger array size, or its name falls back to
// Linear.
constexpr std::array<std::pair<Ease, std::string_view>, 33> Names{{
    {Ease::Default, "Default"},
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::Spring, "Spring"},
}};

} // namespace

Ease DefaultEase() { return s_defaultEase; }
// Default itself is never stored, so DefaultEase() gives a concrete curve that Evaluate can pass
// straight on.
void SetDefaultEase(Ease ease) { s_defaultEase = ease == Ease::Default ? Ease::OutQuad : ease; }

// Matching is exact and case-sensitive: "InQuad" is found, "inquad" gives Linear. "Default"
// returns Ease::Default unresolved, so it follows later changes of the default.
Ease EaseFromName(std::string_view name)
{
    for (const auto& [ease, text] : Names)
        if (text == name)
            return ease;
    return Ease::Linear;
}

} // namespace Platform::Tween
