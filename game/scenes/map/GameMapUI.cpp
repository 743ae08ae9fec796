/*
 * Sets up the map's overlay, runs its frame timers, routes button keys and slides the dress panel.
 * InitUI comes first: it clears the shared flags, installs the callbacks and puts the view in its
 * resting state. After that, Tick decides when a balloon appears and when the hand hint shows,
 * while button presses and closing popups reset the idle time it counts. TweenDu keeps two states:
 * m_cupidTweenShow is the state last asked for and changes at once, while TweenDuIsShow stays true
 * during a slide and takes the final state only on arrival.
 */
#include "game/scenes/map/GameMapUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenes/DebugPanel.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/CupidLevelPanel.h"
#include "game/scenes/map/GameMapGiftProgress.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapMissionLetterButton.h"
#include "game/scenes/map/GameMapProgress.h"
#include "game/scenes/map/MissionPopup.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/GameUITween.h"

#include <algorithm>

namespace Game {

bool GameMapUI::isProgress = false;
bool GameMapUI::isTimeBouns = false;
bool GameMapUI::m_isPlayGiftBox = false;

namespace {

const Engine::TypeRegistrar<GameMapUI, Engine::Component> s_type("GameMapUI", [](Engine::TypeBuilder<GameMapUI>& t) {
    t.Field("m_progress", &GameMapUI::m_progress);
    t.Field("m_missionButtons", &GameMapUI::m_missionButtons);
    t.Field("m_missionPopup", &GameMapUI::m_missionPopup);
    t.Field("m_missionPopup1", &GameMapUI::m_missionPopup1);
    t.Field("m_giftProgress", &GameMapUI::m_giftProgress);
    t.Field("m_cupidTweenTransform", &GameMapUI::m_cupidTweenTransform);
    t.Field("m_balloonParents", &GameMapUI::m_balloonParents);
    t.Field("m_duItemParent", &GameMapUI::m_duItemParent);
    t.Field("m_duScrollView", &GameMapUI::m_duScrollView);
    t.Field("m_canvasRect", &GameMapUI::m_canvasRect);
    t.Field("m_cupidLevelPanel", &GameMapUI::m_cupidLevelPanel);
    t.Field("m_levelReached", &GameMapUI::m_levelReached);
    t.Field("m_levelReachedParent", &GameMapUI::m_levelReachedParent);
    t.Field("m_levelReachedHideParent", &GameMapUI::m_levelReachedHideParent);
    t.Field("m_levelReachedGridParent", &GameMapUI::m_levelReachedGridParent);
    t.Field("m_levelReachedGrid", &GameMapUI::m_levelReachedGrid);
    t.Field("m_levelReachedGrid1", &GameMapUI::m_levelReachedGrid1);
    t.Field("m_levelReachedGrid2", &GameMapUI::m_levelReachedGrid2);
    t.Field("m_levelReachedBg", &GameMapUI::m_levelReachedBg);
    t.Field("m_levelReachedOkBtn", &GameMapUI::m_levelReachedOkBtn);
    t.Field("m_levelReachedParticle", &GameMapUI::m_levelReachedParticle);
    t.Field("m_reachedText", &GameMapUI::m_reachedText);
    t.Field("m_node", &GameMapUI::m_node);
    t.Field("m_centerNode", &GameMapUI::m_centerNode);
    t.Field("m_topRightNode", &GameMapUI::m_topRightNode);
    t.Field("m_mask", &GameMapUI::m_mask);
    t.Field("m_iphoneAdapter", &GameMapUI::m_iphoneAdapter);
    t.Field("m_baseParent", &GameMapUI::m_baseParent);
    t.Field("m_topParent", &GameMapUI::m_topParent);
    t.Field("m_missonSidebarObj", &GameMapUI::m_missonSidebarObj);
    t.Field("m_tweenDUShowHideObj", &GameMapUI::m_tweenDUShowHideObj);
    t.Field("m_cupidDuMask", &GameMapUI::m_cupidDuMask);
    t.Field("m_3dCamera", &GameMapUI::m_3dCamera);
    t.Field("m_gift", &GameMapUI::m_gift);
    t.Field("m_levelBox", &GameMapUI::m_levelBox);
    t.Field("m_levelParticle", &GameMapUI::m_levelParticle);
    t.Field("m_giftBox", &GameMapUI::m_giftBox);
    t.Field("m_giftBoxSpr", &GameMapUI::m_giftBoxSpr);
    t.Field("m_giftParticle", &GameMapUI::m_giftParticle);
    t.Field("m_missionsBg", &GameMapUI::m_missionsBg);
    t.Field("m_closeBottomButton", &GameMapUI::m_closeBottomButton);
    t.Field("m_missionParent", &GameMapUI::m_missionParent);
    t.Field("m_gameCenter", &GameMapUI::m_gameCenter);
    t.Field("m_newCupidFlag", &GameMapUI::m_newCupidFlag);
    t.Field("m_DUCloseBtn", &GameMapUI::m_DUCloseBtn);
    t.Field("m_debugButton", &GameMapUI::m_debugButton);
});

constexpr float WidePopupAspect = 1.75f;
constexpr float IphoneXPopupDrop = 30;
constexpr int MaxMissionsAndBalloons = 3;
// Above this the dress-panel button is never live (the stored maximum is far below it).
constexpr int DressButtonTimeLimit = 100;
// The camera and the panel share this time, so in an animated switch they arrive together.
constexpr float DressPanelTweenSeconds = 0.5f;
const Engine::Vector3 CameraOpen{0, 0.24f, 0.77f};
const Engine::Vector3 CameraClosed{0, 0.271f, 1.15f};
const Engine::Vector3 PanelOpen{0, 16.7f, 0};
const Engine::Vector3 PanelClosed{0, -239, 0};
const Engine::Vector3 MissionsBgShown{47.6f, 21.2f, 0};
const Engine::Vector3 MissionsBgHidden{-150, 21.2f, 0};
constexpr float CloseButtonInset = 150;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

MissionData* SelectedMission()
{
    MissionController& controller = MissionController::GetInstance();
    return controller.GetMissionDataByID(controller.CurSelectMissionIndex());
}

} // namespace

void GameMapUI::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(ButtonClickSignal)(StateModel)(gameGlobalData)(cupidLevelUpAnimEndSignal)(cupidMapDuTweenEndSignal)(popupCloseSignal)(rvReleasedSignal);
}

