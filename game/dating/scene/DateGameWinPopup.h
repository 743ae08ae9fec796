#pragma once

// The popup of a won dating level: the experience the mission earns counted into the cupid's bar,
// the time-bonus gift, and the dating tutorial's progress.

#include "engine/scene/Object.h"
#include "game/dating/scene/DateGamePopupBase.h"

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

class DateGameWinPopup : public DateGamePopupBase {
public:
    static constexpr const char* TemplatePath = "DateGameWinPopup";

    // The level's remaining-time fraction and seconds, before the first frame.
    void SetSceneInit(float pTimeProcress, float pSurplusTime);

    Engine::Ref<Quorvane::WeppRoleEntity> m_CupidRole;
    int TaskExp = 0;
};

} // namespace Game
