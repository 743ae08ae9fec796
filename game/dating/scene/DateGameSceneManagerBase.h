#pragma once

// One dating level: the couple flirts while a finger is held on the screen and the flirt meter
// rises; an onlooker who watches a flirt catches the couple; a full meter wins and an empty timer
// loses. The eight dating places derive from this class, each placing the couple on its own spot.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/dating/levels/DateGameSceneData.h"
#include "game/dating/scene/DateGameRolerState.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/data/GameRoleDB.h"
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

class DateGameKissRoleCtrl;
class DateGameLosePopup;
class DateGameObserverBase;
class DateGameObserversServer;
class DateGameProcressBar;
class DateGameTimeBar;
class DateGameWatchBeamManager;
class DateGameWinPopup;
class MissionData;

class DateGameSceneManagerBase : public GameGenericSceneBase {
public:
    static constexpr const char* PauseKey = "DateGame_Pause";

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

    void SetLevel();
    void ShowPowerPopup();
    void StartGame();
    Engine::Routine StartGameRoutine();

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

    // ---- Tutorial levels ----
    Engine::Routine FirstFlow();
    Engine::Routine SecondFlow();
    Engine::Routine ThirdFlow();
    Engine::Routine FourthFlow();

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

protected:
    Platform::Ioc::Connection m_downConnection;
    Platform::Ioc::Connection m_upConnection;
};

} // namespace Game
