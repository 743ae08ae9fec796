/*
 * Runs the nail salon screen from tab clicks, item buttons, nail taps and finger events. Choosing
 * a tab reloads the item list, moves the camera to suit the category and restarts the hint; the
 * item buttons then report work and finished items back, which moves the camera and hands out
 * stars. Init has to supply the character and its nails before items are loaded, since the buttons
 * receive both when they are created. Routines and stored callbacks hold a Ref to the screen and
 * test it after waiting, because the screen may be gone by then.
 */
#include "game/scenes/nails/NailUIControl.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/NailItemData.h"
#include "game/scenes/nails/NailCategoryButton.h"
#include "game/scenes/nails/NailColliderControl.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/NailItemButton.h"
#include "game/scenes/nails/NailItemTag.h"
#include "game/scenes/nails/NailStateButton.h"
#include "game/scenes/nails/QzNailControl.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzGuide.h"
#include "studio/ui/QzKit.h"
#include "studio/ui/WeppScrollControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Game {
namespace {

namespace Tween = Platform::Tween;

const Engine::TypeRegistrar<NailUIControl, Engine::Component, Vostrel::GameView>
    s_type("NailUIControl", [](Engine::TypeBuilder<NailUIControl>& t) {
        t.Field("m_UICollider", &NailUIControl::m_UICollider)
            .Field("m_CategoryScroll", &NailUIControl::m_CategoryScroll)
            .Field("m_ItemScroll", &NailUIControl::m_ItemScroll)
            .Field("m_CameraFar", &NailUIControl::m_CameraFar)
            .Field("m_CameraNear", &NailUIControl::m_CameraNear)
            .Field("m_CameraWork", &NailUIControl::m_CameraWork)
            .Field("m_FingerNearTrans", &NailUIControl::m_FingerNearTrans)
            .Field("AbsPos", &NailUIControl::AbsPos)
            .Field("m_GuideManager", &NailUIControl::m_GuideManager)
            .Field("m_StateButton", &NailUIControl::m_StateButton);
    });

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

bool IsRingOrBracelets(NailCategory category)
{
    return category == NailCategory::Ring || category == NailCategory::Bracelets;
}

// Null when the scroll control is unset or has no grid, so callers have to check the result.
Engine::SceneObject* GridObject(const Engine::Ref<Quorvane::WeppScrollControl>& scroll)
{
    Engine::GridLayoutGroup* grid = scroll ? scroll->GridGroup() : nullptr;
    return grid ? grid->GetSceneObject() : nullptr;
}

void SetScrolling(const Engine::Ref<Quorvane::WeppScrollControl>& scroll, bool enable)
{
    if (Engine::ScrollRect* rect = scroll ? scroll->ScrollRect() : nullptr)
        rect->SetEnabled(enable);
}

} // namespace

const std::vector<NailCategory> NailUIControl::CategoryOrder = {NailCategory::Shape,   NailCategory::Polish,
                                                                NailCategory::Pattern, NailCategory::Rhinestone,
                                                                NailCategory::Ring,    NailCategory::Bracelets};

bool NailUIControl::IsVideoLocked(NailCategory category)
{
    return category == NailCategory::Pattern || category == NailCategory::Ring || category == NailCategory::Rhinestone;
}

void NailUIControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_DownSingal)(m_UpEventSingal)(tapGestureSignal)(generateStarSingal)(recordStateModel);
}

void NailUIControl::Start()
{
    GameView::Start();
    if (recordStateModel)
        recordStateModel->SetCurSelectFinger(-1);
    if (NailStateButton* button = m_StateButton.Get())
        button->onStateClick = [self = Engine::Ref<NailUIControl>(this)] {
            if (self)
                self->OnStateClick();
        };
    // The near view counts as the current one from here on, so a first move to it with the hand
    // closed finishes at once instead of taking 1.2 s.
    m_CameraState = m_CameraNear;
}

