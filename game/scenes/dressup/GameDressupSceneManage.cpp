/*
 * Runs the scene in which the player dresses a character: it sets up the character, camera and
 * category list, turns drags and pinches into rotation, panning and zoom, and carries out the
 * effects of an item click. initCharacter records the character's scale and shadow strength before
 * overriding them; PlayEnd and cleanCharacter put them back. A category click stores
 * m_CurCategory, which later decides the camera's near point for pinches, the height limits and
 * the framing after item clicks. Both gesture handlers share isUGUITouched, set when a gesture
 * starts, so one that begins on the UI does not move the scene.
 */
#include "game/scenes/dressup/GameDressupSceneManage.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/kernel/KernelServices.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dressup/GameDressupAnimationData.h"
#include "game/model/dressup/GameDressupSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dressup/WeppDressupCategoryButton.h"
#include "game/scenes/dressup/WeppDressupItemButton.h"
#include "game/scenes/dressup/WeppDressupUIControl.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"
#include "studio/core/WeppSprite.h"
#include "studio/resources/WeppRoleHolders.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzCollider.h"

#include <algorithm>
#include <map>

namespace Game {
namespace {

using Category = EDressupCategory;
namespace Tween = Platform::Tween;

// FieldsOf adds the base scene's registered fields, so this list holds just the ones declared
// here.
const Engine::TypeRegistrar<GameDressupSceneManage, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("GameDressupSceneManage", [](Engine::TypeBuilder<GameDressupSceneManage>& t) {
        t.FieldsOf<GameGenericSceneBase>();
        t.Field("m_CameraFarPos", &GameDressupSceneManage::m_CameraFarPos)
            .Field("m_CameraNearPos", &GameDressupSceneManage::m_CameraNearPos)
            .Field("m_Camera_Pos_Shoes", &GameDressupSceneManage::m_Camera_Pos_Shoes)
            .Field("m_Camera_Pos_Shoes_B", &GameDressupSceneManage::m_Camera_Pos_Shoes_B)
            .Field("m_Camera_Pos_Acessory", &GameDressupSceneManage::m_Camera_Pos_Acessory)
            .Field("Drag_Min_Y", &GameDressupSceneManage::Drag_Min_Y)
            .Field("Drag_Max_Y", &GameDressupSceneManage::Drag_Max_Y)
            .Field("m_DressupBG1", &GameDressupSceneManage::m_DressupBG1)
            .Field("m_UICollider", &GameDressupSceneManage::m_UICollider)
            .Field("m_BackButtonImage", &GameDressupSceneManage::m_BackButtonImage);
    });

// A missing record counts as an unfinished first task, so the back button stays hidden and the
// next button skips the base's handling.
bool FirstTaskComplete(const GameRecordStateModel* record) { return record && record->IsFirstTaskComplete(); }

} // namespace

// This uses the default positions. initCharacter computes the direction again, since the
// registered position fields can be filled in after construction.
GameDressupSceneManage::GameDressupSceneManage() { m_CameraMoveDir = m_CameraFarPos - m_CameraNearPos; }

void GameDressupSceneManage::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    in(dressupData)(dragGestureSignal)(pinchGestureSignal)(categoryClickSignal)(itemClickSignal)(generateStarSingal)(modalStack);
}

void GameDressupSceneManage::Start()
{
    GameGenericSceneBase::Start();
    // The rotate hint stays until the player first turns the character; OnSceneDrag then destroys
    // it. A missing template is logged and the scene goes on without the hint.
    dressGuide =
        Quorvane::WeppLoad::Instantiate(RotateArrowPath, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Local);
    if (!dressGuide)
        Engine::Debug::LogError(std::string("GameDressupSceneManage: no rotate hint [") + RotateArrowPath + "]");
    // Pinching needs two touches. PlayEnd switches multi-touch off again.
    Engine::Input::SetMultiTouchEnabled(true);
}

