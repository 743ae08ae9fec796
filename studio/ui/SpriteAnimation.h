#pragma once

// Frame-by-frame animations of the component's own image: hints, tapping hands, blinking icons.
// The frames run from `StartFarme` (first pass only) to the last sprite, `timeDuration` each, on
// unscaled time. With `loop` they run until stopped; without, once and then `playCount` more
// times, after which `m_endAction` is called. Enabling the object plays (with autoPlayOnActive),
// disabling it stops and shows the first sprite.
//
// HandSpriteAnimation also rings a circle under the hand when its third frame has been shown;
// SpriteClickAnimation holds the frame at index 6 for `holdDuration` and keeps no pass time.

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvane {

class SpriteAnimation : public Engine::Component {
public:
    // Starts the frames when the object's parent (for a root object, the object) is active.
    void Play();
    // Stops the frames and shows the first sprite.
    void Stop();

    std::vector<std::shared_ptr<Engine::Sprite>> m_Sprites;
    float timeDuration = 0.1f;
    int StartFarme = 0;
    bool autoPlayOnActive = true;
    bool loop = true;
    int playCount = 2;
    std::function<void()> m_endAction;
    // Time shown in the current pass.
    float totle = 0;

    template <class T> static void DescribeBaseFields(Engine::TypeBuilder<T>& t)
    {
        using B = SpriteAnimation;
        t.Field("m_Sprites", static_cast<std::vector<std::shared_ptr<Engine::Sprite>> T::*>(&B::m_Sprites))
            .Field("timeDuration", static_cast<float T::*>(&B::timeDuration))
            .Field("StartFarme", static_cast<int T::*>(&B::StartFarme))
            .Field("autoPlayOnActive", static_cast<bool T::*>(&B::autoPlayOnActive))
            .Field("loop", static_cast<bool T::*>(&B::loop))
            .Field("playCount", static_cast<int T::*>(&B::playCount));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // How long the frame at `index` stays.
    virtual float FrameTime(int /*index*/) const { return timeDuration; }
    // After a frame's wait, with the index of the next frame.
    virtual void AfterFrame(int /*nextIndex*/) { totle += timeDuration; }

private:
    void ShowSprite(int index);
    static Engine::Routine PlayFrames(Engine::Ref<SpriteAnimation> self);
};

class HandSpriteAnimation : public SpriteAnimation {
public:
    // The ring under the hand.
    Engine::Ref<Engine::SceneObject> cilcle;

protected:
    void AfterFrame(int nextIndex) override;
};

class SpriteClickAnimation : public SpriteAnimation {
public:
    static constexpr int HeldFrame = 6;
    float holdDuration = 1;

protected:
    float FrameTime(int index) const override { return index == HeldFrame ? holdDuration : timeDuration; }
    void AfterFrame(int /*nextIndex*/) override {}
};

} // namespace Quorvane
