#pragma once

// The social network link (sign-in, the player's network id) and the platform's game services
// (sign-in, leaderboards, achievements), with the stand-by providers the start chain binds when
// configuration binds none. The models know the link by its small interface
// (framework/data/ModelServices.h); the whole link is ISocialNetworkService below.
//
// The stand-by providers only log, at debug level with their class name as tag, and answer the
// defaults a player without a network or game services has.

#include "framework/core/Event.h"
#include "framework/data/ModelServices.h"
#include "framework/kernel/KernelServices.h"
#include "framework/kernel/Module.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vostrel {

// The social network (Facebook). Absent values read as the empty text.
class ISocialNetworkService : public Data::ISocialNetworkService {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string UserToken() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string Email() const = 0;
    virtual std::string PhotoUrl() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void GetFriendList() = 0;
    virtual void Publish() = 0;
    virtual void RequestPhoto(const std::string& id, int width, int height) = 0;
    virtual void GetPermissions() = 0;
    virtual void InviteFriends() = 0;
};

class NullSocialNetworkProvider : public ISocialNetworkService {
public:
    static constexpr const char* Tag = "NullSocialNetworkProvider";

    void Init() override;
    std::string UserId() const override { return userId; }
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::vector<GenericPropertyData>& data,
                                     const std::vector<std::string>& recipients) override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsLoggedIn() const override { return isLoggedIn; }
    std::string AppId() const override { return appId; }
    std::string UserToken() const override { return userToken; }
    std::string UserName() const override { return userName; }
    std::string Email() const override { return email; }
    std::string PhotoUrl() const override { return photoUrl; }
    void Login() override;
    void Logout() override;
    void GetFriendList() override;
    void Publish() override;
    void RequestPhoto(const std::string& id, int width, int height) override;
    void GetPermissions() override;
    void InviteFriends() override;

    // Plain stored values that callers may set.
    bool isInitialized = false;
    bool isLoggedIn = false;
    std::string userId;
    std::string appId;
    std::string userToken;
    std::string userName;
    std::string email;
    std::string photoUrl;
};

// The platform's game services (Google Play Games services on Android, Game Center elsewhere).
class ISocialService {
public:
    virtual ~ISocialService() = default;
    // Raised with the success of a sign-in.
    virtual Event<bool>& onAuthenticateEvent() = 0;
    virtual Event<>& onSignOutEvent() = 0;
    virtual void SignOut() = 0;
    virtual void Init() = 0;
    virtual void Authenticate() = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void SetPlayerScore(const std::string& leaderboardId, int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string SocialId() const = 0;
};

// Keeps its subscribers and never calls them: nobody signs in.
class NullSocialProvider : public ISocialService {
public:
    static constexpr const char* Tag = "NullSocialProvider";

    Event<bool>& onAuthenticateEvent() override { return m_authenticated; }
    Event<>& onSignOutEvent() override { return m_signedOut; }
    void SignOut() override;
    void Init() override;
    void Authenticate() override;
    void ReportProgress(const std::string& achievementId, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override { return false; }
    std::string SocialId() const override { return {}; }

private:
    Event<bool> m_authenticated;
    Event<> m_signedOut;
};

// The realtime multiplayer service's stand-by, a service on the application object: no match
// ever starts, and the lone player counts as the match's master.
class NullRealtimeService : public TarnService, public IRealtimeMultiplayerService {
public:
    void Init() override {}
    void ShowMatchmakerWithMinMaxPlayers(int, int) override {}
    void StartQuickMatch(int, int) override {}
    std::string SendRawMessageToAllPeers(const std::vector<uint8_t>&, bool) override { return {}; }
    void DisconnectFromMatch() override {}
    bool IsMaster() const override { return true; }
};

} // namespace Vostrel