void GameDressupSceneManage::AddListeners()
{
    // Each signal is optional: an unbound one just leaves its input without effect here. The
    // connections are kept so that RemoveListeners can disconnect them one by one.
    GameGenericSceneBase::AddListeners();
    if (pinchGestureSignal)
        m_pinchConnection = pinchGestureSignal->AddListener(
            *this, [this](const Platform::Gestures::PinchGesture& pinch) { OnScenePinch(pinch); });
    if (dragGestureSignal)
        m_dragConnection = dragGestureSignal->AddListener(
            *this, [this](const Platform::Gestures::DragGesture& drag) { OnSceneDrag(drag); });
    if (categoryClickSignal)
        m_categoryConnection = categoryClickSignal->AddListener(
            *this, [this](WeppDressupCategoryButton* button) { OnCategoryBtnClick(button); });
    if (itemClickSignal)
        m_itemConnection =
            itemClickSignal->AddListener(*this, [this](WeppDressupItemButton* button) { OnItemBtnClick(button); });
    // The base completes the task; the scene adds nothing of its own to a full bar.
    if (goldScoreBarCompleteSignal)
        m_goldBarConnection = goldScoreBarCompleteSignal->AddListener(*this, [] {});
}

void GameDressupSceneManage::RemoveListeners()
{
    // Open story dialogs are told to close before the scene lets go of its own listeners.
    Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch();
    m_pinchConnection.Disconnect();
    m_dragConnection.Disconnect();
    m_categoryConnection.Disconnect();
    m_itemConnection.Disconnect();
    m_goldBarConnection.Disconnect();
    GameGenericSceneBase::RemoveListeners();
}

Engine::Camera* GameDressupSceneManage::MainCamera() const { return Engine::Camera::Main(); }

void GameDressupSceneManage::OnLoadingFinished()
{
    GameGenericSceneBase::OnLoadingFinished();
    if (WeppDressupUIControl* ui = UIControl())
        ui->OnSceneLoadingFinished();
}

WeppDressupUIControl* GameDressupSceneManage::UIControl() const
{
    // The control on the scene's own object wins; the search through all objects is the fallback.
    // The result is not cached and may be null, so callers check it each time.
    if (auto* ui = GetSceneObject()->GetComponent<WeppDressupUIControl>())
        return ui;
    return Engine::FindObjectOfType<WeppDressupUIControl>();
}

