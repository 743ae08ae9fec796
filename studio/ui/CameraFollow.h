#pragma once

// Lets an animated camera rig drive the scene camera: while following, the camera takes the world
// position of the rig's child "camera" once a frame (after the animators have posed the rig) and
// looks at its child "cameratarget". The rig's animator needs a state "empty" for Stop.

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <string>

namespace Quorvane {

class CameraFollow : public Engine::Component {
public:
    // Once: finds the rig's children and takes the main camera unless one was set.
    void Init();
    void SetCamera(Engine::Camera* camera) { m_MainCamera = camera; }
    // Plays the state on layer 0 from `startTime` (normalised) and follows.
    void Play(const std::string& stateName, float startTime);
    void Stop();
    // Poses the rig at that point of the state, follows once, and stops following.
    void Sample(float fraction, const std::string& stateName, bool normalized);
    bool IsFollowing() const { return m_InPLay; }

    void LateUpdate() override;

    Engine::Ref<Engine::Animator> camAnim;
    Engine::Ref<Engine::Transform> camMove;
    Engine::Ref<Engine::Transform> camFocus;
    Engine::Ref<Engine::Camera> m_MainCamera;

protected:
    void Start() override { Init(); }

private:
    void Follow();

    bool m_Inited = false;
    bool m_InPLay = false;
};

} // namespace Quorvane
