/*
 * Runs the order of the spa's steps and shares out drags in the scene. A tapped button and a
 * finished step both go through EnterAfterNozzle, which lets the nozzle slide away before
 * SetCategory prepares the step, marks its button and dispatches the category signal. A finished
 * step arrives in SetNext, which pays its stars, records it on the character and enters the
 * following one. A drag is assigned at its start to the interface, the nozzle or turning the
 * character, and flags hold that choice until the finger lifts.
 */
#include "game/scenes/spa/SpaCategoryControl.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaCategoryButton.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaNosestripControl.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/shell/ProgressModule.h"
#include "platform/gestures/Gesture.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzCollider.h"
#include "studio/ui/WeppScrollControl.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaCategoryControl, Engine::Component>
    s_type("SpaCategoryControl", [](Engine::TypeBuilder<SpaCategoryControl>& t) {
        t.Field("m_UICollider", &SpaCategoryControl::m_UICollider)
            .Field("m_CategoryScroll", &SpaCategoryControl::m_CategoryScroll)
            .Field("m_PlantControl", &SpaCategoryControl::m_PlantControl)
            .Field("m_NozzleView", &SpaCategoryControl::m_NozzleView)
            .Field("UICamera", &SpaCategoryControl::UICamera);
    });

bool Contains(const std::vector<SpaCategory>& list, SpaCategory category)
{
    return std::find(list.begin(), list.end(), category) != list.end();
}

} // namespace

SpaCategoryControl::SpaCategoryControl() = default;
SpaCategoryControl::~SpaCategoryControl() = default;

void SpaCategoryControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_NextSingal)(dragGestureSignal)(m_CategorySignal)(generateStarSingal);
}

void SpaCategoryControl::Start()
{
    GameView::Start();
    m_FinishList.clear();
}

void SpaCategoryControl::AddListeners()
{
    GameView::AddListeners();
    if (m_NextSingal)
        m_nextConnection = m_NextSingal->AddListener(*this, [this](SpaCategory category) { SetNext(category); });
    if (dragGestureSignal)
        m_dragConnection = dragGestureSignal->AddListener(
            *this, [this](const Platform::Gestures::DragGesture& gesture) { OnSceneDrag(gesture); });
}

void SpaCategoryControl::RemoveListeners()
{
    m_nextConnection.Disconnect();
    m_dragConnection.Disconnect();
    // Forgets which steps have paid, so once the listeners are back each step can give its stars
    // again.
    listSpaOverCategory.clear();
    GameView::RemoveListeners();
}

void SpaCategoryControl::InitCategory()
{
    // A later call does not rebuild the shelf. It clicks the first button, which OnCategoryClick
    // ignores if that button is gone or already selected.
    if (m_HasButtonList) {
        if (!m_ButtonList.empty())
            OnCategoryClick(m_ButtonList.front().Get());
        return;
    }
    // Set before the grid is checked, so a shelf without a grid logs its error once and later
    // calls do nothing.
    m_HasButtonList = true;
    Quorvane::WeppScrollControl* scroll = m_CategoryScroll.Get();
    Engine::GridLayoutGroup* grid = scroll ? scroll->GridGroup() : nullptr;
    if (!grid) {
        Engine::Debug::LogError("SpaCategoryControl->InitCategory: the shelf has no grid");
        return;
    }
    for (SpaCategory category : SpaData::GetCategory()) {
        SpaCategoryButton* button = SpaCategoryButton::Create(category, &grid->GetTransform());
        // Create has already logged the error; the shelf goes on without this step.
        if (!button)
            continue;
        button->onCategoryClick = [this](SpaCategoryButton* tapped) { OnCategoryClick(tapped); };
        m_ButtonList.emplace_back(button);
    }
    scroll->InitSize();
    // Selected once the whole shelf exists, so that a nozzle already away (entering the step at
    // once) finds every button to refresh.
    if (SpaCategoryButton* first = Button(SpaCategory::Cleanser))
        OnCategoryClick(first);
}

