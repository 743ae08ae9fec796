#pragma once

// The social network link (sign-in, the player's network id) and the platform's game services.
// The interface of the link is the one the models use (framework/data/ModelServices.h). The start
// chain binds the null providers when configuration binds none.

#include "framework/data/ModelServices.h"

#include <string>
#include <vector>

namespace Vostrel {

class NullSocialNetworkProvider : public Data::ISocialNetworkService {
public:
    static constexpr const char* Tag = "NullSocialNetworkProvider";

    void Init() override {}
    std::string UserId() const override { return {}; }
    // Sends nothing; says so at debug level.
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::vector<GenericPropertyData>& data,
                                     const std::vector<std::string>& recipients) override;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;
};

class NullSocialProvider : public ISocialService {};

} // namespace Vostrel
