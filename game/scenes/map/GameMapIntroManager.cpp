/*
 * Runs the map's guidance as a set of named routines that are steered by signals and by flags on
 * the component. InitIntroState stores the cupid, reads the game record and starts the routines
 * that apply; FirstFlow then talks, creates the balloon and waits until MissionClick sets
 * isCupidActive. OnButtonClickSignal reacts to button keys, and through SkipTalk it raises
 * m_talkSkipped, which the flow tests between its steps. LevelUpEnd clears isDelayToDisplay, on
 * which LevelUpFollowUp may be waiting, and can start DressTip. The routines are static and hold a
 * Ref to the manager, because it may be destroyed while they wait, so they test it again after a
 * wait.
 */
#include "game/scenes/map/GameMapIntroManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/model/dressup/AnimationConfig.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/scenes/map/MissionPopup.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPluginManager.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzGuide.h"
#include "studio/ui/QzTool.h"

namespace Game {
namespace {

// ShowSkipButton starts the reveal under this name and SkipTalk stops it by the same name, so the
// two must stay equal.
constexpr const char* SkipButtonRoutine = "SkipButton";

const Engine::TypeRegistrar<GameMapIntroManager, Engine::Component, Vostrel::GameView>
    s_type("GameMapIntroManager", [](Engine::TypeBuilder<GameMapIntroManager>& t) {
        // The strings are the names under which scene data reaches the members, so renaming one
        // breaks the binding even though the code still compiles.
        t.Field("m_mapUI", &GameMapIntroManager::m_mapUI)
            .Field("m_introUI", &GameMapIntroManager::m_introUI)
            .Field("m_lightUI", &GameMapIntroManager::m_lightUI)
            .Field("m_mainCamera", &GameMapIntroManager::m_mainCamera)
            .Field("m_uiCamera", &GameMapIntroManager::m_uiCamera)
            .Field("m_introNode", &GameMapIntroManager::m_introNode)
            .Field("m_timeBox", &GameMapIntroManager::m_timeBox)
            .Field("m_cupidBottomLeftNode", &GameMapIntroManager::m_cupidBottomLeftNode)
            .Field("m_safeArea", &GameMapIntroManager::m_safeArea)
            .Field("m_skipButton", &GameMapIntroManager::m_skipButton)
            .Field("m_goHandTip", &GameMapIntroManager::m_goHandTip)
            .Field("m_goHandTipWide", &GameMapIntroManager::m_goHandTipWide)
            .Field("m_goButton", &GameMapIntroManager::m_goButton)
            .Field("m_goButtonWide", &GameMapIntroManager::m_goButtonWide)
            .Field("m_guideManager", &GameMapIntroManager::m_guideManager)
            .Field("m_bowImage", &GameMapIntroManager::m_bowImage)
            .Field("m_levelUpHandTip", &GameMapIntroManager::m_levelUpHandTip)
            .Field("m_dressHandTip", &GameMapIntroManager::m_dressHandTip)
            .Field("m_dressCloseHandTip", &GameMapIntroManager::m_dressCloseHandTip)
            .Field("m_subTaskTip", &GameMapIntroManager::m_subTaskTip)
            .Field("m_subTaskTip1", &GameMapIntroManager::m_subTaskTip1)
            .Field("m_canvas", &GameMapIntroManager::m_canvas);
    });

// Where the cupid stands beside a mission popup when the scene has no node for it.
constexpr Engine::Vector3 CupidPopupPosition{995.28f, -4.68f, -1.0f};
// Width divided by height from which the wide card's hand is used: 1920x1080 gives 1.78 and is
// wide, 1024x768 gives 1.33 and is not.
constexpr float WideAspect = 1.75f;

std::shared_ptr<Quorvane::QzAnimationData> Clip(const std::string& name)
{
    // Only the name is set and the other animation settings keep their defaults. FirstFlow chains
    // such clips in one PlayList call.
    auto data = std::make_shared<Quorvane::QzAnimationData>();
    data->AnimName = name;
    return data;
}

} // namespace

void GameMapIntroManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    // Whatever is injected here is still tested for null before use, so an unbound signal or
    // record costs its own step and not the whole guidance.
    in(recordStateModel)(missionBalloonClickSignal)(buttonClickSignal)(cupidLevelUpAnimEndSignal);
    in(cupidDuItemClickSignal)(cupidMapDuTweenEndSignal)(missionPopupOpenWithSubTask)(globalRecordModel);
}

