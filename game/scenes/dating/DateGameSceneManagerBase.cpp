/*
 * Runs one dating level from wiring to clean-up. AddListeners finds or creates the parts and hooks
 * their callbacks, initScene sets up the cameras, and initCharacter builds the couple, reads the
 * level data and makes the onlookers. PlayStart then picks a tutorial flow or opens the potion
 * popup, whose closing leads through the timer animation and the count-down to BeginPlay, where
 * fingers first count. From then on a press or release drives the meter, the couple, the hearts
 * and the zoom together. Callbacks that can fire late hold an Engine::Ref to the level and check
 * it, and RemoveListeners undoes the wiring.
 */
#include "game/scenes/dating/DateGameSceneManagerBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/TouchUtils.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameFlyHeartStream.h"
#include "game/scenes/dating/DateGameHeartFlyControl.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameLosePopup.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGamePowerPotionPopup.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameStartCountDown.h"
#include "game/scenes/dating/DateGameTimeBar.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "game/scenes/dating/DateGameWinPopup.h"
#include "platform/json/JsonMapping.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSceneModule.h"
#include "studio/core/WeppSignals.h"

#include <string>
#include <vector>

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameSceneManagerBase, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_base("DateGameSceneManagerBase", DateGameSceneManagerBase::DescribeLevelFields<DateGameSceneManagerBase>);

// Developer values of the god-mode level: nothing runs out and nobody watches.
constexpr float GodSceneTime = 999999;
constexpr float GodUpTime = 99999;
constexpr float GodWarningTime = 9999999;
constexpr float GodIdleMin = 999999;
constexpr float GodIdleMax = 9999999;
// What the skipped tutorial leaves in the record.
constexpr int SkipFlowFinishedTimes = 24;
// Written to the record together with the four finished-task flags, so that the rest of the game
// sees a player who is past the tutorial.
constexpr int SkipFlowMissionCount = 11;
constexpr float PotionLightTime = 1.0f;
constexpr float MaskFadeTime = 0.5f;
constexpr float TimerCentreTime = 1.0f;

// Gates the developer switches in SetLevel, ObserverFactory and the cupid weapon override, so
// setting one of them on a scene has no effect while god mode is off. m_Debug_SkipFlow and
// Debug_OpenMissionGender are not gated by it.
bool GodMode() { return Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled(); }

Engine::SceneObject* ObjectOf(Engine::Component* component)
{
    return component ? component->GetSceneObject() : nullptr;
}

} // namespace

void DateGameSceneManagerBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    // The base adds its own injections first. The three signals below are null-checked wherever
    // they are used here, so a level without them simply hears no fingers and dispatches nothing.
    GameGenericSceneBase::DeclareInjections(in);
    in(OnSceneDown)(OnSceneUp)(removePopupSignal);
}

// Finds the first unfinished task in order, so later flags do not matter while an earlier one is
// open: with tasks one and two complete and three open the result is 3, even if task four is
// already marked. A missing record gives 0, so any non-zero result also proves that
// recordStateModel is set.
int DateGameSceneManagerBase::TutorialLevel() const
{
    const GameRecordStateModel* record = recordStateModel.get();
    if (!record)
        return 0;
    if (!record->IsFirstTaskComplete())
        return 1;
    if (!record->IsSecondTaskComplete())
        return 2;
    if (!record->IsThirdTaskComplete())
        return 3;
    if (!record->IsFourthTaskComplete())
        return 4;
    return 0;
}