void GameDressupSceneManage::initCharacter()
{
    GameGenericSceneBase::initCharacter();
    Quorvane::WeppRoleEntity* role = CurRole();
    const GameRoleID roleId = gameGlobalData ? gameGlobalData->CurGameRoleId() : GameRoleID::Wepp;
    // This flag decides the category list, the poses, the starting angle, the background and the
    // near point for shoes. It must be set before the code below and before clicks or pinches use
    // it.
    m_IsGirl = RoleUtils::IsGirl(roleId);
    if (role) {
        role->GetSceneObject()->SetActive(true);
        GameDressupData::ReplaceDoubleMaterials(role, roleId);
    }
    if (Engine::Camera* camera = MainCamera()) {
        camera->GetTransform().SetLocalPosition(m_CameraFarPos);
        // Category changes and pinches ease the camera back to these angles, so they are read
        // here, before gestures have moved anything.
        m_CameraOriginAngles = camera->GetTransform().LocalEulerAngles();
    }
    m_CameraOriginPos = m_CameraFarPos;
    // Points from near to far; a pinch subtracts it to zoom in.
    m_CameraMoveDir = m_CameraFarPos - m_CameraNearPos;
    // The boy's picture is shown untinted; the girl keeps the scene's plain background.
    if (!m_IsGirl)
        if (Engine::Image* background = m_DressupBG1.Get()) {
            Quorvane::WeppSprite::SetSprite(*background, BoyBackgroundPath, false);
            background->SetColor(Engine::Color::White());
        }
    if (!dressupData) {
        Engine::Debug::LogError("GameDressupSceneManage->initCharacter: no dress-up data is bound");
    } else if (WeppDressupUIControl* ui = UIControl()) {
        ui->Init(dressupData->Categories(m_IsGirl));
    } else {
        Engine::Debug::LogError("GameDressupSceneManage->initCharacter: the scene carries no WeppDressupUIControl");
    }
    // The camera, background and category list are set up by now, so a scene without a character
    // still shows them. All that follows needs the character.
    if (!role) {
        Engine::Debug::LogError("GameDressupSceneManage->initCharacter: no character to dress");
        return;
    }
    if (Quorvane::WeppRoleShadow* shadow = role->Shadow()) {
        // The old strength is read before it is overwritten, because cleanCharacter restores it
        // from this field.
        m_recordShadowAlpha = shadow->ShadowStrength();
        shadow->SetShadowStrength(ShadowStrength);
        shadow->EnableFollowFreezeY(ShadowHeight);
    }
    if (Quorvane::QzCharacterAnimation* animation = role->Animation()) {
        // The same pose set serves as the animation data and supplies the stand-by clip that
        // starts at once. The controller is set before the clip is played.
        auto poses = std::make_shared<GameDressupAnimationData>(m_IsGirl);
        animation->SetAnimatorController(AnimatorPath);
        animation->SetAnimationData(poses);
        animation->SetAutoSwithEnable(true);
        animation->Play(poses->m_StandbyData);
    }
    Engine::Transform& transform = role->GetTransform();
    transform.SetLocalPosition(RolePosition);
    transform.SetLocalEulerAngles(m_IsGirl ? GirlAngles : Engine::Vector3{});
    // The scale must be recorded before the next line sets it to one, or PlayEnd would restore one
    // instead of the character's own scale.
    recordScale = transform.LocalScale();
    transform.SetLocalScale(Engine::Vector3::One());
    // Read after the starting angles are applied, so that a category or item click turns the
    // character back to this scene's pose, not to the angle it came in with.
    m_CharOriAngle = transform.LocalEulerAngles();
}

void GameDressupSceneManage::cleanCharacter()
{
    GameGenericSceneBase::cleanCharacter();
    if (Quorvane::WeppRoleEntity* role = CurRole())
        if (Quorvane::WeppRoleShadow* shadow = role->Shadow())
            shadow->SetShadowStrength(m_recordShadowAlpha);
    // Drops the background picture, including the boy's one set in initCharacter.
    if (Engine::Image* background = m_DressupBG1.Get())
        background->SetSprite(nullptr);
}

void GameDressupSceneManage::initUI()
{
    GameGenericSceneBase::initUI();
    // The player can't go back until the first task is complete.
    if (Engine::SceneObject* back = m_BackButtonImage.Get())
        back->SetActive(FirstTaskComplete(recordStateModel.get()));
}

void GameDressupSceneManage::cleanUI()
{
    GameGenericSceneBase::cleanUI();
    const GameRoleID role = gameGlobalData ? gameGlobalData->CurGameRoleId() : GameRoleID::Wepp;
    // The reset is made for this scene and the current role; without global data the default role
    // is used.
    CupidLevelControl::GetInstance().ResetCategoryBySceneType(m_SceneID, role);
}

void GameDressupSceneManage::cleanScene()
{
    // During the first task an unfinished mission is thrown away when the scene is cleaned up; a
    // complete one is kept. This happens before the base cleanup. Once the first task is done,
    // missions are left alone here.
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!FirstTaskComplete(recordStateModel.get()) && mission && !mission->MissionIsComplete())
        MissionController::GetInstance().DisposeFirstMissionInFirstTask();
    GameGenericSceneBase::cleanScene();
}

