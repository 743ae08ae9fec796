/*
 * Plays sounds on a music and a main layer, split between a manager that holds the mute and pause
 * state and a player component that owns the audio sources. A request carries a list of sound
 * names; one is picked at random, resolved to a clip path and played on a free source of its
 * layer, after which the layer's mute and pause state is applied. Init has to run first, because
 * it reads the stored mute state and finds or creates the player. Without a player, play requests
 * return null while mute and pause changes are still recorded.
 */
#include "framework/scenes/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/settings/StoredSettings.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<SoundMapping, Engine::SettingsAsset>
    s_mapping("SoundMapping", [](Engine::TypeBuilder<SoundMapping>& t) {
        t.Field("GeneralButtonClick", &SoundMapping::GeneralButtonClick)
            .Field("MenuSlideIn", &SoundMapping::MenuSlideIn)
            .Field("MenuSlideOut", &SoundMapping::MenuSlideOut)
            .Field("MatchStart", &SoundMapping::MatchStart)
            .Field("MatchEndList", &SoundMapping::MatchEndList);
    });
const Engine::TypeRegistrar<SoundManagerPlayer, Engine::Component> s_player("SoundManagerPlayer");

// Every loop over all layers uses this list, so a new layer must be added here to get its state,
// its stored mute and its share of the calls that cover all layers.
constexpr SoundLayer Layers[] = {SoundLayer::Music, SoundLayer::Main};

// Gives "soundMute/Music" and "soundMute/Main". These are keys of stored settings, so a changed
// layer name loses the mute choice saved under the old one.
std::string MuteKey(SoundLayer layer) { return std::string("soundMute/") + SoundLayerName(layer); }

} // namespace

// The name does double duty: it is part of the settings key and also the mixer group name that
// SetAudioGroup searches for. Any value other than Music yields "Main".
const char* SoundLayerName(SoundLayer layer) { return layer == SoundLayer::Music ? "Music" : "Main"; }

// A CustomSoundMapping resource replaces the standard mapping as a whole; the two are not merged.
std::shared_ptr<SoundMapping> SoundMapping::Map()
{
    if (auto custom = Engine::Resources::Load<SoundMapping>("CustomSoundMapping"))
        return custom;
    return Engine::Resources::Load<SoundMapping>("SoundMapping");
}

// An empty list gives an empty path, which LoadSoundClip turns into no clip. The drawn index is
// used unchecked, so it relies on Range leaving out its upper bound: for three names the call is
// Range(0, 3) and the valid indices are 0 to 2.
std::string SoundMapping::GetSoundClipPathForEventType(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    return GetSoundClipPathForEventType(
        names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))]);
}

// ---- SoundManagerPlayer ----

void SoundManagerPlayer::SoundManagerClip::LoadSoundClip()
{
    if (_audiSource)
        _audiSource->SetClip(_audioClipPath.empty() ? nullptr
                                                    : Engine::Resources::Load<Engine::AudioClip>(_audioClipPath));
}

void SoundManagerPlayer::SoundManagerClip::PauseClip()
{
    // Recorded apart from the source, because a paused source looks idle; FindFreeAudioSource
    // needs the flag to keep from handing it out.
    _isPaused = true;
    if (_audiSource)
        _audiSource->Pause();
}

void SoundManagerPlayer::SoundManagerClip::UnPauseClip()
{
    _isPaused = false;
    if (_audiSource)
        _audiSource->UnPause();
}

void SoundManagerPlayer::Awake()
{
    // The bare index expression creates an empty list for the layer.
    for (SoundLayer layer : Layers)
        _layers[layer];
    masterMixer = GameApplication::LoadFrameworkResource<Engine::AudioMixer>("QvMasterMixer");
    if (!masterMixer)
        masterMixer = Engine::Resources::Load<Engine::AudioMixer>("QvMasterMixer");
}

// Ends timed loops whose time is up or that have already stopped. An entry with _playUntil 15
// still plays at exactly 15 and is stopped at the first update after it.
void SoundManagerPlayer::Update()
{
    if (_continuosLooping.empty())
        return;
    const float now = Engine::Time::GameTime();
    std::vector<std::string> ended;
    for (auto& [path, entry] : _continuosLooping)
        if (entry->_playUntil < now || !entry->IsPlaying()) {
            if (entry->HasSource())
                entry->Source()->Stop();
            ended.push_back(path);
        }
    // Erased in a second pass, since erasing inside the range-for would invalidate its iterator.
    // Only the timed record goes; the entry stays in its layer for reuse.
    for (const std::string& path : ended)
        _continuosLooping.erase(path);
}

