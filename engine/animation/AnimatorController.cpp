/*
 * Turns animator controller and override JSON files into the data an Animator plays, and answers
 * which clip stands behind a state's clip name. The loaders registered here read a file and hand
 * its JSON on; parsing builds parameters, then clips, then layers, because each later part is
 * checked against the earlier ones by name. Errors gather in one Reader, and a controller with any
 * error comes back as null rather than half built. States hold clip names, not pointers, so an
 * override controller can swap clips at lookup time while the states and transitions stay those of
 * its base.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace Engine {
namespace {

// The lambda runs during static initialisation of this source file, so the loaders are registered
// without an explicit call. The bool only gives the lambda something to initialise.
const bool s_loaders = [] {
    Resources::RegisterLoader<AnimatorController>(
        {".controller"}, [](const std::filesystem::path& file) { return AnimationAssets::LoadControllerFile(file); });
    Resources::RegisterLoader<AnimatorOverrideController>(
        {".overrideController"}, [](const std::filesystem::path& f) { return AnimationAssets::LoadOverrideFile(f); });
    // Either kind, for fields and code that take whatever the animator is given.
    Resources::RegisterLoader<RuntimeAnimatorController>(
        {".controller", ".overrideController"},
        [](const std::filesystem::path& file) -> std::shared_ptr<RuntimeAnimatorController> {
            // extension() gives the last dotted part with its dot, so "hero.overrideController"
            // matches here and "hero.controller" falls through to the plain loader.
            if (file.extension() == ".overrideController")
                return AnimationAssets::LoadOverrideFile(file);
            return AnimationAssets::LoadControllerFile(file);
        });
    return true;
}();

// Error state for one parse. It only views the source name, so that string must outlive the
// Reader, as it does within a single FromJson call.
struct Reader {
    std::string_view source;
    bool ok = true;

    // Logs the first failure only. Parsing goes on after most errors, and one bad name can cause
    // several more, so later calls just leave ok false.
    void Fail(const std::string& what)
    {
        if (ok)
            Debug::LogError(std::string(source) + ": " + what);
        ok = false;
    }
};

// Matching is exact and case-sensitive. On failure `out` keeps its old value, so the caller's
// parameter stays a Float until the whole controller is dropped.
bool ParseParameterType(const std::string& text, AnimatorControllerParameterType& out)
{
    static const std::pair<const char*, AnimatorControllerParameterType> names[] = {
        {"Float", AnimatorControllerParameterType::Float},
        {"Int", AnimatorControllerParameterType::Int},
        {"Bool", AnimatorControllerParameterType::Bool},
        {"Trigger", AnimatorControllerParameterType::Trigger}};
    for (auto& [name, type] : names)
        if (text == name) {
            out = type;
            return true;
        }
    return false;
}

bool ParseConditionMode(const std::string& text, AnimatorConditionMode& out)
{
    static const std::pair<const char*, AnimatorConditionMode> names[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (auto& [name, mode] : names)
        if (text == name) {
            out = mode;
            return true;
        }
    return false;
}

// Reads one transition of either kind. The layer's states and the controller's parameters must
// already be filled in, since both are searched by name. It returns a transition even after an
// error, possibly with destination -1; that never reaches an Animator because the failed Reader
// makes FromJson return null.
AnimatorStateTransition ParseTransition(const nlohmann::json& t, const AnimatorControllerLayer& layer,
                                        const AnimatorController& controller, Reader& reader)
{
    AnimatorStateTransition out;
    std::string to = JsonValue(t, "to", std::string());
    out.destination = layer.FindState(to);
    if (out.destination < 0)
        reader.Fail("transition to unknown state '" + to + "'");
    out.hasExitTime = JsonValue(t, "hasExitTime", false);
    // The struct's own defaults serve as fallbacks: without these keys exitTime stays 0.75 and
    // duration 0.25. A negative duration becomes 0.
    out.exitTime = JsonValue(t, "exitTime", out.exitTime);
    out.duration = std::max(0.0f, JsonValue(t, "duration", out.duration));
    out.hasFixedDuration = JsonValue(t, "fixedDuration", false);
    out.offset = JsonValue(t, "offset", 0.0f);
    if (t.contains("conditions") && t["conditions"].is_array())
        for (const auto& c : t["conditions"]) {
            AnimatorCondition condition;
            condition.parameter = JsonValue(c, "parameter", std::string());
            condition.threshold = JsonValue(c, "threshold", 0.0f);
            // A condition without a mode counts as If, which suits triggers and bools; a misspelt
            // mode is an error instead of falling back.
            if (!ParseConditionMode(JsonValue(c, "mode", std::string("If")), condition.mode))
                reader.Fail("unknown condition mode in a transition to '" + to + "'");
            const auto& params = controller.Parameters();
            if (std::none_of(params.begin(), params.end(),
                             [&](const auto& p) { return p.name == condition.parameter; }))
                reader.Fail("a transition to '" + to + "' tests unknown parameter '" + condition.parameter + "'");
            out.conditions.push_back(std::move(condition));
        }
    // With nothing to wait for, such a transition would be taken at the first chance, so the file
    // is refused.
    if (!out.hasExitTime && out.conditions.empty())
        reader.Fail("a transition to '" + to + "' has neither conditions nor an exit time");
    return out;
}

} // namespace

// The position found is what transitions and defaultState store, so reordering `states` afterwards
// would make those indices point at other states. With states idle and pose, "pose" gives 1. When
// names repeat, the first one wins.
int AnimatorControllerLayer::FindState(std::string_view stateName) const
{
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data, std::string name,
                                                                 std::string_view source)
{
    Reader reader{source};
    // The object test comes first because a text that failed to parse arrives here as a discarded
    // JSON value, which is not an object and ends in this error.
    if (!data.is_object() || !data.contains("layers") || !data["layers"].is_array() || data["layers"].empty()) {
        reader.Fail("an animator controller needs a non-empty \"layers\" list");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName(std::move(name));

    if (data.contains("parameters") && data["parameters"].is_array())
        for (const auto& p : data["parameters"]) {
            AnimatorControllerParameter param;
            param.name = JsonValue(p, "name", std::string());
            if (!ParseParameterType(JsonValue(p, "type", std::string("Float")), param.type))
                reader.Fail("parameter '" + param.name + "' has an unknown type");
            // All three defaults are filled whatever the parameter's type, each from the same JSON
            // value. For example 0.5 gives defaultFloat 0.5 and defaultBool true, as any non-zero
            // number counts as true.
            if (p.contains("default")) {
                const auto& d = p["default"];
                param.defaultBool = d.is_boolean() ? d.get<bool>() : (d.is_number() && d.get<double>() != 0);
                param.defaultFloat = JsonAs<float>(d).value_or(0.0f);
                param.defaultInt = detail::ReadInteger<int>(d).value_or(0);
            }
            controller->m_parameters.push_back(std::move(param));
        }

    if (data.contains("clips") && data["clips"].is_array())
        for (const auto& c : data["clips"]) {
            std::shared_ptr<AnimationClip> clip;
            // An entry with a string "path" is a shared clip resource; anything else is parsed as
            // an inline clip.
            if (c.is_object() && c.contains("path") && c["path"].is_string()) {
                clip = Resources::Load<AnimationClip>(c["path"].get<std::string>());
                if (!clip)
                    reader.Fail("no animation clip '" + c["path"].get<std::string>() + "'");
            } else {
                clip = AnimationClip::FromJson(c, JsonValue(c, "name", std::string()), source);
                if (!clip)
                    reader.ok = false;
            }
            // Null clips are kept out of the list because ResolveClip and Clone dereference its
            // entries without a test.
            if (clip)
                controller->m_clips.push_back(std::move(clip));
        }

    for (const auto& l : data["layers"]) {
        AnimatorControllerLayer layer;
        layer.name = JsonValue(l, "name", std::string("Base Layer"));
        // m_layers is still empty while the first layer is read, so that layer defaults to full
        // weight and later ones to 0 unless the file gives a weight.
        layer.defaultWeight = JsonValue(l, "weight", controller->m_layers.empty() ? 1.0f : 0.0f);
        if (l.contains("states") && l["states"].is_array())
            for (const auto& s : l["states"]) {
                AnimatorState state;
                state.name = JsonValue(s, "name", std::string());
                state.tag = JsonValue(s, "tag", std::string());
                state.clipName = JsonValue(s, "clip", std::string());
                state.length = std::max(0.0f, JsonValue(s, "length", 1.0f));
                state.speed = JsonValue(s, "speed", 1.0f);
                // Compared with the name the loaded clip reports, not with the path in the "clips"
                // list. An empty clip name is allowed: the state then runs for its `length`.
                if (!state.clipName.empty() && !controller->ResolveClip(state.clipName))
                    reader.Fail("state '" + state.name + "' plays unknown clip '" + state.clipName + "'");
                if (s.contains("behaviours") && s["behaviours"].is_array())
                    for (const auto& b : s["behaviours"])
                        state.behaviours.push_back(
                            {JsonValue(b, "type", std::string()), JsonValue(b, "fields", nlohmann::json::object())});
                layer.states.push_back(std::move(state));
            }
        // Returns at once, unlike the other errors, because the next step reads states.front(),
        // which an empty list does not have.
        if (layer.states.empty()) {
            reader.Fail("layer '" + layer.name + "' has no states");
            return nullptr;
        }
        std::string defaultState = JsonValue(l, "defaultState", layer.states.front().name);
        layer.defaultState = layer.FindState(defaultState);
        if (layer.defaultState < 0)
            reader.Fail("layer '" + layer.name + "' has unknown default state '" + defaultState + "'");
        // Transitions are read only after all states of the layer, so one may lead to a state
        // listed later in the file.
        if (l.contains("transitions") && l["transitions"].is_array())
            for (const auto& t : l["transitions"]) {
                std::string from = JsonValue(t, "from", std::string());
                int index = layer.FindState(from);
                if (index < 0) {
                    reader.Fail("transition from unknown state '" + from + "'");
                    // Skipped because an index of -1 cast to size_t would reach far outside the
                    // list.
                    continue;
                }
                auto transition = ParseTransition(t, layer, *controller, reader);
                // Appending keeps file order within each source state, and that order decides
                // which transition wins when several hold.
                layer.states[size_t(index)].transitions.push_back(std::move(transition));
            }
        if (l.contains("anyStateTransitions") && l["anyStateTransitions"].is_array())
            for (const auto& t : l["anyStateTransitions"])
                layer.anyStateTransitions.push_back(ParseTransition(t, layer, *controller, reader));
        controller->m_layers.push_back(std::move(layer));
    }
    return reader.ok ? controller : nullptr;
}

// Walks the states, not m_clips, so a clip that no state plays is left out. Order is that of first
// use: states playing idle, wave, idle give idle, wave.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& layer : m_layers)
        for (const auto& state : layer.states)
            if (auto clip = ResolveClip(state.clipName))
                if (std::find(out.begin(), out.end(), clip) == out.end())
                    out.push_back(clip);
    return out;
}

// The first clip with the name wins. The early return keeps a state without a clip from matching a
// clip that has no name.
std::shared_ptr<AnimationClip> AnimatorController::ResolveClip(std::string_view clipName) const
{
    if (clipName.empty())
        return nullptr;
    for (const auto& clip : m_clips)
        if (clip->Name() == clipName)
            return clip;
    return nullptr;
}

std::shared_ptr<RuntimeAnimatorController> AnimatorController::Clone() const
{
    // The copy constructor duplicates parameters and layers but only the pointers to clips, so the
    // loop replaces each pointer with a clone. The layers need no relinking, as they refer to
    // clips by name.
    auto copy = std::make_shared<AnimatorController>(*this);
    for (auto& clip : copy->m_clips)
        clip = clip->Clone();
    return copy;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : m_controller(std::move(controller))
{
}

// The new controller is stored first because the filter asks it which names it knows. With
// overrides for idle and wave, a controller that has only idle drops the wave entry; a null
// controller drops them all.
void AnimatorOverrideController::SetController(std::shared_ptr<RuntimeAnimatorController> controller)
{
    m_controller = std::move(controller);
    std::erase_if(m_overrides,
                  [this](const auto& entry) { return !m_controller || !m_controller->ResolveClip(entry.first); });
}

std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>>
AnimatorOverrideController::GetOverrides() const
{
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> out;
    if (!m_controller)
        return out;
    for (const auto& base : m_controller->AnimationClips())
        out.emplace_back(base, GetOverride(base->Name()));
    return out;
}

// Counts the base clips that can be listed, replaced or not: three played clips with one override
// give 3.
int AnimatorOverrideController::OverridesCount() const { return static_cast<int>(GetOverrides().size()); }

// Names are checked against the current base, so the controller must be set before its overrides.
void AnimatorOverrideController::SetOverride(std::string_view baseClipName, std::shared_ptr<AnimationClip> clip)
{
    if (!m_controller || !m_controller->ResolveClip(baseClipName)) {
        Debug::LogWarning("AnimatorOverrideController '" + Name() + "': no clip named '" + std::string(baseClipName) +
                          "' to override");
        return;
    }
    // Removing the old entry first keeps at most one per name. A null clip therefore just clears
    // the override, and the base clip plays again.
    std::erase_if(m_overrides, [&](const auto& entry) { return entry.first == baseClipName; });
    if (clip)
        m_overrides.emplace_back(std::string(baseClipName), std::move(clip));
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetOverride(std::string_view baseClipName) const
{
    for (const auto& [name, clip] : m_overrides)
        if (name == baseClipName)
            return clip;
    return nullptr;
}

// Repeats are removed after replacement, since two base clips may share one: idle and walk both
// replaced by wave give a single wave.
std::vector<std::shared_ptr<AnimationClip>> AnimatorOverrideController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& [base, replacement] : GetOverrides()) {
        auto clip = replacement ? replacement : base;
        if (std::find(out.begin(), out.end(), clip) == out.end())
            out.push_back(clip);
    }
    return out;
}

// States, transitions and parameters all come from the base; only the clip lookup differs.
const AnimatorController* AnimatorOverrideController::StateMachine() const
{
    return m_controller ? m_controller->StateMachine() : nullptr;
}

// The override list is asked first, then the base. With idle replaced by wave, "idle" gives wave,
// while "walk" is passed on to the base controller.
std::shared_ptr<AnimationClip> AnimatorOverrideController::ResolveClip(std::string_view clipName) const
{
    if (auto replacement = GetOverride(clipName))
        return replacement;
    return m_controller ? m_controller->ResolveClip(clipName) : nullptr;
}

// Copies the name, path and override list. The base controller and the clips are held by shared
// pointers, so the copy refers to the same objects; changing its override list leaves the
// original's list alone.
std::shared_ptr<RuntimeAnimatorController> AnimatorOverrideController::Clone() const
{
    return std::make_shared<AnimatorOverrideController>(*this);
}

namespace AnimationAssets {

std::shared_ptr<AnimatorController> LoadControllerFile(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file);
    if (!text)
        return nullptr;
    // The false argument turns off parse exceptions; bad text becomes a discarded value that
    // FromJson rejects with an error. The controller is named after the file without its
    // extension, so "hero.controller" gives "hero".
    auto controller =
        AnimatorController::FromJson(nlohmann::json::parse(*text, nullptr, false), file.stem().string(), file.string());
    if (controller)
        controller->SetResourcePath(detail::ResourcePathOf(file));
    return controller;
}

std::shared_ptr<AnimatorOverrideController> LoadOverrideFile(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file);
    if (!text)
        return nullptr;
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (!data.is_object() || !data.contains("controller") || !data["controller"].is_string()) {
        Debug::LogError(file.string() + ": an override controller needs {\"controller\": path, \"overrides\": {...}}");
        return nullptr;
    }
    // Loaded as the common base type, so the path may name a plain controller or another override.
    auto base = Resources::Load<RuntimeAnimatorController>(data["controller"].get<std::string>());
    if (!base) {
        Debug::LogError(file.string() + ": no animator controller '" + data["controller"].get<std::string>() + "'");
        return nullptr;
    }
    auto out = std::make_shared<AnimatorOverrideController>(base);
    out->SetName(file.stem().string());
    out->SetResourcePath(detail::ResourcePathOf(file));
    // Entries whose value is not a string are skipped. A base name the controller lacks only draws
    // SetOverride's warning, and a clip that loads as null leaves the base clip in place, so the
    // override controller is still returned.
    if (data.contains("overrides") && data["overrides"].is_object())
        for (const auto& [baseName, path] : data["overrides"].items())
            if (path.is_string())
                out->SetOverride(baseName, Resources::Load<AnimationClip>(path.get<std::string>()));
    return out;
}

} // namespace AnimationAssets

} // namespace Engine
