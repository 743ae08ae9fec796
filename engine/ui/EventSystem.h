#pragma once

// The interface's event system. Each frame, once input is applied, the current event system ray
// casts every pointer (each touch by finger id, or the mouse when one is used) against the
// graphic raycasters of the canvases, and sends the topmost hit pointer enter and exit, down,
// up and click, and, once the pointer has moved the drag threshold from where it pressed, begin
// drag, drag and end drag (a drag ends the chance of a click, and a press target that is not
// the drag target gets its pointer up when the drag begins). Hits are ordered canvas by canvas:
// overlay canvases over camera canvases, higher sorting orders first, later siblings over
// earlier ones; inside a canvas, what is drawn later is hit first.

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventData.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Camera;

// Finds the graphics of its canvas under a screen point. Every raycaster is listed from its
// making to its destruction, so the event system asks the list, not the scene, each frame.
class GraphicRaycaster final : public Component {
public:
    GraphicRaycaster();
    ~GraphicRaycaster() override;
    // The raycasters that are live in a loaded scene, in scene and hierarchy order.
    static ComponentRegistry<GraphicRaycaster>& Registry();

    bool IgnoreReversedGraphics() const { return m_ignoreReversed; }
    void SetIgnoreReversedGraphics(bool value) { m_ignoreReversed = value; }
    // Hits of this canvas' raycast targets under the pointer, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    Camera* EventCamera() const;
    // Ranks of raycasters against each other (see EventSystem).
    int SortOrderPriority() const;
    int RenderOrderPriority() const;

    static void RegisterFields(TypeBuilder<GraphicRaycaster>& t);

private:
    bool m_ignoreReversed = true;
};

class EventSystem final : public Component {
public:
    // The event system that processes input (the last one enabled), or null.
    static EventSystem* Current();
    static void SetCurrent(EventSystem* system);

    // Pixels a pointer must move from its press before a drag begins.
    int PixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }
    bool SendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { m_sendNavigationEvents = value; }

    SceneObject* CurrentSelectedGameObject() const { return m_selected.Get(); }
    SceneObject* FirstSelectedGameObject() const { return m_firstSelected.Get(); }
    // Deselects the old object and selects the new one, sending their events.
    void SetSelectedGameObject(SceneObject* object);
    bool AlreadySelecting() const { return m_selecting; }

    // Whether the pointer (-1 the mouse, else a finger id) is over an interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every raycaster's hits, in order of precedence.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The pointer's data while it is known (a touch from down to up, the mouse once moved).
    const PointerEventData* PointerData(int pointerId) const;

    // One frame of pointer processing; the interface layer calls it after input.
    void Process();

    static void RegisterFields(TypeBuilder<EventSystem>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerFrame {
        int id;
        Vector2 position;
        bool pressed;
        bool released;
        bool isTouch;
    };
    void ProcessPointer(const PointerFrame& frame);
    void ProcessPress(PointerEventData& data, SceneObject* current);
    void ProcessRelease(PointerEventData& data, SceneObject* current, bool isTouch);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, SceneObject* newTarget);

    int m_dragThreshold = 10;
    bool m_sendNavigationEvents = true;
    Ref<SceneObject> m_selected;
    Ref<SceneObject> m_firstSelected;
    bool m_selecting = false;
    std::map<int, std::unique_ptr<PointerEventData>> m_pointers;
};

} // namespace Engine
