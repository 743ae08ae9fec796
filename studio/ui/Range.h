#pragma once

// A numeric range with a current value kept inside it. The two-value constructor keeps its ends as
// given (no ordering), the vector constructor orders them. The current value starts at 0 and is
// then set to the third argument (or to min): a value equal to the stored one changes nothing,
// so a range whose value to set is 0 keeps 0 even when 0 lies outside it.

#include "engine/core/Math.h"

#include <string>

namespace Quorvane {

class Range {
public:
    Range() = default;
    explicit Range(Engine::Vector2 v);
    Range(float min, float max);
    Range(float min, float max, float current);

    float current() const { return _current; }
    // Clamped into min..max when it differs from the stored value.
    void SetCurrent(float value);

    float Clamp(float v) const;
    // The same ends; the current value starts at min again.
    Range Clone() const { return Range(min, max); }
    bool IsEmpty() const { return min == 0 && max == 0; }
    bool IsZeroLength() const { return min == max; }
    float Avarege() const { return (min + max) * 0.5f; }
    float length() const { return max - min; }
    // A zero divisor counts as the smallest positive float.
    float MinToMaxRatio() const;
    float MaxToMinRatio() const;
    float CurrentToMaxRatio() const;
    float CurrentOffset() const { return _current - min; }
    float GetRandom() const;
    float Random() const { return GetRandom(); }
    int IntRandom() const;
    // 0..1 of the way from min to max, clamped; 0 for a zero-length range.
    float Percentage(float v) const;
    // Not clamped; 0 for a zero-length range.
    float CurrentPercentage() const;
    float MappedPoint(float t) const { return min + (max - min) * t; }
    bool Contains(float p) const { return min <= p && p <= max; }
    void Negate();
    void Offset(float o);
    void Scale(float s);
    void Spread(float w);
    static void Sort(Range& /*range*/) {}
    static Range clamp01() { return Range(0, 1, 0); }
    static Range clamp100() { return Range(0, 100, 0); }
    // "[Min - 2.5 , Max - 10]".
    std::string ToString() const;

    // 0 min, 1 max, 2 current; another index is refused with an error (reading gives 0).
    float operator[](int index) const;
    void Set(int index, float value);

    float min = 0;
    float max = 0;

private:
    float _current = 0;
};

} // namespace Quorvane
