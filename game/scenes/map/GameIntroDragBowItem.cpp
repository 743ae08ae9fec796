/*
 * Lets the player drag a bow until the dragged image meets the cupid's collider, which hands over
 * to the intro manager's AddBow during the move, without waiting for the finger to lift. isCanDrag
 * gates the start and each move, while the base class's m_InDrag tells whether a drag is still
 * running. The main controller's touch is switched off when a drag is accepted and on again at the
 * hit or at the end.
 */
#include "game/scenes/map/GameIntroDragBowItem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/map/GameMapIntroManager.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzCollider.h"
#include "studio/ui/QzTool.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameIntroDragBowItem, Engine::Component, Quorvane::WeppUIDragButton,
                            Quorvane::WeppUINormalButton>
    s_type("GameIntroDragBowItem", [](Engine::TypeBuilder<GameIntroDragBowItem>& t) {
        Quorvane::WeppUIDragButton::DescribeDragFields(t);
        t.Field("isCanDrag", &GameIntroDragBowItem::isCanDrag)
            .Field("m_introManager", &GameIntroDragBowItem::m_introManager);
    });

} // namespace

void GameIntroDragBowItem::SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

void GameIntroDragBowItem::Start()
{
    WeppUIDragButton::Start();
    GetTransform().SetLocalScale(Engine::Vector3{RestingScale, RestingScale, RestingScale});
}

void GameIntroDragBowItem::OnQzDragStart(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    WeppUIDragButton::OnQzDragStart(e);
    if (GameMapIntroManager* intro = m_introManager.Get())
        intro->HideBowTip();
    SetTouch(false);
}

void GameIntroDragBowItem::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!isCanDrag || !m_InDrag)
        return;
    WeppUIDragButton::OnQzDragMove(e);
    Engine::Transform& dragged = DragObject()->GetTransform();
    // Relies on the base move placing the image afresh each time; otherwise the offset would add
    // up with every event. The hit test below uses this shifted place, not the finger's.
    dragged.SetLocalPosition(dragged.LocalPosition() + DragOffset);
    if (!TouchesCupid())
        return;
    // Both flags fall before AddBow, so later moves are ignored, the bow counts once and
    // OnQzDragEnd skips the base ending.
    m_InDrag = false;
    isCanDrag = false;
    if (GameMapIntroManager* intro = m_introManager.Get())
        intro->AddBow();
    SetTouch(true);
}

void GameIntroDragBowItem::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (m_InDrag)
        WeppUIDragButton::OnQzDragEnd(e);
    // Outside the condition, so touch also returns when the drag was already finished by a hit.
    SetTouch(true);
}

void GameIntroDragBowItem::OnMoveBackFinish()
{
    WeppUIDragButton::OnMoveBackFinish();
    if (GameMapIntroManager* intro = m_introManager.Get())
        intro->HideBowTip();
}

bool GameIntroDragBowItem::TouchesCupid() const
{
    const Engine::Vector3 screen = Quorvane::QzTool::GetUIToScreenPos(DragObject()->GetTransform().Position());
    // Looks through all hits, so another collider in front does not hide the cupid's.
    for (const Engine::RaycastHit& hit : Quorvane::QzCollider::GetHitList(screen))
        if (hit.collider && hit.collider->GetSceneObject()->Name() == GameMapIntroManager::CupidColliderName)
            return true;
    return false;
}

} // namespace Game
