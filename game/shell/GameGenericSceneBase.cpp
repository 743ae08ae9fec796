/*
 * Gives the game's scenes a common life cycle on top of WeppGenericSceneBase: it prepares the main
 * character and the cupid, the mission popup, the music and the next button, and resets the
 * characters on leaving. Mission progress is kept in the MissionController singleton and looked up
 * by m_SceneID; m_complete and m_clickItem only decide when a click leads to a new check. The gold
 * bar's signal starts MissionComplete, which reports the task and opens the challenge panel.
 * Set-up overrides call the base first, while RemoveListeners, cleanCharacter, cleanScene and
 * PlayEnd call it last.
 */
#include "game/shell/GameGenericSceneBase.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/HairColorData.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/GameStartModule.h"
#include "game/shell/MissionScenePopup.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/PublishingSignals.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "studio/ui/CommonTransform.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <algorithm>
#include <cctype>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameGenericSceneBase, Engine::Component, Quorvane::WeppGenericSceneBase>
    s_sceneBase("GameGenericSceneBase", [](Engine::TypeBuilder<GameGenericSceneBase>& t) {
        // The address of an inherited member has the base class's pointer type; the cast makes it
        // a pointer into GameGenericSceneBase, like the other fields.
        t.Field("BackSceneID", static_cast<WeppSceneID GameGenericSceneBase::*>(&GameGenericSceneBase::BackSceneID));
        t.Field("nextSceneId", &GameGenericSceneBase::nextSceneId);
        t.Field("nextButton", &GameGenericSceneBase::nextButton);
        t.Field("m_MissionCanEmpty", &GameGenericSceneBase::m_MissionCanEmpty);
    });

constexpr float TickSeconds = 1.0f;
constexpr float ChallengePanelSeconds = 0.4f;
constexpr float ShadowHeight = 0.0001f;
// The dress scene whose item lists hold every character's items.
constexpr const char* CommonDressScene = "common";
// The scenes that carry the mission mask under the iPhone X adapter.
constexpr WeppSceneID FirstMaskedScene = WeppSceneID::BasicSceneStart;
constexpr WeppSceneID LastMaskedScene = WeppSceneID::BasicSceneEnd;

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char outside ASCII can have.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

void GameGenericSceneBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppGenericSceneBase::DeclareInjections(in);
    in(gameGlobalData)(recordStateModel)(finishedStarCompleteSignal)(goldScoreBarCompleteSignal)(hidMissionPopupSignal)(RvStateModel)(popupCloseSignal)(locationClosedSignal)(rewardAdResultSignal)(audioData);
}

// Each signal is optional, and a missing one leaves only its own reaction out. The connections are
// kept in members so that RemoveListeners can cut each of them.
void GameGenericSceneBase::AddListeners()
{
    WeppGenericSceneBase::AddListeners();
    if (finishedStarCompleteSignal)
        m_finishedStarConnection = finishedStarCompleteSignal->AddListener(*this, [this]() { SceneComplete(); });
    if (goldScoreBarCompleteSignal)
        m_goldBarConnection = goldScoreBarCompleteSignal->AddListener(*this, [this]() { MissionComplete(); });
    if (hidMissionPopupSignal)
        m_hideMissionConnection = hidMissionPopupSignal->AddListener(*this, [this]() { HideMissionPopup(); });
    if (popupCloseSignal)
        m_popupCloseConnection =
            popupCloseSignal->AddListener(*this, [this](const std::string& key) { OnPopupClose(key); });
    if (locationClosedSignal)
        m_locationConnection = locationClosedSignal->AddListener(
            *this, [this](const Vostrel::Publishing::LocationResult& result) { OnLocationClosed(result); });
    if (rewardAdResultSignal)
        m_rewardConnection = rewardAdResultSignal->AddListener(
            *this, [this](bool success, const Vostrel::GameElementData& data) { RewardResultEvent(success, data); });
}

void GameGenericSceneBase::RemoveListeners()
{
    m_finishedStarConnection.Disconnect();
    m_goldBarConnection.Disconnect();
    m_hideMissionConnection.Disconnect();
    m_popupCloseConnection.Disconnect();
    m_locationConnection.Disconnect();
    m_rewardConnection.Disconnect();
    WeppGenericSceneBase::RemoveListeners();
}

