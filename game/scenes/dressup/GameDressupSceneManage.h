#pragma once

// The dress-up scene's controller. The current mission's character stands before a camera that
// pinches between a far and a near place and pans up and down within a height limit that narrows
// as it zooms out; a horizontal drag turns the character. Choosing a category brings camera and
// character back to their view of it; every item put on or taken off poses the character, plays a
// dress effect, reports the item to the mission and, the first time in the visit, flies the level's
// stars into the score bar, whose completion finishes the dress-up task and counts the visit under
// "DressUp". Leaving before the game's first task is done discards the missions.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/model/dressup/WeppDressupData.h"
#include "game/shell/GameGenericSceneBase.h"
#include "platform/gestures/Gesture.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Collider;
class Image;
} // namespace Engine

namespace Quorvane {
class DragGestureSignal;
class PinchGestureSignal;
} // namespace Quorvane

namespace Vostrel {
class IModalityManager;
}

namespace Game {

class GenerateStarSingal;
class WeppDressupCategoryBtnClickSignal;
class WeppDressupCategoryButton;
class WeppDressupItemBtnClickSignal;
class WeppDressupItemButton;
class WeppDressupUIControl;

class GameDressupSceneManage : public GameGenericSceneBase {
public:
    static constexpr const char* RotateArrowPath = "character_rotate_arrow";
    static constexpr const char* BoyBackgroundPath = "dressup-boy";
    static constexpr const char* AnimatorPath = "Animator/character_base";
    static constexpr const char* DressEffectName = "DressParticlesystem";
    static constexpr const char* RecordKey = "DressUp";
    static constexpr Engine::Vector3 RolePosition{-0.19f, 0.67f, 1.4f};
    static constexpr Engine::Vector3 GirlAngles{-5, 0, 0};
    static constexpr float ShadowStrength = 2.0f / 3.0f;
    static constexpr float ShadowHeight = -0.02f;
    static constexpr float CameraAnimationTime = 0.8f;
    static constexpr float CameraReturnTime = 0.2f;
    // Degrees of turn per unit of horizontal drag; camera rise per unit of vertical drag and second;
    // zoom per unit of pinch and second.
    static constexpr float DragTurn = -0.5f;
    static constexpr float DragPan = -0.08f;
    static constexpr float PinchZoom = 0.15f;

    GameDressupSceneManage();

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void initCharacter() override;
    void cleanCharacter() override;
    void initUI() override;
    void cleanUI() override;
    void cleanScene() override;
    void OnLoadingFinished() override;
    void PlayEnd() override;
    // The next button comes on and the visit counts under "DressUp".
    void SceneComplete() override;
    // Shows or hides the next button; shown once the game's first task is complete, it grows in
    // and pulses as in every scene, before that it simply appears.
    void SetNextButtonStatus(bool enable) override;
    void OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId) override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    void HideMissionPopup() override;

    void OnCategoryBtnClick(WeppDressupCategoryButton* button);
    void OnItemBtnClick(WeppDressupItemButton* button);
    // Camera and character back to their view of the category.
    void ResetCameraAndCharaceter(EDressupCategory category);
    // One share of stars for an item new in this visit; false for one already scored.
    bool StarScore(const std::string& itemId);
    // The effect template of a category holder ("girl_top" "Particle_top"); "" for none.
    static std::string DressEffectPath(const std::string& categoryHolderId);
    void PlayDressEffect(const std::string& categoryHolderId);
    void OnSceneDrag(const Platform::Gestures::DragGesture& gesture);
    void OnScenePinch(const Platform::Gestures::PinchGesture& gesture);
    // The camera height clamped to the band its zoom allows.
    Engine::Vector3 LimitHeight(Engine::Vector3 position) const;

    bool IsGirl() const { return m_IsGirl; }
    EDressupCategory CurCategory() const { return m_CurCategory; }
    const std::vector<std::string>& UserItemList() const { return userItemList; }
    Engine::SceneObject* DressGuide() const { return dressGuide.Get(); }
    Engine::SceneObject* DressEffect() const { return mEffectObject.Get(); }
    WeppDressupUIControl* UIControl() const;

    // Scene-space camera places; set in the scene or left at their defaults.
    Engine::Vector3 m_CameraFarPos{-0.55f, 1.69f, 4.33f};
    Engine::Vector3 m_CameraNearPos{-0.4f, 1.76f, 2.96f};
    Engine::Vector3 m_Camera_Pos_Shoes{-0.35f, 1.13f, 2.86f};
    Engine::Vector3 m_Camera_Pos_Shoes_B{-0.44f, 1.13f, 2.86f};
    Engine::Vector3 m_Camera_Pos_Acessory{-0.402f, 1.86f, 2.96f};
    float Drag_Min_Y = 1.2f;
    float Drag_Max_Y = 1.95f;
    Engine::Ref<Engine::Image> m_DressupBG1;
    Engine::Ref<Engine::Collider> m_UICollider;
    Engine::Ref<Engine::SceneObject> m_BackButtonImage;

    std::shared_ptr<WeppDressupData> dressupData;
    std::shared_ptr<Quorvane::DragGestureSignal> dragGestureSignal;
    std::shared_ptr<Quorvane::PinchGestureSignal> pinchGestureSignal;
    std::shared_ptr<WeppDressupCategoryBtnClickSignal> categoryClickSignal;
    std::shared_ptr<WeppDressupItemBtnClickSignal> itemClickSignal;
    std::shared_ptr<GenerateStarSingal> generateStarSingal;
    Vostrel::IModalityManager* modalStack = nullptr;

protected:
    std::vector<std::string> EquippedTaskItemIds() const override;

private:
    Engine::Camera* MainCamera() const;
    Engine::Vector3 NearTarget(EDressupCategory category) const;
    bool TouchesUI(Engine::Vector2 screenPosition) const;

    Engine::Vector3 m_CameraMoveDir;
    Engine::Vector3 m_CameraOriginPos;
    Engine::Vector3 m_CameraOriginAngles;
    Engine::Vector3 m_CharOriAngle;
    Engine::Vector3 recordScale{1, 1, 1};
    float m_recordShadowAlpha = 1;
    EDressupCategory m_CurCategory = EDressupCategory::None;
    bool m_IsGirl = true;
    Engine::Ref<Engine::SceneObject> dressGuide;
    Engine::Ref<Engine::SceneObject> mEffectObject;
    bool isUGUITouched = false;
    bool m_IsDragRotating = false;
    bool isCanClickBtn = true;
    std::vector<std::string> userItemList;
    Platform::Ioc::Connection m_dragConnection;
    Platform::Ioc::Connection m_pinchConnection;
    Platform::Ioc::Connection m_categoryConnection;
    Platform::Ioc::Connection m_itemConnection;
    Platform::Ioc::Connection m_goldBarConnection;
};

} // namespace Game
