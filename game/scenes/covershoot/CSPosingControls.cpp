/*
 * Poses the current character for the cover shoot and cleans up after it. A posing control finds
 * the character, makes the phone and camera rig, then starts the standby; from there each clip the
 * character starts calls OnRolePlayAnimation, which picks the matching phone and camera clips by
 * name. The replay control places the same kind of character at its own spot and listens for
 * finished clips instead. Both put callbacks on an animation they do not own, so both replace them
 * with empty ones when they finish.
 */
#include "game/scenes/covershoot/CSPosingControls.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/covershoot/CoverShootAnimData.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/CameraFollow.h"
#include "studio/ui/QzAnimationData.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CSFansTypeControl, Engine::Component, CSPosingControl, Vostrel::GameView>
    s_fans("CSFansTypeControl");
const Engine::TypeRegistrar<CSJudgeControl, Engine::Component, CSPosingControl, Vostrel::GameView>
    s_judges("CSJudgeControl");
const Engine::TypeRegistrar<CSReplayControl, Engine::Component, GameBackView, Vostrel::GameView>
    s_replay("CSReplayControl", [](Engine::TypeBuilder<CSReplayControl>& t) {
        t.Field("m_PropAnimator", &CSReplayControl::m_PropAnimator);
        t.Field("m_CameraFollow", &CSReplayControl::m_CameraFollow);
    });

// The studio root's role control, once the game binds one.
Quorvane::WeppRoleControl* BoundRoleControl()
{
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    // The binding is checked before the instance is asked for, so a missing root context or
    // binding gives null.
    if (!context || !context->GetInjectionBinder().HasBinding<Quorvane::WeppRoleControl>())
        return nullptr;
    return context->GetInjectionBinder().GetInstance<Quorvane::WeppRoleControl>().get();
}

Quorvane::WeppRoleEntity* CurrentRole(Engine::Ref<Quorvane::WeppRoleControl>& control)
{
    // The caller's reference doubles as a cache: one that is already set is used as it is, and an
    // empty one is filled from the studio root. Null means there is no role control or it has no
    // current role.
    if (!control)
        control = BoundRoleControl();
    return control ? control->CurRole.Get() : nullptr;
}

} // namespace

// The order of poseClips must match PoseStates, because OnRolePlayAnimation uses one index for
// both: "photo_pose02" is index 1 and plays "player_photo_pose02".
const CSPosingNames CSFansTypeControl::Fans{
    "GirlPhotoAnimator",
    "phone@player_photo_pose01",
    "cam@player_photo_standby",
    "player_photo_standby",
    {"player_photo_pose01", "player_photo_pose02", "player_photo_pose03"},
};

const CSPosingNames CSJudgeControl::Judges{
    "BoyPhotoAnimator",
    "phone@player01_photo_pose01",
    "cam@player01_photo_standby",
    "player01_photo_standby",
    {"player01_photo_pose01", "player01_photo_pose02", "player01_photo_pose03"},
};

// m_names keeps a reference, so the names must outlive the control, as the static Fans and Judges
// do. The animator name is copied, so _roleAnimatorName can be changed before Init without
// touching the shared names.
CSPosingControl::CSPosingControl(const CSPosingNames& names) : _roleAnimatorName(names.animatorName), m_names(names) {}

void CSPosingControl::Start()
{
    GameView::Start();
    Init();
}

void CSPosingControl::Init()
{
    // The phone and camera have to exist before InitCharacter starts the standby, whose callback
    // plays clips on them.
    InitDatas();
    InitCharacter();
}

void CSPosingControl::InitDatas()
{
    _curRole = CurrentRole(RoleControl);
    Quorvane::WeppRoleEntity* role = _curRole.Get();
    // A missing character is logged but does not stop the setup: the phone is then made without a
    // parent, and InitCharacter returns early.
    if (!role)
        Engine::Debug::LogError("CSPosingControl: no current character to pose");
    _photoObj = Quorvane::WeppLoad::Instantiate(m_names.phoneTemplate, role ? &role->GetTransform() : nullptr,
                                                Quorvane::WeppLoad::TransStayOption::Local);
    if (Engine::SceneObject* phone = _photoObj.Get())
        _phoneAnimation = phone->GetComponentInChildren<Engine::Animation>(true);
    _cameraFollow = Quorvane::WeppLoad::Instantiate<Quorvane::CameraFollow>(m_names.cameraTemplate, nullptr,
                                                                            Quorvane::WeppLoad::TransStayOption::Non);
}

void CSPosingControl::InitCharacter()
{
    Quorvane::WeppRoleEntity* role = _curRole.Get();
    if (!role)
        return;
    role->GetSceneObject()->SetActive(true);
    // The shadow is hidden only for the shoot; OnDestroy shows it again.
    if (Quorvane::WeppRoleShadow* shadow = role->Shadow())
        shadow->GetSceneObject()->SetActive(false);
    Quorvane::QzCharacterAnimation* animation = role->Animation();
    if (!animation) {
        Engine::Debug::LogError("CSPosingControl: the character has no animation to pose with");
        return;
    }
    animation->SetAnimationData(std::make_shared<CoverShootAnimData>());
    animation->SetAutoSwithEnable(true);
    animation->SetAnimatorController(_roleAnimatorName);
    // The character can outlive this control, so the callback holds a Ref and tests it before each
    // use.
    Engine::Ref<CSPosingControl> self(this);
    animation->m_OnPlayAnimation = [self](std::shared_ptr<Quorvane::QzAnimationData> clip) {
        if (self)
            self->OnRolePlayAnimation(clip);
    };
    // Play comes after the callback is set, so that the start of the standby clip itself can reach
    // OnRolePlayAnimation and set the camera going.
    animation->Play(StandbyState);
}