void NailUIControl::AddListeners()
{
    GameView::AddListeners();
    if (tapGestureSignal)
        m_tapConnection = tapGestureSignal->AddListener(
            *this, [this](const Platform::Gestures::TapGesture& tap) { OnTapGesture(tap); });
    if (m_DownSingal)
        m_downConnection = m_DownSingal->AddListener(*this, [this](const Platform::Gestures::FingerDownEvent&) {
            StopHint();
            if (Quorvane::QzGuideManager* guide = m_GuideManager.Get())
                guide->HideHandClick();
        });
    // A hint already under way, such as the one a tab change starts with its shorter wait, is left
    // alone, so two hint routines never run side by side.
    if (m_UpEventSingal)
        m_upConnection = m_UpEventSingal->AddListener(*this, [this](const Platform::Gestures::FingerUpEvent&) {
            if (hand.IsDone())
                hand = StartRoutine(HintRoutine(Engine::Ref<NailUIControl>(this), HintFirstWaitAfterUp), "Hint");
        });
}

void NailUIControl::RemoveListeners()
{
    m_tapConnection.Disconnect();
    m_downConnection.Disconnect();
    m_upConnection.Disconnect();
    HookAnimation(false);
    GameView::RemoveListeners();
}

// Resets the screen for a character and can run again for another one. Routines are stopped before
// the tabs load, so an earlier load cannot go on filling the lists, and both handles are emptied
// because their routines are gone. The used items are forgotten too, so each key can earn stars
// again.
void NailUIControl::Init(Quorvane::WeppRoleEntity* role, QzNailControl* nailControl)
{
    m_GuideControl = GetSceneObject()->GetComponentInChildren<NailGuideControl>(true);
    if (!m_GuideControl)
        m_GuideControl = Engine::FindObjectOfType<NailGuideControl>(true);
    m_UsedHistory.clear();
    HookAnimation(false);
    m_Role = role;
    m_NailControl = nailControl;

    StopAllRoutines();
    hand = {};
    m_itemRoutine = {};
    StartRoutine(LoadCategories(Engine::Ref<NailUIControl>(this)), "LoadCategories");

    ShowWholeHand();
    m_HandState = NailHandState::Close;
    if (nailControl)
        nailControl->SetHandState(NailHandState::Close);
    SetStateButton(NailButtonState::Finger, true);
    SetActive(m_UICollider, false);
    if (Quorvane::WeppScrollControl* tabs = m_CategoryScroll.Get())
        tabs->UpdateGridNoAnction();

    PlayHand("hand01");
    HookAnimation(true);
}

// Rebuilds the tabs over several frames. The map and the selection are emptied together with the
// list, so SelectCategory finds no old tab to deselect when it picks Shape at the end.
Engine::Routine NailUIControl::LoadCategories(Engine::Ref<NailUIControl> self)
{
    if (Quorvane::WeppScrollControl* tabs = self->m_CategoryScroll.Get())
        tabs->Clear();
    self->m_nailCategoryButtonDic.clear();
    self->m_SelectedCategoryButton = nullptr;
    co_yield Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;

    Engine::SceneObject* grid = GridObject(self->m_CategoryScroll);
    if (!grid)
        Engine::Debug::LogError("NailUIControl: the tab list has no grid; the tabs go under the screen");
    Engine::Transform* parent = grid ? &grid->GetTransform() : &self->GetTransform();
    for (NailCategory category : CategoryOrder) {
        NailCategoryButton* tab = NailCategoryButton::Create(category, parent);
        // A category without a tab stays out of the map; CategoryButton then returns null, which
        // SelectCategory ignores.
        if (!tab)
            continue;
        tab->onCategoryClick = [owner = self](NailCategoryButton* clicked) {
            if (owner)
                owner->OnCategoryClick(clicked);
        };
        tab->InitLockState(IsVideoLocked(category));
        tab->RefreshNewFlag();
        self->m_nailCategoryButtonDic[category] = tab;
    }
    self->SelectCategory(self->CategoryButton(NailCategory::Shape), false);

    // The bar is sized one wait later, when the new tabs are already under the grid.
    co_yield Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    if (Quorvane::WeppScrollControl* tabs = self->m_CategoryScroll.Get()) {
        tabs->InitSize();
        tabs->SetGridEnable(true);
    }
}

NailCategoryButton* NailUIControl::CategoryButton(NailCategory category) const
{
    auto found = m_nailCategoryButtonDic.find(category);
    return found == m_nailCategoryButtonDic.end() ? nullptr : found->second.Get();
}

// A click on the current tab is dropped, which spares the list a needless reload and the camera a
// move.
void NailUIControl::OnCategoryClick(NailCategoryButton* button)
{
    if (!button || button == m_SelectedCategoryButton.Get())
        return;
    SelectCategory(button, true);
}

