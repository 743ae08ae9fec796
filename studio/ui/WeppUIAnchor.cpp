/*
 * Turns an anchor number into a point on a three by three grid and writes it to the rectangle.
 * Update applies the field on its first call and from then on hands it to a change detector, whose
 * callback applies new values. SetUIAnchorPos goes straight to the same Apply without touching the
 * field.
 */
#include "studio/ui/WeppUIAnchor.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppUIAnchor, Engine::Component>
    s_anchor("WeppUIAnchor",
             [](Engine::TypeBuilder<WeppUIAnchor>& t) { t.Field("anchorPos", &WeppUIAnchor::anchorPos); });

} // namespace

std::string WeppUIAnchor::NameOf(AnchorPos position)
{
    switch (position) {
    case AnchorPos::TopLeft:
        return "TopLeft";
    case AnchorPos::Top:
        return "Top";
    case AnchorPos::TopRight:
        return "TopRight";
    case AnchorPos::MiddleLeft:
        return "MiddleLeft";
    case AnchorPos::Middle:
        return "Middle";
    case AnchorPos::MiddleRight:
        return "MiddleRight";
    case AnchorPos::BottomLeft:
        return "BottomLeft";
    case AnchorPos::Bottom:
        return "Bottom";
    case AnchorPos::BottomRight:
        return "BottomRight";
    }
    // A number outside the nine is returned as digits, so 12 names the object Anchor_12.
    return std::to_string(static_cast<int32_t>(position));
}

void WeppUIAnchor::Update()
{
    if (!m_DetectableAnchorPos) {
        Apply(anchorPos);
        m_DetectableAnchorPos = std::make_unique<WeppDetectableValue<AnchorPos>>(anchorPos);
        Engine::Ref<WeppUIAnchor> self(this);
        m_DetectableAnchorPos->onValueChanged = [self](const AnchorPos& position) {
            if (self)
                self->Apply(position);
        };
    }
    m_DetectableAnchorPos->SetValue(anchorPos);
}

void WeppUIAnchor::SetUIAnchorPos(AnchorPos position) { Apply(position); }

void WeppUIAnchor::Apply(AnchorPos position)
{
    // Recorded even when there is no rectangle; the object's name then stays unchanged.
    m_applied = position;
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    // The points run in rows from the top left: column 0..2 left to right, row 0..2 top to bottom.
    // A value outside the nine is the middle.
    const int index = static_cast<int>(position) - 1;
    Engine::Vector2 point{0.5f, 0.5f};
    // The row comes from a whole-number division, and y falls from 1 at the top: MiddleRight is 6,
    // so index 5, column 2, row 1, giving (1, 0.5).
    if (index >= 0 && index < 9)
        point = {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetSizeDelta({0, 0});
    GetSceneObject()->SetName("Anchor_" + NameOf(position));
}

} // namespace Quorvane
