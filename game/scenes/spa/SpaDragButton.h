#pragma once

// Base of the spa tools the player drags from the tool holder onto the face: the button follows
// the finger, the tool's picture is lifted onto the drag layer and follows a marked point on the
// button, and on release both return to their places. The tools that work on the face share the
// frame of a face drag (shadow hidden, face turned to the camera, eyes closed, the scene's drag
// of the nozzle and slices held) and the ray from the picture onto the spa character's head.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/model/spa/SpaCategory.h"
#include "studio/ui/WeppUIDragButton.h"

#include <memory>

namespace Engine {
class MeshCollider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class SpaCharacterControl;
class SpaNextSignal;
class SpaPlantControl;

class SpaDragButton : public Quorvane::WeppUIDragButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    // (x1 - x2)^2 + (y1 - y2)^2.
    static float SqrDistance(Engine::Vector2 a, Engine::Vector2 b);
    // The screen point of a world point of the interface: through the interface camera, or the
    // point itself on an overlay canvas.
    static Engine::Vector3 UIScreenPoint(Engine::Vector3 world);
    // The interface world point under the finger at the depth of `onPlane` from the interface
    // camera (the point itself, at the plane's depth, on an overlay canvas). The base drag puts a
    // dragged button at the camera's own depth, in front of a camera canvas's plane, where it is
    // not drawn; the spa's tools stay on the plane they are dragged from.
    static Engine::Vector3 FingerOnPlane(Engine::Vector2 finger, Engine::Vector3 onPlane);
    // The screen point of the picture.
    Engine::Vector3 IconScreenPoint() const;
    // The hit of the ray from the picture's screen point on the head collider; false without
    // one (no character, no collider, a miss).
    bool HitHead(Engine::RaycastHit& hit) const;
    // Sends the finished step, when the signal is there.
    void ReportStep(SpaCategory category) const;

    template <class T> static void DescribeSpaDragFields(Engine::TypeBuilder<T>& t)
    {
        DescribeDragFields(t);
        using B = SpaDragButton;
        t.Field("m_Icon", static_cast<Engine::Ref<Engine::Transform> T::*>(&B::m_Icon))
            .Field("m_DragRoot", static_cast<Engine::Ref<Engine::Transform> T::*>(&B::m_DragRoot))
            .Field("m_IconPos", static_cast<Engine::Ref<Engine::SceneObject> T::*>(&B::m_IconPos))
            .Field("isCanDrag", static_cast<bool T::*>(&B::isCanDrag));
    }

    std::shared_ptr<SpaNextSignal> m_NextSingal;
    Engine::Ref<Engine::Transform> m_Icon;
    Engine::Ref<Engine::Transform> m_DragRoot;
    Engine::Ref<Engine::SceneObject> m_IconPos;
    Engine::Ref<Engine::Transform> m_IconParent;
    Engine::Vector3 m_IconOriginPos;
    Engine::Vector3 m_IconEulerAngles;
    Engine::Ref<SpaPlantControl> m_PlantControl;
    bool isCanDrag = true;

protected:
    // The shared frame of a tool working on the face.
    static void FaceDragStart(Engine::SceneObject* shadow);
    static void FaceDragEnd(Engine::SceneObject* shadow, bool allowSceneDrag = true, bool openEyes = true);
};

} // namespace Game
