/*
 * Puts the cupid on the map and links it to the map UI, the intro and the dress panel.
 * initCharacter builds the cupid with its props, initUI gives the UI its callbacks, and
 * OnLoadingFinished starts the intro and then picks a pending level-up, the time bonus or a
 * finished mission's popup. The cupid is looked up again through CupidRole() wherever it is needed
 * and may be null. Callbacks that can outlive a step hold a Ref to their target and test it before
 * use.
 */
#include "game/scenes/map/GameMapSceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/HairColorData.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameMapCupidAnimControl.h"
#include "game/scenes/map/GameMapIntroManager.h"
#include "game/scenes/map/GameMapSignals.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/shell/GameCommonButtons.h"
#include "game/shell/GameCoverSceneManage.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"
#include "studio/core/WeppSkinnedMeshEffect.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzCollider.h"
#include "studio/ui/WeppUINormalButton.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapSceneManager, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("GameMapSceneManager", [](Engine::TypeBuilder<GameMapSceneManager>& t) {
        // The base scene's fields are described first, so this type's description includes them.
        t.FieldsOf<GameGenericSceneBase>();
        t.Field("m_mapUI", &GameMapSceneManager::m_mapUI);
        t.Field("m_GameMapIntroManager", &GameMapSceneManager::m_GameMapIntroManager);
        t.Field("m_3DCamera", &GameMapSceneManager::m_3DCamera);
        t.Field("m_skyBackdrop", &GameMapSceneManager::m_skyBackdrop);
        t.Field("m_UIColliders", &GameMapSceneManager::m_UIColliders);
        t.Field("equitpmentButton", &GameMapSceneManager::equitpmentButton);
    });

constexpr float DressTurnBackSeconds = 0.4f;
constexpr float PanelTurnBackSeconds = 0.3f;
constexpr float CloudMoveSeconds = 0.5f;
constexpr float CloudLoweredY = -0.1f;
constexpr float CupidMoveSeconds = 0.9f;
// The box the intro's bow is dropped on, in the cupid's own space: its body from the feet up.
constexpr Engine::Vector3 CupidColliderCenter{0.0f, 1.0f, 0.0f};
// Centred at y 1 with a height of 2.2, the box reaches from y -0.1 to 2.1, and 0.6 to either side
// in x and z.
constexpr Engine::Vector3 CupidColliderSize{1.2f, 2.2f, 1.2f};

// The cupid made from its role content carries no collider; the map gives it one, once.
void AddCupidCollider(Engine::Transform& cupid)
{
    // The holder's name marks a cupid that already has its box, so a repeated call adds no second
    // one. The intro's constant is used so that both sides agree on the name.
    if (cupid.Find(GameMapIntroManager::CupidColliderName))
        return;
    Engine::SceneObject* holder = Engine::SceneObject::Create(GameMapIntroManager::CupidColliderName);
    holder->GetTransform().SetParent(&cupid, false);
    auto* box = holder->AddComponent<Engine::BoxCollider>();
    box->SetCenter(CupidColliderCenter);
    box->SetSize(CupidColliderSize);
}
// Yaw in degrees that SetCupidPosition gives the cupid at a node; its home pose has yaw 0.
constexpr float PopupFacing = 180;
// Dress ids that bring out the quiver, checked in CheckArrow. A further id also needs the array
// size raised.
const std::array<const char*, 3> QuiverWeapons{"cupid_weapon_001", "cupid_weapon_002", "cupid_weapon_006"};

// The switch belongs to the main controller, not to this scene, so code that turns touch off must
// see to it that it is turned on again.
void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

void GameMapSceneManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    in(dressupItemBtnClickSignal)(m_DownSingal)(dragGestureSignal)(GetAllDressItemSIgnal)(refreshRvSignal)(m_CloseSignal);
}

