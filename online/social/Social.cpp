/*
 * Supplies the bodies of the stand-by providers, where a call writes one debug line and returns,
 * changing no stored value and raising no event. Code that waits for onAuthenticateEvent after
 * Authenticate therefore hears nothing and must not block on it. The realtime stand-by needs no
 * bodies here, only its registration.
 */
#include "online/social/SocialNetworkService.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/NumberFormat.h"

namespace Vostrel {
namespace {

// Constructing this object during static initialization is its whole effect, so it has to stay
// although nothing reads it.
const Engine::TypeRegistrar<NullRealtimeService, Engine::Component, IRealtimeMultiplayerService, IService>
    s_realtime("NullRealtimeService");

// The view may point into a temporary string, as in ReportProgress, which lives only until the
// call's statement ends.
void LogNetwork(std::string_view text) { CoreLogger::LogDebug(NullSocialNetworkProvider::Tag, text); }
void LogSocial(std::string_view text) { CoreLogger::LogDebug(NullSocialProvider::Tag, text); }

} // namespace

// ---- NullSocialNetworkProvider ----

void NullSocialNetworkProvider::Init() { LogNetwork("Init"); }
void NullSocialNetworkProvider::Login() { LogNetwork("Login"); }
// isLoggedIn and the user fields keep whatever callers stored, so UserId answers the same after a
// logout.
void NullSocialNetworkProvider::Logout() { LogNetwork("Logout"); }
void NullSocialNetworkProvider::GetFriendList() { LogNetwork("GetFriendList"); }
void NullSocialNetworkProvider::Publish() { LogNetwork("Publish"); }
void NullSocialNetworkProvider::RequestPhoto(const std::string&, int, int) { LogNetwork("RequestPhoto"); }
void NullSocialNetworkProvider::GetPermissions() { LogNetwork("GetPermissions"); }
void NullSocialNetworkProvider::InviteFriends() { LogNetwork("InviteFriends"); }

// The message, title, data and recipients are dropped and do not reach the log.
void NullSocialNetworkProvider::FacebookNotificationRequest(const std::string&, const std::string&,
                                                            const std::vector<GenericPropertyData>&,
                                                            const std::vector<std::string>&)
{
    LogNetwork("RecommendToFriends");
}

// ---- NullSocialProvider ----

void NullSocialProvider::Init() { LogSocial("init called"); }
void NullSocialProvider::Authenticate() { LogSocial("authenticate user called"); }
void NullSocialProvider::SignOut() { LogSocial("sign out"); }
void NullSocialProvider::ResetAllAchievements() { LogSocial("resetting achievements"); }
void NullSocialProvider::ShowLeaderboard() { LogSocial("Leaderboard showing"); }
void NullSocialProvider::ShowAchievements() { LogSocial("Achievements showing"); }

void NullSocialProvider::ReportProgress(const std::string& achievementId, double progress)
{
    LogSocial("reporting achievement " + achievementId + ": " + NumberFormat::ToText(progress));
}

void NullSocialProvider::SetPlayerScore(const std::string& leaderboardId, int64_t score)
{
    // An id of "weekly" with a score of 1200 logs "reporting for leaderboard weekly: 1200".
    LogSocial("reporting for leaderboard " + leaderboardId + ": " + std::to_string(score));
}

} // namespace Vostrel