void GameMapIntroManager::AddListeners()
{
    // Each connection is kept in a member so that RemoveListeners can cut it again; a listener
    // added here needs an entry in that list too.
    GameView::AddListeners();
    if (missionBalloonClickSignal)
        m_balloonConnection = missionBalloonClickSignal->AddListener(*this, [this] { MissionClick(); });
    if (buttonClickSignal)
        m_buttonConnection = buttonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { OnButtonClickSignal(button); });
    if (cupidLevelUpAnimEndSignal)
        m_levelUpConnection = cupidLevelUpAnimEndSignal->AddListener(*this, [this] { LevelUpEnd(); });
    if (cupidDuItemClickSignal)
        m_itemConnection =
            cupidDuItemClickSignal->AddListener(*this, [this](const std::string& name) { CupidDUItemClick(name); });
    // The dress-panel tween and the sub-task popup are heard and left alone.
    if (cupidMapDuTweenEndSignal)
        m_tweenConnection = cupidMapDuTweenEndSignal->AddListener(*this, [](bool) {});
    if (missionPopupOpenWithSubTask)
        m_subTaskConnection = missionPopupOpenWithSubTask->AddListener(*this, [](Engine::Vector3) {});
}

void GameMapIntroManager::RemoveListeners()
{
    // Own connections are cut before the base class removes its listeners, the reverse of the
    // order in AddListeners.
    for (Platform::Ioc::Connection* connection : {&m_balloonConnection, &m_buttonConnection, &m_levelUpConnection,
                                                  &m_itemConnection, &m_tweenConnection, &m_subTaskConnection})
        connection->Disconnect();
    GameView::RemoveListeners();
}

void GameMapIntroManager::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* live = object.Get())
        live->SetActive(active);
}

void GameMapIntroManager::CloseAllStoryDialogs() { Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch(); }

// The dialog as a story dialog of the presenter's bubble on the left; the routine ends when it
// closed. Without the story dialog service the flow goes on at once.
Engine::Routine StoryDialog(GameMapIntroManager::IntroDialog dialog)
{
    // The dialog parameter is taken by value so that the coroutine frame owns a copy; the callers'
    // dialogs are locals that may be gone before this routine ends.
    WeppStoryDialogManager* manager = WeppStoryDialogManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("GameMapIntroManager: no story dialog service; the dialog is skipped");
        co_return;
    }
    StoryDialogData data = dialog.introPreset ? WeppStoryDialogDB::IntroDJData(StoryPerfabType::Left, {dialog.text})
                                              : WeppStoryDialogDB::MissionLeft(StoryPerfabType::Left, {dialog.text});
    data->itemRootPosition = Engine::Vector3{dialog.position.x, dialog.position.y, 0};
    data->autoClose = dialog.autoClose;
    data->tipEnable = dialog.showTip;
    data->tipDelayTime = dialog.tipDelay;
    data->hasMask = dialog.mask;
    data->buttonEnable = dialog.showButtons;
    // A dialog without buttons can be tapped closed whatever closeByTap says, as the player would
    // otherwise have no way to dismiss it. With buttons and closeByTap false, a tap on the dialog
    // does not close it.
    data->canClickDialogClose = dialog.closeByTap || !dialog.showButtons;
    Engine::Routine shown = manager->ShowDialog(data);
    co_yield std::move(shown);
}

Engine::Routine GameMapIntroManager::ShowDialog(const IntroDialog& dialog)
{
    // The scene's hook takes precedence, and StoryDialog serves only when none is set. The caller
    // decides whether to wait for the returned routine or to start it beside the flow.
    return showStoryDialog ? showStoryDialog(dialog) : StoryDialog(dialog);
}

void GameMapIntroManager::PlayCupid(const std::string& animation)
{
    // Without a cupid or its animation player the call does nothing, so the flows can name a pose
    // without checking first.
    if (Quorvane::WeppRoleEntity* cupid = m_cupid.Get())
        if (Quorvane::QzCharacterAnimation* player = cupid->Animation())
            player->Play(animation);
}

