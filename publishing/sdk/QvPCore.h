#pragma once

// The plug-in layer's core: the game-side face of the publisher's native SDK. Each SDK service has
// a static wrapper (QvPCore, QvPInterstitials, QvPRewardedAds, ...) that forwards calls to a
// platform implementation and raises the SDK's notifications as static events. On Android the
// implementation talks to the native SDK (platform/native/VoveSdk); without a device (inside the
// editor, or as a desktop player) the editor implementation answers with fixed values
// (QvPEditorImpl); elsewhere there is none, and calls are logged and answer false.
//
// The SDK sends its notifications as messages by method name to the delegate components of the
// persistent object "QvPluginsGameObject", which QvPCore::Setup fills. The core delegate takes the
// due messages once a frame and hands each to every delegate of the object. Main thread only.

#include "engine/scene/Component.h"
#include "framework/core/Event.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vostrel::QvPlugins {

// One wrapper's platform implementation, made on first use.
class QvPNativeImpl {
public:
    // `getter` names the SDK service ("" for the service manager itself); `missingText` is logged
    // after the class name when the SDK hands out no service object.
    QvPNativeImpl(std::string className, std::string getter,
                  std::string missingText = "failed to get native instance.");

    // True when calls reach the native SDK.
    bool HasNative();
    // True without a device (inside the editor or as a desktop player), where the editor
    // implementation answers with fixed values.
    bool IsEditor();
    // True when calls reach an implementation, native or editor.
    bool Available();
    // Calls the method on the implementation; false without one.
    bool Invoke(const std::string& method, std::vector<std::string> args = {});
    void Reset() { m_made = false; }

private:
    enum class Kind { None, Native, NativeMissing, Editor };
    Kind Made();

    std::string m_className;
    std::string m_getter;
    std::string m_missingText;
    bool m_made = false;
    Kind m_kind = Kind::None;
};

// Static methods of the plug-in classes that are looked up by name ("class", "method").
class QvPStaticMethods {
public:
    using Method = std::function<void(Engine::SceneObject*)>;
    static void Add(const std::string& className, const std::string& method, Method fn);
    static void Remove(const std::string& className, const std::string& method);
    static bool HasClass(const std::string& className);
    // Null when the class or the method is missing.
    static const Method* Find(const std::string& className, const std::string& method);

    // Static methods that answer a flag, looked up the same way.
    using Query = std::function<bool()>;
    static void AddQuery(const std::string& className, const std::string& method, Query fn);
    // Null when the class or the method is missing.
    static const Query* FindQuery(const std::string& className, const std::string& method);
};

// Base of the delegate components of the plug-ins object: each hears every SDK message.
class QvPDelegate : public Engine::Component {
public:
    virtual void OnSdkMessage(const std::string& method, const std::string& json) = 0;
};

// The music-pause flags of the SDK's content kinds: any flag set mutes the game.
class QvPSoundMgr {
public:
    enum class Caller { INTERSTITIAL, REWARDED_ADS, BANNERS, OPEN_ADS, REWARDED_INTER };
    // Setting a flag raises QvPCore::PauseGameMusicEvent(true) at once; clearing one raises it with
    // false only when no flag is set any more.
    static void PauseGameMusic(Caller caller, bool pause);
    static void Reset();
};

class QvPCore {
public:
    static constexpr const char* PluginsObjectName = "QvPluginsGameObject";
    // The delegate classes Setup adds when the build has them, in this order.
    static const std::vector<std::string>& DelegateClassNames();

    // Adds the delegates, sets the SDK up and starts the optional services; once per process.
    static void Setup();
    static bool IsSetupDone();
    // Whether the back key was consumed: first by the rate-us wrapper's "HandleAndroidBackPressed"
    // (looked up by name), else by the SDK (closing its own popup).
    static bool OnBackPressed();

    // The SDK asks the game to mute (true) or unmute (false) its music.
    static inline Event<bool> PauseGameMusicEvent;
    static inline Event<> OnNewQvPSessionEvent;
    // Whether to request the advertising identifier; raised with false by Setup.
    static inline Event<bool> RequestAdvertisingIdEvent;

    // The persistent plug-ins object, made on first use.
    static Engine::SceneObject* PluginsObject();
    // Hands the SDK's due messages to the plug-ins object's delegates (the core delegate does this
    // once a frame).
    static void DeliverMessages();

    // Forgets setup, implementations, stored callbacks and subscribers, as a new process would.
    static void Reset();
    // Every wrapper's reset, called by Reset.
    static void AddResetHook(std::function<void()> hook);
};

// The core's own delegate: pumps the SDK's messages and answers the session and popup messages.
class QvPCoreDelegate : public QvPDelegate {
public:
    void Update() override;
    void OnSdkMessage(const std::string& method, const std::string& json) override;
};

} // namespace Vostrel::QvPlugins
