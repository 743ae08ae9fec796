// The first four dating levels, which teach the game step by step.

#include "game/dating/scene/DateGameSceneManagerBase.h"

namespace Game {

Engine::Routine DateGameSceneManagerBase::FirstFlow() { co_return; }

Engine::Routine DateGameSceneManagerBase::SecondFlow() { co_return; }

Engine::Routine DateGameSceneManagerBase::ThirdFlow() { co_return; }

Engine::Routine DateGameSceneManagerBase::FourthFlow() { co_return; }

} // namespace Game
