#pragma once

// Pointer messages for objects with colliders: once a frame, in the input phase, the pointer (the
// mouse, which the first touch drives) is cast from the main camera into the scene, against the
// layers the camera draws and listens to. The components of the object under it get
// OnMouseEnter and OnMouseExit as the pointer comes and goes, OnMouseDown when button 0 goes down
// on it, OnMouseDrag every frame while that press lasts (wherever the pointer is), and OnMouseUp
// when it ends, followed by OnMouseUpAsButton when it ends over the same object.

namespace Engine {

class SceneObject;

namespace PointerMessages {
// The object the pointer is over, as found this frame; null when none.
SceneObject* Hovered();
} // namespace PointerMessages

} // namespace Engine