void DateGameSceneManagerBase::AddListeners()
{
    // The previous multi-touch setting is kept because it is global to the input system;
    // RemoveListeners puts it back. Holding and releasing is a one-finger game, and a second
    // finger would send its own down and up events.
    canMultiTouch = Engine::Input::MultiTouchEnabled();
    Engine::Input::SetMultiTouchEnabled(false);

    // This has to happen before initCharacter and PlayStart, since both reach TutorialLevel:
    // ObserverFactory would otherwise still leave out the onlookers of a first-level record.
    if (m_Debug_SkipFlow && recordStateModel) {
        recordStateModel->SetDateGameFinishedTimes(SkipFlowFinishedTimes);
        recordStateModel->SetCreateMissionCount(SkipFlowMissionCount);
        recordStateModel->SetIsFirstTaskComplete(true);
        recordStateModel->SetIsSecondTaskComplete(true);
        recordStateModel->SetIsThirdTaskComplete(true);
        recordStateModel->SetIsFourthTaskComplete(true);
    }
    if (Debug_OpenMissionGender) {
        MissionFactory::Debug_OpenDesignRolesGender = true;
        MissionFactory::Debug_RolesGender = static_cast<MissionFactoryRolesGender>(Debug_MissionGender);
    }

    Engine::SceneObject& self = *GetSceneObject();
    // Must come before the beam manager lookup below, which starts from m_ResultPopup.
    FindSceneParts();
    // The couple's state and the onlookers' server belong on the scene object; a scene that
    // lacks them still plays, with ones of its own.
    RoleCtrl = Quorvane::WeppLoad::GetOrAddComponent<DateGameKissRoleCtrl>(&self);
    ObserversServer = Quorvane::WeppLoad::GetOrAddComponent<DateGameObserversServer>(&self);
    TimeBar = self.GetComponent<DateGameTimeBar>();
    ProcressBar = self.GetComponentInChildren<DateGameProcressBar>(true);
    // The beams go beside the popup layer, under its parent, or inside the layer itself when it
    // has no parent. An existing manager is looked for first, inactive objects included, and only
    // then is one made from the template. Being first among the siblings places it ahead of the
    // popup layer in the order.
    if (Engine::Transform* popups = m_ResultPopup.Get()) {
        Engine::Transform* layer = popups->Parent() ? popups->Parent() : popups;
        if (!WatchBeamManager)
            WatchBeamManager = layer->GetSceneObject().GetComponentInChildren<DateGameWatchBeamManager>(true);
        if (!WatchBeamManager)
            WatchBeamManager = Quorvane::WeppLoad::InstantiateOrCreate<DateGameWatchBeamManager>(
                DateGameWatchBeamManager::TemplatePath, layer, Quorvane::WeppLoad::TransStayOption::Non);
        if (WatchBeamManager)
            WatchBeamManager->GetTransform().SetAsFirstSibling();
    }

    // The parts may outlive the level by a frame when the scene goes; a gone level hears nothing.
    Engine::Ref<DateGameSceneManagerBase> level(this);
    // Each callback captures the checked reference instead of this. A part that fires after the
    // level is destroyed then finds the reference empty and returns, where a raw pointer would
    // dangle.
    if (ProcressBar)
        ProcressBar->OnFinish = [level] {
            if (level)
                level->OnProcressBarFull();
        };
    // The couple never talks to the onlookers directly: every change of its state is passed on
    // here, and the server answers through onCatch, which loses the level.
    if (RoleCtrl)
        RoleCtrl->OnStateChange = [level](DateGameRolerState state) {
            if (level && level->ObserversServer)
                level->ObserversServer->UpdateRoleState(state);
        };
    if (ObserversServer)
        ObserversServer->onCatch = [level] {
            if (level)
                level->OnLose();
        };
    if (TimeBar)
        TimeBar->OnTimeEnd = [level] {
            if (level)
                level->OnTimeEnd();
        };
    GameGenericSceneBase::AddListeners();
}

// Keeps whatever the scene has set and searches by name only for what is empty. After it
// ObserverParent and m_ResultPopup are not null, because the level's own transform stands in;
// m_CupidCamera may still be null and is checked at each use.
void DateGameSceneManagerBase::FindSceneParts()
{
    Engine::Transform& self = GetTransform();
    if (!ObserverParent)
        ObserverParent = self.FindDeep(ObserverParentName);
    if (!m_ResultPopup)
        m_ResultPopup = self.FindDeep(ResultPopupName);
    if (!m_CupidCamera)
        if (Engine::Transform* camera = self.FindDeep(CupidCameraName))
            m_CupidCamera = camera->GetSceneObject().GetComponent<Engine::Camera>();
    if (!ObserverParent || !m_ResultPopup)
        Engine::Debug::LogError("DateGameSceneManagerBase: the scene has no onlooker parent or no popup layer; "
                                "the scene object stands in");
    if (!ObserverParent)
        ObserverParent = &self;
    if (!m_ResultPopup)
        m_ResultPopup = &self;
    // A dating level always leads back to the map.
    if (BackSceneID == WeppSceneID::None)
        BackSceneID = WeppSceneID::Map;
}

