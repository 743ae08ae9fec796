#pragma once

// State machines for the Animator, as data. An AnimatorController has parameters, clips and
// layers; a layer has states (each playing a clip at a speed), a default state, and transitions
// between states (or from any state) on conditions over the parameters, with exit times, fade
// durations and start offsets. States may carry state behaviours, named by their registered type
// and built fresh for each animator. Controllers are shared resources loaded by resource path
// from ".controller" files of ours:
//
//   {"parameters": [{"name": "kiss", "type": "Trigger"}, {"name": "Blend", "type": "Float", "default": 0}],
//    "clips": [{"name": "idle", "length": 2, "wrapMode": "Loop"}, {"path": "Animations/wave"}],
//    "layers": [{"name": "Base Layer", "defaultState": "idle",
//        "states": [{"name": "idle", "clip": "idle", "speed": 1, "tag": "",
//                    "behaviours": [{"type": "RoleKissIdle", "fields": {}}]},
//                   {"name": "pose", "length": 1.5}],
//        "transitions": [{"from": "idle", "to": "pose", "conditions": [{"parameter": "kiss", "mode": "If"}],
//                         "hasExitTime": false, "exitTime": 0.9, "duration": 0.25,
//                         "fixedDuration": false, "offset": 0}],
//        "anyStateTransitions": []}]}
//
// Clips are inline (name, length, wrapMode or loop, events) or clip resources by path. A state
// without a clip plays for its "length" seconds (default 1). Condition modes: If and IfNot (bools
// and triggers), Greater and Less (floats and ints), Equals and NotEqual (ints).
//
// An AnimatorOverrideController plays the states of another controller with some clips replaced,
// matched by the base clip's name.

#include "engine/animation/AnimationClip.h"
#include "engine/resources/ResourceFieldCodec.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;
struct AnimatorStateInfo;

// A state behaviour: receives the life of the state it is attached to, on each animator that
// plays it. Register concrete ones with TypeRegistrar<T, StateMachineBehaviour>.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode : int { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    // Index of the target state in its layer.
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f; // normalised
    float duration = 0.25f; // normalised (of the source state) unless hasFixedDuration
    bool hasFixedDuration = false;
    float offset = 0; // normalised start time in the destination
};

struct AnimatorBehaviourInfo {
    std::string type;
    nlohmann::json fields;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::string clipName; // "" for a state without a clip
    float length = 1.0f;  // seconds, for a state without a clip
    float speed = 1.0f;
    std::vector<AnimatorBehaviourInfo> behaviours;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // The index of a state by name, or -1.
    int FindState(std::string_view stateName) const;
};

// What an Animator plays: a controller, or an override of one.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    // Every clip the states play, after overrides, without repeats.
    virtual std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const = 0;
    // The state machine underneath; null for an override without a controller.
    virtual const class AnimatorController* StateMachine() const = 0;
    // The clip played for a base clip name, after overrides; null when there is none.
    virtual std::shared_ptr<AnimationClip> ResolveClip(std::string_view clipName) const = 0;
    // A copy that can be changed without touching the original (an instance of the asset).
    virtual std::shared_ptr<RuntimeAnimatorController> Clone() const = 0;

private:
    std::string m_name;
    std::string m_resourcePath;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    // Builds a controller from the file form above; null, with an error naming `source`.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& data, std::string name,
                                                        std::string_view source);

    std::vector<AnimatorControllerParameter>& Parameters() { return m_parameters; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return m_parameters; }
    std::vector<AnimatorControllerLayer>& Layers() { return m_layers; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return m_layers; }
    std::vector<std::shared_ptr<AnimationClip>>& Clips() { return m_clips; }

    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const override;
    const AnimatorController* StateMachine() const override { return this; }
    std::shared_ptr<AnimationClip> ResolveClip(std::string_view clipName) const override;
    // A deep copy: clips are copied too, so removing their events leaves the asset alone.
    std::shared_ptr<RuntimeAnimatorController> Clone() const override;

private:
    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<AnimatorControllerLayer> m_layers;
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    const std::shared_ptr<RuntimeAnimatorController>& Controller() const { return m_controller; }
    // Changing the controller keeps the overrides whose base clip names it still has.
    void SetController(std::shared_ptr<RuntimeAnimatorController> controller);

    // (base clip, override clip) for every clip of the controller; the override is null when the
    // clip plays as it is.
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> GetOverrides() const;
    int OverridesCount() const;
    // The override for a base clip name (null: play the base clip). An unknown name is refused
    // with a warning.
    void SetOverride(std::string_view baseClipName, std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetOverride(std::string_view baseClipName) const;

    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const override;
    const AnimatorController* StateMachine() const override;
    std::shared_ptr<AnimationClip> ResolveClip(std::string_view clipName) const override;
    std::shared_ptr<RuntimeAnimatorController> Clone() const override;

private:
    std::shared_ptr<RuntimeAnimatorController> m_controller;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> m_overrides;
};

namespace AnimationAssets {
// Reads a ".controller" file; null, with an error, when malformed.
std::shared_ptr<AnimatorController> LoadControllerFile(const std::filesystem::path& file);
// Reads an ".overrideController" file: {"controller": "<path>", "overrides": {"idle": "<clip path>"}}.
std::shared_ptr<AnimatorOverrideController> LoadOverrideFile(const std::filesystem::path& file);
} // namespace AnimationAssets

// Controller fields in scene and template files are resource paths (a controller or an override).
template <>
struct FieldCodec<std::shared_ptr<RuntimeAnimatorController>>
    : detail::ResourcePathCodec<RuntimeAnimatorController, RuntimeAnimatorController> {
};

} // namespace Engine
