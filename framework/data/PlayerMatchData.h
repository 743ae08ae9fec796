#pragma once

// One player's part of a match: the profile, what was earned, scored and used, and the status.

#include "framework/data/SocialStateData.h"
#include "platform/json/JsonMapping.h"

#include <cstdint>
#include <vector>

namespace Vostrel {

struct PlayerMatchData {
    SocialStateData playerProfile;
    PlayerType playerType = PlayerType::Local;
    std::vector<GameElementData> currenciesEarned;
    int32_t xpGained = 0;
    int32_t score = 0;
    std::vector<GameElementData> progress;
    std::vector<ItemData> itemsInUse;
    MatchStatus matchStatus = MatchStatus::Lost;
    std::vector<GameElementData> properties;
    int32_t index = 0;
    // Free-form records of what happened in the match; not carried into copies.
    std::vector<Platform::Json::Value> actions;

    // Everything but the actions, whose list the copy starts empty.
    PlayerMatchData Clone() const
    {
        PlayerMatchData copy = *this;
        copy.actions.clear();
        return copy;
    }
    std::string ToString() const { return "PlayerMatchData"; }

    template <class V> void Fields(V& v)
    {
        v("playerProfile", playerProfile)("playerType", playerType)("currenciesEarned", currenciesEarned)(
            "xpGained", xpGained)("score", score)("progress", progress)("itemsInUse", itemsInUse)(
            "matchStatus", matchStatus)("properties", properties)("index", index)("actions", actions);
    }
};

} // namespace Vostrel
