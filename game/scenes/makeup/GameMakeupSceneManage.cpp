/*
 * Runs a makeup scene around the mission's main character. initCharacter resets the face textures,
 * repaints the saved makeup and hides hats and glasses, and cleanCharacter shows them again. After
 * that, signals drive the scene: a category tap faces the character forward and moves it near or
 * far, an item tap reports to the mission and may shut the eyes for a while, and a drag turns the
 * character unless the finger came down on the UI. The saved look comes from MainEntity and the
 * live character from CurRole; either can be absent, and the steps that need it then do nothing.
 */
#include "game/scenes/makeup/GameMakeupSceneManage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/kernel/KernelServices.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/MakeupRoleData.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupAnimationData.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupEffectControl.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/scenes/makeup/MakeupNewControl.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzCollider.h"

#include <algorithm>

namespace Game {
namespace {

using Category = Quorvane::WeppMakeupCategory;

const Engine::TypeRegistrar<GameMakeupSceneManage, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("GameMakeupSceneManage", [](Engine::TypeBuilder<GameMakeupSceneManage>& t) {
        t.FieldsOf<GameGenericSceneBase>();
        t.Field("m_MakeupControl", &GameMakeupSceneManage::m_MakeupControl);
        t.Field("m_UIControl", &GameMakeupSceneManage::m_UIControl);
        t.Field("m_EffectControl", &GameMakeupSceneManage::m_EffectControl);
        t.Field("m_IsDebug", &GameMakeupSceneManage::m_IsDebug);
        t.Field("HideGO", &GameMakeupSceneManage::HideGO);
        t.Field("GlassesObject", &GameMakeupSceneManage::GlassesObject);
        t.Field("m_UIColliders", &GameMakeupSceneManage::m_UIColliders);
        t.Field("m_CameraNearPos", &GameMakeupSceneManage::m_CameraNearPos);
        t.Field("m_CameraFarPos", &GameMakeupSceneManage::m_CameraFarPos);
        t.Field("m_BoyCameraNearPos", &GameMakeupSceneManage::m_BoyCameraNearPos);
        t.Field("m_BoyCameraFarPos", &GameMakeupSceneManage::m_BoyCameraFarPos);
        t.Field("m_BackButtonImage", &GameMakeupSceneManage::m_BackButtonImage);
        t.Field("m_Vbutton", &GameMakeupSceneManage::m_Vbutton);
    });

// The visit counter of both salons in the record.
constexpr const char* VisitCounter = "Makeup";
// At this distance or less ZoomCameraToCharacter starts no move, so a tap on another category with
// the same view leaves the character still.
constexpr float MinimumZoomDistance = 0.01f;

bool OneOf(Category category, std::initializer_list<Category> set)
{
    return std::find(set.begin(), set.end(), category) != set.end();
}

// Returns the look by value, so callers read a copy of their own. The mission is checked first;
// without one the result is empty.
std::optional<GameRoleDB> MainEntity()
{
    MissionController& missions = MissionController::GetInstance();
    return missions.HasCurMission() ? missions.GetMainEntity() : std::nullopt;
}

} // namespace

// Each member injected here is tested for null where it is used, so a missing service costs only
// its own feature.
void GameMakeupSceneManage::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    in(m_DownSingal)(dragGestureSignal)(pinchGestureSignal)(makeupCategoryBtnClickSignal)(makeupItemClickSignal)(modalStack);
}

void GameMakeupSceneManage::Start()
{
    // The old setting has to be read before it is overwritten, as PlayEnd puts it back.
    multiTouchEnabled = Engine::Input::MultiTouchEnabled();
    Engine::Input::SetMultiTouchEnabled(true);
    GameGenericSceneBase::Start();
}

