/*
 * Poses the shoot's camera by two independent means: tweens change its local position, while
 * Update changes only its rotation, so drifting or gliding and looking at the character can run
 * together. Start places the rig, snaps to framing 0 and launches the drift. MoveIn ends the
 * drift, glides to another framing and launches the drift again from there. The routine handle,
 * the drift scale and the followed bone are the state these steps share.
 */
#include "game/scenes/covershoot/CoverShootCameraControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/covershoot/CoverShootTypes.h"
#include "game/model/record/GameGlobalData.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"

#include <array>

namespace Game {
namespace {

const Engine::TypeRegistrar<CoverShootCameraControl, Engine::Component>
    s_type("CoverShootCameraControl", [](Engine::TypeBuilder<CoverShootCameraControl>& t) {
        t.Field("m_CameraPos", &CoverShootCameraControl::m_CameraPos)
            .Field("m_CameraAngel", &CoverShootCameraControl::m_CameraAngel)
            .Field("_cameraParent", &CoverShootCameraControl::_cameraParent)
            .Field("movescale", &CoverShootCameraControl::movescale)
            .Field("_canMove", &CoverShootCameraControl::_canMove);
    });

// The drift's legs; over one cycle they add up to nothing, so the camera comes back to its spot.
constexpr std::array<Engine::Vector3, 6> DriftLegs = {{
    {0.5f, 0, 0.5f},
    {-0.5f, 0.5f, -0.5f},
    {-0.5f, -0.5f, -0.5f},
    {0.5f, -0.5f, 0.5f},
    {0.5f, 0.5f, 0.5f},
    {-0.5f, 0, -0.5f},
}};

// A missing root or bone gives null, and Update then leaves the camera's rotation alone.
Engine::SceneObject* FindBone(Engine::Transform* root, const char* name)
{
    Engine::Transform* bone = root ? root->FindDeep(name) : nullptr;
    return bone ? &bone->GetSceneObject() : nullptr;
}

} // namespace

void CoverShootCameraControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(GlobalData);
}

void CoverShootCameraControl::Start()
{
    GameView::Start();
    InitCamarePos();
    // Must come before the drift, whose first leg starts from wherever the camera stands.
    setPos(0);
    StartDrift();
}

void CoverShootCameraControl::StartDrift()
{
    // The handle is kept so that MoveIn can stop the drift and IsDrifting can report on it.
    m_MoveCoroutine = StartRoutine(showCameraAni(Engine::Ref<CoverShootCameraControl>(this)));
}

bool CoverShootCameraControl::IsDrifting() const { return m_MoveCoroutine.IsValid() && !m_MoveCoroutine.IsDone(); }

Quorvane::WeppRoleControl* CoverShootCameraControl::RoleControl()
{
    // Looked up once and cached; while nothing is found, each call tries again. The injection
    // binding is preferred, and the scene search serves when there is no context or no binding.
    if (!roleControl) {
        Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
        if (context && context->GetInjectionBinder().HasBinding<Quorvane::WeppRoleControl>())
            roleControl = context->GetInjectionBinder().GetInstance<Quorvane::WeppRoleControl>().get();
        else
            roleControl = Engine::FindObjectOfType<Quorvane::WeppRoleControl>();
    }
    return roleControl.Get();
}

Engine::Transform* CoverShootCameraControl::CurrentRoleTransform()
{
    Quorvane::WeppRoleControl* control = RoleControl();
    Quorvane::WeppRoleEntity* role = control ? control->CurRole.Get() : nullptr;
    return role ? &role->GetTransform() : nullptr;
}

void CoverShootCameraControl::Update()
{
    if (!_canMove)
        return;
    // Looking the role up here picks up a character that appears after Start. Once a role is set
    // the bone is not touched, so one chosen by SetFlowBone stays.
    if (!_centerTransform) {
        _centerTransform = CurrentRoleTransform();
        neck = FindBone(_centerTransform.Get(), BoneSpine);
    }
    Engine::SceneObject* bone = neck.Get();
    if (!bone)
        return;
    Engine::Transform& camera = GetTransform();
    const Engine::Vector3 toBone = bone->GetTransform().Position() - camera.Position();
    // With the camera exactly on the bone there is no direction to look in.
    if (toBone.SqrMagnitude() <= 0)
        return;
    // The interpolation starts at the wanted rotation and goes 95% of the way back to the current
    // one, so each frame closes 5% of the gap: 10 degrees off becomes 9.5, then 9.025. Swapping
    // the two rotations would make the camera snap almost at once.
    camera.SetRotation(
        Engine::Quaternion::Slerp(Engine::Quaternion::LookRotation(toBone), camera.Rotation(), LookAtKeep));
}

