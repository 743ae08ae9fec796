/*
 * Builds tweens and hands them to the single TweenRunner, which the control functions at the end
 * ask again by id or object. A tween takes one of two forms: a typed one, which stores a property,
 * a mask of axes and end values as data, or one made of callbacks, where an optional begin step
 * records the start value and an apply step writes the value for progress e. Starters that write
 * to a scene object or graphic themselves refuse a null target, while those working through a
 * setter pass the owner on as it is.
 */
#include "platform/tween/Tweens.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/TweenMath.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenRunner.h"

#include <memory>

namespace Platform::Tween {
namespace {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;

// Target is passed on unchecked, so a starter whose callbacks dereference it has to refuse null
// first, as MoveAlong and RotateAround do. Either callback may be null: MoveAlong has no begin
// step, and DelayedCall has neither.
TweenHandle Start(Object* target, float time, Tweener::Begin begin, Tweener::Apply apply)
{
    auto& runner = TweenRunner::Instance();
    return runner.Add(std::make_shared<Tweener>(runner.NextId(), target, time, std::move(begin), std::move(apply)));
}

// Shared exit for a null target. The caller gets a default handle with no tween behind it, since
// nothing was added to the runner.
TweenHandle RefuseNull(const char* kind)
{
    Engine::Debug::LogError(std::string("Tween ") + kind + ": the target is null; no tween started");
    return {};
}

// A tween of one property the tween writes itself (see TypedTarget).
TweenHandle StartTyped(Object* target, const char* kind, float time, Property property, std::array<float, 4> to,
                       uint8_t axes = 0b111)
{
    if (!target)
        return RefuseNull(kind);
    auto& runner = TweenRunner::Instance();
    return runner.Add(std::make_shared<Tweener>(runner.NextId(), target, time, TypedTarget{property, axes, to}));
}

std::array<float, 4> Components(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

// One component of a vector property, from the start value to `to`; the others stay.
TweenHandle StartAxis(SceneObject* target, const char* kind, float time, Property property, int axis, float to)
{
    // MoveY to 5 arrives with axis 1 and gives the end values {0, 5, 0, 0} and the mask 1 << 1 =
    // 0b010. The zeros for x and z are filler, not targets, because their mask bits are clear.
    // Axis has to be 0, 1 or 2 to match a bit of the full mask 0b111.
    std::array<float, 4> end{};
    end[size_t(axis)] = to;
    return StartTyped(target, kind, time, property, end, static_cast<uint8_t>(1u << axis));
}

TweenHandle MoveAxis(SceneObject* target, int axis, float to, float time, bool local)
{
    return local ? StartAxis(target, "MoveLocal", time, Property::LocalPosition, axis, to)
                 : StartAxis(target, "Move", time, Property::Position, axis, to);
}

// Path needs a constructor taking the points and an Evaluate(e) returning a position. The path
// alone decides where the object goes; its own position at the start is not read, so there is no
// begin step.
template <class Path>
TweenHandle MoveAlong(SceneObject* target, const char* kind, std::vector<Vector3> points, float time,
                      Engine::Space space)
{
    if (!target)
        return RefuseNull(kind);
    // Shared, so that copies of the callback use one path instead of copying the points;
    // std::function needs a callable that can be copied.
    auto path = std::make_shared<Path>(std::move(points));
    // The callback dereferences this without a test, so it relies on the runner ending the tweens
    // of a destroyed target before applying them.
    Ref<SceneObject> ref(target);
    bool local = space == Engine::Space::Self;
    return Start(target, time, nullptr, [ref, path, local](float e) {
        Vector3 p = path->Evaluate(e);
        local ? ref->GetTransform().SetLocalPosition(p) : ref->GetTransform().SetPosition(p);
    });
}

template <class T> TweenHandle ValueBetween(Object* owner, T from, T to, float time, std::function<void(T)> onValue)
{
    // Both ends are known at the call, so they are captured by value and no begin step is needed.
    // With an empty callback the tween still runs for its time.
    return Start(owner, time, nullptr, [from, to, onValue = std::move(onValue)](float e) {
        if (onValue)
            onValue(Mix(from, to, e));
    });
}

template <class T>
TweenHandle ValueFrom(Object* owner, std::function<T()> get, std::function<void(T)> set, T to, float time)
{
    // Begin writes the start value here and apply reads it later. The two lambdas are separate
    // objects, so the value has to live outside both, and begin must run first. Without a getter
    // the start is T(), which is 0 for a float.
    auto from = std::make_shared<T>();
    return Start(
        owner, time, [from, get] { *from = get ? get() : T(); },
        [from, to, set](float e) {
            if (set)
                set(Mix(*from, to, e));
        });
}

} // namespace

TweenHandle Move(SceneObject* target, Vector3 to, float time)
{
    return StartTyped(target, "Move", time, Property::Position, Components(to));
}
TweenHandle MoveLocal(SceneObject* target, Vector3 to, float time)
{
    return StartTyped(target, "MoveLocal", time, Property::LocalPosition, Components(to));
}
TweenHandle MoveX(SceneObject* target, float to, float time) { return MoveAxis(target, 0, to, time, false); }
TweenHandle MoveY(SceneObject* target, float to, float time) { return MoveAxis(target, 1, to, time, false); }
TweenHandle MoveZ(SceneObject* target, float to, float time) { return MoveAxis(target, 2, to, time, false); }
TweenHandle MoveLocalX(SceneObject* target, float to, float time) { return MoveAxis(target, 0, to, time, true); }
TweenHandle MoveLocalY(SceneObject* target, float to, float time) { return MoveAxis(target, 1, to, time, true); }
TweenHandle MoveLocalZ(SceneObject* target, float to, float time) { return MoveAxis(target, 2, to, time, true); }

TweenHandle MoveBezier(SceneObject* target, std::vector<Vector3> points, float time, Engine::Space space)
{
    return MoveAlong<BezierPath>(target, "MoveBezier", std::move(points), time, space);
}

TweenHandle MoveSpline(SceneObject* target, std::vector<Vector3> points, float time, Engine::Space space)
{
    return MoveAlong<CatmullRomPath>(target, "MoveSpline", std::move(points), time, space);
}

TweenHandle Rotate(SceneObject* target, Vector3 eulerAngles, float time)
{
    return StartTyped(target, "Rotate", time, Property::Rotation, Components(eulerAngles));
}

TweenHandle RotateLocal(SceneObject* target, Vector3 eulerAngles, float time)
{
    return StartTyped(target, "RotateLocal", time, Property::LocalRotation, Components(eulerAngles));
}

TweenHandle RotateLocalX(SceneObject* target, float angle, float time)
{
    return StartAxis(target, "RotateLocal", time, Property::LocalRotation, 0, angle);
}
TweenHandle RotateLocalY(SceneObject* target, float angle, float time)
{
    return StartAxis(target, "RotateLocal", time, Property::LocalRotation, 1, angle);
}
TweenHandle RotateLocalZ(SceneObject* target, float angle, float time)
{
    return StartAxis(target, "RotateLocal", time, Property::LocalRotation, 2, angle);
}

TweenHandle RotateAround(SceneObject* target, Vector3 localAxis, float degrees, float time)
{
    if (!target)
        return RefuseNull("RotateAround");
    auto from = std::make_shared<Quaternion>();
    Ref<SceneObject> ref(target);
    return Start(
        target, time, [ref, from] { *from = ref->GetTransform().LocalRotation(); },
        [ref, from, localAxis, degrees](float e) {
            // Each step is worked out from the recorded start, not from the current rotation, so
            // steps do not add up: with 90 degrees, e = 0.5 gives the start turned by 45 and e = 1
            // by 90. The angle is scaled rather than the end rotation, so 720 degrees makes two
            // full turns instead of none. Multiplying on the right makes the axis one of the
            // object's own space.
            ref->GetTransform().SetLocalRotation(*from * Quaternion::AngleAxis(degrees * e, localAxis));
        });
}

TweenHandle Scale(SceneObject* target, Vector3 to, float time)
{
    return StartTyped(target, "Scale", time, Property::LocalScale, Components(to));
}
TweenHandle ScaleX(SceneObject* target, float to, float time)
{
    return StartAxis(target, "Scale", time, Property::LocalScale, 0, to);
}
TweenHandle ScaleY(SceneObject* target, float to, float time)
{
    return StartAxis(target, "Scale", time, Property::LocalScale, 1, to);
}
TweenHandle ScaleZ(SceneObject* target, float to, float time)
{
    return StartAxis(target, "Scale", time, Property::LocalScale, 2, to);
}

TweenHandle Value(Object* owner, float from, float to, float time, std::function<void(float)> onValue)
{
    return ValueBetween(owner, from, to, time, std::move(onValue));
}
TweenHandle Value(Object* owner, Vector2 from, Vector2 to, float time, std::function<void(Vector2)> onValue)
{
    return ValueBetween(owner, from, to, time, std::move(onValue));
}
TweenHandle Value(Object* owner, Vector3 from, Vector3 to, float time, std::function<void(Vector3)> onValue)
{
    return ValueBetween(owner, from, to, time, std::move(onValue));
}
TweenHandle Value(Object* owner, Color from, Color to, float time, std::function<void(Color)> onValue)
{
    return ValueBetween(owner, from, to, time, std::move(onValue));
}

TweenHandle FloatTo(Object* owner, std::function<float()> get, std::function<void(float)> set, float to, float time)
{
    return ValueFrom(owner, std::move(get), std::move(set), to, time);
}
TweenHandle Vector2To(Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                      float time)
{
    return ValueFrom(owner, std::move(get), std::move(set), to, time);
}
TweenHandle Vector3To(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                      float time)
{
    return ValueFrom(owner, std::move(get), std::move(set), to, time);
}
TweenHandle ColorTo(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float time)
{
    return ValueFrom(owner, std::move(get), std::move(set), to, time);
}

TweenHandle AlphaTo(Object* owner, std::function<Color()> get, std::function<void(Color)> set, float to, float time)
{
    auto from = std::make_shared<float>(0.0f);
    return Start(
        owner, time, [from, get] { *from = get ? get().a : 0.0f; },
        [from, to, get, set](float e) {
            if (!set)
                return;
            // Red, green and blue changed by other code during the tween survive because of this
            // fresh read. The start alpha must still come from the value recorded at begin: taking
            // it from this colour as well would compound the change on every step.
            Color c = get ? get() : Color();
            c.a = Mix(*from, to, e);
            set(c);
        });
}

TweenHandle ColorTo(Engine::Graphic* target, Color to, float time)
{
    return StartTyped(target, "ColorTo", time, Property::Color, {to.r, to.g, to.b, to.a});
}

TweenHandle AlphaTo(Engine::Graphic* target, float to, float time)
{
    // Alpha travels in the first slot; the other three are filler.
    return StartTyped(target, "AlphaTo", time, Property::Alpha, {to, 0.0f, 0.0f, 0.0f});
}

TweenHandle DelayedCall(float delay, std::function<void()> action, Object* owner)
{
    // With no duration and no callbacks the tween does nothing but wait and complete. Delay and
    // action are set once it is already in the runner, so this counts on Add not completing it at
    // once.
    TweenHandle handle = Start(owner, 0.0f, nullptr, nullptr);
    handle.SetDelay(delay).OnComplete(std::move(action));
    return handle;
}

bool Cancel(int64_t id, bool callComplete) { return TweenRunner::Instance().Cancel(id, callComplete); }
int CancelAll(const Object* object, bool callComplete)
{
    return TweenRunner::Instance().CancelAll(object, callComplete);
}
void CancelEverything(bool callComplete) { TweenRunner::Instance().CancelEverything(callComplete); }
bool Pause(int64_t id) { return TweenRunner::Instance().SetPaused(id, true); }
bool Resume(int64_t id) { return TweenRunner::Instance().SetPaused(id, false); }
int PauseAll(const Object* object) { return TweenRunner::Instance().SetPausedAll(object, true); }
int ResumeAll(const Object* object) { return TweenRunner::Instance().SetPausedAll(object, false); }
bool IsTweening(int64_t id) { return TweenRunner::Instance().IsTweening(id); }
bool IsTweening(const Object* object) { return TweenRunner::Instance().IsTweening(object); }
size_t RunningCount() { return TweenRunner::Instance().Count(); }

} // namespace Platform::Tween
