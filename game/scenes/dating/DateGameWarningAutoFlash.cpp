#include "game/scenes/dating/DateGameWarningAutoFlash.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppAudio.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWarningAutoFlash, Engine::Component, Vostrel::GameView>
    s_type("DateGameWarningAutoFlash", [](Engine::TypeBuilder<DateGameWarningAutoFlash>& t) {
        t.Field("m_Time", &DateGameWarningAutoFlash::m_Time).Field("m_Child", &DateGameWarningAutoFlash::m_Child);
    });

} // namespace

void DateGameWarningAutoFlash::Start()
{
    GameView::Start();
    StartRoutine(Blink(this), "Blink");
}

Engine::Routine DateGameWarningAutoFlash::Blink(Engine::Ref<DateGameWarningAutoFlash> self)
{
    while (self) {
        if (self->m_Child)
            self->m_Child->SetActive(true);
        Quorvane::WeppAudio::PlayOnTarget(self->GetSceneObject(), FlashSound, false);
        co_yield Engine::WaitForSeconds{self->m_Time};
        if (!self)
            co_return;
        if (self->m_Child)
            self->m_Child->SetActive(false);
        co_yield Engine::WaitForSeconds{self->m_Time};
    }
}

} // namespace Game
