#pragma once

// Plays the framework's sounds by event list: one name of the list, picked at random, names the
// clip "Sounds/<name>" among the resources. Every sound plays on one of two layers, music and
// main; a layer can be muted (kept in stored settings under "soundMute/<layer>"), paused and
// stopped as a whole. The playing is done by SoundManagerPlayer, on a "SoundManagerPlayer" object
// that survives scene loads, with a pool of audio sources per layer that grows by one entry each
// time every entry of the layer is busy. SoundMapping names the framework's standard interface
// sounds; the game ships it as the resource "CustomSoundMapping" or "SoundMapping".

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

enum class SoundLayer : int32_t { Music = 0, Main = 1 };
const char* SoundLayerName(SoundLayer layer);

class SoundMapping : public Engine::SettingsAsset {
public:
    std::vector<std::string> GeneralButtonClick{"general_button"};
    std::vector<std::string> MenuSlideIn{"menu_slide_in"};
    std::vector<std::string> MenuSlideOut{"menu_slide_out"};
    std::vector<std::string> MatchStart{"match_start"};
    std::vector<std::string> MatchEndList{"match_start"};

    // "CustomSoundMapping", else "SoundMapping"; null when neither resource exists.
    static std::shared_ptr<SoundMapping> Map();
    // "Sounds/" and one name of the list, picked at random; "" for an empty list.
    static std::string GetSoundClipPathForEventType(const std::vector<std::string>& names);
    static std::string GetSoundClipPathForEventType(const std::string& name) { return "Sounds/" + name; }
};

class SoundManagerReadySignal : public Platform::Ioc::Signal<> {};

class SoundManagerPlayer : public Engine::Component {
public:
    // One pool entry; several entries may share a source.
    class SoundManagerClip {
    public:
        void LoadSoundClip();
        void MuteClip() { Source()->SetMute(true); }
        void UnmuteClip() { Source()->SetMute(false); }
        void PauseClip();
        void UnPauseClip();
        bool HasSource() const { return static_cast<bool>(_audiSource); }
        Engine::AudioSource* Source() const { return _audiSource.Get(); }
        bool IsPaused() const { return _isPaused; }
        bool IsPlaying() const { return _audiSource && _audiSource->IsPlaying(); }

        std::string _audioClipPath;
        Engine::Ref<Engine::AudioSource> _audiSource;
        bool _isPaused = false;
        float _playUntil = 0;
    };

    void Awake() override;
    void Update() override;

    SoundManagerClip* PlaySound(const std::string& clipName, SoundLayer layer, bool isLooping);
    // Loops the clip for the given game time; a clip already timed only has its end moved.
    SoundManagerClip* PlayTimedSound(const std::string& clipName, SoundLayer layer, float timeToPlay);
    void StopSound(const std::string& clipName, SoundLayer layer);
    void StopAllSoundsOnLayer(SoundLayer layer);
    void StartAllSoundsOnLayer(SoundLayer layer);
    void MuteLayer(SoundLayer layer);
    void UnmuteLayer(SoundLayer layer);
    void PauseSoundsOnLayer(SoundLayer layer);
    void UnPauseSoundsOnLayer(SoundLayer layer);
    bool IsPlaying(const std::string& clipName, SoundLayer layer) const;
    // The mixer's first group matching the layer's name; null without a mixer or group.
    std::shared_ptr<Engine::AudioMixerGroup> SetAudioGroup(SoundLayer layer);

    const std::vector<std::unique_ptr<SoundManagerClip>>& Layer(SoundLayer layer) { return _layers[layer]; }

private:
    SoundManagerClip* FindFreeAudioSource(SoundLayer layer, const std::string& clipName);

    std::map<SoundLayer, std::vector<std::unique_ptr<SoundManagerClip>>> _layers;
    std::map<std::string, SoundManagerClip*> _continuosLooping;
    std::shared_ptr<Engine::AudioMixer> masterMixer;
};

class SoundManager {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(soundManagerReadySignal); }
    // The context makes one shared instance and initialises it once.
    void PostConstruct() { Init(); }

    // Reads the stored mute of each layer, finds or makes the player object, and dispatches the
    // ready signal.
    void Init();

    // Plays one sound of the list; muted at once on a muted layer, paused on a paused one.
    SoundManagerPlayer::SoundManagerClip* PlaySound(const std::vector<std::string>& soundList, SoundLayer layer,
                                                    bool isLooping);
    SoundManagerPlayer::SoundManagerClip* PlayTimedSound(const std::vector<std::string>& type, SoundLayer layer,
                                                         float timeToPlay);
    void StopSound(const std::vector<std::string>& soundList, SoundLayer layer);
    // `clipName` is the full path ("Sounds/...").
    bool IsClipPlaying(const std::string& clipName, SoundLayer layer) const;
    void StopSoundLayer(SoundLayer layer);
    void StartSoundLayer(SoundLayer layer);
    // Mutes every entry, and stores the mute.
    void MuteSoundLayer(SoundLayer layer);
    void UnMuteSoundLayer(SoundLayer layer);
    void MuteAllLayers();
    void UnMuteAllLayers(bool alsoPlayTheSoundsOnLayer = true);
    void PauseSoundLayer(SoundLayer layer);
    void UnPauseSoundLayer(SoundLayer layer);
    void PauseAllLayers();
    void UnPauseAllLayers();
    bool IsLayerMuted(SoundLayer layer) const;

    static SoundManagerPlayer* Player() { return _player.Get(); }

    std::shared_ptr<SoundManagerReadySignal> soundManagerReadySignal;

private:
    // A new sound is muted on a muted layer and paused on a paused one.
    static SoundManagerPlayer::SoundManagerClip* WithLayerState(SoundManagerPlayer::SoundManagerClip* entry,
                                                                SoundLayer layer);

    static inline Engine::Ref<SoundManagerPlayer> _player;
    static inline std::map<SoundLayer, bool> channelMute;
    static inline std::map<SoundLayer, bool> channelPaused;
};

} // namespace Vostrel
