#pragma once

// The level's time limit: a bar emptying from 1 to 0 over the level time, the whole seconds left
// as "mm:ss", and a looping alarm with a glow over the last seconds. Its end, raised once, loses
// the level; ending the count-down early (a win or a catch) raises nothing. Before play the timer
// is shown large at the screen centre and then moves to its corner.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Game {

class GameRecordStateModel;

class DateGameTimeBar : public Vostrel::GameView {
public:
    static constexpr const char* AlarmGlow = "clockLight_002";
    static constexpr const char* StartGlow = "clockLight";
    static constexpr const char* AlarmSound = "sound_effect/timeover";

    // "mm:ss" of whole seconds; a negative count shows as zero.
    static std::string FormatSeconds(int seconds);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    // The level time in seconds (a negative time counts as none); shows its whole seconds, rounded up.
    void SetTime(float seconds);
    // Nothing while a count-down runs.
    void StartCountDown();
    void PauseCountDown(bool pause);
    // Stops the count-down without raising its end, and silences the alarm.
    void EndCountDown();
    // Shown large at the screen centre with a glow: the start glow, or the alarm glow without `flag`.
    void MoveToCentet(bool flag);
    // Back to the corner at normal size in half a second; `done` runs when the scaling ends.
    void MoveToTopLeft(std::function<void()> done);

    float procress = 1.0f;
    float surplusTime = 0.0f;
    float _CountDownTime = 90.0f;
    // The whole seconds shown; -1 before anything is shown.
    int _countDownTime = -1;
    float StartCountDownSoundEffectTime = 5.0f;
    std::function<void()> OnTimeEnd;

    Engine::Ref<Engine::Image> m_TimeBarImage;
    Engine::Ref<Engine::Text> m_CountDown;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::Transform> m_Center;
    Engine::Ref<Engine::SceneObject> _CountDownSound;
    Engine::Ref<Engine::SceneObject> tCountDownEffect;
    Engine::Ref<Engine::SceneObject> _StartTip;
    Engine::Ref<Engine::SceneObject> TimeBarTween;
    Platform::Tween::TweenHandle mCountDownLTDescr;
    Engine::Vector3 _OriginPositon;
    Engine::Vector3 _CenterPosition;

    std::shared_ptr<GameRecordStateModel> StateModel;

private:
    static Engine::Routine SetUpAtFrameEnd(Engine::Ref<DateGameTimeBar> self);
    Engine::SceneObject* TweenObject();
    void ShowSeconds(int seconds);
    void OnCountDownStep(float value);
    void CheckAlarm();
};

} // namespace Game