void DateGameSceneManagerBase::OnProcressBarFull()
{
    // The result is settled before the onlookers are told to finish; OnTimeEnd keeps the same
    // order for a loss.
    OnWin();
    if (ObserversServer)
        ObserversServer->SceneFinish();
    if (isInFirstFlow)
        HideFlowTips();
}

void DateGameSceneManagerBase::OnTimeEnd()
{
    OnLose();
    if (ObserversServer)
        ObserversServer->SceneFinish();
}

// Undoes AddListeners and also drops the callbacks of popups that may have been opened since. Each
// part is checked because it may never have been found or may already be gone.
void DateGameSceneManagerBase::RemoveListeners()
{
    Engine::Input::SetMultiTouchEnabled(canMultiTouch);
    if (removePopupSignal)
        removePopupSignal->Dispatch();
    UnsubscribeFingers();
    if (ProcressBar)
        ProcressBar->OnFinish = nullptr;
    if (RoleCtrl)
        RoleCtrl->OnStateChange = nullptr;
    if (ObserversServer)
        ObserversServer->onCatch = nullptr;
    if (TimeBar)
        TimeBar->OnTimeEnd = nullptr;
    if (WinPopup)
        WinPopup->OnPopupClose = nullptr;
    if (LosePopup)
        LosePopup->OnPopupClose = nullptr;
    if (m_PowerPopup)
        m_PowerPopup->OnPowerPopupClose = nullptr;
    // Tweens are cancelled after the callbacks are cleared, so a part can no longer start a new
    // chain through this level once its running ones have stopped.
    CancelLevelTweens();
    GameGenericSceneBase::RemoveListeners();
}

void DateGameSceneManagerBase::CancelLevelTweens()
{
    // Every tween and delayed call of the level: those of its objects, of its own component and
    // of the cupid. Tweens of objects that outlive the scene (the scene switch's fade) keep going.
    Platform::Tween::CancelAll(this);
    // Walks the hierarchy with an explicit stack, parents before their children, so depth costs no
    // recursion. The cupid is added as a second root because it need not hang under the level's
    // transform; if it does, its objects are merely visited twice.
    std::vector<Engine::Transform*> open{&GetTransform()};
    if (Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole())
        open.push_back(&cupid->GetTransform());
    while (!open.empty()) {
        Engine::Transform* at = open.back();
        open.pop_back();
        Platform::Tween::CancelAll(&at->GetSceneObject());
        for (int i = 0; i < at->ChildCount(); ++i)
            open.push_back(at->GetChild(i));
    }
}

// Dropping the old connections first makes repeated calls harmless: without it a second call would
// leave two listeners, and one press would be handled twice.
void DateGameSceneManagerBase::SubscribeFingers()
{
    UnsubscribeFingers();
    if (OnSceneDown)
        m_downConnection =
            OnSceneDown->AddListener(*this, [this](const Platform::Gestures::FingerDownEvent& e) { SceneDown(e); });
    if (OnSceneUp)
        m_upConnection =
            OnSceneUp->AddListener(*this, [this](const Platform::Gestures::FingerUpEvent& e) { SceneUp(e); });
}

void DateGameSceneManagerBase::UnsubscribeFingers()
{
    m_downConnection.Disconnect();
    m_upConnection.Disconnect();
}

void DateGameSceneManagerBase::initScene()
{
    GameGenericSceneBase::initScene();
    m_Canvas = GetSceneObject()->GetComponentInChildren<Engine::Canvas>(true);
    m_MainCamera = Engine::Camera::Main();
    // The canvas's own camera is preferred, because HeartStart has to project onto the plane that
    // the meter is drawn on. The shared interface camera is used when there is no canvas or the
    // canvas names no camera.
    m_UICamera = m_Canvas ? m_Canvas->WorldCamera() : nullptr;
    if (!m_UICamera)
        m_UICamera = Quorvane::WeppMainController::UICamera();
    if (m_UICamera)
        m_UICamera->SetDepth(1);
    // Depth 2 puts the cupid camera above the interface camera at 1 for the popup and the
    // count-down. StartGameRoutine later lowers it to 0, below the interface.
    if (m_CupidCamera)
        m_CupidCamera->SetDepth(2);
    if (WatchBeamManager) {
        WatchBeamManager->uiCamera = m_UICamera;
        WatchBeamManager->mainCamera = m_MainCamera;
        WatchBeamManager->uiCanvas = m_Canvas;
    }
    m_CameraZoom.SetCamera(m_MainCamera.Get());
}

