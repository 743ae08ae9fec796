#pragma once

// Plays the sparkle of a face area for a make-up category: the first effect item below the control
// whose state belongs to the category. The items are gathered once, when the control starts.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/scenes/makeup/MakeupEffectItem.h"
#include "studio/characters/WeppMakeupData.h"

#include <optional>
#include <vector>

namespace Game {

class MakeupEffectControl : public Engine::Component {
public:
    // The effect state of a category's face area; none for a category without an effect.
    static std::optional<MakeupEffectState> EffectStateOf(Quorvane::WeppMakeupCategory category);

    // Gathers every active effect item on this object and below it, in hierarchy order.
    void Start() override;
    // Kept for the scenes; nothing reads it.
    void SetCameraState(MakeupEffectState state) { m_CameraState = state; }
    // Plays only the first matching item; nothing when it is gone or none matches.
    void Play(Quorvane::WeppMakeupCategory category);

    MakeupEffectState m_CameraState = MakeupEffectState::GirlEye;
    // Each item with its state as gathered, so that a destroyed first match still takes the turn.
    struct Entry {
        Engine::Ref<MakeupEffectItem> item;
        MakeupEffectState state;
    };
    std::vector<Entry> m_MakeupEffectItem;
};

} // namespace Game
