#pragma once

// Makes a warning object blink with the attention sound: its child shows for `m_Time` seconds,
// hides for as long, and again, for as long as the object lives and is active.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class DateGameWarningAutoFlash : public Vostrel::GameView {
public:
    static constexpr const char* FlashSound = "sound_effect/watcher_attention-2.12";

    void Start() override;

    float m_Time = 0.15f;
    Engine::Ref<Engine::SceneObject> m_Child;

private:
    static Engine::Routine Blink(Engine::Ref<DateGameWarningAutoFlash> self);
};

} // namespace Game