// Makes a tab current and starts what depends on it. The new selection is stored before
// LoadItemList starts, because that routine slides out and clears the old items only when a tab is
// selected.
void NailUIControl::SelectCategory(NailCategoryButton* button, bool hidePreviousGuide)
{
    if (!button)
        return;
    if (NailCategoryButton* old = m_SelectedCategoryButton.Get()) {
        if (hidePreviousGuide)
            if (NailGuideControl* guide = m_GuideControl.Get())
                guide->HideGuide(old->category());
        old->SetSelected(false);
    }
    m_SelectedCategoryButton = button;
    button->SetSelected(true);
    const NailCategory category = button->category();
    // A quick second tab change restarts the list: one list at a time fills the grid.
    StopRoutine(m_itemRoutine);
    m_itemRoutine = StartRoutine(LoadItemList(Engine::Ref<NailUIControl>(this), category), "LoadItemList");
    MoveCamera(category, nullptr);
    RestartHint(HintFirstWaitAfterTab);
}

// Swaps the items in two linear slides of 0.3 s each, the old list down and the new one in from
// above. Scrolling is off from the first step to the last, so a drag cannot pull against the
// slide. If a tab change stops the routine halfway, scrolling stays off until the replacement
// routine reaches its own end.
Engine::Routine NailUIControl::LoadItemList(Engine::Ref<NailUIControl> self, NailCategory category)
{
    SetScrolling(self->m_ItemScroll, false);
    if (self->m_SelectedCategoryButton) {
        if (Engine::SceneObject* grid = GridObject(self->m_ItemScroll)) {
            // Stopping the routine does not stop a slide it had started, so a leftover one is
            // cancelled before the grid gets a new target.
            Tween::CancelAll(grid);
            Tween::MoveLocalY(grid, ListSlideOutY, ListSlideSeconds).SetEase(Tween::Ease::Linear);
        }
        co_yield Engine::WaitForSeconds{ListSlideSeconds};
        if (!self)
            co_return;
        if (Quorvane::WeppScrollControl* items = self->m_ItemScroll.Get())
            items->Clear();
        co_yield Engine::WaitForEndOfFrame{};
        // The cleared items go after this frame's end-of-frame routines: the list is filled (and
        // sized) on the next frame, when only the new items are under the grid.
        co_yield nullptr;
        if (!self)
            co_return;
    }

    self->LoadItems(category);

    // The new list starts one grid height up and comes down to 0: a grid 600 high starts at y =
    // 600. The height is read after LoadItems, which has sized the list by then. Without a
    // RectTransform the list starts at 0 and simply stays in place.
    if (Engine::SceneObject* grid = GridObject(self->m_ItemScroll)) {
        Tween::CancelAll(grid);
        Engine::Transform& transform = grid->GetTransform();
        const auto* rect = grid->GetComponent<Engine::RectTransform>();
        Engine::Vector3 at = transform.LocalPosition();
        at.y = rect ? rect->GetRect().height : 0;
        transform.SetLocalPosition(at);
        Tween::MoveLocalY(grid, 0, ListSlideSeconds).SetEase(Tween::Ease::Linear);
    }
    co_yield Engine::WaitForSeconds{ListSlideSeconds};
    co_yield nullptr;
    if (self)
        SetScrolling(self->m_ItemScroll, true);
}

// Fills the grid with the items the player has, then adds the clear button. The last index is
// included in the loop.
void NailUIControl::LoadItems(NailCategory category)
{
    Engine::SceneObject* gridObject = GridObject(m_ItemScroll);
    if (!gridObject) {
        Engine::Debug::LogError("NailUIControl: the item list has no grid; no items for " + ToString(category));
        return;
    }
    if (auto* grid = gridObject->GetComponent<Engine::GridLayoutGroup>())
        Quorvane::QzGridExtensions::SetInfo(*grid, NailCategoryExtensions::GetGridInfo(category));
    Engine::Transform* parent = &gridObject->GetTransform();

    int sortIndex = 1;
    for (int index = NailCategoryExtensions::GetStartIndex(category);
         index <= NailCategoryExtensions::GetCount(category); ++index) {
        // The sort index advances for skipped items as well, so the others keep their numbers: if
        // the second item is not gained, the first and third still get 1 and 3.
        const NailItemData data(category, index, sortIndex++);
        if (!IsItemGained(data.id))
            continue;
        NailItemButton* button = NailItemButton::Create(data, parent);
        if (!button)
            continue;
        button->onItemFinished = [self = Engine::Ref<NailUIControl>(this)](NailItemButton* finished) {
            if (self)
                self->OnItemFinished(finished);
        };
        SetupItemButton(button);
        button->GetSceneObject()->SetName(data.key);
    }
    if (NailCategoryButton* tab = CategoryButton(category))
        tab->RefreshNewFlag();

    // The clear button stands for index 1 in Shape and index 0 in the other categories. Unlike the
    // item buttons it gets no onItemFinished here, so it is not counted as a used item.
    const NailItemData clearData(category, category == NailCategory::Shape ? 1 : 0, 1);
    if (NailItemButton* clear = NailItemButton::CreateClearButton(clearData, parent))
        SetupItemButton(clear);

    if (Quorvane::WeppScrollControl* items = m_ItemScroll.Get()) {
        items->InitSize();
        items->SetGridEnable(true);
    }
}