// The order matters: the couple must exist before its head bones are searched, and the level data
// must be final before SetLevel and CreateObservers use it.
void DateGameSceneManagerBase::initCharacter()
{
    BuildCouple();
    // A mission that is already set is kept; the controller is only asked when there is none. It
    // may still be null afterwards, and the built-in level then plays.
    if (!curMissionData)
        curMissionData = MissionController::GetInstance().GetCurMissionData();
    bool read = false;
    if (curMissionData && !curMissionData->dateGameMissionData.is_null()) {
        std::vector<std::string> problems;
        read = Platform::Json::FromValue(curMissionData->dateGameMissionData, dateGameMissionData, &problems);
        if (!read)
            Engine::Debug::LogError("DateGameSceneManagerBase: the mission's dating level does not read; the "
                                    "scene's own level plays");
    }
    // Covers three cases: no mission, a mission without dating data, and data that does not read.
    // The whole structure is replaced, so nothing that a failed read may have left in it reaches
    // the level. Only the last case logs an error.
    if (!read)
        dateGameMissionData = DateGameMissionData::GetMissionData(1, m_LocalSceneID);
    SetLevel();
    CreateObservers();

    // Gives null for a missing role or a role without that bone. HeartStart needs both heads and
    // falls back to the screen centre if either is missing.
    auto head = [](Quorvane::WeppRoleEntity* role) -> Engine::Transform* {
        return role ? role->GetTransform().FindDeep(DateGameObserverBase::HeadBoneName) : nullptr;
    };
    m_MainHead = head(MainRoleEntity.Get());
    m_LessHead = head(LessRoleEntity.Get());
    if (WatchBeamManager) {
        WatchBeamManager->kissRoleMainHead = m_MainHead;
        WatchBeamManager->kissRoleLessHead = m_LessHead;
    }
    SetUpHearts();
    if (DebugChangeCupidWeapon && GodMode() && !DebugCupidWeapon.empty())
        if (Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole())
            if (Quorvane::WeppRoleDress* dress = cupid->Dress())
                dress->AddDressItem(DebugCupidWeapon, nullptr);
}

void DateGameSceneManagerBase::SetUpHearts()
{
    // The stream is created once and kept; its root, factory and points are set anew on each call.
    if (!m_HeartStream)
        m_HeartStream = Quorvane::WeppLoad::GetOrAddComponent<DateGameFlyHeartStream>(GetSceneObject());
    m_HeartStream->_FlyHeartRoot = m_ResultPopup ? &m_ResultPopup->GetSceneObject() : nullptr;
    Engine::Ref<DateGameSceneManagerBase> self(this);
    // Hearts are made on demand under the popup layer. The factory checks the level when it is
    // called and not when it is set, so a heart asked for after the level has gone gets a null
    // parent and does not touch freed memory.
    m_HeartStream->SetHeartFactory([self]() -> DateGameHeartFlyControl* {
        Engine::Transform* parent = self && self->m_ResultPopup ? self->m_ResultPopup.Get() : nullptr;
        return Quorvane::WeppLoad::InstantiateOrCreate<DateGameHeartFlyControl>(
            DateGameFlyHeartStream::HeartName, parent, Quorvane::WeppLoad::TransStayOption::Non);
    });
    // The points are functions and not fixed positions, so the stream can ask again when the
    // camera zooms or the meter's head moves.
    m_HeartStream->SetPoints([self] { return self ? self->HeartStart() : Engine::Vector3(0, 0, 0); },
                             [self] { return self ? self->HeartEnd() : Engine::Vector3(0, 0, 0); });
}