// The mission tick runs at most once a second, and only in scenes from FirstTickedScene on.
void GameGenericSceneBase::Update()
{
    WeppGenericSceneBase::Update();
    if (m_SceneID < FirstTickedScene)
        return;
    const float now = Engine::Time::GameTime();
    if (now - m_time < TickSeconds)
        return;
    // The time restarts from now and the excess is not carried over: a tick that comes at 1.3
    // seconds puts the next one at 2.3 or later.
    m_time = now;
    MissionController::GetInstance().Update(false);
}

// Chooses the main character from the mission's look, creates or reuses it, dresses it and hides
// the next button. Without a look, role stays null and the dressing, shadow and item data steps
// are skipped.
void GameGenericSceneBase::initCharacter()
{
    WeppGenericSceneBase::initCharacter();
    if (IsGodModeEnabled())
        Engine::Time::SetTimeScale(CupidLevelControl::m_speed);
    // Must come before the look is applied, because without roleControl no main character is
    // fetched.
    FindRoleControl();
    MissionController& missions = MissionController::GetInstance();
    // GetMainEntity is asked only after TakeMission succeeds, so a scene that gets no mission has
    // no look. m_MissionCanEmpty is handed on for that decision.
    const std::optional<GameRoleDB> look =
        missions.TakeMission(m_MissionCanEmpty) ? missions.GetMainEntity() : std::nullopt;
    if (look && roleControl) {
        m_CurRole = roleControl->GetOrCreateMainRole(ToString(look->roleID), look->name, true);
        roleControl->CurRole = m_CurRole;
        // The hair morph is applied to every main character except the cupid.
        if (look->roleID != GameRoleID::Cupid)
            GameCreateRoleTool::Instance()->SetHairMorph(m_CurRole.Get());
    }
    Quorvane::WeppRoleEntity* role = look ? m_CurRole.Get() : nullptr;
    if (role) {
        Engine::SceneObject* object = role->GetSceneObject();
        const int id = static_cast<int>(object->InstanceId());
        // A character object is dressed from the mission's look once; later visits keep it as is.
        if (gameGlobalData && !gameGlobalData->CheckRoleInstanceIDExist(id)) {
            gameGlobalData->AddRoleInstanceID(id);
            GameCreateRoleTool::Instance()->SetRoleEntity(role, *look);
            object->SetActive(false);
        }
        // Outside the first-visit block on purpose: the materials and the shadow are set on each
        // visit, also for a character that is already dressed.
        GameDressupData::ReplaceDoubleMaterials(role, look->roleID);
        if (Quorvane::WeppRoleShadow* shadow = role->Shadow())
            shadow->EnableFollowFreezeY(ShadowHeight);
    }
    SetNextButtonStatus(false);
    if (Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr)
        CupidLevelControl::GetInstance().InitGameItemData(dress->GetDressSceneHolder(CommonDressScene));
}

bool GameGenericSceneBase::IsGodModeEnabled() const
{
    return Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled();
}

// A control that is already set is kept, so calling this again is cheap. The binding is checked
// before the instance is requested, and without a context or binding roleControl stays null, which
// the callers test.
void GameGenericSceneBase::FindRoleControl()
{
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (!roleControl && context && context->GetInjectionBinder().HasBinding<Quorvane::WeppRoleControl>())
        roleControl = context->GetInjectionBinder().GetInstance<Quorvane::WeppRoleControl>().get();
}

namespace {

// The cupid as the blend-shape rules see it: its worn ids and each worn item's skinned renderers.
class DressedCupid : public ICupidDressedRole {
public:
    // Keeps a reference only, so the adapter must not outlive the role. AdjustCupidModelBlendShape
    // builds it on the stack for a single call.
    explicit DressedCupid(Quorvane::WeppRoleEntity& cupid) : m_cupid(cupid) {}
    std::vector<std::string> GetAllDressIds() const override
    {
        Quorvane::WeppRoleDress* dress = m_cupid.Dress();
        return dress ? dress->GetAllDressIds() : std::vector<std::string>();
    }
    // An item that is not worn, or a role without a dress, gives an empty list. Renderers of other
    // kinds fail the cast and are left out, since only skinned ones carry blend shapes.
    std::vector<Engine::SkinnedMeshRenderer*> GetItemRenderers(const std::string& itemId) const override
    {
        std::vector<Engine::SkinnedMeshRenderer*> renderers;
        Quorvane::WeppRoleDress* dress = m_cupid.Dress();
        if (auto item = dress ? dress->GetDressItem(itemId) : nullptr)
            for (const auto& renderer : item->ItemRenderers)
                if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get()))
                    renderers.push_back(skinned);
        return renderers;
    }

private:
    Quorvane::WeppRoleEntity& m_cupid;
};

} // namespace

