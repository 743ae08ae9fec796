#pragma once

// Aims the gesture hand at the face area of the chosen category: a category click restarts the
// hand after its first wait, a finger down stops it, a release restarts it and, 3 s later, puts it
// on the item button level with this object, from where its next slide starts.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/scenes/makeup/MakeupTouchGuide.h"
#include "studio/characters/WeppMakeupData.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class MakeupGestureMove;
class MakeupItemButton;

class MakeupGestureManager : public MakeupTouchGuide {
public:
    static constexpr float ReleaseWait = 3.0f;

    void getMakeupCategoryButton(MakeupCategoryButton* button) override;
    // Aims the hand at the category's face anchor; categories outside Eyebrow to Painting leave
    // it where it aims.
    void InitTargetPosition(Quorvane::WeppMakeupCategory category);
    void OnSceneDown() override;
    void OnSceneUP() override;
    // The item button whose height is nearest to this object's (the first of equals); none for an
    // empty list.
    MakeupItemButton* InitStartPosition() const;

    Engine::Ref<MakeupGestureMove> makeupGestureMove;
    Engine::Ref<Engine::Transform> m_EyeBrowPos;
    Engine::Ref<Engine::Transform> m_EyePos;
    Engine::Ref<Engine::Transform> m_LipPos;
    Engine::Ref<Engine::Transform> m_CheekPos;
    Engine::Ref<Engine::Transform> m_PaintPos;
    Quorvane::WeppMakeupCategory category = Quorvane::WeppMakeupCategory::None;
    // The buttons the hand may start from; the scene fills it.
    std::vector<Engine::Ref<MakeupItemButton>> itemDataList;

private:
    Engine::Routine RestartAfterRelease();
    MakeupGestureMove* Hand();

    Engine::RoutineHandle m_release;
};

} // namespace Game
