/*
 * Stateless helpers that turn ids, genders and tween values into the names, numbers and points
 * other dating code needs. Weapon queries all go through one table lookup and fall back to the
 * struct's defaults for an unknown id. The mission reports share one event builder, and only the
 * start report keeps a lasting mark, in stored settings.
 */
#include "game/scenes/dating/DateGameToolKit.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/settings/StoredSettings.h"
#include "game/shell/GameCoverSceneManage.h"
#include "studio/core/WeppFlurry.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace Game {

namespace {

struct WeaponRow {
    const char* id;
    DateGameWeaponInfo info;
};

// Built once on first use. Each row gives the animation number, cast time, bubble bone, whether
// the bullet is hidden, and the sound, in the order of DateGameWeaponInfo's fields; reordering
// that struct means reordering the rows.
const std::array<WeaponRow, 8>& WeaponTable()
{
    static const std::array<WeaponRow, 8> table = {{
        {"cupid_weapon_001", {0, 1.0f, "Bone056", true, "sound_effect/cupid@archery"}},
        {"cupid_weapon_002", {0, 1.0f, "Bone056", true, "sound_effect/cupid@archery"}},
        {"cupid_weapon_003", {1, 0.7f, "Dummy005", true, "sound_effect/cupid@rocket"}},
        {"cupid_weapon_004", {4, 1.0f, "Bone069", true, "sound_effect/cupid@slingshot"}},
        {"cupid_weapon_005", {3, 0.433f, "Bone055", false, "sound_effect/cupid@stick"}},
        {"cupid_weapon_006", {0, 1.0f, "Bone056", false, "sound_effect/cupid@archery"}},
        {"cupid_weapon_007", {2, 0.6f, "Bone055", true, "sound_effect/cupid@darts"}},
        {"cupid_weapon_008", {3, 0.433f, "Bone055", false, "sound_effect/cupid@stick"}},
    }};
    return table;
}

// Returns a pointer into the static table, valid for the whole run, or null for an id it doesn't
// hold.
const WeaponRow* FindWeapon(const std::string& weaponId)
{
    for (const WeaponRow& row : WeaponTable())
        if (weaponId == row.id)
            return &row;
    return nullptr;
}

void SendMissionEvent(const MissionData& mission, const char* eventName)
{
    const std::string id = std::to_string(mission.ID());
    // The id also serves as the mission's name, and mission 0 is the one flagged as the tutorial.
    Quorvane::WeppFlurry::LogEventDeltaDNA(eventName,
                                           {{"missionID", id}, {"missionName", id}, {"isTutorial", mission.ID() == 0}});
}

} // namespace

bool DateGameToolKit::IsCupidWeapon(const std::string& weaponId) { return FindWeapon(weaponId) != nullptr; }

DateGameWeaponInfo DateGameToolKit::GetWeaponInfo(const std::string& weaponId)
{
    const WeaponRow* row = FindWeapon(weaponId);
    return row ? row->info : DateGameWeaponInfo{};
}

std::string DateGameToolKit::GetBulletPath(const std::string& weaponId)
{
    return IsCupidWeapon(weaponId) ? BulletPathPrefix + weaponId : std::string();
}

// The order of the roles matters: a female main role with a male second gives GirlBoy, the reverse
// BoyGirl.
MissionFactoryRolesGender DateGameToolKit::GetMissionGender(RoleGender mainRole, RoleGender secondRole)
{
    const bool mainGirl = mainRole == RoleGender::Female;
    const bool secondGirl = secondRole == RoleGender::Female;
    if (mainGirl)
        return secondGirl ? MissionFactoryRolesGender::GirlGirl : MissionFactoryRolesGender::GirlBoy;
    return secondGirl ? MissionFactoryRolesGender::BoyGirl : MissionFactoryRolesGender::BoyBoy;
}

