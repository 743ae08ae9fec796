#pragma once

// Stand-ins for the cover shoot's scene tests: an advert control whose rewarded videos end when
// the test says, and a context on a new object binding the signals the scene's views inject.

#include "engine/scene/SceneObject.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSignals.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

// Videos are ready unless told otherwise; a requested video ends when the test says.
class VideoAds : public Quorvane::WeppAdsControl {
public:
    bool ready = true;
    Quorvane::IWeppLockableStateControl* waiting = nullptr;
    std::vector<std::string> requested;

    bool RVReady() override { return ready; }
    bool IsRVRequesting() const override { return waiting != nullptr; }
    bool RequesetRV(Quorvane::IWeppLockableStateControl* control) override
    {
        if (waiting || !control)
            return false;
        waiting = control;
        requested.push_back(control->GetRVKey());
        return true;
    }
    void Watch()
    {
        if (Quorvane::IWeppLockableStateControl* control = std::exchange(waiting, nullptr))
            control->OnRvReleased();
    }
};

// A started context on a new object of that name, with the lock refresh and button click signals.
inline Platform::Ioc::Context& StartCoverShootContext(const char* name)
{
    Engine::SceneObject* root = Engine::SceneObject::Create(name);
    auto& context = root->AddComponent<Platform::Ioc::ContextView>()->CreateContext<Platform::Ioc::Context>();
    context.Start();
    Platform::Ioc::InjectionBinder& binder = context.GetInjectionBinder();
    binder.Bind<Quorvane::UpdateRvStatusSignal>().ToSingleton();
    binder.Bind<Quorvane::WeppUIButtonClickSignal>().ToSingleton();
    return context;
}

} // namespace Testing