void GameMapIntroManager::ShowCupidItem(const std::string& itemId, bool show)
{
    Quorvane::WeppRoleEntity* cupid = m_cupid.Get();
    Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr;
    if (!dress)
        return;
    // The callback may run after the cupid is gone, so it holds a Ref and looks up the dress again
    // instead of keeping the raw pointers from above.
    Engine::Ref<Quorvane::WeppRoleEntity> target = cupid;
    // The item is added to the dress even for hiding, and its visibility is set in the callback,
    // once the dress reports back.
    dress->AddDressItem(itemId, [target, itemId, show](const auto&) {
        if (Quorvane::WeppRoleEntity* live = target.Get())
            if (Quorvane::WeppRoleDress* liveDress = live->Dress())
                liveDress->SetDressItemsActive(itemId, show);
    });
}

void GameMapIntroManager::InitIntroState(Quorvane::WeppRoleEntity* cupid)
{
    SetActive(m_introUI, true);
    // Each hand goes under its go button without keeping its world position, so the local offset
    // FirstFlow sets later counts from the button. A hand that already sits there is left alone,
    // which makes a repeated call harmless.
    for (auto [hand, button] :
         {std::pair{m_goHandTip.Get(), m_goButton.Get()}, std::pair{m_goHandTipWide.Get(), m_goButtonWide.Get()}})
        if (hand && button && hand->GetTransform().Parent() != button)
            hand->GetTransform().SetParent(button, false);
    // Must be stored before any routine starts, since PlayCupid and ShowCupidItem read it. A null
    // cupid is passed on to the popups as well, which clears the one they had.
    m_cupid = cupid;
    // The cards draw the cupid while it stands at their spot, the 3D view being off then.
    if (GameMapUI* ui = m_mapUI.Get())
        for (MissionPopup* popup : {ui->m_missionPopup.Get(), ui->m_missionPopup1.Get()})
            if (popup)
                popup->SetCupid(cupid ? cupid->GetSceneObject() : nullptr);
    GameRecordStateModel* record = recordStateModel.get();
    if (!record) {
        Engine::Debug::LogError("GameMapIntroManager->InitIntroState: no game record; the map shows no guidance");
        return;
    }
    const Engine::Ref<GameMapIntroManager> self = this;
    // A level-up still to be shown holds back LevelUpFollowUp until LevelUpEnd clears this flag.
    isDelayToDisplay = record->PreLevelUp();

    // The hint needs the first task done, a level-up pending and no earlier showing. It is
    // recorded as complete when it is scheduled, not when it appears 5.5 seconds later, so leaving
    // the map in between still uses it up.
    if (record->IsFirstTaskComplete() && !record->IsLevelUpTipComplete() && record->PreLevelUp()) {
        StartRoutine(ShowAfter(m_levelUpHandTip, 5.5f), "LevelUpTip");
        record->SetIsLevelUpTipComplete(true);
    }

    // A current mission that is already complete also rules out the first flow, even while the
    // record does not yet count the first task as done.
    MissionData* current = MissionController::GetInstance().GetCurMissionData();
    if (!record->IsFirstTaskComplete() && !(current && current->MissionIsComplete())) {
        if (setBaseTopActiveInfo)
            setBaseTopActiveInfo(true, false);
        // The popup hook is set only on this branch, so cards opened on later visits do not move
        // the cupid through it. It captures a Ref because the map UI may call it after this
        // manager is gone.
        if (GameMapUI* ui = m_mapUI.Get())
            ui->MissionPopupShowHide = [self](bool active, Engine::Transform* node, Engine::Vector3 scale) {
                if (GameMapIntroManager* live = self.Get())
                    live->MissionPopupShowHide(active, node, scale);
            };
        if (Quorvane::WeppRoleEntity* live = m_cupid.Get())
            if (Quorvane::QzCharacterAnimation* player = live->Animation()) {
                // Automatic switching is turned off before the standby clip starts. The clip is a
                // copy of the shared configuration entry, so nothing done to it can alter the
                // entry itself.
                player->SetAutoSwithEnable(false);
                player->Play(std::make_shared<Quorvane::QzAnimationData>(*AnimationConfig::FLY_STANDBY_CUPID));
            }
        StartRoutine(FirstFlow(self), "FirstFlow");
    }

    StartRoutine(LevelUpFollowUp(self), "LevelUpFollowUp");
    // The time box stays hidden until the second task is complete; nothing here shows it again, it
    // is merely left as it is from then on.
    if (!record->IsSecondTaskComplete())
        SetActive(m_timeBox, false);
    // With the first task done and no level-up pending, the dress tip is written off unseen.
    // LevelUpEnd and CupidDUItemClick test this same mark, so neither shows its dress hint
    // afterwards.
    if (record->IsFirstTaskComplete() && !record->PreLevelUp() && !record->IsCupidDressTipComplete())
        record->SetIsCupidDressTipComplete(true);
}

