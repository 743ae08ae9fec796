#pragma once

// Makes a warning object blink with the attention sound: its child shows for `m_Time` seconds,
// hides for as long, and again, for as long as the object lives and is active.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <memory>

namespace Engine {
class AudioClip;
class SceneObject;
} // namespace Engine

namespace Game {

// A sound's clip as looked up once (null when there is none).
struct KeptSound {
    std::shared_ptr<Engine::AudioClip> clip;
    bool looked = false;
};

// Plays the named sound on the target's audio source as the game's target sounds play. The clip is
// looked up once into `kept`; while the source holds it, later calls replay the source instead of
// searching the resources again (a blink every few frames).
void PlayKeptSoundOnTarget(Engine::SceneObject* target, const char* soundName, KeptSound& kept);

class DateGameWarningAutoFlash : public Vostrel::GameView {
public:
    static constexpr const char* FlashSound = "sound_effect/watcher_attention-2.12";

    void Start() override;

    float m_Time = 0.15f;
    Engine::Ref<Engine::SceneObject> m_Child;

private:
    KeptSound m_FlashSound;
    static Engine::Routine Blink(Engine::Ref<DateGameWarningAutoFlash> self);
};

} // namespace Game
