#pragma once

// Publishing locations: the places in the game where the publisher's SDK may show an ad or a promotion.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class ILocationManager {
public:
    virtual ~ILocationManager() = default;
};

class NullLocations : public ILocationManager {};

} // namespace Vostrel::Publishing
