#pragma once

// Fades a whole UI group (every image and text label below the component, inactive ones too) in
// or out. Masks and a few named decorations keep their alpha; a "circle" image is switched on and
// off with the fade instead.

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace Quorvane {

class GameUITween : public Engine::Component {
public:
    static constexpr float FadeTime = 0.5f;

    // To alpha 1 (active) or 0; with `needTween` over half a second from the opposite end.
    void PlayTween(bool active, bool needTween);
    // The group's alpha at once.
    void SetAlpha(float value);

    std::vector<Engine::Ref<Engine::Image>> m_images;
    std::vector<Engine::Ref<Engine::Text>> m_texts;
    int64_t m_tweenId = -1;
};

} // namespace Quorvane
