#include "platform/tween/Tweens.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenRunner.h"

#include <memory>

namespace Platform::Tween {
namespace {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;

// Lerps that land exactly on their ends, so a finished tween leaves the very value it was given.
float Mix(float a, float b, float e) { return e == 1.0f ? b : (e == 0.0f ? a : a + (b - a) * e); }
Vector2 Mix(Vector2 a, Vector2 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)}; }
Vector3 Mix(Vector3 a, Vector3 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)}; }
Color Mix(Color a, Color b, float e)
{
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

TweenHandle Start(Object* target, float time, Tweener::Begin begin, Tweener::Apply apply)
{
    auto& runner = TweenRunner::Instance();
    return runner.Add(std::make_shared<Tweener>(runner.NextId(), target, time, std::move(begin), std::move(apply)));
}

TweenHandle RefuseNull(const char* kind)
{
    Engine::Debug::LogError(std::string("Tween ") + kind + ": the target is null; no tween started");
    return {};
}

// A tween of one Vector3 property of a transform, read at start and written on every step. The
// property and the value are known at compile time, so a step costs the one call of its apply.
template <class Property, class Value>
TweenHandle TransformTween(SceneObject* target, const char* kind, float time, Value value)
{
    if (!target)
        return RefuseNull(kind);
    auto from = std::make_shared<Vector3>();
    Ref<SceneObject> ref(target);
    return Start(
        target, time, [ref, from] { *from = Property::Get(ref->GetTransform()); },
        [ref, from, value](float e) { Property::Set(ref->GetTransform(), value(*from, e)); });
}

struct Position {
    static Vector3 Get(const Transform& t) { return t.Position(); }
    static void Set(Transform& t, Vector3 v) { t.SetPosition(v); }
};
struct LocalPosition {
    static Vector3 Get(const Transform& t) { return t.LocalPosition(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
};
struct LocalScale {
    static Vector3 Get(const Transform& t) { return t.LocalScale(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalScale(v); }
};

TweenHandle MoveTo(SceneObject* target, Vector3 to, float time, bool local)
{
    auto value = [to](Vector3 from, float e) { return Mix(from, to, e); };
    return local ? TransformTween<LocalPosition>(target, "MoveLocal", time, value)
                 : TransformTween<Position>(target, "Move", time, value);
}

TweenHandle MoveAxis(SceneObject* target, int axis, float to, float time, bool local)
{
    auto value = [axis, to](Vector3 from, float e) {
        Vector3 v = from;
        v[axis] = Mix(from[axis], to, e);
        return v;
    };
    return local ? TransformTween<LocalPosition>(target, "MoveLocal", time, value)
                 : TransformTween<Position>(target, "Move", time, value);
}

TweenHandle ScaleAxis(SceneObject* target, int axis, float to, float time)
{
    return TransformTween<LocalScale>(target, "Scale", time, [axis, to](Vector3 from, float e) {
        Vector3 v = from;
        v[axis] = Mix(from[axis], to, e);
        return v;
    });
}

// Euler angles the short way round on each axis; the exact target rotation at the end.
Quaternion EulerBetween(Vector3 from, Vector3 to, float e)
{
    if (e == 1.0f)
        return Quaternion::Euler(to);
    Vector3 v;
    for (int i = 0; i < 3; ++i)
        v[i] = from[i] + Engine::Mathf::DeltaAngle(from[i], to[i]) * e;
    return Quaternion::Euler(v);
}

TweenHandle RotateTo(SceneObject* target, const char* kind, bool local, std::function<Vector3(Vector3)> targetOf,
                     float time)
{
    if (!target)
        return RefuseNull(kind);
    struct State {
        Vector3 from, to;
    };
    auto state = std::make_shared<State>();
    Ref<SceneObject> ref(target);
    return Start(
        target, time,
        [ref, state, local, targetOf] {
            Transform& t = ref->GetTransform();
            state->from = local ? t.LocalEulerAngles() : t.EulerAngles();
            state->to = targetOf(state->from);
        },
        [ref, state, local](float e) {
            Quaternion q = EulerBetween(state->from, state->to, e);
            Transform& t = ref->GetTransform();
            local ? t.SetLocalRotation(q) : t.SetRotation(q);
        });
}

TweenHandle RotateLocalAxis(SceneObject* target, int axis, float angle, float time)
{
    return RotateTo(
        target, "RotateLocal", true,
        [axis, angle](Vector3 from) {
            from[axis] = angle;
            return from;
        },
        time);
}

template <class Path>
TweenHandle MoveAlong(SceneObject* target, const char* kind, std::vector<Vector3> points, float time,
                      Engine::Space space)
{
    if (!target)
        return RefuseNull(kind);
    auto path = std::make_shared<Path>(std::move(points));
    Ref<SceneObject> ref(target);
    bool local = space == Engine::Space::Self;
    return Start(target, time, nullptr, [ref, path, local](float e) {
        Vector3 p = path->Evaluate(e);
        local ? ref->GetTransform().SetLocalPosition(p) : ref->GetTransform().SetPosition(p);
    });
}

template <class T> TweenHandle ValueBetween(Object* owner, T from, T to, float time, std::function<void(T)> onValue)
{
    return Start(owner, time, nullptr, [from, to, onValue = std::move(onValue)](float e) {
        if (onValue)
            onValue(Mix(from, to, e));
    });
}

template <class T>
TweenHandle ValueFrom(Object* owner, std::function<T()> get, std::function<void(T)> set, T to, float time)
{
    auto from = std::make_shared<T>();
    return Start(
        owner, time, [from, get] { *from = get ? get() : T(); },
        [from, to, set](float e) {
            if (set)
                set(Mix(*from, to, e));
        });
}

} // namespace

TweenHandle Move(SceneObject* target, Vector3 to, float time) { return MoveTo(target, to, time, false); }
TweenHandle MoveLocal(SceneObject* target, Vector3 to, float time) { return MoveTo(target, to, time, true); }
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
    return RotateTo(
        target, "Rotate", false, [eulerAngles](Vector3) { return eulerAngles; }, time);
}

TweenHandle RotateLocal(SceneObject* target, Vector3 eulerAngles, float time)
{
    return RotateTo(
        target, "RotateLocal", true, [eulerAngles](Vector3) { return eulerAngles; }, time);
}

TweenHandle RotateLocalX(SceneObject* target, float angle, float time)
{
    return RotateLocalAxis(target, 0, angle, time);
}
TweenHandle RotateLocalY(SceneObject* target, float angle, float time)
{
    return RotateLocalAxis(target, 1, angle, time);
}
TweenHandle RotateLocalZ(SceneObject* target, float angle, float time)
{
    return RotateLocalAxis(target, 2, angle, time);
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
            ref->GetTransform().SetLocalRotation(*from * Quaternion::AngleAxis(degrees * e, localAxis));
        });
}

TweenHandle Scale(SceneObject* target, Vector3 to, float time)
{
    return TransformTween<LocalScale>(target, "Scale", time, [to](Vector3 from, float e) { return Mix(from, to, e); });
}
TweenHandle ScaleX(SceneObject* target, float to, float time) { return ScaleAxis(target, 0, to, time); }
TweenHandle ScaleY(SceneObject* target, float to, float time) { return ScaleAxis(target, 1, to, time); }
TweenHandle ScaleZ(SceneObject* target, float to, float time) { return ScaleAxis(target, 2, to, time); }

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
            Color c = get ? get() : Color();
            c.a = Mix(*from, to, e);
            set(c);
        });
}

TweenHandle DelayedCall(float delay, std::function<void()> action, Object* owner)
{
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
