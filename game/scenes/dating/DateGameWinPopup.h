#pragma once

// The popup of a won dating level: the experience the mission earns counted up, the cupid's bar
// slid in and filled (never past its level's maximum; levelling up is the map's) while hearts fly
// into it, then the time-bonus gift with its stars. It advances the dating tutorial: the first
// three wins set the record's first, second and third task flags, the first two end with a hand
// hint instead of the gift, and the third with the cupid explaining the gift. It always closes
// without replay.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/scenes/dating/DateGamePopupBase.h"

#include <functional>
#include <memory>

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

class CupidLevelConfig;
class CupidLevelControl;
class DateGameWinPopupGift;
class DateGameWinPopupHeartControl;
class GameMapProgress;
class GameRecordStateModel;

class DateGameWinPopup : public DateGamePopupBase {
public:
    static constexpr const char* TemplatePath = "DateGameWinPopup";
    static constexpr const char* ExpSound = "sound_effect/button_click_22_up";
    static constexpr const char* PresentsTipKey = "txt_tutorial_date2_2_cupid";
    static constexpr const char* PresentsTipPose = "fly_pose06";
    static constexpr float BarHiddenY = 600;
    static constexpr float BarShownY = 400;
    static constexpr float BarSlideDelay = 1.5f;
    static constexpr float BarSlideTime = 0.5f;
    static constexpr float ExpDelay = 0.7f;
    static constexpr float ExpTime = 2.0f;
    static constexpr float CountDelay = 0.5f;
    static constexpr float CountTime = 1.0f;
    static constexpr float BonusStepTime = 0.01f;
    static constexpr float PresentsTipDelay = 0.3f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnUnRegister() override;
    void RemoveListeners() override;
    void ShowPopup() override;
    void PopupOpen() override;

    // The level's remaining-time fraction and seconds, before the first frame: the time bar, the
    // gift (its counter saved at once), the mission's experience and a counter at "+0".
    void SetSceneInit(float pTimeProcress, float pSurplusTime);

    std::shared_ptr<GameRecordStateModel> StateModel;
    // The shared cupid level control when unset.
    CupidLevelControl* cupidLevelControl = nullptr;

    // Set in the template.
    Engine::Ref<Engine::Image> m_ProcressImage;
    Engine::Ref<Engine::Text> m_ProcressScroleText;
    Engine::Ref<Engine::Text> m_BoundsText;
    Engine::Ref<Engine::SceneObject> m_Bounds;
    Engine::Ref<DateGameWinPopupGift> m_DateGameWinPopupGift;
    Engine::Ref<DateGameWinPopupHeartControl> m_FlyHeartCtrl;
    Engine::Ref<GameMapProgress> m_MapProcress;
    Engine::Ref<Engine::SceneObject> m_MapProgress;
    Engine::Ref<Engine::SceneObject> m_HandTip;
    Engine::Ref<Engine::SceneObject> m_topMask;
    Engine::Ref<Engine::SceneObject> m_Heart;

    // Set by the level loop.
    Engine::Ref<Quorvane::WeppRoleEntity> m_CupidRole;
    int TaskExp = 0;

    bool IsFirstFlow = false;
    bool IsSecondFlow = false;
    bool IsThirdFlow = false;
    bool isOpePresentsTip = false;

    int MissionCompleteExp() const { return _MissionCompleteExp; }
    int OriginExpValue() const { return _OriginExpValue; }
    int MaxExpValue() const { return _MaxExpValue; }
    int TargetExpValue() const { return _TargetExpValue; }

private:
    CupidLevelConfig* LevelConfig() const;
    Engine::Routine BoundsToScore();
    Engine::Routine GetPresentsTip();
    void UpdateExpProgress();
    void ShowExp(float value);
    void FlyStar();
    void ShowFlyStar(std::function<void()> callback);
    void ShowHandTip();
    void SetCounter(int value);

    int _MissionCompleteExp = 0;
    int _OriginExpValue = 0;
    int _MaxExpValue = 0;
    int _TargetExpValue = 0;
    float _OriginExpProgress = 0;
    float _CurrentExpProgress = 0;
    int _CurrentExpVal = 0;
    int _OriginCupidLevel = 0;
};

} // namespace Game
