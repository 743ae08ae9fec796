#pragma once

// Opens one location through the location manager, waiting up to a timeout (seconds of real
// time) for its content to load when it is not ready yet. A caller gets one Result for the show
// attempt and a Closed when the location ends; for a failure both come at once. A new handle is
// made for every request and lives for one open.

#include "framework/kernel/RoutineRunner.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/sdk/LocationManager.h"

#include <memory>

namespace Vostrel::Publishing {

class PopupHandle : public IPopupHandle, public std::enable_shared_from_this<PopupHandle> {
public:
    PopupHandle() = default;
    explicit PopupHandle(ApplicationLocation location) : _location(location) {}

    void DeclareInjections(Platform::Ioc::Injections& in) { in(locationManager)(routineRunner); }

    std::shared_ptr<LocationResultSignal> Result() const { return _popupResult; }
    std::shared_ptr<LocationResultSignal> Closed() override { return _popupClosed; }
    ApplicationLocation Location() const override { return _location; }
    void SetLocation(ApplicationLocation location) override { _location = location; }
    std::string Name() const override { return "VovePopup"; }
    void Open(float timeout) override;
    void Open(std::function<void(const LocationResult&)> onResult, float timeout) override;
    bool IsReady() override;
    // Reports the failure result of the location as the show attempt's result.
    void PopupFailed();

    std::shared_ptr<ILocationManager> locationManager;
    std::shared_ptr<IRoutineRunner> routineRunner;
    bool locationLoaded = false;
    bool locationClosed = true;

private:
    static Engine::Routine WaitForLoad(std::weak_ptr<PopupHandle> weak, float timeout);
    void OnLoaded(const LocationResult& result);
    void OnShown(const LocationResult& result);
    void OnClosed(const LocationResult& result);

    std::shared_ptr<LocationResultSignal> _popupResult = std::make_shared<LocationResultSignal>();
    std::shared_ptr<LocationResultSignal> _popupClosed = std::make_shared<LocationResultSignal>();
    ApplicationLocation _location;
    Platform::Ioc::Connection m_closedConnection;
    Platform::Ioc::Connection m_loadedConnection;
};

} // namespace Vostrel::Publishing
