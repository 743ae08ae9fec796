/*
 * Builds animation clips from JSON and writes their curves onto transforms. LoadClipFile,
 * registered for .anim files, parses the text and hands it to FromJson, which returns null when
 * the length or an event's function name is missing. In use, a caller first folds its running time
 * into the clip with WrapTime and passes the result to SampleAnimation, which does no wrapping of
 * its own.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The value itself is of no interest: initialising it registers the loader at program start.
const bool s_loader = [] {
    Resources::RegisterLoader<AnimationClip>(
        {".anim"}, [](const std::filesystem::path& file) { return AnimationAssets::LoadClipFile(file); });
    return true;
}();

void ApplyCurve(Transform& t, const std::string& property, float value)
{
    // The form is a name, a dot and one axis letter. In "localPosition.y" the dot is at 13 and the
    // size is 15, so 13 + 2 matches, and 'y' - 'x' gives axis 1. Anything else is ignored
    // silently.
    auto dot = property.find('.');
    if (dot == std::string::npos || dot + 2 != property.size())
        return;
    int axis = property[dot + 1] - 'x';
    if (axis < 0 || axis > 2)
        return;
    std::string_view name(property.data(), dot);
    if (name == "localPosition") {
        // One curve drives one axis, so the vector is read first and the other two axes are
        // written back as they were.
        Vector3 v = t.LocalPosition();
        v[axis] = value;
        t.SetLocalPosition(v);
    } else if (name == "localScale") {
        Vector3 v = t.LocalScale();
        v[axis] = value;
        t.SetLocalScale(v);
    } else if (name == "localEulerAngles") {
        Vector3 v = t.LocalEulerAngles();
        v[axis] = value;
        t.SetLocalEulerAngles(v);
    }
}

} // namespace

float AnimationCurveBinding::Evaluate(float time) const { return EvaluateCurveKeys(keys, time); }

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrapMode)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->m_name = std::move(name);
    clip->SetLength(length);
    clip->m_wrapMode = wrapMode;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data, std::string name,
                                                       std::string_view source)
{
    if (!data.is_object() || !data.contains("length") || !data["length"].is_number()) {
        Debug::LogError(std::string(source) + ": an animation clip needs a numeric \"length\"");
        return nullptr;
    }
    // A file may name its clip ("player@wave" holding the clip "wave"); by default the file's name.
    if (data.contains("name") && data["name"].is_string() && !data["name"].get<std::string>().empty())
        name = data["name"].get<std::string>();
    auto clip = Create(std::move(name), data["length"].get<float>(),
                       AnimationAssets::WrapModeFromName(JsonValue(data, "wrapMode", std::string("Once"))));
    // Read after "wrapMode", so a true "loop" overrides it; a false one changes nothing.
    if (data.contains("loop") && data["loop"].is_boolean() && data["loop"].get<bool>())
        clip->SetWrapMode(WrapMode::Loop);
    if (data.contains("frameRate") && data["frameRate"].is_number())
        clip->SetFrameRate(data["frameRate"].get<float>());
    if (data.contains("events") && data["events"].is_array())
        for (const auto& e : data["events"]) {
            // One bad event rejects the whole clip, whereas a malformed curve key further down is
            // just skipped.
            if (!e.is_object() || !e.contains("functionName") || !e["functionName"].is_string()) {
                Debug::LogError(std::string(source) + ": an animation event needs a \"functionName\"");
                return nullptr;
            }
            AnimationEvent event;
            event.time = JsonValue(e, "time", 0.0f);
            event.functionName = e["functionName"].get<std::string>();
            event.stringParameter = JsonValue(e, "stringParameter", std::string());
            event.floatParameter = JsonValue(e, "floatParameter", 0.0f);
            event.intParameter = JsonValue(e, "intParameter", 0);
            clip->AddEvent(std::move(event));
        }
    if (data.contains("curves") && data["curves"].is_array())
        for (const auto& c : data["curves"]) {
            AnimationCurveBinding curve;
            curve.path = JsonValue(c, "path", std::string());
            curve.property = JsonValue(c, "property", std::string());
            if (c.contains("keys") && c["keys"].is_array())
                for (const auto& k : c["keys"])
                    if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                        curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
            // The file may list keys in any order; sorting once here spares doing it at
            // evaluation.
            std::sort(curve.keys.begin(), curve.keys.end());
            clip->AddCurve(std::move(curve));
        }
    return clip;
}

void AnimationClip::AddEvent(AnimationEvent e)
{
    // Keeps the events ordered by time. The upper bound puts an event behind those with the same
    // time, so they stay in the order they were added.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(at, std::move(e));
}

float AnimationClip::WrapTime(float time, WrapMode mode) const
{
    if (mode == WrapMode::Default)
        mode = m_wrapMode;
    // Without this an empty clip would divide by zero in the Loop case.
    if (m_length <= 0)
        return 0;
    switch (mode) {
    case WrapMode::Loop:
        // Floor rather than truncation, so negative times wrap too: with length 2, 5 gives 5 - 2 *
        // 2 = 1 and -0.5 gives -0.5 + 2 = 1.5. A time of exactly 2 gives 0.
        return time - std::floor(time / m_length) * m_length;
    case WrapMode::PingPong:
        return Mathf::PingPong(time, m_length);
    default:
        // Once and ClampForever both hold the ends here; whether the state goes on playing is
        // decided in Animation::Step. A clip whose own mode is Default lands here as well.
        return Mathf::Clamp(time, 0.0f, m_length);
    }
}

void AnimationClip::SampleAnimation(Transform& root, float time) const
{
    for (const auto& curve : m_curves) {
        // An empty path means the root itself. A curve whose child is not found is passed over, so
        // the rest of the clip still applies. The lookup is repeated for every curve at each
        // sample.
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        if (target)
            ApplyCurve(*target, curve.property, curve.Evaluate(time));
    }
}

namespace AnimationAssets {

std::shared_ptr<AnimationClip> LoadClipFile(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file);
    if (!text)
        return nullptr;
    // With exceptions off, broken JSON parses to a discarded value, which is not an object, so
    // FromJson logs it and returns null. The stem serves as the default name: "wave.anim" gives
    // "wave".
    auto clip =
        AnimationClip::FromJson(nlohmann::json::parse(*text, nullptr, false), file.stem().string(), file.string());
    if (clip)
        clip->SetResourcePath(detail::ResourcePathOf(file));
    return clip;
}

WrapMode WrapModeFromName(std::string_view name)
{
    if (name == "Once" || name == "Clamp")
        return WrapMode::Once;
    if (name == "Loop")
        return WrapMode::Loop;
    if (name == "PingPong")
        return WrapMode::PingPong;
    if (name == "ClampForever")
        return WrapMode::ClampForever;
    // Unknown names are not reported. Unless the state or component sets a mode, such a clip plays
    // once.
    return WrapMode::Default;
}

} // namespace AnimationAssets

} // namespace Engine
