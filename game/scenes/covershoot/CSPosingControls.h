#pragma once

// The cover shoot's shoot-type controls. The two posing controls (fans for the girls' shoot,
// judges for the boys') make the character pose with a phone prop in its hand while an animated
// camera rig follows: the character's pose cycle (CoverShootAnimData) runs on its own, and each
// clip it starts makes the phone and the camera play the matching clip from their start. The two
// differ only in the names of their animator, templates and clips. The replay control of the
// training shoot only stands the character at its own spot; it starts no clip of its own.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/shell/GameCommonButtons.h"

#include <memory>
#include <string>

namespace Engine {
class Animation;
class Animator;
class SceneObject;
} // namespace Engine

namespace Quorvane {
class CameraFollow;
class QzAnimationData;
class WeppRoleControl;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

// The names one posing control works with.
struct CSPosingNames {
    const char* animatorName;
    const char* phoneTemplate;
    const char* cameraTemplate;
    const char* standbyClip;
    // The clips of "photo_pose01" to "photo_pose03".
    const char* poseClips[3];
};

class CSPosingControl : public Vostrel::GameView {
public:
    static constexpr const char* StandbyState = "photo_standby";
    static constexpr const char* PoseStates[3] = {"photo_pose01", "photo_pose02", "photo_pose03"};

    explicit CSPosingControl(const CSPosingNames& names);

    void Start() override;
    void OnDestroy() override;

    void Init();
    // The character, its phone (under the character, keeping the template's local placement) and
    // the camera rig (at the scene root).
    void InitDatas();
    // Shows the character without its shadow, gives it the pose cycle under the control's
    // animator and starts the standby pose.
    void InitCharacter();
    // The phone stops; for the standby the camera plays the standby clip, for a pose the phone and
    // the camera play that pose's clip; any other clip changes nothing more.
    void OnRolePlayAnimation(const std::shared_ptr<Quorvane::QzAnimationData>& clip);

    const CSPosingNames& Names() const { return m_names; }
    Engine::SceneObject* PhotoObject() const { return _photoObj.Get(); }
    Engine::Animation* PhoneAnimation() const { return _phoneAnimation.Get(); }
    Quorvane::CameraFollow* CameraFollowRig() const { return _cameraFollow.Get(); }

    Engine::Ref<Quorvane::WeppRoleControl> RoleControl;
    std::string _roleAnimatorName;
    // Made by InitDatas.
    Engine::Ref<Engine::SceneObject> _photoObj;
    Engine::Ref<Engine::Animation> _phoneAnimation;
    Engine::Ref<Quorvane::CameraFollow> _cameraFollow;

private:
    const CSPosingNames& m_names;
    Engine::Ref<Quorvane::WeppRoleEntity> _curRole;
};

// The girls' shoot: "GirlPhotoAnimator", "phone@player_photo_pose01", "cam@player_photo_standby".
class CSFansTypeControl : public CSPosingControl {
public:
    static const CSPosingNames Fans;
    CSFansTypeControl() : CSPosingControl(Fans) {}
};

// The boys' shoot: "BoyPhotoAnimator", "phone@player01_photo_pose01", "cam@player01_photo_standby".
class CSJudgeControl : public CSPosingControl {
public:
    static const CSPosingNames Judges;
    CSJudgeControl() : CSPosingControl(Judges) {}
};

// The training shoot's control: the character stands at the control's spot, without cross-fades;
// every clip it finishes (other than a losing one) asks PlayAnimation, which only logs the index.
class CSReplayControl : public GameBackView {
public:
    void Start() override;
    void OnDestroy() override;
    void OnBackButtonClick() override;

    void InitRole();
    void PlayAnimation();
    // The prop plays "empty" and the camera stops following.
    void StopProp();
    // Lets go of the character (callbacks, clip events, its animator) and hides it with the
    // control; the prop and camera objects go.
    void Clear();
    void LoadProp() {}
    void InitDefaultStepData() {}

    int Index() const { return m_Index; }

    Engine::Ref<Quorvane::WeppRoleControl> m_RoleControl;
    Engine::Ref<Engine::Animator> m_PropAnimator;
    Engine::Ref<Quorvane::CameraFollow> m_CameraFollow;

private:
    Engine::Ref<Quorvane::WeppRoleEntity> m_Role;
    int m_Index = 0;
};

} // namespace Game