// Looks for the cupid among the main role names and stops at the first match; with no match
// m_CupidRole and CupidAnimCtrl stay as they were.
void GameGenericSceneBase::CreateCupidEntity()
{
    if (!roleControl || !gameGlobalData)
        return;
    for (const auto& [roleId, name] : gameGlobalData->MainRoleNames()) {
        if (roleId != GameRoleID::Cupid)
            continue;
        m_CupidRole = roleControl->GetOrCreateMainRole(ToString(GameRoleID::Cupid), name, true);
        Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get();
        if (!cupid)
            return;
        Quorvane::QzCharacterAnimation* animation = cupid->Animation();
        const int id = static_cast<int>(cupid->GetSceneObject()->InstanceId());
        // The animator controller is loaded once for each character object. cleanCharacter does
        // not strip it from the cupid as it does from the main role, so later visits find it in
        // place.
        if (!gameGlobalData->CheckRoleInstanceIDExist(id)) {
            gameGlobalData->AddRoleInstanceID(id);
            if (animation) {
                animation->SetAnimatorController(CupidAnimatorPath);
                animation->SetAutoSwithEnable(false);
            }
        }
        // From here on the steps repeat on each visit, because the worn items may have changed and
        // the animation control is made anew.
        AdjustCupidModelBlendShape();
        HairColorData::Instance().SetCupidBlowMaterial(cupid);
        CupidAnimCtrl = std::make_shared<GameCupidAnimatorControl>();
        if (animation) {
            // The control gets its animator before it is handed to the animation, so it is already
            // bound when the animation starts to use it.
            CupidAnimCtrl->SetAnimator(animation->animator());
            animation->SetAnimationData(CupidAnimCtrl);
        }
        GameCreateRoleTool::SetCupidBrowEffect(cupid);
        return;
    }
}

// Reads the items worn at the moment of the call, so it has to run again after the cupid's clothes
// change. Without a cupid it does nothing.
void GameGenericSceneBase::AdjustCupidModelBlendShape()
{
    if (Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get()) {
        const DressedCupid dressed(*cupid);
        CupidLevelControl::GetInstance().AdjustCupidModelBlendShape(&dressed);
    }
}

void GameGenericSceneBase::cleanCharacter()
{
    // The characters are shared by the scenes: each leaves hidden at the origin, the main one
    // without this scene's animation set-up.
    auto reset = [](Quorvane::WeppRoleEntity& role) {
        role.GetSceneObject()->SetActive(false);
        Engine::Transform& transform = role.GetTransform();
        transform.SetLocalPosition(Engine::Vector3::Zero());
        transform.SetLocalRotation(Engine::Quaternion::Identity());
        transform.SetLocalScale(Engine::Vector3::One());
    };
    // The main role loses its controller and animation data, so the next scene has to supply its
    // own.
    if (Quorvane::WeppRoleEntity* main = m_CurRole.Get()) {
        if (Quorvane::QzCharacterAnimation* animation = main->Animation()) {
            animation->CleanAnimatorController();
            animation->SetAutoSwithEnable(false);
            animation->SetCrossEnable(false);
            animation->SetAnimationData(nullptr);
        }
        reset(*main);
    }
    if (Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get()) {
        // Only cross-fading is switched off here; the controller stays, as CreateCupidEntity sets
        // it just once.
        if (Quorvane::QzCharacterAnimation* animation = cupid->Animation())
            animation->SetCrossEnable(false);
        reset(*cupid);
    }
    WeppGenericSceneBase::cleanCharacter();
}

void GameGenericSceneBase::cleanScene()
{
    // The portrait comes before the base clean-up, while the scene has not been cleaned yet.
    MissionController::GetInstance().GrabMainPortraitIfAsked();
    WeppGenericSceneBase::cleanScene();
}

Quorvane::WeppRoleEntity* GameGenericSceneBase::CurRole() const { return m_CurRole.Get(); }

Quorvane::WeppRoleEntity* GameGenericSceneBase::CupidRole() const { return m_CupidRole.Get(); }

