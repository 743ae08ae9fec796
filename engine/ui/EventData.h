#pragma once

// What interface event handlers receive: the pointer's state (position, movement, what it is
// over, what it pressed and drags) and the ray-cast hits that found the targets.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Engine {

class Camera;
class GraphicRaycaster;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    GraphicRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;
    // Drawing order within its canvas: higher is drawn later (on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    void Use() { m_used = true; }
    bool Used() const { return m_used; }
    void Reset() { m_used = false; }
    SceneObject* SelectedObject() const;

private:
    bool m_used = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

    // -1 is the mouse's left button; touches use their finger id.
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    std::vector<Ref<SceneObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    // The camera of the hit's canvas (null for overlays).
    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;
};

} // namespace Engine
