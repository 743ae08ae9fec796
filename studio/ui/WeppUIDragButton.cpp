/*
 * Moves an object with the pointer and sends it back when the drag ends. A press records the start
 * positions, the drag start raises m_InDrag, and the end starts the MoveBack routine, whose last
 * step, OnMoveBackFinish, lowers it again. That flag ties the steps together: it blocks touch,
 * ignores moves outside a drag and keeps the start positions from being overwritten.
 */
#include "studio/ui/WeppUIDragButton.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppUIDragButton, Engine::Component, IWeppUIButton>
    s_type("WeppUIDragButton",
           [](Engine::TypeBuilder<WeppUIDragButton>& t) { WeppUIDragButton::DescribeDragFields(t); });

} // namespace

Engine::Vector3 WeppUIDragButton::ScreenToUIWorldPos(Engine::Vector2 screen, float depth)
{
    if (Engine::Camera* camera = WeppMainController::UICamera())
        return camera->ScreenToWorldPoint(Engine::Vector3(screen.x, screen.y, depth));
    return Engine::Vector3(screen.x, screen.y, depth);
}

void WeppUIDragButton::Start()
{
    WeppUINormalButton::Start();
    if (!m_DragTrans)
        m_DragTrans = GetSceneObject();
    m_StartPos = DragObject()->GetTransform().Position();
}

Engine::SceneObject* WeppUIDragButton::DragObject() const { return m_DragTrans ? m_DragTrans.Get() : GetSceneObject(); }

bool WeppUIDragButton::IsTouchEnabled() const { return !m_InDrag && WeppUINormalButton::IsTouchEnabled(); }

void WeppUIDragButton::OnButtonPress(bool press)
{
    if (press && !m_InDrag) {
        m_StartPos = DragObject()->GetTransform().Position();
        m_StartLocalPos = DragObject()->GetTransform().LocalPosition();
    }
    WeppUINormalButton::OnButtonPress(press);
}

void WeppUIDragButton::OnClick()
{
    // The base OnClick is not called, so neither the click signal nor OnClickEvent fires. With
    // PressDown the press plays the sound instead.
    if (audioPlayType == AudioPlayType::Click)
        PlayTapSound();
}

void WeppUIDragButton::OnQzDragStart(Engine::PointerEventData&)
{
    if (m_InDrag)
        return;
    m_InDrag = true;
    // The press feedback ends here; a release passes the base method even though touch is now off
    // for this button.
    OnButtonPress(false);
}

void WeppUIDragButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (m_InDrag)
        DragObject()->GetTransform().SetPosition(ScreenToUIWorldPos(e.position));
}

void WeppUIDragButton::OnQzDragEnd(Engine::PointerEventData& e) { StopDrag(e); }

void WeppUIDragButton::StopDrag(Engine::PointerEventData&)
{
    if (m_InDrag)
        StartRoutine(MoveBack(), "MoveBack");
}

void WeppUIDragButton::OnMoveBackFinish()
{
    m_InDrag = false;
    OnButtonPress(false);
}

Engine::Routine WeppUIDragButton::MoveBack() { return MoveBackRoutine(Engine::Ref<WeppUIDragButton>(this)); }

Engine::Routine WeppUIDragButton::MoveBackRoutine(Engine::Ref<WeppUIDragButton> self)
{
    WeppMainController* controller = WeppMainController::Instance();
    // Remembered so that touch which was already off before the move back is not switched on at
    // the end.
    const bool touchWasOn = controller && controller->TouchEnable();
    if (touchWasOn)
        controller->SetTouchEnable(false);
    Engine::SceneObject* dragged = self->DragObject();
    if (self->m_EnableBackAnimation) {
        // A drop 15 units away takes 15 / 30 = 0.5 seconds.
        const float duration =
            Engine::Vector3::Distance(dragged->GetTransform().Position(), self->m_StartPos) / BackSpeed;
        Platform::Tween::MoveLocal(dragged, self->m_StartLocalPos, duration)
            .SetEase(Platform::Tween::Ease::Linear)
            .SetIgnoreTimeScale(true);
        // The wait runs on real time to match the tween, which ignores the time scale; a scaled
        // wait would drift from it when time is slowed or stopped.
        co_yield Engine::WaitForSecondsRealtime{duration};
        if (!self)
            co_return;
    } else {
        dragged->GetTransform().SetLocalPosition(self->m_StartLocalPos);
    }
    if (touchWasOn && (controller = WeppMainController::Instance()))
        controller->SetTouchEnable(true);
    self->OnMoveBackFinish();
}

} // namespace Quorvane
