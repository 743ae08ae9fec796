/*
 * Runs a level's clock from a single tween whose value falls from 1 to 0. Each tween step sets the
 * bar's fill, derives the seconds left, refreshes the label and checks for the alarm; the tween's
 * completion raises OnTimeEnd. Start first schedules a set-up at the end of the frame that records
 * the two positions the intro moves use. The expected order is SetTime, MoveToCentet,
 * MoveToTopLeft and then StartCountDown, with EndCountDown to stop early.
 */
#include "game/scenes/dating/DateGameTimeBar.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameTimeBar, Engine::Component, Vostrel::GameView>
    s_type("DateGameTimeBar", [](Engine::TypeBuilder<DateGameTimeBar>& t) {
        t.Field("_CountDownTime", &DateGameTimeBar::_CountDownTime)
            .Field("StartCountDownSoundEffectTime", &DateGameTimeBar::StartCountDownSoundEffectTime)
            .Field("m_TimeBarImage", &DateGameTimeBar::m_TimeBarImage)
            .Field("m_CountDown", &DateGameTimeBar::m_CountDown)
            .Field("m_Root", &DateGameTimeBar::m_Root)
            .Field("m_Center", &DateGameTimeBar::m_Center);
    });

constexpr float MoveTime = 0.5f;
constexpr float CentreScale = 1.5f;
constexpr Engine::Vector3 GlowPosition{-4.0f, 5.0f, 0.0f};

// Rounding up keeps a started second on show: 4.2 gives 5, and 0 appears only when no time is
// left.
int WholeSecondsUp(float seconds) { return static_cast<int>(std::ceil(std::max(seconds, 0.0f))); }

// A glow template as the first child of `parent`, at the glow's place; null without the template.
Engine::SceneObject* AddGlow(const char* path, Engine::Transform* parent)
{
    Engine::SceneObject* glow = Quorvane::WeppLoad::Instantiate(path, parent, Quorvane::WeppLoad::TransStayOption::Non);
    if (!glow)
        return nullptr;
    // The first sibling is drawn beneath the later ones in a UI hierarchy, so the glow stays
    // behind the bar or timer.
    glow->GetTransform().SetAsFirstSibling();
    glow->GetTransform().SetLocalPosition(GlowPosition);
    return glow;
}

} // namespace

