#include "online/sync/ConnectionHandler.h"

#include "framework/data/EventStateModel.h"
#include "framework/data/SocialStateModel.h"

namespace Vostrel::Server {

ConnectionHandler::ConnectionHandler() = default;
ConnectionHandler::~ConnectionHandler() = default;

void ConnectionHandler::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(gameDB)(socialStateModel)(eventStateModel);
}

void ConnectionHandler::Init() { Init(gameDB, nullptr); }

void ConnectionHandler::Init(std::shared_ptr<Data::IGameDB> db, ICoroutineFactory* coroutineFactory)
{
    Init(std::move(db), coroutineFactory, ConnectionSettings{});
}

void ConnectionHandler::Init(std::shared_ptr<Data::IGameDB> db, ICoroutineFactory* coroutineFactory,
                             ConnectionSettings settings)
{
    _gameDB = std::move(db);
    _coroutineFactory = coroutineFactory;
    _url = settings.server;
}

Engine::Routine ConnectionHandler::SendRequest(RequestType, Callback callback, std::string, SocialConnectData,
                                               std::string)
{
    if (callback)
        callback(RequestResult::CantReachServer, {});
    co_return;
}

Engine::Routine ConnectionHandler::SendAnalyticsReport(MirlAnalyticsEventType, std::string, std::string) { co_return; }

std::string ConnectionHandler::BuildAddress(RequestType, const std::string&, const SocialConnectData&,
                                            const std::string&) const
{
    return _url;
}

void ConnectionHandler::SetHeaders(size_t) {}
void ConnectionHandler::LogRequest(const std::string&, const std::optional<std::string>&) const {}
Engine::Routine ConnectionHandler::PerformRequest(std::string, std::optional<std::string>, std::string) { co_return; }
Engine::Routine ConnectionHandler::CheckInternetConnection() { co_return; }
Engine::Routine ConnectionHandler::Attempt(RequestType, std::string, SocialConnectData, std::string) { co_return; }

} // namespace Vostrel::Server
