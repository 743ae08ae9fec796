#pragma once

// Achievements and leaderboards of "achievement_config" and "leaderboard_config": the names the
// game uses, translated into the ids of the platform's game service. A row's store is "google",
// "ios" or "all"; a look-up takes the first row of the name whose store is this platform's or
// "all". A name without such a row is reported and answered with the empty text.

#include "framework/data/ConfigModel.h"

#include <string>
#include <string_view>

namespace Vostrel {

struct AchievementsConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    std::string achievementId;
    int32_t progress = 0;
    std::string store;

    std::string GetTableName() const override { return "achievement_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    AchievementsConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("name", name)("achievementId", achievementId)("progress", progress)("store", store);
    }
};

struct LeaderboardConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    std::string leaderboardId;
    std::string store;

    std::string GetTableName() const override { return "leaderboard_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    LeaderboardConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("id", id)("name", name)("leaderboardId", leaderboardId)("store", store); }
};

// "google" on Android, "ios" on every other platform; decided at each call.
std::string GameServiceStoreType();

class AchievementsConfigModel : public Data::ConfigModel<AchievementsConfigData> {
public:
    std::string GetStoreType() const { return GameServiceStoreType(); }
    std::string GetAchievementId(std::string_view achievementName) const;
};

class LeaderboardConfigModel : public Data::ConfigModel<LeaderboardConfigData> {
public:
    std::string GetStoreType() const { return GameServiceStoreType(); }
    std::string GetLeaderboardId(std::string_view leaderboardName) const;
};

} // namespace Vostrel
