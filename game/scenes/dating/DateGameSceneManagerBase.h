#pragma once

// One dating level: the couple flirts while a finger is held on the screen and the flirt meter
// rises; an onlooker who watches a flirt catches the couple; a full meter wins and an empty timer
// loses. The eight dating places derive from this class, each placing the couple on its own spot.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/model/record/GameRoleDB.h"
#include "game/scenes/dating/DateGameCameraZoom.h"
#include "game/scenes/dating/DateGameCupidHover.h"
#include "game/scenes/dating/DateGameCupidIdleAnim.h"
#include "game/scenes/dating/DateGameRolerState.h"
#include "game/shell/GameGenericSceneBase.h"
#include "platform/gestures/Gesture.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animation;
class Camera;
class Canvas;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class DownEventSignal;
class UpEventSignal;
class WeppRemovePopupSignal;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class DateGameFlyHeartStream;
class DateGameKissRoleCtrl;
class DateGameLosePopup;
class DateGameObserverBase;
class DateGameObserversServer;
class DateGamePowerPotionPopup;
class DateGameProcressBar;
class DateGameTimeBar;
class DateGameWatchBeamManager;
class DateGameWinPopup;
class MissionData;

class DateGameSceneManagerBase : public GameGenericSceneBase {
public:
    static constexpr const char* PauseKey = "DateGame_Pause";

    // The fields a scene file sets on a level, for the registration of this type and of each
    // place: registrations run in no fixed order across source files, so a place cannot copy
    // this type's fields from the registry.
    template <class T> static void DescribeLevelFields(Engine::TypeBuilder<T>& t)
    {
        using B = DateGameSceneManagerBase;
        t.template FieldsOf<GameGenericSceneBase>();
        t.Field("ObserverParent", static_cast<Engine::Ref<Engine::Transform> T::*>(&B::ObserverParent))
            .Field("m_ResultPopup", static_cast<Engine::Ref<Engine::Transform> T::*>(&B::m_ResultPopup))
            .Field("m_CupidCamera", static_cast<Engine::Ref<Engine::Camera> T::*>(&B::m_CupidCamera))
            .Field("m_LocalSceneID", static_cast<WeppSceneID T::*>(&B::m_LocalSceneID))
            .Field("m_Debug_SkipFlow", static_cast<bool T::*>(&B::m_Debug_SkipFlow))
            .Field("Debug_OpenMissionGender", static_cast<bool T::*>(&B::Debug_OpenMissionGender))
            .Field("Debug_MissionGender", static_cast<int T::*>(&B::Debug_MissionGender))
            .Field("Debug_Glod", static_cast<bool T::*>(&B::Debug_Glod))
            .Field("Debug_TestObserver", static_cast<bool T::*>(&B::Debug_TestObserver))
            .Field("m_ObserverType", static_cast<ObserverType T::*>(&B::m_ObserverType))
            .Field("DebugChangeCupidWeapon", static_cast<bool T::*>(&B::DebugChangeCupidWeapon))
            .Field("DebugCupidWeapon", static_cast<std::string T::*>(&B::DebugCupidWeapon))
            .Field("tCanshow", static_cast<bool T::*>(&B::tCanshow));
    }

    void DeclareInjections(Platform::Ioc::Injections& in) override;

    // ---- Wiring, set-up, start of play, hold and release, pause, back, clean-up ----
    void AddListeners() override;
    void RemoveListeners() override;
    void initScene() override;
    void initCharacter() override;
    void PlayStart() override;
    void PlayEnd() override;
    void OnBackButtonClick() override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    void OnPopupClose(const std::string& key) override;

    virtual void SceneDown(const Platform::Gestures::FingerDownEvent& e);
    virtual void SceneUp(const Platform::Gestures::FingerUpEvent& e);
    virtual void CreateObservers();

    void Update() override;

