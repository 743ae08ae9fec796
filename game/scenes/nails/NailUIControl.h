#pragma once

// The nail salon's screen: the category tabs and item list, the camera between the whole hand, the
// working view, one finger and the far view, the choice of a finger by tapping its nail, the hint
// hand over the item list and the stars for the first use of each item in a visit.
//
// States: Hand (the whole hand) -> Guide (the state button asks for a nail tap) -> Finger (zoomed on
// the tapped finger, hand open) -> Hand (the state button again). Ring, Bracelets and the photo force
// Hand. While the camera moves, the UI collider blocks the screen and touch is off.

#include "game/model/salons/NailCategory.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "framework/kernel/GameView.h"
#include "platform/gestures/Gesture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class DownEventSignal;
class QzGuideManager;
class TapGestureSignal;
class UpEventSignal;
class WeppRoleEntity;
class WeppScrollControl;
} // namespace Quorvane

namespace Game {

class GameRecordStateModel;
class GenerateStarSingal;
class NailCategoryButton;
class NailGuideControl;
class NailItemButton;
class NailItemTag;
class NailStateButton;
class QzNailControl;
struct NailItemData;

class NailUIControl : public Vostrel::GameView {
public:
    // The tabs, in bar order; the video-locked ones.
    static const std::vector<NailCategory> CategoryOrder;
    static bool IsVideoLocked(NailCategory category);

    static constexpr float CameraMoveSeconds = 1.2f;
    static constexpr float CameraTurnSeconds = 1.0f;
    static constexpr float FingerMoveSeconds = 1.0f;
    static constexpr float WorkMoveSeconds = 0.3f;
    static constexpr float ListSlideSeconds = 0.3f;
    static constexpr float ListSlideOutY = -768;
    static constexpr float HintFirstWaitAfterTab = 1.5f;
    static constexpr float HintFirstWaitAfterUp = 5.0f;
    static constexpr float HintRepeatSeconds = 14.0f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Called by the scene once the character and its nails are set up.
    void Init(Quorvane::WeppRoleEntity* role, QzNailControl* nailControl);
    // Closes the hand and moves the camera to the far view, then calls back. Touch stays off after
    // the move: the scene turns it on again after the photo.
    void MoveToTakePhotoPos(std::function<void()> onFinish);

    void OnCategoryClick(NailCategoryButton* button);
    void OnItemWork(NailCategory category, bool inWork);
    // Stars for the first use of an item key in this visit.
    void OnItemFinished(NailItemButton* button);
    void OnStateClick();
    void OnTapGesture(const Platform::Gestures::TapGesture& tap);
    void HideHandGuide();
    void OnAnimPlayOver();

    NailButtonState State() const { return m_State; }
    NailHandState HandState() const { return m_HandState; }
    bool TapEnable() const { return m_TapEnable; }
    bool CameraInMove() const { return m_CameraInMove; }
    Engine::Transform* CameraState() const { return m_CameraState.Get(); }
    NailCategoryButton* SelectedCategoryButton() const { return m_SelectedCategoryButton.Get(); }
    NailCategoryButton* CategoryButton(NailCategory category) const;
    NailGuideControl* GuideControl() const { return m_GuideControl.Get(); }
    const std::vector<std::string>& UsedHistory() const { return m_UsedHistory; }
    int CurSelectFingerIndex() const { return curSelectFinger; }
    bool HintRunning() const { return !hand.IsDone(); }

    std::shared_ptr<Quorvane::DownEventSignal> m_DownSingal;
    std::shared_ptr<Quorvane::UpEventSignal> m_UpEventSingal;
    std::shared_ptr<Quorvane::TapGestureSignal> tapGestureSignal;
    std::shared_ptr<GenerateStarSingal> generateStarSingal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;

