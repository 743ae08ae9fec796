#pragma once

// A marker that follows the current role's head while it is enabled, showing its mesh only then.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class MakeupPaintingTip : public Vostrel::GameView {
public:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The role control of the root context, else the scene's, when unset.
    Engine::Ref<Quorvane::WeppRoleControl> roleControl;
    Engine::Ref<Engine::Transform> headTrans;

private:
    void Follow();
    Engine::MeshRenderer* Marker() const;
};

} // namespace Game
