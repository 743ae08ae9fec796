#pragma once

// The map's 2D overlay: the mission folders and their popup, the letter balloons, the experience
// bar with the level-reached panel, the time-bonus gift box and the cupid's dress panel that slides
// up from the bottom. The 3D side (the map scene) answers through the callbacks it sets here.
// Its duties live in one source each: set-up, frame loop, buttons and the dress panel
// (GameMapUI.cpp), folders and balloons (GameMapUIMissions.cpp), level-up (GameMapUILevelUp.cpp),
// the time-bonus box (GameMapUITimeBonus.cpp), dress items (GameMapUIDress.cpp) and the
// rewarded-video boxes (GameMapUIGiftBox.cpp).

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "game/map/scene/GameMapSignals.h"
#include "game/shell/data/CupidLevelUpData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace Engine

namespace Quorvane {
class GameUITween;
class IWeppUIButton;
class WeppPopupClosedSignal;
class WeppUIButtonClickSignal;
} // namespace Quorvane

namespace Game {

class CupidLevelPanel;
class GameCupidDuItem;
class GameGlobalData;
class GameMapGiftProgress;
class GameMapMissionButton;
class GameMapProgress;
class GameRecordStateModel;
class MissionData;
class MissionPopup;

class GameMapUI : public Vostrel::GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Update() override;

    // ---- set-up, frame loop, buttons, dress panel (GameMapUI.cpp) ----
    // Set-up, once, from the map scene's UI set-up. The three shared sequence flags start cleared,
    // so a sequence cut off by leaving the map never blocks the next visit.
    void InitUI();
    void CleanUI() { m_couldCreateBalloon = false; }
    void SceneLoaded() { m_couldCreateBalloon = true; }
    // Opens or closes the dress panel; closing a closed panel does nothing.
    void TweenDu(bool show, bool playTween);
    void ShowGameCenter(bool active);
    void ShowCupidNewFlag();
    void SetBaseTopActiveInfo(bool baseActive, bool topActive);
    void SetMissionSideBarState(bool active);
    void SetIphoneAdapterPosition(Engine::Vector3 position);
    Engine::Transform* GetNodeByLevel(int level) const;
    void InitLevelUpUI();
    void CloseCupidLevelPanel();
    void CloseCupidReachedLevel();
    // Idle time starts again and the folders' hands hide.
    void ResetRecordTime();
    // The popup has closed: the cupid comes back, the 3D view shows, every folder closes.
    void MissionPopupHideAction();
    void PopupClose(const std::string& popupName);
    void OnButtonClickSignal(Quorvane::IWeppUIButton* button);
    // One frame of the balloon timer, the idle time and the hand hint.
    void Tick(float deltaTime);

    // The mission popup for the canvas's shape: the wide one from 1.75 units wide per unit high.
    MissionPopup* ActiveMissionPopup() const;
    static bool UsesWidePopup(float width, float height);
    // Local x of the time-bonus counter once the count is full.
    static constexpr float FullGiftProgressX = 230;
    // Idle seconds before the hand points at the first folder.
    static constexpr float HandHintSeconds = 3;

    // What the map UI asks of its other sources and of the classes they build (folders, balloons,
    // level-up, time bonus, dress items, gift boxes, the mission popup). Each does nothing, or
    // answers a neutral value, until it is connected.
    struct Duties {
        std::function<void()> SetMissionCallbacks = [] {};
        std::function<void()> FreshAllMission = [] {};
        std::function<void()> CloseAllMissionButtons = [] {};
        std::function<void()> HideAllMissionHands = [] {};
        std::function<void()> ShowFirstMissionHand = [] {};
        std::function<void()> ClearLetterHandTips = [] {};
        std::function<float()> BalloonWaitTime = [] { return 0.0f; };
        std::function<void()> CreateBalloon = [] {};
        std::function<void(MissionData*)> ShowMissionPopup = [](MissionData*) {};
        std::function<Engine::SceneObject*(MissionPopup*)> PopupObject = [](MissionPopup*) {
            return static_cast<Engine::SceneObject*>(nullptr);
        };
        std::function<void(MissionPopup*, std::function<void()>)> SetPopupHideAction = [](MissionPopup*,
                                                                                          std::function<void()>) {};
        std::function<void(MissionPopup*, MissionData*, bool)> FreshPopup = [](MissionPopup*, MissionData*, bool) {};
        std::function<Engine::SceneObject*(GameMapGiftProgress*)> GiftProgressObject = [](GameMapGiftProgress*) {
            return static_cast<Engine::SceneObject*>(nullptr);
        };
        std::function<void()> FreshGiftProgress = [] {};
        std::function<void()> StartTimeBonus = [] {};
        std::function<void()> LevelReachedOk = [] {};
        std::function<void()> HandleMissionComplete = [] {};
        std::function<void()> PlayRvEnd = [] {};
    };
    Duties m_duties;

    // ---- mission folders, popup opening and letter balloons (GameMapUIMissions.cpp) ----

    // ---- experience bar and level-up (GameMapUILevelUp.cpp) ----

    // ---- time-bonus gift box (GameMapUITimeBonus.cpp) ----

    // ---- cupid dress items (GameMapUIDress.cpp) ----

    // ---- rewarded-video gift boxes (GameMapUIGiftBox.cpp) ----

