#pragma once

// The HUD's gold score bar: arriving star shares add to its value (capped at MAX_VALUE), the
// fill image chases the value a step per frame with the score text, and the first time the fill
// reaches the end the bar raises the bar-complete and finished-star signals, once for the life of
// the view. Its icon pulses on every share and flies to the mission panel when a task completes.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"

#include <memory>

namespace Game {

class FinishedStarCompleteSignal;
class GameGlobalData;
class GoldFlyToScoreBarFinishSignal;
class GoldScoreBarResetSignal;
class GoldSocreBarCompleteSignal;
class TaskCompleteAnimSignal;

class GoldScoreBarView : public Vostrel::GameView {
public:
    static constexpr const char* FinishedStarPopup = "FinishedStarPrefab";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void setValue(int add);
    void resetHandler();
    void TaskCompleteMove(Engine::Vector3 position);

    std::shared_ptr<GoldFlyToScoreBarFinishSignal> goldFlyToScoreBarFinishSignal;
    std::shared_ptr<GoldScoreBarResetSignal> goldScoreBarResetSignal;
    std::shared_ptr<GoldSocreBarCompleteSignal> goldSocreBarCompleteSignal;
    std::shared_ptr<FinishedStarCompleteSignal> finishedStarCompleteSignal;
    std::shared_ptr<TaskCompleteAnimSignal> taskCompleteAnimSignal;
    std::shared_ptr<GameGlobalData> m_GameData;

    int MAX_VALUE = 100;
    Engine::Ref<Engine::SceneObject> Progress;
    Engine::Ref<Engine::Image> imgPro;
    Engine::Ref<Engine::Text> TextScore;
    Engine::Ref<Engine::SceneObject> TargetGold;
    Engine::Vector3 GoldScale = Engine::Vector3::One();
    float value = 0.0f;
    float crt_pro = 0.0f;
    float add_off = 0.0f;
    bool tFinish = false;

private:
    static Engine::Routine MoveIconToTask(Engine::Ref<GoldScoreBarView> self, Engine::Vector3 position);
    void ShowScore(float fill);

    Platform::Ioc::Connection m_flyConnection;
    Platform::Ioc::Connection m_resetConnection;
    Platform::Ioc::Connection m_taskConnection;
};

} // namespace Game
