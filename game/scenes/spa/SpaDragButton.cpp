/*
 * Each drag override runs the base drag first and then corrects or adds to its result, so the
 * order inside these methods matters. Start saves the picture's parent and local pose, a drag
 * start lifts it away, moves re-place button and picture, and the drag end restores what Start
 * saved. The main controller's touch is off from drag start to drag end. HitHead aims with the
 * picture's screen point, not the finger's. Derived tools call FaceDragStart and FaceDragEnd
 * themselves, as a pair, and these change the shared SpaData and its character.
 */
#include "game/scenes/spa/SpaDragButton.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzCollider.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaDragButton, Engine::Component, Quorvane::WeppUIDragButton>
    s_type("SpaDragButton", [](Engine::TypeBuilder<SpaDragButton>& t) { SpaDragButton::DescribeSpaDragFields(t); });

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

void SpaDragButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUIDragButton::DeclareInjections(in);
    in(m_NextSingal);
}

void SpaDragButton::Start()
{
    WeppUIDragButton::Start();
    if (Engine::Transform* icon = m_Icon.Get()) {
        // Saved before the first drag, because OnQzDragStart changes the parent and the local
        // values only have meaning under this one.
        m_IconParent = icon->Parent();
        m_IconOriginPos = icon->LocalPosition();
        m_IconEulerAngles = icon->LocalEulerAngles();
    }
    m_PlantControl = GetSceneObject()->GetComponentInParent<SpaPlantControl>();
}

void SpaDragButton::OnQzDragStart(Engine::PointerEventData& e)
{
    WeppUIDragButton::OnQzDragStart(e);
    SetTouch(false);
    if (Engine::Transform* icon = m_Icon.Get(); icon && m_DragRoot)
        icon->SetParent(m_DragRoot.Get(), true);
}

void SpaDragButton::OnQzDragMove(Engine::PointerEventData& e)
{
    WeppUIDragButton::OnQzDragMove(e);
    // Replaces the position set by the base move, so it must follow that call. m_StartPos supplies
    // only the depth.
    if (InDrag())
        DragObject()->GetTransform().SetPosition(FingerOnPlane(e.position, m_StartPos));
    // Read after the button has moved, so the picture takes the marked point's place from this
    // move, not the last.
    if (Engine::Transform* icon = m_Icon.Get(); icon && m_IconPos) {
        icon->SetPosition(m_IconPos->GetTransform().Position());
        icon->SetLocalEulerAngles(m_IconEulerAngles);
    }
}

void SpaDragButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    WeppUIDragButton::OnQzDragEnd(e);
    SetTouch(true);
    if (Engine::Transform* icon = m_Icon.Get()) {
        // The parent comes first: the local position and angles set next are relative to it.
        icon->SetParent(m_IconParent.Get(), false);
        icon->SetLocalPosition(m_IconOriginPos);
        icon->SetLocalEulerAngles(m_IconEulerAngles);
    }
}

float SpaDragButton::SqrDistance(Engine::Vector2 a, Engine::Vector2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

Engine::Vector3 SpaDragButton::UIScreenPoint(Engine::Vector3 world)
{
    if (Engine::Camera* camera = Quorvane::WeppMainController::UICamera())
        return camera->WorldToScreenPoint(world);
    return world;
}

Engine::Vector3 SpaDragButton::FingerOnPlane(Engine::Vector2 finger, Engine::Vector3 onPlane)
{
    const Engine::Camera* camera = Quorvane::WeppMainController::UICamera();
    if (!camera)
        return {finger.x, finger.y, onPlane.z};
    // A finger at (300, 500) and a plane point at screen depth 10 give the world point of (300,
    // 500, 10).
    return camera->ScreenToWorldPoint({finger.x, finger.y, camera->WorldToScreenPoint(onPlane).z});
}

Engine::Vector3 SpaDragButton::IconScreenPoint() const
{
    const Engine::Transform* icon = m_Icon.Get();
    return UIScreenPoint(icon ? icon->Position() : GetTransform().Position());
}

bool SpaDragButton::HitHead(Engine::RaycastHit& hit) const
{
    const SpaCharacterControl* character = SpaData::CharacterControl();
    const Engine::MeshCollider* head = character ? character->HeadCollider() : nullptr;
    if (!head)
        return false;
    Engine::Vector3 screen = IconScreenPoint();
    // Only the picture's x and y take part in the head test.
    screen.z = 0;
    hit = Quorvane::QzCollider::GetColliderHit(*head, screen);
    return hit.collider != nullptr;
}

void SpaDragButton::ReportStep(SpaCategory category) const
{
    if (m_NextSingal)
        m_NextSingal->Dispatch(category);
}

void SpaDragButton::FaceDragStart(Engine::SceneObject* shadow)
{
    if (shadow)
        shadow->SetActive(false);
    if (SpaCharacterControl* character = SpaData::CharacterControl()) {
        character->FaceToCamera();
        character->SetEyeOpenEnable(false);
    }
    // Stays false until a FaceDragEnd with allowSceneDrag true.
    SpaData::Instance().canDrag = false;
}

void SpaDragButton::FaceDragEnd(Engine::SceneObject* shadow, bool allowSceneDrag, bool openEyes)
{
    if (shadow)
        shadow->SetActive(true);
    // With openEyes false the eyes are left as they are, not closed again.
    if (SpaCharacterControl* character = SpaData::CharacterControl(); character && openEyes)
        character->SetEyeOpenEnable(true);
    if (allowSceneDrag)
        SpaData::Instance().canDrag = true;
}

} // namespace Game