// The part shared by item buttons and the clear button. The cast yields null for a character that
// is not an INailRole, and the button is then given that null.
void NailUIControl::SetupItemButton(NailItemButton* button)
{
    button->onItemWork = [self = Engine::Ref<NailUIControl>(this)](NailCategory category, bool inWork) {
        if (self)
            self->OnItemWork(category, inWork);
    };
    button->SetControl(m_GuideControl.Get(), dynamic_cast<INailRole*>(m_Role.Get()), m_NailControl.Get());
}

// Brings the state and the camera in line with a tab. Ring and Bracelets need the whole hand, so
// they leave the finger view and hide the state button, already set to Finger for the next tab
// that shows it. With other tabs a zoomed finger stays in view: the method returns early and
// onFinish is not called. A pending nail choice is dropped.
void NailUIControl::MoveCamera(NailCategory category, std::function<void()> onFinish)
{
    if (IsRingOrBracelets(category)) {
        ShowWholeHand();
        SetStateButton(NailButtonState::Finger, false);
    } else {
        if (NailStateButton* button = m_StateButton.Get())
            button->GetSceneObject()->SetActive(true);
        if (m_State == NailButtonState::Finger)
            return;
        if (m_State == NailButtonState::Guide)
            ShowWholeHand();
    }
    const bool wasOpen = CloseHand();
    HideShapeGuide();

    const bool bracelets = category == NailCategory::Bracelets;
    MoveToView((bracelets ? m_CameraFar : m_CameraNear).Get(), wasOpen, true, bracelets, std::move(onFinish));
}

// An open hand forces the move even when the target is already the stored view, because zooming in
// on a finger does not update m_CameraState. For example, Polish stores the near view, a tap zooms
// in on finger 2, and Ring then asks for the near view again: the targets match, yet the camera is
// still at the finger.
void NailUIControl::MoveToView(Engine::Transform* target, bool wasOpen, bool touchAfter, bool placeAccessory,
                               std::function<void()> onFinish)
{
    if (!target || (!wasOpen && target == m_CameraState.Get())) {
        if (onFinish)
            onFinish();
        return;
    }
    m_CameraState = target;
    // The cancel has to come before BeginCameraMove: it ends a move in progress and unblocks
    // input, which would undo the new block if the two were swapped.
    CancelCameraTweens();
    BeginCameraMove();
    MoveCameraTo(target, CameraMoveSeconds, CameraTurnSeconds, [this, touchAfter, placeAccessory, onFinish] {
        // The accessory position is set on arrival, when the camera stands at the view it is meant
        // for.
        if (placeAccessory)
            if (NailGuideControl* guide = m_GuideControl.Get())
                guide->InitAccessoryPosition();
        EndCameraMove(touchAfter);
        if (onFinish)
            onFinish();
    });
}

// The hand's state is taken first, since MoveToView needs to know whether it was open. If the far
// view is already current and the hand was closed, onFinish runs at once and touch is not changed.
void NailUIControl::MoveToTakePhotoPos(std::function<void()> onFinish)
{
    const bool wasOpen = CloseHand();
    if (NailStateButton* button = m_StateButton.Get())
        button->GetSceneObject()->SetActive(false);
    ShowWholeHand();
    HideShapeGuide();

    MoveToView(m_CameraFar.Get(), wasOpen, false, false, std::move(onFinish));
}