void GameMapIntroManager::IntroEnd()
{
    // Without the global record the mark cannot be stored, so the problem is logged and the caller
    // carries on.
    if (!globalRecordModel) {
        Engine::Debug::LogError("GameMapIntroManager->IntroEnd: no global record; the first-time flow stays open");
        return;
    }
    globalRecordModel->SetFirstTimeFlowOver(true);
}

Engine::Routine GameMapIntroManager::ShowAfter(Engine::Ref<Engine::SceneObject> hint, float seconds)
{
    // The hint is held by Ref and tested by SetActive after the wait, so it may vanish in the
    // meantime.
    co_yield Engine::WaitForSeconds{seconds};
    SetActive(hint, true);
}

Engine::Routine GameMapIntroManager::TalkPause(Engine::Ref<GameMapIntroManager> self, float seconds)
{
    // The deadline is fixed once in game time: 3.33 seconds started at 10.0 end at 13.33. After a
    // skip the condition is true at the first check, so the remaining pauses of the talk collapse
    // one after the other.
    const float end = Engine::Time::GameTime() + seconds;
    Engine::WaitUntil over{[self, end] { return !self || self->m_talkSkipped || Engine::Time::GameTime() >= end; }};
    co_yield std::move(over);
}

Engine::Routine GameMapIntroManager::FirstFlow(Engine::Ref<GameMapIntroManager> self)
{
    if (!self)
        co_return;
    // The side bar and the base panels are put away before the first dialog, so the talk starts on
    // a quiet screen. Either hook may be empty.
    if (self->setMissionSideBarState)
        self->setMissionSideBarState(false);
    if (self->setBaseTopActiveInfo)
        self->setBaseTopActiveInfo(false, true);
    // No corner is given, so the button appears where the scene placed it, a second into the talk.
    self->ShowSkipButton(nullptr);
    self->PlayCupid("fly_pose04");
    IntroDialog welcome{"txt_story_2_1_cupid", {28.5f, 529.0f}};
    welcome.tipDelay = 3.0f;
    // This dialog is awaited: the flow moves on when it closes, whether by the player or by a
    // skip, which closes all story dialogs.
    Engine::Routine first = self->ShowDialog(welcome);
    co_yield std::move(first);

    if (!self)
        co_return;
    // SkipTalk raises the flag before the dialogs are closed, so the flow already sees it here
    // when it resumes from a skipped welcome.
    if (!self->m_talkSkipped) {
        self->ShowCupidItem(TelescopeItem, true);
        self->PlayCupid("pose04");
        IntroDialog look{"txt_story_2_2_cupid", {28.5f, 529.0f}};
        look.showTip = false;
        look.mask = false;
        // This dialog runs beside the flow, and the 3.33 second pause sets the pace instead. It
        // may still be open afterwards; CloseAllStoryDialogs further down takes it away.
        self->StartRoutine(self->ShowDialog(look), "IntroDialog");
        co_yield TalkPause(self, 3.33f);
        if (!self)
            co_return;
        // Reached after a skip during the pause too, so the telescope does not stay in the cupid's
        // hand.
        self->ShowCupidItem(TelescopeItem, false);
    }
    self->PlayCupid("fly_standby");
    co_yield TalkPause(self, 0.5f);

    if (!self)
        co_return;
    // Created even when the talk was skipped, because the flow cannot get past the wait below
    // without a tap on a balloon.
    if (self->createMissionBalloon)
        self->createMissionBalloon();
    co_yield TalkPause(self, 2.0f);
    CloseAllStoryDialogs();

    // The wait is built apart from its co_yield: GCC 12 mishandles a capturing lambda inside one.
    Engine::WaitUntil balloonTapped{[self] { return !self || self->isCupidActive; }};
    co_yield std::move(balloonTapped);
    // A plain wait, not a TalkPause, so a skipped talk does not shorten the time between the tap
    // and what follows.
    co_yield Engine::WaitForSeconds{1.5f};

    if (!self)
        co_return;
    // Tested again because the skip button may have been tapped during the waits above.
    if (!self->m_talkSkipped) {
        if (Quorvane::WeppRoleEntity* cupid = self->m_cupid.Get())
            if (Quorvane::QzCharacterAnimation* player = cupid->Animation())
                player->PlayList({Clip("fly_pose02"), Clip("fly_pose03"), Clip("fly_standby")});
        // Stays 0 without a canvas, and the dialog then lands at x = 120.
        float canvasWidth = 0;
        if (Engine::RectTransform* canvas = self->m_canvas.Get())
            canvasWidth = canvas->GetRect().width;
        // The anchor is the safe area's left edge as a fraction of the canvas width. The dialog
        // sits 120 units inside it, measured from the canvas centre: width 1920 and anchor 0.05
        // give 96 + 120 - 960 = -744.
        const float left = self->m_safeArea ? self->m_safeArea->AnchorMin().x : 0.0f;
        IntroDialog go{"txt_story_2_3_cupid", {left * canvasWidth + 120.0f - canvasWidth / 2.0f, 252.4f}};
        go.showTip = false;
        go.showButtons = false;
        go.mask = false;
        go.closeByTap = true;
        self->StartRoutine(self->ShowDialog(go), "IntroDialog");
        co_yield TalkPause(self, 0.7f);
        if (!self)
            co_return;
    }

    // The talk is over: only the hint at the go button is left.
    SetActive(self->m_skipButton, false);
    // Stays false without a canvas or with a height of zero, which also keeps the division from
    // being done; the narrow card's hand is used then.
    bool wide = false;
    if (Engine::RectTransform* canvas = self->m_canvas.Get()) {
        const Engine::Rect rect = canvas->GetRect();
        wide = rect.height > 0 && rect.width / rect.height >= WideAspect;
    }
    if (Engine::SceneObject* hand = (wide ? self->m_goHandTipWide : self->m_goHandTip).Get()) {
        // An offset from the go button, since InitIntroState made the hand its child.
        hand->GetTransform().SetLocalPosition(Engine::Vector3{36.0f, -21.0f, 0.0f});
        hand->SetActive(true);
    }
}

