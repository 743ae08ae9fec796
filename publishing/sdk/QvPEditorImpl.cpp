#include "publishing/sdk/QvPEditorImpl.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <set>

namespace Vostrel::QvPlugins {
namespace {

struct EditorState {
    std::vector<QvPEditorImpl::Message> queue;
};

EditorState& S()
{
    static EditorState state;
    return state;
}

// Queued for the first delivery; a closing message (`follows`) comes a frame after the one before
// it at the earliest, and not before `seconds` unscaled seconds from now.
void Send(std::string method, std::string json, bool follows = false, double seconds = 0)
{
    // With nothing before it, a closing message waits for the next frame.
    const bool waitsForPrevious = follows && !S().queue.empty();
    const int64_t frame = Engine::Time::FrameCount() + (follows && !waitsForPrevious ? 1 : 0);
    S().queue.push_back(
        {std::move(method), std::move(json), Engine::Time::UnscaledTimeAsDouble() + seconds, frame, waitsForPrevious});
}

std::string Joined(const std::vector<std::string>& args)
{
    std::string out;
    for (const std::string& arg : args)
        out += (out.empty() ? "" : ", ") + arg;
    return out;
}

} // namespace

bool QvPEditorImpl::Invoke(const std::string& className, const std::string& getter, const std::string& method,
                           const std::vector<std::string>& args)
{
    Engine::Debug::Log(className + "::EditorImpl:" + method + (args.empty() ? "" : " (" + Joined(args) + ")"));
    if (method == "isReady" || method == "isStandReady")
        return true;
    if (getter == "getInterstitials" && method == "show") {
        Send("OnInterstitialShown", "{}");
        Send("OnInterstitialClosed", "{}", true);
        return true;
    }
    if (getter == "getRewardedAds" && method == "show") {
        Send("OnRewardedAdsShown", "{}");
        Send("OnRewardedAdsClosed", R"({"watched":true})", true, RewardedVideoSeconds);
        return true;
    }
    if (getter == "getCrossPromotion" && method == "show") {
        Send("OnCrossPromotionShown", "{}");
        Send("OnCrossPromotionClosed", "{}", true);
        return true;
    }
    if (getter == "getPromotion" && method == "showStand") {
        Send("OnPromotionClosed", "{}", true);
        return true;
    }
    if (getter == "getPrivacySettings" && method == "showPrivacySettings") {
        Send("OnPrivacySettingsPopUpClosed", "{}", true);
        return true;
    }
    if (getter == "getRateUs")
        return method == "shouldShowRateUs" || method == "showRateUs";
    if (getter == "getSocial" && method == "signIn") {
        Send("OnSocialSignInFail", "{}", true);
        return true;
    }
    if (getter == "getSocial" && method == "signOut") {
        Send("OnSocialSignOut", "{}", true);
        return true;
    }
    // Queries answer no (no SDK popup takes the back key, nobody is signed in, the privacy button
    // and the SDK's age gate are not asked for); every other call is taken.
    static const std::set<std::string> noes = {"onBackPressed", "isSignedIn", "shouldShowPrivacySettings",
                                               "shouldShowAgeGate", "handleBackPressed"};
    return !noes.contains(method);
}

std::vector<QvPEditorImpl::Message> QvPEditorImpl::TakeDue()
{
    std::vector<Message> due;
    std::vector<Message> later;
    const double now = Engine::Time::UnscaledTimeAsDouble();
    const int64_t frame = Engine::Time::FrameCount();
    bool previousDelivered = false;
    for (Message& message : S().queue) {
        if (message.followsPrevious && previousDelivered) {
            message.followsPrevious = false;
            message.dueFrame = frame + 1;
        }
        previousDelivered = !message.followsPrevious && message.dueTime <= now && message.dueFrame <= frame;
        (previousDelivered ? due : later).push_back(std::move(message));
    }
    S().queue = std::move(later);
    return due;
}

size_t QvPEditorImpl::PendingCount() { return S().queue.size(); }

void QvPEditorImpl::Reset() { S() = EditorState{}; }

} // namespace Vostrel::QvPlugins