// Steps the state on according to m_State, not the picture on the button. Clicks during a blocking
// camera move are ignored, so a step cannot start before the last one has arrived.
void NailUIControl::OnStateClick()
{
    if (m_CameraInMove)
        return;
    switch (m_State) {
    case NailButtonState::Hand:
        m_State = NailButtonState::Guide;
        m_TapEnable = true;
        if (NailGuideControl* guide = m_GuideControl.Get())
            guide->ShowStateGuide();
        break;
    // A second click without a nail tap calls the choice off; the camera has not moved, so only
    // the guide and the state are reset.
    case NailButtonState::Guide:
        HideShapeGuide();
        ShowWholeHand();
        break;
    // Goes back from a finger to the whole hand. Move and turn both take 1 s here, and the near
    // view is stored as current so that later tab changes compare against it.
    case NailButtonState::Finger: {
        HideShapeGuide();
        Engine::Transform* nearView = m_CameraNear.Get();
        m_CameraState = nearView;
        CancelCameraTweens();
        BeginCameraMove();
        MoveCameraTo(nearView, CameraTurnSeconds, CameraTurnSeconds, [this] { EndCameraMove(true); });
        ShowWholeHand();
        SetStateButton(NailButtonState::Finger, true);
        PlayHand("hand_close");
        m_HandState = NailHandState::Close;
        if (QzNailControl* nails = m_NailControl.Get())
            nails->SetHandState(NailHandState::Close);
        SetSelectFinger(-1);
        break;
    }
    }
}

// Picks a finger. Taps count only while m_TapEnable is set, which the Guide state does, and a tap
// that misses the nails leaves the choice open.
void NailUIControl::OnTapGesture(const Platform::Gestures::TapGesture& tap)
{
    if (!m_TapEnable)
        return;
    NailItemTag* nail = NailUnder(Engine::Vector3(tap.position.x, tap.position.y, 0));
    if (!nail)
        return;
    const int finger = nail->index;
    CancelCameraTweens();
    BeginCameraMove();
    Engine::Debug::LogError("NailUIControl: finger " + std::to_string(finger));
    SetSelectFinger(finger);

    // Fingers count from 1 and the list from 0, so finger 2 uses entry 1. A number outside the
    // list gives a null anchor: the camera stays put and input is unblocked at once, but the
    // finger is still selected and the hand still opens.
    Engine::Transform* anchor = finger >= 1 && finger <= static_cast<int>(m_FingerNearTrans.size())
                                    ? m_FingerNearTrans[static_cast<size_t>(finger - 1)].Get()
                                    : nullptr;
    if (!anchor)
        Engine::Debug::LogError("NailUIControl: no close view for finger " + std::to_string(finger));
    MoveCameraTo(anchor, FingerMoveSeconds, FingerMoveSeconds, [this] { EndCameraMove(true); });

    m_TapEnable = false;
    m_State = NailButtonState::Finger;
    // The button changes to Hand, the state it leads to next. Setting Hand leaves the recorded
    // finger as it is; setting Finger would reset it to -1 and lose the choice just made.
    SetStateButton(NailButtonState::Hand, true);
    HideShapeGuide();
    PlayHand("hand_open");
    m_HandState = NailHandState::Open;
    if (QzNailControl* nails = m_NailControl.Get())
        nails->SetHandState(NailHandState::Open);
}

// Moves closer while an item is being applied and back to the near view afterwards. A zoomed
// finger is close enough already and is left alone. The move does not go through BeginCameraMove,
// so touch stays on and the player can keep working during these 0.3 s.
void NailUIControl::OnItemWork(NailCategory category, bool inWork)
{
    if (m_State == NailButtonState::Finger)
        return;
    CancelCameraTweens();
    Engine::Transform* target = (inWork ? m_CameraWork : m_CameraNear).Get();
    Engine::Ref<Engine::Transform> targetRef = target;
    MoveCameraTo(target, WorkMoveSeconds, WorkMoveSeconds, [this, category, inWork, targetRef] {
        if (inWork) {
            if (NailGuideControl* guide = m_GuideControl.Get())
                guide->ShowGuide(category);
        } else {
            HideHandGuide();
        }
        // The view is stored on arrival here, not at the start as in MoveToView, so a cancelled
        // move leaves the earlier one stored. The Ref covers an anchor that is destroyed on the
        // way.
        m_CameraState = targetRef;
    });
}

