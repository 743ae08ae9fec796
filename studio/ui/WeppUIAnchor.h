#pragma once

// Pins an interface rectangle to one of nine anchor points of its parent (both anchors on the
// point, no size delta) and names the object after the point. The point set in the field is
// applied at the first frame and again whenever it changes.

#include "engine/scene/Component.h"
#include "studio/core/WeppProperties.h"

#include <memory>
#include <string>

namespace Quorvane {

class WeppUIAnchor : public Engine::Component {
public:
    enum class AnchorPos : int32_t {
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        MiddleLeft = 4,
        Middle = 5,
        MiddleRight = 6,
        BottomLeft = 7,
        Bottom = 8,
        BottomRight = 9,
    };
    static std::string NameOf(AnchorPos position);

    void Update() override;

    // The position last applied; setting one applies it at once.
    AnchorPos UIAnchorPos() const { return m_applied; }
    void SetUIAnchorPos(AnchorPos position);

    AnchorPos anchorPos = AnchorPos::Middle;
    std::unique_ptr<WeppDetectableValue<AnchorPos>> m_DetectableAnchorPos;

private:
    void Apply(AnchorPos position);

    AnchorPos m_applied = AnchorPos::Middle;
};

} // namespace Quorvane
