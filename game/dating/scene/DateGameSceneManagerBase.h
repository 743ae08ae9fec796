#pragma once

// One dating level: the couple flirts while a finger is held on the screen and the flirt meter
// rises; an onlooker who watches a flirt catches the couple; a full meter wins and an empty timer
// loses. The eight dating places derive from this class, each placing the couple on its own spot.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/dating/levels/DateGameSceneData.h"
#include "game/dating/scene/DateGameCupidHover.h"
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

class DateGameFlyHeartStream;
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

    // The cupid's hover and the hearts' stream; the ends stop both.
    DateGameCupidHover CupidHover;
    Engine::Ref<DateGameFlyHeartStream> FlyHeartStream;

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