void GameMapSceneManager::AddListeners()
{
    GameGenericSceneBase::AddListeners();
    // Injected signals may be missing, so each is tested. The connections are kept because
    // RemoveListeners needs them to disconnect.
    if (m_DownSingal)
        m_downConnection = m_DownSingal->AddListener(
            *this, [this](const Platform::Gestures::FingerDownEvent& down) { OnFingerDown(down.position); });
    if (dragGestureSignal)
        m_dragConnection = dragGestureSignal->AddListener(
            *this, [this](const Platform::Gestures::DragGesture& drag) { OnDrag(drag); });
    m_levelUpConnection = Quorvane::WeppSignals::cupidLevelUpSignal.AddListener(*this, [this]() { PlayLevelUpAnim(); });
    // New dress items and a refreshed rv state both lead to the same rebuild of the dress panel.
    if (GetAllDressItemSIgnal)
        m_allDressConnection = GetAllDressItemSIgnal->AddListener(*this, [this]() { InitCupidDu(); });
    if (refreshRvSignal)
        m_rvConnection = refreshRvSignal->AddListener(*this, [this]() { InitCupidDu(); });
}

void GameMapSceneManager::RemoveListeners()
{
    // Sent first, while this scene's own listeners are still connected.
    if (m_CloseSignal)
        m_CloseSignal->Dispatch();
    m_downConnection.Disconnect();
    m_dragConnection.Disconnect();
    m_levelUpConnection.Disconnect();
    m_allDressConnection.Disconnect();
    m_rvConnection.Disconnect();
    // The item callbacks are static and would otherwise stay installed after the scene has stopped
    // listening.
    SetDuItemCallbacks(false);
    GameGenericSceneBase::RemoveListeners();
}

