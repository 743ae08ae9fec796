#pragma once

// The link to a social network (sign-in, the player's network id), and the game's social
// services over it. The start chain binds the null providers when configuration binds none.

#include <string>

namespace Vostrel {

class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;
    // Starts the link; called once the server connection has been tried.
    virtual void Init() = 0;
    // The player's user id on the linked network.
    virtual std::string UserId() const = 0;
};

class NullSocialNetworkProvider : public ISocialNetworkService {
public:
    void Init() override {}
    std::string UserId() const override { return {}; }
};

class ISocialService {
public:
    virtual ~ISocialService() = default;
};

class NullSocialProvider : public ISocialService {};

} // namespace Vostrel
