/*
 * Plays sounds by name or id, either on the layers of a shared sound manager or on an AudioSource
 * attached to a scene object. Ids are turned into names by the audio data, and the manager and
 * data are fetched from WeppRoot on demand. Layer calls do nothing while there is no manager.
 * Objects that were played on are remembered in a target set, which the calls for all targets
 * walk; a layer is audible only when both its own switch and the global one are on.
 */
#include "studio/core/WeppAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>

namespace Quorvane {

using Vostrel::SoundLayer;

// ---- WeppAudioBaseData ----

void WeppAudioBaseData::Build()
{
    if (m_built)
        return;
    // Set before InitAudioDatas runs, so a call that comes back here from the filling returns at
    // once instead of recursing.
    m_built = true;
    InitAudioDatas();
}

void WeppAudioBaseData::AddAudioData(Game::WeppAudioID id, std::vector<std::string> names)
{
    // A second call for the same id replaces its names rather than adding to them.
    m_AudioDataDic[id] = std::move(names);
}

std::string WeppAudioBaseData::GetAudioName(Game::WeppAudioID id)
{
    Build();
    auto it = m_AudioDataDic.find(id);
    if (it == m_AudioDataDic.end() || it->second.empty())
        return {};
    // One of the id's names is drawn at random on each call. Range must exclude its upper bound:
    // three names give an index of 0, 1 or 2.
    return it->second[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(it->second.size())))];
}

// ---- WeppAudio ----

namespace {
std::unique_ptr<WeppAudio>& Slot()
{
    static std::unique_ptr<WeppAudio> instance;
    return instance;
}
} // namespace

WeppAudio& WeppAudio::Instance()
{
    if (!Slot())
        Slot() = std::make_unique<WeppAudio>();
    return *Slot();
}

// The next Instance() call builds a new object, so references taken earlier must not be used after
// this.
void WeppAudio::ResetInstance() { Slot().reset(); }

std::shared_ptr<Vostrel::SoundManager> WeppAudio::Manager()
{
    // An empty result is not final: WeppRoot is asked again on each call until it has a manager,
    // which is then kept.
    if (!m_Manager)
        m_Manager = WeppRoot::GetInstance<Vostrel::SoundManager>();
    return m_Manager;
}

std::shared_ptr<IWeppAudioData> WeppAudio::Data()
{
    if (!m_Data)
        m_Data = WeppRoot::GetInstance<IWeppAudioData>();
    return m_Data;
}

std::string WeppAudio::NameOf(Game::WeppAudioID id)
{
    auto data = Data();
    return data ? data->GetAudioName(id) : std::string();
}

bool WeppAudio::MainMuted()
{
    auto manager = Manager();
    // Without a manager this is false, so sounds on targets can still play.
    return manager && manager->IsLayerMuted(SoundLayer::Main);
}

void WeppAudio::SetSoundSwitch(bool on)
{
    if (m_IsOn == on)
        return;
    m_IsOn = on;
    ResumeLayerSound();
}

void WeppAudio::ResumeLayerSound()
{
    auto manager = Manager();
    if (!manager)
        return;
    // The manager is called only for layers whose mute state differs from the wanted one. With the
    // global switch on, a layer whose own switch is off stays muted; with it off, all layers
    // listed here are muted.
    for (const auto& [layer, enabled] : m_LayerSwitchDict) {
        if (enabled && m_IsOn) {
            if (manager->IsLayerMuted(layer))
                manager->UnMuteSoundLayer(layer);
        } else if (!manager->IsLayerMuted(layer)) {
            manager->MuteSoundLayer(layer);
        }
    }
}

void WeppAudio::SetLayerEnable(SoundLayer layer, bool enable)
{
    auto it = m_LayerSwitchDict.find(layer);
    if (it == m_LayerSwitchDict.end())
        return;
    // The choice is stored even without a manager, so a later ResumeLayerSound can apply it.
    // Enabling a layer while the global switch is off still leaves it muted.
    it->second = enable;
    if (auto manager = Manager()) {
        if (enable && m_IsOn)
            manager->UnMuteSoundLayer(layer);
        else
            manager->MuteSoundLayer(layer);
    }
}

