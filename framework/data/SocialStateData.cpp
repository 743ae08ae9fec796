/*
 * Turns the profile into a log line and maps between social networks, their names and the matching
 * id fields. An unknown name becomes NoNetwork, for which GetNetworkUserId gives an empty id, so
 * the two can be chained without a check.
 */
#include "framework/data/SocialStateData.h"

namespace Vostrel {

// The properties list is not part of the line.
std::string SocialStateData::ToLogString() const
{
    return "SocialStateData: PlayerId:" + playerId + ", PlayerName:" + playerName + ", FacebookId:" + facebookId +
           ", FacebookName:" + facebookName + ", GameCenterId:" + gameCenterId + ", GooglePlayId:" + googlePlayId +
           // The address itself stays out of log files.
           ", Email:" + (email.empty() ? "none" : "set") + ", ProfileImage:" + profileImage.ToString();
}

std::string SocialStateData::GetNetworkUserId(::SocialNetwork network) const
{
    switch (network) {
    case ::SocialNetwork::Facebook:
        return facebookId;
    case ::SocialNetwork::GameCenter:
        return gameCenterId;
    case ::SocialNetwork::PlayServices:
        return googlePlayId;
    default:
        return {};
    }
}

::SocialNetwork SocialStateData::GetNetworkFromString(std::string_view network)
{
    // The comparison is exact and case-sensitive: "facebook" gives NoNetwork.
    if (network == "Facebook")
        return ::SocialNetwork::Facebook;
    if (network == "GameCenter")
        return ::SocialNetwork::GameCenter;
    if (network == "PlayServices")
        return ::SocialNetwork::PlayServices;
    return ::SocialNetwork::NoNetwork;
}

} // namespace Vostrel