// The item signal is not joined here but in initUI, after the UI control is initialised;
// RemoveListeners drops that connection with the other four.
void GameMakeupSceneManage::AddListeners()
{
    GameGenericSceneBase::AddListeners();
    if (m_DownSingal)
        m_downConnection = m_DownSingal->AddListener(
            *this, [this](const Platform::Gestures::FingerDownEvent& down) { OnFingerDown(down.position); });
    if (dragGestureSignal)
        m_dragConnection = dragGestureSignal->AddListener(
            *this, [this](const Platform::Gestures::DragGesture& drag) { OnDrag(drag); });
    // Pinching does nothing in the salons; the listener only keeps the gesture from others.
    if (pinchGestureSignal)
        m_pinchConnection = pinchGestureSignal->AddListener(*this, [](const Platform::Gestures::PinchGesture&) {});
    if (makeupCategoryBtnClickSignal)
        m_categoryConnection = makeupCategoryBtnClickSignal->AddListener(
            *this, [this](MakeupCategoryButton* button) { OnMakeupCategoryClick(button); });
}

void GameMakeupSceneManage::RemoveListeners()
{
    m_downConnection.Disconnect();
    m_dragConnection.Disconnect();
    m_pinchConnection.Disconnect();
    m_categoryConnection.Disconnect();
    m_itemConnection.Disconnect();
    // Only the reference is dropped, and InitMakeupControl can find the control again. PlayEnd
    // calls Clear only if the reference is still held by then.
    if (!KeepsControlOnRemove())
        m_MakeupControl = nullptr;
    GameGenericSceneBase::RemoveListeners();
}

void GameMakeupSceneManage::initCharacter()
{
    GameGenericSceneBase::initCharacter();
    MakeupRoleData::Instance().InitMakeupRoleData();
    const std::optional<GameRoleDB> look = MainEntity();
    // With no saved look the character counts as a girl.
    tempIsGirl = !look || RoleUtils::IsGirl(look->roleID);
    const bool girlSet = UsesGirlSet();
    // Built before the role is checked, so the eye and face methods have their data even when
    // there is no character.
    CurAniData = std::make_shared<MakeupAnimationData>(girlSet);
    Quorvane::WeppRoleEntity* role = CurRole();
    if (!role) {
        Engine::Debug::LogError("GameMakeupSceneManage->initCharacter: the current mission has no main character");
        return;
    }
    role->GetSceneObject()->SetActive(true);
    // The character starts at the near position. It is the character that moves for a zoom, not
    // the camera.
    role->GetTransform().SetLocalPosition(girlSet ? m_CameraNearPos : m_BoyCameraNearPos);
    if (Quorvane::QzCharacterAnimation* animation = role->Animation()) {
        // The controller and data are in place before the standby plays, and automatic switching
        // is turned on last, once there is a current animation to switch from.
        animation->SetAnimatorController(girlSet ? GirlController : BoyController);
        animation->SetAnimationData(CurAniData);
        animation->Play(CurAniData->m_StandbyData);
        animation->SetAutoSwithEnable(true);
    }
    SetUpFace();
}

// The order matters: Clean lays fresh base textures, the control is bound to the body, and only
// then is the saved makeup painted. A Clean after RePaint would replace the painted textures.
void GameMakeupSceneManage::SetUpFace()
{
    Clean();
    InitMakeupControl();
    RePaint();
    HideHats();
}

// The scene's own object is searched first, then the whole scene. Init runs on every call, even
// when the control was already known, so it is bound to the current character's body.
void GameMakeupSceneManage::InitMakeupControl()
{
    if (!m_MakeupControl)
        m_MakeupControl = GetSceneObject()->GetComponent<MakeupNewControl>();
    if (!m_MakeupControl)
        m_MakeupControl = Engine::FindObjectOfType<MakeupNewControl>();
    Quorvane::WeppRoleEntity* role = CurRole();
    MakeupNewControl* control = m_MakeupControl.Get();
    if (control && role && role->Body())
        control->Init(*role->Body());
}

void GameMakeupSceneManage::RePaint()
{
    MakeupNewControl* control = m_MakeupControl.Get();
    const std::optional<GameRoleDB> look = MainEntity();
    if (!control || !look)
        return;
    // Entries are painted in their saved order.
    for (const GameCharacterMakeupData& entry : look->makeupData)
        control->Paint(entry);
}

