#pragma once

// The cover shoot's controller, on the scene's root object. At start it picks the shoot type from
// the mission's main character (girls or boys), makes that type's posing control and poses the
// camera rig. Each press of the shutter is one shot: a white flash, then the next photo slot
// captures and flies its photo in, with the shots-left counter reading 3, 2, 1 and then hidden.
// After the third shot the photo choice opens over a fading background and the 3D set, the posing
// control and the character go. The step panels follow: photo choice, filter and stickers,
// uploading (over the sticker panel), preview. The first sticker request completes the scene's
// task. PlayEnd empties the shoot's shared data, forgets the filter chosen in it and deletes the
// photo files that were not handed to the gallery save.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/model/covershoot/CoverShootTypes.h"
#include "game/shell/GameGenericSceneBase.h"
#include "platform/ioc/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
} // namespace Engine

namespace Quorvane {
class SaveImageSignalModified;
class WeppUIButtonIDProperty;
class WeppUIButtonTriggerClickSignal;
} // namespace Quorvane

namespace Game {

class CoverShootCameraControl;
class CoverShootPhotoView;
class CSFansTypeControl;
class CSJudgeControl;
class CSReplayControl;

class CoverShootSceneControl : public GameGenericSceneBase {
public:
    static constexpr const char* GirlAnimator = "GirlPhotoAnimator";
    static constexpr const char* BoyAnimator = "BoyPhotoAnimator";
    static constexpr float FlashSeconds = 0.1f;
    static constexpr float FadeInSeconds = 0.8f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void initCharacter() override;
    void cleanCharacter() override;
    void PlayEnd() override;
    void OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId) override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;

    void Init();
    void CheckType();
    // For the boys' shoot the character stands at the judges' spot.
    void SetPos(Engine::Transform* role, CoverShootType type);
    Engine::Routine PhotoShot();
    CoverShootPhotoView* GetNextShootView();
    void ChangePrefab(CoverShootStep step);
    // The step's panel template; empty for a step without one.
    static std::string GetPrefabName(CoverShootStep step);
    void SaveStickerInfos();
    void OnButtonTrigger(const Quorvane::WeppUIButtonIDProperty& property);
    void FideIn(Engine::Image* image);
    void SceneObjectClean();
    void CleanControl();
    void DeleteTempFile();
    void SetSavePath(const std::string& path, const std::function<void(bool)>& callback);
    void AddStickerHandler(int index, Engine::Vector3 worldPosition);

    CoverShootPhotoView* ShotView(CoverPhotoID id) const;
    CoverShootPhotoView* CurShootView() const { return m_CurShootView.Get(); }
    Engine::SceneObject* CurUIPrefab() const { return _curUIPrefab.Get(); }
    const std::string& RoleAnimatorName() const { return _roleAnimatorName; }
    CSFansTypeControl* FansTypeControl() const { return _csFansTypeControl.Get(); }
    CSJudgeControl* JudgeControl() const { return _csJudgeControl.Get(); }
    CSReplayControl* ReplayControl() const { return _csReplay.Get(); }
    CoverShootCameraControl* CameraControl() const { return m_CameraControl.Get(); }

    std::shared_ptr<Quorvane::SaveImageSignalModified> m_SavePhotoSingalModified;
    std::shared_ptr<Quorvane::WeppUIButtonTriggerClickSignal> ButtonTriggerClickSignal;

    // Configured with the scene.
    Engine::Ref<Engine::Image> _panelBg;
    Engine::Ref<Engine::Transform> _uiParent;
    Engine::Ref<Engine::Image> m_Camera_White;
    Engine::Ref<Engine::SceneObject> m_CameraEffect;
    Engine::Ref<Engine::SceneObject> m_ShotButton;
    Engine::Ref<Engine::Text> _shotCounter;
    float _roleOriginShadowY = 0;
    Engine::Ref<Engine::Transform> _typeJudgesPos;
    std::vector<Engine::Ref<Engine::SceneObject>> _3DSceneObject;

private:
    Engine::Ref<Quorvane::WeppRoleEntity> _curRole;
    std::string _roleAnimatorName;
    Engine::Ref<CoverShootPhotoView> m_CurShootView;
    Engine::Ref<CoverShootCameraControl> m_CameraControl;
    std::map<CoverPhotoID, Engine::Ref<CoverShootPhotoView>> m_ShotViewDict;
    Engine::Ref<CSFansTypeControl> _csFansTypeControl;
    Engine::Ref<CSJudgeControl> _csJudgeControl;
    Engine::Ref<CSReplayControl> _csReplay;
    Engine::Ref<Engine::SceneObject> _curUIPrefab;

    Platform::Ioc::Connection m_saveConnection;
    Platform::Ioc::Connection m_triggerConnection;
    Platform::Ioc::Connection m_stickerConnection;
};

} // namespace Game