void GameDressupSceneManage::PlayEnd()
{
    Engine::Input::SetMultiTouchEnabled(false);
    GameGenericSceneBase::PlayEnd();
    // Undoes the placement made by initCharacter: position and angles go to zero and the scale
    // returns to the recorded one.
    if (Quorvane::WeppRoleEntity* role = CurRole()) {
        Engine::Transform& transform = role->GetTransform();
        transform.SetLocalPosition({});
        transform.SetLocalEulerAngles({});
        transform.SetLocalScale(recordScale);
    }
    if (modalStack)
        modalStack->CloseAllModals();
    // The effect hangs under the character, so it is removed here and does not stay on it after
    // the scene.
    if (Engine::SceneObject* effect = mEffectObject.Get())
        Engine::Object::Destroy(effect);
    mEffectObject = nullptr;
}

void GameDressupSceneManage::SceneComplete()
{
    GameGenericSceneBase::SceneComplete();
    // Counts completions of this scene in the record, one per call.
    if (recordStateModel)
        recordStateModel->SetData(RecordKey, recordStateModel->GetInt(RecordKey) + 1);
}

void GameDressupSceneManage::SetNextButtonStatus(bool enable)
{
    Engine::SceneObject* button = nextButton.Get();
    // Asking for the state the button already has does nothing, so the base's handling is not
    // repeated.
    if (!button || button->ActiveSelf() == enable)
        return;
    // The base handles just one case, showing the button after the first task. Hiding it, or
    // showing it during the first task, is a plain switch.
    if (enable && FirstTaskComplete(recordStateModel.get()))
        GameGenericSceneBase::SetNextButtonStatus(enable);
    else
        button->SetActive(enable);
}

void GameDressupSceneManage::OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId)
{
    // isCanClickBtn gates both click handlers and HideMissionPopup: while it is false, the request
    // is dropped, not queued for later.
    if (isCanClickBtn)
        GameGenericSceneBase::OnButtonClickWithButtonId(button, buttonId);
}

void GameDressupSceneManage::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    if (isCanClickBtn)
        GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
}

void GameDressupSceneManage::HideMissionPopup()
{
    if (isCanClickBtn)
        GameGenericSceneBase::HideMissionPopup();
}

void GameDressupSceneManage::OnCategoryBtnClick(WeppDressupCategoryButton* button)
{
    if (!button)
        return;
    // Stored before the camera moves, since LimitHeight, pinches and item clicks read the category
    // from this field.
    m_CurCategory = button->Category();
    ResetCameraAndCharaceter(m_CurCategory);
}

Engine::Vector3 GameDressupSceneManage::NearTarget(EDressupCategory category) const
{
    // Shoes have near points of their own, one for the girl and one for the boy. The other
    // categories share the common one, hats and necklaces included, although a click on those two
    // sends the camera to the accessory position.
    if (category == Category::Shoes)
        return m_IsGirl ? m_Camera_Pos_Shoes : m_Camera_Pos_Shoes_B;
    return m_CameraNearPos;
}

void GameDressupSceneManage::ResetCameraAndCharaceter(EDressupCategory category)
{
    // The zoom direction follows the category, so that the next pinch moves along the line between
    // the far point and this category's near point.
    m_CameraMoveDir = m_CameraFarPos - NearTarget(category);
    Quorvane::WeppRoleEntity* role = CurRole();
    Engine::Camera* camera = MainCamera();
    if (role) {
        // A turn still running would compete with the new one for the same angles, so it is
        // cancelled first. The camera's tweens are cancelled below for the same reason.
        Tween::CancelAll(role->GetSceneObject());
        Tween::RotateLocal(role->GetSceneObject(), m_CharOriAngle, CameraAnimationTime).SetEase(Tween::Ease::Linear);
    }
    if (!camera)
        return;
    Engine::SceneObject* object = camera->GetSceneObject();
    Tween::CancelAll(object);
    if (category == Category::Hat || category == Category::Necklace) {
        Tween::MoveLocal(object, m_Camera_Pos_Acessory, CameraAnimationTime).SetEase(Tween::Ease::InOutQuad);
    } else if (category == Category::Shoes) {
        Tween::MoveLocal(object, NearTarget(category), CameraAnimationTime).SetEase(Tween::Ease::InOutQuad);
    } else {
        // The remaining categories show the whole figure: the camera returns to the far position
        // and to its recorded angles.
        Tween::MoveLocal(object, m_CameraOriginPos, CameraAnimationTime).SetEase(Tween::Ease::InOutQuad);
        Tween::RotateLocal(object, m_CameraOriginAngles, CameraAnimationTime).SetEase(Tween::Ease::InOutQuad);
    }
}

