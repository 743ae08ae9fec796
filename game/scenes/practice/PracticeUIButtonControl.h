#pragma once

// The practice scenes' panel: a line-up of three action buttons of three different actions in
// six fixed slots, and the burst of small bubbles a tapped button sets off. The scene manager
// hands it the tapped button (HideActionBtn), leaves only that one enabled (SetActionBtnStatus),
// and once the move is over the scene's binding calls SetActionBtnEnable, which clears the burst
// and refills the line-up with a new action in place of the tapped one. The burst spawns one
// "SmallBubble" every 0.2 s on the spots under ParentMiniBubble (then at random places) until the
// cupid level's clicker count is reached, each worth that level's clicker rate, so one burst
// fills the score bar. The first bubble a saved game ever sees gets the hand hint.

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Game {

class ActionPlayAnimationButton;
class GameRecordStateModel;
class SmallBubbleButton;
enum class ActionType : int32_t;

class PracticeUIButtonControl : public Vostrel::GameView {
public:
    static constexpr const char* BubbleTemplate = "SmallBubble";
    static constexpr const char* BubbleSound = "Sound_effect/burst";
    static constexpr const char* BubbleTipKey = "SmallBubbleTip";
    static constexpr int LineUpSize = 3;
    static constexpr float SpawnInterval = 0.2f;
    static constexpr float SpawnScaleTime = 0.2f;
    // The slots for action buttons, in canvas units.
    static constexpr std::array<Engine::Vector3, 6> Slots{{
        {-234, -27, 0},
        {202, 118, 0},
        {204, -216, 0},
        {261, -50, 0},
        {-160, -202, 0},
        {-157, 139, 0},
    }};

    void DeclareInjections(Platform::Ioc::Injections& in) override;

    // Collects the action buttons among the active children, hides them all and shows a line-up.
    void Init();
    // The tapped button leaves the line-up and a burst of bubbles with its icon starts.
    void HideActionBtn(ActionPlayAnimationButton* button);
    // Only that button of the line-up stays enabled; the others hide.
    void SetActionBtnStatus(ActionPlayAnimationButton* button);
    // Ends the burst and shows the next line-up.
    void SetActionBtnEnable();
    void OnSmallBubbleClick(bool clicked);
    // Ends the burst and destroys its bubbles.
    void DestoryAllSmallBubble();

    bool IsGenerateBubble() const { return isGenerateBubble; }
    const std::vector<Engine::Ref<ActionPlayAnimationButton>>& ActionBtns() const { return m_ActionBtns; }
    const std::vector<Engine::Ref<ActionPlayAnimationButton>>& LineUp() const { return m_CanShowActionBtns; }
    const std::vector<ActionType>& LineUpTypes() const { return m_TypesList; }
    const std::vector<Engine::Vector3>& FreeSlots() const { return unusePostion; }
    const std::vector<Engine::Ref<SmallBubbleButton>>& Bubbles() const { return smallBubbleList; }

    std::shared_ptr<GameRecordStateModel> gameRecordStateModel;

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> ParentMiniBubble;
    Engine::Ref<Engine::SceneObject> handTip;

    // Picks buttons, slots and bubble places. Its seed comes from the shared generator, so a replay
    // that seeds the shared one sees the same line-ups and bursts; a test may seed it itself.
    Engine::SystemRandom m_random{static_cast<int64_t>(Engine::Random::Shared().NextUInt64() >> 1)};

private:
    void InitPositon();
    void HideAllActionBtn();
    bool InLineUp(ActionType type) const;
    // Adds random buttons of actions not shown (and not `except`) until the line-up is full or
    // no such button is left.
    void FillLineUp(const ActionPlayAnimationButton* except);
    void SetBubblePostion(ActionPlayAnimationButton& button);
    void ShowActionBtns();
    Engine::Routine GenerateNewBubble(std::shared_ptr<Engine::Sprite> icon);
    SmallBubbleButton* SpawnBubble();
    int CupidLevel() const;

    std::vector<Engine::Ref<ActionPlayAnimationButton>> m_ActionBtns;
    std::vector<Engine::Ref<ActionPlayAnimationButton>> m_CanShowActionBtns;
    std::vector<ActionType> m_TypesList;
    std::vector<Engine::Vector3> unusePostion;
    // The slot each shown button was put in: a button leaving gives back its slot, not the spot
    // its bobbing has taken it to, so the slots do not creep.
    std::vector<std::pair<const ActionPlayAnimationButton*, Engine::Vector3>> m_placedSlots;
    Engine::Ref<ActionPlayAnimationButton> removeButton;
    std::vector<Engine::Ref<SmallBubbleButton>> smallBubbleList;
    bool isGenerateBubble = false;
    Engine::RoutineHandle m_generateRoutine;
};

} // namespace Game