// Ends a pending nail choice and brings the state button back, except under Ring and Bracelets,
// where MoveCamera keeps it hidden.
void NailUIControl::HideHandGuide()
{
    if (m_State == NailButtonState::Guide)
        ShowWholeHand();
    NailCategoryButton* selected = m_SelectedCategoryButton.Get();
    if (NailStateButton* button = m_StateButton.Get())
        if (!selected || !IsRingOrBracelets(selected->category()))
            button->GetSceneObject()->SetActive(true);
}

// Called when an animation of the character ends, so the colliders are updated once the hand has
// stopped moving.
void NailUIControl::OnAnimPlayOver()
{
    if (QzNailControl* nails = m_NailControl.Get())
        nails->UpdateCollider();
}

// The key is noted before the stars are sent, so a second finish of the same item earns nothing
// until Init clears the history. Without any record the level counts as 1. The rate is cut to a
// whole number: 2.5 would be sent as 2.
void NailUIControl::OnItemFinished(NailItemButton* button)
{
    if (!button || !button->HasData())
        return;
    const std::string& key = button->Data().key;
    if (std::find(m_UsedHistory.begin(), m_UsedHistory.end(), key) != m_UsedHistory.end())
        return;
    m_UsedHistory.push_back(key);
    std::shared_ptr<GameRecordStateModel> record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    if (!record)
        record = recordStateModel;
    const int level = record ? record->CupidLevel() : 1;
    const int count = CupidLevelConfig::GetItemTaskCount(level);
    const int value = static_cast<int>(CupidLevelConfig::GetItemTaskRate(level));
    if (generateStarSingal)
        generateStarSingal->Dispatch(count, value, Engine::Vector3::Zero());
}

// Changes the state only. The hand's pose, the camera and the state button are left to the
// callers.
void NailUIControl::ShowWholeHand()
{
    m_State = NailButtonState::Hand;
    m_TapEnable = false;
}

// Does nothing to a closed hand, so the clip is not played again. Closing also drops the chosen
// finger, and the result tells MoveToView that the camera may still be at a finger.
bool NailUIControl::CloseHand()
{
    if (m_HandState != NailHandState::Open)
        return false;
    PlayHand("hand_close");
    m_HandState = NailHandState::Close;
    if (QzNailControl* nails = m_NailControl.Get())
        nails->SetHandState(NailHandState::Close);
    SetSelectFinger(-1);
    return true;
}

void NailUIControl::HideShapeGuide()
{
    if (NailGuideControl* guide = m_GuideControl.Get())
        guide->HideGuide(NailCategory::Shape);
}

// Starts a move and a turn together and hangs onArrive on the longer one, so it runs once, when
// both are through: with 1.2 s and 1.0 s that is the move, and on equal times the move as well.
// Callers cancel the camera's earlier tweens first, as two moves would pull it in different
// directions.
void NailUIControl::MoveCameraTo(Engine::Transform* target, float moveSeconds, float turnSeconds,
                                 std::function<void()> onArrive)
{
    Engine::SceneObject* camera = CameraObject();
    if (!camera || !target) {
        if (!camera)
            Engine::Debug::LogError("NailUIControl: no main camera to move");
        if (onArrive)
            onArrive();
        return;
    }
    // The Ref is tested before the callback runs, which is why callers can capture a plain this.
    auto arrive = [self = Engine::Ref<NailUIControl>(this), onArrive] {
        if (self && onArrive)
            onArrive();
    };
    Tween::TweenHandle turn = Tween::Rotate(camera, target->EulerAngles(), turnSeconds).SetEase(Tween::Ease::OutSine);
    Tween::TweenHandle move = Tween::Move(camera, target->Position(), moveSeconds).SetEase(Tween::Ease::OutSine);
    (turnSeconds > moveSeconds ? turn : move).OnComplete(arrive);
}

void NailUIControl::BeginCameraMove()
{
    m_CameraInMove = true;
    SetActive(m_UICollider, true);
    SetTouch(false);
}

// Without touch only the collider is lifted, and the main controller keeps touch off until someone
// turns it on again.
void NailUIControl::EndCameraMove(bool touch)
{
    m_CameraInMove = false;
    SetActive(m_UICollider, false);
    if (touch)
        SetTouch(true);
}

// The onFinish of an interrupted move is lost with its tween. Touch comes back even if that move
// was meant to leave it off.
void NailUIControl::CancelCameraTweens()
{
    if (Engine::SceneObject* camera = CameraObject())
        Tween::CancelAll(camera);
    // A move cut short never reaches its end: give the input back here.
    if (m_CameraInMove)
        EndCameraMove(true);
}