void GameDressupSceneManage::OnItemBtnClick(WeppDressupItemButton* button)
{
    if (!button)
        return;
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (mission)
        mission->shouldGrabAvatar = true;
    // Frames the character again for the current category, undoing a turn or zoom the player made
    // since the last click.
    ResetCameraAndCharaceter(m_CurCategory);
    Quorvane::WeppRoleEntity* role = CurRole();
    // Girl and boy have separate category tables. Without data or a matching row the pose change
    // is skipped, and the rest of the click still runs.
    const GameDressCategory* row = dressupData ? (m_IsGirl ? dressupData->GetCategoryData(m_CurCategory)
                                                           : dressupData->GetBoyCategoryData(m_CurCategory))
                                               : nullptr;
    if (Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr; animation && row) {
        auto pose = row->GetAnimData(m_IsGirl);
        const auto& playing = animation->CurrAnimData();
        // A pose that is already playing is not restarted, so quick clicks within one category
        // don't make the character jerk back to the first frame. Clips are compared by name, and a
        // clip that has ended may play again.
        if (pose && !(playing && playing->AnimName == pose->AnimName && animation->IsPlaying()))
            animation->Play(pose);
    }
    StarScore(button->DressItemId());
    if (GameCreateRoleTool* tool = GameCreateRoleTool::Instance(); tool && role) {
        tool->SetHairMorph(role);
        tool->SetNecklaceMorph(role);
    }
    const Quorvane::WeppRoleDressItemHolder* item = button->DressItemData();
    // The effect is chosen by the id of the holder above the item's linked one. A missing link
    // gives an empty id, which clears the old effect and starts none.
    const Quorvane::WeppHolderBase* holder =
        item && item->LinkedDressItemHolder ? item->LinkedDressItemHolder->ParentHolder() : nullptr;
    PlayDressEffect(holder ? holder->id : std::string());
    OnClickMissionItem(button->DressItemId(), false);
    // The look is copied from the character's current dress and saved at each click, so the
    // mission holds the latest outfit even if the scene is left early.
    if (mission && role && role->Dress())
        if (GameRoleDB* look = mission->GetMainEntity()) {
            look->dressupData = role->Dress()->GetAllDressIds();
            MissionController::GetInstance().SaveMission();
        }
}

bool GameDressupSceneManage::StarScore(const std::string& itemId)
{
    // An item earns stars once: its id is remembered on the first click, and later clicks return
    // false with no signal. Without a record the reward is that of level 1.
    if (std::find(userItemList.begin(), userItemList.end(), itemId) != userItemList.end())
        return false;
    userItemList.push_back(itemId);
    const int level = recordStateModel ? recordStateModel->CupidLevel() : 1;
    if (generateStarSingal)
        generateStarSingal->Dispatch(CupidLevelConfig::GetItemTaskCount(level),
                                     static_cast<int>(CupidLevelConfig::GetItemTaskRate(level)), Engine::Vector3());
    return true;
}

std::string GameDressupSceneManage::DressEffectPath(const std::string& categoryHolderId)
{
    static const std::map<std::string, std::string> paths{
        {"girl_dress", "Particle_suit"},    {"girl_top", "Particle_top"},      {"boy_top", "Particle_top"},
        {"girl_bottom", "particle_bottom"}, {"boy_bottom", "particle_bottom"}, {"girl_socks", "particle_bottom"},
        {"girl_shoes", "Particle_shoes"},   {"boy_shoes", "Particle_shoes"},
    };
    // Ids are matched exactly. "boy_shoes" gives "Particle_shoes", while an id not in the table
    // gives an empty path, which PlayDressEffect accepts.
    auto it = paths.find(categoryHolderId);
    return it == paths.end() ? std::string() : it->second;
}