    // Set in the editor.
    Engine::Ref<Engine::SceneObject> m_UICollider;
    Engine::Ref<Quorvane::WeppScrollControl> m_CategoryScroll;
    Engine::Ref<Quorvane::WeppScrollControl> m_ItemScroll;
    Engine::Ref<Engine::Transform> m_CameraFar;
    Engine::Ref<Engine::Transform> m_CameraNear;
    Engine::Ref<Engine::Transform> m_CameraWork;
    // Finger 1 first.
    std::vector<Engine::Ref<Engine::Transform>> m_FingerNearTrans;
    Engine::Ref<Engine::Transform> AbsPos;
    Engine::Ref<Quorvane::QzGuideManager> m_GuideManager;
    Engine::Ref<NailStateButton> m_StateButton;

protected:
    // Touch input of the whole game, through the main controller.
    virtual void SetTouch(bool enable);
    // The object the camera moves are applied to: the main camera's.
    virtual Engine::SceneObject* CameraObject() const;
    // The nail collider under a screen position.
    virtual NailItemTag* NailUnder(Engine::Vector3 screenPosition) const;
    // Whether an item is the player's: items behind the cupid level show only once won.
    virtual bool IsItemGained(const std::string& id) const;

private:
    static Engine::Routine LoadCategories(Engine::Ref<NailUIControl> self);
    static Engine::Routine LoadItemList(Engine::Ref<NailUIControl> self, NailCategory category);
    static Engine::Routine HintRoutine(Engine::Ref<NailUIControl> self, float firstWait);

    void SelectCategory(NailCategoryButton* button, bool hidePreviousGuide);
    void LoadItems(NailCategory category);
    void SetupItemButton(NailItemButton* button);
    void MoveCamera(NailCategory category, std::function<void()> onFinish);
    // The 1.2 s move to a view when the hand was open or the camera is elsewhere, else `onFinish` at
    // once; `touchAfter` gives touch back at the end.
    void MoveToView(Engine::Transform* target, bool wasOpen, bool touchAfter, bool placeAccessory,
                    std::function<void()> onFinish);
    // The Hand state; nail taps are refused there.
    void ShowWholeHand();
    // Closes an open hand; true when it was open.
    bool CloseHand();
    void HideShapeGuide();
    // Moves and turns the camera to the anchor, easing out along a sine; at once without camera or
    // anchor.
    void MoveCameraTo(Engine::Transform* target, float moveSeconds, float turnSeconds, std::function<void()> onArrive);
    // Blocks the UI and touch while the camera moves; `touch` gives touch back at the end.
    void BeginCameraMove();
    void EndCameraMove(bool touch);
    // Cancels the camera's tweens; a move cut short gives input back.
    void CancelCameraTweens();
    void SetStateButton(NailButtonState state, bool show);
    void PlayHand(const std::string& clip);
    void RestartHint(float firstWait);
    void StopHint();
    void ShowHint();
    void SetSelectFinger(int finger);
    void HookAnimation(bool hook);

    Engine::Ref<NailCategoryButton> m_SelectedCategoryButton;
    std::map<NailCategory, Engine::Ref<NailCategoryButton>> m_nailCategoryButtonDic;
    Engine::Ref<NailGuideControl> m_GuideControl;
    std::vector<std::string> m_UsedHistory;
    Engine::Ref<Quorvane::WeppRoleEntity> m_Role;
    Engine::Ref<QzNailControl> m_NailControl;
    NailButtonState m_State = NailButtonState::Hand;
    NailHandState m_HandState = NailHandState::Close;
    bool m_TapEnable = false;
    bool m_CameraInMove = false;
    Engine::Ref<Engine::Transform> m_CameraState;
    int curSelectFinger = -1;
    Engine::RoutineHandle hand;
    Engine::RoutineHandle m_itemRoutine;
    bool m_animationHooked = false;
    Platform::Ioc::Connection m_tapConnection;
    Platform::Ioc::Connection m_downConnection;
    Platform::Ioc::Connection m_upConnection;
};

} // namespace Game
