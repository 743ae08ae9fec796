/*
 * Turns the pointer events of one list item into either scrolling of its list or pulling the item
 * out. The drag start records the pointer position and the sibling index, the first move that is
 * long enough fixes CurMoveType, and later moves and the release act on that choice. m_InDrag
 * gates the sequence, so moves and releases without an accepted start do nothing. On release the
 * item goes back through the list's Insert, goes back through its own ScrollMoveBack routine, or
 * stays where it is.
 */
#include "studio/ui/WeppScrollDragButton.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppMainController.h"

#include <cmath>
#include <numbers>

namespace Quorvane {
namespace {

// Only settings are registered here; the running state of a drag (CurMoveType, DragStartPos,
// startSiblingIndex) is not, nor is the static MinOffset shared by all items.
const Engine::TypeRegistrar<WeppScrollDragButton, Engine::Component, IWeppUIButton>
    s_type("WeppScrollDragButton", [](Engine::TypeBuilder<WeppScrollDragButton>& t) {
        using S = WeppScrollDragButton;
        WeppUIDragButton::DescribeDragFields(t);
        t.Field("m_EnableMove", &S::m_EnableMove)
            .Field("m_DefaultDragType", &S::m_DefaultDragType)
            .Field("m_ScrollView", &S::m_ScrollView)
            .Field("m_EnableSetPos", &S::m_EnableSetPos)
            .Field("AutoBack", &S::AutoBack)
            .Field("m_EnableDrag", &S::m_EnableDrag)
            .Field("MaxAngel", &S::MaxAngel);
    });

// How far a ray from the UI camera looks for the list.
constexpr float DropRayLength = 1000;
// Past every item: the last place among its new siblings.
constexpr int LastSibling = 1000;

} // namespace

void WeppScrollDragButton::Start()
{
    WeppUIDragButton::Start();
    // A list already set in the field wins; the parents are searched only when it is empty.
    if (!m_ScrollView)
        m_ScrollView = GetSceneObject()->GetComponentInParent<WeppScrollControl>();
    // The home parent is noted before a drag can move the object to the drag root. ScrollMoveBack
    // uses the Ref, which it can test before use.
    m_StartParent = DragObject()->GetTransform().Parent();
    m_startParentObject = m_StartParent ? &m_StartParent->GetSceneObject() : nullptr;
}

// Puts back the idle values that OnQzDragEnd also leaves. It does not touch the list's InDrag or
// the item's parent.
void WeppScrollDragButton::InitStatus()
{
    m_InDrag = false;
    CurMoveType = DragMoveType::Both;
}

void WeppScrollDragButton::OnClick()
{
    if (audioPlayType == AudioPlayType::Click)
        PlayTapSound();
    if (m_ScrollView)
        m_ScrollView->StopMove();
}

// With MaxAngel 45, a move of (1, 1) has squared length 2, which is not more than MinOffset, so it
// gives None; (2, 1) has 5 and about 27 degrees, so Horizontal; (1, -2) has about 63 degrees, so
// Vertical. The absolute values fold left with right and up with down. A default type of Both is
// returned before anything is measured.
DragMoveType WeppScrollDragButton::GetMoveType(Engine::Vector2 position) const
{
    if (m_DefaultDragType == DragMoveType::Both)
        return DragMoveType::Both;
    const float dx = position.x - DragStartPos.x;
    const float dy = position.y - DragStartPos.y;
    if (dx * dx + dy * dy > MinOffset) {
        const float degrees = std::atan2(std::fabs(dy), std::fabs(dx)) * 180.0f / std::numbers::pi_v<float>;
        return degrees > MaxAngel ? DragMoveType::Vertical : DragMoveType::Horizontal;
    }
    return DragMoveType::None;
}

// Puts the object's own position at the pointer; no offset from the point where it was grabbed is
// kept.
void WeppScrollDragButton::FollowPointer(Engine::Vector2 position)
{
    DragObject()->GetTransform().SetPosition(ScreenToUIWorldPos(position));
}

void WeppScrollDragButton::OnQzDragStart(Engine::PointerEventData& e)
{
    // A second start during a drag is ignored, so the recorded start position and sibling index
    // survive until the release.
    if (!m_EnableDrag || m_InDrag)
        return;
    m_InDrag = true;
    OnButtonPress(false);
    if (m_ScrollView) {
        m_ScrollView->InDrag = true;
        m_ScrollView->SetGridEnable(false);
    }
    // None means "not decided yet", unlike the idle value Both.
    CurMoveType = DragMoveType::None;
    DragStartPos = e.position;
    // Must be read before a move makes the item the last sibling; the release and ScrollMoveBack
    // restore this index.
    startSiblingIndex = DragObject()->GetTransform().GetSiblingIndex();
    if (m_ScrollView) {
        m_ScrollView->StopMove();
        // An item that cannot be pulled out hands the whole drag to the list, from this start
        // through the moves to the release.
        if (!m_EnableMove)
            m_ScrollView->OnDragStart(e);
    }
}

void WeppScrollDragButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!m_InDrag)
        return;
    if (!m_EnableMove) {
        if (m_ScrollView)
            m_ScrollView->OnDrag(e);
        return;
    }
    Engine::Transform& dragged = DragObject()->GetTransform();
    if (CurMoveType == DragMoveType::None) {
        // Measured from DragStartPos and not from the previous event, so the small steps of a slow
        // drag add up until they pass the threshold.
        CurMoveType = GetMoveType(e.position);
        if (m_ScrollView && CurMoveType == m_ScrollView->DragType()) {
            // From now on the finger scrolls the list.
            OnButtonPress(false);
            // The list's drag begins here, with the current event, not with the one that started
            // the press.
            m_ScrollView->OnDragStart(e);
        } else if (CurMoveType == m_DefaultDragType) {
            dragged.SetSiblingIndex(LastSibling);
            if (m_ScrollView && m_ScrollView->DragRootObj())
                dragged.SetParent(&m_ScrollView->DragRootObj()->GetTransform(), true);
            FollowPointer(e.position);
            OnStartDarg();
        }
    } else if (CurMoveType == m_DefaultDragType) {
        if (m_EnableSetPos)
            FollowPointer(e.position);
    } else {
        dragged.SetSiblingIndex(startSiblingIndex);
        if (m_ScrollView)
            m_ScrollView->OnDrag(e);
    }
}

