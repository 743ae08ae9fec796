/*
 * Keeps two values apart: _procress, the target that linear tweens move, and the image's fill,
 * which LateUpdate eases toward it. StartMoveBar and StopMoveBar cancel the running tween before
 * starting another, so a single tween writes the target at a time. Finish latches the end and
 * calls OnFinish, after which the fill stays put and no new move starts.
 */
#include "game/scenes/dating/DateGameProcressBar.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameProcressBar, Engine::Component, Vostrel::GameView>
    s_type("DateGameProcressBar", [](Engine::TypeBuilder<DateGameProcressBar>& t) {
        t.Field("_upTime", &DateGameProcressBar::_upTime)
            .Field("_downTime", &DateGameProcressBar::_downTime)
            .Field("m_BarImage", &DateGameProcressBar::m_BarImage)
            .Field("m_HeadTrans", &DateGameProcressBar::m_HeadTrans)
            .Field("m_RootTrans", &DateGameProcressBar::m_RootTrans)
            .Field("m_ProgressLight", &DateGameProcressBar::m_ProgressLight)
            .Field("m_HeadLight", &DateGameProcressBar::m_HeadLight);
    });

} // namespace

void DateGameProcressBar::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(RecordState);
}

void DateGameProcressBar::Awake()
{
    GameView::Awake();
    if (m_BarImage)
        m_BarImage->SetFillAmount(0.0f);
    // The tweens run on a child object of their own, so CancelAll stops the target's movement
    // without touching tweens on the meter itself.
    Engine::SceneObject* tweenObject = Engine::SceneObject::Create("_ProcressBarTween");
    tweenObject->GetTransform().SetParent(&GetTransform(), false);
    _ProcressBarTween = tweenObject;
    SetLights(false);
}

void DateGameProcressBar::LateUpdate()
{
    if (finish || stopUpdate || !m_BarImage)
        return;
    const float shown = m_BarImage->FillAmount();
    // A frame closes a share of the gap: at 0.02 s the share is 0.06, so a fill of 0.5 under a
    // target of 1 becomes 0.53. The clamp keeps a frame longer than a third of a second from
    // overshooting.
    const float step = std::clamp(Engine::Time::DeltaTime() * 3.0f, 0.0f, 1.0f);
    m_BarImage->SetFillAmount(shown + (_procress - shown) * step);
    if (m_BarImage->FillAmount() > FullAt) {
        m_BarImage->SetFillAmount(1.0f);
        Finish();
    }
}

void DateGameProcressBar::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    if (Debug_OpenAdd)
        AddInitProcress(DebugAdd);
}

void DateGameProcressBar::StartMoveBar()
{
    SetLights(true);
    CancelMove();
    // The time shrinks with the distance left, which keeps the speed constant: from 0.25 with an
    // up time of 20 s the rise takes 15 s.
    if (!finish && !isPause)
        MoveTo(1.0f, (1.0f - _procress) * _upTime);
}

void DateGameProcressBar::StopMoveBar()
{
    SetLights(false);
    CancelMove();
    if (!finish && !isPause)
        MoveTo(0.0f, _procress * _downTime);
}

void DateGameProcressBar::PauseMoveBar(bool pause)
{
    isPause = pause;
    if (!pause)
        return;
    SetLights(false);
    CancelMove();
}

void DateGameProcressBar::LightEnable(bool on)
{
    // Without a record model, switching off is refused as well.
    if (on || (RecordState && RecordState->IsFirstTaskComplete()))
        SetLights(on);
}

void DateGameProcressBar::Finish()
{
    if (finish)
        return;
    // Set before the callback, so a Finish called from within it returns at once.
    finish = true;
    if (OnFinish)
        OnFinish();
}

// A tween still running would write the target again, so the new value lasts only once that move
// is cancelled.
void DateGameProcressBar::SynchProgress() { _procress = progressAmount(); }

Engine::Transform* DateGameProcressBar::Head() const { return m_HeadTrans.Get(); }

Engine::Transform* DateGameProcressBar::Root() const { return m_RootTrans.Get(); }

float DateGameProcressBar::progressAmount() const { return m_BarImage ? m_BarImage->FillAmount() : 0.0f; }

void DateGameProcressBar::SetLights(bool on)
{
    if (m_ProgressLight)
        m_ProgressLight->SetActive(on);
    if (m_HeadLight)
        m_HeadLight->SetActive(on);
}

void DateGameProcressBar::MoveTo(float target, float seconds)
{
    if (!_ProcressBarTween)
        return;
    Engine::Ref<DateGameProcressBar> self(this);
    // A target pushed above 1 by AddInitProcress gives StartMoveBar a negative time, which is
    // raised to 0 here.
    Platform::Tween::FloatTo(
        _ProcressBarTween.Get(), [self] { return self ? self->_procress : 0.0f; },
        [self](float value) {
            if (self)
                self.Get()->_procress = value;
        },
        target, std::max(seconds, 0.0f))
        .SetEase(Platform::Tween::Ease::Linear);
}

void DateGameProcressBar::CancelMove()
{
    if (_ProcressBarTween)
        Platform::Tween::CancelAll(_ProcressBarTween.Get());
}

} // namespace Game
