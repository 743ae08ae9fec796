#pragma once

// The country names of the game's built-in ISO 3166 table, for the regional service.

#include "game/shell/ISO3166.h"
#include "online/social/RegionalService.h"

namespace Vostrel {

class IsoCountryTable : public ICountryTable {
public:
    std::optional<std::string> NameOf(const std::string& alpha2) const override
    {
        const Game::ISO3166Country* country = Game::ISO3166::FromAlpha2(alpha2);
        return country ? std::optional<std::string>(country->Name()) : std::nullopt;
    }
};

} // namespace Vostrel
