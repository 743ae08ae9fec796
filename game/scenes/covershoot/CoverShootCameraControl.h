#pragma once

// Poses the cover shoot's 3D camera. The component sits on the camera; its rig (the camera's
// parent unless set) is placed for the shoot type. The camera drifts slowly around its spot in a
// six-leg cycle that adds up to nothing, can glide in to three framings (which restarts the
// drift at a smaller scale) and, while allowed, turns a little each frame toward a bone of the
// followed character.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class GameGlobalData;

class CoverShootCameraControl : public Vostrel::GameView {
public:
    static constexpr const char* BoneSpine = "Bip001 Spine";
    static constexpr const char* BoneSpine1 = "Bip001 Spine1";
    static constexpr const char* BoneNeck = "Bip001 Neck";
    // Each drift leg's tween time and wait.
    static constexpr float DriftLegSeconds = 5.0f;
    // The look-at keeps this much of the current rotation each frame.
    static constexpr float LookAtKeep = 0.95f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Base first, then the rig, framing 0 and the drift.
    void Start() override;
    void Update() override;

    // Places the rig for the global data's shoot type.
    void InitCamarePos();
    // The camera's local position and rotation angles of the framing index.
    void setPos(int index);
    void SetTempCenterRole(Engine::Transform* transform);
    // Stops the drift, aims at the framing's bone and glides in.
    void MoveIn(int index);
    // 0 "Bip001 Spine", 1 "Bip001 Spine1", 2 "Bip001 Neck"; another index keeps the bone.
    void SetFlowBone(int index);
    // Glides to the framing (0.8 s, 1.2 s for index 1), then drifts again.
    static Engine::Routine MoveInAction(Engine::Ref<CoverShootCameraControl> self, int index);
    void SetCameraMove(bool canMove) { _canMove = canMove; }

    // The endless drift; ends at once when moving is not allowed at its first leg.
    static Engine::Routine showCameraAni(Engine::Ref<CoverShootCameraControl> self);
    bool IsDrifting() const;

    Engine::Ref<Quorvane::WeppRoleControl> roleControl;
    std::shared_ptr<GameGlobalData> GlobalData;
    // Set in the scene, by framing index.
    std::vector<Engine::Vector3> m_CameraPos;
    std::vector<Engine::Vector3> m_CameraAngel;
    Engine::Ref<Engine::Transform> _cameraParent;
    Engine::RoutineHandle m_MoveCoroutine;
    float movescale = 0.5f;
    Engine::Ref<Engine::Transform> _centerTransform;
    Engine::Ref<Engine::SceneObject> neck;
    bool _canMove = true;

private:
    Quorvane::WeppRoleControl* RoleControl();
    Engine::Transform* CurrentRoleTransform();
    void StartDrift();
};

} // namespace Game
