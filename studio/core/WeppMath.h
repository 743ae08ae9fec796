#pragma once

// Sign and tolerance tests, angle wrapping, guarded random ranges, component-wise division,
// rectangle scaling and rounding; and a generator of the ids 0..n-1 in random order that never
// gives the same id twice in a row.

#include "engine/core/Math.h"

#include <vector>

namespace Quorvane {

class WeppMath {
public:
    static bool IsSameSign(float f1, float f2);
    // Every component within `errorRange`, bound included.
    static bool Approximately(float v1, float v2, float errorRange);
    static bool Approximately(Engine::Vector2 v1, Engine::Vector2 v2, float errorRange);
    static bool Approximately(Engine::Vector3 v1, Engine::Vector3 v2, float errorRange);
    // Into -180..180; 180 and -180 stay.
    static float WrapAngle(float angle);
    // min..max-1 when min < max, else min.
    static int RandomInRange(int min, int max);
    // min..max, both ends possible, when min < max, else min.
    static float RandomInRange(float min, float max);
    // Per component between the smaller and the larger bound.
    static Engine::Vector2 RandomInRange(Engine::Vector2 min, Engine::Vector2 max);
    static Engine::Vector3 RandomInRange(Engine::Vector3 min, Engine::Vector3 max);
    static Engine::Vector3 Divide(Engine::Vector3 vec1, Engine::Vector3 vec2);
    static Engine::Vector3 Divide(float f, Engine::Vector3 vec2);
    static Engine::Rect Scale(Engine::Rect rect, float scale);
    static Engine::Rect Scale(Engine::Rect rect, Engine::Vector2 scale);
    static Engine::Rect Scale(Engine::Rect rect, Engine::Rect scale);
    // Halves to the even neighbour.
    static Engine::Vector2 Round(Engine::Vector2 vec);
    static Engine::Vector3 Round(Engine::Vector3 vec);
    static Engine::Rect Round(Engine::Rect rect);
};

class WeppRandomIdGenerator {
public:
    explicit WeppRandomIdGenerator(int pIdCount);
    // A new first pass over every id; the order is kept.
    void Reset();
    int Count() const { return m_Count; }
    // The next id; -1 without ids.
    int RandomId();

private:
    std::vector<int> m_Ids;
    int m_Count = 0;
    int m_FirstIndex = 0;
    int m_LastIndex = 0;
    bool m_Backward = false;
};

} // namespace Quorvane
