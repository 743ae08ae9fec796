#pragma once

// The cover page's start button: it springs to its size and breathes while shown, shrinks back
// while pressed, and its first tap of the process starts the publishing play session before the
// game enters the map.

#include "publishing/sdk/PublishingSignals.h"
#include "studio/ui/WeppStartButton.h"

#include <memory>

namespace Game {

class GameStartButton : public Quorvane::WeppStartButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnButtonPress(bool press) override;
    void OnClick() override;
    void PlayPingpong() override;
    void StopPingpong() override;

    std::shared_ptr<Vostrel::Publishing::VoveSessionStartSignal> voveSessionStartSignal;
};

} // namespace Game
