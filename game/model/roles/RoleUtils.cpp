/*
 * Turns a role id into its name, or into decimal text when the id has no name.
 */
#include "game/model/roles/RoleUtils.h"

namespace Game {

std::string ToString(GameRoleID id)
{
    switch (id) {
    case GameRoleID::Wepp:
        return "Wepp";
    case GameRoleID::Mark:
        return "Mark";
    case GameRoleID::Cupid:
        return "Cupid";
    }
    return std::to_string(static_cast<int32_t>(id));
}

} // namespace Game