bool WeppAudio::GetLayerEnable(SoundLayer layer) const
{
    auto it = m_LayerSwitchDict.find(layer);
    // A layer without an entry counts as enabled, while SetLayerEnable ignores it.
    return it == m_LayerSwitchDict.end() || it->second;
}

void WeppAudio::PlaySound(const std::string& soundName, bool loop)
{
    if (auto manager = Instance().Manager())
        manager->PlaySound({soundName}, SoundLayer::Main, loop);
}

void WeppAudio::PlaySound(Game::WeppAudioID id, bool loop) { PlaySound(Instance().NameOf(id), loop); }

void WeppAudio::StopSound()
{
    if (auto manager = Instance().Manager())
        manager->StopSoundLayer(SoundLayer::Main);
}

void WeppAudio::StopSound(const std::string& soundName)
{
    if (auto manager = Instance().Manager())
        manager->StopSound({soundName}, SoundLayer::Main);
}

void WeppAudio::StopSound(Game::WeppAudioID id) { StopSound(Instance().NameOf(id)); }

void WeppAudio::PlayBgMusic(const std::string& musicName)
{
    if (auto manager = Instance().Manager()) {
        // Stopping the layer first keeps the new track from playing over the old one.
        manager->StopSoundLayer(SoundLayer::Music);
        manager->PlaySound({musicName}, SoundLayer::Music, true);
    }
}

void WeppAudio::PlayBgMusic(Game::WeppAudioID id) { PlayBgMusic(Instance().NameOf(id)); }

void WeppAudio::StopBgMusic()
{
    if (auto manager = Instance().Manager())
        manager->StopSoundLayer(SoundLayer::Music);
}

void WeppAudio::PauseBgMusic(bool pause)
{
    if (auto manager = Instance().Manager()) {
        if (pause)
            manager->PauseSoundLayer(SoundLayer::Music);
        else
            manager->UnPauseSoundLayer(SoundLayer::Music);
    }
}

void WeppAudio::PauseSound(bool pause)
{
    if (auto manager = Instance().Manager()) {
        if (pause)
            manager->PauseSoundLayer(SoundLayer::Main);
        else
            manager->UnPauseSoundLayer(SoundLayer::Main);
    }
}

void WeppAudio::StopAll()
{
    StopBgMusic();
    StopSound();
    StopOnAllTargets();
}

void WeppAudio::PauseAll(bool pause)
{
    PauseBgMusic(pause);
    PauseSound(pause);
    PauseOnAllTargets(pause);
}

void WeppAudio::MuteAll(bool mute)
{
    if (auto manager = Instance().Manager()) {
        if (mute)
            manager->MuteAllLayers();
        else
            manager->UnMuteAllLayers(true);
    }
    MuteOnAllTargets(mute);
}

void WeppAudio::Track(Engine::SceneObject* target)
{
    // Each object is held once, so the calls for all targets reach it once however often it was
    // played on.
    for (const auto& ref : m_TargetSet)
        if (ref.Get() == target)
            return;
    m_TargetSet.emplace_back(target);
}

void WeppAudio::Untrack(Engine::SceneObject* target)
{
    // Entries whose object is gone are removed along with the target.
    std::erase_if(m_TargetSet, [target](const auto& ref) { return !ref || ref.Get() == target; });
}

// Returns a separate list on purpose: StopOnTarget calls Untrack, which erases from m_TargetSet
// while StopOnAllTargets is still looping.
std::vector<Engine::SceneObject*> WeppAudio::Targets()
{
    std::erase_if(m_TargetSet, [](const auto& ref) { return !ref; });
    std::vector<Engine::SceneObject*> live;
    for (const auto& ref : m_TargetSet)
        live.push_back(ref.Get());
    return live;
}

