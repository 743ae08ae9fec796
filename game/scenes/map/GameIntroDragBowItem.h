#pragma once

// The bow of the map intro that the player drags onto the cupid: dropped on the cupid's collider
// it flies onto the cupid, which then wears it.

#include "studio/ui/WeppUIDragButton.h"

namespace Game {

class GameMapIntroManager;

class GameIntroDragBowItem : public Quorvane::WeppUIDragButton {
public:
    static constexpr float RestingScale = 1.5f;
    // Where the dragged image sits from the finger, so the finger does not hide it.
    static constexpr Engine::Vector3 DragOffset{-100.0f, 100.0f, 0.0f};

    void Start() override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;
    void OnMoveBackFinish() override;

    bool isCanDrag = false;
    Engine::Ref<GameMapIntroManager> m_introManager;

private:
    bool TouchesCupid() const;
    static void SetTouch(bool enable);
};

} // namespace Game
