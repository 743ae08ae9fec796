#pragma once

// The player's server id, as the server login stored it in the setting "playerId".

#include <cstdint>
#include <string>

namespace Vostrel {

class PlayerInfoService {
public:
    static constexpr const char* _keyPlayerId = "playerId";

    // "0" until the login stored an id.
    std::string PlayerId() const;
    // The id read as a decimal integer; 0 when it is none.
    int64_t NumericalPlayerId() const;
};

} // namespace Vostrel