void WeppAudio::PlayOnTarget(Engine::SceneObject* target, const std::string& soundName, bool loop)
{
    WeppAudio& self = Instance();
    // A sound requested while the main layer is muted is dropped, not held back until it is
    // unmuted.
    if (self.MainMuted() || !target || soundName.empty())
        return;
    auto clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/" + soundName);
    if (!clip)
        return;
    auto* source = target->GetComponent<Engine::AudioSource>();
    if (!source) {
        source = target->AddComponent<Engine::AudioSource>();
        // A source added here must sound only through the Play() below, not by itself on waking.
        source->SetPlayOnAwake(false);
    }
    if (source->Clip() != clip)
        source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    // Tracking comes last, so an object whose clip failed to load is not added.
    self.Track(target);
}

void WeppAudio::PlayOnTarget(Engine::SceneObject* target, Game::WeppAudioID id, bool loop)
{
    PlayOnTarget(target, Instance().NameOf(id), loop);
}

void WeppAudio::StopOnTarget(Engine::SceneObject* target)
{
    WeppAudio& self = Instance();
    if (self.MainMuted() || !target)
        return;
    if (auto* source = target->GetComponent<Engine::AudioSource>()) {
        if (source->Clip()) {
            source->Stop();
            // The clip is taken off as well, since PlayOnTarget sets one by name on each call.
            // StopTargetSound leaves it, because PlayTargetSound replays whatever clip the source
            // holds.
            source->SetClip(nullptr);
        }
        self.Untrack(target);
    }
}

void WeppAudio::PauseOnTarget(Engine::SceneObject* target, bool pause)
{
    if (!target)
        return;
    if (auto* source = target->GetComponent<Engine::AudioSource>()) {
        if (pause)
            source->Pause();
        else
            source->UnPause();
    }
}

void WeppAudio::MuteOnTarget(Engine::SceneObject* target, bool mute)
{
    if (!target)
        return;
    if (auto* source = target->GetComponent<Engine::AudioSource>())
        source->SetMute(mute);
}

void WeppAudio::StopOnAllTargets()
{
    for (Engine::SceneObject* target : Instance().Targets())
        StopOnTarget(target);
}

void WeppAudio::PauseOnAllTargets(bool pause)
{
    for (Engine::SceneObject* target : Instance().Targets())
        PauseOnTarget(target, pause);
}

void WeppAudio::MuteOnAllTargets(bool mute)
{
    for (Engine::SceneObject* target : Instance().Targets())
        MuteOnTarget(target, mute);
}

// Plays the clip already set on the object's own source. Unlike PlayOnTarget, it adds no source
// when there is none.
void WeppAudio::PlayTargetSound(Engine::SceneObject* target, bool pIsLoop)
{
    WeppAudio& self = Instance();
    auto* source = target ? target->GetComponent<Engine::AudioSource>() : nullptr;
    if (self.MainMuted() || !source)
        return;
    source->SetLoop(pIsLoop);
    source->Play();
    self.Track(target);
}

void WeppAudio::StopTargetSound(Engine::SceneObject* target)
{
    WeppAudio& self = Instance();
    if (self.MainMuted() || !target)
        return;
    if (auto* source = target->GetComponent<Engine::AudioSource>()) {
        source->Stop();
        self.Untrack(target);
    }
}

void WeppAudioMuteCommand::Execute()
{
    if (mute) {
        WeppAudio::MuteAll(true);
        return;
    }
    // Unmuting goes through the switches instead of MuteAll(false), so layers the player turned
    // off stay muted. Targets follow the main layer: with sound on but Main disabled, the argument
    // is !(true && false) = true and they stay muted.
    WeppAudio& audio = WeppAudio::Instance();
    audio.ResumeLayerSound();
    WeppAudio::MuteOnAllTargets(!(WeppAudio::IsOn() && audio.GetLayerEnable(SoundLayer::Main)));
}

} // namespace Quorvane
