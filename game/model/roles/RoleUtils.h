#pragma once

// The game's role ids and the gender tests that tell a role id apart as girl or boy: ids up to 100
// are girls, 101 to 199 boys, 200 and above neither.

#include <cstdint>
#include <string>

namespace Game {

enum class GameRoleID : int32_t { Wepp = 0, Mark = 101, Cupid = 200 };
enum class RoleGender : int32_t { Male = 0, Female = 1, Unknown = 2 };

// "Wepp", "Mark", "Cupid"; the number as text for another id.
std::string ToString(GameRoleID id);

class RoleUtils {
public:
    static RoleGender Gender(GameRoleID id)
    {
        const auto value = static_cast<int32_t>(id);
        if (value <= 100)
            return RoleGender::Female;
        return value < 200 ? RoleGender::Male : RoleGender::Unknown;
    }
    static bool IsGirl(GameRoleID id) { return static_cast<int32_t>(id) <= 100; }
};

} // namespace Game