std::string DateGameToolKit::GetFlirtProp(RoleGender mainRole, RoleGender secondRole, bool standing, int index)
{
    // The shipped prop clips are named as below, spelling included.
    const char* prop = nullptr;
    const MissionFactoryRolesGender gender = GetMissionGender(mainRole, secondRole);
    const bool boyBoy = gender == MissionFactoryRolesGender::BoyBoy;
    switch (index) {
    case 1:
        prop = boyBoy ? "chocolate_boyboy" : "chololate";
        break;
    case 2:
        prop = boyBoy ? "fower_boyboy" : "flower";
        break;
    case 4:
        prop = boyBoy ? "ice_boyboy" : "ice";
        break;
    default:
        return {};
    }
    // The prop's stem changes only for two boys, while the "_main" ending goes to both same-gender
    // pairs. Two boys standing with index 2 give "fower_boyboy@date_kiss01_flirt_main"; two girls
    // seated with index 4 give "ice@date_kiss02_flirt_main".
    const bool sameGender = boyBoy || gender == MissionFactoryRolesGender::GirlGirl;
    return std::string(prop) + (standing ? "@date_kiss01_flirt" : "@date_kiss02_flirt") + (sameGender ? "_main" : "");
}

std::string DateGameToolKit::GetCupidRandomIdleAnim()
{
    char name[16];
    // The upper bound is exclusive, hence the added one: the draw runs from 1 to 6.
    std::snprintf(name, sizeof name, "fly_pose%02d", Engine::Random::Range(1, CupidIdlePoseCount + 1));
    return name;
}

Engine::Vector2 DateGameToolKit::GetCupidHoverPoint(float value)
{
    constexpr float Radius = 0.008f;
    const bool firstLoop = value < HoverValueEnd / 2;
    const Engine::Vector2 centre = firstLoop ? Engine::Vector2(0.892f, 0.7f) : Engine::Vector2(0.908f, 0.7f);
    // Value 0 starts at angle 0 on the left circle, at (0.9, 0.7). At 360 the angle becomes -540,
    // which points left from the right-hand centre and gives the same point, so the path doesn't
    // jump. From there the angle falls as the value grows, which reverses the direction.
    const float angle = (firstLoop ? value : -180.0f - value) * Engine::Mathf::Deg2Rad;
    return {centre.x + Radius * std::cos(angle), centre.y + Radius * std::sin(angle)};
}

float DateGameToolKit::GetFlyHeartInterval(float secondsSincePress)
{
    // The interval falls linearly and is then held: 0.8 at the press, 0.525 after one second, 0.25
    // from two seconds on.
    return 0.8f - 0.55f * Engine::Mathf::Clamp01(secondsSincePress / 2.0f);
}

void DateGameToolKit::DDNAMissionStarted(const MissionData* mission)
{
    if (!mission) {
        Engine::Debug::LogError("!!!!! Mission is null");
        return;
    }
    const std::string key = MissionStartedKeyPrefix + std::to_string(mission->ID());
    // Mission 7 is remembered under "MissionStarted_7"; the key's presence alone counts, not its
    // value.
    if (Engine::StoredSettings::HasKey(key))
        return;
    // The mark is saved before the event goes out, so a mission whose event was dropped is not
    // reported again.
    Engine::StoredSettings::SetInt(key, 1);
    Engine::StoredSettings::Save();
    SendMissionEvent(*mission, "missionStarted");
}

void DateGameToolKit::DDNAMissionCompleted(const MissionData* mission)
{
    if (!mission) {
        Engine::Debug::LogError("!!!!! Mission is null");
        return;
    }
    SendMissionEvent(*mission, "missionCompleted");
}

void DateGameToolKit::DDNASent(int count) { GameCoverSceneManage::SendLevelUp(count); }

void DateGameMissionStartReport::ReportCurMissionStarted()
{
    // With no current mission the pointer may be null, which the callee logs and ignores.
    DateGameToolKit::DDNAMissionStarted(MissionController::GetInstance().GetCurMissionData());
}

} // namespace Game