void GameMapIntroManager::MissionClick()
{
    // Once the first task is complete, balloon taps no longer concern the guidance. Without a
    // record the tap counts as part of the first flow.
    if (recordStateModel && recordStateModel->IsFirstTaskComplete())
        return;
    if (Quorvane::QzGuideManager* guide = m_guideManager.Get())
        guide->Stop();
    // Ends FirstFlow's wait for the balloon.
    isCupidActive = true;
}

void GameMapIntroManager::MissionPopupShowHide(bool active, Engine::Transform* node, Engine::Vector3 scale)
{
    // Closing a popup leaves the cupid where it stands; only opening one moves it.
    Quorvane::WeppRoleEntity* cupid = m_cupid.Get();
    if (!active || !cupid)
        return;
    (void)node;
    Engine::Transform& transform = cupid->GetTransform();
    // Position, rotation and scale are set before the card is asked to draw the cupid, so it is
    // drawn in its new pose. The card knows the cupid from SetCupid in InitIntroState.
    transform.SetPosition(m_cupidBottomLeftNode ? m_cupidBottomLeftNode->Position() : CupidPopupPosition);
    transform.SetEulerAngles(Engine::Vector3{0.0f, 180.0f, 0.0f});
    transform.SetLocalScale(scale);
    // The node is a point of the interface, out of the 3D view's sight: the open card draws the
    // cupid there.
    if (GameMapUI* ui = m_mapUI.Get())
        if (MissionPopup* popup = ui->ActiveMissionPopup())
            popup->LendCupid();
}

void GameMapIntroManager::OnButtonClickSignal(Quorvane::IWeppUIButton* button)
{
    // The signal may carry no button; nothing is hidden or closed then.
    if (!button)
        return;
    const std::string key = button->ButtonKey();
    if (key == "LevelReachedOk") {
        SetActive(m_levelUpHandTip, false);
    } else if (key == "CupidEquipment") {
        SetActive(m_dressHandTip, false);
        // Remembers that the player found the dress panel unaided, so that a later LevelUpEnd does
        // not start DressTip.
        isClickCupidEquipment = true;
        CloseAllStoryDialogs();
    } else if (key == "CupidEquipment1") {
        // This key finishes the dress guidance for good: the mark in the record stops both
        // DressTip and the close hint from coming back.
        SetActive(m_dressCloseHandTip, false);
        if (recordStateModel)
            recordStateModel->SetIsCupidDressTipComplete(true);
    } else if (key == SkipButtonKey) {
        // Must run before the dialogs are closed at the end of this method, because closing them
        // lets FirstFlow resume and it has to find the skip flag set.
        SkipTalk();
    }
    // Any button tap, including keys not handled above, clears the sub-task tips and closes the
    // open dialogs.
    for (const Engine::Ref<Engine::SceneObject>* hint : {&m_subTaskTip, &m_subTaskTip1})
        if (Engine::SceneObject* live = hint->Get(); live && live->ActiveSelf())
            live->SetActive(false);
    CloseAllStoryDialogs();
}