void GameMapUI::AddListeners()
{
    GameView::AddListeners();
    // The handlers capture a plain this, so the connections are kept for RemoveListeners to detach
    // them.
    if (ButtonClickSignal)
        m_buttonConnection = ButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { OnButtonClickSignal(button); });
    if (popupCloseSignal)
        m_popupCloseConnection =
            popupCloseSignal->AddListener(*this, [this](const std::string& name) { PopupClose(name); });
    if (rvReleasedSignal)
        m_rvReleasedConnection = rvReleasedSignal->AddListener(*this, [this]() { PlayRvEnd(); });
}

void GameMapUI::RemoveListeners()
{
    m_buttonConnection.Disconnect();
    m_popupCloseConnection.Disconnect();
    m_rvReleasedConnection.Disconnect();
    GameView::RemoveListeners();
}

// A zero height answers false before the division. A 1334 by 750 canvas gives 1.78 and takes the
// wide popup; 1024 by 768 gives 1.33 and takes the normal one.
bool GameMapUI::UsesWidePopup(float width, float height) { return height > 0 && width / height >= WidePopupAspect; }

MissionPopup* GameMapUI::ActiveMissionPopup() const
{
    const Engine::Rect canvas = m_canvasRect ? m_canvasRect->GetRect() : Engine::Rect();
    return UsesWidePopup(canvas.width, canvas.height) ? m_missionPopup1.Get() : m_missionPopup.Get();
}