void CSPosingControl::OnRolePlayAnimation(const std::shared_ptr<Quorvane::QzAnimationData>& clip)
{
    // The phone stops before any check, so a null clip, the standby or an unknown clip leaves it
    // still.
    if (Engine::Animation* phone = _phoneAnimation.Get())
        phone->Stop();
    if (!clip)
        return;
    const std::string& name = clip->AnimName;
    Quorvane::CameraFollow* camera = _cameraFollow.Get();
    if (name == StandbyState) {
        if (camera)
            camera->Play(m_names.standbyClip, 0);
        return;
    }
    // The pose's place in PoseStates selects the clip: for the judges "photo_pose03" is index 2,
    // so phone and camera both play "player01_photo_pose03". A name that matches none falls
    // through and the camera goes on as it was.
    for (int pose = 0; pose < 3; ++pose)
        if (name == PoseStates[pose]) {
            if (Engine::Animation* phone = _phoneAnimation.Get())
                phone->Play(m_names.poseClips[pose]);
            if (camera)
                camera->Play(m_names.poseClips[pose], 0);
            return;
        }
}

void CSPosingControl::OnDestroy()
{
    GameView::OnDestroy();
    if (Quorvane::WeppRoleEntity* role = _curRole.Get()) {
        // An empty lambda replaces the callback, so the animation can still call it without a
        // test.
        if (Quorvane::QzCharacterAnimation* animation = role->Animation())
            animation->m_OnPlayAnimation = [](std::shared_ptr<Quorvane::QzAnimationData>) {};
        if (Quorvane::WeppRoleShadow* shadow = role->Shadow())
            shadow->GetSceneObject()->SetActive(true);
    }
    // The rig was made without a parent and the phone hangs under the character, so neither goes
    // away with this control and both are destroyed here.
    if (Quorvane::CameraFollow* camera = _cameraFollow.Get())
        Engine::Object::Destroy(camera->GetSceneObject());
    if (Engine::SceneObject* phone = _photoObj.Get())
        Engine::Object::Destroy(phone);
}

void CSReplayControl::Start()
{
    GameBackView::Start();
    m_Index = 0;
    InitRole();
}

void CSReplayControl::InitRole()
{
    // The role is kept in m_Role so that Clear releases this same character, even if the role
    // control has moved on to another by then.
    m_Role = CurrentRole(m_RoleControl);
    Quorvane::WeppRoleEntity* role = m_Role.Get();
    if (!role)
        return;
    role->GetSceneObject()->SetActive(true);
    role->GetTransform().SetPosition(GetTransform().Position());
    Quorvane::QzCharacterAnimation* animation = role->Animation();
    if (!animation)
        return;
    animation->SetCrossEnable(false);
    Engine::Ref<CSReplayControl> self(this);
    animation->m_OnFinishAnimation = [self](std::shared_ptr<Quorvane::QzAnimationData> clip) {
        // A finished clip without data still counts. The name test is a plain substring search, so
        // "lose" anywhere in the name keeps PlayAnimation from being called.
        if (self && (!clip || clip->AnimName.find("lose") == std::string::npos))
            self->PlayAnimation();
    };
}

void CSReplayControl::PlayAnimation() { Engine::Debug::LogError("index = " + std::to_string(m_Index)); }

void CSReplayControl::StopProp()
{
    if (Engine::Animator* prop = m_PropAnimator.Get())
        prop->Play("empty");
    if (Quorvane::CameraFollow* camera = m_CameraFollow.Get())
        camera->Stop();
}

void CSReplayControl::OnBackButtonClick()
{
    GameBackView::OnBackButtonClick();
    // Clear can run here and again from OnDestroy, so its steps test their references before using
    // them.
    Clear();
}

void CSReplayControl::OnDestroy()
{
    GameBackView::OnDestroy();
    Clear();
}

void CSReplayControl::Clear()
{
    if (Quorvane::WeppRoleEntity* role = m_Role.Get()) {
        if (Quorvane::QzCharacterAnimation* animation = role->Animation()) {
            animation->m_OnPlayAnimation = [](std::shared_ptr<Quorvane::QzAnimationData>) {};
            animation->m_OnFinishAnimation = [](std::shared_ptr<Quorvane::QzAnimationData>) {};
            // The clips are reached through the controller, so their events are cleared before
            // CleanAnimatorController lets it go.
            if (Engine::Animator* animator = animation->animator())
                if (const auto& controller = animator->RuntimeController())
                    for (const std::shared_ptr<Engine::AnimationClip>& clip : controller->AnimationClips())
                        if (clip)
                            clip->ClearEvents();
            animation->CleanAnimatorController();
        }
        // Unlike the posing controls, which leave the character visible, the replay hides it.
        role->GetSceneObject()->SetActive(false);
    }
    // On the way through OnDestroy the object is already going, so it is switched off only when
    // Clear comes from the back button.
    if (!GetSceneObject()->IsDestroying())
        GetSceneObject()->SetActive(false);
    if (Engine::Animator* prop = m_PropAnimator.Get())
        Engine::Object::Destroy(prop->GetSceneObject());
    if (Quorvane::CameraFollow* camera = m_CameraFollow.Get())
        Engine::Object::Destroy(camera->GetSceneObject());
    Engine::Debug::LogError("---------- CSReplay clear finished!");
}

} // namespace Game