Engine::Vector3 DateGameSceneManagerBase::HeartEnd() const
{
    Engine::Transform* head = ProcressBar ? ProcressBar->Head() : nullptr;
    return head ? head->Position() : Engine::Vector3(0, 0, 0);
}

// Goes from world to screen with the scene camera and back to world with the interface camera, as
// the two see different spaces. Without heads or a scene camera the start is the screen centre,
// such as (540, 960) on a 1080 by 1920 screen.
Engine::Vector3 DateGameSceneManagerBase::HeartStart() const
{
    // Between the couple's heads as the scene camera sees them, brought onto the meter's plane.
    Engine::Vector3 screen(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f, 0);
    if (m_MainHead && m_LessHead && m_MainCamera)
        screen = m_MainCamera->WorldToScreenPoint((m_MainHead->Position() + m_LessHead->Position()) * 0.5f);
    if (!m_UICamera)
        return Engine::Vector3(screen.x, screen.y, HeartEnd().z);
    // Only the depth is exchanged. If the heads' midpoint projects to (400, 900, 6) and the
    // meter's head lies 10 in front of the interface camera, (400, 900, 10) is turned back into a
    // world point, which keeps the place on the screen but lies at the meter's depth.
    screen.z = m_UICamera->WorldToScreenPoint(HeartEnd()).z;
    return m_UICamera->ScreenToWorldPoint(screen);
}

void DateGameSceneManagerBase::SetLevel()
{
    DateGameSceneLevel& level = dateGameMissionData.sceneLevelData;
    // The god values are written into dateGameMissionData itself, so later readers of the level
    // see them too. The fall time is left as the level has it.
    if (Debug_Glod && GodMode()) {
        level.sceneTime = GodSceneTime;
        level.sceneProcressBarUpTime = GodUpTime;
    }
    if (ProcressBar) {
        ProcressBar->SetUpTime(level.sceneProcressBarUpTime);
        ProcressBar->SetDownTime(level.sceneProcressBarDownTime);
    }
    if (TimeBar)
        TimeBar->SetTime(level.sceneTime);
}

void DateGameSceneManagerBase::CreateObservers()
{
    for (const DateGameMissionObserverData& row : dateGameMissionData.observerDatas)
        ObserverFactory(row);
}

// The row is taken by value: the developer overrides below change this copy only, and the level's
// own rows stay as they were read.
void DateGameSceneManagerBase::ObserverFactory(DateGameMissionObserverData row)
{
    if (TutorialLevel() == 1 || !ObserversServer)
        return;
    if (GodMode()) {
        if (Debug_Glod) {
            row.observerLevel.warningTime = GodWarningTime;
            row.observerLevel.idleTime_Min = GodIdleMin;
            row.observerLevel.idleTime_Max = GodIdleMax;
        }
        if (Debug_TestObserver)
            row.ObserverData.observerType = m_ObserverType;
        // Comes after the test type, so when both switches are on this one decides the onlooker's
        // type.
        if (Debug_OpenDesienObserver)
            row.ObserverData.observerType = Debug_DesienObserver;
    }
    Engine::Transform* parent = ObserverParent ? ObserverParent.Get() : &GetTransform();
    DateGameObserverBase* observer = ObserversServer->CreateObserver(row, parent);
    if (!observer)
        return;
    SetDateGameObserverData();
    Observers.emplace_back(observer);
}

