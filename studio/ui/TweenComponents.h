#pragma once

// Self-running tweens placed on scene objects and set by their fields: a fade, a move and a scale
// that repeat for as long as the component is enabled. Stop ends the loop only; a tween already
// started runs to its end.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Quorvane {

// Each cycle: the start colour, a linear fade to the end colour over m_time, then a hold of m_time.
class TweenAlpha : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop();

    Engine::Color m_StartColor = Engine::Color::White();
    Engine::Color m_EndAlpha{1, 1, 1, 0};
    float m_time = 0.5f;
    float m_delaytime = 0;
    Engine::RoutineHandle m_Routine;

private:
    static Engine::Routine Loop(Engine::Ref<TweenAlpha> self);
    void SetStartColor();
};

// Each cycle: from `from` to `end` over move_time, back again when m_bEnableBack, then the next
// cycle starts at `from` (a jump when it did not move back).
class TweenPosition : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop();
    // Sets the path; starts nothing.
    void Init(Engine::Vector3 fromPosition, Engine::Vector3 endPosition, float time);

    Engine::Vector3 from;
    Engine::Vector3 end;
    float move_time = 0.5f;
    bool m_bEnableBack = true;
    Platform::Tween::Ease type = Platform::Tween::Ease::Linear;
    Engine::RoutineHandle m_Routine;

private:
    static Engine::Routine Loop(Engine::Ref<TweenPosition> self);
};

// Each cycle: the start scale, a linear scale to EndScale over m_time, then a hold of m_time.
// Disabled, it is back at StartScale at once.
class TweenScale : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop();

    Engine::Vector3 StartScale{1, 1, 1};
    Engine::Vector3 EndScale{1, 1, 1};
    float m_time = 0.5f;
    float m_delaytime = 0;
    Engine::RoutineHandle m_Routine;

private:
    static Engine::Routine Loop(Engine::Ref<TweenScale> self);
};

} // namespace Quorvane
