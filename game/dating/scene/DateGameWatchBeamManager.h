#pragma once

// The UI rays that show where an onlooker looks while it observes: a pool of beam items, each
// following its onlooker's head over the canvas.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

namespace Engine {
class Camera;
class Canvas;
class Transform;
} // namespace Engine

namespace Game {

class DateGameWatchBeamItem : public Vostrel::GameView {
public:
    // Lets the tutorial's held beam go on; cleared when any beam item goes.
    static inline bool FlowSceondBeamCanNext = false;
};

class DateGameWatchBeamManager : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "BeamRoot";

    // True while the tutorial's watched step runs; cleared when a manager goes.
    static inline bool isSceondFlowGod = false;

    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Canvas> uiCanvas;
    Engine::Ref<Engine::Transform> kissRoleMainHead;
    Engine::Ref<Engine::Transform> kissRoleLessHead;
};

} // namespace Game