    // One onlooker from its row, unless the first tutorial level runs (it has none).
    void ObserverFactory(DateGameMissionObserverData row);
    void SetLevel();
    void ShowPowerPopup();
    // The potion popup has closed: with a potion the potion flies to the meter first; then the
    // timer shows in the centre, moves to its corner and play starts.
    void OnPowerPopupClose(bool used);
    void StartGame();
    Engine::Routine StartGameRoutine();
    // The count-down from its template under the popup layer; ends when the last number has gone.
    Engine::Routine PlayCountDown();
    // Fingers subscribed, onlookers and timer started, the meter falling from where it is.
    void BeginPlay();
    void SubscribeFingers();
    void UnsubscribeFingers();
    void CancelLevelTweens();
    // The hearts of a held flirt fly from between the couple's heads to the meter's head.
    void SetUpHearts();
    Engine::Vector3 HeartStart() const;
    Engine::Vector3 HeartEnd() const;
    // The scene's parts by their usual names where the scene did not set them.
    void FindSceneParts();
    // The meter's full report: the win, then every onlooker finishes (and the tutorial's extra).
    void OnProcressBarFull();
    void OnTimeEnd();
    // The cupid's hover in the corner starts (true) or stops.
    void SetCupidCanPlayPos(bool canPlay);
    void OnCupidIdleExit(float normalizedTime);
    // Neither caught nor kissing: a press may start a flirt and a release end one.
    bool CoupleIsFree() const;
    // Which tutorial level the record's flags choose; 0 when the tutorial is over.
    int TutorialLevel() const;

    // ---- The couple ----
    void cleanCharacter() override;
    // Places both roles on the scene's spot; each place overrides it.
    virtual void SetRolePosition() {}
    // Adjusts the onlookers' rows before they are made; the gym overrides it.
    virtual void SetDateGameObserverData() {}
    // Builds the couple and the cupid from the current mission (the first half of initCharacter).
    void BuildCouple();
    void SetRolesAnim();
    void SetCupidPosition(float viewportX, float viewportY);
    void ShowKissRolePhone(int animatorId);
    void HideKissRolePhone(int animatorId);
    // Adjusts one onlooker's row before it is set up (its first frame); the gym overrides it.
    virtual void SetDateGameObserverData(DateGameObserverBase& /*observer*/) {}
    // dateGameMissionData read from the current mission; unchanged when it does not read.
    void ReadMissionLevel();
    // The cupid at its start scale and angle, in front of the cupid camera at its hover point;
    // shown once the first tutorial level is behind.
    void PlaceCupid();

    // ---- Ends: win, loss, the last camera move, the cupid's fly ----
    void OnWin();
    void OnLose();
    void MissionComplete() override;
    void SceneFinish();
    void CupidFly(std::function<void()> then);
    // The cupid's cast at a win: picks its weapon, sets its animator and plays the weapon's sound;
    // the cast time in seconds.
    float CupidCast();
    // After the cast: the shot (when the weapon has a bullet), the kiss, the finish effect, and
    // 3 s later the win popup.
    Engine::Routine WinRoutine();
    // The weapon's bullet flies from its bubble bone to between the couple's heads.
    Engine::Routine CupidShoot();
    void ShowWinPopup();
    void ShowLosePopup();
    void OnWinPopupOpen(Engine::Transform* cupidTarget);
    void OnWinPopupClose(bool replay);
    void OnLosePopupOpen(Engine::Transform* cupidTarget);
    void OnLosePopupClose(bool replay);
    // Hearts stop; those in flight hide too when asked.
    void StopFlyHearts(bool hideFlying);

    static constexpr const char* CupidWeaponCategory = "cupid_weapon";
    static constexpr const char* FinishEffectPath = "DateGameFinishEffect";
    static constexpr const char* LosePopupPath = "DateGameLosePopup";
    static constexpr float ResultPopupDelay = 3.0f;
    static constexpr float BulletFlyTime = 0.5f;
    static constexpr float CupidFlyTime = 0.75f;
    static constexpr float EndCameraTime = 3.0f;

