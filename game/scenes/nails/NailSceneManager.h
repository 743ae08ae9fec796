#pragma once

// The nail salon scene's controller. It turns multi-touch off while the scene is registered, gets
// the mission's character ready for the salon (the outfit, "girl_body" and the "hand" item hidden,
// a bare hand "hand_001" in the character's skin colour, the nail models and their colliders),
// hands it to the salon screen, reports every applied or cleared item to the mission check and
// runs the photo button: the camera moves to the photo view, the flash plays and the photo popup
// opens a moment later. Leaving gives the character everything back.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/model/record/HomeData.h"
#include "game/model/roles/RoleUtils.h"
#include "game/shell/GameGenericSceneBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class NailCleanSignal;
class NailShapeMoveSetSignal;
class WeppDressItemModelSet;
} // namespace Quorvane

namespace Game {

class GameRoleDB;
class NailRoleEntity;
class NailUIControl;
class TakePhotoPopup;

class NailSceneManager : public GameGenericSceneBase {
public:
    static constexpr const char* HandTemplatePath = "hand_001";
    static constexpr const char* AnimatorPath = "nail_animator";
    static constexpr const char* TakePhotoButton = "TakePhoto";
    static constexpr Engine::Vector3 CameraLocalPosition{-0.005f, 0.75f, 0.33f};
    // From the flash to the popup.
    static constexpr float PhotoPopupDelay = 0.2f;

    NailSceneManager();
    ~NailSceneManager() override;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void OnUnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void initCharacter() override;
    void cleanCharacter() override;
    void initScene() override;
    void initUI() override;
    void cleanUI() override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;

    void OnNailSetSignal(const std::string& itemId);
    void OnNailCleanSignal();
    // The template under the main controller's UI canvas at the UI point of the scene position,
    // with the sound.
    static void PlayParticle(Engine::Vector3 scenePosition, const std::string& templatePath, WeppAudioID soundId);
    // The skin category of a character's hand and the colour index its look keeps there, if any.
    static HomeCategory SkinCategory(GameRoleID role);
    static std::optional<int> SkinColorIndex(const GameRoleDB& look);

    NailRoleEntity* RoleEntity() const { return roleEntity.get(); }
    Engine::SceneObject* NailHand() const { return nailHand.Get(); }
    bool RecordedMultiTouch() const { return recordTap; }

    // Configured with the scene.
    Engine::Ref<Engine::Transform> braceletsColliderRoot;
    Engine::Ref<Engine::ParticleSystem> takeEffect;
    Engine::Ref<TakePhotoPopup> takePhotoPopup;

    std::shared_ptr<Quorvane::NailShapeMoveSetSignal> SetSignal;
    std::shared_ptr<Quorvane::NailCleanSignal> cleanSignal;

protected:
    // The ids a task names the worn nail items by ("nailcolor_005").
    std::vector<std::string> EquippedTaskItemIds() const override;

private:
    NailUIControl* UIControl() const;
    void HideDress();
    void ShowDress();
    void AddHand();
    Engine::Routine TakePhoto();

    Engine::Ref<Engine::Camera> mainCamera;
    std::unique_ptr<NailRoleEntity> roleEntity;
    std::optional<std::vector<std::vector<std::shared_ptr<Quorvane::WeppDressItemModelSet>>>> needHideDress;
    std::shared_ptr<Quorvane::WeppDressItemModelSet> Hand;
    bool recordTap = false;
    Engine::Ref<Engine::SceneObject> nailHand;
    Platform::Ioc::Connection m_setConnection;
    Platform::Ioc::Connection m_cleanConnection;
};

} // namespace Game
