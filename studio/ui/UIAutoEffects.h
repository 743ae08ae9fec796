#pragma once

// Self-running decorations placed in scene data: UIAutoActive blinks a target on and off,
// UIAutoRotate spins it (both on game time, so they rest while the time scale is 0), and
// UIAutoTransform plays one move, turn and scale tween when it first runs.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Quorvane {

class UIAutoActive : public Engine::Component {
public:
    void Start() override;
    void Update() override;
    // Stores the flag in stopEffect and sets the target active to it; the next toggle comes after
    // the delay for true, at once for false.
    void ShowEffect(bool show);

    float timeDuration = 1;
    float delayTime = 0;
    Engine::Ref<Engine::SceneObject> targetAnimObj;
    float timeRecord = 0;
    bool stopEffect = false;
};

class UIAutoRotate : public Engine::Component {
public:
    void Update() override;
    void ShowEffect(bool show);

    float timeDuration = 1;
    float delayTime = 0;
    Engine::Ref<Engine::SceneObject> targetAnimObj;
    float timeRecord = 0;
    bool stopEffect = false;
    Engine::Vector3 rotateAxis{0, 1, 0};
    float rotateSpeed = 60;
};

class UIAutoTransform : public Engine::Component {
public:
    using Ease = Platform::Tween::Ease;
    using LoopType = Platform::Tween::LoopType;

    void Start() override;

    Engine::Ref<Engine::SceneObject> tweenTarget;

    bool changePos = false;
    bool isLocalPos = true;
    bool forceStartPos = false;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    float posTime = 1;
    Ease posTweenType = Ease::Linear;
    LoopType posLoopType = LoopType::Once;

    bool changeEulr = false;
    bool isLocalEulr = true;
    bool forceStartEulr = false;
    Engine::Vector3 startEulr;
    Engine::Vector3 endEulr;
    float eulrTime = 1;
    Ease eulrTweenType = Ease::Linear;
    LoopType eulrLoopType = LoopType::Once;

    bool changeScale = false;
    bool forceStartScale = false;
    Engine::Vector3 startScale;
    Engine::Vector3 endScale;
    float scaleTime = 1;
    Ease scaleTweenType = Ease::Linear;
    LoopType scaleLoopType = LoopType::Once;
};

} // namespace Quorvane
