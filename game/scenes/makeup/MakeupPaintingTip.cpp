/*
 * Places a marker on the head bone of the current role and keeps it there. OnEnable finds the role
 * control, takes the head from its current role, moves the marker and then shows it. LateUpdate
 * repeats the move through the stored `headTrans`, and OnDisable hides the mesh again.
 */
#include "game/scenes/makeup/MakeupPaintingTip.h"

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MakeupPaintingTip, Engine::Component>
    s_type("MakeupPaintingTip", [](Engine::TypeBuilder<MakeupPaintingTip>&) {});

} // namespace

void MakeupPaintingTip::OnEnable()
{
    // A control that is already set is kept. HasBinding is asked before GetInstance, so a context
    // without the binding falls through to the search of the scene.
    if (!roleControl) {
        Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
        if (context && context->GetInjectionBinder().HasBinding<Quorvane::WeppRoleControl>())
            roleControl = context->GetInjectionBinder().GetInstance<Quorvane::WeppRoleControl>().get();
        else
            roleControl = Engine::FindObjectOfType<Quorvane::WeppRoleControl>();
    }
    const Quorvane::WeppRoleControl* control = roleControl.Get();
    const Quorvane::WeppRoleEntity* role = control ? control->CurRole.Get() : nullptr;
    const Quorvane::WeppRoleBody* body = role ? role->Body() : nullptr;
    // Looked up at each enable, so a role changed while the marker was off is picked up when it
    // comes back on.
    headTrans = body ? body->GetBone(WeppRoleBoneID::Head) : nullptr;
    if (!headTrans) {
        Engine::Debug::LogError("MakeupPaintingTip: the current role has no head bone to follow");
        return;
    }
    // Moved before the renderer goes on, so the mesh is not shown at the place where it was last
    // left.
    Follow();
    if (Engine::MeshRenderer* marker = Marker())
        marker->SetEnabled(true);
}

void MakeupPaintingTip::LateUpdate() { Follow(); }

void MakeupPaintingTip::OnDisable()
{
    if (Engine::MeshRenderer* marker = Marker())
        marker->SetEnabled(false);
}

void MakeupPaintingTip::Follow()
{
    if (const Engine::Transform* head = headTrans.Get())
        GetTransform().SetPositionAndRotation(head->Position(), head->Rotation());
}

Engine::MeshRenderer* MakeupPaintingTip::Marker() const
{
    return GetSceneObject()->GetComponentInChildren<Engine::MeshRenderer>(true);
}

} // namespace Game
