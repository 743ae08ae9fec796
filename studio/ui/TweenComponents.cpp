/*
 * Repeats a fade, a move or a scale by pairing short tweens with a coroutine that waits out their
 * length. In each class OnEnable calls Play, Play starts the static Loop and keeps its handle in
 * m_Routine, and Stop ends the loop through that handle. The loop does not ask a tween whether it
 * has finished: it trusts the same duration field for both the tween and the wait. Fields are read
 * afresh in each cycle, so changes made while running take effect without a restart.
 */
#include "studio/ui/TweenComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "studio/ui/QzAction.h"
#include "studio/ui/QzTool.h"

namespace Quorvane {
namespace {

using Engine::Ref;

const Engine::TypeRegistrar<TweenAlpha, Engine::Component>
    s_alpha("TweenAlpha", [](Engine::TypeBuilder<TweenAlpha>& t) {
        t.Field("m_StartColor", &TweenAlpha::m_StartColor)
            .Field("m_EndAlpha", &TweenAlpha::m_EndAlpha)
            .Field("m_time", &TweenAlpha::m_time)
            .Field("m_delaytime", &TweenAlpha::m_delaytime);
    });
const Engine::TypeRegistrar<TweenPosition, Engine::Component>
    s_position("TweenPosition", [](Engine::TypeBuilder<TweenPosition>& t) {
        t.Field("from", &TweenPosition::from)
            .Field("end", &TweenPosition::end)
            .Field("move_time", &TweenPosition::move_time)
            .Field("m_bEnableBack", &TweenPosition::m_bEnableBack)
            .Field("type", &TweenPosition::type);
    });
const Engine::TypeRegistrar<TweenScale, Engine::Component>
    s_scale("TweenScale", [](Engine::TypeBuilder<TweenScale>& t) {
        t.Field("StartScale", &TweenScale::StartScale)
            .Field("EndScale", &TweenScale::EndScale)
            .Field("m_time", &TweenScale::m_time)
            .Field("m_delaytime", &TweenScale::m_delaytime);
    });

} // namespace

void TweenAlpha::OnEnable() { Play(); }

void TweenAlpha::OnDisable()
{
    // The loop goes first, so that it cannot start another fade after QzAction::Stop.
    Stop();
    QzAction::Stop(GetSceneObject());
}

void TweenAlpha::Play()
{
    // Ends a loop left from an earlier Play; otherwise two loops would drive the same colour.
    Stop();
    m_Routine = StartRoutine(Loop(Ref<TweenAlpha>(this)));
}

void TweenAlpha::Stop() { StopRoutine(m_Routine); }

void TweenAlpha::SetStartColor()
{
    if (auto* image = GetComponent<Engine::Image>())
        image->SetColor(m_StartColor);
}

Engine::Routine TweenAlpha::Loop(Ref<TweenAlpha> self)
{
    QzAction::Stop(self->GetSceneObject());
    // The delay comes once, before the first cycle, and the object keeps the colour it had until
    // it is over.
    co_yield Engine::WaitForSeconds{self->m_delaytime};
    if (!self)
        co_return;
    self->SetStartColor();
    QzTool::SetColor(self->GetSceneObject(), self->m_StartColor);
    while (self) {
        QzAction::Color(self->GetSceneObject(), self->m_EndAlpha, self->m_time, Platform::Tween::Ease::Linear);
        // The first wait covers the fade and the second is the hold: with m_time 0.5 a cycle lasts
        // 1 second.
        co_yield Engine::WaitForSeconds{self->m_time};
        co_yield Engine::WaitForSeconds{self->m_time};
        if (self)
            self->SetStartColor();
    }
}

void TweenPosition::OnEnable() { Play(); }

void TweenPosition::OnDisable() { Stop(); }

void TweenPosition::Play() { m_Routine = StartRoutine(Loop(Ref<TweenPosition>(this))); }

void TweenPosition::Stop() { StopRoutine(m_Routine); }

// A running loop picks the new values up at its next leg.
void TweenPosition::Init(Engine::Vector3 fromPosition, Engine::Vector3 endPosition, float time)
{
    from = fromPosition;
    end = endPosition;
    move_time = time;
}

Engine::Routine TweenPosition::Loop(Ref<TweenPosition> self)
{
    QzAction::Stop(self->GetSceneObject());
    self->GetTransform().SetLocalPosition(self->from);
    while (self) {
        self->GetTransform().SetLocalPosition(self->from);
        QzAction::MoveLocal(self->GetSceneObject(), self->end, self->move_time, self->type);
        co_yield Engine::WaitForSeconds{self->move_time};
        if (!self)
            co_return;
        if (self->m_bEnableBack)
            QzAction::MoveLocal(self->GetSceneObject(), self->from, self->move_time, self->type);
        // Waits even when there is no way back, so the object then rests at end for move_time
        // before the jump to from.
        co_yield Engine::WaitForSeconds{self->move_time};
    }
}

void TweenScale::OnEnable() { Play(); }

void TweenScale::OnDisable()
{
    Stop();
    QzAction::Stop(GetSceneObject());
    // Set last, so that it is the final write to the scale after the loop and the tweens have been
    // dealt with.
    GetTransform().SetLocalScale(StartScale);
}

void TweenScale::Play()
{
    Stop();
    m_Routine = StartRoutine(Loop(Ref<TweenScale>(this)));
}

void TweenScale::Stop() { StopRoutine(m_Routine); }

Engine::Routine TweenScale::Loop(Ref<TweenScale> self)
{
    QzAction::Stop(self->GetSceneObject());
    // Unlike the fade, the start value is applied before the delay, so the object waits at
    // StartScale.
    self->GetTransform().SetLocalScale(self->StartScale);
    co_yield Engine::WaitForSeconds{self->m_delaytime};
    while (self) {
        QzAction::ScaleTo(self->GetSceneObject(), self->EndScale, self->m_time, Platform::Tween::Ease::Linear);
        co_yield Engine::WaitForSeconds{self->m_time};
        co_yield Engine::WaitForSeconds{self->m_time};
        if (self)
            self->GetTransform().SetLocalScale(self->StartScale);
    }
}

} // namespace Quorvane
