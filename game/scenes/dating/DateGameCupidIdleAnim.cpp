/*
 * Turns animator callbacks into signals and decides which idle exits earn a pose. The signals are
 * function-local statics, so one listener hears the behaviours of every animator, and a report
 * does not say which animator sent it. The pose counter is not connected to them here; its owner
 * passes it each exit time.
 */
#include "game/scenes/dating/DateGameCupidIdleAnim.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"

#include <string>

namespace Game {

namespace {

const Engine::TypeRegistrar<DateGameCupidIdleAnim, Engine::StateMachineBehaviour> s_idle("DateGameCupidIdleAnim",
                                                                                         [](auto&) {});
const Engine::TypeRegistrar<DateGameCuipidShoot, Engine::StateMachineBehaviour>
    s_shoot("DateGameCuipidShoot", [](auto& t) { t.Field("canShoot", &DateGameCuipidShoot::canShoot); });

} // namespace

Platform::Ioc::Signal<>& DateGameCupidIdleAnim::OnIdleEnter()
{
    static Platform::Ioc::Signal<> signal;
    return signal;
}

Platform::Ioc::Signal<float>& DateGameCupidIdleAnim::OnIdleExit()
{
    static Platform::Ioc::Signal<float> signal;
    return signal;
}

void DateGameCupidIdleAnim::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int)
{
    OnIdleEnter().Dispatch();
}

void DateGameCupidIdleAnim::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state, int)
{
    OnIdleExit().Dispatch(state.normalizedTime);
}

bool DateGameCupidIdlePoseCounter::OnIdleExit(float normalizedTime)
{
    if (!(normalizedTime > CountedExitTime))
        return false;
    // Exits at 1.0, 0.5, 1.2, 0.9 and 1.1 bring the count to 1, 1, 2, 3 and 4: the short one is
    // skipped without resetting the count, and the last returns true.
    if (++m_count < ExitsPerPose)
        return false;
    m_count = 0;
    return true;
}

Platform::Ioc::Signal<>& DateGameCuipidShoot::OnShoot()
{
    static Platform::Ioc::Signal<> signal;
    return signal;
}

void DateGameCuipidShoot::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int)
{
    if (!canShoot || !(state.normalizedTime > ShootTime))
        return;
    // Cleared before the dispatch, so the later frames past 0.7 stay silent; nothing in this class
    // sets it again.
    canShoot = false;
    Engine::Debug::Log("stateInfo.normalizedTime : " + std::to_string(state.normalizedTime));
    OnShoot().Dispatch();
}

} // namespace Game
