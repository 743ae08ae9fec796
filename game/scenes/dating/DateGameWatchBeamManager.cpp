/*
 * Draws the gaze beams of onlookers: the manager hears two signals, takes a free item from its
 * pool, fills in head, times and offset, and starts one of the item's show routines on itself. A
 * show calls Begin, which raises isBeamShowing and starts a follow loop on the item; the beam then
 * grows, holds and ends in Close, which lowers the flag. That flag ends the follow and returns the
 * item to the pool. Two static flags steer the tutorial's held beam, one choosing it and the other
 * releasing it.
 */
#include "game/scenes/dating/DateGameWatchBeamManager.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/dating/DateGameUIFollow.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWatchBeamItem, Engine::Component, Vostrel::GameView>
    s_item("DateGameWatchBeamItem", [](Engine::TypeBuilder<DateGameWatchBeamItem>& t) {
        t.Field("m_Beam", &DateGameWatchBeamItem::m_Beam)
            .Field("m_Root", &DateGameWatchBeamItem::m_Root)
            .Field("_CloseTime", &DateGameWatchBeamItem::_CloseTime);
    });

const Engine::TypeRegistrar<DateGameWatchBeamManager, Engine::Component, Vostrel::GameView>
    s_manager("DateGameWatchBeamManager", [](Engine::TypeBuilder<DateGameWatchBeamManager>& t) {
        t.Field("m_Root", &DateGameWatchBeamManager::m_Root).Field("m_RootRect", &DateGameWatchBeamManager::m_RootRect);
    });

// Stationary beams start just above the head.
constexpr Engine::Vector3 HeadOffset{0, 0.05f, 0};
constexpr float FlowHalfTime = 2.0f;
// Used both as the length of the growth and as the wait before closing, so the beam reaches full
// size just as Close begins.
constexpr float FlowGrowTime = 3.0f;

} // namespace

// ---- Item -----------------------------------------------------------------------------------------

void DateGameWatchBeamItem::OnDestroy()
{
    FlowSceondBeamCanNext = false;
    GameView::OnDestroy();
}

