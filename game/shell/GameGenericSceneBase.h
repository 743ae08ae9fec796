#pragma once

// The base of every game scene's controller. Over the studio scene base it adds what all game
// scenes share: the reward flow's ends (a full gold score bar completes the scene's mission task,
// the finished-star end switches the next button on), the next button, the end of temporary
// category unlocks when the scene ends, and the per-second mission tick of the playable scenes.
// Mission work goes through IGameMissionControl; without a current mission it all does nothing.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppGenericSceneBase.h"

#include <memory>
#include <string>

namespace Game {

class CategoryRVStateModel;
class FinishedStarCompleteSignal;
class GameGlobalData;
class GameRecordStateModel;
class GoldSocreBarCompleteSignal;
class HideMissionPopupSignal;

class GameGenericSceneBase : public Quorvane::WeppGenericSceneBase {
public:
    // Scenes from this id up get the mission tick.
    static constexpr WeppSceneID FirstTickedScene = WeppSceneID::BasicSceneStart;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Update() override;

    void initCharacter() override;
    void initUI() override;
    void PlayEnd() override;
    // Stores the map as the record's scene on the run's first scene, then the scene's music.
    void OnLoadingFinished() override;
    void OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId) override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    // Shows or hides the next button; shown, it pops in and then pulses without end.
    virtual void SetNextButtonStatus(bool enable);
    virtual void PlaySceneBgMusic() {}
    virtual void OnPopupClose(const std::string& /*key*/) {}
    virtual void Pause(bool /*paused*/) {}
    virtual void SceneComplete() { SetNextButtonStatus(true); }
    virtual void EnterNextScene();
    // The gold score bar is full: the scene is complete, and so is its open mission task.
    virtual void MissionComplete();
    virtual void HideMissionPopup() {}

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

protected:
    bool m_complete = false;
    bool m_clickItem = false;
    float m_time = 0;

private:
    Platform::Ioc::Connection m_finishedStarConnection;
    Platform::Ioc::Connection m_goldBarConnection;
    Platform::Ioc::Connection m_hideMissionConnection;
};

} // namespace Game