void GameMapSceneManager::initCharacter()
{
    if (Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled())
        Engine::Time::SetTimeScale(CupidLevelControl::m_speed);
    FindRoleControl();
    CreateCupidEntity();
    Quorvane::WeppRoleEntity* cupid = CupidRole();

    Engine::Ref<GameMapSceneManager> self(this);
    // The animation control decides when the telescope is out and reports it through this
    // callback. Until the telescope's models have arrived, ShowHideTelescope does nothing.
    m_cupidAnimControl = std::make_shared<GameMapCupidAnimControl>([self](bool show) {
        if (self)
            self->ShowHideTelescope(show);
    });
    m_cupidAnimControl->m_isDUPanel = false;
    Quorvane::QzCharacterAnimation* animation = cupid ? cupid->Animation() : nullptr;
    if (animation) {
        // The animation gets its data and the control gets its animator before the first
        // SwitchAnimation, which needs both sides linked.
        animation->SetAnimationData(m_cupidAnimControl);
        animation->SetAutoSwithEnable(true);
        m_cupidAnimControl->SetAnimator(animation);
        animation->SwitchAnimation();
    }

    if (cupid) {
        cupid->GetSceneObject()->SetActive(true);
        AddCupidCollider(cupid->GetTransform());
        // The home pose: origin, no rotation, full size. It must be stored before
        // ResetCupidPosition, which copies it to the cupid and is used again whenever a popup
        // closes.
        m_cupidPosition = Engine::Vector3::Zero();
        m_cupidRotation = Engine::Vector3::Zero();
        m_cupidScale = Engine::Vector3::One();
        ResetCupidPosition();
        if (Quorvane::WeppRoleDress* dress = cupid->Dress()) {
            // The telescope starts hidden. Its set is kept when the callback delivers it, so
            // m_modelSet can be empty for a while.
            dress->AddDressItem(TelescopeId, [self](const Quorvane::WeppRoleDress::ModelSet& set) {
                if (!self || !set)
                    return;
                set->SetIsActive(false);
                self->m_modelSet = set;
            });
            dress->AddDressItem(QuiverId, [self](const Quorvane::WeppRoleDress::ModelSet& set) {
                if (!self || !set)
                    return;
                // Stored before CheckArrow, which returns early without it. A bow that is already
                // dressed therefore shows the quiver as soon as it arrives.
                self->m_arrowPocket = set;
                self->CheckArrow();
            });
        }
    }

    m_cloud = Quorvane::WeppLoad::Instantiate(CloudPath, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
    // The cloud's animator is driven by the same control as the cupid.
    if (Engine::SceneObject* cloud = m_cloud.Get())
        m_cupidAnimControl->SetPropAnimator(cloud->GetComponentInChildren<Engine::Animator>(true));

    if (Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr)
        CupidLevelControl::GetInstance().InitGameItemData(dress->GetDressSceneHolder("common"));
}

void GameMapSceneManager::cleanCharacter()
{
    GameGenericSceneBase::cleanCharacter();
    if (Quorvane::WeppRoleEntity* cupid = CupidRole())
        if (Quorvane::WeppRoleDress* dress = cupid->Dress())
            dress->RemoveDressItem(TelescopeId, [] {});
}

void GameMapSceneManager::initUI()
{
    // The qualified call goes straight to the studio base, unlike the other overrides here, which
    // go through GameGenericSceneBase.
    Quorvane::WeppGenericSceneBase::initUI();
    if (GameMapUI* ui = m_mapUI.Get()) {
        Engine::Ref<GameMapSceneManager> self(this);
        // The position, reset and popup callbacks are set before InitUI so that it can already use
        // them. The two animation callbacks below follow it and are not available during that
        // call.
        ui->m_setCuipdPosition = [self](Engine::Transform* node, Engine::Vector3 scale, bool tween, bool update) {
            if (self)
                self->SetCupidPosition(node, scale, tween, update);
        };
        ui->m_resetCuipdPosition = [self]() {
            if (self)
                self->ResetCupidPosition();
        };
        auto showHide = [self](bool active, Engine::Transform* node, Engine::Vector3 scale) {
            if (self)
                self->MissionPopupShowHide(active, node, scale);
        };
        ui->MissionPopupShowHide = showHide;
        ui->InitUI();
        ui->m_switchCupidAnim = [self](bool show) {
            if (self)
                self->SwitchCupidAnim(show);
        };
        ui->m_playCupidLevelAction = [self]() { return self && self->PlayLevelUpAnim(); };
        // The rate popup shares the mission popup's callback, so it moves the cupid and swaps
        // camera and backdrop in the same way.
        GameRateUsPopup::MissionPopupShowHide = showHide;
    }
    InitCupidDu();
    if (GameMapUI* ui = m_mapUI.Get()) {
        if (recordStateModel && recordStateModel->PreLevelUp())
            ui->FreshPreProgress();
        else
            ui->FreshExpProgress();
    }
}

void GameMapSceneManager::cleanUI()
{
    GameGenericSceneBase::cleanUI();
    if (GameMapUI* ui = m_mapUI.Get())
        ui->CleanUI();
}

void GameMapSceneManager::OnLoadingFinished()
{
    GameGenericSceneBase::OnLoadingFinished();
    if (GameMapIntroManager* intro = m_GameMapIntroManager.Get()) {
        // The intro's callbacks must be in place before InitIntroState, which may need to change
        // the UI at once.
        ConnectIntro(*intro);
        intro->InitIntroState(CupidRole());
    }
    if (GameMapUI* ui = m_mapUI.Get())
        ui->SceneLoaded();
    // A pending level-up takes precedence: while there is one, neither the time bonus nor the
    // mission popup is started from here.
    if (PlayLevelUpAnim())
        return;
    ReopenOrTimeBonus();
}

void GameMapSceneManager::ReopenOrTimeBonus()
{
    GameMapUI* ui = m_mapUI.Get();
    if (!ui || !recordStateModel)
        return;
    // The time bonus comes before a finished mission. With a maximum of 5, a count of 5 or more
    // starts the bonus and the popup is left closed; at 4 the selected mission is looked at
    // instead.
    if (recordStateModel->CurTimeCount() >= recordStateModel->MaxTimeCount()) {
        ui->StartTimeBonus();
        return;
    }
    MissionController& missions = MissionController::GetInstance();
    MissionData* mission = missions.GetMissionDataByID(missions.CurSelectMissionIndex());
    // The lookup can give null, and an unfinished mission opens nothing.
    if (mission && mission->MissionIsComplete())
        ui->ShowMissionPopup();
}

void GameMapSceneManager::OnBackButtonClick()
{
    GameMapUI* ui = m_mapUI.Get();
    // Back closes one layer at a time: the reached view first, then the dress panel, and only with
    // neither showing does the base scene handle it.
    if (ui && ui->showReachedEnable) {
        ui->OnReachedButtonClick();
        return;
    }
    if (ui && ui->TweenDuIsShow) {
        // The dress panel is closed by sending its own button's click, so back and a tap take the
        // same path. The return stands outside the test, so back does not leave the map while the
        // panel shows, even if the signal or button is missing.
        if (uiButtonClickSignal && equitpmentButton)
            uiButtonClickSignal->Dispatch(equitpmentButton.Get());
        return;
    }
    GameGenericSceneBase::OnBackButtonClick();
}

void GameMapSceneManager::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    if (buttonName == "Debug_MissionDifficult") {
        GameCoverSceneManage::OpenDebugLevelPopup();
        return;
    }
    // The click counts as handled even when the time count is still short, so the base scene does
    // not see it.
    if (buttonName == "GiftProgress") {
        if (recordStateModel && recordStateModel->CurTimeCount() >= recordStateModel->MaxTimeCount())
            if (GameMapUI* ui = m_mapUI.Get())
                ui->StartTimeBonus();
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
}

void GameMapSceneManager::ShowHideTelescope(bool show)
{
    if (m_modelSet)
        m_modelSet->SetIsActive(show);
}

void GameMapSceneManager::SwitchCupidAnim(bool show)
{
    if (m_cupidAnimControl) {
        // The panel flag and StandBy are set before PlayIdle, which picks its animation from the
        // control's state. It may return nothing, and then the current animation is left running.
        m_cupidAnimControl->m_isDUPanel = show;
        m_cupidAnimControl->m_animType = ECupidMapAnimType::StandBy;
        Quorvane::WeppRoleEntity* cupid = CupidRole();
        Quorvane::QzCharacterAnimation* animation = cupid ? cupid->Animation() : nullptr;
        if (auto idle = m_cupidAnimControl->PlayIdle(); idle && animation)
            animation->Play(idle);
        if (!show)
            Quorvane::WeppAudio::PlaySound(SitOnCloudSound);
    }
    // The telescope may be out when the idle animation cuts in, so it is put away whether the
    // panel opens or closes.
    if (m_modelSet && m_modelSet->IsActive())
        ShowHideTelescope(false);
    // Dragging may have left the cupid turned while the panel was open. Touch stays off for the
    // 0.3 s turn back to the front, so that input cannot disturb it.
    if (!show)
        if (Quorvane::WeppRoleEntity* cupid = CupidRole()) {
            SetTouch(false);
            Platform::Tween::RotateLocal(cupid->GetSceneObject(), Engine::Vector3::Zero(), PanelTurnBackSeconds)
                .OnComplete([] { SetTouch(true); });
        }
    if (Engine::SceneObject* cloud = m_cloud.Get()) {
        // Ends an earlier move first; opening and closing quickly would otherwise leave two tweens
        // pulling the cloud to different heights.
        Platform::Tween::CancelAll(cloud);
        Platform::Tween::MoveLocalY(cloud, show ? CloudLoweredY : 0.0f, CloudMoveSeconds)
            .SetEase(Platform::Tween::Ease::InOutSine);
    }
}

void GameMapSceneManager::SetCupidPosition(Engine::Transform* node, Engine::Vector3 localScale, bool needTween,
                                           bool /*startUpdate*/)
{
    m_node = node;
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    if (!cupid)
        return;
    Engine::SceneObject* object = cupid->GetSceneObject();
    // Without a node the cupid keeps its place but still takes the yaw and scale below. The target
    // is a world position, while the home pose is stored in local values.
    const Engine::Vector3 target = node ? node->Position() : object->GetTransform().Position();
    if (needTween)
        Platform::Tween::Move(object, target, CupidMoveSeconds).SetEase(Platform::Tween::Ease::InOutSine);
    else
        object->GetTransform().SetPosition(target);
    // Rotation and scale change at once, even when the move itself takes 0.9 s.
    object->GetTransform().SetLocalEulerAngles({0, PopupFacing, 0});
    object->GetTransform().SetLocalScale(localScale);
}

void GameMapSceneManager::ResetCupidPosition()
{
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    if (!cupid)
        return;
    Engine::Transform& transform = cupid->GetTransform();
    transform.SetLocalPosition(m_cupidPosition);
    transform.SetLocalEulerAngles(m_cupidRotation);
    transform.SetLocalScale(m_cupidScale);
}

void GameMapSceneManager::MissionPopupShowHide(bool active, Engine::Transform* node, Engine::Vector3 localScale)
{
    // Closing restores the home pose in every case. Opening moves the cupid to the popup's node
    // only once the first task is complete; before that it stays where it is.
    if (!active)
        ResetCupidPosition();
    else if (recordStateModel && recordStateModel->IsFirstTaskComplete())
        SetCupidPosition(node, localScale, false, false);
    // The 3D camera and the sky backdrop are opposites: an open popup turns the camera off and the
    // backdrop on, and closing reverses both.
    if (Engine::Camera* camera = m_3DCamera.Get())
        camera->GetSceneObject()->SetActive(!active);
    if (Engine::SceneObject* sky = m_skyBackdrop.Get())
        sky->SetActive(active);
}

// True means that a level-up was pending, not that an animation is running: it is also returned
// when there is no UI to play it.
bool GameMapSceneManager::PlayLevelUpAnim()
{
    if (!recordStateModel || recordStateModel->CupidLevelUpDatas().empty())
        return false;
    SetTouch(false);
    GameMapUI* ui = m_mapUI.Get();
    if (!ui) {
        // With no UI no routine will start, so touch is given back here.
        SetTouch(true);
        return true;
    }
    Engine::Ref<GameMapSceneManager> self(this);
    // One call plays the front entry only. The UI can ask for another through
    // m_playCupidLevelAction. Whether all items are unlocked is checked when the routine asks, not
    // now.
    StartRoutine(ui->StartPlayExpProgress(recordStateModel->CupidLevelUpDatas().front(),
                                          [self]() { return self && self->AllDressUnlock(); }));
    return true;
}

void GameMapSceneManager::InitCupidDu()
{
    // While the gift box plays, the list is left as it is, so its items are not replaced in the
    // middle of the animation.
    if (GameMapUI::m_isPlayGiftBox)
        return;
    // Installed before the list is built, so that new items can already ask whether they are
    // dressed.
    SetDuItemCallbacks(true);
    if (GameMapUI* ui = m_mapUI.Get())
        ui->InitCupidDu(CupidLevelControl::GetInstance().CupidDressList());
}

void GameMapSceneManager::SetDuItemCallbacks(bool install)
{
    if (!install) {
        GameCupidDuItem::OnCheckItemDressed = nullptr;
        GameCupidDuItem::OnClickItemAction = nullptr;
        GameCupidDuItem::OnRandomGetHolder = nullptr;
        return;
    }
    // The callbacks are shared by all items, so one install serves the whole list, and repeating
    // it just replaces them. If the scene is gone, the dressed check answers false and the other
    // two do nothing.
    Engine::Ref<GameMapSceneManager> self(this);
    GameCupidDuItem::OnCheckItemDressed = [self](const std::string& id) {
        return self && self->OnCheckItemDressed(id);
    };
    GameCupidDuItem::OnClickItemAction = [self](bool select, const std::string& id) {
        if (self)
            self->OnClickItemAction(select, id);
    };
    GameCupidDuItem::OnRandomGetHolder = [self](GameCupidDuItem* item) {
        if (self)
            self->OnRandomHolder(item);
    };
}

void GameMapSceneManager::ConnectIntro(GameMapIntroManager& intro)
{
    // These callbacks hold the UI rather than the scene, since they need nothing else from here.
    Engine::Ref<GameMapUI> ui = m_mapUI;
    intro.setBaseTopActiveInfo = [ui](bool baseActive, bool topActive) {
        if (ui)
            ui->SetBaseTopActiveInfo(baseActive, topActive);
    };
    intro.setMissionSideBarState = [ui](bool active) {
        if (ui)
            ui->SetMissionSideBarState(active);
    };
    intro.createMissionBalloon = [ui] {
        if (ui)
            ui->CreateMissionBalloon();
    };
}

bool GameMapSceneManager::OnCheckItemDressed(const std::string& id) const
{
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr;
    // Without a cupid or its dress, every id counts as not dressed.
    return dress && dress->ItemIsDressed(id);
}

void GameMapSceneManager::OnClickItemAction(bool select, const std::string& id)
{
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr;
    if (!dress)
        return;
    Engine::Ref<GameMapSceneManager> self(this);
    // The flag tells whether the item is worn at the time of the tap: true takes it off, false
    // puts it on.
    if (select) {
        dress->RemoveDressItem(id, [self]() {
            if (self)
                self->AfterDress();
        });
    } else {
        dress->AddDressItem(id, [self, id](const Quorvane::WeppRoleDress::ModelSet&) {
            if (!self)
                return;
            // The follow-up work waits for this callback because it needs the new models. Suit
            // extras come last, once the suit itself is on.
            self->AfterDress();
            self->AdjustCupidModelBlendShape();
            self->AddSuitExtras(id);
        });
        // Asked right after the request instead of in the callback, so the effect goes on only if
        // the set already exists by then. Renderers that are not skinned are passed over.
        if (auto set = dress->GetDressItem(id))
            for (const auto& renderer : set->ItemRenderers)
                if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get()))
                    Quorvane::WeppSkinnedMeshEffect::Create(skinned);
    }
    // Turns the cupid to the front, so the change is seen even after a drag has turned it away.
    Platform::Tween::RotateLocal(cupid->GetSceneObject(), Engine::Vector3::Zero(), DressTurnBackSeconds);
    AdjustCupidModelBlendShape();
    CupidLevelControl::GetInstance().ResetCupidNewFlag();
}

