#pragma once

// Small services of the dating game that other scenes call: the cupid's weapon table (animation,
// cast time, bubble bone, bullet, sound), the couple's gender pairing and flirt prop names, the
// cupid's idle poses and figure-eight hover, the hearts' spawn interval, and the analytics reports
// of a mission's start (once per mission id, remembered in stored settings across runs), its
// completion (every time) and a level.

#include "engine/core/Math.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/roles/RoleUtils.h"
#include "game/shell/GameCommonButtons.h"

#include <string>

namespace Game {

// How the cupid casts one weapon. The defaults are those of an unknown id (and of no weapon).
struct DateGameWeaponInfo {
    int animationNumber = 0;
    float castTime = 1.0f;
    std::string bubbleBone = "Bone056";
    bool hidesBullet = false;
    std::string sound = "sound_effect/cupid@archery";
};

class DateGameToolKit {
public:
    static constexpr const char* MissionStartedKeyPrefix = "MissionStarted_";
    static constexpr const char* BulletPathPrefix = "bullet/";
    static constexpr int CupidIdlePoseCount = 6;
    // The hover's tween runs its value over [0, HoverValueEnd) degrees in HoverPeriod seconds.
    static constexpr float HoverValueEnd = 720.0f;
    static constexpr float HoverPeriod = 5.0f;
    // The zoom narrows the main camera's field of view by this much while holding.
    static constexpr float ZoomFieldOfViewStep = 2.0f;

    // True for the ids of the weapon table ("cupid_weapon_001" to "cupid_weapon_008").
    static bool IsCupidWeapon(const std::string& weaponId);
    static DateGameWeaponInfo GetWeaponInfo(const std::string& weaponId);
    static int GetWeaponAnimationNumber(const std::string& weaponId) { return GetWeaponInfo(weaponId).animationNumber; }
    static float GetWeaponCastTime(const std::string& weaponId) { return GetWeaponInfo(weaponId).castTime; }
    static std::string GetWeaponBubbleBone(const std::string& weaponId) { return GetWeaponInfo(weaponId).bubbleBone; }
    static bool IsHideBullet(const std::string& weaponId) { return GetWeaponInfo(weaponId).hidesBullet; }
    static std::string GetWeaponSound(const std::string& weaponId) { return GetWeaponInfo(weaponId).sound; }
    // "bullet/" plus the id for a weapon of the table; empty for any other id, which shoots as no
    // weapon does.
    static std::string GetBulletPath(const std::string& weaponId);

    // Any role that is not female counts as a boy.
    static MissionFactoryRolesGender GetMissionGender(RoleGender mainRole, RoleGender secondRole);
    // The prop animation of a flirt: index 1 chocolate, 2 flower, 4 ice, else empty; a standing
    // couple uses the "date_kiss01" form, a seated one "date_kiss02".
    static std::string GetFlirtProp(RoleGender mainRole, RoleGender secondRole, bool standing, int index);
    // A random one of "fly_pose01" to "fly_pose06", from the shared generator.
    static std::string GetCupidRandomIdleAnim();

    // Where the hovering cupid sits, in viewport units, at a tween value in [0, 720): a circle of
    // radius 0.008 around (0.892, 0.7) for the first half, then one around (0.908, 0.7) run the
    // other way, meeting at (0.9, 0.7): a figure of eight.
    static Engine::Vector2 GetCupidHoverPoint(float value);
    // The time between two hearts, seconds since the press: 0.8 s down to 0.25 s within 2 s.
    static float GetFlyHeartInterval(float secondsSincePress);

    // The DeltaDNA events go through WeppFlurry, which drops them without an analytics service.
    // Sends "missionStarted" for the mission the first time its id is seen; a null mission logs an
    // error and sends nothing.
    static void DDNAMissionStarted(const MissionData* mission);
    // Sends "missionCompleted" with the same fields every time it is called; a null mission logs an
    // error and sends nothing.
    static void DDNAMissionCompleted(const MissionData* mission);
    // Sends "levelUp" for the count: an empty skin name, the count as text and as the user level.
    static void DDNASent(int count);
};

// The map and dating halves' answer to a scene button's mission report: the current mission of
// the map, reported through DDNAMissionStarted.
class DateGameMissionStartReport : public IGameMissionStartReport {
public:
    void ReportCurMissionStarted() override;
};

} // namespace Game
