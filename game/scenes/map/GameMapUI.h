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
#include "game/model/record/CupidLevelUpData.h"
#include "game/scenes/map/GameMapSignals.h"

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

class CupidLevelGiftDressData;
class CupidLevelPanel;
class GameCupidDuItem;
class GameGlobalData;
class GameMapGiftProgress;
class GameMapMissionButton;
class GameMapMissionLetterButton;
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
    // The time-bonus sequence starts on this view.
    void StartTimeBonus();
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

    // ---- mission folders, popup opening and letter balloons (GameMapUIMissions.cpp) ----
    // The mission popup as the folders use it. The map UI binds these to the active popup at
    // set-up; an unset call does nothing (and answers false or null).
    struct MissionPopupCalls {
        std::function<bool()> isActive;                                   // the active popup exists
        std::function<bool()> isShown;                                    // its m_show
        std::function<void(Engine::Vector3 worldPos, bool changed)> show; // ShowPopup
        std::function<void()> hide;                                       // HidePoup
        std::function<Engine::Transform*()> cupidTransform;               // its m_cupidTransform
    };
    MissionPopupCalls m_popupCalls;
    // Selects the tapped folder's mission (the mission controller's OnSelectMissionIndex).
    std::function<void(int missionId)> m_selectMission;

    void FreshAllMission();
    void FreshMission(int id);
    // A mission left its slot: its folder shrinks away.
    void FreshMissionButton(int id);
    void ShowMissionPopup();
    void OnMissionButtonClick(GameMapMissionButton* button);
    // The new balloon's object, or null when none may be made.
    Engine::SceneObject* CreateMissionBalloon();
    float GetMissionCreateTime() const;
    std::vector<Engine::Transform*> GetNeedCreateNodeParent() const;
    Engine::Vector3 GetMissionButtonPos() const;
    void OnMissionButtonClickAction(bool addExp);
    void BalloonClickSignal(bool addExp);
    void DestroyMissionButton(GameMapMissionLetterButton* letter);
    void UpdateBallonCount();
    // Missions in the controller's slots.
    static int MissionCount();
    bool IsFirstTaskComplete() const;
    void CancelAllFolderTweens(GameMapMissionButton* except);
    void CloseAllMissionButtons();
    // The first folder's hand points at it.
    void ShowFirstMissionHand();
    // The popup calls, the selection and the grid items' calls that are still unset go to the
    // active mission popup, the mission controller and the dress items.
    void BindDefaultCalls();
    // The injected game record, else the mission controller's.
    std::shared_ptr<GameRecordStateModel> Record() const;

    // ---- experience bar and level-up (GameMapUILevelUp.cpp) ----
    // The dress items of the level-reached grids as these sequences use them; the dress-item view
    // binds them. An unset call does nothing.
    struct GiftItemCalls {
        // Shows the gift on a grid item: its data, not clickable, refreshed, new mark hidden.
        std::function<void(Engine::SceneObject* item, const std::string& giftId)> bind;
        std::function<void(Engine::SceneObject* item, bool show)> particle;
        // The gifts that are cupid clothes, in grid order, go into the dress panel (placeholders
        // first, filled as each item lands); called before the flights.
        std::function<void(const std::vector<std::string>& cupidDressIds)> preparePanel;
        // One cupid dress landed in the panel.
        std::function<void(const std::string& giftId)> landInPanel;
        // After the gifts became owned: the panel's items refresh.
        std::function<void()> refreshPanel;
    };
    GiftItemCalls m_giftItemCalls;
    // Opens the rate-us popup (the store rating of the publishing layer when unset).
    std::function<void()> m_openRateUs;
    // The grid items being shown and their gift ids, in order.
    std::vector<Engine::Ref<Engine::SceneObject>> m_reachedItems;
    std::vector<std::string> m_reachedGiftIds;

    void FreshExpProgress();
    void FreshPreProgress();
    Engine::Routine StartPlayExpProgress(CupidLevelUpData data, CheckCupidDuAction check);
    void ShowReached();
    void OnReachedButtonClick();
    Engine::Routine LevelReachedOk(CheckCupidDuAction check);
    Engine::Routine TweenDuEnd(CheckCupidDuAction check);
    void SetTweenUpdate(float value);
    void SetTweenUpdate1(float value);
    void FreshLevelGiftIcon(int level);
    // Fills a level-reached grid with the gifts; the items shown are remembered.
    void FillReachedGrid(Engine::SceneObject* grid, const std::vector<std::string>& gifts);
    // The box on the bar or the time-bonus box opens: from the light to its burst.
    Engine::Routine OpenGiftBox(Engine::SceneObject* box, Engine::SceneObject* particle, Engine::Vector3* origin);
    // The gift items fly off the panel, last first; cupid clothes land in the dress panel.
    Engine::Routine FlyReachedItems();
    // Starts a routine on the map UI; an inactive UI logs an error and plays nothing.
    void RunRoutine(Engine::Routine routine);

    // ---- time-bonus gift box (GameMapUITimeBonus.cpp) ----
    bool IsTimeCountFull() const;
    void FreshGiftProgress();
    Engine::Routine StartShowTimeBounsBox();
    Engine::Routine PlayGiftAnim();

    // ---- cupid dress items (GameMapUIDress.cpp) ----
    // Rebuilds the dress panel: the owned cupid items of the list (the starting outfit left out),
    // then a gift box for each slot whose time has come while videos are ready. Nothing while a
    // gift box opens.
    void InitCupidDu(const std::vector<std::shared_ptr<CupidLevelGiftDressData>>& list);
    // Starts the open-item sequence of an item just handed a gift on this view.
    void PlayOpenItem(GameCupidDuItem* item);
    // The item flies to m_node, shakes, shows its new gift and flies back.
    static Engine::Routine TweenOpenBox(Engine::Ref<GameMapUI> self, Engine::Ref<GameCupidDuItem> item);
    // The panel's items show their worn and new marks again; a gift that landed stays closed.
    void RefreshPanelItems();
    // Freezes (false) or releases (true) the grid layout of the dress panel.
    void SetDuGridEnable(bool enable);
    // The level-reached grids' items are dress items: bound to their gifts, their particles, the
    // panel's placeholders for the cupid clothes among them and the panel's refresh (each only
    // where still unset).
    void BindGiftItemCalls();
    // The panel's placeholders for the cupid clothes of the level-reached grid, in gift order;
    // each landing gift fills the last one.
    std::vector<Engine::Ref<GameCupidDuItem>> m_panelHolders;
    void PreparePanelHolders(size_t count);
    void LandInPanelHolder(const std::string& giftId);

    // ---- rewarded-video gift boxes (GameMapUIGiftBox.cpp) ----
    // A gift box's video was watched: the box opens.
    void PlayRvEnd();
    // The panel's item whose box asked for the video, or null.
    GameCupidDuItem* GetGiftCupidDuItem() const;
    // The box flies to m_centerNode, shakes, bursts into the drawn cupid item, which the player then
    // owns, and flies back; its slot waits 24 hours. A drawn id that is empty or not in the video
    // pool grants nothing, and its slot waits all the same.
    static Engine::Routine PlayOpenRvGiftBox(Engine::Ref<GameMapUI> self);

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
    // The developer's level-popup button: it shows only where the development overlay is up.
    Engine::Ref<Engine::SceneObject> m_debugButton;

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
