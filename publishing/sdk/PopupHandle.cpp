/*
 * Runs one open request of a location from start to end. Open shows the location at once, fails at
 * once, or starts a coroutine that waits for the load signal and then calls Open again. A show
 * result goes through OnShown, which on failure also runs OnClosed, so listeners see the result
 * before the close. Callbacks and the coroutine hold only weak pointers and do not keep the handle
 * alive, so a shared_ptr must own it while it is open.
 */
#include "publishing/sdk/PopupHandle.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Vostrel::Publishing {

void PopupHandle::Open(std::function<void(const LocationResult&)> onResult, float timeout)
{
    // Added before opening, because Open can fail and dispatch the result before it returns.
    if (onResult)
        _popupResult->AddOnce(std::move(onResult));
    Open(timeout);
}

void PopupHandle::Open(float timeout)
{
    const std::string& name = _location.Name();
    if (IsReady()) {
        locationClosed = false;
        std::weak_ptr<PopupHandle> weak = weak_from_this();
        // Connected before Show, so a close reported during that call is not missed.
        m_closedConnection = locationManager->locationClosedSignal->AddListener(weak, [weak](LocationResult result) {
            if (auto self = weak.lock())
                self->OnClosed(result);
        });
        locationManager->Show(_location).Then(
            [weak](const LocationResult& result) {
                if (auto self = weak.lock())
                    self->OnShown(result);
            },
            [weak, name](const Platform::PromiseError& error) {
                // The name is captured by copy, so the error is logged even when the handle is
                // gone.
                Engine::Debug::LogError("PopupHandle for location: " + name +
                                        " - open failed because exception: " + error.Message());
                if (auto self = weak.lock())
                    self->PopupFailed();
            });
        return;
    }
    Engine::Debug::Log("PopupHandle for location: " + name +
                       " - not ready for immediate request: " + (timeout <= 0 ? "True" : "False"));
    if (timeout <= 0 || !routineRunner) {
        Engine::Debug::Log("PopupHandle for location: " + name + " - open failed because location not ready");
        PopupFailed();
        return;
    }
    routineRunner->StartCoroutine(WaitForLoad(weak_from_this(), timeout));
}

bool PopupHandle::IsReady()
{
    // Open uses the closed signal unchecked, so a manager without one counts as not ready.
    return locationManager && locationManager->locationClosedSignal && locationManager->IsReady(_location);
}

void PopupHandle::PopupFailed() { OnShown(LocationResult::Failure(_location)); }

Engine::Routine PopupHandle::WaitForLoad(std::weak_ptr<PopupHandle> weak, float timeout)
{
    {
        auto self = weak.lock();
        if (!self)
            co_return;
        self->locationLoaded = false;
        if (self->locationManager && self->locationManager->locationLoadedSignal)
            self->m_loadedConnection =
                self->locationManager->locationLoadedSignal->AddListener(weak, [weak](LocationResult result) {
                    if (auto handle = weak.lock())
                        handle->OnLoaded(result);
                });
    }
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    while (true) {
        auto self = weak.lock();
        if (!self)
            co_return;
        // With a timeout of 5 and a start at 100.0, the wait ends on the first pass that reads
        // 105.0 or later.
        if (self->locationLoaded || Engine::Time::RealtimeSinceStartupAsDouble() - start >= timeout)
            break;
        // Released before suspending; otherwise the waiting coroutine would own the handle between
        // frames.
        self.reset();
        co_yield nullptr;
    }
    auto self = weak.lock();
    if (!self)
        co_return;
    self->m_loadedConnection.Disconnect();
    if (self->locationLoaded) {
        Engine::Debug::Log("PopupHandle for location: " + self->_location.Name() +
                           " - Attempting to show loaded location");
        // The -1 rules out a second wait: if the location is not ready after all, this open fails
        // at once.
        self->Open(-1);
    } else {
        self->PopupFailed();
    }
}

void PopupHandle::OnLoaded(const LocationResult& result)
{
    if (!(result.location == _location))
        return;
    Engine::Debug::Log("PopupHandle for location: " + _location.Name() + " - location was loaded");
    locationLoaded = true;
}

void PopupHandle::OnShown(const LocationResult& result)
{
    // Kept alive while the listeners run: one of them may drop the last owner of this handle.
    std::shared_ptr<PopupHandle> keep = weak_from_this().lock();
    _popupResult->Dispatch(result);
    if (!result.success)
        OnClosed(result);
}

void PopupHandle::OnClosed(const LocationResult& result)
{
    if (!(result.location == _location))
        return;
    // Still true when the open failed before reaching Show, as no closed connection was made then.
    if (!locationClosed) {
        m_closedConnection.Disconnect();
        locationClosed = true;
    }
    std::shared_ptr<PopupHandle> keep = weak_from_this().lock();
    _popupClosed->Dispatch(result);
}

} // namespace Vostrel::Publishing
