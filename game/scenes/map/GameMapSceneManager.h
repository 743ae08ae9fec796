#pragma once

// The map scene's controller, the 3D side of the map: the cupid on its cloud with its telescope
// and quiver, its dressing from the dress panel, turning it by dragging while the panel is open,
// the order of the map's set-up, the map's buttons and the back key. The 2D side is GameMapUI,
// which answers through the callbacks this scene gives it.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/model/record/CupidLevelUpData.h"
#include "game/shell/GameGenericSceneBase.h"
#include "platform/gestures/Gesture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class DownEventSignal;
class DragGestureSignal;
class UpdateRvStatusSignal;
class WeppDressItemModelSet;
class WeppRemovePopupSignal;
class WeppUINormalButton;
} // namespace Quorvane

namespace Game {

class GameCupidDuDressSignal;
class GameCupidDuItem;
class GameMapCupidAnimControl;
class GameMapIntroManager;
class GameMapUI;
class GetAllDressItemSignal;

class GameMapSceneManager : public GameGenericSceneBase {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void initCharacter() override;
    void cleanCharacter() override;
    void initUI() override;
    void cleanUI() override;
    void OnLoadingFinished() override;
    void OnBackButtonClick() override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;

    // Does nothing before the telescope has loaded.
    void ShowHideTelescope(bool show);
    // The cupid's answer to the dress panel opening (true) or closing.
    void SwitchCupidAnim(bool show);
    void SetCupidPosition(Engine::Transform* node, Engine::Vector3 localScale, bool needTween, bool startUpdate);
    void ResetCupidPosition();
    // A popup that draws the cupid itself: the 3D view hides while it shows.
    void MissionPopupShowHide(bool active, Engine::Transform* node, Engine::Vector3 localScale);
    // Starts the first pending level-up; false when none waits.
    bool PlayLevelUpAnim();
    // Rebuilds the dress panel's items; nothing while a gift box opens.
    void InitCupidDu();
    bool OnCheckItemDressed(const std::string& id) const;
    // `select` is true when the item is worn: it comes off; otherwise it goes on.
    void OnClickItemAction(bool select, const std::string& id);
    void OnRandomHolder(GameCupidDuItem* item);
    bool AllDressUnlock() const;
    void ShowCupidUI();
    // The quiver shows exactly while the cupid holds a bow-like weapon.
    void CheckArrow();
    // Reopens the popup of a finished mission, or starts the full time-bonus box.
    void ReopenOrTimeBonus();

    // Finger and drag input while the dress panel is open.
    void OnFingerDown(Engine::Vector2 position);
    void OnDrag(const Platform::Gestures::DragGesture& gesture);

    static constexpr const char* CloudPath = "cupid_cloud";
    static constexpr const char* TelescopeId = "cupid_weapon_telescope";
    static constexpr const char* QuiverId = "cupid_weapon_quiver";
    static constexpr const char* SitOnCloudSound = "sound_effect/cupid_sit_on_cloud-3.14";
    // Degrees of turn per unit of horizontal finger travel.
    static constexpr float DragTurn = -0.5f;

    // Configured with the scene.
    Engine::Ref<GameMapUI> m_mapUI;
    Engine::Ref<GameMapIntroManager> m_GameMapIntroManager;
    Engine::Ref<Engine::Camera> m_3DCamera;
    // The sky drawn behind the interface while a popup hides the 3D view, whose clear colour is
    // the sky otherwise, so the popup never stands on an empty screen.
    Engine::Ref<Engine::SceneObject> m_skyBackdrop;
    std::vector<Engine::Ref<Engine::Collider>> m_UIColliders;
    Engine::Ref<Quorvane::WeppUINormalButton> equitpmentButton;

    Engine::Vector3 m_cupidPosition;
    Engine::Vector3 m_cupidRotation;
    Engine::Vector3 m_cupidScale = Engine::Vector3::One();
    Engine::Ref<Engine::Transform> m_node;
    std::shared_ptr<Quorvane::WeppDressItemModelSet> m_modelSet;
    std::shared_ptr<Quorvane::WeppDressItemModelSet> m_arrowPocket;
    std::shared_ptr<GameMapCupidAnimControl> m_cupidAnimControl;
    Engine::Ref<Engine::SceneObject> m_cloud;
    bool m_isTouchUI = false;

    std::shared_ptr<GameCupidDuDressSignal> dressupItemBtnClickSignal;
    std::shared_ptr<Quorvane::DownEventSignal> m_DownSingal;
    std::shared_ptr<Quorvane::DragGestureSignal> dragGestureSignal;
    std::shared_ptr<GetAllDressItemSignal> GetAllDressItemSIgnal;
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> refreshRvSignal;
    std::shared_ptr<Quorvane::WeppRemovePopupSignal> m_CloseSignal;

private:
    void AfterDress();
    // Sets (or clears) the dress items' calls to this scene's.
    void SetDuItemCallbacks(bool install);
    // The intro's calls into the map UI and the balloon.
    void ConnectIntro(GameMapIntroManager& intro);
    void AddSuitExtras(const std::string& id);

    Platform::Ioc::Connection m_downConnection;
    Platform::Ioc::Connection m_dragConnection;
    Platform::Ioc::Connection m_levelUpConnection;
    Platform::Ioc::Connection m_allDressConnection;
    Platform::Ioc::Connection m_rvConnection;
};

} // namespace Game
