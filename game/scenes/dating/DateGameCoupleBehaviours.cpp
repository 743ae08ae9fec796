/*
 * Turns animator state events into triggers and callbacks for a couple's animations. RoleKissIdle
 * counts completed idle passes and now and then fires one of two pose triggers; the other
 * behaviours report entry, progress or exit to the callbacks set on them and skip those left
 * empty.
 */
#include "game/scenes/dating/DateGameCoupleBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/ui/QzRandom.h"

namespace Game {
namespace {

// Normalised time counts passes of a state, with 1 as the end of the first; this mark lies just
// before it.
constexpr float PastTheEnd = 0.999f;

const Engine::TypeRegistrar<RoleKissIdle, Engine::StateMachineBehaviour>
    s_idle("RoleKissIdle", [](Engine::TypeBuilder<RoleKissIdle>& t) {
        t.Field("_RandomMin", &RoleKissIdle::_RandomMin)
            .Field("_RandomMax", &RoleKissIdle::_RandomMax)
            .Field("_PoseRandom", &RoleKissIdle::_PoseRandom)
            .Field("_PoseIndex", &RoleKissIdle::_PoseIndex);
    });
const Engine::TypeRegistrar<BoyPlayPose02, Engine::StateMachineBehaviour>
    s_pose02("BoyPlayPose02", [](Engine::TypeBuilder<BoyPlayPose02>& t) { t.Field("open", &BoyPlayPose02::open); });
const Engine::TypeRegistrar<RoleKissFlirtStart2Cycle, Engine::StateMachineBehaviour>
    s_flirtStart("RoleKissFlirtStart2Cycle");
const Engine::TypeRegistrar<DataGameStartFlirt, Engine::StateMachineBehaviour> s_startFlirt("DataGameStartFlirt");

// The id lets a listener shared by several animators tell which one raised the event.
int AnimatorId(const Engine::Animator& animator) { return static_cast<int>(animator.InstanceId()); }

// Runs on every update beyond the mark, not once, so a listener must cope with repeated calls
// until the state is left.
void RaisePastTheEnd(const std::function<void(float)>& action, const Engine::AnimatorStateInfo& state)
{
    if (state.normalizedTime > PastTheEnd && action)
        action(state.normalizedTime);
}

} // namespace

void RoleKissIdle::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int /*layer*/)
{
    // A state left before it has run past one full pass does not count.
    if (state.normalizedTime <= 1)
        return;
    // A value of -1 means that no target has been drawn yet.
    if (_PoseRandom == -1)
        _PoseRandom = Engine::Random::Range(_RandomMin, _RandomMax);
    ++_PoseIndex;
    if (_PoseIndex != _PoseRandom)
        return;
    _PoseRandom = Engine::Random::Range(_RandomMin, _RandomMax);
    // Restarting at -1 makes a target of 2 take three counted exits (0, 1, 2), and a target of 0
    // just one.
    _PoseIndex = -1;
    animator.SetTrigger(Quorvane::QzRandom::Bool() ? Pose01Trigger : Pose02Trigger);
}

void BoyPlayPose02::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int /*layer*/)
{
    // With open off, neither entry nor exit is reported; the name check ignores other states that
    // carry this behaviour.
    if (open && state.IsName(PoseState) && OnPose02Enter)
        OnPose02Enter(AnimatorId(animator));
}

void BoyPlayPose02::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int /*layer*/)
{
    if (open && state.IsName(PoseState) && OnPose02Exit)
        OnPose02Exit(AnimatorId(animator));
}

void RoleKissFlirtStart2Cycle::OnStateEnter(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& state,
                                            int /*layer*/)
{
    if (OnFlirtAnimStart)
        OnFlirtAnimStart(state.normalizedTime);
}

void RoleKissFlirtStart2Cycle::OnStateUpdate(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& state,
                                             int /*layer*/)
{
    RaisePastTheEnd(OnFlirtAnimFinish, state);
}

void RoleKissFlirtStart2Cycle::OnStateExit(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& state,
                                           int /*layer*/)
{
    // Raised however the state is left, so an early exit brings the end without a finish before
    // it.
    if (OnFlirtAnimEnd)
        OnFlirtAnimEnd(state.normalizedTime);
}

void DataGameStartFlirt::OnStateUpdate(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& state,
                                       int /*layer*/)
{
    // Here the start callback is raised near the end of the state, not on entry as in
    // RoleKissFlirtStart2Cycle.
    RaisePastTheEnd(OnFlirtAnimStart, state);
}

} // namespace Game
