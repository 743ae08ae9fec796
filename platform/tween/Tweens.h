#pragma once

// Starting and controlling tweens. Each starter makes a tween, hands it to the TweenRunner and
// returns its handle for options (ease, delay, loops, callbacks). Transform tweens take a scene
// object as target and read their start value when the tween starts, after any delay; a destroyed
// target ends its tweens silently. Colours, alpha, fill amounts, anchored positions and other
// widget values are tweened through a getter and a setter, with the widget (or its object) as
// `owner`, so that cancelling the owner's tweens stops them too.
// See Tween.h for the timing rules.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <vector>

namespace Engine {
class Graphic;
class SceneObject;
} // namespace Engine

namespace Platform::Tween {

using Engine::Color;
using Engine::Object;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Positions.
TweenHandle Move(SceneObject* target, Vector3 to, float time);
TweenHandle MoveLocal(SceneObject* target, Vector3 to, float time);
TweenHandle MoveX(SceneObject* target, float to, float time);
TweenHandle MoveY(SceneObject* target, float to, float time);
TweenHandle MoveZ(SceneObject* target, float to, float time);
TweenHandle MoveLocalX(SceneObject* target, float to, float time);
TweenHandle MoveLocalY(SceneObject* target, float to, float time);
TweenHandle MoveLocalZ(SceneObject* target, float to, float time);
// Along a cubic Bezier path (see TweenPath.h), in local or world space.
TweenHandle MoveBezier(SceneObject* target, std::vector<Vector3> points, float time,
                       Engine::Space space = Engine::Space::Self);
// Through points on a Catmull-Rom curve, in local or world space.
TweenHandle MoveSpline(SceneObject* target, std::vector<Vector3> points, float time,
                       Engine::Space space = Engine::Space::World);

// Rotations to Euler angles, each axis the short way round.
TweenHandle Rotate(SceneObject* target, Vector3 eulerAngles, float time);
TweenHandle RotateLocal(SceneObject* target, Vector3 eulerAngles, float time);
TweenHandle RotateLocalX(SceneObject* target, float angle, float time);
TweenHandle RotateLocalY(SceneObject* target, float angle, float time);
TweenHandle RotateLocalZ(SceneObject* target, float angle, float time);
// Turns by `degrees` about an axis of the object's own space, from where it is when it starts.
TweenHandle RotateAround(SceneObject* target, Vector3 localAxis, float degrees, float time);

// Local scale.
TweenHandle Scale(SceneObject* target, Vector3 to, float time);
TweenHandle ScaleX(SceneObject* target, float to, float time);
TweenHandle ScaleY(SceneObject* target, float to, float time);
TweenHandle ScaleZ(SceneObject* target, float to, float time);

// Values through a setter, called with every new value. `owner` may be null.
TweenHandle Value(Object* owner, float from, float to, float time, std::function<void(float)> onValue);
TweenHandle Value(Object* owner, Vector2 from, Vector2 to, float time, std::function<void(Vector2)> onValue);
TweenHandle Value(Object* owner, Vector3 from, Vector3 to, float time, std::function<void(Vector3)> onValue);
TweenHandle Value(Object* owner, Color from, Color to, float time, std::function<void(Color)> onValue);
// From the getter's value when the tween starts to `to`.
TweenHandle FloatTo(Object* owner, std::function<float()> get, std::function<void(float)> set, float to, float time);
TweenHandle Vector2To(Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                      float time);
TweenHandle Vector3To(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                      float time);
TweenHandle ColorTo(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float time);
// The alpha channel of a colour only; the other channels are read anew on every step.
TweenHandle AlphaTo(Object* owner, std::function<Color()> get, std::function<void(Color)> set, float to, float time);

// A graphic's colour, and its alpha alone (the other channels are read anew on every step), from
// what the graphic shows when the tween starts; the graphic is the tween's target and owner.
TweenHandle ColorTo(Engine::Graphic* target, Color to, float time);
TweenHandle AlphaTo(Engine::Graphic* target, float to, float time);

// Calls `action` once after `delay` seconds (a tween with no duration).
TweenHandle DelayedCall(float delay, std::function<void()> action, Object* owner = nullptr);

// Control. Without `callComplete` a cancelled tween stops where it is and its OnComplete never
// runs; with it, the end value is applied and OnComplete runs.
bool Cancel(int64_t id, bool callComplete = false);
// Every tween of `object` (or of a component of it); the count cancelled.
int CancelAll(const Object* object, bool callComplete = false);
void CancelEverything(bool callComplete = false);
bool Pause(int64_t id);
bool Resume(int64_t id);
int PauseAll(const Object* object);
int ResumeAll(const Object* object);
bool IsTweening(int64_t id);
bool IsTweening(const Object* object);
size_t RunningCount();

} // namespace Platform::Tween
