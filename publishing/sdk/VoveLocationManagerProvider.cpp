/*
 * Routes named locations to three SDK products: cross promotion for the app-loaded location, the
 * promotion stand for more apps, and interstitials for the rest. Show keeps a promise per location
 * name while it asks the plug-in, and OnShown settles it as soon as the plug-in says whether it
 * started. Closing is reported separately, through locationClosedSignal. PostConstruct subscribes
 * to the SDK's readiness events, which become locationLoadedSignal, and the destructor undoes
 * those subscriptions.
 */
#include "publishing/sdk/VoveLocationManagerProvider.h"

#include "engine/core/Debug.h"
#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/QvPCore.h"

namespace Vostrel::Publishing {
namespace {

using namespace QvPlugins;

// Fills in the first "{0}" only; a text without one comes back unchanged.
std::string Replace(std::string text, const std::string& name)
{
    const auto at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, name);
    return text;
}

} // namespace

VoveLocationManagerProvider::~VoveLocationManagerProvider()
{
    // The number stored beside each id says which event issued it, as ids mean something only to
    // their own event. The numbers must match those in PostConstruct, where 3 is the one that
    // falls to the default case; a further event needs its own case here.
    for (const auto& [event, id] : m_subscriptions) {
        switch (event) {
        case 0:
            QvPCore::PauseGameMusicEvent.Unsubscribe(id);
            break;
        case 1:
            QvPInterstitials::ReadyEvent.Unsubscribe(id);
            break;
        case 2:
            QvPCrossPromotion::ReadyEvent.Unsubscribe(id);
            break;
        default:
            QvPPromotion::ReadyEvent.Unsubscribe(id);
            break;
        }
    }
}

void VoveLocationManagerProvider::PostConstruct()
{
    // These names share one interstitial source, so OnInterstitialReady announces every one of
    // them when it loads.
    _interstitialLocations = {
        "preLevel", "sceneTransitions", "postLevel",      "replayLevel",     "interstitial", "retry",
        "fail",     "achievementWon",   "backToMainMenu", "genericLocation", "inScene"};
    m_subscriptions.emplace_back(0, QvPCore::PauseGameMusicEvent.Subscribe([this](bool mute) {
        if (pauseGameMusicSignal)
            pauseGameMusicSignal->Dispatch(mute);
    }));
    m_subscriptions.emplace_back(
        1, QvPInterstitials::ReadyEvent.Subscribe([this](bool ready) { OnInterstitialReady(ready); }));
    // Cross promotion is announced as sessionStart, while a failed load is only logged and sends
    // no signal.
    m_subscriptions.emplace_back(2, QvPCrossPromotion::ReadyEvent.Subscribe([this](bool ready) {
        if (ready)
            DispatchLoaded(VoveLocation::sessionStart);
        else
            Engine::Debug::Log("VoveLocationManagerProvider:: QvPCrossPromotion failed to load.");
    }));
    m_subscriptions.emplace_back(3, QvPPromotion::ReadyEvent.Subscribe([this](bool ready) {
        if (ready)
            DispatchLoaded(VoveLocation::moreApps);
        else
            Engine::Debug::Log("VoveLocationManagerProvider:: QvPPromotion failed to load.");
    }));
}

bool VoveLocationManagerProvider::IsReady(ApplicationLocation location)
{
    if (location == ApplicationLocation::AppLoaded())
        return QvPCrossPromotion::IsReady();
    if (location == ApplicationLocation::MoreApps())
        return QvPPromotion::IsReady();
    // Any other location gets the shared interstitial answer, whatever its name, even one that is
    // not in _interstitialLocations.
    return QvPInterstitials::IsReady();
}

std::shared_ptr<IPopupHandle> VoveLocationManagerProvider::Get(ApplicationLocation location)
{
    // A missing injector and a failed lookup end the same way, with a null handle object, so
    // callers get something they can use without a null test.
    std::shared_ptr<IPopupHandle> handle = injector ? injector->GetInstance<IPopupHandle>() : nullptr;
    if (!handle) {
        Engine::Debug::LogError("VoveLocationManagerProvider.Get : no popup handle can be made; answering a null one");
        handle = std::make_shared<NullPopupHandle>();
    }
    handle->SetLocation(location);
    return handle;
}

