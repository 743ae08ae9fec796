#pragma once

// Stand-ins for the cover shoot's scene tests: a context on a new object binding the signals the
// scene's views inject (the scripted advert control comes with it).

#include "engine/scene/SceneObject.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSignals.h"
#include "tests/studio/core/ScriptedAdsControl.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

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
