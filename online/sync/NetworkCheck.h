#pragma once

// Whether the device is online. A polling loop sends a small GET to the ping address every five
// seconds and keeps the last answer: online when the probe brought at least one byte of body,
// whatever its status. The answer is false from start-up until a probe has answered, and the
// changed signal goes out only when the answer changes. Buttons that need the network ask it and
// show one of its "no connection" popups; the connection handler's own probe uses the same address.

#include "engine/routine/Routine.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace Vostrel {
class ICoroutineFactory;
class IRoutineRunner;
class GeneralParameterConfigModel;
} // namespace Vostrel

namespace Vostrel::Server {

// The new connection state, dispatched on a change only.
class NetworkConnectionChangedSignal : public Platform::Ioc::Signal<bool> {};

// Shows a message box with one "OK" button and no close button, overriding, not closed by a tap
// outside and not stacked. The root context binds the framework's dialog behind it.
class INoConnectionDialog {
public:
    virtual ~INoConnectionDialog() = default;
    virtual void Show(const std::string& title, const std::string& message) = 0;
};

class NetworkCheck {
public:
    static constexpr const char* Tag = "NetworkCheck";
    // The publisher's ping service; the host reaches nothing until a deployment names its own
    // through the general parameter "NetworkCheckUrl", so probes to it fail at once.
    static constexpr const char* BuiltInUrl = "https://ping.invalid/Vostrel-Test";
    static constexpr float CheckDelayTime = 5;

    NetworkCheck();
    ~NetworkCheck();
    NetworkCheck(const NetworkCheck&) = delete;
    NetworkCheck& operator=(const NetworkCheck&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in);
    void PostConstruct() { Init(); }
    // Adjusts the check address (the general parameter "NetworkCheckUrl" replaces it; otherwise
    // "?bundleId=" and the package identifier are added once) and starts the polling loop on the
    // application's routine factory.
    void Init();
    void Init(ICoroutineFactory* coroutineFactory);

    // The polling loop, for as long as this check lives.
    Engine::Routine TestCoro();
    // The last completed probe's answer; false while faking no connection in a development build.
    // The first call starts a polling loop of its own beside the one Init started.
    bool HasInternetConnection();
    // One probe of the check address itself; the callback gets whether it ended without error.
    void CheckInternetConnectionAsync(std::function<void(bool)> callback);
    Engine::Routine CheckInternet(std::function<void(bool)> callback);

    void ShowNoConnectionPopup();
    void ShowNoConnectionPopup(const std::string& title, const std::string& message);
    void ShowNoSocialServicePopup();

    // Development builds only; elsewhere logs an error and changes nothing.
    void SetFakeNoConnection(bool fakeNoConnection);
    bool IsFakingNoConnection() const { return _fakeNoNetworkConnection; }

    // The check address shared by every check and the connection handler's probe.
    static const std::string& NetworkCheckUrl();
    static void SetNetworkCheckUrl(std::string url);
    // The address of one polling probe: the check address with "p" and the number added as a
    // further query pair ("&p=" when the address already has a query, "?p=" otherwise).
    static std::string ProbeAddress(const std::string& checkUrl, int number);

    // Injected.
    std::shared_ptr<INoConnectionDialog> genericDialog;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<NetworkConnectionChangedSignal> networkConnectionChangedSignal;

private:
    struct LoopState;
    static Engine::Routine PollLoop(std::shared_ptr<LoopState> state);
    void StartLoop();

    std::shared_ptr<LoopState> _state;
    ICoroutineFactory* _coroutineFactory = nullptr;
    bool _isRunningNetworkCheck = false;
    bool _fakeNoNetworkConnection = false;
};

// One GET without headers. Online when it finished and brought at least one byte; `error` gets
// the transfer's error text. A placeholder address fails at once without a look-up.
Engine::Routine ProbeOnce(std::string url, std::shared_ptr<bool> online, std::shared_ptr<std::string> error);

} // namespace Vostrel::Server
