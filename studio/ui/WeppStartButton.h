#pragma once

// The pulsing start button of the cover page: while shown it springs up from nothing and then
// breathes between its size and 1.1 times it; a tap stops the pulse and enters the map. It does
// not send the shared click signal.

#include "studio/ui/WeppUINormalButton.h"

namespace Quorvane {

class WeppStartButton : public WeppUINormalButton {
public:
    static constexpr float SpringTime = 0.8f;
    static constexpr float PulseTime = 1.0f;
    static constexpr float PulseScale = 1.1f;

    void OnClick() override;

    virtual void Show();
    virtual void Hide();
    virtual void PlayPingpong();
    virtual void StopPingpong();

    bool InShow = false;
};

} // namespace Quorvane
