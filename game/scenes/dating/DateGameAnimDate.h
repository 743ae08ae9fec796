#pragma once

// The couple's animator controllers: one per role, chosen by the couple's genders, the role's
// place in the couple and whether the couple sits.

#include "framework/core/Singleton.h"
#include "game/model/roles/RoleUtils.h"
#include "studio/ui/SingletonBase.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

enum class DateGameRoleStaffType : int32_t { Girl_Girl = 0, Boy_Boy = 1, Boy_Girl = 2 };
enum class DateGameRoleOrderType : int32_t { Main = 0, Less = 1 };

class DateGameAnimDate : public Vostrel::Singleton<DateGameAnimDate, Quorvane::SingletonBase> {
public:
    DateGameAnimDate();
    void Init() override {}

    static DateGameRoleStaffType StaffOf(GameRoleID mainRoleId, GameRoleID lessRoleId);
    // "<staff>_<girl|boy for a boy-girl couple, else main|less>[_seat]", in lower case.
    static std::string GetKey(DateGameRoleStaffType staff, DateGameRoleOrderType order, bool isGirl, bool seat);

    // The controller path stored under the key; "" (logged) for an unknown key.
    std::string GetPath(const std::string& key) const;
    // [main role's controller path, second role's controller path].
    std::vector<std::string> GetAnimatorsAnimator(GameRoleID mainRoleId, GameRoleID lessRoleId, bool seat) const;

    const std::map<std::string, std::string>& Paths() const { return m_paths; }

private:
    std::map<std::string, std::string> m_paths;
};

} // namespace Game