void DateGameWatchBeamItem::HeadPos2UIPos()
{
    if (!OriginTransform)
        return;
    // The offset is added along the world axes, so a tilted or turned head does not swing the
    // beam's origin around it.
    const Engine::Vector3 world = OriginTransform->Position() + headBoneOffset;
    if (!uiRect) {
        GetTransform().SetPosition(world);
        return;
    }
    const Engine::Vector2 local = WorldToRectPoint(mainCamera.Get(), *uiRect, uiCanvas.Get(), world);
    if (auto* rect = GetSceneObject()->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(local);
    else
        GetTransform().SetLocalPosition({local.x, local.y, 0});
}

// Both ends are brought into screen space before they are compared, since the target is a world
// point and the item lies on the canvas. Without a UI camera the item's position is taken as a
// screen position already.
Engine::Vector3 DateGameWatchBeamItem::Angle() const
{
    const Engine::Vector3 own = GetTransform().Position();
    const Engine::Vector3 target = mainCamera ? mainCamera->WorldToScreenPoint(TargetPosition) : TargetPosition;
    const Engine::Vector3 from = uiCamera ? uiCamera->WorldToScreenPoint(own) : own;
    float angle = Engine::Vector3::Angle(target - from, Engine::Vector3::Right());
    // Vector3::Angle gives an unsigned 0 to 180, so the side has to be added: a difference of (-1,
    // -1, 0) measures 135, and as the target lies lower it becomes -135.
    if (target.y < from.y)
        angle = -angle;
    return {0, 0, angle};
}

void DateGameWatchBeamItem::Begin()
{
    isBeamShowing = true;
    if (m_Beam) {
        Platform::Tween::CancelAll(m_Beam.Get());
        m_Beam->SetActive(true);
        m_Beam->GetTransform().SetLocalScale({0, 0, 0});
    }
    // The follow places the item at once, so a direction taken next sees where the head is now.
    StopRoutine(m_Follow);
    // The handle lets the next Begin stop this loop. A loop that slept while the flag fell and
    // rose again would otherwise carry on beside the new one.
    m_Follow = StartRoutine(FollowRole(), "FollowRole");
}

void DateGameWatchBeamItem::ScaleBeam(Engine::Vector3 to, float time)
{
    if (!m_Beam)
        return;
    Platform::Tween::CancelAll(m_Beam.Get());
    Platform::Tween::Scale(m_Beam.Get(), to, time);
}

Engine::Routine DateGameWatchBeamItem::FollowRoleOf(Self self)
{
    while (self && self->isBeamShowing) {
        self->HeadPos2UIPos();
        co_yield Engine::WaitForEndOfFrame{};
    }
}

// Static with the item held in a Ref, because a show runs on the manager and can outlive the item;
// after a wait the Ref is tested before it is used again.
Engine::Routine DateGameWatchBeamItem::Close(Self self)
{
    // x stays at 1 while y and z go to zero, so the beam keeps its length and thins to a line.
    self->ScaleBeam({1, 0, 0}, self->_CloseTime);
    co_yield Engine::WaitForSeconds{self->_CloseTime};
    if (!self)
        co_return;
    if (Engine::SceneObject* beam = self->m_Beam.Get()) {
        Platform::Tween::CancelAll(beam);
        beam->GetTransform().SetLocalScale({0, 0, 0});
        beam->SetActive(false);
    }
    // Lowered last: from here GetIdleBeamItem may hand the item out again, so the beam must
    // already be hidden and free of tweens.
    self->isBeamShowing = false;
}

Engine::Routine DateGameWatchBeamItem::GrowHoldAndClose(Self self)
{
    self->ScaleBeam({1, 1, 1}, self->ShowTime);
    co_yield Engine::WaitForSeconds{self->ShowTime};
    if (!self)
        co_return;
    // BeamTime counts from the end of the growth and includes the closing: with 2 s, 0.2 s to grow
    // and 0.2 s to close, the hold is 1.8 s and the whole show 2.2 s. A BeamTime shorter than the
    // close gives no hold rather than a negative wait.
    co_yield Engine::WaitForSeconds{std::max(0.0f, self->BeamTime - self->_CloseTime)};
    if (!self)
        co_return;
    Engine::Routine close = Close(self);
    co_yield std::move(close);
}

Engine::Routine DateGameWatchBeamItem::Aim(Self self)
{
    self->Begin();
    self->GetTransform().SetLocalEulerAngles(self->Angle());
    co_yield Engine::WaitForEndOfFrame{};
}

Engine::Routine DateGameWatchBeamItem::ShowBeamOf(Self self)
{
    if (!self)
        co_return;
    Engine::Routine aim = Aim(self);
    co_yield std::move(aim);
    if (!self)
        co_return;
    Engine::Routine rest = GrowHoldAndClose(self);
    co_yield std::move(rest);
}

Engine::Routine DateGameWatchBeamItem::ShowFlowSceondBeamOf(Self self)
{
    if (!self)
        co_return;
    Engine::Routine aim = Aim(self);
    co_yield std::move(aim);
    if (!self)
        co_return;
    self->ScaleBeam({0.5f, 0.5f, 0.5f}, FlowHalfTime);
    // Waits without a limit, BeamTime playing no part here. The flag is shared by the items and is
    // not reset on use, so a later held beam passes straight through while it stays set.
    co_yield Engine::WaitUntil{[] { return FlowSceondBeamCanNext; }};
    if (!self)
        co_return;
    self->ScaleBeam({1, 1, 1}, FlowGrowTime);
    co_yield Engine::WaitForSeconds{FlowGrowTime};
    if (!self)
        co_return;
    Engine::Routine close = Close(self);
    co_yield std::move(close);
}

Engine::Routine DateGameWatchBeamItem::ShowRunBeamOf(Self self)
{
    if (!self)
        co_return;
    self->Begin();
    // A half turn about z sends the beam's local +x to the left; TargetPosition is not consulted.
    self->GetTransform().SetLocalEulerAngles({0, 0, 180});
    Engine::Routine rest = GrowHoldAndClose(self);
    co_yield std::move(rest);
}

// ---- Manager --------------------------------------------------------------------------------------

void DateGameWatchBeamManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(WatchBeamSingle)(RunWatchBeamSingle);
}

