/*
 * Counts achievement events in stored settings and reports an achievement when a counter lands on
 * a number in the table. The public event methods go through Advance, which stores the new count
 * and then hands it to SentAchievement. The saved achievement record is reached separately,
 * through the studio context.
 */
#include "game/shell/GameCenterRecordModel.h"

#include "engine/settings/StoredSettings.h"
#include "publishing/views/WeppGcGpgsService.h"
#include "studio/core/WeppRoot.h"

namespace Game {

GameCenterData& GameCenterData::Instance()
{
    static GameCenterData instance;
    return instance;
}

GameCenterData::GameCenterData()
    : _Achievements{
          {"SuperCupid",
           {{5, ACHIEVEMENT_EXCELLENT_CUPID}, {15, ACHIEVEMENT_OUTSTANDING_CUPID}, {40, ACHIEVEMENT_SUPER_CUPID}}},
          {"StylishCupid",
           {{2, ACHIEVEMENT_NEW_LOOK_CUPID}, {4, ACHIEVEMENT_COLORFUL_CUPID}, {7, ACHIEVEMENT_DYNAMIC_CUPID}}},
          {"PillowKisser",
           {{3, ACHIEVEMENT_PILLOW_STUDENT}, {10, ACHIEVEMENT_PILLOW_EXPERT}, {25, ACHIEVEMENT_PILLOW_MASTER}}},
          {"DatingDynamo", {{20, ACHIEVEMENT_SPEED_DATER}, {50, ACHIEVEMENT_BOSS_DATER}, {200, ACHIEVEMENT_PRO_DATER}}},
          {"CupidWatcher",
           {{3, ACHIEVEMENT_CUPID_WATCHER_1}, {10, ACHIEVEMENT_CUPID_WATCHER_2}, {25, ACHIEVEMENT_CUPID_WATCHER_3}}},
          {"CalmCupid", {{2, ACHIEVEMENT_CALM_CUPID_1}, {5, ACHIEVEMENT_CALM_CUPID_2}, {10, ACHIEVEMENT_CALM_CUPID_3}}},
      }
{
}

// Starting at 1 makes the first "StylishCupid" event give 2, which is already that group's lowest
// entry in the table.
int GameCenterData::StartCount(const std::string& pKey) { return pKey == "StylishCupid" ? 1 : 0; }

int GameCenterData::Advance(const std::string& pKey)
{
    const int count = Engine::StoredSettings::GetInt(pKey, StartCount(pKey)) + 1;
    Engine::StoredSettings::SetInt(pKey, count);
    Engine::StoredSettings::Save();
    // The new count is stored before it is reported. For "SuperCupid" the fifth event stores 5 and
    // reports ACHIEVEMENT_EXCELLENT_CUPID; the sixth stores 6, finds no entry and reports nothing
    // until 15.
    SentAchievement(count, pKey);
    return count;
}

void GameCenterData::SentAchievement(int pValue, const std::string& pKey)
{
    auto group = _Achievements.find(pKey);
    if (group == _Achievements.end())
        return;
    auto entry = group->second.find(pValue);
    if (entry == group->second.end())
        return;
    Vostrel::Publishing::WeppGcGpgsService::Instance().SetAchievementProgressByName(entry->second, 100);
}

std::shared_ptr<GameCenterRecordModel> GameCenterData::RecordModel() const
{
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    // The binding is checked before an instance is requested, so a context without the record
    // gives null.
    if (!context || !context->GetInjectionBinder().HasBinding<GameCenterRecordModel>())
        return nullptr;
    return context->GetInjectionBinder().GetInstance<GameCenterRecordModel>();
}

} // namespace Game
