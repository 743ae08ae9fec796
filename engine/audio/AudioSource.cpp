/*
 * Runs the playback clock of audio sources without producing sound. Enabling a source puts it on a
 * shared list and hooks one step into the runtime's input phase; that step calls AdvanceAll, which
 * moves each listed source's position, delay and one-shots on. Play, Pause and Stop only change
 * state that the next step reads. The listener's volume and pause sit in the same shared state and
 * apply to all sources. The end of the code reads and writes mixer group fields.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct AudioState {
    // Raw pointers, so a source must leave the list before it dies; OnDisable and the destructor
    // both see to that.
    std::vector<AudioSource*> sources;
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    // Expires once the hook holding the token is gone, which tells EnsureAudioStep to hook in
    // again.
    std::weak_ptr<int> attachment;
};

AudioState& Shared()
{
    static AudioState state;
    return state;
}

// Hooks the audio step into the current runtime once; a new runtime starts with a fresh listener.
void EnsureAudioStep()
{
    AudioState& state = Shared();
    if (!state.attachment.expired() || !Runtime::Exists())
        return;
    state.listenerVolume = 1.0f;
    state.listenerPaused = false;
    auto token = std::make_shared<int>(0);
    state.attachment = token;
    Runtime::Current().AddFrameHook(FramePhase::Input, [token] {
        // Skipping the step while paused freezes positions, delays and one-shots together.
        if (!Shared().listenerPaused)
            AudioSource::AdvanceAll(Engine::Time::UnscaledDeltaTime());
    });
}

const TypeRegistrar<AudioSource, Component> s_source("AudioSource", [](auto& t) { AudioSource::Describe(t); });
const TypeRegistrar<AudioListener, Component> s_listener("AudioListener");

} // namespace

AudioSource::~AudioSource() { Unlist(); }

// This is the live list: enabling or disabling a source while looping over it invalidates the
// loop.
const std::vector<AudioSource*>& AudioSource::All() { return Shared().sources; }

void AudioSource::OnEnable()
{
    EnsureAudioStep();
    if (!m_listed) {
        Shared().sources.push_back(this);
        m_listed = true;
    }
    if (m_playOnAwake && m_clip)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
    // Stop leaves one-shots running, so disabling has to clear them itself.
    m_oneShots.clear();
    Unlist();
}

void AudioSource::Unlist()
{
    if (!m_listed)
        return;
    auto& all = Shared().sources;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    m_listed = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again does not interrupt it.
    if (clip == m_clip)
        return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play()
{
    if (!m_clip) {
        Debug::LogWarning("AudioSource on '" + Name() + "': Play without a clip");
        return;
    }
    if (!IsActiveAndEnabled())
        return;
    EnsureAudioStep();
    // A stopped source keeps a position given by SetTime; one that is playing or paused starts
    // over from 0.
    if (m_state != State::Stopped)
        m_time = 0;
    m_state = State::Playing;
    m_delay = 0;
    // Advance compares this with the current frame, so the frame in which Play was called moves
    // nothing.
    m_startFrame = Engine::Time::FrameCount();
}

void AudioSource::PlayDelayed(float seconds)
{
    // Play clears the delay, so the delay can only be set after it.
    Play();
    if (IsPlaying())
        m_delay = seconds > 0 ? seconds : 0;
}

void AudioSource::Stop()
{
    m_state = State::Stopped;
    m_time = 0;
    m_delay = 0;
}

void AudioSource::Pause()
{
    if (m_state == State::Playing)
        m_state = State::Paused;
}

void AudioSource::UnPause()
{
    if (m_state == State::Paused)
        m_state = State::Playing;
}

void AudioSource::SetTime(float seconds)
{
    // Without a clip the length is 0, so the position becomes 0 as well.
    float length = m_clip ? m_clip->Length() : 0.0f;
    m_time = Mathf::Clamp(seconds, 0.0f, length);
}

int64_t AudioSource::TimeSamples() const
{
    return m_clip ? static_cast<int64_t>(std::floor(m_time * m_clip->Frequency())) : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip) {
        Debug::LogWarning("AudioSource on '" + Name() + "': PlayOneShot without a clip");
        return;
    }
    if (!IsActiveAndEnabled())
        return;
    EnsureAudioStep();
    m_oneShots.push_back({std::move(clip), volumeScale, 0});
}

// A one-shot's own volumeScale is not included. For example, volume 0.5, listener 0.8 and a group
// gain of 0.5 give 0.2.
float AudioSource::EffectiveVolume() const
{
    if (!IsPlaying() && m_oneShots.empty())
        return 0;
    if (m_mute || Shared().listenerPaused)
        return 0;
    float gain = m_volume * Shared().listenerVolume;
    if (m_output)
        gain *= m_output->EffectiveGain();
    return gain;
}

void AudioSource::Advance(double seconds)
{
    // One-shots move before the state check, so they run on while the source itself is stopped or
    // paused.
    for (auto& shot : m_oneShots)
        shot.time += seconds;
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.time >= s.clip->Length(); });

    if (m_state != State::Playing || m_startFrame == Engine::Time::FrameCount())
        return;
    double step = seconds * m_pitch;
    // The delay uses up the step first and the clip gets the rest: a delay of 0.1 and a step of
    // 0.25 move the position by 0.15.
    if (m_delay > 0) {
        double used = std::min(m_delay, step);
        m_delay -= used;
        step -= used;
    }
    m_time += step;
    double length = m_clip ? m_clip->Length() : 0.0;
    if (m_time < length)
        return;
    // The remainder carries the overshoot into the next round: at length 1.25, position 1.30 wraps
    // to 0.05. An empty clip stops even when looping, since fmod by 0 gives no number.
    if (m_loop && length > 0) {
        m_time = std::fmod(m_time, length);
    } else {
        m_state = State::Stopped;
        m_time = 0;
    }
}

void AudioSource::AdvanceAll(double seconds)
{
    // Walks a copy made of handles, so changes to the shared list cannot disturb the loop and a
    // source that is gone is skipped.
    std::vector<Ref<AudioSource>> sources(Shared().sources.begin(), Shared().sources.end());
    for (auto& ref : sources)
        if (AudioSource* s = ref.Get())
            s->Advance(seconds);
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume)
{
    if (!clip)
        return nullptr;
    SceneObject* object = SceneObject::Create("One shot audio");
    object->GetTransform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    // Needed although sources play on awake by default: the component had no clip yet when it was
    // added.
    source->Play();
    // One more frame than the clip lasts, as the first frame does not advance it.
    Object::Destroy(object, clip->Length() + Engine::Time::DeltaTime());
    return source;
}

float AudioListener::Volume() { return Shared().listenerVolume; }
void AudioListener::SetVolume(float volume) { Shared().listenerVolume = Mathf::Clamp01(volume); }
bool AudioListener::IsPaused() { return Shared().listenerPaused; }
void AudioListener::SetPaused(bool paused)
{
    // Must come before the flag is set, because hooking into a new runtime resets the pause to
    // false.
    EnsureAudioStep();
    Shared().listenerPaused = paused;
}

// Returns false only for a value of the wrong shape. A mixer or group that cannot be found logs a
// warning and reads as null, so the field still counts as read.
bool FieldCodec<std::shared_ptr<AudioMixerGroup>>::Read(const nlohmann::json& value,
                                                        std::shared_ptr<AudioMixerGroup>& out, FieldContext& ctx)
{
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_object() || !value.contains("mixer") || !value["mixer"].is_string())
        return false;
    auto mixer = Resources::Load<AudioMixer>(value["mixer"].get<std::string>());
    std::string group = JsonValue(value, "group", std::string());
    auto groups = mixer ? mixer->FindMatchingGroups(group) : std::vector<std::shared_ptr<AudioMixerGroup>>{};
    if (groups.empty()) {
        Debug::LogWarning(ctx.source + ": no mixer group '" + group + "' in '" + value["mixer"].get<std::string>() +
                          "'");
        out.reset();
        return true;
    }
    out = groups.front();
    return true;
}

nlohmann::json FieldCodec<std::shared_ptr<AudioMixerGroup>>::Write(const std::shared_ptr<AudioMixerGroup>& in,
                                                                   FieldContext&)
{
    auto mixer = in ? in->Mixer() : nullptr;
    // Writes null for a mixer that is gone or has no resource path, as Read would have nothing to
    // load it by.
    if (!mixer || mixer->ResourcePath().empty())
        return nullptr;
    return {{"mixer", mixer->ResourcePath()}, {"group", in->Path()}};
}

} // namespace Engine