void GameMapUI::InitUI()
{
    isProgress = false;
    isTimeBouns = false;
    m_isPlayGiftBox = false;

    // The two callbacks below are static and stay set after this view has gone, so they capture a
    // Ref and test it instead of holding a bare this. The next visit's InitUI replaces them.
    Engine::Ref<GameMapUI> self(this);
    MissionController::OnFreshMissionButton = [self](int id) {
        if (self)
            self->FreshMissionButton(id);
    };
    GameMapMissionButton::OnClickAction = [self](GameMapMissionButton* button) {
        if (self)
            self->OnMissionButtonClick(button);
    };
    BindDefaultCalls();
    m_deltaTime = 0;

    if (MissionPopup* popup = ActiveMissionPopup()) {
        if (GameGlobalData::IsIphoneX() && m_missionPopup1) {
            Engine::Transform& transform = m_missionPopup1->GetTransform();
            // The drop is taken from the current position, so a second InitUI on the same view
            // would lower the popup by another 30 units. It is the wide popup that moves,
            // whichever of the two is active.
            transform.SetLocalPosition(transform.LocalPosition() - Engine::Vector3{0, IphoneXPopupDrop, 0});
        }
        popup->GetSceneObject()->SetActive(false);
        popup->HideAction = [self]() {
            if (self)
                self->MissionPopupHideAction();
        };
        // Called once by hand, since the popup was only deactivated and has not run its
        // HideAction; this brings the 3D view, the idle time and the folders to the same state as
        // after a real close.
        MissionPopupHideAction();
    }

    SetActive(m_levelReached, false);

    // When the count is already full on entry, the counter is placed at its final x at once, with
    // no animation. Its y is kept.
    if (StateModel && StateModel->CurTimeCount() >= StateModel->MaxTimeCount())
        if (m_giftProgress) {
            Engine::Transform& transform = m_giftProgress->GetTransform();
            transform.SetLocalPosition({FullGiftProgressX, transform.LocalPosition().y, 0});
        }

    FreshAllMission();
    TweenDu(false, false);
    ShowGameCenter(false);
    FreshGiftProgress();
    // Without a record the icon falls back to that of level 1.
    FreshLevelGiftIcon(StateModel ? StateModel->CupidLevel() : 1);

    for (const auto* hidden : {&m_levelReachedGrid, &m_levelReachedGrid1, &m_levelReachedGrid2, &m_levelReachedParticle,
                               &m_levelParticle, &m_giftParticle})
        SetActive(*hidden, false);

    if (m_missionsBg)
        m_missionsBg->GetTransform().SetLocalPosition(MissionCount() > 0 ? MissionsBgShown : MissionsBgHidden);

    ShowCupidNewFlag();
    // Static, so a value left by an earlier visit would otherwise carry over into this one.
    GameMapMissionLetterButton::m_showHandTips = false;
    // The start-up puts the development overlay up in development builds with debugging on, or
    // against the development server; players see neither it nor this button.
    SetActive(m_debugButton, Engine::FindObjectOfType<Vostrel::DebugPanel>(true) != nullptr);
}

void GameMapUI::Update() { Tick(Engine::Time::DeltaTime()); }

