#include "game/shell/GameGenericSceneBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameMissionControl.h"
#include "game/shell/GameMissionSignals.h"
#include "game/shell/GameRecordStateModel.h"
#include "game/shell/GameStartModule.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameGenericSceneBase, Engine::Component, Quorvane::WeppGenericSceneBase>
    s_sceneBase("GameGenericSceneBase", [](Engine::TypeBuilder<GameGenericSceneBase>& t) {
        t.Field("BackSceneID", static_cast<WeppSceneID GameGenericSceneBase::*>(&GameGenericSceneBase::BackSceneID));
        t.Field("nextSceneId", &GameGenericSceneBase::nextSceneId);
        t.Field("nextButton", &GameGenericSceneBase::nextButton);
        t.Field("m_MissionCanEmpty", &GameGenericSceneBase::m_MissionCanEmpty);
    });

constexpr float TickSeconds = 1.0f;

} // namespace

void GameGenericSceneBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppGenericSceneBase::DeclareInjections(in);
    in(gameGlobalData)(recordStateModel)(finishedStarCompleteSignal)(goldScoreBarCompleteSignal)(hidMissionPopupSignal)(RvStateModel);
}

void GameGenericSceneBase::AddListeners()
{
    WeppGenericSceneBase::AddListeners();
    if (finishedStarCompleteSignal)
        m_finishedStarConnection = finishedStarCompleteSignal->AddListener(*this, [this]() { SceneComplete(); });
    if (goldScoreBarCompleteSignal)
        m_goldBarConnection = goldScoreBarCompleteSignal->AddListener(*this, [this]() { MissionComplete(); });
    if (hidMissionPopupSignal)
        m_hideMissionConnection = hidMissionPopupSignal->AddListener(*this, [this]() { HideMissionPopup(); });
}

void GameGenericSceneBase::RemoveListeners()
{
    m_finishedStarConnection.Disconnect();
    m_goldBarConnection.Disconnect();
    m_hideMissionConnection.Disconnect();
    WeppGenericSceneBase::RemoveListeners();
}

void GameGenericSceneBase::Update()
{
    WeppGenericSceneBase::Update();
    if (m_SceneID < FirstTickedScene)
        return;
    const float now = Engine::Time::GameTime();
    if (now - m_time < TickSeconds)
        return;
    m_time = now;
    IGameMissionControl::Current().Update(false);
}

void GameGenericSceneBase::initCharacter()
{
    WeppGenericSceneBase::initCharacter();
    SetNextButtonStatus(false);
}

void GameGenericSceneBase::initUI()
{
    WeppGenericSceneBase::initUI();
    m_clickItem = false;
}

void GameGenericSceneBase::PlayEnd()
{
    if (RvStateModel)
        RvStateModel->ClearTempUnlockFlags();
    WeppGenericSceneBase::PlayEnd();
}

void GameGenericSceneBase::OnLoadingFinished()
{
    WeppGenericSceneBase::OnLoadingFinished();
    if (recordStateModel && recordStateModel->CurSceneId() == WeppSceneID::None)
        recordStateModel->SetCurSceneId(WeppSceneID::Map);
    PlaySceneBgMusic();
}

void GameGenericSceneBase::OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId)
{
    WeppGenericSceneBase::OnButtonClickWithButtonId(button, buttonId);
    if (buttonId == WeppUIButtonID::Common_Complete)
        EnterNextScene();
    Engine::Debug::LogError("buttonID:" + ToString(buttonId));
    HideMissionPopup();
}

void GameGenericSceneBase::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    WeppGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
    if (buttonName == "ButtonNext")
        IGameMissionControl::Current().OnClickNextButton();
    else if (buttonName == "CloseSceneMissionPopup")
        HideMissionPopup();
    if (buttonName != "SceneMission")
        HideMissionPopup();
}

void GameGenericSceneBase::SetNextButtonStatus(bool enable)
{
    Engine::SceneObject* button = nextButton.Get();
    if (!button || button->ActiveSelf() == enable)
        return;
    button->SetActive(enable);
    if (!enable)
        return;
    Platform::Tween::CancelAll(button);
    button->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    Engine::Ref<Engine::SceneObject> target(button);
    Platform::Tween::Scale(button, Engine::Vector3::One(), 1.0f)
        .SetEase(Platform::Tween::Ease::OutElastic)
        .OnComplete([target]() {
            if (target)
                Platform::Tween::Scale(target.Get(), Engine::Vector3{1.1f, 1.1f, 1.1f}, 1.0f).SetLoopPingPong(-1);
        });
}

void GameGenericSceneBase::EnterNextScene() { Quorvane::WeppMainController::EnterScene(nextSceneId); }

void GameGenericSceneBase::MissionComplete()
{
    m_complete = true;
    IGameMissionControl& missions = IGameMissionControl::Current();
    if (!missions.HasCurMission() || !missions.HasOpenTask(m_SceneID))
        return;
    missions.HandleTaskComplete(m_SceneID);
}

} // namespace Game
