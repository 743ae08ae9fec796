#pragma once

// A clip of animation: a length, a frame rate, a wrap mode, events at points in time, and curves
// that set transform values of the animated object or of objects below it. Clips are shared
// resources, loaded by resource path from ".anim" files of ours:
//   {"name": "wave", "length": 1.0, "frameRate": 30, "wrapMode": "Loop",
//    "events": [{"time": 0.5, "functionName": "OpenComplete", "stringParameter": "x"}],
//    "curves": [{"path": "Arm/Hand", "property": "localPosition.y", "keys": [[0, 0], [1, 2.5]]}]}
// Curve properties: localPosition, localScale and localEulerAngles, each with .x, .y or .z.
// Keys are [time, value] pairs, sampled linearly and held beyond the first and last. The clip is
// named by "name", or else by the file's name.

#include "engine/core/Math.h"
#include "engine/render/ResourceCodecs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Transform;

enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationCurveBinding {
    std::string path; // below the animated object, '/'-separated; "" for the object itself
    std::string property;
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float time) const;
};

class AnimationClip {
public:
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    // Builds a clip from the file form above; null, with an error naming `source`, when malformed.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& data, std::string name,
                                                   std::string_view source);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }
    float Length() const { return m_length; }
    void SetLength(float length) { m_length = length < 0 ? 0 : length; }
    float FrameRate() const { return m_frameRate; }
    void SetFrameRate(float rate) { m_frameRate = rate > 0 ? rate : m_frameRate; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    bool IsLooping() const { return m_wrapMode == WrapMode::Loop || m_wrapMode == WrapMode::PingPong; }

    // Events in time order.
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void AddEvent(AnimationEvent e);
    void ClearEvents() { m_events.clear(); }
    const std::vector<AnimationCurveBinding>& Curves() const { return m_curves; }
    void AddCurve(AnimationCurveBinding curve) { m_curves.push_back(std::move(curve)); }

    // The clip's local time for a play time, by the wrap mode (`mode` Default uses the clip's).
    float WrapTime(float time, WrapMode mode = WrapMode::Default) const;
    // Applies every curve at `time` (clip time, already wrapped) to `root` and objects below it.
    void SampleAnimation(Transform& root, float time) const;

    std::shared_ptr<AnimationClip> Clone() const { return std::make_shared<AnimationClip>(*this); }

private:
    std::string m_name;
    std::string m_resourcePath;
    float m_length = 0;
    float m_frameRate = 30;
    WrapMode m_wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> m_events;
    std::vector<AnimationCurveBinding> m_curves;
};

namespace AnimationAssets {
// Reads an ".anim" file; null, with an error, when malformed.
std::shared_ptr<AnimationClip> LoadClipFile(const std::filesystem::path& file);
// "Loop" and the other member names; Default for an unknown name.
WrapMode WrapModeFromName(std::string_view name);
} // namespace AnimationAssets

template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> : detail::ResourcePathCodec<AnimationClip, AnimationClip> {
};

} // namespace Engine
