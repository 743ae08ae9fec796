#pragma once

// Plays an animator controller's state machine on a scene object. Each animator keeps its own
// parameters, current states and state behaviours, so one controller asset serves many animators;
// SetRuntimeController(controller->Clone()) gives an animator a copy of its own to change.
//
// Timing. The animation layer updates every enabled animator once a frame after the routines
// (see AnimationSystem.h) by the frame's delta (scaled, or unscaled in UnscaledTime mode) times
// Speed(); Update(dt) does one such step by hand. Play and CrossFade requests take effect at the
// next update; Update(0) applies them at once. A new controller starts in each layer's default
// state at the next update.
//
// One update of a layer: apply a pending request; advance the state's time by dt times the state's
// speed, with the destination's during a cross-fade, which ends once its duration has passed (the
// source's OnStateExit then runs); fire the animation events of the clips passed; call
// OnStateUpdate; then, outside a cross-fade and not in the update that ends one, take the first transition whose
// conditions hold (any- state transitions first, then the state's own, each in file order), consuming the triggers it
// tested and starting the destination (OnStateEnter) at the transition's offset. A transition with
// an exit time waits until the state's normalised time reaches it (in each loop of a looping state).
//
// After the layers have stepped, the clips' curves of each layer's state pose the object and the
// objects below it (layers in order; during a cross-fade, the destination's clip).
//
// Normalised time is the state's time over its length; it goes on past 1 (the loop count is its
// whole part). Unknown parameter or state names log a warning and change nothing.

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    std::string fullPath; // "<layer name>.<state name>"
    std::string tag;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view n) const { return n == name || n == fullPath; }
    bool IsTag(std::string_view t) const { return t == tag; }
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0;
};

enum class AnimatorCullingMode : int { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode : int { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<RuntimeAnimatorController>& RuntimeController() const { return m_controller; }
    // Resets the state machine: parameters to their defaults, behaviours built anew.
    void SetRuntimeController(std::shared_ptr<RuntimeAnimatorController> controller);
    bool HasController() const { return m_controller && m_controller->StateMachine(); }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    AnimatorCullingMode CullingMode() const { return m_cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { m_cullingMode = mode; }
    AnimatorUpdateMode GetUpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    bool FireEvents() const { return m_fireEvents; }
    void SetFireEvents(bool fire) { m_fireEvents = fire; }

    // Parameters.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    int ParameterCount() const { return static_cast<int>(m_parameters.size()); }

    // Plays a state ("idle", or "Base Layer.idle") on a layer (-1: the first layer that has it),
    // from a normalised time. Without a time, a state that already plays goes on, any other starts
    // at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -Mathf::Infinity);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = -Mathf::Infinity);
    // Fades into a state over a duration, given as a share of the current state's length (or in
    // seconds for the fixed-time form), starting it at an offset.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = -Mathf::Infinity);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedOffset = -Mathf::Infinity);
    // One step of the state machine by `deltaTime` seconds (times Speed()). It stands beside the
    // component's per-frame Update() on purpose: the animation system calls this one.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void Update(float deltaTime);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    // Back to the default states and parameters, at the next update.
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the cross-fade under way; an empty info outside one.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The state behaviours of this animator, in layer and state order.
    template <class T> T* GetBehaviour() const;
    template <class T> std::vector<T*> GetBehaviours() const;

    static int StringToHash(std::string_view name);

    template <class B> static void Describe(B& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorControllerParameter info;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Request {
        int state = -1;
        float time = -Mathf::Infinity; // normalised or fixed, as `fixedTime`
        bool fixedTime = false;
        float fade = 0; // 0: play at once
        bool fixedFade = false;
    };
    struct Layer {
        int state = -1;
        double time = 0;
        int next = -1;
        double nextTime = 0;
        double fadeElapsed = 0;
        double fadeDuration = 0;
        float weight = 1;
        std::optional<Request> pending;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours; // per state
    };

    void Build();
    void EnsureStarted();
    Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* op);
    const Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* op) const;
    bool Resolve(std::string_view stateName, int& layer, int& state) const;
    void Request_(std::string_view stateName, int layer, Request request, const char* op);
    float StateLength(int layer, int state) const;
    bool StateLoops(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    void Enter(int layer, int state);
    void Exit(int layer, int state, double time);
    void CallUpdate(int layer, int state, double time);
    void FireClipEvents(int layer, int state, double from, double to);
    void ApplyPending(int layer);
    void StartTransition(int layer, const AnimatorStateTransition& t);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, int layer, double before, double after) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void StepLayer(int layer, float dt);
    void ApplyPose();

    std::shared_ptr<RuntimeAnimatorController> m_controller;
    const AnimatorController* m_machine = nullptr;
    // The controller the layers were built for; a controller set from a file is built on first use.
    const RuntimeAnimatorController* m_builtFor = nullptr;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
    bool m_started = false;
    float m_speed = 1.0f;
    AnimatorCullingMode m_cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_fireEvents = true;
};

template <class T> T* Animator::GetBehaviour() const
{
    for (const auto& layer : m_layers)
        for (const auto& state : layer.behaviours)
            for (const auto& b : state)
                if (auto* t = dynamic_cast<T*>(b.get()))
                    return t;
    return nullptr;
}

template <class T> std::vector<T*> Animator::GetBehaviours() const
{
    std::vector<T*> out;
    for (const auto& layer : m_layers)
        for (const auto& state : layer.behaviours)
            for (const auto& b : state)
                if (auto* t = dynamic_cast<T*>(b.get()))
                    out.push_back(t);
    return out;
}

template <class B> void Animator::Describe(B& t)
{
    t.Field("controller", &Animator::m_controller)
        .Field("speed", &Animator::m_speed)
        .Field("cullingMode", &Animator::m_cullingMode)
        .Field("updateMode", &Animator::m_updateMode)
        .Field("fireEvents", &Animator::m_fireEvents);
}

} // namespace Engine
