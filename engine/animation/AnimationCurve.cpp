/*
 * Turns sorted keys into a value at a time, and keeps an AnimationCurve's keys sorted so that this
 * lookup can rely on a binary search. The constructor, AddKey and the field reader, which goes
 * through the constructor, all hold that order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

float EvaluateCurveKeys(const CurveKeys& keys, float time)
{
    if (keys.empty())
        return 0;
    if (time <= keys.front().first)
        return keys.front().second;
    if (time >= keys.back().first)
        return keys.back().second;
    // The two checks above leave a key on each side of the time, so neither iterator runs off the
    // ends.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const std::pair<float, float>& k) { return t < k.first; });
    auto before = after - 1;
    float span = after->first - before->first;
    // Keys [0, 0] and [0.5, 1] at time 0.25 give u = 0.5 and the value 0.5.
    float u = span > 0 ? (time - before->first) / span : 1.0f;
    return before->second + (after->second - before->second) * u;
}

AnimationCurve::AnimationCurve(CurveKeys keys) : m_keys(std::move(keys))
{
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void AnimationCurve::AddKey(float time, float value)
{
    // A key at an already used time goes after its equals, matching the stable sort.
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const std::pair<float, float>& k) { return t < k.first; });
    m_keys.insert(at, {time, value});
}

bool FieldCodec<AnimationCurve>::Read(const nlohmann::json& value, AnimationCurve& out, FieldContext&)
{
    if (!value.is_array())
        return false;
    CurveKeys keys;
    for (const auto& k : value) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            return false;
        keys.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    // Assigned only once every pair has parsed, so a malformed list leaves the target untouched.
    out = AnimationCurve(std::move(keys));
    return true;
}

nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& in, FieldContext&)
{
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& [time, value] : in.Keys())
        keys.push_back({time, value});
    return keys;
}

} // namespace Engine
