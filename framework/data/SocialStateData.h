#pragma once

// The player's own profile and social-network ids, stored in the state row "socialState". Match
// records carry a copy of it for each player.

#include "framework/data/GameDataTypes.h"
#include "framework/data/SharedRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct SocialStateData : Data::IStateData {
    std::string playerId;
    std::string playerName;
    std::string facebookId;
    std::string facebookName;
    std::string gameCenterId;
    std::string googlePlayId;
    std::string email;
    AssetData profileImage{"", AssetType::String, ""};
    std::vector<GenericPropertyData> properties;

    std::string GetStateName() const override { return "socialState"; }
    std::string ToLogString() const override;
    SocialStateData Clone() const { return *this; }

    // The id on Facebook, GameCenter or PlayServices; empty for any other network.
    std::string GetNetworkUserId(::SocialNetwork network) const;
    // "Facebook", "GameCenter" or "PlayServices"; any other text gives NoNetwork.
    static ::SocialNetwork GetNetworkFromString(std::string_view network);

    template <class V> void Fields(V& v)
    {
        v("playerId", playerId)("playerName", playerName)("facebookId", facebookId)("facebookName", facebookName)(
            "gameCenterId", gameCenterId)("googlePlayId", googlePlayId)("email", email)("profileImage", profileImage)(
            "properties", properties);
    }
};

} // namespace Vostrel
