#pragma once

// The arithmetic every tween shares: lerps that land exactly on their ends, so a finished tween
// leaves the very value it was given, and Euler angles turned the short way round on each axis.

#include "engine/core/Math.h"

namespace Platform::Tween {

inline float Mix(float a, float b, float e) { return e == 1.0f ? b : (e == 0.0f ? a : a + (b - a) * e); }
inline Engine::Vector2 Mix(Engine::Vector2 a, Engine::Vector2 b, float e)
{
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)};
}
inline Engine::Vector3 Mix(Engine::Vector3 a, Engine::Vector3 b, float e)
{
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
}
inline Engine::Color Mix(Engine::Color a, Engine::Color b, float e)
{
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

// The rotation a share `e` of the way from the Euler angles `from` to `to`; exactly `to` at the end.
inline Engine::Quaternion EulerBetween(Engine::Vector3 from, Engine::Vector3 to, float e)
{
    if (e == 1.0f)
        return Engine::Quaternion::Euler(to);
    Engine::Vector3 v;
    for (int i = 0; i < 3; ++i)
        v[i] = from[i] + Engine::Mathf::DeltaAngle(from[i], to[i]) * e;
    return Engine::Quaternion::Euler(v);
}

} // namespace Platform::Tween