void CoverShootCameraControl::InitCamarePos()
{
    const CoverShootType type = GlobalData ? GlobalData->CurShootType : CoverShootType::Girls;
    if (!GlobalData)
        Engine::Debug::LogError("CoverShootCameraControl->InitCamarePos: no global data; the girls' rig is used");
    Engine::Debug::LogError("type:" + ToString(type));
    Engine::Transform* rig = _cameraParent ? _cameraParent.Get() : GetTransform().Parent();
    if (!rig)
        return;
    switch (type) {
    case CoverShootType::Girls:
        rig->SetLocalEulerAngles({0, 180, 0});
        rig->SetLocalPosition({4.66f, 0, 4.21f});
        break;
    case CoverShootType::Boys:
        rig->SetLocalEulerAngles({0, -170, 0});
        rig->SetLocalPosition({0, 0, 5.2f});
        break;
    // Only the rotation is set; the rig keeps the position it already has.
    case CoverShootType::Training:
    default:
        rig->SetLocalEulerAngles({0, 0, 0});
        break;
    }
}

void CoverShootCameraControl::setPos(int index)
{
    // Position and angles come from two separate lists, so the index must exist in both before
    // either is applied.
    if (index < 0 || index >= static_cast<int>(m_CameraPos.size()) || index >= static_cast<int>(m_CameraAngel.size())) {
        Engine::Debug::LogError("CoverShootCameraControl->setPos: no framing " + std::to_string(index));
        return;
    }
    GetTransform().SetLocalPosition(m_CameraPos[static_cast<size_t>(index)]);
    GetTransform().SetLocalEulerAngles(m_CameraAngel[static_cast<size_t>(index)]);
}

void CoverShootCameraControl::SetTempCenterRole(Engine::Transform* transform)
{
    // This resets the bone to the spine, dropping one chosen by SetFlowBone. Passing null clears
    // both, and the next Update that may move looks up the current role again.
    _centerTransform = transform;
    neck = FindBone(transform, BoneSpine);
}

void CoverShootCameraControl::SetFlowBone(int index)
{
    if (!_centerTransform)
        _centerTransform = CurrentRoleTransform();
    static constexpr std::array<const char*, 3> Bones = {BoneSpine, BoneSpine1, BoneNeck};
    if (index < 0 || index >= static_cast<int>(Bones.size()))
        return;
    neck = FindBone(_centerTransform.Get(), Bones[static_cast<size_t>(index)]);
}

void CoverShootCameraControl::MoveIn(int index)
{
    // The drift has to stop first, or its next leg would start a tween that competes with the
    // glide.
    if (m_MoveCoroutine.IsValid()) {
        StopRoutine(m_MoveCoroutine);
        m_MoveCoroutine = {};
    }
    // The framing index also serves as the bone index, so the camera turns toward the new bone
    // while it glides.
    SetFlowBone(index);
    StartRoutine(MoveInAction(Engine::Ref<CoverShootCameraControl>(this), index));
}

Engine::Routine CoverShootCameraControl::MoveInAction(Engine::Ref<CoverShootCameraControl> self, int index)
{
    if (!self)
        co_return;
    const float duration = index == 1 ? 1.2f : 0.8f;
    // The scale applies to the drift that follows the glide: a leg component of 0.5 moves the
    // camera 0.25 after framing 0 and 0.125 after the others.
    self->movescale = index == 0 ? 0.5f : 0.25f;
    Engine::SceneObject* camera = self->GetSceneObject();
    // Stopping the drift routine does not end the tween of its current leg, which would go on
    // pulling the camera away.
    Platform::Tween::CancelAll(camera);
    if (index >= 0 && index < static_cast<int>(self->m_CameraPos.size()))
        Platform::Tween::MoveLocal(camera, self->m_CameraPos[static_cast<size_t>(index)], duration)
            .SetEase(Platform::Tween::Ease::InOutSine);
    else
        Engine::Debug::LogError("CoverShootCameraControl->MoveInAction: no framing " + std::to_string(index));
    // The wait equals the glide's length, so the drift takes the framing's final position as its
    // start.
    co_yield Engine::WaitForSeconds{duration};
    // The component may have been destroyed during the wait; the routine is static and holds a Ref
    // so that it can check this.
    if (self)
        self->StartDrift();
}

Engine::Routine CoverShootCameraControl::showCameraAni(Engine::Ref<CoverShootCameraControl> self)
{
    // Checked once, before the first leg. Disallowing movement later stops the turning in Update
    // but not a drift already under way.
    if (!self || !self->_canMove)
        co_return;
    for (size_t leg = 0;; leg = (leg + 1) % DriftLegs.size()) {
        if (!self)
            co_return;
        Engine::SceneObject* camera = self->GetSceneObject();
        // Read at the start of each leg, so the drift circles whatever spot the camera was left
        // at. With movescale 0.5 the first leg adds (0.25, 0, 0.25).
        const Engine::Vector3 from = camera->GetTransform().LocalPosition();
        // One tween over the three axes: the engine's single-axis tweens each write the whole
        // position, so three of them at once would undo each other.
        const Engine::Vector3 offset = DriftLegs[leg] * self->movescale;
        Platform::Tween::MoveLocal(camera, from + offset, DriftLegSeconds);
        co_yield Engine::WaitForSeconds{DriftLegSeconds};
    }
}

} // namespace Game
