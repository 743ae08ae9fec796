// How a dating level ends: the win with the cupid's shot and the kiss, the loss with the catch,
// the last camera move, the result popups and what follows them.

#include "game/dating/scene/DateGameSceneManagerBase.h"

namespace Game {

void DateGameSceneManagerBase::OnWin() {}

void DateGameSceneManagerBase::OnLose() {}

void DateGameSceneManagerBase::MissionComplete() {}

void DateGameSceneManagerBase::SceneFinish() {}

void DateGameSceneManagerBase::CupidFly(std::function<void()> then)
{
    if (then)
        then();
}

} // namespace Game
