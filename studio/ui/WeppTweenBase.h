#pragma once

// Configured tweens placed on objects in the scene data: one property runs from a start value to an
// end value and repeats by a wrap mode (the engine's animation wrap-mode numbers: 1 once, which
// jumps back to the start at the end; 2 loop; 4 ping-pong; 8 clamp forever, also taken for any
// other value) a given number of runs. An enabled component with `startAutomatically` tweens by
// itself; disabling it stops the tween where it is. A subclass picks the property: it applies a
// start value at once (TweenInit) and starts the library tween of one run (TweenRun).
//
// Scene files name the range as {"From": ..., "To": ...}.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppProperties.h"
#include "studio/core/WeppPropertyCodecs.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Quorvane {

class WeppTweenBase : public Engine::Component {
public:
    using Action = std::function<void()>;

    // Applies the start value of the current direction once; later calls do nothing.
    void Init();
    // Sets the direction and applies its start value, always.
    void Init(bool reversed);
    // Starts a run towards the end of the current direction; false (after calling `endAction`)
    // when the object has nothing to animate.
    bool Tween(Action endAction = {});
    // A negative loop count repeats forever and never calls the end action.
    bool TweenLoop(bool reversed, int loopCount, bool pingPong, Action endAction = {});
    // With `reset` the value jumps back to the start at the end, else it stays at the end.
    bool TweenOnce(bool reversed, bool reset, Action endAction = {});
    // Cancels the running tween where it is, without its completion.
    void TweenStop();

    bool IsTweening() const { return m_LastTweenId != -1; }

    bool m_StartByReversed = false;
    bool startAutomatically = true;
    bool m_IsInited = false;
    bool ignoreTimeScale = true;
    float tweenTime = 0.3f;
    Platform::Tween::Ease tweenEaseType = Platform::Tween::Ease::InOutQuad;
    Engine::WrapMode tweenWrapMode = Engine::WrapMode::PingPong;
    int32_t m_TweenLoopCount = -1;
    int64_t m_LastTweenId = -1;

    template <class T> static void DescribeBaseFields(Engine::TypeBuilder<T>& t)
    {
        using B = WeppTweenBase;
        t.Field("m_StartByReversed", static_cast<bool T::*>(&B::m_StartByReversed))
            .Field("startAutomatically", static_cast<bool T::*>(&B::startAutomatically))
            .Field("ignoreTimeScale", static_cast<bool T::*>(&B::ignoreTimeScale))
            .Field("tweenTime", static_cast<float T::*>(&B::tweenTime))
            .Field("tweenEaseType", static_cast<Platform::Tween::Ease T::*>(&B::tweenEaseType))
            .Field("tweenWrapMode", static_cast<Engine::WrapMode T::*>(&B::tweenWrapMode))
            .Field("m_TweenLoopCount", static_cast<int32_t T::*>(&B::m_TweenLoopCount));
    }

protected:
    // Applies the start value at once: To when reversed, else From.
    virtual void TweenInit(bool reversed) = 0;
    // Starts one library tween towards To (toEnd) or From; none when there is nothing to animate.
    virtual std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRunComplete(Action endAction);
};

// The alpha of the object's image, else its text, else its renderer's material colour.
class WeppTweenAlpha : public WeppTweenBase {
public:
    WeppFloatRange alphaRange{0, 1};

protected:
    void TweenInit(bool reversed) override;
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override;
};

// The anchored position of the object's rectangle; nothing to animate without one.
class WeppTweenAnchoredPosition : public WeppTweenBase {
public:
    WeppVector3Range positionRange{{0, 0, 0}, {1, 1, 1}};

protected:
    void TweenInit(bool reversed) override;
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override;
};

// The whole colour of the object's image, else its text, else its renderer's material.
class WeppTweenColor : public WeppTweenBase {
public:
    WeppColorRange colorRange{{0, 0, 0, 0}, {1, 1, 1, 1}};

protected:
    void TweenInit(bool reversed) override;
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override;
};

class WeppTweenPosition : public WeppTweenBase {
public:
    WeppVector3Range positionRange{{0, 0, 0}, {1, 1, 1}};
    bool isLocal = true;

protected:
    void TweenInit(bool reversed) override;
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override;
};

// Euler angles in degrees. The start value is always set as local angles.
class WeppTweenRotate : public WeppTweenBase {
public:
    WeppVector3Range angleRange{{0, 0, 0}, {1, 1, 1}};
    bool isLocal = true;

protected:
    void TweenInit(bool reversed) override;
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override;
};

class WeppTweenScale : public WeppTweenBase {
public:
    WeppVector3Range scaleRange{{1, 1, 1}, {1.1f, 1.1f, 1.1f}};

protected:
    void TweenInit(bool reversed) override;
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override;
};

} // namespace Quorvane
