#pragma once

// A studio button that pulses its scale between the two ends of `scaleRange`, back and forth
// without end, to draw the player's attention; a release starts the pulse again from the large end.

#include "studio/ui/WeppTweenBase.h"
#include "studio/ui/WeppUINormalButton.h"

namespace Quorvane {

class WeppUITweenScaleButton : public WeppUINormalButton {
public:
    void Start() override;
    void OnButtonPress(bool pressed) override;

    void PlayTweenScale();

    bool TweenScaleEnable = true;
    bool startAutomatically = true;
    bool ignoreTimeScale = true;
    float pingpongTime = 0.8f;
    WeppVector3Range scaleRange{{1, 1, 1}, {1.1f, 1.1f, 1.1f}};

private:
    void Pulse(Engine::Vector3 from, Engine::Vector3 to);
};

} // namespace Quorvane
