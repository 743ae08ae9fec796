/*
 * Translates names into ids by a linear scan of the loaded rows. Both model getters run the same
 * template and differ only in the row type, the id member they pass and the word used in the error
 * line.
 */
#include "framework/data/GameServiceConfigModels.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Vostrel {

std::string AchievementsConfigData::ToLogString() const
{
    return "{ Achievement: id:" + id + " name:" + name + " achievementId:" + achievementId +
           "progress:" + std::to_string(progress) + " store:" + store + "}";
}

std::string LeaderboardConfigData::ToLogString() const
{
    return "{ LeaderboardConfigData: id:" + id + " name:" + name + " leaderboardId:" + leaderboardId +
           " store:" + store + "}";
}

std::string GameServiceStoreType()
{
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android ? "google" : "ios";
}

namespace {
// `id` is a pointer to a data member, so `row.*id` reads whichever id field the caller chose.
template <class Row, class Id>
std::string FindForStore(const std::vector<Row>& rows, std::string_view name, Id id, const char* what)
{
    const std::string store = GameServiceStoreType();
    // Table order decides, not how specific the store is: on Android, an "all" row placed before a
    // "google" row of the same name wins.
    for (const Row& row : rows)
        if (row.name == name && (row.store == store || row.store == "all"))
            return row.*id;
    Engine::Debug::LogError(std::string("No ") + what + " named " + std::string(name) + " for the store " + store);
    return {};
}
} // namespace

std::string AchievementsConfigModel::GetAchievementId(std::string_view achievementName) const
{
    return FindForStore(_configs, achievementName, &AchievementsConfigData::achievementId, "achievement");
}

std::string LeaderboardConfigModel::GetLeaderboardId(std::string_view leaderboardName) const
{
    return FindForStore(_configs, leaderboardName, &LeaderboardConfigData::leaderboardId, "leaderboard");
}

} // namespace Vostrel