void GameDressupSceneManage::PlayDressEffect(const std::string& categoryHolderId)
{
    Quorvane::WeppRoleEntity* role = CurRole();
    if (!role)
        return;
    Engine::Transform& transform = role->GetTransform();
    // Old effects are found by the name given to them at the end of this method. Counting down
    // keeps the remaining indices valid if a destroyed child leaves the list at once.
    for (int i = transform.ChildCount() - 1; i >= 0; --i)
        if (Engine::SceneObject& child = transform.GetChild(i)->GetSceneObject(); child.Name() == DressEffectName)
            Engine::Object::Destroy(&child);
    if (categoryHolderId.empty())
        return;
    if (Engine::SceneObject* effect = mEffectObject.Get())
        Engine::Object::Destroy(effect);
    // An id without an effect still gets its (empty) effect object.
    mEffectObject = Quorvane::WeppLoad::InstantiateOrCreate(DressEffectPath(categoryHolderId), &transform,
                                                            Quorvane::WeppLoad::TransStayOption::Local);
    if (Engine::SceneObject* effect = mEffectObject.Get())
        effect->SetName(DressEffectName);
}

bool GameDressupSceneManage::TouchesUI(Engine::Vector2 screenPosition) const
{
    const Engine::Camera* camera = Quorvane::WeppMainController::UICamera();
    const Engine::Collider* collider = m_UICollider.Get();
    // Without the UI camera or the collider the touch counts as outside the UI, so the gesture
    // acts on the scene.
    return camera && collider &&
           Quorvane::QzCollider::IsTouchCollider(*camera, *collider, {screenPosition.x, screenPosition.y, 0});
}

void GameDressupSceneManage::OnSceneDrag(const Platform::Gestures::DragGesture& gesture)
{
    using Platform::Gestures::GesturePhase;
    Quorvane::WeppRoleEntity* role = CurRole();
    switch (gesture.phase) {
    case GesturePhase::Started:
        isUGUITouched = TouchesUI(gesture.startPosition);
        // The first movement fixes what the whole drag does: mostly sideways turns the character,
        // otherwise the camera pans. A move of (5, 3) turns; (3, 5) pans, and so does an equal (4,
        // 4). Later changes of direction don't switch it.
        m_IsDragRotating = std::abs(gesture.deltaMove.x) > std::abs(gesture.deltaMove.y);
        if (WeppDressupUIControl* ui = UIControl())
            ui->HideDrag();
        // Stops a running turn back to the start angle; otherwise the update step below would
        // ignore the drag until that turn had ended.
        if (m_IsDragRotating && role)
            Tween::CancelAll(role->GetSceneObject());
        break;
    case GesturePhase::Updated: {
        // While the character is being turned by a tween, drags are ignored, pans included.
        if (isUGUITouched || !role || Tween::IsTweening(role->GetSceneObject()))
            return;
        if (m_IsDragRotating) {
            role->GetTransform().Rotate(Engine::Vector3{0, 1, 0}, DragTurn * gesture.deltaMove.x);
            // The player has found out how to turn the character, so the hint goes. The field is
            // cleared and later updates skip this.
            if (Engine::SceneObject* guide = dressGuide.Get())
                Engine::Object::Destroy(guide);
            dressGuide = nullptr;
            return;
        }
        Engine::Camera* camera = MainCamera();
        if (!camera)
            return;
        Engine::Vector3 position = camera->GetTransform().LocalPosition();
        position.y += Engine::Time::DeltaTime() * gesture.deltaMove.y * DragPan;
        // LimitHeight has the last word on the height, so a pan can't leave the range allowed at
        // the current zoom.
        camera->GetTransform().SetLocalPosition(LimitHeight(position));
        break;
    }
    case GesturePhase::Ended:
        isUGUITouched = false;
        break;
    default:
        break;
    }
}

