#pragma once

// Clip-based animation: a set of clips by name, each with a playing state (time, speed, weight,
// wrap mode, layer). The animation layer steps every enabled Animation once a frame (see
// AnimationSystem.h): playing states advance by the scaled delta times their speed, fire the
// events of the clip passed, and the clips' curves are applied to the object. A state that ends
// (wrap mode Once) stops, rewinds, tells the end listeners and lets the next queued clip start;
// ClampForever holds the last frame and keeps playing; Loop and PingPong go on.
//
// Play of a state that already plays stops the others (by the play mode) but does not rewind it.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PlayMode : int { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode : int { CompleteOthers = 0, PlayNow = 2 };

class AnimationState {
public:
    const std::string& Name() const { return m_name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float t) { m_time = t; }
    float NormalizedTime() const { return Length() > 0 ? static_cast<float>(m_time / Length()) : 0.0f; }
    void SetNormalizedTime(float t) { m_time = t * Length(); }
    float Speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }
    float Length() const { return m_clip ? m_clip->Length() : 0.0f; }
    // Playing.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    float Weight() const { return m_weight; }
    void SetWeight(float w) { m_weight = Mathf::Clamp01(w); }
    // Default: the animation's wrap mode, else the clip's.
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

private:
    friend class Animation;
    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    double m_time = 0;
    float m_speed = 1;
    bool m_enabled = false;
    float m_weight = 0;
    float m_targetWeight = 0;
    float m_fadeRate = 0; // weight per second while fading; 0 when not fading
    WrapMode m_wrapMode = WrapMode::Default;
    int m_layer = 0;
};

class Animation : public Component {
public:
    ~Animation() override;

    // The default clip, played by Play() and when the component is enabled with PlayAutomatically.
    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    bool PlayAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    // The fields that data sets: these three and the list of clips.
    template <class B> static void Describe(B& t);

    // Adds (or replaces) a clip under a name.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    // The state of a clip by name; null, for an unknown name.
    AnimationState* GetState(std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return m_states; }

    // False, with a warning, for an unknown name (or no default clip).
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in over `fadeLength` seconds while the others (by the mode) fade out.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Plays a clip once the others have finished, or at once with PlayNow.
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Applies the curves of the playing states at their current times, now.
    void Sample();

    // Called with the clip's state name whenever a state ends by itself (wrap mode Once).
    int AddEndedListener(std::function<void(const std::string&)> listener);
    void RemoveEndedListener(int id);

    // One step of every playing state; the animation layer calls it once a frame.
    void Step(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildStates();
    void StopOthers(const AnimationState& keep, PlayMode mode, bool fade, float fadeLength);
    WrapMode ModeOf(const AnimationState& s) const;
    void FireEvents(const AnimationState& s, double from, double to);

    std::shared_ptr<AnimationClip> m_clip;
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> m_states;
    bool m_built = false;
    std::deque<std::string> m_queue;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> m_endedListeners;
    int m_nextListener = 1;
};

template <class B> void Animation::Describe(B& t)
{
    t.Field("clip", &Animation::m_clip)
        .Field("clips", &Animation::m_clips)
        .Field("playAutomatically", &Animation::m_playAutomatically)
        .Field("wrapMode", &Animation::m_wrapMode);
}

} // namespace Engine