// The button carries the state a click leads to, not the current one: Finger while the whole hand
// shows, Hand while a finger is zoomed.
void NailUIControl::SetStateButton(NailButtonState state, bool show)
{
    if (NailStateButton* button = m_StateButton.Get()) {
        button->SetState(state);
        button->GetSceneObject()->SetActive(show);
    }
}

void NailUIControl::PlayHand(const std::string& clip)
{
    if (Quorvane::WeppRoleEntity* role = m_Role.Get())
        if (Quorvane::QzCharacterAnimation* animation = role->Animation())
            animation->Play(clip);
}

// The record keeps the finger counted from 1 and curSelectFinger counts from 0: finger 3 is stored
// as 3 and 2. No finger is -1 in both.
void NailUIControl::SetSelectFinger(int finger)
{
    curSelectFinger = finger == -1 ? -1 : finger - 1;
    if (recordStateModel)
        recordStateModel->SetCurSelectFinger(finger);
}

// Unhooking only clears the flag. Other code may have wrapped the callback since, so putting the
// previous one back could drop theirs.
void NailUIControl::HookAnimation(bool hook)
{
    if (!hook) {
        m_animationHooked = false;
        return;
    }
    Quorvane::WeppRoleEntity* role = m_Role.Get();
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    if (!animation)
        return;
    m_animationHooked = true;
    // The finish callback is shared: chain the one before and pass through once unhooked.
    animation->m_OnFinishAnimation =
        [previous = animation->m_OnFinishAnimation,
         self = Engine::Ref<NailUIControl>(this)](std::shared_ptr<Quorvane::QzAnimationData> data) {
            if (previous)
                previous(data);
            if (self && self->m_animationHooked)
                self->OnAnimPlayOver();
        };
}

void NailUIControl::RestartHint(float firstWait)
{
    StopHint();
    hand = StartRoutine(HintRoutine(Engine::Ref<NailUIControl>(this), firstWait), "Hint");
}

// The handle is emptied as well, because the finger-up listener looks at it before it starts a new
// hint.
void NailUIControl::StopHint()
{
    StopRoutine(hand);
    hand = {};
}

Engine::Routine NailUIControl::HintRoutine(Engine::Ref<NailUIControl> self, float firstWait)
{
    co_yield Engine::WaitForSeconds{firstWait};
    while (self) {
        self->ShowHint();
        co_yield Engine::WaitForSeconds{HintRepeatSeconds};
    }
}

// Points at the item whose height is closest to AbsPos; the sideways distance is ignored. With
// AbsPos at y = 2 and buttons at 1.5, 2.25 and 3, the distances are 0.5, 0.25 and 1, so the second
// one is chosen. On a tie the first found wins, and an empty list shows nothing.
void NailUIControl::ShowHint()
{
    Quorvane::QzGuideManager* guide = m_GuideManager.Get();
    Engine::SceneObject* grid = GridObject(m_ItemScroll);
    Engine::Transform* abs = AbsPos.Get();
    if (!guide || !grid || !abs)
        return;
    const float height = abs->Position().y;
    NailItemButton* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (NailItemButton* button : grid->GetComponentsInChildren<NailItemButton>()) {
        const float distance = std::fabs(button->GetTransform().Position().y - height);
        if (distance < best) {
            best = distance;
            nearest = button;
        }
    }
    if (nearest)
        guide->ShowHandClick(nearest->GetTransform().Position());
}

void NailUIControl::SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

Engine::SceneObject* NailUIControl::CameraObject() const
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->GetSceneObject() : nullptr;
}

// Looks among the Shape colliders whatever tab is open, because the tap chooses a finger and not
// an item. Null without nails, without colliders or when nothing is hit.
NailItemTag* NailUIControl::NailUnder(Engine::Vector3 screenPosition) const
{
    QzNailControl* nails = m_NailControl.Get();
    NailColliderControl* colliders = nails ? nails->ColliderControl() : nullptr;
    return colliders ? colliders->GetTouchCollider(NailCategory::Shape, screenPosition) : nullptr;
}

bool NailUIControl::IsItemGained(const std::string& id) const
{
    return CupidLevelControl::GetInstance().CheckItemIsGain(id);
}

} // namespace Game