void GameMapUI::Tick(float deltaTime)
{
    // The balloon timer stands still until the dress tip is complete. Once it has passed the wait
    // it is not reset while the places are full, so a balloon can follow in the first frame after
    // one frees up.
    if (StateModel && StateModel->IsCupidDressTipComplete()) {
        m_deltaTime += deltaTime;
        m_waitTime = GetMissionCreateTime();
        if (m_deltaTime > m_waitTime && m_couldCreateBalloon) {
            const int missions = MissionCount();
            const bool firstDone = StateModel->IsFirstTaskComplete();
            // Before the first task is done there is a single balloon at most, and only while no
            // mission exists. Afterwards missions and balloons share three places: two missions
            // and no balloon allow one more, two missions and one balloon allow none.
            if ((!firstDone && missions == 0 && m_curBalloonCount == 0) ||
                (firstDone && missions + m_curBalloonCount < MaxMissionsAndBalloons)) {
                CreateMissionBalloon();
                m_waitTime = GetMissionCreateTime();
                // The timer restarts even if CreateMissionBalloon returned null, so the next
                // attempt waits the full time again instead of coming every frame.
                m_deltaTime = 0;
            }
        }
    }

    const Engine::EventSystem* events = Engine::EventSystem::Current();
    // A selected UI object counts as activity, so the idle time is held at zero for as long as the
    // selection lasts. Without an event system the time simply runs on.
    if (events && events->CurrentSelectedGameObject())
        ResetRecordTime();
    else
        m_recordTime += deltaTime;

    // m_needShowHand works as a latch: once set, the hint is not triggered again until
    // ResetRecordTime clears it. The idle time keeps growing while a popup or a sequence blocks
    // the hint, so the hand may appear as soon as the block ends.
    if (m_needShowHand || m_recordTime < HandHintSeconds || Quorvane::WeppMainController::isPopupShowing() ||
        isProgress || isTimeBouns)
        return;
    // Both popups are checked, not just the one that fits the canvas.
    for (MissionPopup* popup : {m_missionPopup.Get(), m_missionPopup1.Get()}) {
        if (popup && popup->GetSceneObject()->ActiveSelf())
            return;
    }
    m_needShowHand = true;
    ShowFirstMissionHand();
}

void GameMapUI::OnButtonClickSignal(Quorvane::IWeppUIButton* button)
{
    const std::string key = button ? button->ButtonKey() : std::string();
    // A missing button or an empty key leaves without touching the idle time; a key that matches
    // nothing below still reaches the reset at the end.
    if (key.empty())
        return;
    if (key == "CupidEquipment") {
        if (StateModel && StateModel->CurTimeCount() < DressButtonTimeLimit) {
            // At level 3 the button does nothing until ShowRateUs is true, and at any level it
            // does nothing until the first task is complete. This return also skips the idle reset
            // at the end.
            if ((StateModel->CupidLevel() == 3 && !StateModel->ShowRateUs()) || !StateModel->IsFirstTaskComplete())
                return;
            TweenDu(!m_cupidTweenShow, true);
            // The marker is cleared before ShowCupidNewFlag reads it again; in the other order the
            // flag would stay up.
            CupidLevelControl::GetInstance().ResetNewCuipdItem();
            ShowCupidNewFlag();
        }
    } else if (key == "CupidEquipment1") {
        // This key switches the panel without the level, task and time checks above, and it leaves
        // the new-item marker as it is.
        TweenDu(!m_cupidTweenShow, true);
        ShowCupidNewFlag();
        Quorvane::WeppAudio::PlaySound("sound_effect/button_click_18");
    } else if (key == "Cupid_Back") {
        CloseCupidLevelPanel();
        CloseCupidReachedLevel();
    } else if (key == "LevelReachedOk") {
        OnReachedButtonClick();
    } else if (key == "SkipTasks") {
        if (MissionData* mission = SelectedMission()) {
            mission->SetAllTaskComplete(true);
            // Kept in the record, so the skipped tasks stay done after a restart.
            MissionController::GetInstance().SaveMission();
            if (MissionPopup* popup = ActiveMissionPopup())
                popup->Fresh(mission, false);
        }
    } else if (key == "CloseMission") {
        CloseAllMissionButtons();
    }
    if (Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled()) {
        if (key == "Gm_Level") {
            for (int i = 0; i < 10; ++i)
                MissionController::GetInstance().HandleMissionComplete();
            Quorvane::WeppSignals::cupidLevelUpSignal.Dispatch();
        } else if (key == "Gm_TimeBar" && StateModel) {
            StateModel->SetCurTimeCount(StateModel->MaxTimeCount());
            // The count is filled and two gifts are drawn before the sequence starts, so that it
            // finds both in the record.
            StateModel->SetTimeBounsGiftIDs(CupidLevelControl::GetInstance().RandomTimeBonusGift(2));
            StartTimeBonus();
        }
    }
    ResetRecordTime();
}

