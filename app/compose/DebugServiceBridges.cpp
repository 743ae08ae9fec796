#include "app/compose/DebugServiceBridges.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Vostrel {

void NetworkCheckBridge::SetFakeNoConnection(bool fake)
{
    if (!Engine::Application::IsDebugBuild()) {
        Engine::Debug::LogError("Faking no connection is only allowed in development builds");
        return;
    }
    Engine::Debug::Log(std::string("SetFakeNoConnection : ") + (fake ? "True" : "False"));
    m_fake = fake;
}

void UrlOpenerBridge::Open(const std::string& url) { Engine::Debug::Log("Open URL " + url); }

namespace {

void Asked(const std::string& what) { Engine::Debug::Log("Debug services - " + what); }

template <class T> Platform::Promise<T> Refused(const std::string& what)
{
    Asked(what);
    return Platform::Promise<T>::Rejected(Platform::PromiseError("the game server is not connected"));
}

void Answer(const std::string& what, const std::function<void(bool)>& done)
{
    Asked(what);
    if (done)
        done(false);
}

} // namespace

void EnergySystemBridge::ConsumeEnergy(int amount)
{
    if (energySystemService)
        energySystemService->ConsumeEnergy(amount);
    else
        Asked("consume energy " + std::to_string(amount) + ": no energy system");
}

void EnergySystemBridge::ChargeEnergy(int amount, bool allowOvercharge)
{
    if (energySystemService)
        energySystemService->ChargeEnergy(amount, allowOvercharge);
    else
        Asked("charge energy " + std::to_string(amount) + ": no energy system");
}

namespace {

std::vector<DebugEvent> DebugEvents(const std::vector<std::string>& ids)
{
    std::vector<DebugEvent> events;
    for (const std::string& id : ids)
        events.push_back({id});
    return events;
}

DebugLeaderboard ToDebug(const EventLeaderboardData& data)
{
    DebugLeaderboard board;
    board.rank = data.rank;
    if (data.leaderboardData)
        for (const LeaderboardPlayerData& entry : *data.leaderboardData)
            board.leaderboardData.push_back(entry.ToString());
    return board;
}

} // namespace

std::vector<DebugEvent> EventSystemBridge::GetAvailableEvents()
{
    std::vector<std::string> ids;
    if (eventSystemService)
        for (const EventConfigData& event : eventSystemService->GetAvailableEvents())
            ids.push_back(event.id);
    return DebugEvents(ids);
}

std::vector<DebugEvent> EventSystemBridge::GetCurrentEvents()
{
    std::vector<std::string> ids;
    if (eventSystemService)
        for (const EventStateData& row : eventSystemService->GetCurrentEvents())
            ids.push_back(row.id);
    return DebugEvents(ids);
}

Platform::Promise<std::string> EventSystemBridge::RegisterToEvent(const std::string& eventId)
{
    if (!eventSystemService)
        return Refused<std::string>("register to event " + eventId);
    return eventSystemService->RegisterToEvent(eventId).Then(
        [](const EventStateData& row) { return row.ToLogString(); });
}

Platform::Promise<DebugLeaderboard> EventSystemBridge::GetTopLeaderboard(const std::string& eventId)
{
    if (!eventSystemService)
        return Refused<DebugLeaderboard>("top leaderboard of event " + eventId);
    return eventSystemService->GetTopLeaderboard(eventId).Then(ToDebug);
}

Platform::Promise<DebugLeaderboard> EventSystemBridge::GetRankAndNeighbours(const std::string& eventId)
{
    if (!eventSystemService)
        return Refused<DebugLeaderboard>("rank and neighbours in event " + eventId);
    return eventSystemService->GetRankAndNeighbours(eventId).Then(ToDebug);
}

void EventSystemBridge::UpdateEventScore(const std::string& eventId, int score)
{
    if (eventSystemService)
        eventSystemService->UpdateEventScore(eventId, score);
    else
        Asked("score " + std::to_string(score) + " in event " + eventId);
}

void PublishingBridge::ShowRewardedAd(std::function<void(bool)> done) { Answer("show a rewarded ad", done); }
void PublishingBridge::ShowSessionStart(std::function<void(bool)> done) { Answer("show the session start", done); }
void PublishingBridge::ShowBanners() { Asked("show the banners"); }
void PublishingBridge::HideBanners() { Asked("hide the banners"); }
void PublishingBridge::RequestInterstitial(std::function<void(bool)> done) { Answer("show an interstitial", done); }
void PublishingBridge::RequestAppShelf() { Asked("open the more-apps shelf"); }
void PublishingBridge::RestartApp() { Asked("restart the application flow"); }

void GameServicesBridge::Init() { Asked("sign in to the game services"); }
void GameServicesBridge::ShowLeaderboard() { Asked("show the leaderboard"); }
void GameServicesBridge::ShowAchievements() { Asked("show the achievements"); }
void GameServicesBridge::ResetAllAchievements() { Asked("reset all achievements"); }

void BindDebugServices(Platform::Ioc::InjectionBinder& injection)
{
    injection.Bind<IDebugNetworkCheck>().To<NetworkCheckBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugUrlOpener>().To<UrlOpenerBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugEnergySystem>().To<EnergySystemBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugEventSystem>().To<EventSystemBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugPublishing>().To<PublishingBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugGameServices>().To<GameServicesBridge>().ToSingleton().CrossContext();
}

} // namespace Vostrel
