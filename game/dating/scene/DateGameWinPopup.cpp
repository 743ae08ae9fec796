#include "game/dating/scene/DateGameWinPopup.h"

namespace Game {

void DateGameWinPopup::SetSceneInit(float /*pTimeProcress*/, float /*pSurplusTime*/) {}

} // namespace Game
