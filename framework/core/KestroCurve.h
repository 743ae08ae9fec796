#pragma once

// A curve read by ratio, over the engine's key-framed animation curve (linear between keys,
// held at the end values outside them). It belongs to no data tree.

#include "engine/animation/AnimationClip.h"

namespace Vostrel::Animation {

class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float Get(float ratio) const = 0;
};

class KestroCurve : public ICurve {
public:
    explicit KestroCurve(Engine::AnimationCurveBinding animationCurve) : m_animationCurve(std::move(animationCurve)) {}
    float Get(float ratio) const override { return m_animationCurve.Evaluate(ratio); }

private:
    Engine::AnimationCurveBinding m_animationCurve;
};

} // namespace Vostrel::Animation
