#pragma once

// The plug-in layer's implementation for running without a device (inside the editor, or as a
// desktop player): every SDK call is logged as "<wrapper>::EditorImpl:<method>" and answered with a
// fixed value, and the shows send the messages a device's SDK would send to the plug-ins object:
// content is always ready; an interstitial, the session-start cross-promotion and the more-apps
// stand show and close a frame later; a rewarded video shows and is watched after
// RewardedVideoSeconds; the rate-us popup is suggested and shows; the privacy screen closes a frame
// later; game-services sign-in fails (there is no account to sign in to). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace Vostrel::QvPlugins {

class QvPEditorImpl {
public:
    // How long an editor rewarded video plays before it reports itself watched.
    static constexpr double RewardedVideoSeconds = 1.0;

    struct Message {
        std::string method;
        std::string json;
        double dueTime = 0;   // unscaled seconds
        int64_t dueFrame = 0; // and not before this frame
        // Waits for the message before it; due at the earliest the frame after that one's delivery.
        bool followsPrevious = false;
    };

    // Answers a call of `method` on the service of `getter` ("" for the service manager).
    static bool Invoke(const std::string& className, const std::string& getter, const std::string& method,
                       const std::vector<std::string>& args);
    // Removes and returns the messages due now, in send order.
    static std::vector<Message> TakeDue();
    static size_t PendingCount();
    static void Reset();
};

} // namespace Vostrel::QvPlugins