void GameMapIntroManager::SkipTalk()
{
    m_talkSkipped = true;
    // Stops a reveal still in its one-second wait, which would otherwise bring the button back
    // after the talk was skipped.
    StopRoutine(std::string(SkipButtonRoutine));
    SetActive(m_skipButton, false);
}

void GameMapIntroManager::LevelUpEnd()
{
    // The tip is for players who have neither opened the dress panel during this visit nor
    // completed the tip before.
    if (!isClickCupidEquipment && recordStateModel && !recordStateModel->IsCupidDressTipComplete())
        StartRoutine(DressTip(Engine::Ref<GameMapIntroManager>(this)), "DressTip");
    // Cleared whether or not the tip starts, since LevelUpFollowUp may be waiting on it.
    isDelayToDisplay = false;
}

Engine::Routine GameMapIntroManager::DressTip(Engine::Ref<GameMapIntroManager> self)
{
    // The first-time flow is marked over before the tip is shown, so the mark does not depend on
    // the player sitting through the dialog.
    self->IntroEnd();
    SetActive(self->m_dressHandTip, true);
    self->PlayCupid("fly_pose06");
    // The hand and the pose show at once, but the dialog holds until no popup is open, so that it
    // does not compete with one.
    Engine::WaitWhile popupShows{[] { return Quorvane::WeppMainController::isPopupShowing(); }};
    co_yield std::move(popupShows);
    if (!self)
        co_return;
    IntroDialog dress{"txt_tutorial_date1_4_cupid", {34.0f, 519.0f}};
    dress.introPreset = true;
    dress.mask = false;
    dress.showTip = false;
    dress.closeByTap = true;
    Engine::Routine dialog = self->ShowDialog(dress);
    co_yield std::move(dialog);
}

void GameMapIntroManager::CupidDUItemClick(const std::string& itemName)
{
    (void)itemName;
    GameRecordStateModel* record = recordStateModel.get();
    // The key limits the hint to the first item tapped; a completed dress tip rules it out
    // altogether.
    if (!record || record->IsCupidDressTipComplete() || record->HasKey(CupidDUItemClickKey))
        return;
    // Only the presence of the key is tested, the value 1 has no meaning of its own.
    record->SetData(CupidDUItemClickKey, 1);
    SetActive(m_dressCloseHandTip, true);
}

Engine::Routine GameMapIntroManager::LevelUpFollowUp(Engine::Ref<GameMapIntroManager> self)
{
    GameRecordStateModel* record = self->recordStateModel.get();
    // The level-up is waited for only when the time counter is full: 30 of 30 waits while
    // isDelayToDisplay holds, 20 of 30 goes straight to the half-second pause.
    if (record && record->CurTimeCount() >= record->MaxTimeCount()) {
        // The condition also turns false when the manager is destroyed, so the routine cannot wait
        // forever on a dead object.
        Engine::WaitWhile levelUpShows{[self] { return self && self->isDelayToDisplay; }};
        co_yield std::move(levelUpShows);
    }
    co_yield Engine::WaitForSeconds{0.5f};
    if (!self || !self->recordStateModel)
        co_return;
    // Fetched anew because the raw pointer was taken before the waits.
    record = self->recordStateModel.get();
    if (record->IsThirdTaskComplete() && !record->HasKey(RegisterNotificationsKey)) {
        record->SetData(RegisterNotificationsKey, 1);
        if (Quorvane::WeppPluginManager* plugins = Quorvane::WeppMainController::PluginManager())
            plugins->RegisterNotifications();
    }
}

void GameMapIntroManager::ShowSkipButton(Engine::Transform* dialogCorner)
{
    StartRoutine(RevealSkipButton(Engine::Ref<GameMapIntroManager>(this), Engine::Ref<Engine::Transform>(dialogCorner)),
                 SkipButtonRoutine);
}