// Some suits bring further pieces: cupid_suit_007 adds wings and hair, cupid_suit_006 adds wings,
// and other ids leave the list empty and return. The extras are requested as one list and share
// one callback.
void GameMapSceneManager::AddSuitExtras(const std::string& id)
{
    std::vector<std::string> extras;
    if (id == "cupid_suit_006")
        extras = {"cupid_wings_006"};
    else if (id == "cupid_suit_007")
        extras = {"cupid_wings_007", "cupid_hair_007"};
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr;
    if (extras.empty() || !dress)
        return;
    Engine::Ref<GameMapSceneManager> self(this);
    dress->AddDressItem(extras, [self](const Quorvane::WeppDressItemModelSetList&) {
        if (!self)
            return;
        self->AfterDress();
        self->AdjustCupidModelBlendShape();
    });
}

void GameMapSceneManager::AfterDress()
{
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    if (cupid) {
        // New models arrive without the cupid's special materials, so these steps run again after
        // each finished change. They come before the signal, so its listeners find the cupid
        // complete.
        GameDressupData::ReplaceDoubleMaterials(cupid, GameRoleID::Cupid);
        GameCreateRoleTool::SetCupidBrowEffect(cupid);
        HairColorData::Instance().SetCupidBlowMaterial(cupid);
    }
    if (dressupItemBtnClickSignal)
        dressupItemBtnClickSignal->Dispatch();
    // A weapon may have been put on or taken off, so the quiver is checked again.
    CheckArrow();
}