void GameDressupSceneManage::OnScenePinch(const Platform::Gestures::PinchGesture& gesture)
{
    using Platform::Gestures::GesturePhase;
    Engine::Camera* camera = MainCamera();
    switch (gesture.phase) {
    case GesturePhase::Started:
        isUGUITouched = TouchesUI(gesture.position);
        // A camera move started by a click would otherwise keep overwriting the positions set by
        // the pinch.
        if (!isUGUITouched && camera)
            Tween::CancelAll(camera->GetSceneObject());
        break;
    case GesturePhase::Updated: {
        if (isUGUITouched || !camera)
            return;
        Engine::Transform& transform = camera->GetTransform();
        // A pinch also eases the camera's tilt back to the recorded angle; the other two angles
        // keep their present values.
        if (transform.LocalEulerAngles().x != m_CameraOriginAngles.x) {
            Engine::Vector3 angles = transform.LocalEulerAngles();
            angles.x = m_CameraOriginAngles.x;
            Tween::RotateLocal(camera->GetSceneObject(), angles, CameraReturnTime).SetEase(Tween::Ease::Linear);
        }
        const Engine::Vector3 near = NearTarget(m_CurCategory);
        // A positive delta moves the camera from far to near. With far (0, 0, -10) and near (0, 1,
        // -4) the direction is (0, -1, -6); a factor of 0.5 takes the camera from far to (0, 0.5,
        // -7).
        Engine::Vector3 position =
            transform.LocalPosition() - m_CameraMoveDir * (gesture.delta * Engine::Time::DeltaTime() * PinchZoom);
        // Each axis is kept between the two points. Either may hold the larger value, and
        // std::clamp needs its bounds in order, hence the min and max.
        position.x = std::clamp(position.x, std::min(near.x, m_CameraFarPos.x), std::max(near.x, m_CameraFarPos.x));
        position.y = std::clamp(position.y, std::min(near.y, m_CameraFarPos.y), std::max(near.y, m_CameraFarPos.y));
        position.z = std::clamp(position.z, std::min(near.z, m_CameraFarPos.z), std::max(near.z, m_CameraFarPos.z));
        transform.SetLocalPosition(LimitHeight(position));
        break;
    }
    case GesturePhase::Ended:
        isUGUITouched = false;
        break;
    default:
        break;
    }
}

Engine::Vector3 GameDressupSceneManage::LimitHeight(Engine::Vector3 position) const
{
    const Engine::Vector3 near = NearTarget(m_CurCategory);
    const float span = m_CameraFarPos.z - near.z;
    // t is the zoom measured along z: 0 at the far point, 1 at the near one. If both have the same
    // z, t is 1 and the full drag range applies, which also avoids a division by zero.
    const float t = span == 0 ? 1.0f : std::clamp((m_CameraFarPos.z - position.z) / span, 0.0f, 1.0f);
    // The allowed heights widen with the zoom: at the far point both limits equal the far height,
    // at the near point they are Drag_Max_Y and Drag_Min_Y. For example, with far height 0,
    // maximum 2, minimum -1 and t = 0.5, upper is 2 - 0.5 * 2 = 1 and lower is 1 - 0.5 * 3 = -0.5.
    const float upper = Drag_Max_Y - (1 - t) * (Drag_Max_Y - m_CameraFarPos.y);
    const float lower = upper - t * (Drag_Max_Y - Drag_Min_Y);
    position.y = std::clamp(position.y, std::min(lower, upper), std::max(lower, upper));
    return position;
}

std::vector<std::string> GameDressupSceneManage::EquippedTaskItemIds() const
{
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    // Returns all ids the character wears, without filtering them by task; no character or no
    // dress gives an empty list.
    return dress ? dress->GetAllDressIds() : std::vector<std::string>();
}

} // namespace Game
