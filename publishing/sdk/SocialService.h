#pragma once

// The platform's game services over the plug-in layer's QvPSocial: sign-in, achievements and
// leaderboards as the SDK offers them. Configuration binds it by name ("SocialService") in a build
// that ships the SDK. The sign-in's answer reaches the authentication subscribers in the order
// they subscribed.

#include "online/social/SocialNetworkService.h"

#include <memory>
#include <string>

namespace Vostrel {

class SocialService : public ISocialService {
public:
    Event<bool>& onAuthenticateEvent() override { return m_authenticated; }
    Event<>& onSignOutEvent() override { return m_signedOut; }
    // An unforced sign-in through the SDK.
    void Init() override;
    void Authenticate() override { Init(); }
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard() override;
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievements() override;
    bool IsAuthenticated() const override;
    // The SDK has no social id: logs an error and answers "".
    std::string SocialId() const override;

private:
    void OnSignIn(bool success);

    Event<bool> m_authenticated;
    Event<> m_signedOut;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Vostrel
