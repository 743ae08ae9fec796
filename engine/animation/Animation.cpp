/*
 * Plays named clips on a scene object. Play and CrossFade switch states on and set their weights,
 * and PlayQueued may leave a name waiting; Step then moves weights and times, fires events, writes
 * the pose through Sample, tells the end listeners and starts the next queued clip, in that order.
 * A state's enabled flag is what counts as playing. Stopping or ending a state also rewinds it, so
 * a later Play normally begins at time 0.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
const TypeRegistrar<Animation, Component> s_type("Animation", [](auto& t) { Animation::Describe(t); });
}

// The system is handed a bare `this`, so the entry is taken out here too, in case OnDisable did
// not run first.
Animation::~Animation() { AnimationSystem::Remove(AnimationSystem::Kind::Animation, this); }

void Animation::Awake() { BuildStates(); }

void Animation::OnEnable()
{
    BuildStates();
    AnimationSystem::Add(AnimationSystem::Kind::Animation, this);
    if (m_playAutomatically && m_clip)
        Play();
}

void Animation::OnDisable() { AnimationSystem::Remove(AnimationSystem::Kind::Animation, this); }

void Animation::BuildStates()
{
    if (m_built)
        return;
    m_built = true;
    // Clips listed in the file, then the default clip when it is not among them.
    auto clips = m_clips;
    if (m_clip && std::find(clips.begin(), clips.end(), m_clip) == clips.end())
        clips.push_back(m_clip);
    // Null entries are skipped without AddClip's warning. Clips that share a name share one state,
    // and the later one takes it.
    for (const auto& clip : clips)
        if (clip)
            AddClip(clip, clip->Name());
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip)
{
    m_clip = std::move(clip);
    // Play() looks the default clip up by name, so a state under that name has to exist. A null
    // clip just clears the default.
    if (m_clip && !GetState(m_clip->Name()))
        AddClip(m_clip, m_clip->Name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name)
{
    if (!clip) {
        Debug::LogWarning("Animation on '" + Name() + "': AddClip without a clip");
        return;
    }
    m_built = true;
    // Replacing swaps the clip inside the existing state, which keeps its time, speed, weight and
    // layer, and pointers from GetState stay valid.
    if (AnimationState* existing = GetState(name)) {
        existing->m_clip = std::move(clip);
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->m_name = std::move(name);
    state->m_clip = std::move(clip);
    m_states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name)
{
    // This destroys the state, so pointers to it from GetState or PlayQueued dangle. A queued
    // entry of that name stays and ends in Play's warning when its turn comes.
    std::erase_if(m_states, [&](const auto& s) { return s->m_name == name; });
}

AnimationState* Animation::GetState(std::string_view name)
{
    for (auto& s : m_states)
        if (s->m_name == name)
            return s.get();
    return nullptr;
}

// The first mode that is not Default wins: state, then component, then clip. The result can still
// be Default when the clip has that too; Step treats it as Once.
WrapMode Animation::ModeOf(const AnimationState& s) const
{
    if (s.m_wrapMode != WrapMode::Default)
        return s.m_wrapMode;
    if (m_wrapMode != WrapMode::Default)
        return m_wrapMode;
    return s.m_clip ? s.m_clip->GetWrapMode() : WrapMode::Once;
}

bool Animation::Play(PlayMode mode)
{
    if (!m_clip) {
        Debug::LogWarning("Animation on '" + Name() + "': Play without a default clip");
        return false;
    }
    return Play(m_clip->Name(), mode);
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, bool fade, float fadeLength)
{
    for (auto& s : m_states) {
        if (s.get() == &keep || !s->m_enabled)
            continue;
        if (mode == PlayMode::StopSameLayer && s->m_layer != keep.m_layer)
            continue;
        // A fade only sets the goal; Step lowers the weight and switches the state off at 0. The
        // rate is for a full weight, so with a fadeLength of 0.3 a state at weight 0.5 is gone
        // after 0.15 seconds.
        if (fade && fadeLength > 0) {
            s->m_targetWeight = 0;
            s->m_fadeRate = 1.0f / fadeLength;
        } else {
            s->m_enabled = false;
            s->m_time = 0;
            s->m_weight = 0;
        }
    }
}

bool Animation::Play(std::string_view name, PlayMode mode)
{
    BuildStates();
    AnimationState* state = GetState(name);
    if (!state) {
        Debug::LogWarning("Animation on '" + Name() + "': no clip named '" + std::string(name) + "'");
        return false;
    }
    StopOthers(*state, mode, false, 0);
    state->m_enabled = true;
    state->m_weight = 1;
    // Target and rate are reset as well, or a fade still under way would go on pulling the weight
    // in Step.
    state->m_targetWeight = 1;
    state->m_fadeRate = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode)
{
    BuildStates();
    AnimationState* state = GetState(name);
    if (!state) {
        Debug::LogWarning("Animation on '" + Name() + "': no clip named '" + std::string(name) + "'");
        return;
    }
    // Also keeps the divisions by fadeLength below away from zero.
    if (fadeLength <= 0) {
        Play(name, mode);
        return;
    }
    StopOthers(*state, mode, true, fadeLength);
    // A state that is already on, even one fading out, keeps its time and fades up from its
    // present weight.
    if (!state->m_enabled) {
        state->m_enabled = true;
        state->m_time = 0;
        state->m_weight = 0;
    }
    state->m_targetWeight = 1;
    state->m_fadeRate = 1.0f / fadeLength;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue)
{
    BuildStates();
    AnimationState* state = GetState(name);
    if (!state) {
        Debug::LogWarning("Animation on '" + Name() + "': no clip named '" + std::string(name) + "'");
        return nullptr;
    }
    // With nothing playing, no state would have to finish first, so the clip starts at once. Play
    // does not rewind, hence the explicit reset of the time.
    if (queue == QueueMode::PlayNow || !IsPlaying()) {
        Play(name);
        state->m_time = 0;
    } else {
        m_queue.emplace_back(name);
    }
    return state;
}

void Animation::Stop()
{
    for (auto& s : m_states) {
        s->m_enabled = false;
        s->m_time = 0;
        s->m_weight = 0;
    }
    // Otherwise the next Step would find nothing playing and start the queued clip. Stop by name
    // leaves the queue alone, so there the next clip may follow.
    m_queue.clear();
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* s = GetState(name)) {
        s->m_enabled = false;
        s->m_time = 0;
        s->m_weight = 0;
    }
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* s = GetState(name))
        s->m_time = 0;
}

bool Animation::IsPlaying() const
{
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->m_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    return std::any_of(m_states.begin(), m_states.end(),
                       [&](const auto& s) { return s->m_name == name && s->m_enabled; });
}

void Animation::Sample()
{
    if (!GetSceneObject())
        return;
    // Lighter states first, so the heaviest one's values stand.
    std::vector<AnimationState*> playing;
    for (auto& s : m_states)
        if (s->m_enabled && s->m_clip)
            playing.push_back(s.get());
    // Weights set the order and do not blend: at 0.3 and 0.7 the second clip's values stand in
    // full. On equal weights the stable sort lets the later state in the list win.
    std::stable_sort(playing.begin(), playing.end(), [](auto* a, auto* b) { return a->m_weight < b->m_weight; });
    for (AnimationState* s : playing)
        s->m_clip->SampleAnimation(GetTransform(), s->m_clip->WrapTime(s->Time(), ModeOf(*s)));
}

void Animation::FireEvents(const AnimationState& s, double from, double to)
{
    SceneObject* owner = GetSceneObject();
    if (!s.m_clip || !owner)
        return;
    const WrapMode mode = ModeOf(s);
    // The times passed are not wrapped: a looping clip of 1 second may report 1.99 to 2.01, with
    // the flag saying that it repeats.
    AnimationEvents::SendPassed(*owner, *s.m_clip, from, to, mode == WrapMode::Loop || mode == WrapMode::PingPong);
}

int Animation::AddEndedListener(std::function<void(const std::string&)> listener)
{
    int id = m_nextListener++;
    m_endedListeners.emplace_back(id, std::move(listener));
    return id;
}

void Animation::RemoveEndedListener(int id)
{
    std::erase_if(m_endedListeners, [id](const auto& entry) { return entry.first == id; });
}

void Animation::Step(float deltaTime)
{
    // Names are gathered and told after the loop, so a listener that adds or removes clips cannot
    // disturb the walk over the states.
    std::vector<std::string> ended;
    for (auto& s : m_states) {
        if (!s->m_enabled)
            continue;
        if (s->m_fadeRate > 0) {
            float step = s->m_fadeRate * deltaTime;
            // Min and max stop the weight exactly on the target, which is why the equality test
            // below works.
            s->m_weight = s->m_weight < s->m_targetWeight ? std::min(s->m_targetWeight, s->m_weight + step)
                                                          : std::max(s->m_targetWeight, s->m_weight - step);
            if (s->m_weight == s->m_targetWeight)
                s->m_fadeRate = 0;
            // A state that has faded out is off without counting as ended: the listeners are not
            // told.
            if (s->m_weight <= 0 && s->m_targetWeight <= 0) {
                s->m_enabled = false;
                s->m_time = 0;
                continue;
            }
        }
        double before = s->m_time;
        s->m_time += static_cast<double>(deltaTime) * s->m_speed;
        // Sent before the end test, so events in the clip's last stretch still go out.
        FireEvents(*s, before, s->m_time);
        WrapMode mode = ModeOf(*s);
        // Frame deltas are floats: sixty of 1/60 s may fall a hair short of 1 s. A clip played
        // backwards ends at its start.
        const bool once = mode == WrapMode::Once || mode == WrapMode::Default;
        const bool backwards = s->m_speed < 0;
        // A 1 second clip ends from 0.999999 on. A state of length 0 ends at its first step, and
        // one with negative speed does so too unless its time was first set past the start.
        if (once && (backwards ? s->m_time <= s->Length() * 1e-6 : s->m_time >= s->Length() * (1.0 - 1e-6))) {
            // Sample skips states that are off, so the final pose has to be written here.
            if (s->m_clip && GetSceneObject())
                s->m_clip->SampleAnimation(GetTransform(), backwards ? 0.0f : s->Length());
            s->m_enabled = false;
            s->m_time = 0;
            s->m_weight = 0;
            ended.push_back(s->m_name);
        }
    }
    Sample();
    for (const auto& name : ended) {
        // A copy, as a listener may add or remove listeners while it runs; one removed midway
        // still hears this name.
        auto listeners = m_endedListeners;
        for (auto& entry : listeners)
            SafeCall("clip end listener", [&] { entry.second(name); });
    }
    // Checked after the listeners, so a clip started by one of them keeps the queue waiting. At
    // most one entry is taken a step.
    if (!m_queue.empty() && !IsPlaying()) {
        std::string next = m_queue.front();
        m_queue.pop_front();
        Play(next);
    }
}

} // namespace Engine
