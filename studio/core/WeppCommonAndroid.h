#pragma once

// The studio's own Android plug-in: the device language and whether an app is installed. Off
// Android the answers are "en-US" and false. The plug-in object is looked up once, on first use;
// when it cannot be reached the failure is logged and the defaults stand in for the rest of the
// run. The share events can be listened to; nothing in the game raises them.

#include "framework/core/Event.h"

#include <string>

namespace Quorvane {

class WeppCommonAndroid {
public:
    static constexpr const char* PluginClass = "com.quorvane.weppcommonplugin.WeppCommonPlugin";
    static constexpr const char* DefaultLanguage = "en-US";

    static std::string GetCurrentLanguage();
    static bool IsAppInstalled(const std::string& pAppPackageName);

    static inline Vostrel::Event<> shareContentSucceeded;
    static inline Vostrel::Event<> shareContentCancelled;
    static inline Vostrel::Event<std::string> shareContentFailed;

    // Forgets the plug-in object, as a new process starts.
    static void Reset();

private:
    // Whether the plug-in answers on this platform; looks it up on first use.
    static bool HasPlugin();
};

} // namespace Quorvane
