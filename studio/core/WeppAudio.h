#pragma once

// The one entry through which the game plays sounds and music, over the framework's sound manager
// with its two layers (Main for effects, Music for background music). Adds a master switch and a
// switch per layer, sound names by the game's audio ids (a random pick among an id's names), and
// sounds played on an object's own audio source (targets), tracked so they can be stopped,
// paused or muted together. Targets are held by handle; destroyed ones are dropped.

#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameCommand.h"
#include "framework/scenes/SoundManager.h"
#include "studio/core/WeppIds.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

class IWeppAudioData {
public:
    virtual ~IWeppAudioData() = default;
    virtual void InitAudioDatas() = 0;
    // One of the id's names; "" for an id without an entry.
    virtual std::string GetAudioName(Game::WeppAudioID id) = 0;
};

// A table of audio ids; the subclass registers its entries in InitAudioDatas, which Build runs
// once (a constructor cannot reach the subclass's override).
class WeppAudioBaseData : public IWeppAudioData {
public:
    std::string GetAudioName(Game::WeppAudioID id) override;
    void PostConstruct() { Build(); }
    void Build();

protected:
    void AddAudioData(Game::WeppAudioID id, std::vector<std::string> names);

private:
    std::map<Game::WeppAudioID, std::vector<std::string>> m_AudioDataDic;
    bool m_built = false;
};

class WeppAudio {
public:
    static WeppAudio& Instance();

    static bool IsOn() { return Instance().m_IsOn; }
    static void SetIsOn(bool on) { Instance().SetSoundSwitch(on); }
    void SetSoundSwitch(bool on);
    // Each layer is unmuted when its switch and the master switch are on, muted otherwise.
    void ResumeLayerSound();
    void SetLayerEnable(Vostrel::SoundLayer layer, bool enable);
    bool GetLayerEnable(Vostrel::SoundLayer layer) const;

    static void PlaySound(const std::string& soundName, bool loop = false);
    static void PlaySound(Game::WeppAudioID id, bool loop = false);
    static void StopSound();
    static void StopSound(const std::string& soundName);
    static void StopSound(Game::WeppAudioID id);
    static void PlayBgMusic(const std::string& musicName);
    static void PlayBgMusic(Game::WeppAudioID id);
    static void StopBgMusic();
    static void PauseBgMusic(bool pause);
    static void PauseSound(bool pause);
    static void StopAll();
    static void PauseAll(bool pause);
    static void MuteAll(bool mute);

    static void PlayOnTarget(Engine::SceneObject* target, const std::string& soundName, bool loop);
    static void PlayOnTarget(Engine::SceneObject* target, Game::WeppAudioID id, bool loop);
    static void StopOnTarget(Engine::SceneObject* target);
    static void PauseOnTarget(Engine::SceneObject* target, bool pause);
    static void MuteOnTarget(Engine::SceneObject* target, bool mute);
    static void StopOnAllTargets();
    static void PauseOnAllTargets(bool pause);
    static void MuteOnAllTargets(bool mute);
    static void PlayTargetSound(Engine::SceneObject* target, bool pIsLoop);
    static void StopTargetSound(Engine::SceneObject* target);

    // Forgets the manager, the table, the switches and the targets (a new run).
    static void ResetInstance();

private:
    std::shared_ptr<Vostrel::SoundManager> Manager();
    std::shared_ptr<IWeppAudioData> Data();
    std::string NameOf(Game::WeppAudioID id);
    bool MainMuted();
    void Track(Engine::SceneObject* target);
    void Untrack(Engine::SceneObject* target);
    // The live targets; destroyed ones are dropped.
    std::vector<Engine::SceneObject*> Targets();

    std::shared_ptr<Vostrel::SoundManager> m_Manager;
    std::shared_ptr<IWeppAudioData> m_Data;
    bool m_IsOn = false;
    std::map<Vostrel::SoundLayer, bool> m_LayerSwitchDict{{Vostrel::SoundLayer::Music, true},
                                                          {Vostrel::SoundLayer::Main, true}};
    std::vector<Engine::Ref<Engine::SceneObject>> m_TargetSet;
};

// Silences everything around an advert (true); afterwards (false) each layer follows its switches
// again, so a layer the player muted stays muted.
class WeppAudioMuteCommand : public Vostrel::GameCommand {
public:
    using InjectConstructor = Platform::Ioc::ConstructorArgs<bool>;
    explicit WeppAudioMuteCommand(bool pMute) : mute(pMute) {}
    void Execute() override;

    bool mute = false;
};

} // namespace Quorvane