// For example, 125 gives "02:05"; minutes are not wrapped into hours, so 6000 gives "100:00".
std::string DateGameTimeBar::FormatSeconds(int seconds)
{
    seconds = std::max(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void DateGameTimeBar::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(StateModel);
}

void DateGameTimeBar::Start()
{
    GameView::Start();
    StartRoutine(SetUpAtFrameEnd(Engine::Ref<DateGameTimeBar>(this)));
}

// The routine sleeps until the frame ends, so the component may be gone when it resumes. Until it
// has run, both stored positions are still unset and the intro moves have no valid places to go.
Engine::Routine DateGameTimeBar::SetUpAtFrameEnd(Engine::Ref<DateGameTimeBar> self)
{
    co_yield Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    if (self->m_TimeBarImage)
        self->m_TimeBarImage->SetFillAmount(1.0f);
    self->TweenObject();
    // World positions are kept, matching the SetPosition and Move calls that use them later. The
    // root is hidden only after this and stays hidden until MoveToCentet shows it.
    if (self->m_Root)
        self->_OriginPositon = self->m_Root->Position();
    if (self->m_Center)
        self->_CenterPosition = self->m_Center->Position();
    if (self->m_Root)
        self->m_Root->GetSceneObject().SetActive(false);
}

// Creates the tween's carrier on first need. Keeping the count-down on its own child lets
// EndCountDown cancel everything there without touching the move and scale tweens on the root.
Engine::SceneObject* DateGameTimeBar::TweenObject()
{
    if (!TimeBarTween) {
        Engine::SceneObject* tweenObject = Engine::SceneObject::Create("TimeBarTween");
        tweenObject->GetTransform().SetParent(&GetTransform(), false);
        TimeBarTween = tweenObject;
    }
    return TimeBarTween.Get();
}

void DateGameTimeBar::SetTime(float seconds)
{
    // This value is both the tween's duration and the factor that turns its progress into seconds,
    // so it has to be set before StartCountDown.
    _CountDownTime = std::max(seconds, 0.0f);
    ShowSeconds(WholeSecondsUp(_CountDownTime));
}

void DateGameTimeBar::ShowSeconds(int seconds)
{
    // The tween reports far more often than the second changes, so the text is rebuilt only on a
    // new value. The initial -1 never equals a real count, which makes the first call always
    // write.
    if (seconds == _countDownTime)
        return;
    _countDownTime = seconds;
    if (m_CountDown)
        m_CountDown->SetText(FormatSeconds(seconds));
}

void DateGameTimeBar::StartCountDown()
{
    Engine::SceneObject* tweenObject = TweenObject();
    if (Platform::Tween::IsTweening(tweenObject))
        return;
    Engine::Ref<DateGameTimeBar> self(this);
    // The easing must be linear, since the seconds left are computed as total time times value.
    // Both callbacks hold a reference they can test, because the bar may be destroyed while the
    // tween runs.
    mCountDownLTDescr = Platform::Tween::Value(tweenObject, 1.0f, 0.0f, _CountDownTime,
                                               [self](float value) {
                                                   if (self)
                                                       self.Get()->OnCountDownStep(value);
                                               })
                            .SetEase(Platform::Tween::Ease::Linear)
                            .OnComplete([self] {
                                if (self && self->OnTimeEnd)
                                    self->OnTimeEnd();
                            });
}

void DateGameTimeBar::OnCountDownStep(float value)
{
    procress = value;
    if (m_TimeBarImage)
        m_TimeBarImage->SetFillAmount(value);
    // With 90 seconds and a value of 0.05 there are 4.5 seconds left: the label shows "00:05" and
    // the alarm, due at 5 or less, starts.
    surplusTime = _CountDownTime * value;
    ShowSeconds(WholeSecondsUp(surplusTime));
    CheckAlarm();
}

void DateGameTimeBar::CheckAlarm()
{
    // The sound object doubles as the mark that the alarm has begun, so the later steps of the
    // last seconds don't add another glow or loop.
    if (surplusTime > StartCountDownSoundEffectTime || _CountDownSound)
        return;
    Engine::Transform* glowParent = m_TimeBarImage ? m_TimeBarImage->GetTransform().Parent() : nullptr;
    if (glowParent)
        tCountDownEffect = AddGlow(AlarmGlow, glowParent);
    Engine::SceneObject* sound = Engine::SceneObject::Create("CountDownSound");
    sound->GetTransform().SetParent(&GetTransform(), false);
    _CountDownSound = sound;
    Quorvane::WeppAudio::PlayOnTarget(sound, AlarmSound, true);
}

void DateGameTimeBar::PauseCountDown(bool pause)
{
    if (pause)
        mCountDownLTDescr.Pause();
    else
        mCountDownLTDescr.Resume();
}

// Works at any moment, as each part is tested before it is stopped. OnTimeEnd stays silent because
// the tween is cancelled rather than completed.
void DateGameTimeBar::EndCountDown()
{
    if (TimeBarTween)
        Platform::Tween::CancelAll(TimeBarTween.Get());
    if (_CountDownSound)
        Quorvane::WeppAudio::StopOnTarget(_CountDownSound.Get());
    if (tCountDownEffect)
        Engine::Object::Destroy(tCountDownEffect.Get());
    tCountDownEffect = nullptr;
    mCountDownLTDescr = {};
}

void DateGameTimeBar::MoveToCentet(bool flag)
{
    if (!m_Root)
        return;
    m_Root->SetPosition(_CenterPosition);
    m_Root->SetLocalScale(Engine::Vector3::One() * CentreScale);
    m_Root->GetSceneObject().SetActive(true);
    // A tip from an earlier call is destroyed before its reference is overwritten, otherwise the
    // old glow would stay on the root.
    if (_StartTip)
        Engine::Object::Destroy(_StartTip.Get());
    _StartTip = AddGlow(flag ? StartGlow : AlarmGlow, m_Root.Get());
}

void DateGameTimeBar::MoveToTopLeft(std::function<void()> done)
{
    if (_StartTip)
        Engine::Object::Destroy(_StartTip.Get());
    _StartTip = nullptr;
    // Without a root there is nothing to animate, but the caller still gets its callback, at once,
    // so the level flow can go on.
    if (!m_Root) {
        if (done)
            done();
        return;
    }
    Engine::SceneObject* root = &m_Root->GetSceneObject();
    Platform::Tween::Move(root, _OriginPositon, MoveTime);
    // Move and scale share one duration, so the end of the scaling also marks the arrival and one
    // callback is enough.
    Platform::Tween::Scale(root, Engine::Vector3::One(), MoveTime).OnComplete([done = std::move(done)] {
        if (done)
            done();
    });
}

} // namespace Game
