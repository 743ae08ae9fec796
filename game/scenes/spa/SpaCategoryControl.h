#pragma once

// The spa's step machine and its shelf of eight step buttons, Cleanser to Perfume. A tap on a
// button or a finished step both move the water nozzle out and, once it has arrived, enter the
// step: the face's detail paint is reset, the step's targets are filled and SpaCategorySignal tells
// the tool holder and the nozzle. A second tap while the nozzle moves starts a second move; each
// move enters the step it was started for, so the step of the move that ends last stays.
// The first finish of each step pays stars into the gold bar; after Perfume no step is current.
// Scene drags that do not start on the interface either move the nozzle (when they start on it)
// or turn the heroine while turning is allowed.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/spa/SpaCategory.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Collider;
} // namespace Engine

namespace Platform::Gestures {
struct DragGesture;
}

namespace Quorvane {
class DragGestureSignal;
class WeppScrollControl;
} // namespace Quorvane

namespace Game {

class GameSpaNozzleItemView;
class GenerateStarSingal;
class SpaCategoryButton;
class SpaCategorySignal;
class SpaCharacterControl;
class SpaNextSignal;
class SpaPlantControl;

class SpaCategoryControl : public Vostrel::GameView {
public:
    static constexpr int StarCount = 5;
    static constexpr int StarValue = 35;
    // A selected button whose shelf height falls below ScrollLowest is brought up to ScrollSettled.
    static constexpr float ScrollLowest = -690;
    static constexpr float ScrollSettled = -631;
    // Seconds per 100 units of shelf scroll.
    static constexpr float ScrollSecondsPer100 = 0.3f;
    // Degrees of turn per pixel of horizontal finger movement.
    static constexpr float DragTurn = -0.3f;

    SpaCategoryControl();
    ~SpaCategoryControl() override;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Builds the shelf once, then selects Cleanser; a second call taps the first button.
    void InitCategory();
    void OnCategoryClick(SpaCategoryButton* button);
    void SetCategory(SpaCategory category);
    // A step is done: its stars (first time only), then the next step.
    void SetNext(SpaCategory category);
    void StarScore(SpaCategory category);
    // Selects the button of the current step, unselects the others.
    void CheckSelectStates();
    // Scrolls the shelf so that the selected button is in view.
    void CheckScorll();
    void OnSceneDrag(const Platform::Gestures::DragGesture& gesture);
    void SetFinished(SpaCategory category);

    SpaCategory Category() const { return m_Category; }
    // The shelf button of the step; null when there is none.
    SpaCategoryButton* Button(SpaCategory category) const;
    SpaCategoryButton* SelectedButton() const { return m_SelectedButton.Get(); }
    const std::vector<Engine::Ref<SpaCategoryButton>>& Buttons() const { return m_ButtonList; }

    std::shared_ptr<SpaNextSignal> m_NextSingal;
    std::shared_ptr<Quorvane::DragGestureSignal> dragGestureSignal;
    std::shared_ptr<SpaCategorySignal> m_CategorySignal;
    SpaCategory m_Category = SpaCategory::Cleanser;
    Engine::Ref<SpaCategoryButton> m_SelectedButton;
    std::vector<Engine::Ref<SpaCategoryButton>> m_ButtonList;
    bool m_HasButtonList = false;
    std::vector<SpaCategory> m_FinishList;
    // Configured with the scene.
    Engine::Ref<Engine::Collider> m_UICollider;
    Engine::Ref<Quorvane::WeppScrollControl> m_CategoryScroll;
    Engine::Ref<SpaPlantControl> m_PlantControl;
    Engine::Ref<GameSpaNozzleItemView> m_NozzleView;
    // The interface camera; the main controller's when not set.
    Engine::Ref<Engine::Camera> UICamera;
    bool m_Finished = false;
    bool m_IsTouchUI = false;
    bool m_IsDragRotating = false;
    bool m_InDragNozzle = false;
    std::shared_ptr<GenerateStarSingal> generateStarSingal;
    std::vector<SpaCategory> listSpaOverCategory;

private:
    // The nose strip's hint stops when its step is left or the scene is dragged during it.
    static void StopNosestripHint();
    // Moves the nozzle out, then enters the step.
    void EnterAfterNozzle(SpaCategory category);
    bool TouchesNozzle(Engine::Vector2 screenPosition) const;
    // The shelf's collider or the tool holder's area, as the interface camera shows them.
    bool TouchesInterface(Engine::Vector2 screenPosition) const;

    Platform::Ioc::Connection m_nextConnection;
    Platform::Ioc::Connection m_dragConnection;
};

} // namespace Game
