/*
 * Runs a controller's state machine on one object: it keeps the parameter values and, for each
 * layer, the current state, an optional fade destination and their play times. Play and the
 * cross-fade calls only leave a pending request on a layer. Update then takes each layer through
 * StepLayer, which applies the request, advances time, fires clip events, updates behaviours and
 * looks for a transition, and at the end ApplyPose writes the curves to the object. Behaviours may
 * call back into the animator at many of these points, so the order of steps matters and the
 * controller is checked again between layers.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <cmath>

namespace Engine {
namespace {

const TypeRegistrar<Animator, Component> s_type("Animator", [](auto& t) { Animator::Describe(t); });

const char* ParameterTypeName(AnimatorControllerParameterType type)
{
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "Float";
    case AnimatorControllerParameterType::Int:
        return "Int";
    case AnimatorControllerParameterType::Bool:
        return "Bool";
    case AnimatorControllerParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

} // namespace

Animator::Animator() = default;

// The frame step keeps a raw pointer to this animator, so it has to be off the list before the
// memory goes.
Animator::~Animator() { AnimationSystem::Remove(AnimationSystem::Kind::Animator, this); }

void Animator::Awake() { Build(); }
void Animator::OnEnable() { AnimationSystem::Add(AnimationSystem::Kind::Animator, this); }
void Animator::OnDisable() { AnimationSystem::Remove(AnimationSystem::Kind::Animator, this); }

int Animator::StringToHash(std::string_view name)
{
    // FNV-1a, folded to an int.
    uint32_t h = 2166136261u;
    // Unsigned, so that bytes above 127 are not sign-extended before the xor and a name hashes
    // alike whether char is signed or not.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Rebuilds even when given the same controller: parameters and layer weights return to their
// defaults, pending requests are lost and the states start again at the next Update. The old
// states get no OnStateExit.
void Animator::SetRuntimeController(std::shared_ptr<RuntimeAnimatorController> controller)
{
    m_controller = std::move(controller);
    Build();
}

// Fills the runtime data in step with the state machine: m_layers[l] belongs to Layers()[l], and
// its behaviours[s] to states[s]. The rest of the class indexes both sides with the same numbers,
// so an entry must not be skipped or reordered here. m_builtFor records which controller the data
// fits, and the other methods compare it to notice a swap.
void Animator::Build()
{
    m_builtFor = m_controller.get();
    m_machine = m_controller ? m_controller->StateMachine() : nullptr;
    m_parameters.clear();
    m_layers.clear();
    m_started = false;
    if (!m_machine)
        return;
    for (const auto& p : m_machine->Parameters()) {
        Parameter param{p, p.defaultFloat, p.defaultInt, p.defaultBool};
        // A trigger starts unset, whatever default the controller gives it.
        if (p.type == AnimatorControllerParameterType::Trigger)
            param.b = false;
        m_parameters.push_back(std::move(param));
    }
    for (const auto& info : m_machine->Layers()) {
        Layer layer;
        layer.weight = info.defaultWeight;
        // Sized up front, so a state without behaviours still has an empty list to index.
        layer.behaviours.resize(info.states.size());
        for (size_t s = 0; s < info.states.size(); ++s)
            for (const auto& b : info.states[s].behaviours) {
                // A behaviour whose type can't be created is left out; the state itself still
                // works.
                auto behaviour = TypeRegistry::Instance().CreateAs<StateMachineBehaviour>(b.type);
                if (!behaviour)
                    continue;
                if (b.fields.is_object() && !b.fields.empty()) {
                    FieldContext ctx;
                    ctx.source = "state '" + info.states[s].name + "' of '" + m_controller->Name() + "'";
                    // dynamic_cast to void* gives the address of the complete object, which may
                    // differ from that of its StateMachineBehaviour part.
                    TypeRegistry::Instance().ReadFields(*TypeRegistry::Instance().Find(b.type),
                                                        dynamic_cast<void*>(behaviour.get()), b.fields, ctx);
                }
                layer.behaviours[s].push_back(std::move(behaviour));
            }
        m_layers.push_back(std::move(layer));
    }
}

void Animator::Rebind()
{
    auto controller = m_controller;
    SetRuntimeController(std::move(controller));
}

// Enters the default states on the first Update rather than in Awake. A Play made before then
// stays pending, so the default state is entered first and left again when StepLayer applies the
// request.
void Animator::EnsureStarted()
{
    if (m_controller.get() != m_builtFor)
        Build();
    if (m_started || !m_machine)
        return;
    // Set before the Enter calls, so that a behaviour that gets back here from OnStateEnter does
    // not start the layers a second time.
    m_started = true;
    for (size_t l = 0; l < m_layers.size(); ++l) {
        int state = m_machine->Layers()[l].defaultState;
        m_layers[l].state = state;
        m_layers[l].time = 0;
        Enter(static_cast<int>(l), state);
    }
}

// Parameters.

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                             const char* op)
{
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name, type, op));
}

const Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                                   const char* op) const
{
    // Without this, the name would be looked up among the parameters of the previous controller.
    if (m_controller.get() != m_builtFor)
        const_cast<Animator*>(this)->Build();
    for (const auto& p : m_parameters)
        if (p.info.name == name) {
            // A trigger can also be read and written through the Bool calls: SetBool with true on
            // a trigger acts as SetTrigger. The reverse does not fit, so SetTrigger on a Bool
            // parameter warns and changes nothing.
            bool fits = p.info.type == type || (type == AnimatorControllerParameterType::Bool &&
                                                p.info.type == AnimatorControllerParameterType::Trigger);
            if (fits)
                return &p;
            Debug::LogWarning("Animator on '" + Name() + "': " + op + " of parameter '" + std::string(name) + "', a " +
                              ParameterTypeName(p.info.type));
            return nullptr;
        }
    Debug::LogWarning("Animator on '" + Name() + "': parameter '" + std::string(name) + "' does not exist");
    return nullptr;
}

void Animator::SetTrigger(std::string_view name)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->b = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->b = false;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool"))
        p->b = value;
}

bool Animator::GetBool(std::string_view name) const
{
    auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat"))
        p->f = value;
}

float Animator::GetFloat(std::string_view name) const
{
    auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger"))
        p->i = value;
}

int Animator::GetInteger(std::string_view name) const
{
    auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}

// Unlike the getters, this asks without logging a warning when the name is missing.
bool Animator::HasParameter(std::string_view name) const
{
    for (const auto& p : m_parameters)
        if (p.info.name == name)
            return true;
    return false;
}

// States.

bool Animator::Resolve(std::string_view stateName, int& layer, int& state) const
{
    // `layer` is both input and output: a negative one searches the layers in order and takes the
    // first match. Both outputs are written only on success.
    if (!m_machine)
        return false;
    const auto& layers = m_machine->Layers();
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        if (layer >= 0 && l != layer)
            continue;
        std::string_view shortName = stateName;
        const std::string& layerName = layers[size_t(l)].name;
        // Accepts a name qualified by its layer. In a layer named "Base", "Base.Run" is longer
        // than 5 characters and has its dot at index 4, leaving "Run"; a name without that prefix
        // is tried as it stands.
        if (stateName.size() > layerName.size() + 1 && stateName.substr(0, layerName.size()) == layerName &&
            stateName[layerName.size()] == '.')
            shortName = stateName.substr(layerName.size() + 1);
        int s = layers[size_t(l)].FindState(shortName);
        if (s >= 0) {
            layer = l;
            state = s;
            return true;
        }
    }
    return false;
}

// Checks the name now but changes state later, in the layer's next StepLayer. There is one slot
// for each layer, so of several requests made before that step the last one wins.
void Animator::Request_(std::string_view stateName, int layer, Request request, const char* op)
{
    if (m_controller.get() != m_builtFor)
        Build();
    int state = -1;
    if (!Resolve(stateName, layer, state)) {
        Debug::LogWarning("Animator on '" + Name() + "': " + op + " could not find state '" + std::string(stateName) +
                          "'");
        return;
    }
    request.state = state;
    // Resolve has replaced a negative layer with the index of the one that matched.
    m_layers[size_t(layer)].pending = request;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    // The -1 is a placeholder that Request_ fills with the resolved state. A fade of 0 makes
    // ApplyPending cut straight over.
    Request_(stateName, layer, Request{-1, normalizedTime, false, 0, false}, "Play");
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime)
{
    Request_(stateName, layer, Request{-1, fixedTime, true, 0, false}, "PlayInFixedTime");
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset)
{
    // A negative duration becomes 0 and so acts as a cut.
    Request_(stateName, layer, Request{-1, normalizedOffset, false, std::max(0.0f, normalizedDuration), false},
             "CrossFade");
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer, float fixedOffset)
{
    Request_(stateName, layer, Request{-1, fixedOffset, true, std::max(0.0f, fixedDuration), true},
             "CrossFadeInFixedTime");
}

// In seconds. A clip that resolves decides the length; the state's own length serves only when
// there is none.
float Animator::StateLength(int layer, int state) const
{
    const AnimatorState& s = m_machine->Layers()[size_t(layer)].states[size_t(state)];
    if (auto clip = m_controller->ResolveClip(s.clipName))
        return clip->Length();
    return s.length;
}

bool Animator::StateLoops(int layer, int state) const
{
    const AnimatorState& s = m_machine->Layers()[size_t(layer)].states[size_t(state)];
    auto clip = m_controller->ResolveClip(s.clipName);
    return clip && clip->IsLooping();
}

float Animator::StateSpeed(int layer, int state) const
{
    return m_machine->Layers()[size_t(layer)].states[size_t(state)].speed;
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const
{
    AnimatorStateInfo info;
    if (!m_machine || layer < 0 || state < 0)
        return info;
    const auto& layerInfo = m_machine->Layers()[size_t(layer)];
    const AnimatorState& s = layerInfo.states[size_t(state)];
    info.name = s.name;
    info.fullPath = layerInfo.name + "." + s.name;
    info.tag = s.tag;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullPath);
    info.length = StateLength(layer, state);
    info.speed = s.speed;
    info.loop = StateLoops(layer, state);
    // Not wrapped, so it counts loops: 2.5 seconds into a 1 second looping clip reads 2.5. A state
    // of no length reads 0.
    info.normalizedTime = info.length > 0 ? static_cast<float>(time / info.length) : 0.0f;
    return info;
}

// The layer's state and times have to be set before this call, because the info passed to
// behaviours is read from them. A state being faded in is timed by nextTime, even when it is also
// the current state.
void Animator::Enter(int layer, int state)
{
    AnimatorStateInfo info = Info(layer, state, layer >= 0 ? m_layers[size_t(layer)].time : 0);
    if (m_layers[size_t(layer)].next == state)
        info = Info(layer, state, m_layers[size_t(layer)].nextTime);
    for (auto& b : m_layers[size_t(layer)].behaviours[size_t(state)])
        SafeCall("OnStateEnter", [&] { b->OnStateEnter(*this, info, layer); });
}

// Callers run this before they overwrite the layer's slot, so a behaviour asking the animator
// during OnStateExit still sees the state that is ending. The time is passed in because that state
// may be either the current one or a fade's destination.
void Animator::Exit(int layer, int state, double time)
{
    AnimatorStateInfo info = Info(layer, state, time);
    for (auto& b : m_layers[size_t(layer)].behaviours[size_t(state)])
        SafeCall("OnStateExit", [&] { b->OnStateExit(*this, info, layer); });
}

void Animator::CallUpdate(int layer, int state, double time)
{
    // Spares the string copies and clip lookups of Info for states that nobody listens to.
    if (m_layers[size_t(layer)].behaviours[size_t(state)].empty())
        return;
    AnimatorStateInfo info = Info(layer, state, time);
    for (auto& b : m_layers[size_t(layer)].behaviours[size_t(state)])
        SafeCall("OnStateUpdate", [&] { b->OnStateUpdate(*this, info, layer); });
}

// Events fire in each loop of a looping clip (see AnimationEvents::SendPassed).
void Animator::FireClipEvents(int layer, int state, double from, double to)
{
    // Time that stands still or runs backwards, from a zero or negative speed, fires nothing.
    if (!m_fireEvents || to <= from || !GetSceneObject())
        return;
    const AnimatorState& s = m_machine->Layers()[size_t(layer)].states[size_t(state)];
    if (auto clip = m_controller->ResolveClip(s.clipName))
        AnimationEvents::SendPassed(*GetSceneObject(), *clip, from, to, clip->IsLooping());
}

void Animator::ApplyPending(int layer)
{
    Layer& run = m_layers[size_t(layer)];
    if (!run.pending)
        return;
    Request r = *run.pending;
    // Cleared before any callback runs, so a request made from OnStateExit or OnStateEnter below
    // is kept for the next step instead of being wiped here.
    run.pending.reset();
    const float length = StateLength(layer, r.state);
    auto startTime = [&](double current) -> double {
        // An infinite time means that none was given, which keeps the fallback passed in.
        // Otherwise 0.5 in a 2 second state starts at 1 second when normalized, and at 0.5 seconds
        // when fixed.
        if (std::isinf(r.time))
            return current;
        return r.fixedTime ? r.time : r.time * length;
    };
    if (r.fade <= 0) {
        // Straight into the state; a state that already plays keeps its time unless one is given.
        if (run.next >= 0) {
            // The fade's destination has already had its OnStateEnter, so it gets the matching
            // exit though it never became current.
            Exit(layer, run.next, run.nextTime);
            run.next = -1;
        }
        if (run.state == r.state) {
            // No exit or enter here: behaviours are not told when a playing state is merely moved
            // in time.
            run.time = startTime(run.time);
            return;
        }
        Exit(layer, run.state, run.time);
        run.state = r.state;
        run.time = startTime(0);
        Enter(layer, r.state);
        return;
    }
    // A new fade replaces a running one: the old destination leaves, while the source stays
    // current and becomes the source of the new fade.
    if (run.next >= 0)
        Exit(layer, run.next, run.nextTime);
    const float sourceLength = StateLength(layer, run.state);
    run.next = r.state;
    run.nextTime = startTime(0);
    run.fadeElapsed = 0;
    // A relative fade is a fraction of the source state: 0.25 of a 2 second state lasts 0.5
    // seconds. If the source has no length the result is 0, and StepLayer finishes the fade in the
    // same step.
    run.fadeDuration = r.fixedFade ? r.fade : r.fade * sourceLength;
    Enter(layer, r.state);
}

// Every condition must hold, so a transition without conditions passes. One that names an unknown
// parameter is never taken.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const
{
    for (const auto& c : t.conditions) {
        const Parameter* p = nullptr;
        for (const auto& candidate : m_parameters)
            if (candidate.info.name == c.parameter)
                p = &candidate;
        if (!p)
            return false;
        bool isInt = p->info.type == AnimatorControllerParameterType::Int;
        float value = isInt ? static_cast<float>(p->i) : p->f;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = p->b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p->b;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Integers compare with the threshold cut to a whole number, so 2 equals a threshold
            // of 2.7. Greater and Less keep the fraction.
            holds = isInt ? p->i == static_cast<int>(c.threshold) : value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = isInt ? p->i != static_cast<int>(c.threshold) : value != c.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, int layer, double before, double after) const
{
    if (!t.hasExitTime)
        return true;
    const float length = StateLength(layer, m_layers[size_t(layer)].state);
    // A state of no length has no exit point to wait for.
    if (length <= 0)
        return true;
    double from = before / length, to = after / length;
    // Here the exit time is a mark on the total play time. Once passed it stays passed, so the
    // conditions may come true at any later step.
    if (t.exitTime >= 1.0f || !StateLoops(layer, m_layers[size_t(layer)].state))
        return to >= t.exitTime;
    // Looping: once in each loop, as the time passes the exit point.
    double mark = std::floor(to) + t.exitTime;
    // With exit time 0.75, a step from 1.7 to 1.8 passes the mark at 1.75. A step from 0.7 to 1.1
    // has already entered the next loop, so the second test finds the earlier mark at 0.75. The
    // conditions must hold in that same step, or the transition waits for another loop.
    return (from < mark && to >= mark) || (from < mark - 1 && to >= mark - 1);
}

// Clears only the triggers that the taken transition names; others stay set until something uses
// or resets them. Parameters are shared by the layers, so a trigger used by one layer is gone for
// the layers stepped after it.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t)
{
    for (const auto& c : t.conditions)
        for (auto& p : m_parameters)
            if (p.info.name == c.parameter && p.info.type == AnimatorControllerParameterType::Trigger)
                p.b = false;
}

void Animator::StartTransition(int layer, const AnimatorStateTransition& t)
{
    Layer& run = m_layers[size_t(layer)];
    // Done before Enter, so a trigger that a behaviour sets in OnStateEnter survives.
    ConsumeTriggers(t);
    const float sourceLength = StateLength(layer, run.state);
    run.next = t.destination;
    // The offset is a fraction of the destination: 0.25 of a 2 second state starts it at 0.5
    // seconds.
    run.nextTime = static_cast<double>(t.offset) * StateLength(layer, t.destination);
    run.fadeElapsed = 0;
    run.fadeDuration = t.hasFixedDuration ? t.duration : t.duration * sourceLength;
    Enter(layer, t.destination);
    // Without a duration the switch completes at once. The destination's OnStateEnter still comes
    // before the source's OnStateExit, as in a fade, whereas a cut in ApplyPending exits first.
    if (run.fadeDuration <= 0) {
        Exit(layer, run.state, run.time);
        run.state = run.next;
        run.time = run.nextTime;
        run.next = -1;
    }
}

void Animator::StepLayer(int layer, float dt)
{
    ApplyPending(layer);
    Layer& run = m_layers[size_t(layer)];
    if (run.state < 0)
        return;
    const double before = run.time;
    run.time += static_cast<double>(dt) * StateSpeed(layer, run.state);
    // Fired before any transition is considered, so events in the last stretch of a state are not
    // lost when it is left in this step.
    FireClipEvents(layer, run.state, before, run.time);
    if (run.next >= 0) {
        const double nextBefore = run.nextTime;
        run.nextTime += static_cast<double>(dt) * StateSpeed(layer, run.next);
        FireClipEvents(layer, run.next, nextBefore, run.nextTime);
        // The fade runs on the animator's scaled time, not on the speed of either state.
        run.fadeElapsed += dt;
        // The small tolerance keeps rounding in the summed steps from holding a finished fade for
        // another frame.
        if (run.fadeElapsed >= run.fadeDuration - 1e-6) {
            Exit(layer, run.state, run.time);
            run.state = run.next;
            run.time = run.nextTime;
            run.next = -1;
            CallUpdate(layer, run.state, run.time);
        } else {
            CallUpdate(layer, run.state, run.time);
            CallUpdate(layer, run.next, run.nextTime);
        }
        return; // the new state's own transitions are looked at from the next update on
    }
    CallUpdate(layer, run.state, run.time);
    // A request made in OnStateUpdate goes ahead of automatic transitions; it is applied at the
    // start of the next step.
    if (run.next >= 0 || run.pending)
        return;
    const auto& layerInfo = m_machine->Layers()[size_t(layer)];
    auto tryTransitions = [&](const std::vector<AnimatorStateTransition>& list, bool anyState) {
        for (const auto& t : list) {
            // An unconditional any-state transition into the playing state would restart it over
            // and over. With conditions, a state may re-enter itself.
            if (anyState && t.destination == run.state && t.conditions.empty())
                continue;
            if (ExitTimeReached(t, layer, before, run.time) && ConditionsHold(t)) {
                StartTransition(layer, t);
                return true;
            }
        }
        return false;
    };
    // Any-state transitions are tried first, and the first match in a list ends the search, so a
    // layer starts at most one transition a step.
    if (!tryTransitions(layerInfo.anyStateTransitions, true))
        tryTransitions(layerInfo.states[size_t(run.state)].transitions, false);
}

void Animator::Update(float deltaTime)
{
    EnsureStarted();
    if (!m_machine)
        return;
    const float dt = deltaTime * m_speed;
    for (int l = 0; l < static_cast<int>(m_layers.size()); ++l) {
        // Callbacks in the previous layer may have swapped the controller, and the indices of this
        // loop would then no longer fit.
        if (!m_machine || m_controller.get() != m_builtFor)
            return; // a behaviour changed the controller
        StepLayer(l, dt);
    }
    if (m_machine && m_controller.get() == m_builtFor)
        ApplyPose();
}

// Layers in order, so a later layer's curves win; a layer shows its fade's destination.
void Animator::ApplyPose()
{
    if (!GetSceneObject())
        return;
    for (int l = 0; l < static_cast<int>(m_layers.size()); ++l) {
        const Layer& run = m_layers[size_t(l)];
        const bool fading = run.next >= 0;
        const int state = fading ? run.next : run.state;
        // The weight only switches a layer on or off here: a layer at 0.3 writes the same values
        // as one at 1.
        if (state < 0 || run.weight <= 0)
            continue;
        auto clip = m_controller->ResolveClip(m_machine->Layers()[size_t(l)].states[size_t(state)].clipName);
        if (clip && !clip->Curves().empty())
            clip->SampleAnimation(GetTransform(), clip->WrapTime(static_cast<float>(fading ? run.nextTime : run.time)));
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    const Layer& run = m_layers[size_t(layer)];
    // Before the first Update no state has been entered, so the default state is reported.
    int state = run.state >= 0 ? run.state : (m_machine ? m_machine->Layers()[size_t(layer)].defaultState : -1);
    return Info(layer, state, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount() || m_layers[size_t(layer)].next < 0)
        return {};
    return Info(layer, m_layers[size_t(layer)].next, m_layers[size_t(layer)].nextTime);
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && m_layers[size_t(layer)].next >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const
{
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= LayerCount())
        return out;
    const Layer& run = m_layers[size_t(layer)];
    if (run.state < 0)
        return out;
    auto clip = m_controller->ResolveClip(m_machine->Layers()[size_t(layer)].states[size_t(run.state)].clipName);
    if (clip) {
        // Only the source's clip is listed, with its remaining share: 0.1 seconds into a 0.4
        // second fade gives 0.75.
        float weight = run.next >= 0 && run.fadeDuration > 0
                           ? 1.0f - static_cast<float>(run.fadeElapsed / run.fadeDuration)
                           : 1.0f;
        out.push_back({clip, weight});
    }
    return out;
}

bool Animator::HasState(int layer, std::string_view stateName) const
{
    int state = -1;
    // A negative layer is refused here, where Resolve would search them all.
    return layer >= 0 && Resolve(stateName, layer, state);
}

std::string Animator::GetLayerName(int layer) const
{
    if (!m_machine || layer < 0 || layer >= LayerCount())
        return {};
    return m_machine->Layers()[size_t(layer)].name;
}

// The -1 for an unknown name should be checked before it is passed to Play, which takes a negative
// layer to mean any layer.
int Animator::GetLayerIndex(std::string_view layerName) const
{
    for (int l = 0; l < LayerCount(); ++l)
        if (m_machine->Layers()[size_t(l)].name == layerName)
            return l;
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_layers[size_t(layer)].weight : 0.0f;
}

// An index out of range is ignored. The weight lasts until the next Build, which restores the
// controller's default.
void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer >= 0 && layer < LayerCount())
        m_layers[size_t(layer)].weight = Mathf::Clamp01(weight);
}

} // namespace Engine
