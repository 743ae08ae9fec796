/*
 * Evaluates two kinds of piecewise cubic curve over a stored point list. Each Evaluate settles
 * empty, short and end cases first, then scales t by the segment count: the whole part picks a
 * segment, the fraction weighs four points. Evaluating changes no state.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tween {

using Engine::Vector3;

BezierPath::BezierPath(std::vector<Vector3> points) : m_points(std::move(points)) {}

// Points past the last whole segment are ignored: 7 and 8 points both give 2. The guard also keeps
// size() - 1 from wrapping when empty.
int BezierPath::SegmentCount() const { return m_points.size() < 4 ? 0 : static_cast<int>((m_points.size() - 1) / 3); }

Vector3 BezierPath::Evaluate(float t) const
{
    if (m_points.empty())
        return Vector3::Zero();
    int segments = SegmentCount();
    if (segments == 0)
        return t < 1.0f ? m_points.front() : m_points.back();
    // Negated so that NaN also gives the start instead of reaching the integer cast.
    if (!(t > 0.0f))
        return m_points.front();
    if (t >= 1.0f)
        return m_points[static_cast<size_t>(segments) * 3];
    float scaled = t * static_cast<float>(segments);
    int index = std::min(static_cast<int>(scaled), segments - 1);
    float u = scaled - static_cast<float>(index);
    const Vector3* p = &m_points[static_cast<size_t>(index) * 3];
    float v = 1.0f - u;
    return p[0] * (v * v * v) + p[1] * (3.0f * v * v * u) + p[2] * (3.0f * v * u * u) + p[3] * (u * u * u);
}

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points) : m_points(std::move(points)) {}

Vector3 CatmullRomPath::Evaluate(float t) const
{
    if (m_points.empty())
        return Vector3::Zero();
    if (m_points.size() == 1 || !(t > 0.0f))
        return m_points.front();
    if (t >= 1.0f)
        return m_points.back();
    const int segments = static_cast<int>(m_points.size()) - 1;
    float scaled = t * static_cast<float>(segments);
    // Just below 1 the product can round up to the segment count; the cap keeps the last segment,
    // with u at 1.
    int index = std::min(static_cast<int>(scaled), segments - 1);
    float u = scaled - static_cast<float>(index);
    // Clamping repeats an end point as the missing neighbour: index 0 asks for -1 and gets point
    // 0.
    auto at = [&](int i) { return m_points[static_cast<size_t>(std::clamp(i, 0, segments))]; };
    Vector3 p0 = at(index - 1), p1 = at(index), p2 = at(index + 1), p3 = at(index + 2);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

} // namespace Platform::Tween