SpaCategoryButton* SpaCategoryControl::Button(SpaCategory category) const
{
    // Skips buttons that have been destroyed. The result is null for a step that has no button on
    // the shelf.
    for (const auto& button : m_ButtonList)
        if (button && button->Category() == category)
            return button.Get();
    return nullptr;
}

void SpaCategoryControl::OnCategoryClick(SpaCategoryButton* button)
{
    // A repeated click on the selected button must not restart its step.
    if (!button || button->InSelected)
        return;
    SpaCategoryButton* previous = m_SelectedButton.Get();
    if (previous)
        previous->SetUnSelected();
    // The look changes at once, although the step itself is entered only after the nozzle has
    // gone. CheckSelectStates then sets the same state again from m_Category.
    button->SetSelected();
    // There is no previous button on the first selection, or after a step that is not on the
    // shelf; then there is no pose to correct and no hint to stop.
    if (previous) {
        if (SpaCharacterControl* character = SpaData::CharacterControl())
            character->FaceToCamera();
        if (previous->Category() == SpaCategory::Nosestrip)
            StopNosestripHint();
    }
    m_SelectedButton = button;
    SpaData& data = SpaData::Instance();
    // The step being left may have locked turning or been pasting a mask; the new one starts with
    // neither.
    data.canDrag = true;
    data.isPasteMask = false;
    EnterAfterNozzle(button->Category());
}

void SpaCategoryControl::EnterAfterNozzle(SpaCategory category)
{
    // The slide takes time, and this control may be gone when it ends. The Ref turns the late call
    // into nothing, and the step is captured by value.
    Engine::Ref<SpaCategoryControl> self(this);
    auto enter = [self, category]() {
        if (SpaCategoryControl* control = self.Get())
            control->SetCategory(category);
    };
    // Hide calls enter on arrival. Without a nozzle the step is entered before this function
    // returns.
    if (GameSpaNozzleItemView* nozzle = m_NozzleView.Get())
        nozzle->Hide(enter);
    else
        enter();
}

void SpaCategoryControl::SetCategory(SpaCategory category)
{
    SpaCharacterControl* character = SpaData::CharacterControl();
    // The kit is cleared before the step's own set-up, which would otherwise be wiped by it.
    if (character && character->DetailPaintKit())
        character->DetailPaintKit()->Reset();
    // Has to be set before CheckSelectStates, which picks the button by it.
    m_Category = category;
    CheckSelectStates();
    if (character)
        character->HidePouchGuide();
    SpaData& data = SpaData::Instance();
    switch (category) {
    case SpaCategory::Cleanser:
        data.InitCleanserData();
        if (character)
            character->InitCleaner();
        break;
    // The mask step needs the cleanser's data as well as its own.
    case SpaCategory::Mask:
        data.InitCleanserData();
        data.InitMaskData();
        if (character)
            character->InitCleaner();
        break;
    case SpaCategory::Pimple:
        if (character)
            character->InitPimple();
        break;
    case SpaCategory::Pouch:
        if (character)
            character->InitPouch();
        break;
    case SpaCategory::Concealer:
        if (character)
            character->InitConcealer();
        break;
    // The remaining steps get no set-up here; for them the signal below is the only notice.
    default:
        break;
    }
    // Sent after the set-up, so listeners find the data and the character ready for the step.
    if (m_CategorySignal)
        m_CategorySignal->Dispatch(category);
    if (character) {
        character->SetEyeOpenEnable(true);
        character->FaceToCamera();
    }
    // Relies on m_SelectedButton, which CheckSelectStates has just renewed.
    CheckScorll();
}

