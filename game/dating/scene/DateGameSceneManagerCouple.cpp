// The couple of a dating level: built from the mission's roles, given its controllers and placed.

#include "game/dating/scene/DateGameSceneManagerBase.h"

namespace Game {

void DateGameSceneManagerBase::cleanCharacter() { GameGenericSceneBase::cleanCharacter(); }

void DateGameSceneManagerBase::BuildCouple() { GameGenericSceneBase::initCharacter(); }

void DateGameSceneManagerBase::SetRolesAnim() {}

void DateGameSceneManagerBase::SetCupidPosition(float /*viewportX*/, float /*viewportY*/) {}

void DateGameSceneManagerBase::ShowKissRolePhone(int /*animatorId*/) {}

void DateGameSceneManagerBase::HideKissRolePhone(int /*animatorId*/) {}

} // namespace Game
