#pragma once

// The main camera's slow zoom while a couple flirts: a second after the press the field of view
// narrows by two degrees over a second (even when the press has already ended); a release widens
// it back to where it was in 0.3 s. The first press remembers the camera's own field of view.

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Game {

class DateGameCameraZoom {
public:
    static constexpr float ZoomDelay = 1.0f;
    static constexpr float ZoomInTime = 1.0f;
    static constexpr float ZoomOutTime = 0.3f;

    explicit DateGameCameraZoom(Engine::Camera* camera = nullptr) : m_camera(camera) {}
    void SetCamera(Engine::Camera* camera) { m_camera = camera; }

    void OnPress();
    void OnRelease();

    float OriginFieldOfView = 0;
    float TargetFieldOfView = 0;

private:
    Engine::Ref<Engine::Camera> m_camera;
    bool m_hasOrigin = false;
};

} // namespace Game