Engine::Routine GameMapIntroManager::RevealSkipButton(Engine::Ref<GameMapIntroManager> self,
                                                      Engine::Ref<Engine::Transform> corner)
{
    // The delay comes before any lookup, so a button or manager that disappears within that second
    // simply ends the routine.
    co_yield Engine::WaitForSeconds{1.0f};
    Engine::SceneObject* skip = self ? self->m_skipButton.Get() : nullptr;
    if (!skip)
        co_return;
    // The button is moved under a corner at most once, keeping its place on screen. A null corner
    // leaves the move open for a later call.
    if (!self->m_skipButtonMoved && corner) {
        self->m_skipButtonMoved = true;
        skip->GetTransform().SetParent(corner.Get(), true);
    }
    // Keeping the place on screen under a new parent can change the local scale, so it is put back
    // to one.
    skip->GetTransform().SetLocalScale(Engine::Vector3::One());
    skip->SetActive(true);
}

void GameMapIntroManager::MoveCupid()
{
    StartRoutine(MoveCupidRoutine(Engine::Ref<GameMapIntroManager>(this)), "MoveCupid");
}

Engine::Routine GameMapIntroManager::MoveCupidRoutine(Engine::Ref<GameMapIntroManager> self)
{
    // The turn starts after 0.75 seconds and takes 0.25, the length of the next wait, so the shift
    // to the left begins at one second, when the turn is done.
    co_yield Engine::WaitForSeconds{0.75f};
    if (!self || !self->m_cupid)
        co_return;
    Platform::Tween::RotateLocal(self->m_cupid->GetSceneObject(), Engine::Vector3{0.0f, -50.0f, 0.0f}, 0.25f);
    co_yield Engine::WaitForSeconds{0.25f};
    if (!self || !self->m_cupid)
        co_return;
    Engine::SceneObject* cupid = self->m_cupid->GetSceneObject();
    // The target is relative to where the cupid is now: from x = 2.0 it ends at 1.7 after half a
    // second.
    Platform::Tween::Move(cupid, cupid->GetTransform().Position() + Engine::Vector3{-0.3f, 0.0f, 0.0f}, 0.5f);
    self->PlayCupid("fly_start_cupid_intro");
}

void GameMapIntroManager::ShowBowTip()
{
    Quorvane::QzGuideManager* guide = m_guideManager.Get();
    Engine::SceneObject* bow = m_bowImage.Get();
    Quorvane::WeppRoleEntity* cupid = m_cupid.Get();
    if (!guide || !bow || !cupid)
        return;
    // The finger starts at the bow's child named "icon", or at the bow itself when it has none,
    // and points two units above the cupid's origin.
    Engine::Transform* icon = bow->GetTransform().Find("icon");
    const Engine::Vector3 from = (icon ? *icon : bow->GetTransform()).Position();
    guide->ShowFinger(from, cupid->GetTransform().Position() + Engine::Vector3{0.0f, 2.0f, 0.0f}, true);
}

void GameMapIntroManager::HideBowTip()
{
    if (Quorvane::QzGuideManager* guide = m_guideManager.Get())
        guide->Stop();
}

void GameMapIntroManager::AddBow()
{
    // Set even when the bow or the cupid is absent; isWearBow, in contrast, is set only after the
    // flight has finished.
    isAddBow = true;
    Engine::SceneObject* bow = m_bowImage.Get();
    Quorvane::WeppRoleEntity* cupid = m_cupid.Get();
    if (!bow || !cupid)
        return;
    // The bow belongs to the interface and the cupid to the 3D scene, so the cupid's position is
    // converted first; the 1.8 upward is then added in interface space.
    const Engine::Vector3 target =
        Quorvane::QzTool::GetSceneToUIWorldPos(cupid->GetTransform().Position()) + Engine::Vector3{0.0f, 1.8f, 0.0f};
    Platform::Tween::Move(bow, target, 0.5f);
    const Engine::Ref<GameMapIntroManager> self = this;
    // Shrinking takes the same half second as the flight, so the bow is gone as it arrives and the
    // cupid's own bow item takes its place.
    Platform::Tween::Scale(bow, Engine::Vector3{}, 0.5f).OnComplete([self] {
        if (GameMapIntroManager* live = self.Get()) {
            live->ShowCupidItem(BowItem, true);
            live->isWearBow = true;
        }
    });
}

} // namespace Game
