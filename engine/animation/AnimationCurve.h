#pragma once

// A curve of values over time, given by [time, value] keys, sampled linearly between keys and held
// beyond the first and the last. Written in files as a list of pairs: [[0, 0], [0.5, 1], [1, 0]].
// An empty curve reads 0 everywhere.

#include "engine/scene/FieldCodec.h"

#include <utility>
#include <vector>

namespace Engine {

using CurveKeys = std::vector<std::pair<float, float>>;

// The value of sorted keys at `time`.
float EvaluateCurveKeys(const CurveKeys& keys, float time);

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(CurveKeys keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
    {
        return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
    }

    float Evaluate(float time) const { return EvaluateCurveKeys(m_keys, time); }
    void AddKey(float time, float value);
    const CurveKeys& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }

private:
    CurveKeys m_keys;
};

template <> struct FieldCodec<AnimationCurve> {
    static bool Read(const nlohmann::json& value, AnimationCurve& out, FieldContext&);
    static nlohmann::json Write(const AnimationCurve& in, FieldContext&);
};

} // namespace Engine