void SpaCategoryControl::SetNext(SpaCategory category)
{
    // Stars and the character's list each guard against repeats on their own. A step done a second
    // time pays nothing more but still leads on to the next one.
    StarScore(category);
    if (SpaCharacterControl* character = SpaData::CharacterControl())
        if (!Contains(character->finishList, category))
            character->finishList.push_back(category);
    SpaData& data = SpaData::Instance();
    data.canDrag = true;
    data.isPasteMask = false;
    const SpaCategory next = SpaCategoryExtensions::GetNext(category);
    if (category == SpaCategory::Perfume)
        if (SpaPlantControl* plant = m_PlantControl.Get())
            plant->Hide();
    // No button is touched here; the selection moves when SetCategory runs, after the nozzle is
    // away.
    EnterAfterNozzle(next);
}

void SpaCategoryControl::StarScore(SpaCategory category)
{
    // Recorded before the dispatch. Finishing the cleanser, tapping it and finishing it again
    // gives stars only the first time.
    if (Contains(listSpaOverCategory, category))
        return;
    listSpaOverCategory.push_back(category);
    if (generateStarSingal)
        generateStarSingal->Dispatch(StarCount, StarValue, Engine::Vector3::Zero());
}

void SpaCategoryControl::CheckSelectStates()
{
    // Cleared first: if the current step has no button, nothing is selected and CheckScorll leaves
    // the shelf alone.
    m_SelectedButton = nullptr;
    for (const auto& ref : m_ButtonList) {
        SpaCategoryButton* button = ref.Get();
        if (!button)
            continue;
        if (button->Category() == m_Category) {
            button->SetSelected();
            m_SelectedButton = button;
        } else {
            button->SetUnSelected();
        }
    }
}

void SpaCategoryControl::CheckScorll()
{
    SpaCategoryButton* selected = m_SelectedButton.Get();
    Quorvane::WeppScrollControl* scroll = m_CategoryScroll.Get();
    Engine::GridLayoutGroup* grid = scroll ? scroll->GridGroup() : nullptr;
    if (!selected || !grid)
        return;
    const float g = grid->GetTransform().LocalPosition().y;
    // The button's height as seen from the grid's parent: the grid's own offset plus the button's
    // place in the grid.
    const float b = g + selected->GetTransform().LocalPosition().y;
    float target = 0;
    // Too low: the grid rises until the button lies at ScrollSettled. With g at 100 and the button
    // at -700 in the grid, b is -600 and the target is 700 + ScrollSettled, which puts the button
    // exactly there. Above zero, the grid goes back to its start. Anywhere between, the button is
    // in view and nothing scrolls.
    if (b < ScrollLowest)
        target = g - (b - ScrollSettled);
    else if (b > 0)
        target = 0;
    else
        return;
    // An earlier scroll still running would pull the grid towards another height. The time grows
    // with the distance, so the speed stays constant: 250 units take two and a half times
    // ScrollSecondsPer100.
    Platform::Tween::CancelAll(grid->GetSceneObject());
    Platform::Tween::MoveLocalY(grid->GetSceneObject(), target, std::abs(g - target) / 100 * ScrollSecondsPer100)
        .SetEase(Platform::Tween::Ease::Linear);
}

bool SpaCategoryControl::TouchesNozzle(Engine::Vector2 screenPosition) const
{
    GameSpaNozzleItemView* nozzle = m_NozzleView.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Collider* collider =
        nozzle ? nozzle->GetSceneObject()->GetComponentInChildren<Engine::Collider>() : nullptr;
    // With the nozzle, its collider or the main camera missing the answer is no, and the drag
    // turns the character instead.
    return camera && collider &&
           Quorvane::QzCollider::IsTouchCollider(*camera, *collider, {screenPosition.x, screenPosition.y, 0});
}