void GameMapSceneManager::CheckArrow()
{
    Quorvane::WeppRoleEntity* cupid = CupidRole();
    Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr;
    if (!dress || !m_arrowPocket)
        return;
    // One listed weapon is enough: with cupid_weapon_002 dressed the quiver shows, with none of
    // the three it is hidden. The quiver stays loaded either way.
    const bool bow = std::any_of(QuiverWeapons.begin(), QuiverWeapons.end(),
                                 [dress](const char* weapon) { return dress->ItemIsDressed(weapon); });
    m_arrowPocket->SetIsActive(bow);
}

void GameMapSceneManager::OnRandomHolder(GameCupidDuItem* item)
{
    if (GameMapUI* ui = m_mapUI.Get())
        ui->PlayOpenItem(item);
}

bool GameMapSceneManager::AllDressUnlock() const { return recordStateModel && recordStateModel->UnLockAllItem(); }

void GameMapSceneManager::ShowCupidUI()
{
    if (GameMapUI* ui = m_mapUI.Get())
        ui->ShowReached();
}

void GameMapSceneManager::OnFingerDown(Engine::Vector2 position)
{
    GameMapUI* ui = m_mapUI.Get();
    // Touches matter here only while the cupid's dress view is shown; otherwise m_isTouchUI keeps
    // its value.
    if (!ui || !ui->m_cupidTweenShow)
        return;
    const Engine::Camera* camera = Quorvane::WeppMainController::UICamera();
    const Engine::Vector3 point{position.x, position.y, 0};
    // A press on any of the listed colliders marks the touch as belonging to the UI, which stops
    // OnDrag from turning the cupid. Empty entries are skipped, and without a UI camera the touch
    // counts as outside.
    m_isTouchUI = camera && std::any_of(m_UIColliders.begin(), m_UIColliders.end(), [&](const auto& collider) {
                      return collider && Quorvane::QzCollider::IsTouchCollider(*camera, *collider, point);
                  });
}