Platform::Promise<LocationResult> VoveLocationManagerProvider::Show(ApplicationLocation location)
{
    const std::string& name = location.Name();
    Engine::Debug::Log("VoveLocationManagerProvider.Show for location " + name);
    Platform::Promise<LocationResult> promise;

    // An entry lives only from just before the plug-in call until OnShown, so one is found here
    // when Show is entered again for the same name during that call. Both requests then fail: if
    // "retry" is asked for twice, the first promise and the new one each get a failure, and the
    // name is free for a third request.
    auto pending = locationResultPromises.find(name);
    if (pending != locationResultPromises.end()) {
        // The promise is copied out and its entry erased before it is resolved, so a handler that
        // calls Show again doesn't meet the old entry.
        Platform::Promise<LocationResult> last = pending->second;
        locationResultPromises.erase(pending);
        last.Resolve(LocationResult::Failure(
            location, Replace("VoveLocationManagerProvider.Show : Terminate last location [{0}] that was already "
                              "requested without result",
                              name)));
        promise.Resolve(LocationResult::Failure(
            location, Replace("VoveLocationManagerProvider.Show : Terminate location [{0}] because last one was "
                              "already requested without result",
                              name)));
        return promise;
    }
    if (!IsReady(location)) {
        promise.Resolve(LocationResult::Failure(
            location, Replace("VoveLocationManagerProvider.Show : location [{0}] not ready", name)));
        return promise;
    }

    Engine::Debug::Log("VoveLocationManagerProvider : attempting to show " + name);
    if (crashTools)
        crashTools->AddBreadCrumb("Vove.LocationManager.ShowLocation: " + name);
    // Stored before the plug-in is asked, because OnShown looks the promise up by name and a
    // nested Show must be able to see it.
    locationResultPromises.emplace(name, promise);

    // The name is captured by value, since the completion may run long after this call and its
    // location argument are gone.
    auto completion = [this, name] { OnClosed(name); };
    // Set only around the plug-in call, so that OnClosed can tell a refusal given during the call
    // from a real close afterwards.
    m_asking = true;
    bool started = false;
    if (location == ApplicationLocation::MoreApps())
        started = QvPPromotion::ShowStand(name, completion);
    else if (location == ApplicationLocation::AppLoaded())
        started = QvPCrossPromotion::Show(name, completion);
    else
        started = QvPInterstitials::Show(name, completion);
    m_asking = false;

    if (started) {
        _isLocationActive = true;
        Engine::Debug::Log("VoveLocationManagerProvider - _isLocationActive");
        // The promise settles here, when showing starts; a caller that needs the end must listen
        // to locationClosedSignal.
        OnShown(name, true, LocationMgrAttributes::LOCATION_MGR_ATTR_SOURCE_EXIST);
    } else {
        Engine::Debug::Log("VoveLocationManagerProvider - no source for location:" + name);
        OnShown(name, false, LocationMgrAttributes::LOCATION_MGR_ATTR_NO_SOURCE);
    }
    return promise;
}

// Builds the result for both the promise and the signals. The caller decides success, while the
// source and music fields are each read from their own bit of attributes, so the two need not
// agree.
LocationResult VoveLocationManagerProvider::ParseVoveAttributes(const std::string& name, bool success, int attributes)
{
    return {ApplicationLocation::NameToEvent(name),
            (attributes & LocationMgrAttributes::LOCATION_MGR_ATTR_SOURCE_EXIST) != 0,
            success,
            (attributes & LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC) != 0,
            {}};
}

void VoveLocationManagerProvider::OnShown(const std::string& name, bool success, int attributes)
{
    const LocationResult result = ParseVoveAttributes(name, success, attributes);
    auto pending = locationResultPromises.find(name);
    // Happens when a nested Show for the same name has already failed and erased this request;
    // there is no promise left to settle, so it is only logged.
    if (pending == locationResultPromises.end()) {
        Engine::Debug::LogError(
            Replace("VoveLocationManagerProvider.OnShown : location {0} already ended with other reason.", name));
        return;
    }
    Platform::Promise<LocationResult> promise = pending->second;
    // Erased before resolving, as in Show, so a handler may request the same location again at
    // once.
    locationResultPromises.erase(pending);
    promise.Resolve(result);
}

void VoveLocationManagerProvider::OnClosed(const std::string& name)
{
    // Cleared for a refusal as well as for a real close, and before the signal, so listeners
    // already see the location as inactive.
    _isLocationActive = false;
    // A completion that comes while the plug-in is still being asked is its refusal: nothing was
    // shown, so the close is reported as a failure.
    const LocationResult result =
        m_asking ? ParseVoveAttributes(name, false, LocationMgrAttributes::LOCATION_MGR_ATTR_NO_SOURCE)
                 : ParseVoveAttributes(name, true, LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC);
    if (locationClosedSignal)
        locationClosedSignal->Dispatch(result);
}

void VoveLocationManagerProvider::OnInterstitialReady(bool ready)
{
    Engine::Debug::Log(std::string("VoveLocationManagerProvider -> QvPInterstitials.ReadyEvent -> isReady = ") +
                       (ready ? "True" : "False"));
    if (!ready) {
        Engine::Debug::Log("VoveLocationManagerProvider:: QvP Interstitial failed to load.");
        return;
    }
    Engine::Debug::Log("VoveLocationManagerProvider:: QvP Interstitial successfully loaded");
    // One loaded interstitial produces eleven signals, one per name, so a listener waiting for
    // "postLevel" hears about it just as one waiting for "retry" does.
    for (const std::string& name : _interstitialLocations)
        DispatchLoaded(name);
}

void VoveLocationManagerProvider::DispatchLoaded(const std::string& name)
{
    // The signal is optional: without one the loaded news is dropped, but IsReady still answers
    // from the plug-in.
    if (locationLoadedSignal)
        locationLoadedSignal->Dispatch(
            ParseVoveAttributes(name, true, LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC));
}

} // namespace Vostrel::Publishing