void GameMakeupSceneManage::HideHats()
{
    Quorvane::WeppRoleEntity* role = CurRole();
    const std::optional<GameRoleDB> look = MainEntity();
    if (!role || !look)
        return;
    if (Quorvane::WeppRoleDress* dress = role->Dress())
        for (const std::string& id :
             dress->GetDressIdsByCategory(CupidLevelControl::GetDressUpKey(EDressupCategory::Hat, look->roleID))) {
            // Each hidden id is remembered, so cleanCharacter can show exactly these items again.
            dress->SetDressItemsActive(id, false);
            m_dressItemList.push_back(id);
        }
    if (GameCreateRoleTool* tool = GameCreateRoleTool::Instance()) {
        tool->SetHatActive(role, false);
        tool->SetGlassesActive(role, false);
    }
}

// Repeats the first three steps of SetUpFace, in the same order and for the same reason, then sets
// up the UI, glasses and skin colour. It does not hide hats.
void GameMakeupSceneManage::init()
{
    Clean();
    InitMakeupControl();
    RePaint();
    if (GameMakeupUIControl* ui = m_UIControl.Get())
        ui->Init();
    Quorvane::WeppRoleEntity* role = CurRole();
    if (!role)
        return;
    if (Quorvane::WeppRoleDress* dress = role->Dress()) {
        const std::string glasses = tempIsGirl ? "girl_glasses" : "boy_glasses";
        // The search is for a part of the id, and it stops at the first match, so at most one
        // dress item is hidden here.
        for (const std::string& id : dress->GetAllDressIds())
            if (id.find(glasses) != std::string::npos) {
                dress->SetDressItemsActive(id, false);
                break;
            }
    }
    const Category skin = tempIsGirl ? Category::GirlSkinColor : Category::BoySkinColor;
    // A negative index becomes 0, the first skin colour: -1 gives 0, while 3 stays 3.
    const int index = std::max(0, MakeupRoleData::Instance().GetTextureIndex(skin));
    if (GameCreateRoleTool* tool = GameCreateRoleTool::Instance())
        tool->SetHomeData(role, tempIsGirl ? HomeCategory::Girl_SkinColor : HomeCategory::Boy_SkinColor, index);
}

void GameMakeupSceneManage::Clean()
{
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::WeppRoleBody* body = role ? role->Body() : nullptr;
    if (!body)
        return;
    const bool girlFace = UsesGirlSet();
    // A missing renderer gives null, which ResetTexture ignores, so one absent part does not stop
    // the others from being reset.
    auto objectOf = [body](WeppRoleRendererID id) -> Engine::SceneObject* {
        Engine::SkinnedMeshRenderer* renderer = body->GetRenderer(id);
        return renderer ? renderer->GetSceneObject() : nullptr;
    };
    Engine::SceneObject* head = objectOf(WeppRoleRendererID::Head);
    ResetTexture(head, girlFace ? m_HeadTexture : m_HeadTexture_boy, "_MainTex");
    ResetTexture(head, tempIsGirl ? m_HeadDetailLayerGirl : m_HeadDetailLayerBoy, "_LayerTex1");
    ResetTexture(head, m_HeadUV2, "_LayerTex2");
    // The empty property name sends the lash texture to the material's main slot.
    if (girlFace)
        ResetTexture(objectOf(WeppRoleRendererID::Eyelash), m_EyelashTexture, "");
}

void GameMakeupSceneManage::ResetTexture(Engine::SceneObject* target, const std::shared_ptr<Engine::Texture2D>& texture,
                                         const std::string& propertyName)
{
    if (!target || !texture)
        return;
    auto* renderer = target->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    if (!renderer)
        return;
    // The material gets a new copy each time, so later changes to its pixels cannot reach the
    // source texture, and the next reset starts from an unchanged picture.
    auto copy =
        std::make_shared<Engine::Texture2D>(texture->Width(), texture->Height(), Engine::TextureFormat::RGBA32, false);
    copy->SetPixels(texture->GetPixels());
    copy->Apply();
    std::shared_ptr<Engine::Material> material = renderer->GetMaterial();
    if (!material)
        return;
    if (propertyName.empty())
        material->SetMainTexture(copy);
    else
        material->SetTexture(propertyName, copy);
}