void GameMapSceneManager::OnDrag(const Platform::Gestures::DragGesture& gesture)
{
    GameMapUI* ui = m_mapUI.Get();
    if (!ui || !ui->m_cupidTweenShow)
        return;
    using Platform::Gestures::GesturePhase;
    switch (gesture.phase) {
    case GesturePhase::Started: {
        const Engine::Camera* camera = Quorvane::WeppMainController::UICamera();
        const Engine::Collider* first = m_UIColliders.empty() ? nullptr : m_UIColliders.front().Get();
        // The start of a drag sets the mark again from the first collider alone, so the order of
        // m_UIColliders matters.
        m_isTouchUI =
            camera && first &&
            Quorvane::QzCollider::IsTouchCollider(*camera, *first, {gesture.position.x, gesture.position.y, 0});
        break;
    }
    case GesturePhase::Updated: {
        Quorvane::WeppRoleEntity* cupid = CupidRole();
        // A running tween, such as the turn back to the front, wins over the finger.
        if (m_isTouchUI || !cupid || Platform::Tween::IsTweening(cupid->GetSceneObject()))
            break;
        // The turn follows this step's sideways movement about the vertical axis, so moving 10
        // right and then 10 left brings the cupid back to where it was.
        cupid->GetTransform().Rotate(Engine::Vector3{0, 1, 0}, DragTurn * gesture.deltaMove.x);
        break;
    }
    case GesturePhase::Ended:
        // Cleared so that a touch on the UI does not block the next drag.
        m_isTouchUI = false;
        break;
    default:
        break;
    }
}

} // namespace Game
