#pragma once

// The small mission card inside a salon or practice scene, made by the scene base from the
// template "MissionScenePopup" under the scene's "MissionParent". The player toggles it with the
// scene's mission button ("SceneMission") to read the tasks; when the scene's task is finished the
// scene base opens it with its completion action: the card strikes the task through, runs the
// action, plays the lines' animations and closes itself about 4 s later (all in unscaled time).
// Once every task is done it offers the button into the mission's dating scene.
//
// The card reads the current mission of the mission controller each time it opens; without one it
// shows no lines. Closing clears the tasks' pending animations, so none is left for the next time.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Quorvane {
class WeppUINormalButton;
}

namespace Game {

class GameGlobalData;
class GameRecordStateModel;
class MissionData;
class TaskCompleteAnimSignal;
class TaskUI;

class MissionScenePopup : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    static constexpr const char* ResourcePath = "MissionScenePopup";
    // How long the card stays after its animations before it closes itself.
    static constexpr float StaySeconds = 4.0f;
    // The mission button's time when the player opens the card.
    static constexpr float ButtonShowSeconds = 4.0f;
    static constexpr float HiddenButtonX = -200.0f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Opens the card. With time above 0 the pending completion animations play once it is open,
    // then `action` runs; with needHide the card closes itself afterwards.
    void ShowPopup(Engine::Vector3 position, float time, std::function<void()> action, bool needHide, bool autoOpen,
                   bool enterSceneAnim);
    // Closes the card; only once it has finished opening with a time above 0.
    void HidePopup();
    void OnTrophyButtonClick(int index, MissionData* mission, Engine::Vector3 position);
    void OnButtonClickWithButtonName(const std::string& buttonKey);
    void OnButtonClickWithButtonId(WeppUIButtonID) {}
    bool HandleBackButtonPress() override;
    void Fresh();
    void FreshTask();
    void FreshBasePanel();

    bool IsShown() const { return m_show; }
    bool IsOpen() const { return isOpen; }
    bool AutoOpen() const { return m_autoOpen; }
    bool EnterSceneAnim() const { return m_enterSceneAnim; }
    const std::vector<Engine::Ref<TaskUI>>& TaskLines() const { return m_taskList; }

    // Set in the template.
    Engine::Ref<Engine::SceneObject> m_missionButton;
    Engine::Ref<Engine::SceneObject> m_popup;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Quorvane::WeppUINormalButton> m_dateButton;
    Engine::Ref<Engine::SceneObject> m_dateDisable;
    Engine::Ref<Engine::Text> m_nameText;
    Engine::Ref<Engine::SceneObject> m_mask;
    Engine::Ref<Engine::SceneObject> m_mask1;

    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<TaskCompleteAnimSignal> taskCompleteAnimSignal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    Vostrel::BackButtonService* backButtonService = nullptr;

private:
    static Engine::Routine DelayedRefresh(Engine::Ref<MissionScenePopup> self);
    void CollectTaskLines();
    void ScaleBodyIn();
    // Moves the whole card, the body at full size and the mission button at rest, inside the
    // screen, wherever the scene put its parent.
    void KeepOnScreen();
    void OnOpened();
    bool FirstTaskComplete() const;

    std::vector<Engine::Ref<TaskUI>> m_taskList;
    bool m_show = false;
    bool isOpen = false;
    bool isFirstOpenPopup = true;
    bool m_autoOpen = false;
    bool m_enterSceneAnim = false;
    bool m_needHide = false;
    float m_time = 0.0f;
    bool m_linesCollected = false;
    // The mission button's x as laid out; it slides in from further left to there.
    std::optional<float> m_buttonRestX;
    std::function<void()> m_action;
    Engine::RoutineHandle m_refresh;
    int64_t m_dateTween = 0;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Game
