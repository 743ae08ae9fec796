/*
 * Runs a two-phase loop as a routine: Start launches Blink, which shows the child, asks for the
 * sound, waits, hides the child and waits again. The sound goes through PlayKeptSoundOnTarget, a
 * free function that the warning manager also calls with a KeptSound of its own.
 */
#include "game/scenes/dating/DateGameWarningAutoFlash.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/scenes/SoundManager.h"
#include "studio/core/WeppAudio.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWarningAutoFlash, Engine::Component, Vostrel::GameView>
    s_type("DateGameWarningAutoFlash", [](Engine::TypeBuilder<DateGameWarningAutoFlash>& t) {
        t.Field("m_Time", &DateGameWarningAutoFlash::m_Time).Field("m_Child", &DateGameWarningAutoFlash::m_Child);
    });

} // namespace

void PlayKeptSoundOnTarget(Engine::SceneObject* target, const char* soundName, KeptSound& kept)
{
    if (!target)
        return;
    // The flag is set even when the load gives null, so a sound without a clip is looked up once
    // and from then on takes the play-by-name branch.
    if (!kept.looked) {
        kept.clip = Engine::Resources::Load<Engine::AudioClip>(
            Vostrel::SoundMapping::GetSoundClipPathForEventType(std::string(soundName)));
        kept.looked = true;
    }
    const auto* source = target->GetComponent<Engine::AudioSource>();
    if (kept.clip && source && source->Clip() == kept.clip)
        Quorvane::WeppAudio::PlayTargetSound(target, false);
    else
        Quorvane::WeppAudio::PlayOnTarget(target, soundName, false);
}

void DateGameWarningAutoFlash::Start()
{
    GameView::Start();
    StartRoutine(Blink(this), "Blink");
}

Engine::Routine DateGameWarningAutoFlash::Blink(Engine::Ref<DateGameWarningAutoFlash> self)
{
    // The sound is asked for once per round: at 0.15 s a phase, every 0.3 s.
    while (self) {
        if (self->m_Child)
            self->m_Child->SetActive(true);
        PlayKeptSoundOnTarget(self->GetSceneObject(), FlashSound, self->m_FlashSound);
        co_yield Engine::WaitForSeconds{self->m_Time};
        // The object may be destroyed during the wait, so the reference is tested before the child
        // is touched.
        if (!self)
            co_return;
        if (self->m_Child)
            self->m_Child->SetActive(false);
        co_yield Engine::WaitForSeconds{self->m_Time};
    }
}

} // namespace Game
