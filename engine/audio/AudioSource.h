#pragma once

// An audio source on a scene object plays one clip at a time (plus any number of one-shots) and
// keeps the state a device would: playing, paused, the play position, looping. With no device,
// the position advances by each frame's unscaled delta times the pitch, at the start of the frame
// (so the time scale does not slow sounds down, as it does not on a device). A source that starts
// playing in a frame advances from the next frame on; a clip that runs out stops the source and
// rewinds it, a looping one wraps.
//
// Play on awake: a source with a clip and PlayOnAwake set starts playing when it is enabled.
// Disabling a source stops it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Mathf::Clamp01(volume); }
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_output = std::move(group); }

    // Starts the clip from the set time (0 unless SetTime was called while stopped). Without a
    // clip, or on an inactive source, nothing plays (a warning is logged for the missing clip).
    void Play();
    void PlayDelayed(float seconds);
    // Stops and rewinds.
    void Stop();
    // Holds the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }

    // Play position in seconds, and in sample frames.
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);
    int64_t TimeSamples() const;

    // Plays a clip once over whatever plays, at the source's volume times `volumeScale`.
    // One-shots do not count as the source playing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        double time = 0;
    };
    const std::vector<OneShot>& OneShots() const { return m_oneShots; }

    // What a listener would hear of it: volume, mute, the mixer group chain and the listener's
    // volume; 0 when nothing plays.
    float EffectiveVolume() const;

    // Makes a temporary object at `position` that plays `clip` once and destroys itself after.
    static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

    // Every enabled source, for the audio step and for tests that ask what plays.
    static const std::vector<AudioSource*>& All();
    // Moves every source on by `seconds`; the runtime calls it once a frame.
    static void AdvanceAll(double seconds);

    template <class B> static void Describe(B& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Advance(double seconds);
    void Unlist();

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_output;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    State m_state = State::Stopped;
    double m_time = 0;
    double m_delay = 0;
    int64_t m_startFrame = -1;
    std::vector<OneShot> m_oneShots;
    bool m_listed = false;
};

// The listener side: one master volume and a global pause for every source.
class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);
};

template <class B> void AudioSource::Describe(B& t)
{
    t.Field("clip", &AudioSource::m_clip)
        .Field("loop", &AudioSource::m_loop)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("mute", &AudioSource::m_mute)
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Field("outputAudioMixerGroup", &AudioSource::m_output);
}

// A group field is written as {"mixer": "<mixer resource path>", "group": "<group sub-path>"}.
template <> struct FieldCodec<std::shared_ptr<AudioMixerGroup>> {
    static bool Read(const nlohmann::json& value, std::shared_ptr<AudioMixerGroup>& out, FieldContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<AudioMixerGroup>& in, FieldContext& ctx);
};

} // namespace Engine