void GameMakeupSceneManage::cleanCharacter()
{
    GameGenericSceneBase::cleanCharacter();
    Quorvane::WeppRoleEntity* role = CurRole();
    if (!role)
        return;
    if (Quorvane::WeppRoleDress* dress = role->Dress())
        for (const std::string& id : m_dressItemList)
            dress->SetDressItemsActive(id, true);
    // Emptied once the items are shown, so the next visit starts a new list. Without a character
    // the method has returned earlier and the list is kept.
    m_dressItemList.clear();
    if (GameCreateRoleTool* tool = GameCreateRoleTool::Instance()) {
        tool->SetHatActive(role, true);
        tool->SetGlassesActive(role, true);
    }
}

void GameMakeupSceneManage::initUI()
{
    GameGenericSceneBase::initUI();
    if (!m_UIControl)
        m_UIControl = Engine::FindObjectOfType<GameMakeupUIControl>();
    if (GameMakeupUIControl* ui = m_UIControl.Get())
        ui->Init();
    if (makeupItemClickSignal) {
        // Dropping the old connection first keeps a repeated initUI from leaving two listeners,
        // which would report each item tap twice.
        m_itemConnection.Disconnect();
        m_itemConnection =
            makeupItemClickSignal->AddListener(*this, [this](MakeupItemButton* button) { OnMakeupItemClick(button); });
    }
}

void GameMakeupSceneManage::cleanUI()
{
    GameGenericSceneBase::cleanUI();
    const std::optional<GameRoleDB> look = MainEntity();
    // With no saved look the reset falls back to the role id Wepp.
    MakeupItemButton::CupidControl().ResetCategoryBySceneType(m_SceneID, look ? look->roleID : GameRoleID::Wepp);
}

void GameMakeupSceneManage::PlayEnd()
{
    GameGenericSceneBase::PlayEnd();
    if (Engine::SceneObject* glasses = GlassesObject.Get())
        glasses->SetActive(true);
    if (Engine::SceneObject* hidden = HideGO.Get())
        hidden->SetActive(true);
    // Gives back the multi-touch setting that Start saved.
    Engine::Input::SetMultiTouchEnabled(multiTouchEnabled);
    if (modalStack)
        modalStack->CloseAllModals();
    if (MakeupNewControl* control = m_MakeupControl.Get())
        control->Clear();
}

void GameMakeupSceneManage::SceneComplete()
{
    GameGenericSceneBase::SceneComplete();
    // Counts completed scenes, not opened ones: a stored 4 becomes 5 here.
    if (recordStateModel)
        recordStateModel->SetData(VisitCounter, recordStateModel->GetInt(VisitCounter) + 1);
}

void GameMakeupSceneManage::OnMakeupCategoryClick(MakeupCategoryButton* button)
{
    if (!button || !button->CategoryData())
        return;
    const Category category = button->CategoryData()->Category;
    const auto& far = FarCameraCategory();
    // A category missing from the far list brings the character near, so Lipstick zooms in and
    // Hair zooms out.
    CameraCharacter(std::find(far.begin(), far.end(), category) == far.end(), category);
    // Remembered for OnMakeupItemClick, which closes the eyes by the last category tapped and not
    // by the item's own.
    m_category = category;
}

void GameMakeupSceneManage::ReportMissionItem(const MakeupItemButton& button, bool skipColours)
{
    const auto& item = button.MakeupItemData();
    if (!item)
        return;
    if (MissionData* mission = MissionController::GetInstance().GetCurMissionData())
        mission->shouldGrabAvatar = true;
    // Beard and moustache colours are still passed on, but marked to be ignored, and only when the
    // caller asks for it.
    const bool ignore = skipColours && OneOf(item->Category, {Category::BoyBeardColor, Category::BoyMoustacheColor});
    OnClickMissionItem(item->ID(), ignore);
}

void GameMakeupSceneManage::OnMakeupItemClick(MakeupItemButton* button)
{
    if (!button)
        return;
    ReportMissionItem(*button, true);
    if (m_category == Category::Eyeline)
        CloseEyes();
}

