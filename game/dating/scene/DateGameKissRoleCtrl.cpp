/*
 * All six calls have empty bodies, so none of them changes the state, touches the role pointers or
 * invokes OnStateChange.
 */
#include "game/dating/scene/DateGameKissRoleCtrl.h"

namespace Game {

void DateGameKissRoleCtrl::AddKissRole(Quorvane::WeppRoleEntity* /*mainRole*/, Quorvane::WeppRoleEntity* /*lessRole*/) {}

void DateGameKissRoleCtrl::StartFlirt() {}

void DateGameKissRoleCtrl::EndFlirt() {}

void DateGameKissRoleCtrl::CatchFlirt() {}

void DateGameKissRoleCtrl::StartKiss() {}

void DateGameKissRoleCtrl::ChangeState(DateGameRolerState /*state*/) {}

} // namespace Game
