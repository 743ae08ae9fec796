/*
 * Carries requests from the debug panel and its test suites to the game's live services. The
 * bridges built on BoundServices fetch their service inside the call, while the timed events'
 * bridge works from a pointer injected into it. A call then goes straight to the service, or is
 * dispatched as a signal for others to act on, and an answer comes back as a return value, a
 * promise or a callback. Local helpers turn event and leaderboard data into the panel's own types
 * and give the answer when no service is bound. BindDebugServices registers the bridges with the
 * root context.
 */
#include "app/compose/DebugServiceBridges.h"

#include "engine/core/Debug.h"
#include "online/liveops/EnergySystemService.h"
#include "online/social/SocialNetworkService.h"
#include "online/sync/NetworkCheck.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/PublishingSignals.h"
#include "publishing/sdk/RewardedAds.h"

#include <array>
#include <utility>

namespace Vostrel {

using namespace Publishing;

bool NetworkCheckBridge::FakeNoNetworkConnection() const
{
    // The shared pointer is held for the length of the call, so the check stays alive while it is
    // being asked.
    auto check = Bound<Server::NetworkCheck>();
    return check && check->IsFakingNoConnection();
}

void NetworkCheckBridge::SetFakeNoConnection(bool fake)
{
    if (auto check = Bound<Server::NetworkCheck>())
        check->SetFakeNoConnection(fake);
    else
        Engine::Debug::Log("Debug services - no network check to fake the connection with");
}

// False has two meanings here: no check is bound, or the bound check reports no connection. The
// caller cannot tell them apart from the result.
bool NetworkCheckBridge::HasInternetConnection()
{
    auto check = Bound<Server::NetworkCheck>();
    return check && check->HasInternetConnection();
}

void UrlOpenerBridge::Open(const std::string& url) { Platform::Native::AndroidBridge::OpenUrl(url); }

namespace {

void Asked(const std::string& what) { Engine::Debug::Log("Debug services - " + what); }

// T appears only in the return type, so callers must spell it out, as in
// Refused<DebugLeaderboard>(...). The promise comes back already rejected, so a caller that
// handles failure gets an answer at once.
template <class T> Platform::Promise<T> Refused(const std::string& what)
{
    Asked(what);
    return Platform::Promise<T>::Rejected(Platform::PromiseError("the game server is not connected"));
}

} // namespace

void EnergySystemBridge::ConsumeEnergy(int amount)
{
    // The amount is passed on as given; this bridge puts no range check on zero, negative or large
    // values.
    if (auto energy = Bound<EnergySystemService>())
        energy->ConsumeEnergy(amount);
    else
        Asked("consume energy " + std::to_string(amount) + ": no energy system");
}

void EnergySystemBridge::ChargeEnergy(int amount, bool allowOvercharge)
{
    if (auto energy = Bound<EnergySystemService>())
        energy->ChargeEnergy(amount, allowOvercharge);
    else
        Asked("charge energy " + std::to_string(amount) + ": no energy system");
}

namespace {

// Wraps each id in a DebugEvent, keeping order and duplicates: "a", "b" gives two events in that
// order. An empty list gives an empty result, which is also what the panel sees when there is no
// event service.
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
    // The rows are behind a pointer that may be null, so it is tested before the loop. With rank 4
    // and no rows, the board still carries rank 4 beside an empty list.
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
    // The panel shows text, so the state row is turned into its log string once the registration
    // succeeds.
    return eventSystemService->RegisterToEvent(eventId).Then(
        [](const EventStateData& row) { return row.ToLogString(); });
}

Platform::Promise<DebugLeaderboard> EventSystemBridge::GetTopLeaderboard(const std::string& eventId)
{
    if (!eventSystemService)
        return Refused<DebugLeaderboard>("top leaderboard of event " + eventId);
    // ToDebug is a free function, so the conversion holds no reference to this bridge while the
    // answer is pending.
    return eventSystemService->GetTopLeaderboard(eventId).Then(ToDebug);
}

Platform::Promise<DebugLeaderboard> EventSystemBridge::GetRankAndNeighbours(const std::string& eventId)
{
    if (!eventSystemService)
        return Refused<DebugLeaderboard>("rank and neighbours in event " + eventId);
    return eventSystemService->GetRankAndNeighbours(eventId).Then(ToDebug);
}

// Nothing is returned, so the panel is not told how the update ended. Without a service the score
// is written to the console and goes no further.
void EventSystemBridge::UpdateEventScore(const std::string& eventId, int score)
{
    if (eventSystemService)
        eventSystemService->UpdateEventScore(eventId, score);
    else
        Asked("score " + std::to_string(score) + " in event " + eventId);
}

namespace {

// The suites' names of the locations they check, beside the SDK's own names.
ApplicationLocation LocationNamed(const std::string& name)
{
    // The table is built on the first call and kept. It holds functions rather than locations, so
    // a location is fetched only for the name that matches.
    static const std::array<std::pair<const char*, ApplicationLocation (*)()>, 3> suiteNames = {{
        {"AppLoaded", &ApplicationLocation::AppLoaded},
        {"SceneTransitions", &ApplicationLocation::SceneTransitions},
        {"MoreApps", &ApplicationLocation::MoreApps},
    }};
    // The suites' names are tried before the SDK's, so they win if both lists hold the same name.
    // The comparison is exact: "moreapps" does not match "MoreApps".
    for (const auto& [suiteName, location] : suiteNames)
        if (name == suiteName)
            return location();
    for (const ApplicationLocation& location : ApplicationLocation::Events())
        if (location.Name() == name)
            return location;
    // An unknown name yields an empty location, which IsLocationReady tests for before it asks the
    // service.
    return {};
}

// Calls `done` once with false when the answer never comes because there is no service.
void Unanswered(const std::string& what, const std::function<void(bool)>& done)
{
    Engine::Debug::Log("Debug services - no service to " + what);
    // Calling an empty std::function throws std::bad_function_call, so callers may leave the
    // callback out. When present, it runs before this function returns.
    if (done)
        done(false);
}

} // namespace

bool PublishingBridge::IsLocationReady(const std::string& name)
{
    const ApplicationLocation location = LocationNamed(name);
    auto locations = Bound<ILocationManager>();
    return locations && !location.IsEmpty() && locations->IsReady(location);
}

bool PublishingBridge::IsRewardedAdReady()
{
    auto ads = Bound<IRewardedAds>();
    return ads && ads->IsAdReady();
}

void PublishingBridge::ShowRewardedAd(std::function<void(bool)> done)
{
    auto ads = Bound<IRewardedAds>();
    if (!ads)
        return Unanswered("show a rewarded ad", done);
    // Both handlers keep their own copy of the callback, because either may run after this method
    // has returned. A rejected promise is reported as false, the same as an ad that was not shown.
    ads->ShowAd()
        .Then([done](bool shown) {
            if (done)
                done(shown);
        })
        .Catch([done](const Platform::PromiseError&) {
            if (done)
                done(false);
        });
}

void PublishingBridge::ShowSessionStart(std::function<void(bool)> done)
{
    auto locations = Bound<ILocationManager>();
    if (!locations)
        return Unanswered("show the session start", done);
    // The session start is the SDK's AppLoaded location, the same one the suites call "AppLoaded".
    // Its result is reduced to the success flag.
    locations->Show(ApplicationLocation::AppLoaded())
        .Then([done](const LocationResult& result) {
            if (done)
                done(result.success);
        })
        .Catch([done](const Platform::PromiseError&) {
            if (done)
                done(false);
        });
}

bool PublishingBridge::BannersActive()
{
    auto banners = Bound<IBannerAds>();
    return banners && banners->IsActive();
}

void PublishingBridge::ShowBanners()
{
    if (auto banners = Bound<IBannerAds>())
        banners->Show();
    else
        Engine::Debug::Log("Debug services - no banner ads to show");
}

void PublishingBridge::HideBanners()
{
    if (auto banners = Bound<IBannerAds>())
        banners->Hide();
    else
        Engine::Debug::Log("Debug services - no banner ads to hide");
}

void PublishingBridge::RequestInterstitial(std::function<void(bool)> done)
{
    // The work is done through signals: the root context binds this request to
    // ShowInterstitialCommand, and the outcome returns on InterstitialDoneSignal.
    auto request = Bound<RequestInterstitialSignal>();
    if (!request)
        return Unanswered("request an interstitial", done);
    // Listen once to the interstitial's end first, so an answer given during the dispatch counts.
    if (auto finished = Bound<InterstitialDoneSignal>(); finished && done)
        finished->AddOnce([done](LocationResult result) { done(result.success); });
    // The request names no particular location; the empty one is sent in its place.
    request->Dispatch(ApplicationLocation());
}

void PublishingBridge::RequestAppShelf()
{
    // The root context answers this signal with ShowAppShelfCommand, so the bridge itself does not
    // touch the shelf.
    if (auto request = Bound<RequestAppShelfSignal>())
        request->Dispatch();
    else
        Engine::Debug::Log("Debug services - no more-apps shelf to open");
}

void PublishingBridge::RestartApp()
{
    if (auto restart = Bound<VoveRestartAppSignal>())
        restart->Dispatch();
    else
        Engine::Debug::Log("Debug services - no restart signal to dispatch");
}

void GameServicesBridge::Init()
{
    if (auto social = Bound<ISocialService>())
        social->Init();
    else
        Engine::Debug::Log("Debug services - no game services to sign in to");
}

void GameServicesBridge::ShowLeaderboard()
{
    if (auto social = Bound<ISocialService>())
        social->ShowLeaderboard();
    else
        Engine::Debug::Log("Debug services - no game services to show the leaderboard");
}

void GameServicesBridge::ShowAchievements()
{
    if (auto social = Bound<ISocialService>())
        social->ShowAchievements();
    else
        Engine::Debug::Log("Debug services - no game services to show the achievements");
}

void GameServicesBridge::ResetAllAchievements()
{
    if (auto social = Bound<ISocialService>())
        social->ResetAllAchievements();
    else
        Engine::Debug::Log("Debug services - no game services to reset the achievements of");
}

// The root context calls this from BindOwn, after it has bound the injector that the BoundServices
// bridges look through and the service injected into the timed events' bridge.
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
