#pragma once

// The map's first-time guidance. While the first mission has not been won, the cupid introduces
// the map with story dialogs, makes the first mission balloon appear and points at the mission
// card's go button; later it shows one-off hints for the level-up panel and the cupid's dress
// items, and registers the local notifications once the third task is done. Each hint is marked
// done in the game record, so it shows once across restarts. While the cupid talks, a skip button
// shows; its tap ends the talk: the flow goes straight on to the balloon and the go button's hint
// without the remaining dialogs. The map scene calls InitIntroState
// with the cupid when its loading has finished and connects the hooks below to the map UI and
// the story dialogs; a hook left empty skips its step.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "game/scenes/map/GameMapSignals.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Camera;
class RectTransform;
class Transform;
} // namespace Engine

namespace Quorvane {
class IWeppUIButton;
class QzGuideManager;
class WeppGlobalRecordModel;
class WeppRoleEntity;
class WeppUIButtonClickSignal;
} // namespace Quorvane

namespace Game {

class GameMapUI;
class GameRecordStateModel;

class GameMapIntroManager : public Vostrel::GameView {
public:
    static constexpr const char* TelescopeItem = "cupid_weapon_telescope";
    static constexpr const char* BowItem = "cupid_weapon_001";
    static constexpr const char* CupidColliderName = "CupidCollider";
    static constexpr const char* CupidDUItemClickKey = "CupidDUItemClick";
    static constexpr const char* RegisterNotificationsKey = "RegisterNotifications";
    static constexpr const char* SkipButtonKey = "IntroSkip";

    // One story dialog of the intro, by its localization key, at a local position of the dialog
    // layer.
    struct IntroDialog {
        std::string text;
        Engine::Vector2 position;
        bool autoClose = false;
        bool showTip = true;
        float tipDelay = 0;
        bool mask = true;
        bool showButtons = true;
        bool closeByTap = false;
        // The dating-intro preset instead of the cupid's mission preset.
        bool introPreset = false;
    };

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Starts the guidance for this visit of the map with its cupid (null: no cupid steps).
    void InitIntroState(Quorvane::WeppRoleEntity* cupid);
    // Marks the first-time flow over in the global record.
    void IntroEnd();

    void MissionClick();
    void OnButtonClickSignal(Quorvane::IWeppUIButton* button);
    // The skip button's tap: hides it and drops the rest of the first flow's talk.
    void SkipTalk();
    bool TalkSkipped() const { return m_talkSkipped; }
    void LevelUpEnd();
    void CupidDUItemClick(const std::string& itemName);
    // While a mission popup shows, the cupid stands at the bottom-left node, turned to face it, and
    // the open card draws it there.
    void MissionPopupShowHide(bool active, Engine::Transform* node, Engine::Vector3 scale);

    // The skip button appears after a second, moved once under the dialog's corner where it
    // already was on screen (the first flow shows it where the scene put it). The cupid move is
    // for scenes that want it: the cupid turns and flies off left.
    void ShowSkipButton(Engine::Transform* dialogCorner);
    void MoveCupid();

    void ShowBowTip();
    void HideBowTip();
    // The dragged bow flies onto the cupid, which then wears it.
    void AddBow();

    // Hooks set by the map scene.
    std::function<void(bool baseActive, bool topActive)> setBaseTopActiveInfo;
    std::function<void(bool active)> setMissionSideBarState;
    std::function<void()> createMissionBalloon;
    // Shows a story dialog; the routine ends when the dialog has done its part.
    std::function<Engine::Routine(const IntroDialog&)> showStoryDialog;

    // Scene references; any may be absent.
    Engine::Ref<GameMapUI> m_mapUI;
    Engine::Ref<Engine::SceneObject> m_introUI;
    Engine::Ref<Engine::SceneObject> m_lightUI;
    Engine::Ref<Engine::Camera> m_mainCamera;
    Engine::Ref<Engine::Camera> m_uiCamera;
    Engine::Ref<Engine::Transform> m_introNode;
    Engine::Ref<Engine::SceneObject> m_timeBox;
    Engine::Ref<Engine::Transform> m_cupidBottomLeftNode;
    Engine::Ref<Engine::RectTransform> m_safeArea;
    Engine::Ref<Engine::SceneObject> m_skipButton;
    Engine::Ref<Engine::SceneObject> m_goHandTip;
    Engine::Ref<Engine::SceneObject> m_goHandTipWide;
    // The go buttons of the narrow and the wide mission card; each go hand moves under its button
    // at set-up, since the cards are templates the scene cannot place children into.
    Engine::Ref<Engine::Transform> m_goButton;
    Engine::Ref<Engine::Transform> m_goButtonWide;
    Engine::Ref<Quorvane::QzGuideManager> m_guideManager;
    Engine::Ref<Engine::SceneObject> m_bowImage;
    Engine::Ref<Engine::SceneObject> m_levelUpHandTip;
    Engine::Ref<Engine::SceneObject> m_dressHandTip;
    Engine::Ref<Engine::SceneObject> m_dressCloseHandTip;
    Engine::Ref<Engine::SceneObject> m_subTaskTip;
    Engine::Ref<Engine::SceneObject> m_subTaskTip1;
    Engine::Ref<Engine::RectTransform> m_canvas;

    // Injected.
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<MissionBalloonClickSignal> missionBalloonClickSignal;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> buttonClickSignal;
    std::shared_ptr<CupidLevelUpAnimEndSignal> cupidLevelUpAnimEndSignal;
    std::shared_ptr<CupidDuItemClickSignal> cupidDuItemClickSignal;
    std::shared_ptr<CupidMapDuTweenEnd> cupidMapDuTweenEndSignal;
    std::shared_ptr<MissionPopupOpenWithSubTask> missionPopupOpenWithSubTask;
    std::shared_ptr<Quorvane::WeppGlobalRecordModel> globalRecordModel;

    bool isAddBow = false;
    bool isResetPos = false;
    bool isMoveBack = false;
    bool isCupidActive = false;
    bool isWearBow = false;
    bool isDelayToDisplay = false;
    bool isClickCupidEquipment = false;

private:
    static Engine::Routine FirstFlow(Engine::Ref<GameMapIntroManager> self);
    static Engine::Routine DressTip(Engine::Ref<GameMapIntroManager> self);
    static Engine::Routine LevelUpFollowUp(Engine::Ref<GameMapIntroManager> self);
    static Engine::Routine ShowAfter(Engine::Ref<Engine::SceneObject> hint, float seconds);
    // Waits the seconds, or less when the talk is skipped meanwhile.
    static Engine::Routine TalkPause(Engine::Ref<GameMapIntroManager> self, float seconds);
    static Engine::Routine RevealSkipButton(Engine::Ref<GameMapIntroManager> self,
                                            Engine::Ref<Engine::Transform> corner);
    static Engine::Routine MoveCupidRoutine(Engine::Ref<GameMapIntroManager> self);
    Engine::Routine ShowDialog(const IntroDialog& dialog);
    void PlayCupid(const std::string& animation);
    void ShowCupidItem(const std::string& itemId, bool show);
    static void CloseAllStoryDialogs();
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

    Engine::Ref<Quorvane::WeppRoleEntity> m_cupid;
    bool m_skipButtonMoved = false;
    bool m_talkSkipped = false;
    Platform::Ioc::Connection m_balloonConnection;
    Platform::Ioc::Connection m_buttonConnection;
    Platform::Ioc::Connection m_levelUpConnection;
    Platform::Ioc::Connection m_itemConnection;
    Platform::Ioc::Connection m_tweenConnection;
    Platform::Ioc::Connection m_subTaskConnection;
};

} // namespace Game
