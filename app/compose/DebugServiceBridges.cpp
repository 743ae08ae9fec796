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

void EnergySystemBridge::ConsumeEnergy(int amount) { Asked("consume energy " + std::to_string(amount)); }

void EnergySystemBridge::ChargeEnergy(int amount, bool allowOvercharge)
{
    Asked("charge energy " + std::to_string(amount) + (allowOvercharge ? " with overcharge" : ""));
}

Platform::Promise<std::string> EventSystemBridge::RegisterToEvent(const std::string& eventId)
{
    return Refused<std::string>("register to event " + eventId);
}

Platform::Promise<DebugLeaderboard> EventSystemBridge::GetTopLeaderboard(const std::string& eventId)
{
    return Refused<DebugLeaderboard>("top leaderboard of event " + eventId);
}

Platform::Promise<DebugLeaderboard> EventSystemBridge::GetRankAndNeighbours(const std::string& eventId)
{
    return Refused<DebugLeaderboard>("rank and neighbours in event " + eventId);
}

void EventSystemBridge::UpdateEventScore(const std::string& eventId, int score)
{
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
