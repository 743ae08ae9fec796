#pragma once

// The gesture hand: a hand picture that plays its frames, slides to a spot on the face and comes
// back, three passes at a time with a pause of 5 s between the threes, until it is stopped.

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace Game {

class MakeupGestureMove : public Engine::Component {
public:
    static constexpr int PassesPerRound = 3;
    static constexpr float FirstWait = 5.0f;
    static constexpr float RoundPause = 5.0f;
    static constexpr float MoveTime = 0.5f;
    static constexpr float MoveHold = 0.7f;
    static constexpr float BackHold = 0.2f;

    void Start() override;

    // Restarts the animation, after a wait of 5 s when waitFirst is set.
    void StartGesture(bool waitFirst);
    // Puts the hand back where its animation started, hides it and ends the animation.
    void stop();

    bool IsPlaying() const { return !hand.IsDone(); }
    // The passes left in the current round of three.
    int PassesLeft() const { return m_passes; }

    // Seconds each frame shows.
    float m_Time = 0.2f;
    std::vector<std::shared_ptr<Engine::Sprite>> m_Sprites;
    // The world position the hand slides to.
    Engine::Vector3 m_ToPos;
    Engine::Ref<Engine::Image> m_Image;
    Engine::RoutineHandle hand;
    Engine::Vector3 oriPos;

private:
    Engine::Routine PlayAnimation(bool waitFirst);
    void Show(bool shown);

    int m_passes = 0;
    // oriPos holds a position remembered by an animation.
    bool m_hasOrigin = false;
};

} // namespace Game
