#pragma once

// The location manager over the plug-in layer: readiness and shows of the session-start
// cross-promotion ("sessionStart"), the more-apps stand ("moreApps") and the interstitial
// locations, and the loaded and closed reports of their content. A show's promise is resolved
// before Show returns, with success when the plug-in started showing; the closed signal follows
// when the content closes.

#include "platform/ioc/InjectionBinder.h"
#include "publishing/sdk/CrashTools.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/PauseGameMusicSignal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel::Publishing {

class VoveLocationManagerProvider : public ILocationManager {
public:
    VoveLocationManagerProvider() = default;
    ~VoveLocationManagerProvider() override;
    VoveLocationManagerProvider(const VoveLocationManagerProvider&) = delete;
    VoveLocationManagerProvider& operator=(const VoveLocationManagerProvider&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(crashTools)(pauseGameMusicSignal)(locationLoadedSignal)(locationShownSignal)(locationClosedSignal)(injector);
    }
    // Lists the interstitial locations and subscribes to the plug-in layer's events.
    void PostConstruct();

    bool IsReady(ApplicationLocation location) override;
    bool IsViewVisible() override { return _isLocationActive; }
    std::shared_ptr<IPopupHandle> Get(ApplicationLocation location) override;
    Platform::Promise<LocationResult> Show(ApplicationLocation location) override;

    static LocationResult ParseVoveAttributes(const std::string& name, bool success, int attributes);

    std::shared_ptr<ICrashTools> crashTools;
    std::shared_ptr<PauseGameMusicSignal> pauseGameMusicSignal;
    // Held, never dispatched.
    std::shared_ptr<LocationShownSignal> locationShownSignal;
    Platform::Ioc::IInjector* injector = nullptr;

    std::vector<std::string> _interstitialLocations;
    bool _isLocationActive = false;

private:
    void OnShown(const std::string& name, bool success, int attributes);
    void OnClosed(const std::string& name);
    void OnInterstitialReady(bool ready);
    void DispatchLoaded(const std::string& name);

    std::map<std::string, Platform::Promise<LocationResult>> locationResultPromises;
    // Set while the plug-in layer is asked to show, so a completion that comes before the answer
    // is known to report a show that never started.
    bool m_asking = false;
    std::vector<std::pair<int, int>> m_subscriptions;
};

} // namespace Vostrel::Publishing
