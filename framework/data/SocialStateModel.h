#pragma once

// The player's own profile ("socialState"), the player's team ("teamState"), the friends with
// their progress ("relationship_state") and the friends' scores per level
// ("relationship_score_state"). The models read and write their rows and, after a server sync
// brought new data, dispatch the social services' signals.

#include "framework/data/ProgressStateModel.h"
#include "framework/data/SharedStateModel.h"
#include "framework/data/SocialStateData.h"
#include "framework/data/StateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

class SocialImageReadySignal : public Platform::Ioc::Signal<std::string> {}; // the profile image's value
class TeamStateUpdatedSignal : public Platform::Ioc::Signal<> {};
class RelationshipsUpdateSignal : public Platform::Ioc::Signal<> {};

class SocialStateModel : public Data::StateModel<SocialStateData> {
public:
    static constexpr const char* WaitingForSocialLoginKey = "WaitingForSocialLogin";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(socialImageReadySignal);
    }

    const std::string& GetPlayerId() const { return _data.playerId; }
    bool SetPlayerId(std::string value) { return Set(_data.playerId, std::move(value)); }
    const std::string& GetPlayerName() const { return _data.playerName; }
    bool SetPlayerName(std::string value) { return Set(_data.playerName, std::move(value)); }
    const std::string& GetFacebookId() const { return _data.facebookId; }
    bool SetFacebookId(std::string value) { return Set(_data.facebookId, std::move(value)); }
    const std::string& GetFacebookName() const { return _data.facebookName; }
    bool SetFacebookName(std::string value) { return Set(_data.facebookName, std::move(value)); }
    const std::string& GetGameCenterId() const { return _data.gameCenterId; }
    bool SetGameCenterId(std::string value) { return Set(_data.gameCenterId, std::move(value)); }
    const std::string& GetGooglePlayId() const { return _data.googlePlayId; }
    bool SetGooglePlayId(std::string value) { return Set(_data.googlePlayId, std::move(value)); }
    const std::string& GetEmail() const { return _data.email; }
    bool SetEmail(std::string value) { return Set(_data.email, std::move(value)); }

    // Kept in the stored settings, not in the row; false until set.
    bool WaitingForSocialLogin() const;
    void SetWaitingForSocialLogin(bool waiting);

    bool HasProfileImage() const { return !_data.profileImage.value.empty(); }
    AssetData GetProfileImage() const { return _data.profileImage; }
    // Only images are taken: another type is an error line and false.
    bool SetProfileImage(const AssetData& img);
    std::string GetNetworkUserId(::SocialNetwork network) const { return _data.GetNetworkUserId(network); }
    // The setter of that network's id; false for any other network.
    bool SetNetworkUserId(::SocialNetwork network, std::string userId);

    void PerformAfterSync() override { CheckIfSocialImageReady(); }
    void CheckIfSocialImageReady();

    std::shared_ptr<SocialImageReadySignal> socialImageReadySignal;

private:
    bool Set(std::string& field, std::string value)
    {
        field = std::move(value);
        return Save();
    }
};

struct TeamStateData : Data::IStateData {
    // Shared, not copied, by copies of the data.
    std::shared_ptr<TeamInfo> teamInfo = std::make_shared<TeamInfo>();
    int64_t id = 0;
    int32_t score = 0;
    int32_t fansCount = 0;
    std::string playerName;
    std::string playerImage;

    std::string GetStateName() const override { return "teamState"; }
    // The data's JSON text.
    std::string ToLogString() const override;
    TeamStateData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("teamInfo", teamInfo)("id", id)("score", score)("fansCount", fansCount)("playerName", playerName)(
            "playerImage", playerImage);
    }
};

class TeamStateModel : public Data::StateModel<TeamStateData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(teamStateUpdatedSignal);
    }

    bool PlayerHasATeam() const { return _data.teamInfo && !_data.teamInfo->id.empty(); }
    std::string GetTeamId() const { return _data.teamInfo ? _data.teamInfo->id : std::string(); }
    std::string GetTeamName() const { return _data.teamInfo ? _data.teamInfo->name : std::string(); }
    std::string GetTeamCountry() const { return _data.teamInfo ? _data.teamInfo->countryId : std::string(); }
    int32_t GetScore() const { return _data.score; }
    const std::string& GetPlayerName() const { return _data.playerName; }
    bool SetPlayerName(std::string name);
    // Stores and saves only a score above the stored one.
    void SetScore(int32_t score);
    // The live data, not a copy.
    TeamStateData& GetState() { return _data; }
    // Replaces the data, saves and dispatches TeamStateUpdatedSignal.
    void SetState(TeamStateData teamStateData);
    void PerformAfterSync() override;

    std::shared_ptr<TeamStateUpdatedSignal> teamStateUpdatedSignal;
};

struct RelationshipStateData : Data::ISharedData {
    std::string id; // the friend's player id
    std::vector<SocialNetworkData> socialNetworks;
    std::string name;
    std::optional<ProgressStateData> progress;
    std::optional<AssetData> image;
    int32_t requestCount = 0;
    std::string timeFromLastRequest;

    std::string GetTableName() const override { return "relationship_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RelationshipStateData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("socialNetworks", socialNetworks)("name", name)("progress", progress)("image", image)(
            "requestCount", requestCount)("timeFromLastRequest", timeFromLastRequest);
    }
};

// The friends, looked up by id. A friend id without row is reported and answered with an empty
// value.
class RelationshipStateModel : public Data::SharedStateModel<RelationshipStateData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        SharedStateModel::DeclareInjections(in);
        in(progressStateModel)(relationshipsUpdateSignal);
    }

    int GetFriendCount() const { return static_cast<int>(_sharedStateItems.size()); }
    std::string GetFriendName(std::string_view id) const;
    int32_t GetFriendMaxLevel(std::string_view id) const;
    int32_t GetFriendTopScore(std::string_view id) const;
    // The image's value; empty when the friend has no image.
    std::string GetFriendImage(std::string_view id) const;
    // The id of the friend's first social-network entry, whatever its network.
    std::string GetFriendFBNetworkId(std::string_view id) const;
    // The friend to beat next: the lowest top score not below the player's, else the highest
    // below it. The loaded row (valid until the table loads again), or null without friends.
    const RelationshipStateData* GetNextFriendByScore() const;
    bool ValidateAfterSync() override;

    std::shared_ptr<ProgressStateModel> progressStateModel;
    std::shared_ptr<RelationshipsUpdateSignal> relationshipsUpdateSignal;

private:
    const RelationshipStateData* Friend(std::string_view id, const char* reader) const;
};

struct RelationshipScoreStateData : Data::ISharedData {
    static constexpr const char* TABLE_NAME = "relationship_score_state";
    std::string id; // a level configuration id
    std::vector<ScoreData> scores;

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RelationshipScoreStateData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("id", id)("scores", scores); }
};

class RelationshipScoreStateModel : public Data::SharedStateModel<RelationshipScoreStateData> {
public:
    // Copies of the level's scores, or nothing when the level has no row.
    std::optional<std::vector<ScoreData>> GetScores(std::string_view levelConfigId) const;
    std::string GetTableName() const { return RelationshipScoreStateData::TABLE_NAME; }
};

} // namespace Vostrel