void DateGameWatchBeamManager::AddListeners()
{
    GameView::AddListeners();
    if (WatchBeamSingle)
        WatchBeamSingle->AddListener(this, &DateGameWatchBeamManager::ShowBeam);
    if (RunWatchBeamSingle)
        RunWatchBeamSingle->AddListener(this, &DateGameWatchBeamManager::ShowRunBeam);
}

void DateGameWatchBeamManager::RemoveListeners()
{
    GameView::RemoveListeners();
    if (WatchBeamSingle)
        WatchBeamSingle->RemoveListeners(this);
    if (RunWatchBeamSingle)
        RunWatchBeamSingle->RemoveListeners(this);
}

void DateGameWatchBeamManager::OnDestroy()
{
    isSceondFlowGod = false;
    GameView::OnDestroy();
}

// Picks by the flag alone, and the flag rises in Begin, so a caller must start the show before
// asking for the next item or it could get the same one twice.
DateGameWatchBeamItem* DateGameWatchBeamManager::GetIdleBeamItem()
{
    for (const Engine::Ref<DateGameWatchBeamItem>& cached : _Cache)
        if (cached && !cached->isBeamShowing)
            return cached.Get();
    using Load = Quorvane::WeppLoad;
    Engine::Transform* parent = m_Root ? m_Root.Get() : &GetTransform();
    auto* item = Load::InstantiateOrCreate<DateGameWatchBeamItem>(_BeamItemPath, parent, Load::TransStayOption::Non);
    _Cache.emplace_back(item);
    item->uiRect = m_RootRect ? m_RootRect.Get() : parent->GetSceneObject().GetComponent<Engine::RectTransform>();
    // Until the level hands over its cameras and canvas, the scene's own stand in.
    Engine::Canvas* canvas = uiCanvas ? uiCanvas.Get() : GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    item->uiCanvas = canvas;
    // Set at creation: a reused item keeps the cameras and canvas it was first given.
    item->mainCamera = mainCamera ? mainCamera.Get() : Engine::Camera::Main();
    item->uiCamera = uiCamera ? uiCamera.Get() : (canvas ? canvas->WorldCamera() : nullptr);
    return item;
}

DateGameWatchBeamItem* DateGameWatchBeamManager::PrepareItem(Engine::Transform* head, float time,
                                                             Engine::Vector3 offset)
{
    if (!head) {
        Engine::Debug::LogWarning("DateGameWatchBeamManager: a beam without a head is not shown");
        return nullptr;
    }
    DateGameWatchBeamItem* item = GetIdleBeamItem();
    item->OriginTransform = head;
    item->ShowTime = BeamShowTime;
    item->BeamTime = time;
    item->headBoneOffset = offset;
    return item;
}

void DateGameWatchBeamManager::ShowBeam(Engine::Transform* head, float time, Engine::Vector3 /*offset*/)
{
    DateGameWatchBeamItem* item = PrepareItem(head, time, HeadOffset);
    if (!item)
        return;
    // Heads at x = -1 and x = 3 give a target at x = 1; with one head set the beam aims at that
    // one, and with neither the item keeps its present target.
    if (kissRoleMainHead && kissRoleLessHead)
        item->TargetPosition = (kissRoleMainHead->Position() + kissRoleLessHead->Position()) * 0.5f;
    else if (kissRoleMainHead || kissRoleLessHead)
        item->TargetPosition = (kissRoleMainHead ? kissRoleMainHead : kissRoleLessHead)->Position();
    StartRoutine(isSceondFlowGod ? item->ShowFlowSceondBeam() : item->ShowBeam(), "ShowBeam");
}

void DateGameWatchBeamManager::ShowRunBeam(Engine::Transform* head, float time, Engine::Vector3 offset)
{
    if (DateGameWatchBeamItem* item = PrepareItem(head, time, offset))
        StartRoutine(item->ShowRunBeam(), "ShowRunBeam");
}

} // namespace Game
