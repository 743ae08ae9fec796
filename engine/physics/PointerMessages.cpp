/*
 * Turns the mouse state into component messages once per input frame. Frame is registered with
 * Input during static initialisation; it casts a ray through the main camera, compares the object
 * found with the one remembered, then handles button 0. The remembered objects live in one shared
 * State, which Hovered also reads.
 */
#include "engine/physics/PointerMessages.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentMessages.h"
#include "engine/scene/SceneObject.h"

namespace Engine::PointerMessages {
namespace {

struct State {
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
};

State& S()
{
    static State state;
    return state;
}

void Send(SceneObject* target, const char* hook, void (Component::*message)())
{
    SendToComponents(target, hook, [message](Component& c) { (c.*message)(); });
}

SceneObject* UnderPointer()
{
    Camera* camera = Camera::Main();
    if (!camera || Collider::All().empty())
        return nullptr;
    RaycastHit hit;
    Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    // A layer has to be in all three masks, so an object the camera doesn't draw gets no messages
    // even if the event mask includes it.
    uint32_t mask = camera->CullingMask() & camera->EventMask() & Physics::DefaultRaycastLayers;
    if (!Physics::Raycast(ray, hit, camera->FarClipPlane(), mask))
        return nullptr;
    // Messages go to the rigidbody's object when the collider belongs to one.
    if (Rigidbody* body = hit.GetRigidbody())
        return body->GetSceneObject();
    return hit.GetSceneObject();
}

void Frame()
{
    State& s = S();
    SceneObject* over = UnderPointer();
    if (over != s.hovered.Get()) {
        // The exit goes out before hovered changes: Hovered() still gives the old object inside
        // OnMouseExit and gives the new one inside OnMouseEnter.
        Send(s.hovered.Get(), "OnMouseExit", &Component::OnMouseExit);
        s.hovered = over;
        Send(over, "OnMouseEnter", &Component::OnMouseEnter);
    }
    if (Input::GetMouseButtonDown(0) && over) {
        s.pressed = over;
        // The drag branch is an else, so the frame of the press sends no OnMouseDrag.
        Send(over, "OnMouseDown", &Component::OnMouseDown);
    } else if (Input::GetMouseButton(0) && s.pressed) {
        Send(s.pressed.Get(), "OnMouseDrag", &Component::OnMouseDrag);
    }
    // Tested apart from the press, so a press and release within one frame still send both
    // messages.
    if (Input::GetMouseButtonUp(0) && s.pressed) {
        SceneObject* pressed = s.pressed.Get();
        s.pressed.Reset();
        Send(pressed, "OnMouseUp", &Component::OnMouseUp);
        if (pressed == over)
            Send(pressed, "OnMouseUpAsButton", &Component::OnMouseUpAsButton);
    }
}

const bool s_listener = [] {
    Input::AddFrameListener(Frame);
    return true;
}();

} // namespace

SceneObject* Hovered() { return S().hovered.Get(); }

} // namespace Engine::PointerMessages