void GameMapUI::TweenDu(bool show, bool playTween)
{
    // Closing a closed panel ends before touch is switched off or the scene is called. On a fresh
    // view m_cupidTweenShow is false, so the call from InitUI stops here.
    if (!show && !m_cupidTweenShow)
        return;
    // True while closing as well: readers see the panel as shown until it has come to rest.
    TweenDuIsShow = true;
    SetTouch(false);
    for (const auto& tween : m_tweenDUShowHideObj) {
        if (!tween)
            continue;
        // These objects belong to the map behind the panel, so they run the opposite way: they
        // hide as it opens and return as it closes.
        tween->PlayTween(!show, playTween);
        // A faded group takes no taps: a balloon or folder that cannot be seen cannot be hit.
        if (auto* group = tween->GetSceneObject()->GetComponent<Engine::CanvasGroup>())
            group->SetBlocksRaycasts(!show);
    }
    ShowGameCenter(show);
    SetActive(m_cupidDuMask, show);
    if (Engine::Camera* camera = m_3dCamera.Get())
        Platform::Tween::MoveLocal(camera->GetSceneObject(), show ? CameraOpen : CameraClosed, DressPanelTweenSeconds);
    // Set before the scene's callback and before the slide ends, so a button press that toggles
    // the panel works from the state last asked for, not from where the panel happens to be.
    m_cupidTweenShow = show;
    if (m_switchCupidAnim)
        m_switchCupidAnim(show);

    const Engine::Rect canvas = m_canvasRect ? m_canvasRect->GetRect() : Engine::Rect();
    if (Engine::RectTransform* scroll = m_duScrollView.Get()) {
        const auto* frame =
            m_iphoneAdapter ? m_iphoneAdapter->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
        // The frame's anchors give its share of the canvas width, and half a grid cell is taken
        // off. With a canvas 2000 wide, anchors from 0.05 to 0.95 and cells of 160, the list
        // becomes 2000 * 0.9 - 80 = 1720 wide. Without a frame the share is 1; without a grid
        // nothing is taken off.
        const float share = frame ? frame->AnchorMax().x - frame->AnchorMin().x : 1.0f;
        const auto* grid = scroll->GetSceneObject()->GetComponentInChildren<Engine::GridLayoutGroup>();
        const float halfCell = grid ? grid->CellSize().x * 0.5f : 0.0f;
        scroll->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, canvas.width * share - halfCell);
    }
    if (m_closeBottomButton) {
        Engine::Transform& transform = m_closeBottomButton->GetTransform();
        const Engine::Vector3 at = transform.LocalPosition();
        // Half the canvas width less the inset: on a canvas 2000 wide the button goes to x 850. It
        // is worked out on each call, so it follows the current canvas size.
        transform.SetLocalPosition({canvas.width * 0.5f - CloseButtonInset, at.y, at.z});
    }

    Engine::Transform* panel = m_cupidTweenTransform.Get();
    if (!panel) {
        Engine::Debug::LogError("GameMapUI->TweenDu: the map has no dress panel to move");
        return;
    }
    const Engine::Vector3 target = show ? PanelOpen : PanelClosed;
    // The snap does not dispatch cupidMapDuTweenEndSignal and does not reset the idle time;
    // listeners hear only of animated switches.
    if (!playTween) {
        panel->SetLocalPosition(target);
        SetTouch(true);
        TweenDuIsShow = show;
        SetActive(m_DUCloseBtn, show);
        return;
    }
    // When closing, the close button goes before the slide begins; when opening, it appears only
    // once the panel has arrived.
    if (!show)
        SetActive(m_DUCloseBtn, false);
    // A slide still under way is dropped first, or two tweens would pull the panel towards
    // different targets.
    Platform::Tween::CancelAll(&panel->GetSceneObject());
    Engine::Ref<GameMapUI> self(this);
    Platform::Tween::MoveLocal(&panel->GetSceneObject(), target, DressPanelTweenSeconds).OnComplete([self, show]() {
        if (!self)
            return;
        // Listeners run while touch is still off and TweenDuIsShow is still true, even after a
        // close. They should take the panel's state from the signal's argument.
        if (self->cupidMapDuTweenEndSignal)
            self->cupidMapDuTweenEndSignal->Dispatch(show);
        SetActive(self->m_DUCloseBtn, show);
        self->ResetRecordTime();
        // Must follow ResetRecordTime, which clears the latch. With the panel open the latch is
        // set again, holding the hand hint back until the next reset; with it closed the hint is
        // free to return.
        self->m_needShowHand = show;
        SetTouch(true);
        self->TweenDuIsShow = show;
    });
}