    // Scene references; any may be absent and is tested before use.
    Engine::Ref<GameMapProgress> m_progress;
    std::vector<Engine::Ref<GameMapMissionButton>> m_missionButtons;
    std::vector<Engine::Ref<Engine::Transform>> m_balloonParents;
    Engine::Ref<Engine::Transform> m_cupidTweenTransform;
    Engine::Ref<Engine::Transform> m_duItemParent;
    Engine::Ref<Engine::RectTransform> m_duScrollView;
    Engine::Ref<Engine::RectTransform> m_canvasRect;
    Engine::Ref<MissionPopup> m_missionPopup;
    Engine::Ref<MissionPopup> m_missionPopup1;
    Engine::Ref<CupidLevelPanel> m_cupidLevelPanel;
    Engine::Ref<Engine::SceneObject> m_levelReached;
    Engine::Ref<Engine::SceneObject> m_levelReachedParent;
    Engine::Ref<Engine::SceneObject> m_levelReachedHideParent;
    Engine::Ref<Engine::SceneObject> m_levelReachedGridParent;
    Engine::Ref<Engine::SceneObject> m_levelReachedGrid;
    Engine::Ref<Engine::SceneObject> m_levelReachedGrid1;
    Engine::Ref<Engine::SceneObject> m_levelReachedGrid2;
    Engine::Ref<Engine::SceneObject> m_levelReachedBg;
    Engine::Ref<Engine::SceneObject> m_levelReachedOkBtn;
    Engine::Ref<Engine::SceneObject> m_levelReachedParticle;
    Engine::Ref<Engine::Text> m_reachedText;
    Engine::Ref<Engine::SceneObject> m_node;
    Engine::Ref<Engine::SceneObject> m_centerNode;
    Engine::Ref<Engine::SceneObject> m_topRightNode;
    Engine::Ref<Engine::SceneObject> m_mask;
    Engine::Ref<Engine::Transform> m_iphoneAdapter;
    Engine::Ref<Engine::Transform> m_baseParent;
    Engine::Ref<Engine::Transform> m_topParent;
    Engine::Ref<Engine::SceneObject> m_missonSidebarObj;
    Engine::Ref<GameMapGiftProgress> m_giftProgress;
    std::vector<Engine::Ref<Quorvane::GameUITween>> m_tweenDUShowHideObj;
    Engine::Ref<Engine::SceneObject> m_cupidDuMask;
    Engine::Ref<Engine::Camera> m_3dCamera;
    Engine::Ref<Engine::Image> m_gift;
    Engine::Ref<Engine::SceneObject> m_levelBox;
    Engine::Ref<Engine::SceneObject> m_levelParticle;
    Engine::Ref<Engine::SceneObject> m_giftBox;
    Engine::Ref<Engine::Image> m_giftBoxSpr;
    Engine::Ref<Engine::SceneObject> m_giftParticle;
    Engine::Ref<Engine::SceneObject> m_missionsBg;
    Engine::Ref<Engine::SceneObject> m_closeBottomButton;
    Engine::Ref<Engine::Transform> m_missionParent;
    Engine::Ref<Engine::SceneObject> m_gameCenter;
    Engine::Ref<Engine::SceneObject> m_newCupidFlag;
    Engine::Ref<Engine::SceneObject> m_DUCloseBtn;

    // Callbacks the map scene sets.
    std::function<void(Engine::Transform* node, Engine::Vector3 localScale, bool needTween, bool startUpdate)>
        m_setCuipdPosition;
    std::function<void()> m_resetCuipdPosition;
    std::function<void(bool show)> m_switchCupidAnim;
    std::function<bool()> m_playCupidLevelAction;
    std::function<void(bool active, Engine::Transform* node, Engine::Vector3 localScale)> MissionPopupShowHide;
    // Set by the level-up sequence: whether every cupid item counts as owned.
    std::function<bool()> action1;

    // Injected.
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> ButtonClickSignal;
    std::shared_ptr<GameRecordStateModel> StateModel;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<CupidLevelUpAnimEndSignal> cupidLevelUpAnimEndSignal;
    std::shared_ptr<CupidMapDuTweenEnd> cupidMapDuTweenEndSignal;
    std::shared_ptr<Quorvane::WeppPopupClosedSignal> popupCloseSignal;
    std::shared_ptr<OnRvReleasedSignal> rvReleasedSignal;

    // State.
    float m_waitTime = 0;
    float m_deltaTime = 0;
    bool m_cupidTweenShow = false;
    bool TweenDuIsShow = false;
    float m_recordTime = 0;
    bool m_needShowHand = false;
    float m_time = 0;
    int m_curBalloonCount = 0;
    bool m_couldCreateBalloon = false;
    int m_preID = -1;
    bool showReachedEnable = false;
    std::vector<Engine::Ref<GameCupidDuItem>> m_levelUPGridItem;
    std::vector<Engine::Ref<GameCupidDuItem>> m_cupidDuItemList;
    std::vector<Engine::Ref<GameCupidDuItem>> m_ButtonList;
    std::optional<CupidLevelUpData> m_levelUpData;
    float m_startValue = 0;

    // Shared with the other map classes; they outlive the scene.
    static bool isProgress;      // a level-up sequence runs
    static bool isTimeBouns;     // a time-bonus sequence runs
    static bool m_isPlayGiftBox; // a gift box opens

private:
    Platform::Ioc::Connection m_buttonConnection;
    Platform::Ioc::Connection m_popupCloseConnection;
    Platform::Ioc::Connection m_rvReleasedConnection;
};

} // namespace Game