// Returns the first idle, unpaused entry of the layer, otherwise adds one. If the same clip
// already has a source on this layer, the new entry wraps that source and no component is added,
// so two entries can share one AudioSource. Callers still have to set the path and load the clip.
SoundManagerPlayer::SoundManagerClip* SoundManagerPlayer::FindFreeAudioSource(SoundLayer layer,
                                                                              const std::string& clipName)
{
    auto& entries = _layers[layer];
    Engine::AudioSource* sameClip = nullptr;
    for (auto& entry : entries) {
        if (entry->_audioClipPath == clipName && entry->HasSource())
            sameClip = entry->Source();
        if (entry->HasSource() && !entry->IsPlaying() && !entry->_isPaused)
            return entry.get();
    }
    auto entry = std::make_unique<SoundManagerClip>();
    Engine::AudioSource* source = sameClip ? sameClip : GetSceneObject()->AddComponent<Engine::AudioSource>();
    source->SetOutputAudioMixerGroup(SetAudioGroup(layer));
    source->SetPlayOnAwake(false);
    entry->_audiSource = source;
    // The list holds owning pointers, so the entry addresses given to callers and kept in
    // _continuosLooping stay valid when it grows.
    entries.push_back(std::move(entry));
    return entries.back().get();
}

// Despite its name it sets nothing: it looks up the first mixer group matching the layer's name
// and returns null without a mixer or a match. It is needed only when an entry is created, as
// entries are never moved to another layer.
std::shared_ptr<Engine::AudioMixerGroup> SoundManagerPlayer::SetAudioGroup(SoundLayer layer)
{
    if (!masterMixer)
        return nullptr;
    auto groups = masterMixer->FindMatchingGroups(SoundLayerName(layer));
    if (groups.empty())
        return nullptr;
    Engine::Debug::Log("SetAudioGroup to: " + groups.front()->Name());
    return groups.front();
}

SoundManagerPlayer::SoundManagerClip* SoundManagerPlayer::PlaySound(const std::string& clipName, SoundLayer layer,
                                                                    bool isLooping)
{
    SoundManagerClip* entry = FindFreeAudioSource(layer, clipName);
    entry->_audioClipPath = clipName;
    entry->LoadSoundClip();
    entry->Source()->SetLoop(isLooping);
    // A clip that could not be loaded leaves the entry silent; the caller still receives a
    // non-null entry.
    if (entry->Source()->Clip())
        entry->Source()->Play();
    return entry;
}

// Loops the clip until a deadline. Asking again while it is tracked moves the deadline and does
// not restart the sound: 5 seconds requested at time 10 end at 15, and a repeat at 12 makes that
// 17.
SoundManagerPlayer::SoundManagerClip* SoundManagerPlayer::PlayTimedSound(const std::string& clipName, SoundLayer layer,
                                                                         float timeToPlay)
{
    if (auto found = _continuosLooping.find(clipName); found != _continuosLooping.end()) {
        found->second->_playUntil = Engine::Time::GameTime() + timeToPlay;
        return found->second;
    }
    SoundManagerClip* entry = FindFreeAudioSource(layer, clipName);
    entry->_audioClipPath = clipName;
    entry->_playUntil = Engine::Time::GameTime() + timeToPlay;
    entry->LoadSoundClip();
    entry->Source()->SetLoop(true);
    if (entry->Source()->Clip())
        entry->Source()->Play();
    _continuosLooping[clipName] = entry;
    return entry;
}

void SoundManagerPlayer::StopSound(const std::string& clipName, SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->HasSource() && entry->_audioClipPath == clipName)
            entry->Source()->Stop();
}

void SoundManagerPlayer::StopAllSoundsOnLayer(SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->HasSource())
            entry->Source()->Stop();
}

// Stopping a sound does not clear its clip, so this starts every entry that has one, including
// sounds that had ended earlier.
void SoundManagerPlayer::StartAllSoundsOnLayer(SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->HasSource() && entry->Source()->Clip())
            entry->Source()->Play();
}

void SoundManagerPlayer::MuteLayer(SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->HasSource())
            entry->MuteClip();
}

void SoundManagerPlayer::UnmuteLayer(SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->HasSource())
            entry->UnmuteClip();
}

// Only playing entries are marked, so UnPauseSoundsOnLayer resumes exactly what was paused and
// finished entries remain free for reuse.
void SoundManagerPlayer::PauseSoundsOnLayer(SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->IsPlaying())
            entry->PauseClip();
}

void SoundManagerPlayer::UnPauseSoundsOnLayer(SoundLayer layer)
{
    for (auto& entry : _layers[layer])
        if (entry->_isPaused)
            entry->UnPauseClip();
}

bool SoundManagerPlayer::IsPlaying(const std::string& clipName, SoundLayer layer) const
{
    // Uses find because the method is const and operator[] would insert a missing layer.
    auto it = _layers.find(layer);
    if (it == _layers.end())
        return false;
    for (const auto& entry : it->second)
        if (entry->HasSource() && entry->Source()->Clip() && entry->_audioClipPath == clipName && entry->IsPlaying())
            return true;
    return false;
}

// ---- SoundManager ----