bool SpaCategoryControl::TouchesInterface(Engine::Vector2 screenPosition) const
{
    // The scene's own camera goes first and the main controller's is the fallback. With neither,
    // no drag counts as on the interface.
    const Engine::Camera* camera = UICamera ? UICamera.Get() : Quorvane::WeppMainController::UICamera();
    if (!camera)
        return false;
    const Engine::Collider* ui = m_UICollider.Get();
    if (ui && Quorvane::QzCollider::IsTouchCollider(*camera, *ui, {screenPosition.x, screenPosition.y, 0}))
        return true;
    // The tools lie on the holder, wherever the scene puts it.
    const SpaPlantControl* holder = m_PlantControl.Get();
    const auto* area = holder ? holder->GetSceneObject()->GetComponent<Engine::RectTransform>() : nullptr;
    if (!area)
        return false;
    Engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite ones, enough for an upright rectangle. The min and max below
    // make their order irrelevant: projected x values of 300 and 100 still accept 100 to 300,
    // edges included.
    const Engine::Vector3 low = camera->WorldToScreenPoint(corners[0]);
    const Engine::Vector3 high = camera->WorldToScreenPoint(corners[2]);
    return screenPosition.x >= std::min(low.x, high.x) && screenPosition.x <= std::max(low.x, high.x) &&
           screenPosition.y >= std::min(low.y, high.y) && screenPosition.y <= std::max(low.y, high.y);
}

void SpaCategoryControl::OnSceneDrag(const Platform::Gestures::DragGesture& gesture)
{
    using Platform::Gestures::GesturePhase;
    // Can be null while no character is in the scene, so each use below checks it.
    SpaCharacterControl* character = SpaData::CharacterControl();
    switch (gesture.phase) {
    case GesturePhase::Started: {
        // Where the finger went down decides: a quick drag may have left the interface already.
        if (TouchesInterface(gesture.startPosition) || TouchesInterface(gesture.position)) {
            // The interface wins over a nozzle lying behind it. This drag then moves nothing in
            // the scene, and the guides stay up.
            m_IsTouchUI = true;
            return;
        }
        if (TouchesNozzle(gesture.position)) {
            m_InDragNozzle = true;
            if (character)
                character->FaceToCamera();
            // Needs no check of its own, as TouchesNozzle is true only with a live nozzle.
            m_NozzleView->DragStart();
        } else {
            m_IsDragRotating = true;
        }
        // The player has begun to act in the scene, be it with the nozzle or by turning the
        // character, so the step's guide goes.
        if (m_Category == SpaCategory::Nosestrip)
            StopNosestripHint();
        if (m_Category == SpaCategory::Pouch && character)
            character->HidePouchGuide();
        break;
    }
    case GesturePhase::Updated:
        if (m_IsTouchUI)
            return;
        // canDrag is read on every update, so a step can lock the turning in the middle of a drag.
        // Only sideways movement counts, and it turns the character about the vertical axis.
        if (m_IsDragRotating && SpaData::Instance().canDrag && character && character->Character())
            character->Character()->GetTransform().Rotate(Engine::Vector3{0, 1, 0}, DragTurn * gesture.deltaMove.x);
        if (m_InDragNozzle)
            if (GameSpaNozzleItemView* nozzle = m_NozzleView.Get())
                nozzle->OnDrag(gesture.position);
        break;
    case GesturePhase::Ended:
        // Only a drag that began on the nozzle reaches DragEnd, which may report the step as
        // finished. The nozzle is looked up again because it can vanish during the drag.
        if (m_InDragNozzle)
            if (GameSpaNozzleItemView* nozzle = m_NozzleView.Get())
                nozzle->DragEnd();
        // All three are cleared whatever the drag was for, since the next start sets just the one
        // it needs.
        m_IsTouchUI = false;
        m_IsDragRotating = false;
        m_InDragNozzle = false;
        break;
    default:
        break;
    }
}

void SpaCategoryControl::SetFinished(SpaCategory category) { m_FinishList.push_back(category); }

void SpaCategoryControl::StopNosestripHint()
{
    // The nose strip's tool set is in the scene only during its step; without it there is nothing
    // to stop.
    if (SpaNosestripControl* strip = Engine::FindObjectOfType<SpaNosestripControl>())
        strip->StopsGuide();
}

} // namespace Game