void DateGameSceneManagerBase::PlayStart()
{
    GameGenericSceneBase::PlayStart();
    m_idleExitConnection =
        DateGameCupidIdleAnim::OnIdleExit().AddListener(*this, [this](float time) { OnCupidIdleExit(time); });
    const Quorvane::WeppSceneModuleData* sceneRecord = sceneModule ? sceneModule->Data() : nullptr;
    m_SceneIdName = sceneRecord ? sceneRecord->sceneName : std::to_string(static_cast<int>(SceneID()));
    // The switch is static and is used up here: this level keeps its own copy, and the next level
    // shows no label unless the switch is set again.
    m_ShowInfos = Debug_ShowInfos;
    Debug_ShowInfos = false;
    if (m_ShowInfos && m_Canvas) {
        Engine::SceneObject* label = Engine::SceneObject::Create("DebugSceneInfo");
        label->GetTransform().SetParent(&m_Canvas->GetTransform(), false);
        auto* rect = label->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({150, 30});
        label->AddComponent<Engine::Text>()->SetText(m_SceneIdName);
    }
    // The timer stays hidden during the tutorial dialogs and the potion popup; it has its entrance
    // in OnPowerPopupClose.
    if (TimeBar && TimeBar->m_Root)
        TimeBar->m_Root->GetSceneObject().SetActive(false);
    m_CupidHover.SetTargets(ObjectOf(CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole()), m_CupidCamera.Get());

    // Exactly one path is taken. The default path and level four open the potion popup at once,
    // which is what leads on to StartGame; levels one to three hand control to their routines.
    // Skipping the flow forces the default path whatever the record says.
    switch (m_Debug_SkipFlow ? 0 : TutorialLevel()) {
    case 1:
        StartRoutine(FirstFlow());
        break;
    case 2:
        StartRoutine(SecondFlow());
        break;
    case 3:
        StartRoutine(ThirdFlow());
        break;
    case 4:
        // The record is used unchecked because TutorialLevel cannot return 4 without one. A count
        // of zero or less is raised to 1 so the lesson has a potion to use; a larger count is
        // kept.
        if (recordStateModel->PowerNumber() <= 0)
            recordStateModel->SetPowerNumber(1);
        StartRoutine(FourthFlow());
        ShowPowerPopup();
        break;
    default:
        SetCupidCanPlayPos(true);
        ShowPowerPopup();
        break;
    }
}

void DateGameSceneManagerBase::SetCupidCanPlayPos(bool canPlay) { m_CupidHover.SetCupidCanPlayPos(canPlay); }

void DateGameSceneManagerBase::ShowPowerPopup()
{
    // At most one potion popup is open. OnPowerPopupClose clears the reference, so a later call
    // can open a new one.
    if (m_PowerPopup)
        return;
    m_PowerPopup = Quorvane::WeppLoad::InstantiateOrCreate<DateGamePowerPotionPopup>(
        PowerPopupPath, m_ResultPopup.Get(), Quorvane::WeppLoad::TransStayOption::Non);
    // Without a popup nobody would report its closing and the level would never start, so the
    // level goes on as if it had closed with no potion used.
    if (!m_PowerPopup) {
        OnPowerPopupClose(false);
        return;
    }
    Engine::Ref<DateGameSceneManagerBase> level(this);
    m_PowerPopup->OnPowerPopupClose = [level](bool used) {
        if (level)
            level->OnPowerPopupClose(used);
    };
}

