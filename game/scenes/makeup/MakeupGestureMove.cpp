/*
 * Runs the hand's animation as a single routine that StartGesture replaces and stop ends. The
 * routine remembers the hand's position as its origin only after the first wait, so a position set
 * during that wait becomes the new start. The end of each pass and stop both return the hand to
 * that origin.
 */
#include "game/scenes/makeup/MakeupGestureMove.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MakeupGestureMove, Engine::Component>
    s_type("MakeupGestureMove", [](Engine::TypeBuilder<MakeupGestureMove>& t) {
        t.Field("m_Time", &MakeupGestureMove::m_Time)
            .Field("m_Sprites", &MakeupGestureMove::m_Sprites)
            .Field("m_ToPos", &MakeupGestureMove::m_ToPos);
    });

} // namespace

void MakeupGestureMove::Start()
{
    if (!m_Image)
        m_Image = GetComponent<Engine::Image>();
}

void MakeupGestureMove::StartGesture(bool waitFirst)
{
    stop();
    hand = StartRoutine(PlayAnimation(waitFirst), "PlayAnimation");
}

void MakeupGestureMove::stop()
{
    // A restart passes here too, so once an origin exists, a position set before StartGesture is
    // undone.
    if (m_hasOrigin)
        GetTransform().SetPosition(oriPos);
    Show(false);
    StopRoutine(hand);
    hand = {};
    // A slide under way runs apart from the routine and would go on moving the hand if it were not
    // cancelled.
    Platform::Tween::CancelAll(GetSceneObject());
}

void MakeupGestureMove::Show(bool shown)
{
    if (Engine::Image* image = m_Image.Get())
        image->SetEnabled(shown);
}

Engine::Routine MakeupGestureMove::PlayAnimation(bool waitFirst)
{
    if (waitFirst)
        co_yield Engine::WaitForSeconds{FirstWait};
    oriPos = GetTransform().Position();
    m_hasOrigin = true;
    m_passes = PassesPerRound;
    for (;;) {
        Show(true);
        for (const auto& sprite : m_Sprites) {
            if (Engine::Image* image = m_Image.Get())
                image->SetSprite(sprite);
            co_yield Engine::WaitForSeconds{m_Time};
        }
        Platform::Tween::Move(GetSceneObject(), m_ToPos, MoveTime);
        // The 0.7 s hold outlasts the 0.5 s slide, so the hand rests on the target for about 0.2 s
        // before it hides.
        co_yield Engine::WaitForSeconds{MoveHold};
        Show(false);
        GetTransform().SetPosition(oriPos);
        co_yield Engine::WaitForSeconds{BackHold};
        // The count goes 3, 2, 1, 0; at 0 the hand stays hidden for another 5 s.
        if (--m_passes <= 0) {
            co_yield Engine::WaitForSeconds{RoundPause};
            m_passes = PassesPerRound;
        }
    }
}

} // namespace Game
