/*
 * Keeps a stored connection answer up to date by probing an address over and over, and offers a
 * separate single probe that reports to a callback. Init settles the address before it starts the
 * loop. Each round yields a ProbeOnce routine, stores its finding and signals a change. The loop
 * works on a LoopState held by shared pointer and not on the object, so the destructor only raises
 * a flag that the loop reads between its steps. The address is one static string, so a change to
 * it reaches every instance.
 */
#include "online/sync/NetworkCheck.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/web/WebRequest.h"
#include "framework/core/TaskInterfaces.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/sync/ServerProtocol.h"

namespace Vostrel::Server {

namespace {

std::string& CheckUrl()
{
    static std::string url = NetworkCheck::BuiltInUrl;
    return url;
}

void LogTagged(const std::string& line) { Engine::Debug::Log(std::string(NetworkCheck::Tag) + ": " + line); }

} // namespace

// Loops started by one check share this state, so a change that one loop has stored is not
// dispatched again by another.
struct NetworkCheck::LoopState {
    bool isConnected = false;
    bool stopped = false;
    std::shared_ptr<NetworkConnectionChangedSignal> changed;
};

// The caller reads both results after the yielded routine has ended, so they travel through shared
// pointers, and the address is taken by value to live in the coroutine.
Engine::Routine ProbeOnce(std::string url, std::shared_ptr<bool> online, std::shared_ptr<std::string> error)
{
    *online = false;
    if (IsPlaceholderAddress(url)) {
        *error = "Cannot resolve host of " + url;
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    std::shared_ptr<Engine::AsyncOperation> sending = request->SendWebRequest();
    co_yield sending;
    *online = request->IsDone() && !request->Data().empty();
    *error = request->Error();
}

NetworkCheck::NetworkCheck() : _state(std::make_shared<LoopState>()) {}

NetworkCheck::~NetworkCheck() { _state->stopped = true; }

void NetworkCheck::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(genericDialog)(generalParameterConfigModel)(routineRunner)(networkConnectionChangedSignal);
}

const std::string& NetworkCheck::NetworkCheckUrl() { return CheckUrl(); }

void NetworkCheck::SetNetworkCheckUrl(std::string url) { CheckUrl() = std::move(url); }

std::string NetworkCheck::ProbeAddress(const std::string& checkUrl, int number)
{
    const char* separator = checkUrl.find('?') == std::string::npos ? "?p=" : "&p=";
    return checkUrl + separator + std::to_string(number);
}

void NetworkCheck::Init()
{
    std::string overrideUrl =
        generalParameterConfigModel ? generalParameterConfigModel->GetString("NetworkCheckUrl") : std::string();
    // An override is used exactly as configured, without the bundle identifier.
    if (!overrideUrl.empty()) {
        SetNetworkCheckUrl(overrideUrl);
        if (Engine::Application::IsDebugBuild())
            LogTagged("Overriding default network check url with url: " + overrideUrl);
    } else if (NetworkCheckUrl().find("?bundleId=") == std::string::npos) {
        SetNetworkCheckUrl(NetworkCheckUrl() + "?bundleId=" + Engine::Application::Identifier());
    }
    GameApplication* application = GameApplication::Instance();
    Init(application ? application->CoroutineFactory() : nullptr);
}

void NetworkCheck::Init(ICoroutineFactory* coroutineFactory)
{
    _coroutineFactory = coroutineFactory;
    StartLoop();
}

void NetworkCheck::StartLoop()
{
    // The signal is injected after construction, so it is handed to the state here, before the
    // loop can need it.
    _state->changed = networkConnectionChangedSignal;
    if (!_coroutineFactory) {
        Engine::Debug::LogWarning(std::string(Tag) + ": no routine factory; the network check does not poll");
        return;
    }
    _coroutineFactory->StartCoroutine([state = _state] { return PollLoop(state); });
}

Engine::Routine NetworkCheck::TestCoro()
{
    _state->changed = networkConnectionChangedSignal;
    return PollLoop(_state);
}

Engine::Routine NetworkCheck::PollLoop(std::shared_ptr<LoopState> state)
{
    auto online = std::make_shared<bool>(false);
    auto error = std::make_shared<std::string>();
    while (!state->stopped) {
        // The address is read again each round, so a new one takes effect with the next probe. The
        // random number makes a repeated address, which a cache could answer, unlikely.
        std::string address = ProbeAddress(NetworkCheckUrl(), Engine::Random::Range(1, 100000000));
        Engine::Routine probe = ProbeOnce(std::move(address), online, error);
        co_yield std::move(probe);
        // The check may have been destroyed while the probe was under way; without this second
        // test a late answer would still be dispatched.
        if (state->stopped)
            co_return;
        const bool changed = *online != state->isConnected;
        // Stored before the dispatch, so a listener that asks HasInternetConnection gets the new
        // answer. The state starts as false, so a first failed probe signals nothing.
        state->isConnected = *online;
        if (changed && state->changed)
            state->changed->Dispatch(*online);
        co_yield Engine::WaitForSeconds{CheckDelayTime};
    }
}

bool NetworkCheck::HasInternetConnection()
{
    if (!_isRunningNetworkCheck) {
        _isRunningNetworkCheck = true;
        if (_coroutineFactory)
            StartLoop();
    }
    // Faking hides the stored answer from callers only; the loop keeps probing and dispatching
    // real results.
    if (Engine::Application::IsDebugBuild() && _fakeNoNetworkConnection)
        return false;
    return _state->isConnected;
}

void NetworkCheck::CheckInternetConnectionAsync(std::function<void(bool)> callback)
{
    // Without a runner the callback is called at once, inside this call, so the caller still gets
    // an answer.
    if (!routineRunner) {
        Engine::Debug::LogError(std::string(Tag) + ": no routine runner for the connection check");
        if (callback)
            callback(false);
        return;
    }
    routineRunner->StartCoroutine(CheckInternet(std::move(callback)));
}

Engine::Routine NetworkCheck::CheckInternet(std::function<void(bool)> callback)
{
    auto online = std::make_shared<bool>(false);
    auto error = std::make_shared<std::string>();
    Engine::Routine probe = ProbeOnce(NetworkCheckUrl(), online, error);
    co_yield std::move(probe);
    // Judged by the error text alone: an empty body without an error counts as connected here, but
    // as offline in the polling loop.
    if (callback)
        callback(error->empty());
}

void NetworkCheck::ShowNoConnectionPopup() { ShowNoConnectionPopup("", "No internet Connection"); }

void NetworkCheck::ShowNoConnectionPopup(const std::string& title, const std::string& message)
{
    if (!genericDialog) {
        Engine::Debug::LogError(std::string(Tag) + ": no dialog for \"" + message + "\"");
        return;
    }
    genericDialog->Show(title, message);
}

void NetworkCheck::ShowNoSocialServicePopup()
{
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
        ShowNoConnectionPopup("Not Connected to Google Play", "Login to Google Play through device settings");
    else
        ShowNoConnectionPopup("Not connected to Game Center", "Login to Game Center through device settings");
}

void NetworkCheck::SetFakeNoConnection(bool fakeNoConnection)
{
    LogTagged(std::string("SetFakeNoConnection : ") + (fakeNoConnection ? "True" : "False"));
    if (!Engine::Application::IsDebugBuild()) {
        Engine::Debug::LogError(std::string(Tag) + ": Faking no connection is only allowed in development builds");
        return;
    }
    _fakeNoNetworkConnection = fakeNoConnection;
}

} // namespace Vostrel::Server