void DateGameSceneManagerBase::OnPowerPopupClose(bool used)
{
    // The flying potion is fetched before the popup reference is dropped, since it can only be
    // reached through the popup.
    Engine::Ref<DateGameProwerPotionFly> fly = m_PowerPopup ? m_PowerPopup->flyEffect : nullptr;
    m_PowerPopup = nullptr;
    Engine::Ref<DateGameSceneManagerBase> self(this);
    // The last stretch shared by all paths: the timer goes to the centre, one second passes, it
    // moves to its corner, and only the end of that move starts the game. Without a timer the
    // second still passes and the game starts right after it.
    auto timerToCorner = [self] {
        if (!self)
            return;
        if (self->TimeBar)
            self->TimeBar->MoveToCentet(true);
        // The level component is passed as the owner, the same one that CancelLevelTweens cancels,
        // so leaving during the wait does not start a game.
        Platform::Tween::DelayedCall(
            TimerCentreTime,
            [self] {
                if (!self)
                    return;
                if (self->TimeBar)
                    self->TimeBar->MoveToTopLeft([self] {
                        if (self)
                            self->StartGame();
                    });
                else
                    self->StartGame();
            },
            self.Get());
    };
    if (!used) {
        timerToCorner();
        return;
    }

    // The mask is placed two levels above the timer's centre mark, so each link of that chain is
    // checked first. It appears only in the fourth tutorial level and only when the potion was
    // used.
    if (isInFourthFlow && TimeBar && TimeBar->m_Center && TimeBar->m_Center->Parent() &&
        TimeBar->m_Center->Parent()->Parent()) {
        m_FouthFlowMask = Quorvane::WeppLoad::InstantiateOrCreate(
            FouthFlowMaskPath, TimeBar->m_Center->Parent()->Parent(), Quorvane::WeppLoad::TransStayOption::Non);
        m_FouthFlowMask->GetTransform().SetAsFirstSibling();
    }
    const float boost = CupidLevelControl::GetInstance().GetLovePotionEffect();
    // Runs when the potion reaches the meter. The meter lights up and takes the boost at once, the
    // light stays for one second, and then timerToCorner takes over, so about two seconds plus the
    // timer's move lie between the arrival and the count-down.
    auto arrived = [self, boost, timerToCorner] {
        if (!self)
            return;
        Quorvane::WeppAudio::PlayOnTarget(self->GetSceneObject(), PotionSound, false);
        if (self->ProcressBar) {
            self->ProcressBar->LightEnable(true);
            self->ProcressBar->AddInitProcress(boost);
        }
        Platform::Tween::DelayedCall(
            PotionLightTime,
            [self, timerToCorner] {
                if (!self)
                    return;
                if (Engine::SceneObject* mask = self->m_FouthFlowMask.Get()) {
                    // The fade holds its own reference to the mask, because its steps come in
                    // later frames and the mask may be destroyed by then. Nothing waits for the
                    // fade: its half second overlaps with the timer's move to the centre.
                    Engine::Ref<Engine::SceneObject> held(mask);
                    Platform::Tween::Value(mask, 1.0f, 0.0f, MaskFadeTime, [held](float alpha) {
                        if (held)
                            if (auto* group = held->GetComponent<Engine::CanvasGroup>())
                                group->SetAlpha(alpha);
                    }).OnComplete([held] {
                        if (held)
                            Engine::Object::Destroy(held.Get());
                    });
                }
                if (self->ProcressBar)
                    self->ProcressBar->LightEnable(false);
                if (self->isInFourthFlow)
                    self->CupidBack(0.5f);
                timerToCorner();
            },
            self.Get());
    };
    // With no flying potion to wait for, the boost is applied immediately, so a used potion is not
    // lost.
    if (!fly) {
        arrived();
        return;
    }
    Engine::Transform* head = ProcressBar ? ProcressBar->Head() : nullptr;
    fly->targetTransform = head;
    Quorvane::WeppLoad::SetParent(fly->GetSceneObject(), m_ResultPopup.Get(), Quorvane::WeppLoad::TransStayOption::Non);
    fly->PlayAnim(arrived);
}

void DateGameSceneManagerBase::StartGame()
{
    // A call while the start routine is still running is ignored; a second one would bring a
    // second count-down and run BeginPlay twice.
    if (!m_StartGame.IsDone())
        return;
    m_StartGame = StartRoutine(StartGameRoutine());
}

