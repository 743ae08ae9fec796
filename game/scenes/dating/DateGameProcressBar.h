#pragma once

// The level's flirt meter. Its target value rises toward 1 while the couple flirts and falls toward
// 0 while they do not, over the level's up and down times; the shown fill follows the target
// smoothly once a frame. The first time the fill passes 0.99 it shows 1 and reports full, once;
// a finished meter neither moves nor reports again.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "framework/kernel/GameView.h"

#include <functional>
#include <memory>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Game {

class GameRecordStateModel;

class DateGameProcressBar : public Vostrel::GameView, public Engine::IPointerClickHandler {
public:
    // The shown fill at which the meter counts as full.
    static constexpr float FullAt = 0.99f;
    // What a debug click adds while Debug_OpenAdd is set.
    static constexpr float DebugAdd = 0.4f;
    static inline bool Debug_OpenAdd = false;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void LateUpdate() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    void SetUpTime(float seconds) { _upTime = seconds; }
    void SetDownTime(float seconds) { _downTime = seconds; }
    // Lights on and a linear rise to 1 from where the target is, unless finished or paused.
    void StartMoveBar();
    // Lights off and a linear fall to 0 from where the target is, unless finished or paused.
    void StopMoveBar();
    // Pausing stops the movement and the lights; resuming only allows the next start or stop.
    void PauseMoveBar(bool pause);
    // Switching off is refused until the first tutorial level is won: there the glow stays.
    void LightEnable(bool on);
    void AddInitProcress(float amount) { _procress += amount; }
    void UpdateBarProcress(float value) { _procress = value; }
    // Ends the meter and reports full, unless it has ended already.
    void Finish();
    // The target becomes what is shown, so that a later move starts from there.
    void SynchProgress();
    void ShowPowerAddEffect() {}

    Engine::Transform* Head() const;
    Engine::Transform* Root() const;
    float progressAmount() const;

    float _procress = 0.0f;
    float _upTime = 20.0f;
    float _downTime = 20.0f;
    bool finish = false;
    bool stopUpdate = false;
    bool isPause = false;
    std::function<void()> OnFinish;

    Engine::Ref<Engine::Image> m_BarImage;
    Engine::Ref<Engine::Transform> m_HeadTrans;
    Engine::Ref<Engine::Transform> m_RootTrans;
    Engine::Ref<Engine::SceneObject> m_ProgressLight;
    Engine::Ref<Engine::SceneObject> m_HeadLight;
    Engine::Ref<Engine::SceneObject> _ProcressBarTween;

    std::shared_ptr<GameRecordStateModel> RecordState;

private:
    void SetLights(bool on);
    void MoveTo(float target, float seconds);
    void CancelMove();
    void ReportFull();
};

} // namespace Game
