#pragma once

// The guide circles of the nail salon: one over each nail for the items worn on nails, one over
// each ring bone for rings, one over the wrist for the bracelet. A circle stands at the UI point
// of a collider tag seen through the scene camera; the nail circles follow the hand each time
// they are shown. It also answers the UI's hint with the UI point of a tag.

#include "game/model/salons/NailCategory.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Quorvane {
class QzGuideCircle;
class QzGuideManager;
} // namespace Quorvane

namespace Game {

class NailColliderControl;

class NailGuideControl : public Engine::Component {
public:
    static constexpr const char* CircleTemplatePath = "nail_guide";
    // How far a shown accessory circle steps aside from its tip, each time it is shown.
    static constexpr Engine::Vector3 AccessoryShift{6, 22, 0};

    void InitGuide(NailColliderControl* colliderControl);
    void ShowGuide(NailCategory category);
    void HideGuide(NailCategory category);
    // The nail circles with their arrows: the player is asked to tap a nail.
    void ShowStateGuide();
    // The accessory circle over the first bracelet tag.
    void InitAccessoryPosition();
    void Stop();
    // The UI point of the category's tag at `index` (a random one for -1); the nail tags serve a
    // category without tags of its own. The origin, with an error, when there is no such tag.
    Engine::Vector3 GetGuidePos(NailCategory category, int index) const;

    const std::vector<Engine::Ref<Quorvane::QzGuideCircle>>& ShapeGuide() const { return m_ShapeGuide; }
    const std::vector<Engine::Ref<Quorvane::QzGuideCircle>>& RingGuide() const { return m_RingGuide; }

    Engine::Ref<Quorvane::QzGuideCircle> m_AccessoryGuide;
    Engine::Ref<Quorvane::QzGuideManager> m_GuideManager;
    NailColliderControl* m_ColliderControl = nullptr;

private:
    // A circle from the template under this object with its tip at the tag position's UI point;
    // null, with an error, when the template is missing or holds no circle.
    Quorvane::QzGuideCircle* CreateCircle(Engine::Vector3 scenePosition);
    void ShowShapeGuide(bool arrows);
    void HideShapeGuide();
    void ShowRingGuide();
    void HideRingGuide();
    void ShowAccessoryGuide();
    void HideAccessoryGuide();

    std::vector<Engine::Ref<Quorvane::QzGuideCircle>> m_ShapeGuide;
    std::vector<Engine::Ref<Quorvane::QzGuideCircle>> m_RingGuide;
};

} // namespace Game
