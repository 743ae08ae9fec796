/*
 * Plays the SDK's side of a conversation: Invoke logs a call and answers it from the script, and a
 * show that starts puts its messages into a queue. TakeDue empties that queue frame by frame, and
 * messages reach the caller only through it. Send stamps due frames from the engine's frame
 * counter, so TakeDue has to be given frames on the same count.
 */
#include "platform/native/VoveSdk.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace Platform::Native {
namespace {

struct State {
    std::set<std::string> missingServices;
    bool mainActivity = true;
    std::set<std::string> ready;
    // A service with no entry starts its show, provided it is ready.
    std::map<std::string, bool> showStarts;
    bool watched = true;
    std::map<std::string, bool> answers;
    std::vector<VoveSdk::Call> calls;
    std::vector<VoveSdk::Message> queue;
};

State& S()
{
    static State state;
    return state;
}

std::string Flag(bool value) { return value ? "true" : "false"; }

// Queues a message that becomes due the frame after the message before it was delivered.
void SendAfterPrevious(std::string method, std::string json)
{
    VoveSdk::Send(std::move(method), std::move(json));
    // Marks the entry Send has just appended. "Previous" means the neighbour in the queue, so this
    // must directly follow the Send it depends on.
    S().queue.back().followsPrevious = true;
}

// The messages a started show sends: shown at once, closed a frame later.
void SendShowMessages(const std::string& getter, const std::string& location)
{
    const std::string where = "\"location\":\"" + location + "\"";
    if (getter == "getInterstitials") {
        VoveSdk::Send("OnInterstitialShown", "{" + where + "}");
        SendAfterPrevious("OnInterstitialClosed", "{" + where + "}");
    } else if (getter == "getRewardedAds") {
        VoveSdk::Send("OnRewardedAdsShown", "{" + where + "}");
        // The watched flag is read when the show starts; a later SetWatched does not alter a
        // closed message already queued.
        SendAfterPrevious("OnRewardedAdsClosed", "{" + where + ",\"watched\":" + Flag(S().watched) + "}");
    } else if (getter == "getCrossPromotion") {
        VoveSdk::Send("OnCrossPromotionShown", "{" + where + "}");
        SendAfterPrevious("OnCrossPromotionClosed", "{" + where + "}");
    } else if (getter == "getPromotion") {
        VoveSdk::Send("OnPromotionShown", "{" + where + "}");
        SendAfterPrevious("OnPromotionClosed", "{" + where + "}");
    }
}

} // namespace

void VoveSdk::SetServiceAvailable(const std::string& getter, bool available)
{
    if (available)
        S().missingServices.erase(getter);
    else
        S().missingServices.insert(getter);
}

bool VoveSdk::HasService(const std::string& getter) { return !S().missingServices.contains(getter); }

void VoveSdk::SetMainActivityAvailable(bool available) { S().mainActivity = available; }

bool VoveSdk::HasMainActivity() { return S().mainActivity; }

void VoveSdk::SetReady(const std::string& getter, bool ready)
{
    if (ready)
        S().ready.insert(getter);
    else
        S().ready.erase(getter);
}

void VoveSdk::SetShowStarts(const std::string& getter, bool starts) { S().showStarts[getter] = starts; }

void VoveSdk::SetWatched(bool watched) { S().watched = watched; }

void VoveSdk::SetAnswer(const std::string& getter, const std::string& method, bool answer)
{
    // Getter and method form one key, such as "getPromotion.isReady". Invoke handles the ready and
    // show methods before it looks here, so entries for those have no effect.
    S().answers[getter + "." + method] = answer;
}

bool VoveSdk::Invoke(const std::string& getter, const std::string& method, std::vector<std::string> args)
{
    State& s = S();
    // Logged before answering, so refused shows count too. `args` is copied because the show
    // branch still reads the location from it.
    s.calls.push_back({getter, method, args});
    if (method == "isReady" || method == "isStandReady")
        return s.ready.contains(getter);
    if (method == "show" || method == "showStand") {
        auto scripted = s.showStarts.find(getter);
        // Readiness is required even when the show is scripted to start, and starting does not use
        // it up: the service stays ready until SetReady changes it.
        const bool starts = s.ready.contains(getter) && (scripted == s.showStarts.end() || scripted->second);
        if (starts)
            SendShowMessages(getter, args.empty() ? std::string() : args.front());
        return starts;
    }
    auto answer = s.answers.find(getter + "." + method);
    return answer != s.answers.end() && answer->second;
}

const std::vector<VoveSdk::Call>& VoveSdk::Calls() { return S().calls; }

std::vector<VoveSdk::Call> VoveSdk::CallsOf(const std::string& getter, const std::string& method)
{
    std::vector<Call> out;
    for (const Call& call : S().calls)
        if (call.service == getter && call.method == method)
            out.push_back(call);
    return out;
}

void VoveSdk::Send(std::string method, std::string json, int framesLater)
{
    // A negative delay counts as 0. At frame 100, a delay of 2 gives due frame 102 and -3 gives
    // 100.
    S().queue.push_back({std::move(method), std::move(json), Engine::Time::FrameCount() + std::max(framesLater, 0)});
}

std::vector<VoveSdk::Message> VoveSdk::TakeDue(int64_t frame)
{
    std::vector<Message> due;
    std::vector<Message> later;
    bool previousDelivered = false;
    for (Message& message : S().queue) {
        // The message ahead leaves the queue in this pass, so its follower must become an ordinary
        // timed message now. With a shown and closed pair queued at frame 10, TakeDue(10) returns
        // the shown one and sets the closed one to 11.
        if (message.followsPrevious && previousDelivered) {
            message.followsPrevious = false;
            message.dueFrame = frame + 1;
        }
        // A follower whose predecessor is still waiting stays queued, whatever its own due frame
        // says.
        previousDelivered = !message.followsPrevious && message.dueFrame <= frame;
        (previousDelivered ? due : later).push_back(std::move(message));
    }
    // The queue is replaced before the caller handles anything, so messages sent during handling
    // wait for a later TakeDue.
    S().queue = std::move(later);
    return due;
}

size_t VoveSdk::PendingCount() { return S().queue.size(); }

// Undelivered messages are dropped too, so a show in progress never sends its closed message.
void VoveSdk::Reset() { S() = State{}; }

} // namespace Platform::Native
