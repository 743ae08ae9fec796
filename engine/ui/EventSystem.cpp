/*
 * Turns the frame's touches or mouse state into interface events and sends them to scene objects.
 * Process makes one frame record per pointer; ProcessPointer casts it through the raycasters,
 * takes the front hit as the target and compares it with the PointerEventData kept under that
 * pointer's id. That kept data carries a gesture from frame to frame: ProcessPress records the
 * press and drag targets, ProcessDrag may withdraw the click, and ProcessRelease reads both and
 * clears them. Targets are held as Refs and read again after handlers have run, since a handler
 * may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace Engine {

namespace {
const TypeRegistrar<GraphicRaycaster, Component> s_raycaster("GraphicRaycaster", &GraphicRaycaster::RegisterFields);
const TypeRegistrar<EventSystem, Component> s_system("EventSystem", &EventSystem::RegisterFields);

// The last entry has precedence in Current, so the order of this list decides which system
// answers.
std::vector<EventSystem*>& Systems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

// Seconds of unscaled time, measured from press to press.
constexpr float DoubleClickTime = 0.3f;

// Takes null and gives null for it, so the walks up the hierarchy need no check of their own.
SceneObject* ParentOf(SceneObject* o)
{
    Transform* p = o ? o->GetTransform().Parent() : nullptr;
    return p ? &p->GetSceneObject() : nullptr;
}

// The nearest object on both ancestor chains, where an object counts as its own ancestor: for a
// parent and its child the result is the parent. Null when either is null or they stand in
// separate trees.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b)
{
    for (SceneObject* x = a; x; x = ParentOf(x))
        for (SceneObject* y = b; y; y = ParentOf(y))
            if (x == y)
                return x;
    return nullptr;
}
} // namespace

SceneObject* BaseEventData::SelectedObject() const
{
    EventSystem* system = EventSystem::Current();
    return system ? system->CurrentSelectedGameObject() : nullptr;
}

namespace {
// Every raycaster not yet destroyed, in no order: a hit kept from frame to frame (a press that a
// drag goes on from) names a raycaster that may be gone since.
std::vector<const GraphicRaycaster*>& Existing()
{
    static std::vector<const GraphicRaycaster*> existing;
    return existing;
}

// Looks the pointer up by address alone before using it, so a stored hit may outlive its
// raycaster. Null therefore means an overlay, no hit, or a raycaster that is gone.
Camera* CameraOf(const GraphicRaycaster* module)
{
    const auto& existing = Existing();
    if (!module || std::find(existing.begin(), existing.end(), module) == existing.end())
        return nullptr;
    return module->EventCamera();
}
} // namespace

Camera* PointerEventData::EnterEventCamera() const { return CameraOf(pointerCurrentRaycast.module); }

Camera* PointerEventData::PressEventCamera() const { return CameraOf(pointerPressRaycast.module); }

// Existing must hold the raycaster for its whole life, from here to the destructor, because
// CameraOf treats an address missing from it as gone.
GraphicRaycaster::GraphicRaycaster()
{
    Registry().Add(this);
    Existing().push_back(this);
}

GraphicRaycaster::~GraphicRaycaster()
{
    Registry().Remove(this);
    std::erase(Existing(), this);
}

ComponentRegistry<GraphicRaycaster>& GraphicRaycaster::Registry()
{
    static ComponentRegistry<GraphicRaycaster> raycasters;
    return raycasters;
}

void GraphicRaycaster::RegisterFields(TypeBuilder<GraphicRaycaster>& t)
{
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversed);
}

Camera* GraphicRaycaster::EventCamera() const
{
    auto* canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

// Uses the sorting order of the canvas on this object, while RenderOrderPriority asks the root
// canvas; for a nested canvas the two can differ. Both give 0 unless the canvas acts as an
// overlay.
int GraphicRaycaster::SortOrderPriority() const
{
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? canvas->SortingOrder() : 0;
}

int GraphicRaycaster::RenderOrderPriority() const
{
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? canvas->RootCanvas()->SortingOrder()
                                                                               : 0;
}

// Appends this canvas' hits to `results`, topmost first, and leaves what is already there in
// place. Without an enabled canvas on the same object it adds nothing.
void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled())
        return;
    Camera* camera = EventCamera();
    // A camera that draws to only part of the screen takes no hits outside that part; overlays
    // have no camera and skip the test.
    if (camera && !camera->PixelRect().Contains(eventData.position))
        return;
    std::vector<RaycastResult> hits;
    for (const auto& item : UISystem::CollectGraphics(*canvas)) {
        Graphic* g = item.graphic;
        if (!g->RaycastTarget() || !g->IsActiveAndEnabled() || g->IsDestroying())
            continue;
        if (item.hasClip && !item.clip.Contains(eventData.position))
            continue;
        if (!CanvasGroup::AllowsRaycasts(*g->GetSceneObject()))
            continue;
        // HitRect also fills `world` and `distance`, which the result below needs. The graphic's
        // own Raycast comes after it, so it is asked only about points within the rectangle.
        auto* rect = g->GetRectTransform();
        Vector3 world;
        float distance = 0;
        if (!rect || !UISystem::HitRect(*rect, eventData.position, camera, world, distance))
            continue;
        // A negative dot product means the graphic is turned away from the camera. With the camera
        // looking along (0,0,1), an unturned graphic gives 1 and stays; turned half round its
        // vertical axis it gives -1 and is passed over.
        if (m_ignoreReversed && camera &&
            Vector3::Dot(g->GetTransform().Forward(), camera->GetTransform().Forward()) < 0)
            continue;
        if (!g->Raycast(eventData.position, camera))
            continue;
        RaycastResult r;
        r.gameObject = g->GetSceneObject();
        r.module = this;
        r.distance = distance;
        r.depth = g->Depth();
        r.sortingLayer = canvas->SortingLayerID();
        r.sortingOrder = canvas->SortingOrder();
        r.worldPosition = world;
        // The negated forward is the side the graphic shows to a camera looking along its forward.
        r.worldNormal = -g->GetTransform().Forward();
        r.screenPosition = eventData.position;
        hits.push_back(r);
    }
    // Sorting a local list keeps this canvas' hits together: depth counts only within one canvas
    // and must not mix with hits already in `results`. Graphics of equal depth keep the order they
    // were collected in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

void EventSystem::RegisterFields(TypeBuilder<EventSystem>& t)
{
    t.Field("pixelDragThreshold", &EventSystem::m_dragThreshold)
        .Field("sendNavigationEvents", &EventSystem::m_sendNavigationEvents)
        .Field("firstSelected", &EventSystem::m_firstSelected);
}

// Searches from the back, so the system enabled or made current last wins, and an earlier one
// takes over while that one is inactive.
EventSystem* EventSystem::Current()
{
    auto& systems = Systems();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if ((*it)->IsActiveAndEnabled() && !(*it)->IsDestroying())
            return *it;
    return nullptr;
}

// Erasing first keeps a system from being listed twice when it is made current again.
void EventSystem::SetCurrent(EventSystem* system)
{
    auto& systems = Systems();
    std::erase(systems, system);
    if (system)
        systems.push_back(system);
}

void EventSystem::Awake() { UISystem::Ensure(); }

void EventSystem::OnEnable()
{
    UISystem::Ensure();
    SetCurrent(this);
    // A selection that survived a disable is kept; firstSelected fills in only when nothing is
    // selected.
    if (m_firstSelected && !m_selected)
        SetSelectedGameObject(m_firstSelected.Get());
}

// Dropping the pointer states ends presses and drags without sending their events. The selection
// stays.
void EventSystem::OnDisable()
{
    std::erase(Systems(), this);
    m_pointers.clear();
}

// Moves the selection and tells both sides: the old object first, while m_selected still names it,
// then the new one, once m_selected has changed. Null clears the selection, and Execute then finds
// no one to send OnSelect to. Selecting the object already selected sends nothing.
void EventSystem::SetSelectedGameObject(SceneObject* object)
{
    if (m_selecting)
        return; // a select handler selecting again would loop
    if (object == m_selected.Get())
        return;
    m_selecting = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.Get(), "OnDeselect",
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    m_selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
    m_selecting = false;
}

// Reports the target found when the pointer was last processed, without a new ray cast. An id with
// no state, such as a finger already lifted, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second->pointerEnter.Get() != nullptr;
}

// The result belongs to m_pointers: a touch's data is gone once its release has been processed, so
// callers should not keep it.
const PointerEventData* EventSystem::PointerData(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

// Replaces `results` with the hits of all enabled raycasters, front to back across canvases.
// Canvases are ranked as wholes, so a hit on a higher one comes before any hit on a lower one,
// whatever their depths.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    const std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::Registry().Ordered();
    struct Ranked {
        GraphicRaycaster* raycaster;
        int index;
    };
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < raycasters.size(); ++i)
        if (raycasters[i]->IsActiveAndEnabled())
            ranked.push_back({raycasters[i], static_cast<int>(i)});
    // Precedence between canvases: overlays first by sorting order, then camera canvases by
    // their camera's depth and sorting order; later in the hierarchy wins a tie.
    auto key = [](const Ranked& r) {
        Camera* camera = r.raycaster->EventCamera();
        bool overlay = camera == nullptr;
        auto* canvas = r.raycaster->GetComponent<Canvas>();
        int order = canvas ? canvas->RootCanvas()->SortingOrder() : 0;
        return std::make_tuple(overlay ? 1 : 0, overlay ? 0.0f : camera->Depth(), order, r.index);
    };
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) { return key(a) > key(b); });
    for (const auto& r : ranked)
        r.raycaster->Raycast(eventData, results);
    // Renumbers across canvases, so index 0 is the hit that ProcessPointer takes as the target.
    for (size_t i = 0; i < results.size(); ++i)
        results[i].index = static_cast<int>(i);
}

// Runs one frame of input. While there are touches the mouse is not read, so a finger does not act
// twice where the platform also reports it as a mouse.
void EventSystem::Process()
{
    if (!IsActiveAndEnabled())
        return;
    std::vector<PointerFrame> frames;
    if (Input::TouchCount() > 0) {
        for (const Touch& t : Input::Touches())
            frames.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began,
                              t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, true});
    } else if (Input::MousePresent()) {
        Vector3 m = Input::MousePosition();
        frames.push_back({-1, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false});
    }
    for (const auto& frame : frames)
        ProcessPointer(frame);
    // Read after the pointers, so an object selected by a press in this frame already gets its
    // update.
    if (SceneObject* selected = m_selected.Get()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, "OnUpdateSelected",
                                                       [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

// Order matters here: the old position is needed for the delta before it is overwritten, and the
// ray cast needs the new one. A press and a release in the same frame are both handled, press
// first.
void EventSystem::ProcessPointer(const PointerFrame& frame)
{
    auto& slot = m_pointers[frame.id];
    bool fresh = !slot;
    if (fresh) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = frame.id;
        // Starting at the frame's own position makes the first delta zero; otherwise a new touch
        // at (500, 300) would seem to have moved there from the origin.
        slot->position = frame.position;
    }
    PointerEventData& data = *slot;
    data.Reset();
    data.delta = frame.position - data.position;
    data.position = frame.position;
    data.scrollDelta = frame.isTouch ? Vector2() : Input::MouseScrollDelta();
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();

    if (frame.pressed) {
        // The target hears the pointer enter before it hears it go down. The later call finds the
        // same target and does nothing more.
        HandleEnterExit(data, current);
        ProcessPress(data, current);
    }
    if (frame.released) {
        ProcessRelease(data, current, frame.isTouch);
        // A lifted finger is over nothing, so what it hovered gets its exits before the state is
        // dropped. Erasing destroys `data`, which must not be touched afterwards. The mouse keeps
        // its state and with it lastPress and clickTime, which multiple clicks depend on.
        if (frame.isTouch) {
            HandleEnterExit(data, nullptr);
            m_pointers.erase(frame.id);
        }
        return;
    }
    HandleEnterExit(data, current);
    if (!frame.pressed)
        ProcessDrag(data);
    if (data.IsScrolling() && current) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, "OnScroll",
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

// Sets up the state that ProcessDrag and ProcessRelease work from. The fields are reset before any
// handler runs, so handlers see a new press.
void EventSystem::ProcessPress(PointerEventData& data, SceneObject* current)
{
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere takes the selection away from what was selected.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != m_selected.Get())
        SetSelectedGameObject(nullptr);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks still has to become the press target, or ProcessRelease
    // would have nothing to click.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    float now = Time::UnscaledTime();
    // Presses at 1.0 s and 1.2 s on the same target count 1 and then 2; a third at 1.6 s is 0.4 s
    // later and starts again at 1. lastPress is set on release, so it names the target of the
    // press before this one.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < DoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = current;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // Sent on the press, before any movement. Since useDragThreshold was set above, a handler can
    // switch it off here to make the drag begin with the first movement.
    if (SceneObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, "OnInitializePotentialDrag",
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Sends up, click, drop and end of drag in that order, then clears the press. The press target is
// read again after OnPointerUp, whose handler may have destroyed it.
void EventSystem::ProcessRelease(PointerEventData& data, SceneObject* current, bool /*isTouch*/)
{
    if (SceneObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    SceneObject* press = data.pointerPress.Get();
    // A click needs the pointer to be released over the pressed object or a part of it that has no
    // nearer click handler, and no drag in between.
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, "OnPointerClick",
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The drop comes before the end of the drag and before pointerDrag is reset, so the receiver
    // can still read what was dragged.
    if (data.pointerDrag && data.dragging) {
        if (current)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, "OnDrop", [&](IDropHandler& h) { h.OnDrop(data); });
        if (SceneObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.dragging = false;
    data.pointerDrag.Reset();
}

// Does nothing while the pointer rests, so OnDrag comes only in frames with movement.
void EventSystem::ProcessDrag(PointerEventData& data)
{
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_dragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) from the
        // press gives 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not. Distance is
        // taken from the press position, so slow movement adds up.
        bool far = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, "OnBeginDrag",
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag is no click; a press target that does not drag hears its pointer go up.
    if (data.pointerPress.Get() != drag) {
        if (SceneObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Clearing the press keeps ProcessRelease from sending a second OnPointerUp. When the
        // pressed object is the dragged one, it keeps its press and hears the up on release.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    data.eligibleForClick = false;
    // Read again because OnBeginDrag or OnPointerUp may have destroyed the dragged object.
    if (SceneObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

// Tells only the objects whose hover state changes. Moving from C in A/B/C to D in A/D, the common
// root is A: C and B exit, A stays hovered without an event, and D enters.
void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* newTarget)
{
    SceneObject* old = data.pointerEnter.Get();
    // A null `old` can also mean that the target was destroyed. If `hovered` still has entries
    // then, its surviving ancestors must get their exits even when the new target is null too.
    if (old == newTarget && (old || data.hovered.empty()))
        return;
    SceneObject* root = CommonRoot(old, newTarget);
    // Exits from the old target up to (not including) the common ancestor; hovered objects
    // that went away are dropped.
    std::vector<Ref<SceneObject>> kept;
    for (auto& h : data.hovered) {
        SceneObject* o = h.Get();
        if (!o)
            continue;
        // Whatever is the common root or above it stays under the pointer. With no common root
        // nothing is kept and all live entries exit.
        bool above = false;
        for (SceneObject* r = root; r; r = ParentOf(r))
            if (r == o)
                above = true;
        if (above) {
            kept.push_back(h);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(o, "OnPointerExit",
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
    data.hovered = kept;
    data.pointerEnter = newTarget;
    // The chain is gathered before any handler runs, so a handler that moves an object to another
    // parent cannot change which objects are entered. The target comes first and its ancestors
    // follow.
    std::vector<SceneObject*> entering;
    for (SceneObject* o = newTarget; o && o != root; o = ParentOf(o))
        entering.push_back(o);
    for (SceneObject* o : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, "OnPointerEnter",
                                                     [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(o);
    }
}

} // namespace Engine