// Builds the mission popup when a mission is running, then the mission mask for scenes in the
// masked range. A new visit starts with no asked item clicked.
void GameGenericSceneBase::initUI()
{
    WeppGenericSceneBase::initUI();
    m_clickItem = false;
    if (MissionController::GetInstance().HasCurMission()) {
        // Without a "MissionParent" child the popup is created with no parent.
        Engine::SceneObject* parent = Quorvane::CommonTransform::GetChild(GetSceneObject(), "MissionParent");
        m_missionScenePopup = Quorvane::WeppLoad::InstantiateOrCreate<MissionScenePopup>(
            MissionScenePopup::ResourcePath, parent ? &parent->GetTransform() : nullptr,
            Quorvane::WeppLoad::TransStayOption::Non);
    }
    Engine::SceneObject* adapter = Engine::SceneObject::Find("iphonexAdapt");
    // The scene id comes from the global data, and from this scene's own m_SceneID only when that
    // data is missing. Both ends of the masked range are included.
    const WeppSceneID scene = gameGlobalData ? gameGlobalData->CurSceneID() : m_SceneID;
    if (adapter && scene >= FirstMaskedScene && scene <= LastMaskedScene) {
        Engine::SceneObject* sub = Engine::SceneObject::Create("subGo");
        sub->GetTransform().SetParent(&adapter->GetTransform(), false);
        // Index 0 makes the mask's holder the adapter's first child, ahead of those already there.
        sub->GetTransform().SetSiblingIndex(0);
        sub->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        sub->GetTransform().SetLocalScale(Engine::Vector3::One());
        Quorvane::WeppLoad::InstantiateOrCreate("SceneMissionMask", &sub->GetTransform(),
                                                Quorvane::WeppLoad::TransStayOption::Non);
    }
}

void GameGenericSceneBase::PlayEnd()
{
    // Temporary unlocks last for one scene, so they are cleared before the base ends it.
    if (RvStateModel)
        RvStateModel->ClearTempUnlockFlags();
    WeppGenericSceneBase::PlayEnd();
}

void GameGenericSceneBase::OnLoadingFinished()
{
    WeppGenericSceneBase::OnLoadingFinished();
    // A record without a current scene is set to Map, so later readers do not meet None.
    if (recordStateModel && recordStateModel->CurSceneId() == WeppSceneID::None)
        recordStateModel->SetCurSceneId(WeppSceneID::Map);
    PlaySceneBgMusic();
    // The panel opens on entry only if the popup was built in initUI and this scene has a child
    // task. This is the one call that asks for the enter-scene animation.
    if (m_missionScenePopup && MissionController::GetInstance().HasChildTask(m_SceneID))
        ShowChallengePanel(ChallengePanelSeconds, nullptr, true);
}

// A null audioData or a table of another type fails the cast, and the music is then left as it is.
void GameGenericSceneBase::PlaySceneBgMusic()
{
    auto* table = dynamic_cast<GameAudioData*>(audioData.get());
    if (!table)
        return;
    Quorvane::WeppAudio::PlayBgMusic(table->GetSceneBgMusicID(m_SceneID));
}

Engine::Routine GameGenericSceneBase::PlayBgMusic()
{
    // Taken before the wait, so that a scene destroyed in the meantime reads as null afterwards.
    Engine::Ref<GameGenericSceneBase> self(this);
    co_yield Engine::WaitForEndOfFrame{};
    if (self)
        self->PlaySceneBgMusic();
}

// The old track is stopped first in either case. With audio off everything else is stopped as well
// and nothing restarts; with audio on the sound is unmuted and the scene's track starts at the end
// of the frame.
void GameGenericSceneBase::ResumeBGMusic()
{
    Quorvane::WeppAudio::StopBgMusic();
    if (!Quorvane::WeppAudio::IsOn()) {
        Quorvane::WeppAudio::StopAll();
        return;
    }
    Quorvane::WeppAudio::MuteAll(false);
    StartRoutine(PlayBgMusic());
}

void GameGenericSceneBase::OnLocationClosed(const Vostrel::Publishing::LocationResult& result)
{
    // The app-loaded location without an assigned source does not touch the music; any other
    // closed location restarts it.
    if (result.location == Vostrel::Publishing::ApplicationLocation::AppLoaded() && !result.sourceAssigned)
        return;
    ResumeBGMusic();
}

void GameGenericSceneBase::RewardResultEvent(bool success, const Vostrel::GameElementData& /*data*/)
{
    if (success)
        GameCenterData::CupidWatcher();
}

MissionScenePopup* GameGenericSceneBase::MissionPopup() const { return m_missionScenePopup.Get(); }

void GameGenericSceneBase::HideMissionPopup()
{
    if (m_missionScenePopup)
        m_missionScenePopup->HidePopup();
}

// Without a popup the call does nothing and the action is dropped, so an action must not hold work
// that has to happen in every case.
void GameGenericSceneBase::ShowChallengePanel(float time, std::function<void()> action, bool enterSceneAnim)
{
    if (m_missionScenePopup)
        m_missionScenePopup->ShowPopup(Engine::Vector3::Zero(), time, std::move(action), true, true, enterSceneAnim);
}

