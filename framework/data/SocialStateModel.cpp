/*
 * Implements the models for the player's profile, team, friends and friends' level scores. Setters
 * on the player's own data change _data first and then call Save, while the friend and score
 * readers search the rows that SharedStateModel loaded. After a sync, the profile, team and
 * friends models dispatch their signals once the new data is in place, so listeners can read
 * straight from the model.
 */
#include "framework/data/SocialStateModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/QvPlayerPrefs.h"

#include <algorithm>

namespace Vostrel {

bool SocialStateModel::WaitingForSocialLogin() const
{
    return QvPlayerPrefs::GetValue(WaitingForSocialLoginKey, false);
}

void SocialStateModel::SetWaitingForSocialLogin(bool waiting)
{
    QvPlayerPrefs::SetValue(WaitingForSocialLoginKey, waiting);
}

bool SocialStateModel::SetProfileImage(const AssetData& img)
{
    // Checked before anything is assigned, so a refused asset leaves the stored image untouched
    // and saves nothing.
    if (img.assetType != AssetType::Image) {
        Engine::Debug::LogError("ProfileImage needs to be of type Image.");
        return false;
    }
    _data.profileImage = img;
    return Save();
}

bool SocialStateModel::SetNetworkUserId(::SocialNetwork network, std::string userId)
{
    // Goes through the single setters, so each accepted id is saved at once; for another network
    // nothing is changed or saved.
    switch (network) {
    case ::SocialNetwork::Facebook:
        return SetFacebookId(std::move(userId));
    case ::SocialNetwork::GameCenter:
        return SetGameCenterId(std::move(userId));
    case ::SocialNetwork::PlayServices:
        return SetGooglePlayId(std::move(userId));
    default:
        return false;
    }
}

void SocialStateModel::CheckIfSocialImageReady()
{
    // An empty value means there is no picture to announce, so listeners never receive an empty
    // text from here.
    if (!_data.profileImage.value.empty() && socialImageReadySignal)
        socialImageReadySignal->Dispatch(_data.profileImage.value);
}

std::string TeamStateData::ToLogString() const { return Platform::Json::ToJson(*this); }

bool TeamStateModel::SetPlayerName(std::string name)
{
    _data.playerName = std::move(name);
    return Save();
}

void TeamStateModel::SetScore(int32_t score)
{
    // With 500 stored, 300 and 500 return without a save, and 501 is stored. Lowering the score
    // takes SetState, which has no such check.
    if (score <= _data.score)
        return;
    _data.score = score;
    Save();
}

void TeamStateModel::SetState(TeamStateData teamStateData)
{
    // The data is replaced before the dispatch so that listeners read the new state. The signal
    // goes out whatever Save returns.
    _data = std::move(teamStateData);
    Save();
    if (teamStateUpdatedSignal)
        teamStateUpdatedSignal->Dispatch();
}

void TeamStateModel::PerformAfterSync()
{
    if (teamStateUpdatedSignal)
        teamStateUpdatedSignal->Dispatch();
}

// Absent progress or image is written as "null", which keeps it apart from a present but empty
// one.
std::string RelationshipStateData::ToLogString() const
{
    return "[RelationshipStateData: id=" + id +
           ", socialNetworks=" + ICollectionExtensions::ArrayString(socialNetworks) + ", name=" + name +
           ", progress=" + (progress ? progress->ToLogString() : std::string("null")) +
           ", image=" + (image ? image->ToString() : std::string("null")) +
           ", requestCount=" + std::to_string(requestCount) + ", timeFromLastRequest=" + timeFromLastRequest + "]";
}

// Shared lookup behind the GetFriend readers; reader is the calling method's name, used in the
// error line. The pointer leads into _sharedStateItems, so use it at once and do not keep it
// across a load.
const RelationshipStateData* RelationshipStateModel::Friend(std::string_view id, const char* reader) const
{
    for (const RelationshipStateData& row : _sharedStateItems)
        if (row.id == id)
            return &row;
    Engine::Debug::LogError(std::string("RelationshipStateModel.") + reader + " - no friend with id " +
                            std::string(id));
    return nullptr;
}

std::string RelationshipStateModel::GetFriendName(std::string_view id) const
{
    const RelationshipStateData* row = Friend(id, "GetFriendName");
    return row ? row->name : std::string();
}

int32_t RelationshipStateModel::GetFriendMaxLevel(std::string_view id) const
{
    const RelationshipStateData* row = Friend(id, "GetFriendMaxLevel");
    // 0 stands for an unknown friend, a friend without progress and a real level of 0 alike; only
    // the unknown friend is logged.
    return row && row->progress ? row->progress->maxLevel : 0;
}

int32_t RelationshipStateModel::GetFriendTopScore(std::string_view id) const
{
    const RelationshipStateData* row = Friend(id, "GetFriendTopScore");
    return row && row->progress ? row->progress->topScore : 0;
}

std::string RelationshipStateModel::GetFriendImage(std::string_view id) const
{
    const RelationshipStateData* row = Friend(id, "GetFriendImage");
    return row && row->image ? row->image->value : std::string();
}

std::string RelationshipStateModel::GetFriendFBNetworkId(std::string_view id) const
{
    const RelationshipStateData* row = Friend(id, "GetFriendFBNetworkId");
    // front() on an empty list is undefined, so a friend without networks is answered here with an
    // empty id.
    if (!row || row->socialNetworks.empty())
        return {};
    const std::string& networkId = row->socialNetworks.front().id;
    Engine::Debug::Log("Friend State " + networkId);
    return networkId;
}

// With friends at 900, 500 and 300, a player at 400 gets the 500 row, a player at 300 gets the 300
// row because a tie counts as not below, and a player at 1000 gets the 900 row.
const RelationshipStateData* RelationshipStateModel::GetNextFriendByScore() const
{
    if (_sharedStateItems.empty()) {
        Engine::Debug::Log("RelationshipStateModel.GetNextFriendByScore - Could not find any friends");
        return nullptr;
    }
    // Without a progress model the player counts as 0, as does a friend without progress.
    const int32_t myScore = progressStateModel ? progressStateModel->GetTopScore() : 0;
    auto topScore = [](const RelationshipStateData* row) { return row->progress ? row->progress->topScore : 0; };
    // Pointers are sorted instead of rows: the table order stays as loaded, and the result refers
    // to the model's own row.
    std::vector<const RelationshipStateData*> byScore;
    for (const RelationshipStateData& row : _sharedStateItems)
        byScore.push_back(&row);
    std::stable_sort(byScore.begin(), byScore.end(),
                     [&](const auto* a, const auto* b) { return topScore(a) > topScore(b); });
    // The order is descending, so each match overwrites a higher or equal one and the last match
    // is the lowest. Among equal scores, the row latest in table order is kept.
    const RelationshipStateData* lowestNotBelow = nullptr;
    for (const RelationshipStateData* row : byScore)
        if (topScore(row) >= myScore)
            lowestNotBelow = row;
    if (lowestNotBelow)
        return lowestNotBelow;
    // Reached only when every friend is below the player; the first row in descending order is
    // then the closest.
    for (const RelationshipStateData* row : byScore)
        if (topScore(row) < myScore)
            return row;
    return nullptr;
}

bool RelationshipStateModel::ValidateAfterSync()
{
    // Runs after the reload in OnSharedStateSync, so listeners of the signal find the new friends.
    // The base result is not used.
    SharedStateModel::ValidateAfterSync();
    Engine::Debug::Log("Received new relationship data");
    if (relationshipsUpdateSignal)
        relationshipsUpdateSignal->Dispatch();
    return true;
}

std::string RelationshipScoreStateData::ToLogString() const
{
    return "[RelationshipScoreStateData: id=" + id + ", scores=" + ICollectionExtensions::ArrayString(scores) + "]";
}

std::optional<std::vector<ScoreData>> RelationshipScoreStateModel::GetScores(std::string_view levelConfigId) const
{
    // A row with no scores gives an empty list, which differs from the nullopt of a level without
    // a row. Unlike a missing friend, a missing level is not logged.
    for (const RelationshipScoreStateData& row : _sharedStateItems)
        if (row.id == levelConfigId)
            return row.scores;
    return std::nullopt;
}

} // namespace Vostrel
