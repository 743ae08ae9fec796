#pragma once

// The make-up salon's scene controller: the character of the current mission made up in place, the
// camera moves towards the face, the face animations around painting, and the visit's count once
// the task completes. The item grid is GameMakeupUIControl's; applying items is MakeupNewControl's.
//
// The hair salon's controller derives from it and replaces the hooks marked below: which face set
// and place the character takes, what the set-up does to the face, the mission-item report of a
// click and whether the paint control is kept when the listeners go.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/shell/GameGenericSceneBase.h"
#include "platform/gestures/Gesture.h"
#include "studio/characters/WeppMakeupData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class SkinnedMeshRenderer;
class Texture2D;
class Image;
} // namespace Engine

namespace Quorvane {
class QzAnimationData;
class DownEventSignal;
class DragGestureSignal;
class PinchGestureSignal;
} // namespace Quorvane

namespace Vostrel {
class IModalityManager;
}

namespace Game {

class GameMakeupUIControl;
class MakeupAnimationData;
class MakeupCategoryButton;
class MakeupCategoryClickSignal;
class MakeupEffectControl;
class MakeupItemButton;
class MakeupItemClickSignal;
class MakeupNewControl;

class GameMakeupSceneManage : public GameGenericSceneBase {
public:
    static constexpr const char* GirlController = "MakeupGirlCharacterController";
    static constexpr const char* BoyController = "MakeupBoyCharacterController";
    static constexpr float EyesOpenDelay = 1.0f;
    static constexpr float FaceTurnSeconds = 0.3f;
    // Degrees of turn per unit of horizontal finger travel.
    static constexpr float DragTurn = -0.5f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Saves the engine's multi-touch switch and turns multi-touch on for the scene.
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void initCharacter() override;
    void cleanCharacter() override;
    void initUI() override;
    void cleanUI() override;
    // Restores the multi-touch switch, shows what the set-up hid, closes the modals and clears the
    // paint control.
    void PlayEnd() override;
    // The next button comes on and the visit counts under "Makeup" (the hair salon's too).
    void SceneComplete() override;

    // The set-up not on the scene's own path: face, paint control, UI, glasses off, skin colour.
    virtual void init();
    // Puts the head's, the detail layer's and the eyelashes' textures back.
    virtual void Clean();
    // Repaints every saved make-up choice of the mission's main character.
    void RePaint();
    // A copy of the texture as the first skinned renderer's texture under the target (its main
    // texture when the property is empty); nothing for a missing texture or renderer.
    static void ResetTexture(Engine::SceneObject* target, const std::shared_ptr<Engine::Texture2D>& texture,
                             const std::string& propertyName);

    void OnMakeupCategoryClick(MakeupCategoryButton* button);
    virtual void OnMakeupItemClick(MakeupItemButton* button);
    // Turns the character to the camera and moves it to the near (zoomIn) or far position.
    virtual void CameraCharacter(bool zoomIn, Quorvane::WeppMakeupCategory category);
    void MakeCharacterFaceToCamera(Quorvane::WeppMakeupCategory category);
    void ZoomCameraToCharacter(bool zoomIn);
    // The categories whose items are seen from the far position; built on first use.
    virtual const std::vector<Quorvane::WeppMakeupCategory>& FarCameraCategory();
    // The face animations around painting a category (up to Painting), at its start or end.
    void PlayCharacterAnimation(Quorvane::WeppMakeupCategory category, bool onStart);
    // Closes the eyes once and opens them a second after the last call.
    void CloseEyes();
    void PlayVButtonPop();

    void OnFingerDown(Engine::Vector2 position);
    void OnDrag(const Platform::Gestures::DragGesture& gesture);

    bool IsGirl() const { return tempIsGirl; }
    Quorvane::WeppMakeupCategory CurrentCategory() const { return m_category; }
    bool EyesClosing() const { return close; }
    MakeupAnimationData* AnimationData() const { return CurAniData.get(); }

    std::shared_ptr<Quorvane::DownEventSignal> m_DownSingal;
    std::shared_ptr<Quorvane::DragGestureSignal> dragGestureSignal;
    std::shared_ptr<Quorvane::PinchGestureSignal> pinchGestureSignal;
    std::shared_ptr<MakeupCategoryClickSignal> makeupCategoryBtnClickSignal;
    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    Vostrel::IModalityManager* modalStack = nullptr;

    Engine::Ref<MakeupNewControl> m_MakeupControl;
    Engine::Ref<GameMakeupUIControl> m_UIControl;
    Engine::Ref<MakeupEffectControl> m_EffectControl;

    bool multiTouchEnabled = false;
    bool tempIsGirl = true;
    bool m_IsDebug = false;

    std::vector<std::string> m_dressItemList;
    std::shared_ptr<MakeupAnimationData> CurAniData;
    Engine::Ref<Engine::SceneObject> HideGO;
    Engine::Ref<Engine::SceneObject> GlassesObject;
    std::vector<Engine::Ref<Engine::Collider>> m_UIColliders;

    Engine::Vector3 m_CameraNearPos{0.04f, -1.05f, -0.65f};
    Engine::Vector3 m_CameraFarPos{0.04f, -1.05f, -0.65f};
    Engine::Vector3 m_BoyCameraNearPos{0.08f, -1.13f, -0.77f};
    Engine::Vector3 m_BoyCameraFarPos{0.08f, -1.13f, -0.77f};

    std::shared_ptr<Engine::Texture2D> m_HeadTexture;
    std::shared_ptr<Engine::Texture2D> m_HeadDetailLayerGirl;
    std::shared_ptr<Engine::Texture2D> m_HeadDetailLayerBoy;
    std::shared_ptr<Engine::Texture2D> m_HeadUV2;
    std::shared_ptr<Engine::Texture2D> m_EyelashTexture;
    std::shared_ptr<Engine::Texture2D> m_HeadTexture_boy;
    Engine::Ref<Engine::Image> m_BackButtonImage;
    Engine::Ref<Engine::SceneObject> m_Vbutton;

protected:
    // The character takes the girl's controller, face animations and places: always in the hair
    // salon, by the character's gender here.
    virtual bool UsesGirlSet() const { return tempIsGirl; }
    // After the face animations are set: reset and repaint the face, hide hats and glasses.
    virtual void SetUpFace();
    // Finds the paint control (same object, else anywhere) and gives it the character's body.
    void InitMakeupControl();
    virtual bool KeepsControlOnRemove() const { return false; }
    // The avatar-grab flag and the mission-item report.
    void ReportMissionItem(const MakeupItemButton& button, bool skipColours);
    std::vector<std::string> EquippedTaskItemIds() const override;
    void HideHats();
    // Plays a face animation on the character; nothing without one.
    virtual void PlayFace(const std::shared_ptr<Quorvane::QzAnimationData>& data);
    virtual void PlayFace(const std::string& clip);

    std::vector<Quorvane::WeppMakeupCategory> farCameraCategory;
    bool m_isTouchUI = false;
    Quorvane::WeppMakeupCategory m_category = Quorvane::WeppMakeupCategory::None;
    Engine::RoutineHandle m_enumerator;
    bool close = false;

private:
    Engine::Routine OpenEyesLater();

    Platform::Ioc::Connection m_downConnection;
    Platform::Ioc::Connection m_dragConnection;
    Platform::Ioc::Connection m_pinchConnection;
    Platform::Ioc::Connection m_categoryConnection;
    Platform::Ioc::Connection m_itemConnection;
};

} // namespace Game