void GameGenericSceneBase::UpdateChallenge() { MissionController::GetInstance().SetComplete(m_SceneID); }

// Notes whether an item the task asks for was clicked and, once the scene is complete, checks the
// worn items again. The panel reopens only when the child task's state changes, so repeated clicks
// with the same result stay silent.
void GameGenericSceneBase::OnClickMissionItem(const std::string& id, bool ignoreCheck)
{
    MissionController& missions = MissionController::GetInstance();
    if (!missions.HasCurMission())
        return;
    const std::vector<std::string> items = missions.TaskItemIds(m_SceneID);
    if (items.empty())
        return;
    // Only the clicked id is lowered, so task ids are expected in lower case. The match is by
    // substring: "Hair_02" finds a task item "girl_hair_02".
    const std::string lower = Lower(id);
    const bool asked = std::any_of(items.begin(), items.end(),
                                   [&](const std::string& item) { return item.find(lower) != std::string::npos; });
    // The flag stays set until the next initUI. With ignoreCheck the click does not set it, but an
    // earlier click still lets the check below run.
    if (asked && !ignoreCheck)
        m_clickItem = true;
    if (!m_complete || !m_clickItem)
        return;
    // Read before CheckMissionItemEquped, which overwrites the stored state.
    const bool before = missions.IsChildComplete(m_SceneID);
    if (CheckMissionItemEquped() != before)
        ShowChallengePanel(ChallengePanelSeconds, nullptr, false);
}

bool GameGenericSceneBase::CheckMissionItemEquped()
{
    MissionController& missions = MissionController::GetInstance();
    if (!missions.HasCurMission())
        return false;
    // With no child task there is nothing to test, so the stored state is returned unchanged.
    if (!missions.HasChildTask(m_SceneID))
        return missions.IsChildComplete(m_SceneID);
    bool accepted = false;
    for (const std::string& item : EquippedTaskItemIds())
        if (missions.CheckClickTaskItem(m_SceneID, item)) {
            accepted = true;
            break;
        }
    // A false result is stored too, so taking the asked item off undoes the child task. One
    // accepted item among the worn ones is enough.
    missions.SetChildComplete(m_SceneID, accepted);
    return missions.IsChildComplete(m_SceneID);
}

void GameGenericSceneBase::OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId)
{
    WeppGenericSceneBase::OnButtonClickWithButtonId(button, buttonId);
    if (buttonId == WeppUIButtonID::Common_Complete)
        EnterNextScene();
    Engine::Debug::LogError("buttonID:" + ToString(buttonId));
    HideMissionPopup();
}

// "SceneMission" is the one name that leaves the popup open; a click on any other button closes
// it.
void GameGenericSceneBase::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    WeppGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
    if (buttonName == "ButtonNext")
        MissionController::GetInstance().OnClickNextButton();
    else if (buttonName == "CloseSceneMissionPopup")
        HideMissionPopup();
    if (buttonName != "SceneMission")
        HideMissionPopup();
}

void GameGenericSceneBase::SetNextButtonStatus(bool enable)
{
    Engine::SceneObject* button = nextButton.Get();
    // Returning on an unchanged state keeps a repeated enable from restarting the animation.
    if (!button || button->ActiveSelf() == enable)
        return;
    button->SetActive(enable);
    if (!enable)
        return;
    // An endless pulse from an earlier showing may still be running and would fight over the scale
    // with the new animation.
    Platform::Tween::CancelAll(button);
    button->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    // The callback runs a second later, when the button may be gone, so it holds a Ref and tests
    // it. After the elastic growth from 0 to 1 the scale swings between 1 and 1.1 without end.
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
    // Set before the checks below, so OnClickMissionItem reacts to clicks from now on even if this
    // scene has no open task.
    m_complete = true;
    MissionController& missions = MissionController::GetInstance();
    if (!missions.HasCurMission() || !missions.HasOpenTask(m_SceneID))
        return;
    // The task is reported first; the worn items are then checked only if an asked item was
    // clicked during this visit.
    missions.HandleTaskComplete(m_SceneID);
    if (m_clickItem)
        CheckMissionItemEquped();
    Engine::Ref<GameGenericSceneBase> self(this);
    // UpdateChallenge is left to the popup's action, so the scene is marked complete when the
    // popup runs it and not at once.
    ShowChallengePanel(
        ChallengePanelSeconds,
        [self]() {
            if (self)
                self->UpdateChallenge();
        },
        false);
}

} // namespace Game
