#pragma once

// The reward button's clock: back from a pause, the game asks the server for a fresh time, so a
// reward's waiting time is not counted on a clock that slept.

#include "framework/data/ServerTime.h"
#include "framework/kernel/GameView.h"

#include <memory>

namespace Vostrel::Views {

class RewardButtonView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnApplicationPause(bool paused) override;

    // Injected.
    std::shared_ptr<ServerTime> serverTime;
};

} // namespace Vostrel::Views
