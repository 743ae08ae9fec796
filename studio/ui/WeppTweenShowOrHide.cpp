/*
 * Runs a group of tweens as one show or hide and reports once, when the last has ended. ShowOrHide
 * makes sure of the set-up in Init, then gives each enabled tween its direction and starts it. A
 * bit mask holds the tweens still running, and a generation number keeps completions of a replaced
 * run out of the current one.
 */
#include "studio/ui/WeppTweenShowOrHide.h"

#include "engine/scene/SceneObject.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppTweenShowOrHide, Engine::Component>
    s_type("WeppTweenShowOrHide", [](Engine::TypeBuilder<WeppTweenShowOrHide>& t) {
        t.Field("showedOnStart", &WeppTweenShowOrHide::showedOnStart)
            .Field("showAutomatically", &WeppTweenShowOrHide::showAutomatically)
            .Field("showTime", &WeppTweenShowOrHide::showTime)
            .Field("m_Tweens", &WeppTweenShowOrHide::m_Tweens);
    });

} // namespace

const std::vector<Engine::Ref<WeppTweenBase>>& WeppTweenShowOrHide::Tweens()
{
    if (m_Tweens.empty())
        for (WeppTweenBase* tween : GetSceneObject()->GetComponents<WeppTweenBase>())
            m_Tweens.emplace_back(tween);
    return m_Tweens;
}

void WeppTweenShowOrHide::Init()
{
    if (m_IsInited)
        return;
    m_IsInited = true;
    for (const Engine::Ref<WeppTweenBase>& tween : Tweens()) {
        if (!tween || !tween->Enabled())
            continue;
        // A tween that started by itself before this set-up stops: from now on it is driven.
        tween->TweenStop();
        tween->startAutomatically = false;
        tween->tweenWrapMode = Engine::WrapMode::ClampForever;
        tween->tweenTime = showTime;
        tween->Init(showedOnStart);
    }
    m_Status = showedOnStart ? Status::Showed : Status::Hided;
}

void WeppTweenShowOrHide::Start()
{
    if (showAutomatically)
        ShowOrHide(true);
}

void WeppTweenShowOrHide::ShowOrHide(bool show, Action endAction)
{
    Init();
    const Status target = show ? Status::Showed : Status::Hided;
    // A second show during Appear is not caught here: it starts a new run.
    if (m_Status == target) {
        if (endAction)
            endAction();
        return;
    }
    Platform::Tween::CancelAll(GetSceneObject());
    m_Status = show ? Status::Appear : Status::Disappear;
    // Raised before any tween starts, so a late completion of the earlier run sees another number
    // and leaves the mask and status alone.
    const uint64_t generation = ++m_generation;

    std::vector<WeppTweenBase*> started;
    // The whole mask is built before the first Tween call, because a tween with nothing to animate
    // ends inside that call and could otherwise empty the mask too early. With three tweens and
    // the second disabled it is 5, then 4 and 0 as the first and third end.
    m_pending = 0;
    const auto& tweens = Tweens();
    for (size_t i = 0; i < tweens.size() && i < MaxTweens; ++i) {
        if (tweens[i] && tweens[i]->Enabled()) {
            m_pending |= 1u << i;
            started.push_back(tweens[i].Get());
        } else {
            // An empty entry keeps the index in `started` equal to the bit number.
            started.push_back(nullptr);
        }
    }
    if (m_pending == 0) {
        m_Status = target;
        if (endAction)
            endAction();
        return;
    }
    auto shared = std::make_shared<Action>(std::move(endAction));
    Engine::Ref<WeppTweenShowOrHide> self(this);
    for (size_t i = 0; i < started.size(); ++i) {
        WeppTweenBase* tween = started[i];
        if (!tween)
            continue;
        tween->m_StartByReversed = !show;
        tween->tweenWrapMode = Engine::WrapMode::ClampForever;
        tween->Tween([self, generation, i, target, shared] {
            if (!self || self->m_generation != generation)
                return;
            self->m_pending &= ~(1u << i);
            if (self->m_pending != 0)
                return;
            self->m_Status = target;
            if (*shared)
                (*shared)();
        });
    }
}

} // namespace Quorvane
