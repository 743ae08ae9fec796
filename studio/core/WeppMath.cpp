/*
 * Compares, wraps, randomises, divides, scales and rounds floats, vectors and rectangles, and
 * hands out shuffled ids. The math methods keep no state of their own. The id generator holds one
 * permutation and reorders it in place as it draws: two indices bound the ids still open in the
 * current pass, and passes alternately close the range from the back and from the front.
 */
#include "studio/core/WeppMath.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvane {

bool WeppMath::IsSameSign(float f1, float f2)
{
    // Zero is a sign of its own, so 0 and 5 differ; NaN matches nothing, not even NaN.
    return (f1 < 0 && f2 < 0) || (f1 > 0 && f2 > 0) || (f1 == 0 && f2 == 0);
}

bool WeppMath::Approximately(float v1, float v2, float errorRange) { return std::fabs(v1 - v2) <= errorRange; }

bool WeppMath::Approximately(Engine::Vector2 v1, Engine::Vector2 v2, float errorRange)
{
    // Each axis is tested alone, so the tolerance is a box: (3, 4) is within 4 of (0, 0) although
    // the distance is 5.
    return Approximately(v1.x, v2.x, errorRange) && Approximately(v1.y, v2.y, errorRange);
}

bool WeppMath::Approximately(Engine::Vector3 v1, Engine::Vector3 v2, float errorRange)
{
    return Approximately(v1.x, v2.x, errorRange) && Approximately(v1.y, v2.y, errorRange) &&
           Approximately(v1.z, v2.z, errorRange);
}

float WeppMath::WrapAngle(float angle)
{
    // Both limits are exclusive, so 540 stops at 180, while -190 becomes 170.
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    return angle;
}

int WeppMath::RandomInRange(int min, int max) { return min < max ? Engine::Random::Range(min, max) : min; }

float WeppMath::RandomInRange(float min, float max) { return min < max ? Engine::Random::Range(min, max) : min; }

Engine::Vector2 WeppMath::RandomInRange(Engine::Vector2 min, Engine::Vector2 max)
{
    // Sorting the bounds per axis lets min and max be mixed up, unlike the scalar overloads, which
    // return min then.
    const float x = Engine::Random::Range(std::min(min.x, max.x), std::max(min.x, max.x));
    const float y = Engine::Random::Range(std::min(min.y, max.y), std::max(min.y, max.y));
    return {x, y};
}

Engine::Vector3 WeppMath::RandomInRange(Engine::Vector3 min, Engine::Vector3 max)
{
    const float x = Engine::Random::Range(std::min(min.x, max.x), std::max(min.x, max.x));
    const float y = Engine::Random::Range(std::min(min.y, max.y), std::max(min.y, max.y));
    const float z = Engine::Random::Range(std::min(min.z, max.z), std::max(min.z, max.z));
    return {x, y, z};
}

Engine::Vector3 WeppMath::Divide(Engine::Vector3 vec1, Engine::Vector3 vec2)
{
    return {vec1.x / vec2.x, vec1.y / vec2.y, vec1.z / vec2.z};
}

Engine::Vector3 WeppMath::Divide(float f, Engine::Vector3 vec2) { return {f / vec2.x, f / vec2.y, f / vec2.z}; }

Engine::Rect WeppMath::Scale(Engine::Rect rect, float s)
{
    return {rect.x * s, rect.y * s, rect.width * s, rect.height * s};
}

Engine::Rect WeppMath::Scale(Engine::Rect rect, Engine::Vector2 s)
{
    return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

Engine::Rect WeppMath::Scale(Engine::Rect rect, Engine::Rect s)
{
    return {rect.x * s.x, rect.y * s.y, rect.width * s.width, rect.height * s.height};
}

// std::nearbyint rounds halves to even in the default rounding mode.
Engine::Vector2 WeppMath::Round(Engine::Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }

Engine::Vector3 WeppMath::Round(Engine::Vector3 v)
{
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

Engine::Rect WeppMath::Round(Engine::Rect r)
{
    // Size is rounded apart from position, so the far edge can differ from its own rounding: x 0.4
    // and width 0.4 give 0 and 0, though 0.8 rounds to 1.
    return {std::nearbyint(r.x), std::nearbyint(r.y), std::nearbyint(r.width), std::nearbyint(r.height)};
}

WeppRandomIdGenerator::WeppRandomIdGenerator(int pIdCount) : m_Count(pIdCount)
{
    if (m_Count <= 0)
        return;
    m_Ids.resize(static_cast<size_t>(m_Count));
    for (int i = 0; i < m_Count; ++i)
        m_Ids[static_cast<size_t>(i)] = i;
    m_LastIndex = m_Count;
}

void WeppRandomIdGenerator::Reset()
{
    m_Backward = false;
    m_FirstIndex = 0;
    m_LastIndex = m_Count;
}

int WeppRandomIdGenerator::RandomId()
{
    if (m_Count <= 0)
        return -1;
    if (m_Count == 1)
        return m_Ids[0];
    const int a = Engine::Random::Range(m_FirstIndex, m_LastIndex);
    const int result = m_Ids[static_cast<size_t>(a)];
    // A forward pass parks each drawn id just behind the open range. With three ids the range
    // shrinks from 0..2 to 0..1 to 0.
    if (!m_Backward) {
        --m_LastIndex;
        if (m_LastIndex < 1) {
            m_Backward = true;
            // The id just given sits at index 0; starting the next pass at 1 keeps it from coming
            // twice in a row.
            m_FirstIndex = 1;
            m_LastIndex = m_Count;
        } else {
            std::swap(m_Ids[static_cast<size_t>(a)], m_Ids[static_cast<size_t>(m_LastIndex)]);
        }
    } else if (m_FirstIndex < m_Count - 1) {
        std::swap(m_Ids[static_cast<size_t>(a)], m_Ids[static_cast<size_t>(m_FirstIndex)]);
        ++m_FirstIndex;
    } else {
        m_Backward = false;
        m_FirstIndex = 0;
        // The same guard at the other end: the last id given is at m_Count - 1 and stays out of
        // the next pass, so passes after the first draw m_Count - 1 ids.
        m_LastIndex = m_Count - 1;
    }
    return result;
}

} // namespace Quorvane
