#pragma once

// A position remembered in one camera's space: a point (local to a transform when one is given)
// seen by a camera (the main camera when none), which can be carried into another camera's view.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Game {

class WeppInCameraPos {
public:
    WeppInCameraPos(Engine::Vector3 position, Engine::Camera* camera, Engine::Transform* transform);

    Engine::Vector3 Pos() const { return m_Pos; }
    Engine::Transform* Trans() const { return m_Trans.Get(); }
    // The camera, or the main camera when none was given (or it is gone); may be null.
    Engine::Camera* InCamera() const;
    Engine::Vector3 WorldPos() const;
    // The world position on InCamera's screen; zero without a camera.
    Engine::Vector3 ScreenPos() const;
    // The world position `camera` shows where InCamera shows this one; the world position itself
    // without a camera.
    Engine::Vector3 GetPosByCamera(const Engine::Camera& camera) const;

private:
    Engine::Vector3 m_Pos;
    Engine::Ref<Engine::Transform> m_Trans;
    Engine::Ref<Engine::Camera> m_InCamera;
};

} // namespace Game