Engine::Routine DateGameSceneManagerBase::PlayCountDown()
{
    Engine::SceneObject* countObject = Quorvane::WeppLoad::InstantiateOrCreate(
        CountDownPath, m_ResultPopup ? m_ResultPopup.Get() : &GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
    Engine::Ref<DateGameStartCountDown> countDown(
        Quorvane::WeppLoad::GetOrAddComponent<DateGameStartCountDown>(countObject));
    // The routine is suspended here until the animation ends. The count-down may be destroyed in
    // the meantime, which is why it is held by reference and checked again before it is destroyed.
    co_yield DateGameStartCountDown::Anim(countDown);
    if (countDown)
        Engine::Object::Destroy(countDown->GetSceneObject());
}

void DateGameSceneManagerBase::BeginPlay()
{
    // Fingers are heard only from here on, so presses during the popup or the count-down cannot
    // start a flirt before the onlookers and the timer run.
    SubscribeFingers();
    if (ObserversServer)
        ObserversServer->StartShow();
    if (TimeBar)
        TimeBar->StartCountDown();
    if (ProcressBar)
        ProcressBar->StopMoveBar();
}

Engine::Routine DateGameSceneManagerBase::StartGameRoutine()
{
    co_yield PlayCountDown();
    if (m_CupidCamera)
        m_CupidCamera->SetDepth(0);
    BeginPlay();
}

// A level without a role controller counts as free, so the meter and the zoom still follow the
// finger.
bool DateGameSceneManagerBase::CoupleIsFree() const
{
    if (!RoleCtrl)
        return true;
    const DateGameRolerState state = RoleCtrl->State();
    return state != DateGameRolerState::Catch && state != DateGameRolerState::Kiss;
}

void DateGameSceneManagerBase::SceneDown(const Platform::Gestures::FingerDownEvent& /*e*/)
{
    // A touch that lands on an interface element, such as a button, is no flirt and changes
    // nothing, not even the tutorial tips.
    if (Vostrel::TouchUtils::IsTouchingUGUI())
        return;
    if (isInFirstFlow) {
        SetTip(m_FirstFlowHandTip.Get(), false);
        SetTip(_HoldTip.Get(), false);
    }
    if (_DateGameSceneEnd)
        return;
    // Meter, couple, hearts and zoom start together. While the couple is caught or kissing none of
    // them does, yet the second tutorial level still hears of the finger below.
    if (CoupleIsFree()) {
        if (ProcressBar)
            ProcressBar->StartMoveBar();
        if (RoleCtrl)
            RoleCtrl->StartFlirt();
        _CanFlyHeart = true;
        if (m_HeartStream)
            m_HeartStream->OnPress(_SceneEnd);
        m_CameraZoom.OnPress();
    }
    if (mIsSecondFlow)
        SecondFlowFingerDown();
}

// Unlike SceneDown it does not ask whether the finger is over the interface: a hold that began on
// the scene may be let go over a button, and the flirt has to end there too.
void DateGameSceneManagerBase::SceneUp(const Platform::Gestures::FingerUpEvent& /*e*/)
{
    _CanFlyHeart = false;
    _FlyHeartInterval = 1;
    // Done before the end check, so a finger lifted after the level has ended still stops the
    // hearts.
    if (m_HeartStream)
        m_HeartStream->OnRelease();
    if (mIsSecondFlow)
        SecondFlowFingerUp();
    if (_DateGameSceneEnd)
        return;
    // If the couple was caught or began to kiss during the hold, the release leaves the meter, the
    // zoom and the couple's state alone and does not end a flirt over them.
    if (CoupleIsFree()) {
        m_CameraZoom.OnRelease();
        if (ProcressBar)
            ProcressBar->StopMoveBar();
        if (RoleCtrl)
            RoleCtrl->EndFlirt();
    }
    if (isInFirstFlow) {
        SetTip(m_FirstFlowHandTip.Get(), true);
        SetTip(_HoldTip.Get(), true);
    }
}

void DateGameSceneManagerBase::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button,
                                                           const std::string& buttonName)
{
    if (buttonName != PauseKey) {
        GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
        return;
    }
    // Each press flips the state. A time scale of 0 holds everything that runs on scaled time, and
    // 1 lets it go on from where it stood.
    ScenePause = !ScenePause;
    Engine::Time::SetTimeScale(ScenePause ? 0.0f : 1.0f);
}

void DateGameSceneManagerBase::OnBackButtonClick()
{
    // Once the level has ended its result stands; going back then must not report the mission as
    // failed as well.
    if (_DateGameSceneEnd)
        return;
    MissionController::GetInstance().HandleMissionFailed();
    GameGenericSceneBase::OnBackButtonClick();
}

void DateGameSceneManagerBase::OnPopupClose(const std::string& key) { GameGenericSceneBase::OnPopupClose(key); }

void DateGameSceneManagerBase::PlayEnd()
{
    // The main role is removed only after a win; after a loss or an early exit it is kept.
    if (_DateGameWin && roleControl)
        roleControl->DestoryMainRole(_MainRoleID, _MainRoleName);
    m_idleExitConnection.Disconnect();
    m_CupidHover.SetCupidCanPlayPos(false);
    if (removePopupSignal)
        removePopupSignal->Dispatch();
    GameGenericSceneBase::PlayEnd();
}

void DateGameSceneManagerBase::Update()
{
    GameGenericSceneBase::Update();
    if (tCanshow && ProcressBar && Engine::Input::GetKeyDown(Engine::KeyCode::S))
        ProcressBar->AddInitProcress(1);
}

} // namespace Game