// Without a list, or when items may not stay outside, each drop returns. Without a UI camera or
// collider the hit cannot be tested and the drop counts as outside. The ray uses the current mouse
// position, not that of the drag event.
bool WeppScrollDragButton::IsDropReturn() const
{
    if (!m_ScrollView)
        return true;
    if (!m_ScrollView->Enable_Stay_Outside)
        return true;
    Engine::Camera* camera = WeppMainController::UICamera();
    Engine::BoxCollider* collider = m_ScrollView->Collider();
    if (!camera || !collider)
        return false;
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    Engine::RaycastHit hit;
    return collider->Raycast(camera->ScreenPointToRay(pointer), hit, DropRayLength);
}

void WeppScrollDragButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!m_InDrag)
        return;
    Engine::SceneObject* dragged = DragObject();
    dragged->GetTransform().SetSiblingIndex(startSiblingIndex);
    if (m_EnableMove && (CurMoveType == DragMoveType::Both || CurMoveType == m_DefaultDragType)) {
        // With m_EnableSetPos off the item does not follow later moves, so it goes back wherever
        // the pointer is let go.
        if (AutoBack || IsDropReturn() || !m_EnableSetPos) {
            if (m_ScrollView && m_ScrollView->Enable_Insert_Action) {
                m_ScrollView->Insert(dragged, startSiblingIndex);
                m_ScrollView->UpdateGrid(true);
            } else {
                StartRoutine(ScrollMoveBack(Engine::Ref<WeppScrollDragButton>(this)), "ScrollMoveBack");
            }
        } else if (m_ScrollView) {
            // Stays where it was dropped; the list closes the gap.
            m_ScrollView->UpdateGrid(true);
        }
    } else if (m_ScrollView) {
        m_ScrollView->OnDragEnd(e);
    }
    m_InDrag = false;
    CurMoveType = DragMoveType::Both;
    if (m_ScrollView)
        m_ScrollView->InDrag = false;
}

Engine::Routine WeppScrollDragButton::ScrollMoveBack(Engine::Ref<WeppScrollDragButton> self)
{
    Engine::Transform& dragged = self->DragObject()->GetTransform();
    // Parent first: a sibling index counts among the children of the current parent, so setting it
    // earlier would order the item under the drag root.
    if (self->m_startParentObject)
        dragged.SetParent(&self->m_startParentObject->GetTransform(), true);
    dragged.SetSiblingIndex(self->startSiblingIndex);
    co_yield self->MoveBack();
}

void WeppScrollDragButton::OnMoveBackFinish()
{
    m_InDrag = false;
    OnButtonPress(false);
    // Counterpart of the SetGridEnable(false) in OnQzDragStart.
    if (m_ScrollView)
        m_ScrollView->SetGridEnable(true);
}

} // namespace Quorvane