    // ---- Tutorial levels ----
    Engine::Routine FirstFlow();
    Engine::Routine SecondFlow();
    Engine::Routine ThirdFlow();
    Engine::Routine FourthFlow();
    // The cupid stops hovering and rests small in the bottom right corner with that pose.
    void CupidToCorner(const std::string& pose);
    // The cupid grows back and flies from the corner to its hover point in that time, then hovers.
    void CupidBack(float seconds);
    // A story dialog of the presenter with that text key, anchored next to the cupid; `closed`
    // runs when it has closed (at once when no dialog can show).
    Engine::Routine ShowCupidDialog(std::string key, Engine::Vector3 anchorOffset, Engine::Vector3 offset, bool useMask,
                                    bool buttonEnable, float autoCloseTime);
    Engine::SceneObject* MakeTip(const char* templatePath);
    void HideFlowTips();
    // The second level's tips follow the finger and the first onlooker's warnings.
    void SecondFlowFingerDown();
    void SecondFlowFingerUp();
    void SecondFlowWarning();
    void SecondFlowIdle();
    void SetTip(Engine::SceneObject* tip, bool shown);

    // ---- Fields ----
    std::shared_ptr<Quorvane::DownEventSignal> OnSceneDown;
    std::shared_ptr<Quorvane::UpEventSignal> OnSceneUp;
    std::shared_ptr<Quorvane::WeppRemovePopupSignal> removePopupSignal;

    // Set on the scene object.
    Engine::Ref<Engine::Transform> ObserverParent;
    Engine::Ref<Engine::Transform> m_ResultPopup;
    Engine::Ref<Engine::Camera> m_CupidCamera;
    WeppSceneID m_LocalSceneID = WeppSceneID::DateGame_Nightclub;

    // Found at wiring.
    Engine::Ref<DateGameKissRoleCtrl> RoleCtrl;
    Engine::Ref<DateGameObserversServer> ObserversServer;
    Engine::Ref<DateGameProcressBar> ProcressBar;
    Engine::Ref<DateGameTimeBar> TimeBar;
    Engine::Ref<DateGameWatchBeamManager> WatchBeamManager;

    Engine::Ref<Quorvane::WeppRoleEntity> MainRoleEntity;
    Engine::Ref<Quorvane::WeppRoleEntity> LessRoleEntity;
    Engine::Ref<Quorvane::WeppRoleEntity> CupidRoleEntity;
    std::shared_ptr<GameRoleDB> MainRoleDB;
    std::shared_ptr<GameRoleDB> LessRoleDB;
    MissionData* curMissionData = nullptr;
    DateGameMissionData dateGameMissionData;

    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::Camera> m_UICamera;
    Engine::Ref<Engine::Canvas> m_Canvas;
    bool m_SceneIsSeat = false;

    bool ScenePause = false;
    bool _DateGameSceneEnd = false;
    bool _DateGameWin = false;
    bool canMultiTouch = false;

    // Hearts and camera zoom.
    bool _SceneEnd = false;
    bool _CanFlyHeart = false;
    float _FlyHeartInterval = 1;
    float OriginFieldOfView = 0;
    float TargetFieldOfView = 0;

    // The cupid's weapon and shot.
    std::string CupidWeaponId;
    Engine::Ref<Engine::SceneObject> _CupidBullet;

    std::string _MainRoleID;
    std::string _MainRoleName;
    Engine::Vector2 _OriginCupidViewPosition{0.9f, 0.7f};
    Engine::Vector2 _TargetCupidViewPosition{0.5f, 0.5f};
    Engine::Vector3 _CupidStartScale{0.2f, 0.2f, 0.2f};
    Engine::Vector3 _CupidEndScale{0.3f, 0.3f, 0.3f};
    Engine::Vector3 _CupidStartAngle{8, 30, 0};
    Engine::Vector3 _CupidEndAngle{-8, -22, 0};

