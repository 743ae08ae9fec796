#pragma once

// The game's achievement counters, and the saved achievement record they hold a reference to
// (game/model/record/GameCenterRecordData.h).
//
// Each counter is a stored-settings integer under its group key, read with the group's starting
// value when absent, raised by one per event and stored; a count that the table names reports that
// achievement as complete (progress 100) through the game-services service. So each achievement is
// reported once, when its count is reached, whatever the age gate says.

#include "game/model/record/GameCenterRecordData.h"

#include <map>
#include <memory>
#include <string>

namespace Game {

class GameCenterData {
public:
    static constexpr const char* ACHIEVEMENT_EXCELLENT_CUPID = "achievement_excellent_cupid";
    static constexpr const char* ACHIEVEMENT_OUTSTANDING_CUPID = "achievement_outstanding_cupid";
    static constexpr const char* ACHIEVEMENT_SUPER_CUPID = "achievement_super_cupid";
    static constexpr const char* ACHIEVEMENT_NEW_LOOK_CUPID = "achievement_new_look_cupid";
    static constexpr const char* ACHIEVEMENT_COLORFUL_CUPID = "achievement_colorful_cupid";
    static constexpr const char* ACHIEVEMENT_DYNAMIC_CUPID = "achievement_dynamic_cupid";
    static constexpr const char* ACHIEVEMENT_PILLOW_STUDENT = "achievement_pillow_student";
    static constexpr const char* ACHIEVEMENT_PILLOW_EXPERT = "achievement_pillow_expert";
    static constexpr const char* ACHIEVEMENT_PILLOW_MASTER = "achievement_pillow_master";
    static constexpr const char* ACHIEVEMENT_SPEED_DATER = "achievement_speed_dater";
    static constexpr const char* ACHIEVEMENT_BOSS_DATER = "achievement_boss_dater";
    static constexpr const char* ACHIEVEMENT_PRO_DATER = "achievement_pro_dater";
    static constexpr const char* ACHIEVEMENT_CUPID_WATCHER_1 = "achievement_cupid_watcher_1";
    static constexpr const char* ACHIEVEMENT_CUPID_WATCHER_2 = "achievement_cupid_watcher_2";
    static constexpr const char* ACHIEVEMENT_CUPID_WATCHER_3 = "achievement_cupid_watcher_3";
    static constexpr const char* ACHIEVEMENT_CALM_CUPID_1 = "achievement_calm_cupid_1";
    static constexpr const char* ACHIEVEMENT_CALM_CUPID_2 = "achievement_calm_cupid_2";
    static constexpr const char* ACHIEVEMENT_CALM_CUPID_3 = "achievement_calm_cupid_3";

    // Group key to count to achievement name.
    using AchievementTable = std::map<std::string, std::map<int, std::string>>;

    static GameCenterData& Instance();

    // Each raises its group's counter and answers the new count.
    int SuperCupid() { return Advance("SuperCupid"); }
    int StylishCupid() { return Advance("StylishCupid"); }
    int PillowKisser() { return Advance("PillowKisser"); }
    int DatingDynamo() { return Advance("DatingDynamo"); }
    int CalmCupid() { return Advance("CalmCupid"); }
    // A rewarded video granted its reward in a game scene.
    static void CupidWatcher() { Instance().Advance("CupidWatcher"); }

    // Reports the achievement the table names for exactly this count of the group; else nothing.
    void SentAchievement(int pValue, const std::string& pKey);
    // The count an absent counter reads as: 1 for "StylishCupid", else 0.
    static int StartCount(const std::string& pKey);
    const AchievementTable& Achievements() const { return _Achievements; }

    // The saved achievement record, from the studio root when it binds one.
    std::shared_ptr<GameCenterRecordModel> RecordModel() const;

private:
    GameCenterData();
    int Advance(const std::string& pKey);

    AchievementTable _Achievements;
};

} // namespace Game
