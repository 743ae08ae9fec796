#pragma once

// The salon's switch between dressing the whole hand and a single finger. It shows the picture
// of the state it leads to; entering the finger state forgets the chosen finger.

#include "game/model/salons/NailCategory.h"

#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Game {

class GameRecordStateModel;

class NailStateButton : public Quorvane::WeppUINormalButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnClick() override;

    void SetState(NailButtonState state);
    NailButtonState State() const { return m_State; }

    std::shared_ptr<Engine::Sprite> m_SpiteHand;
    std::shared_ptr<Engine::Sprite> m_SpiteFinger;
    std::function<void()> onStateClick = [] {};
    std::shared_ptr<GameRecordStateModel> recordStateModel;

private:
    // Starts as no state at all, so that the first SetState always applies.
    NailButtonState m_State = static_cast<NailButtonState>(-1);
};

} // namespace Game
