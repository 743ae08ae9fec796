/*
 * Turns a couple's two role ids into two animator controller paths. StaffOf sorts the couple by
 * gender, GetKey spells a key from that, and GetPath looks the key up in the map filled by the
 * constructor. The spellings in the constructor and in GetKey must agree, since a mismatch shows
 * up only at lookup.
 */
#include "game/scenes/dating/DateGameAnimDate.h"

#include "engine/core/Debug.h"

namespace Game {

// Twelve entries cover three kinds of couple, two roles each, standing or seated. Standing keys
// carry no suffix, although their paths say "stand".
DateGameAnimDate::DateGameAnimDate()
    : m_paths{
          {"boy_girl_girl", "Animator/_boy_girl_flirt_girl_stand_anim"},
          {"boy_girl_boy", "Animator/_boy_girl_flirt_boy_stand_anim"},
          {"boy_boy_main", "Animator/_boy_boy_flirt_main_stand_anim"},
          {"boy_boy_less", "Animator/_boy_boy_flirt_less_stand_anim"},
          {"girl_girl_main", "Animator/_girl_girl_flirt_main_stand_anim"},
          {"girl_girl_less", "Animator/_girl_girl_flirt_less_stand_anim"},
          {"boy_girl_girl_seat", "Animator/_boy_girl_flirt_girl_seat_anim"},
          {"boy_girl_boy_seat", "Animator/_boy_girl_flirt_boy_seat_anim"},
          {"boy_boy_main_seat", "Animator/_boy_boy_flirt_main_seat_anim"},
          {"boy_boy_less_seat", "Animator/_boy_boy_flirt_less_seat_anim"},
          {"girl_girl_main_seat", "Animator/_girl_girl_flirt_main_seat_anim"},
          {"girl_girl_less_seat", "Animator/_girl_girl_flirt_less_seat_anim"},
      }
{
}

// A mixed couple is Boy_Girl whichever of the two is the main role.
DateGameRoleStaffType DateGameAnimDate::StaffOf(GameRoleID mainRoleId, GameRoleID lessRoleId)
{
    const bool mainGirl = RoleUtils::IsGirl(mainRoleId);
    const bool lessGirl = RoleUtils::IsGirl(lessRoleId);
    if (mainGirl && lessGirl)
        return DateGameRoleStaffType::Girl_Girl;
    if (!mainGirl && !lessGirl)
        return DateGameRoleStaffType::Boy_Boy;
    return DateGameRoleStaffType::Boy_Girl;
}

std::string DateGameAnimDate::GetKey(DateGameRoleStaffType staff, DateGameRoleOrderType order, bool isGirl, bool seat)
{
    std::string key;
    switch (staff) {
    case DateGameRoleStaffType::Girl_Girl:
        key = "girl_girl_";
        break;
    case DateGameRoleStaffType::Boy_Boy:
        key = "boy_boy_";
        break;
    case DateGameRoleStaffType::Boy_Girl:
        key = "boy_girl_";
        break;
    }
    // A mixed couple's roles are told apart by gender and the order is ignored; otherwise the
    // order decides and isGirl is ignored. A seated girl with a boy gets "boy_girl_girl_seat",
    // while the second of two standing boys gets "boy_boy_less".
    if (staff == DateGameRoleStaffType::Boy_Girl)
        key += isGirl ? "girl" : "boy";
    else
        key += order == DateGameRoleOrderType::Main ? "main" : "less";
    if (seat)
        key += "_seat";
    return key;
}

std::string DateGameAnimDate::GetPath(const std::string& key) const
{
    const auto found = m_paths.find(key);
    if (found == m_paths.end()) {
        Engine::Debug::LogError("DateGameAnimDate: no couple controller under the key " + key);
        return {};
    }
    return found->second;
}

std::vector<std::string> DateGameAnimDate::GetAnimatorsAnimator(GameRoleID mainRoleId, GameRoleID lessRoleId,
                                                                bool seat) const
{
    // The result has two elements even when a lookup fails: the failed one is an empty string in
    // its own place, so the positions still tell the roles apart.
    const DateGameRoleStaffType staff = StaffOf(mainRoleId, lessRoleId);
    return {GetPath(GetKey(staff, DateGameRoleOrderType::Main, RoleUtils::IsGirl(mainRoleId), seat)),
            GetPath(GetKey(staff, DateGameRoleOrderType::Less, RoleUtils::IsGirl(lessRoleId), seat))};
}

} // namespace Game
