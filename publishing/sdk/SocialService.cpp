/*
 * Passes sign-in, achievement and leaderboard calls on to QvPSocial and turns its two asynchronous
 * answers into events. Init and SignOut each hand over a callback that fires the matching event,
 * provided the service still exists when the answer arrives. The other calls go straight through
 * and keep no state here.
 */
#include "publishing/sdk/SocialService.h"

#include "engine/core/Debug.h"
#include "publishing/sdk/QvPServices.h"

#include <memory>

namespace Vostrel {

using QvPlugins::QvPSocial;

void SocialService::Init()
{
    // The answer may come after this service is gone (a context torn down): it then goes nowhere.
    std::weak_ptr<bool> alive = m_alive;
    QvPSocial::SignIn(false, [this, alive](bool success) {
        if (!alive.expired())
            OnSignIn(success);
    });
}

void SocialService::OnSignIn(bool success)
{
    // Logged before the event fires, so this line precedes whatever the subscribers write.
    Engine::Debug::Log(std::string("SocialService:: Init:: SignIn:: success = ") + (success ? "True" : "False"));
    m_authenticated.Fire(success);
}

void SocialService::SignOut()
{
    // Same guard as in Init: the weak pointer expires with the service's own m_alive, and the
    // callback tests it before touching the captured this.
    std::weak_ptr<bool> alive = m_alive;
    QvPSocial::SignOut([this, alive] {
        if (!alive.expired())
            m_signedOut.Fire();
    });
}

void SocialService::ReportProgress(const std::string& achievementId, double progress)
{
    QvPSocial::ReportProgress(achievementId, progress);
}

void SocialService::ResetAllAchievements() { QvPSocial::ResetAllAchievements(); }

void SocialService::SetPlayerScore(const std::string& leaderboardId, int64_t score)
{
    Engine::Debug::Log("SocialService::SetPlayerScore: leaderboardId = " + leaderboardId +
                       ", score = " + std::to_string(score));
    // The plug-in takes the score first and the leaderboard second, the reverse of this method's
    // parameters.
    QvPSocial::SetPlayerScore(score, leaderboardId);
}

void SocialService::ShowLeaderboard() { QvPSocial::ShowLeaderboard({}); }

void SocialService::ShowLeaderboard(const std::string& leaderboardId) { QvPSocial::ShowLeaderboard(leaderboardId); }

void SocialService::ShowAchievements() { QvPSocial::ShowAchievements(); }

bool SocialService::IsAuthenticated() const { return QvPSocial::IsSignedIn(); }

std::string SocialService::SocialId() const
{
    Engine::Debug::LogError("SocialService::SocialId: QvP doesn't support socialId");
    return {};
}

} // namespace Vostrel