    // The couple's phone props.
    Engine::Ref<Quorvane::WeppRoleEntity> _MainFlirt;
    std::map<int, Engine::Ref<Engine::Animation>> _KissRolePhone;
    std::vector<std::string> animPath{"kiss_role_phone_001", "kiss_role_phone_002"};
    // The prop object of each kept phone animation, by animator id.
    std::map<int, Engine::Ref<Engine::SceneObject>> _KissRolePhoneProp;

    std::vector<Engine::Ref<DateGameObserverBase>> Observers;
    Engine::Ref<DateGameWinPopup> WinPopup;
    Engine::Ref<DateGameLosePopup> LosePopup;

    // Tutorial levels.
    Engine::Ref<Engine::SceneObject> _HoldTip;
    Engine::Ref<Engine::SceneObject> _DontTouchTip;
    Engine::Ref<Engine::SceneObject> _LiftFingerTip;
    Engine::Ref<Engine::SceneObject> m_FirstFlowHandTip;
    bool isInFirstFlow = false;
    bool mIsSecondFlow = false;
    bool isInFourthFlow = false;
    // The second level: the finger is down, the first onlooker warns, the tap tip may show, the
    // dialog is open (no tip changes then).
    bool m_FlowFingerDown = false;
    bool m_FlowWarning = false;
    bool m_FlowTapTipOffered = true;
    bool m_FlowDialogOpen = false;
    static constexpr const char* HoldTipPath = "DateGameHoldTip";
    static constexpr const char* HandTipPath = "HandTip";
    static constexpr const char* DontTouchTipPath = "DateGameDontTouchTip";
    static constexpr const char* LiftFingerTipPath = "DateGameLiftFingerTip";
    static constexpr const char* FouthFlowMaskPath = "FouthFlowMask";

    // Developer switches.
    bool m_Debug_SkipFlow = false;
    bool Debug_OpenMissionGender = false;
    int Debug_MissionGender = 0;
    bool Debug_Glod = false;
    bool Debug_TestObserver = false;
    ObserverType m_ObserverType{};
    static inline bool Debug_OpenDesienObserver = false;
    static inline ObserverType Debug_DesienObserver{};
    bool DebugChangeCupidWeapon = false;
    std::string DebugCupidWeapon;
    static inline bool Debug_ShowInfos = false;
    bool tCanshow = true;
    bool m_ShowInfos = false;
    std::string m_SceneIdName;

    // Hearts, hover, zoom and the cupid's idle poses.
    Engine::Ref<DateGameFlyHeartStream> m_HeartStream;
    Engine::Ref<Engine::Transform> m_MainHead;
    Engine::Ref<Engine::Transform> m_LessHead;
    DateGameCupidHover m_CupidHover;
    DateGameCameraZoom m_CameraZoom;
    DateGameCupidIdlePoseCounter m_IdlePoses;

    // The potion popup while it is open, and the fourth level's mask over the interface.
    Engine::Ref<DateGamePowerPotionPopup> m_PowerPopup;
    Engine::Ref<Engine::SceneObject> m_FouthFlowMask;
    static constexpr const char* PowerPopupPath = "DateGamePowerPotionPopup";
    static constexpr const char* ObserverParentName = "Observers";
    static constexpr const char* ResultPopupName = "ResultPopup";
    static constexpr const char* CupidCameraName = "CupidCamera";
    static constexpr const char* CountDownPath = "DateGameStartCountDown";
    static constexpr const char* PotionSound = "sound_effect/power_up_potion-8.50";

protected:
    Platform::Ioc::Connection m_downConnection;
    Platform::Ioc::Connection m_upConnection;
    Platform::Ioc::Connection m_idleExitConnection;
    Engine::RoutineHandle m_StartGame;
};

} // namespace Game