void GameMapUI::ShowGameCenter(bool active)
{
    // Hiding works in any case, but showing also needs a record whose second task is complete.
    SetActive(m_gameCenter, active && StateModel && StateModel->IsSecondTaskComplete());
}

void GameMapUI::ShowCupidNewFlag()
{
    SetActive(m_newCupidFlag, CupidLevelControl::GetInstance().GetNewCupidItemFlagActiveState());
}

void GameMapUI::SetBaseTopActiveInfo(bool baseActive, bool topActive)
{
    if (m_baseParent)
        m_baseParent->GetSceneObject().SetActive(baseActive);
    if (m_topParent)
        m_topParent->GetSceneObject().SetActive(topActive);
}

void GameMapUI::SetMissionSideBarState(bool active) { SetActive(m_missonSidebarObj, active); }

void GameMapUI::SetIphoneAdapterPosition(Engine::Vector3 position)
{
    Engine::Transform* frame = m_iphoneAdapter.Get();
    if (!frame)
        return;
    frame->SetLocalPosition(position);
    if (auto* rect = frame->GetSceneObject().GetComponent<Engine::RectTransform>()) {
        // The offsets come after the move: at zero they lay the frame's edges on its anchors
        // again.
        rect->SetOffsetMin(Engine::Vector2::Zero());
        rect->SetOffsetMax(Engine::Vector2::Zero());
    }
}

Engine::Transform* GameMapUI::GetNodeByLevel(int level) const
{
    return m_cupidLevelPanel ? m_cupidLevelPanel->GetNodeByCupidLevel(level) : nullptr;
}

void GameMapUI::InitLevelUpUI()
{
    if (m_cupidLevelPanel)
        m_cupidLevelPanel->Show();
}

void GameMapUI::CloseCupidLevelPanel()
{
    if (m_cupidLevelPanel)
        m_cupidLevelPanel->GetSceneObject()->SetActive(false);
    // Runs even when there is no level panel, so the cupid still goes back to its place on the
    // map.
    if (m_resetCuipdPosition)
        m_resetCuipdPosition();
}

void GameMapUI::CloseCupidReachedLevel() { SetActive(m_levelReachedParent, false); }

void GameMapUI::ResetRecordTime()
{
    for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons)
        if (folder)
            folder->SetHandActive(false);
    m_recordTime = 0;
    // Clearing the latch arms the hint again, so the hand can return after another HandHintSeconds
    // of idling.
    m_needShowHand = false;
}

void GameMapUI::MissionPopupHideAction()
{
    if (MissionPopupShowHide)
        MissionPopupShowHide(false, nullptr, Engine::Vector3::Zero());
    ResetRecordTime();
    CloseAllMissionButtons();
}

void GameMapUI::StartTimeBonus() { RunRoutine(StartShowTimeBounsBox()); }

void GameMapUI::PopupClose(const std::string& popupName)
{
    // Only the rate-us popup holds up a sequence here; the closing of any other popup is ignored.
    if (popupName != "Rateus")
        return;
    // A full time bonus goes first and the level-up is not started in the same call. With a
    // maximum of 5, a count of 5 plays the gift animation, while a count of 3 goes on to the
    // level-up callback, whose answer is not used.
    if (StateModel && StateModel->CurTimeCount() >= StateModel->MaxTimeCount()) {
        RunRoutine(PlayGiftAnim());
        return;
    }
    if (m_playCupidLevelAction)
        m_playCupidLevelAction();
}

} // namespace Game
