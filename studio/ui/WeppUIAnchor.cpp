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
    m_applied = position;
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    Engine::Vector2 point{0.5f, 0.5f};
    switch (position) {
    case AnchorPos::TopLeft:
    case AnchorPos::MiddleLeft:
    case AnchorPos::BottomLeft:
        point.x = 0;
        break;
    case AnchorPos::TopRight:
    case AnchorPos::MiddleRight:
    case AnchorPos::BottomRight:
        point.x = 1;
        break;
    default:
        break;
    }
    switch (position) {
    case AnchorPos::TopLeft:
    case AnchorPos::Top:
    case AnchorPos::TopRight:
        point.y = 1;
        break;
    case AnchorPos::BottomLeft:
    case AnchorPos::Bottom:
    case AnchorPos::BottomRight:
        point.y = 0;
        break;
    default:
        break;
    }
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetSizeDelta({0, 0});
    GetSceneObject()->SetName("Anchor_" + NameOf(position));
}

} // namespace Quorvane
