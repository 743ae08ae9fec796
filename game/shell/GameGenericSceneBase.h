#pragma once

// The base of every game scene's controller. Over the studio scene base it adds what all game
// scenes share: the reward flow's ends (a full gold score bar completes the scene's mission task,
// the finished-star end switches the next button on), the next button, the end of temporary
// category unlocks when the scene ends, and the per-second mission tick of the playable scenes.
// It also plays the scene's background music (again after an advertisement closes), keeps the
// scene's mission popup and its challenge panel, follows the items the player picks for the task,
// and counts a watched rewarded video. Mission work goes to the mission controller; without a
// current mission it all does nothing.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/model/dressup/GameCupidAnimatorControl.h"
#include "studio/core/WeppGenericSceneBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {
class IWeppAudioData;
class WeppRoleControl;
class WeppRoleEntity;
} // namespace Quorvane

namespace Vostrel {
struct GameElementData;
}

namespace Vostrel::Publishing {
class LocationClosedSignal;
class RewardedAdResultSignal;
struct LocationResult;
} // namespace Vostrel::Publishing

namespace Game {

class CategoryRVStateModel;
class FinishedStarCompleteSignal;
class GameGlobalData;
class GameRecordStateModel;
class GoldSocreBarCompleteSignal;
class HideMissionPopupSignal;
class MissionScenePopup;

class GameGenericSceneBase : public Quorvane::WeppGenericSceneBase {
public:
    // Scenes from this id up get the mission tick.
    static constexpr WeppSceneID FirstTickedScene = WeppSceneID::BasicSceneStart;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { Pause(paused); }

    // In god mode the debug game speed becomes the time scale. Then the scene's mission (one is
    // made unless m_MissionCanEmpty) gives the main character from the role control, with its hair
    // morph unless it is the cupid. Each character object is dressed from the mission's look once
    // (recorded and hidden until the scene shows it); every visit fixes its double materials and
    // puts its shadow on the ground. The next button hides, and with a main character the cupid
    // level control builds its item data.
    void initCharacter() override;
    // Hides the main character and the cupid and puts them back at the origin; they stay made.
    // The main character loses its animator controller, automatic switching, cross-fade and
    // animation data; the cupid its cross-fade.
    void cleanCharacter() override;
    // Starts the main character's portrait capture when the mission asks for a new one.
    void cleanScene() override;
    void initUI() override;
    void PlayEnd() override;
    // Stores the map as the record's scene on the run's first scene, then the scene's music.
    void OnLoadingFinished() override;
    void OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId) override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    // Shows or hides the next button; shown, it pops in and then pulses without end.
    virtual void SetNextButtonStatus(bool enable);
    // The scene's music from the sound table.
    virtual void PlaySceneBgMusic();
    // Waits for the end of the frame, then the scene's music.
    virtual Engine::Routine PlayBgMusic();
    virtual void OnPopupClose(const std::string& /*key*/) {}
    virtual void Pause(bool /*paused*/) {}
    virtual void SceneComplete() { SetNextButtonStatus(true); }
    virtual void EnterNextScene();
    // The gold score bar is full: the scene is complete, and so is its open mission task.
    virtual void MissionComplete();
    virtual void HideMissionPopup();

    // Shows the mission popup at the origin for `time`, then runs the action and hides it.
    void ShowChallengePanel(float time, std::function<void()> action, bool enterSceneAnim);
    // The player picked an item: one the task asks for counts, and once the task is complete a change
    // of the challenge's state shows the panel.
    void OnClickMissionItem(const std::string& id, bool ignoreCheck);
    // Marks the challenge complete when an item the scene's character wears is one the task
    // accepts, and not complete otherwise; the challenge's state.
    bool CheckMissionItemEquped();
    void UpdateChallenge();
    void ResumeBGMusic();
    void OnLocationClosed(const Vostrel::Publishing::LocationResult& result);
    void RewardResultEvent(bool success, const Vostrel::GameElementData& data);

    // The cupid of the main-role table, for scenes that show it. The first time its object is
    // seen it is recorded and its animation takes the cupid's animator controller with automatic
    // switching off; every call then fits its blend shapes and brows to what it wears and makes
    // the scene's cupid animator control over its animator.
    void CreateCupidEntity();
    static constexpr const char* CupidAnimatorPath = "Animator/cupid_anim";
    // Fits the cupid's blend shapes to what it wears; nothing without a cupid.
    void AdjustCupidModelBlendShape();

    MissionScenePopup* MissionPopup() const;
    Quorvane::WeppRoleEntity* CurRole() const;
    Quorvane::WeppRoleEntity* CupidRole() const;

    bool IsComplete() const { return m_complete; }

    // Configured with the scene.
    WeppSceneID nextSceneId = WeppSceneID::Map;
    Engine::Ref<Engine::SceneObject> nextButton;
    bool m_MissionCanEmpty = false;

    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<FinishedStarCompleteSignal> finishedStarCompleteSignal;
    std::shared_ptr<GoldSocreBarCompleteSignal> goldScoreBarCompleteSignal;
    std::shared_ptr<HideMissionPopupSignal> hidMissionPopupSignal;
    std::shared_ptr<CategoryRVStateModel> RvStateModel;
    std::shared_ptr<Quorvane::WeppPopupClosedSignal> popupCloseSignal;
    std::shared_ptr<Vostrel::Publishing::LocationClosedSignal> locationClosedSignal;
    std::shared_ptr<Vostrel::Publishing::RewardedAdResultSignal> rewardAdResultSignal;
    std::shared_ptr<Quorvane::IWeppAudioData> audioData;
    // Taken from the studio root when it binds one.
    Engine::Ref<Quorvane::WeppRoleControl> roleControl;

protected:
    // The role control is the studio root's once the game binds one; a scene may be given its own.
    void FindRoleControl();
    // The debug god mode, under which the debug game speed is the time scale.
    virtual bool IsGodModeEnabled() const;
    // The item ids the scene's character wears that the task may ask for (nails, make-up or dress
    // items); the salons and the dress-up scene give theirs.
    virtual std::vector<std::string> EquippedTaskItemIds() const { return {}; }

    bool m_complete = false;
    bool m_clickItem = false;
    float m_time = 0;
    Engine::Ref<MissionScenePopup> m_missionScenePopup;
    Engine::Ref<Quorvane::WeppRoleEntity> m_CurRole;
    Engine::Ref<Quorvane::WeppRoleEntity> m_CupidRole;

public:
    // Made by CreateCupidEntity; null before.
    std::shared_ptr<GameCupidAnimatorControl> CupidAnimCtrl;

protected:
private:
    Platform::Ioc::Connection m_popupCloseConnection;
    Platform::Ioc::Connection m_locationConnection;
    Platform::Ioc::Connection m_rewardConnection;
    Platform::Ioc::Connection m_finishedStarConnection;
    Platform::Ioc::Connection m_goldBarConnection;
    Platform::Ioc::Connection m_hideMissionConnection;
};

} // namespace Game