void SoundManager::Init()
{
    // Init can be called again: mute is read back from the settings, with unmuted as the default,
    // while pause is not stored and starts as false.
    channelMute.clear();
    channelPaused.clear();
    for (SoundLayer layer : Layers) {
        channelMute[layer] = Engine::StoredSettings::GetInt(MuteKey(layer), 0) == 1;
        channelPaused[layer] = false;
    }
    _player.Reset();
    if (Engine::Runtime::Exists()) {
        // Looking the object up by name lets a repeated Init, or a new manager, adopt the player
        // that survived earlier loads, so a second one is not created.
        Engine::SceneObject* object = Engine::SceneObject::Find("SoundManagerPlayer");
        if (!object) {
            object = Engine::SceneObject::Create("SoundManagerPlayer");
            _player = object->AddComponent<SoundManagerPlayer>();
            Engine::Runtime::Current().DontDestroyOnLoad(object);
        } else {
            _player = object->GetComponent<SoundManagerPlayer>();
            if (!_player)
                _player = object->AddComponent<SoundManagerPlayer>();
        }
    }
    // Dispatched last, so a listener can play a sound straight away.
    if (soundManagerReadySignal)
        soundManagerReadySignal->Dispatch();
}

SoundManagerPlayer::SoundManagerClip* SoundManager::PlaySound(const std::vector<std::string>& soundList,
                                                              SoundLayer layer, bool isLooping)
{
    if (!_player || soundList.empty())
        return nullptr;
    return WithLayerState(_player->PlaySound(SoundMapping::GetSoundClipPathForEventType(soundList), layer, isLooping),
                          layer);
}

// MuteLayer and PauseSoundsOnLayer reach only entries present at the time of the call. A sound
// started later on a muted or paused layer would be heard without this step.
SoundManagerPlayer::SoundManagerClip* SoundManager::WithLayerState(SoundManagerPlayer::SoundManagerClip* entry,
                                                                   SoundLayer layer)
{
    if (channelMute[layer])
        entry->MuteClip();
    if (channelPaused[layer])
        entry->PauseClip();
    return entry;
}

SoundManagerPlayer::SoundManagerClip* SoundManager::PlayTimedSound(const std::vector<std::string>& type,
                                                                   SoundLayer layer, float timeToPlay)
{
    if (!_player || type.empty())
        return nullptr;
    return WithLayerState(_player->PlayTimedSound(SoundMapping::GetSoundClipPathForEventType(type), layer, timeToPlay),
                          layer);
}

void SoundManager::StopSound(const std::vector<std::string>& soundList, SoundLayer layer)
{
    if (!_player)
        return;
    // Names go through the same lookup as in PlaySound, so the resulting path can be compared with
    // the one stored in the entry. Every name is stopped, as the random pick is not remembered.
    for (const std::string& name : soundList)
        _player->StopSound(SoundMapping::GetSoundClipPathForEventType(name), layer);
}

bool SoundManager::IsClipPlaying(const std::string& clipName, SoundLayer layer) const
{
    return _player && _player->IsPlaying(clipName, layer);
}

void SoundManager::StopSoundLayer(SoundLayer layer)
{
    if (_player)
        _player->StopAllSoundsOnLayer(layer);
}

void SoundManager::StartSoundLayer(SoundLayer layer)
{
    if (_player)
        _player->StartAllSoundsOnLayer(layer);
}

// The state is recorded and saved even without a player, so the next Init picks it up.
// MuteAllLayers calls this per layer and therefore saves once for each.
void SoundManager::MuteSoundLayer(SoundLayer layer)
{
    if (_player)
        _player->MuteLayer(layer);
    channelMute[layer] = true;
    Engine::StoredSettings::SetInt(MuteKey(layer), 1);
    Engine::StoredSettings::Save();
}

void SoundManager::UnMuteSoundLayer(SoundLayer layer)
{
    if (_player)
        _player->UnmuteLayer(layer);
    channelMute[layer] = false;
    Engine::StoredSettings::SetInt(MuteKey(layer), 0);
    Engine::StoredSettings::Save();
}

void SoundManager::MuteAllLayers()
{
    for (SoundLayer layer : Layers)
        MuteSoundLayer(layer);
}

void SoundManager::UnMuteAllLayers(bool)
{
    for (SoundLayer layer : Layers)
        UnMuteSoundLayer(layer);
}

void SoundManager::PauseSoundLayer(SoundLayer layer)
{
    channelPaused[layer] = true;
    if (_player)
        _player->PauseSoundsOnLayer(layer);
}

// The flag is cleared as well as the entries resumed; otherwise WithLayerState would pause the
// next sound started on this layer.
void SoundManager::UnPauseSoundLayer(SoundLayer layer)
{
    channelPaused[layer] = false;
    if (_player)
        _player->UnPauseSoundsOnLayer(layer);
}

void SoundManager::PauseAllLayers()
{
    for (SoundLayer layer : Layers)
        PauseSoundLayer(layer);
}

void SoundManager::UnPauseAllLayers()
{
    for (SoundLayer layer : Layers)
        UnPauseSoundLayer(layer);
}

// Before Init the map is empty, and a layer without an entry counts as not muted.
bool SoundManager::IsLayerMuted(SoundLayer layer) const
{
    auto it = channelMute.find(layer);
    return it != channelMute.end() && it->second;
}

} // namespace Vostrel