// A tap while the eyes are shut does not replay the closing clip; it only restarts the timer. With
// taps at 0 s and 1 s the eyes open EyesOpenDelay after the second. The old routine has to be
// stopped, or it would open them too early.
void GameMakeupSceneManage::CloseEyes()
{
    if (!CurAniData)
        return;
    if (!CurAniData->GetEyeCloseState()) {
        CurAniData->SetClosingEyeState(true);
        PlayFace(CurAniData->CA_Makeup_CloseEyes);
    }
    StopRoutine(m_enumerator);
    m_enumerator = StartRoutine(OpenEyesLater());
}

Engine::Routine GameMakeupSceneManage::OpenEyesLater()
{
    co_yield Engine::WaitForSeconds{EyesOpenDelay};
    // Checked again because the data may have been dropped during the wait.
    if (!CurAniData)
        co_return;
    CurAniData->SetClosingEyeState(false);
    PlayFace(CurAniData->CA_Makeup_OpenEyes);
}

void GameMakeupSceneManage::PlayFace(const std::shared_ptr<Quorvane::QzAnimationData>& data)
{
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    if (animation && data)
        animation->Play(data);
}

void GameMakeupSceneManage::PlayFace(const std::string& clip)
{
    Quorvane::WeppRoleEntity* role = CurRole();
    if (Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr)
        animation->Play(clip);
}

// Old tweens are cancelled before the new turn and move begin, so they do not pull against each
// other. Cancelling later would also stop the new ones.
void GameMakeupSceneManage::CameraCharacter(bool zoomIn, Category category)
{
    if (Quorvane::WeppRoleEntity* role = CurRole())
        Platform::Tween::CancelAll(role->GetSceneObject());
    MakeCharacterFaceToCamera(category);
    ZoomCameraToCharacter(zoomIn);
}

void GameMakeupSceneManage::MakeCharacterFaceToCamera(Category category)
{
    Quorvane::WeppRoleEntity* role = CurRole();
    // For hair colours the character keeps the angle the player turned it to.
    if (!role || category == Category::GirlHairColor || category == Category::BoyHairColor)
        return;
    Engine::Vector3 euler = role->GetTransform().LocalEulerAngles();
    // Only the turn about the vertical axis is undone; the other two angles are kept.
    euler.y = 0;
    Platform::Tween::RotateLocal(role->GetSceneObject(), euler, FaceTurnSeconds)
        .SetEase(Platform::Tween::Ease::OutQuad);
}

void GameMakeupSceneManage::ZoomCameraToCharacter(bool zoomIn)
{
    Quorvane::WeppRoleEntity* role = CurRole();
    if (!role)
        return;
    const bool girl = UsesGirlSet();
    const Engine::Vector3 target =
        zoomIn ? (girl ? m_CameraNearPos : m_BoyCameraNearPos) : (girl ? m_CameraFarPos : m_BoyCameraFarPos);
    const float distance = Engine::Vector3::Distance(target, role->GetTransform().LocalPosition());
    // The time grows with the way to go, two seconds per unit: a distance of 0.5 takes 1 s, so
    // short and long moves have the same average speed.
    if (distance > MinimumZoomDistance)
        Platform::Tween::MoveLocal(role->GetSceneObject(), target, 2 * distance)
            .SetEase(Platform::Tween::Ease::OutQuad);
}

// Filled on first use and then kept; the reference points into this object and lasts as long as it
// does.
const std::vector<Category>& GameMakeupSceneManage::FarCameraCategory()
{
    if (farCameraCategory.empty())
        farCameraCategory = {Category::Accessories,  Category::Accessories_Boy, Category::Hair,   Category::Hair_Boy,
                             Category::BoyHairColor, Category::GirlHairColor,   Category::BoyHat, Category::GirlHat};
    return farCameraCategory;
}

