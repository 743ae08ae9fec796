#pragma once

// Placed into every loaded scene: when it goes with its scene it leaves the breadcrumb
// "On scene closing: <scene>", with the name of the scene the engine loaded last.

#include "framework/kernel/GameView.h"
#include "publishing/sdk/CrashTools.h"

namespace Vostrel::Publishing {

class OnSceneUnloadCrashTools : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnDestroy() override;

    std::shared_ptr<ICrashTools> crashTools;
};

} // namespace Vostrel::Publishing
