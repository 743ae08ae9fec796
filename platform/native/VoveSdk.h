#pragma once

// A scriptable stand-in for the publisher's native SDK as the plug-in layer reaches it: the
// service manager's getters (a service may be scripted missing), the main activity, and methods
// called by name on a service. Every call is recorded. Answers are scripted per service and
// method ("isReady" answers whether the service's content is ready; "show" and "showStand" whether
// a show starts). A started show sends its shown message at once and its closed message a frame
// later, as the SDK's messages to the game's plug-ins object; tests may send any message
// themselves. Messages wait in a queue that the plug-in layer takes from once a frame. A static
// facade over one state; Reset restores the defaults. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Native {

class VoveSdk {
public:
    struct Call {
        std::string service; // the getter that gave the service ("getInterstitials"); "" for the manager
        std::string method;
        std::vector<std::string> args;
    };
    struct Message {
        std::string method; // the plug-ins object's method the SDK calls ("OnInterstitialClosed")
        std::string json;
        int64_t dueFrame = 0;
        // Waits for the message before it; due the frame after that one's delivery.
        bool followsPrevious = false;
    };

    // Whether the service manager hands out the service of that getter (default: yes).
    static void SetServiceAvailable(const std::string& getter, bool available);
    static bool HasService(const std::string& getter);
    // Whether the native main activity can be obtained (default: yes).
    static void SetMainActivityAvailable(bool available);
    static bool HasMainActivity();

    // Readiness of a service's content: the answer of "isReady" and "isStandReady" (default: no).
    static void SetReady(const std::string& getter, bool ready);
    // Whether "show" / "showStand" of the service starts a show (default: yes, when ready).
    static void SetShowStarts(const std::string& getter, bool starts);
    // The watched flag of the next rewarded video's closed message (default: true).
    static void SetWatched(bool watched);
    // The answer of any other method that answers a flag (default: false).
    static void SetAnswer(const std::string& getter, const std::string& method, bool answer);

    // Calls a method of a service by name; records it and answers as scripted.
    static bool Invoke(const std::string& getter, const std::string& method, std::vector<std::string> args = {});
    static const std::vector<Call>& Calls();
    // The recorded calls of one method of one service, in call order.
    static std::vector<Call> CallsOf(const std::string& getter, const std::string& method);

    // Queues a message of the SDK, delivered at the first delivery at or after `framesLater` frames.
    static void Send(std::string method, std::string json = "{}", int framesLater = 0);
    // Removes and returns the messages due by `frame`, in send order.
    static std::vector<Message> TakeDue(int64_t frame);
    static size_t PendingCount();

    static void Reset();
};

} // namespace Platform::Native