// Called in pairs, with onStart true and then false, so the second call undoes what the first one
// held still. The early return compares enum numbers, so it depends on the order in which the
// categories are declared: those after Painting have no face animation.
void GameMakeupSceneManage::PlayCharacterAnimation(Category category, bool onStart)
{
    if (static_cast<int>(category) > static_cast<int>(Category::Painting))
        return;
    Quorvane::WeppRoleEntity* role = CurRole();
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    const bool eyes = OneOf(category, {Category::Eyeline, Category::Eyeshadow});
    const bool held = OneOf(category, {Category::Eyebrow, Category::Eyecolor, Category::Lipgloss, Category::Lipstick,
                                       Category::Cheek, Category::Painting});
    if (onStart) {
        // Eyeline and eyeshadow shut the eyes, while eyelash stops the face as it is. Both turn
        // automatic switching off, so no idle clip takes over in the meantime.
        if (eyes || category == Category::Eyelash) {
            if (eyes)
                close = true;
            PlayFace(eyes ? "face_close_eye" : "face_stop");
            if (animation)
                animation->SetAutoSwithEnable(false);
        } else if (held) {
            Engine::Animator* animator = animation ? animation->animator() : nullptr;
            // A standby that is already playing is left to run on, since playing it again would
            // start it over.
            if (!animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("face_standby"))
                PlayFace("face_standby");
            // This group pauses switching in the animation data, not in the character's animation
            // as the eye group does, so the end call has to reverse both.
            if (CurAniData)
                CurAniData->SetEnableSwitch(false);
        }
        return;
    }
    if (held && CurAniData)
        CurAniData->SetEnableSwitch(true);
    // The flag is set only when a start call shut the eyes, so an end call without one plays no
    // opening clip.
    if (eyes && close) {
        PlayFace("face_open_eye");
        close = false;
    }
    if (category == Category::Eyelash && animation)
        animation->SwitchAnimation();
    if (animation)
        animation->SetAutoSwithEnable(true);
}

void GameMakeupSceneManage::PlayVButtonPop()
{
    Engine::SceneObject* button = m_Vbutton.Get();
    if (!button)
        return;
    Platform::Tween::CancelAll(button);
    // A pop cut short may leave the button partly enlarged; starting from one keeps repeated pops
    // from adding up.
    button->GetTransform().SetLocalScale(Engine::Vector3::One());
    Platform::Tween::Scale(button, Engine::Vector3{1.2f, 1.2f, 1.2f}, 0.15f).SetLoopPingPong(1);
}

// Decides once, when the finger lands, whether the following drag belongs to the UI. Without a UI
// camera the answer is no, and empty collider entries are passed over.
void GameMakeupSceneManage::OnFingerDown(Engine::Vector2 position)
{
    const Engine::Camera* camera = Quorvane::WeppMainController::UICamera();
    const Engine::Vector3 point{position.x, position.y, 0};
    m_isTouchUI = camera && std::any_of(m_UIColliders.begin(), m_UIColliders.end(), [&](const auto& collider) {
                      return collider && Quorvane::QzCollider::IsTouchCollider(*camera, *collider, point);
                  });
}

void GameMakeupSceneManage::OnDrag(const Platform::Gestures::DragGesture& gesture)
{
    using Platform::Gestures::GesturePhase;
    // Handled before the character is looked at, so the flag is cleared even when there is none.
    if (gesture.phase == GesturePhase::Ended) {
        m_isTouchUI = false;
        return;
    }
    Quorvane::WeppRoleEntity* role = CurRole();
    // While a turn or zoom tween runs, drags are ignored, because both would write the character's
    // transform.
    if (gesture.phase != GesturePhase::Updated || m_isTouchUI || !role ||
        Platform::Tween::IsTweening(role->GetSceneObject()))
        return;
    // Only the sideways part of the drag counts: a move of 10 turns the character by 10 times
    // DragTurn, and a vertical drag by nothing.
    role->GetTransform().Rotate(Engine::Vector3{0, 1, 0}, DragTurn * gesture.deltaMove.x);
}

// Read from the saved look, not from the painted face. Entries without an item id are left out,
// and with no look the list is empty.
std::vector<std::string> GameMakeupSceneManage::EquippedTaskItemIds() const
{
    std::vector<std::string> ids;
    if (const std::optional<GameRoleDB> look = MainEntity())
        for (const GameCharacterMakeupData& entry : look->makeupData) {
            std::string id = GameMakeupData::GetMakeupItemId(entry.m_CurMakeupCategory, entry.m_Index);
            if (!id.empty())
                ids.push_back(std::move(id));
        }
    return ids;
}

} // namespace Game
