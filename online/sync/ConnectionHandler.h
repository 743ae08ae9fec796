#pragma once

// The client of the game server. A caller names a request by its kind, hands over its argument
// and a callback, and runs the returned routine: the handler builds the address, sets the
// headers, logs the request, performs the transfer, judges the response and repeats failed
// attempts (3, 0.5 seconds apart), then calls the callback once with the result and the response
// text. A request started while another runs on the same handler waits for it, so each caller
// gets its own outcome. The handler shows nothing: the caller decides what a failure means.

#include "engine/routine/Routine.h"
#include "framework/data/IGameDB.h"
#include "online/sync/ServerProtocol.h"
#include "platform/ioc/InjectionBinder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vostrel {
class ICoroutineFactory;
class SocialStateModel;
class EventStateModel;
} // namespace Vostrel

namespace Vostrel::Server {

class ConnectionHandler {
public:
    using Callback = std::function<void(RequestResult result, std::string response)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr int MaxRequestRetries = 3;
    static constexpr float RequestFailWaitTime = 0.5f;

    ConnectionHandler();
    virtual ~ConnectionHandler();
    ConnectionHandler(const ConnectionHandler&) = delete;
    ConnectionHandler& operator=(const ConnectionHandler&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in);
    // Run after injection: initialises with the injected database and the application's routine
    // factory.
    void PostConstruct() { Init(); }
    void Init();
    // Keeps both (the database may be null: the token header then stays empty), reads the
    // "connection" configuration and builds the header map. Calling it again rebuilds the map.
    void Init(std::shared_ptr<Data::IGameDB> db, ICoroutineFactory* coroutineFactory);
    // The same with the settings given instead of read.
    void Init(std::shared_ptr<Data::IGameDB> db, ICoroutineFactory* coroutineFactory, ConnectionSettings settings);

    // Performs the request with retries and calls back exactly once when it has run to its end.
    Engine::Routine SendRequest(RequestType type, Callback callback, std::string data = {},
                                SocialConnectData socialConnectData = {}, std::string uploadTableName = {});
    // One attempt at an analytics report; its response is judged and read by nobody.
    Engine::Routine SendAnalyticsReport(MirlAnalyticsEventType eventType, std::string data,
                                        std::string customEndPoint = {});

    // The address the last request was built for, the header map and the last outcome.
    const std::string& RequestUrl() const { return _requestUrl; }
    const Headers& RequestHeaders() const { return _headers; }
    RequestResult LastResult() const { return _requestResult; }
    const std::string& LastResponse() const { return _requestData; }
    bool InternetAvailable() const { return _internetAvailable; }
    const std::string& BaseUrl() const { return _url; }

    // The address of one request, built from the stored player id and sync values.
    std::string BuildAddress(RequestType type, const std::string& data = {}, const SocialConnectData& social = {},
                             const std::string& uploadTableName = {}) const;

    // Injected.
    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<EventStateModel> eventStateModel;

protected:
    // Shared steps, also for handlers built on this one.
    void SetHeaders(size_t bodyLength);
    void LogRequest(const std::string& requestName, const std::optional<std::string>& requestBody) const;
    // One transfer of the built address with the header map, judged; the outcome lands in
    // _requestResult and _requestData.
    Engine::Routine PerformRequest(std::string name, std::optional<std::string> body,
                                   std::optional<std::string> loggedBody);
    Engine::Routine CheckInternetConnection();

private:
    Engine::Routine Attempt(RequestType type, std::string data, SocialConnectData social, std::string table);

    std::shared_ptr<Data::IGameDB> _gameDB;
    ICoroutineFactory* _coroutineFactory = nullptr;
    std::string _url = ConnectionSettings::PlaceholderServer;
    std::string _requestUrl;
    Headers _headers;
    bool _internetAvailable = true;
    RequestResult _requestResult = RequestResult::Ok;
    std::string _requestData;
    // Set while a request runs; a request started meanwhile waits for it. Shared with the running
    // routine, which clears it even when it is abandoned.
    std::shared_ptr<bool> _busy = std::make_shared<bool>(false);
};

} // namespace Vostrel::Server
